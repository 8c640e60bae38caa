// The ribbon, the result panel and the multiple-design dialog of the main and secondary beam joint
// module: the frame's forms with the joint's values (no members column, no timber utilisation).
#pragma once

#include "modules/frame/module_multiple_result_form.h"
#include "modules/frame/module_result_form.h"
#include "modules/frame/module_ribbon_form.h"

namespace modules::reinforcement {

class TfrmHNRibbon : public frame::TfrmModuleRibbon
{
public:
    TfrmHNRibbon();
    ~TfrmHNRibbon() override;

protected:
    std::unique_ptr<frame::TfrmModuleMultipleResult>
    CreateMultipleResult(frame::TModuleChoice& aChoice) const override;
};

class TfrmHNResult : public frame::TfrmModuleResult
{
public:
    TfrmHNResult();
    ~TfrmHNResult() override;
};

class TfrmHNMultipleResult : public frame::TfrmModuleMultipleResult
{
public:
    explicit TfrmHNMultipleResult(frame::TModuleChoice& aChoice);
    ~TfrmHNMultipleResult() override;
};

} // namespace modules::reinforcement
