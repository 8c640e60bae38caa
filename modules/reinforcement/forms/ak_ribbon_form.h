// The ribbon, the result panel and the multiple-design dialog of the notch reinforcement module: the
// frame's forms with the notch's values (the members' utilisation shown, the price inquiry's key
// tip "PI").
#pragma once

#include "modules/frame/module_multiple_result_form.h"
#include "modules/frame/module_result_form.h"
#include "modules/frame/module_ribbon_form.h"

namespace modules::reinforcement {

class TfrmAKRibbon : public frame::TfrmModuleRibbon
{
public:
    TfrmAKRibbon();
    ~TfrmAKRibbon() override;

protected:
    std::unique_ptr<frame::TfrmModuleMultipleResult>
    CreateMultipleResult(frame::TModuleChoice& aChoice) const override;
};

// The result panel with the members column.
class TfrmAKResult : public frame::TfrmModuleResult
{
public:
    TfrmAKResult();
    ~TfrmAKResult() override;
};

// The multiple design with the members' utilisation column.
class TfrmAKMultipleResult : public frame::TfrmModuleMultipleResult
{
public:
    explicit TfrmAKMultipleResult(frame::TModuleChoice& aChoice);
    ~TfrmAKMultipleResult() override;
};

} // namespace modules::reinforcement
