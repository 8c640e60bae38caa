// The ribbon, the result panel and the multiple-design dialog of the support reinforcement module:
// the frame's forms with the support's values (no members' utilisation).
#pragma once

#include "modules/frame/module_multiple_result_form.h"
#include "modules/frame/module_result_form.h"
#include "modules/frame/module_ribbon_form.h"

namespace modules::reinforcement {

class TfrmAVRibbon : public frame::TfrmModuleRibbon
{
public:
    TfrmAVRibbon();
    ~TfrmAVRibbon() override;

protected:
    std::unique_ptr<frame::TfrmModuleMultipleResult>
    CreateMultipleResult(frame::TModuleChoice& aChoice) const override;
};

// The result panel with the screws and the result column alone.
class TfrmAVResult : public frame::TfrmModuleResult
{
public:
    TfrmAVResult();
    ~TfrmAVResult() override;
};

// The multiple design without the timber column.
class TfrmAVMultipleResult : public frame::TfrmModuleMultipleResult
{
public:
    explicit TfrmAVMultipleResult(frame::TModuleChoice& aChoice);
    ~TfrmAVMultipleResult() override;
};

} // namespace modules::reinforcement
