// What the main forms of the shear and suction pair modules build alike over their module's classes:
// the calculation the form drives and the input pages that draw on the module's drawing.
#pragma once

#include "app/graphics/custom_graphic.h"
#include "calculation/catalogue.h"
#include "engineering/timber/design_types.h"
#include "model/dm_skarvel.h"
#include "model/message_list.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/page_layout.h"
#include "modules/frame/schub_sog_app_form.h"

#include <memory>
#include <vector>

namespace modules::frame {

// The module's calculation (TCalculation) over its position (TPosition, with a current shear and
// suction result and a common result). aDesign gives the design code; each run reads it anew, since
// code 8 may have changed it. Without a current pair the message grid keeps what it shows, or, with
// aPositionMessagesWithoutPair, shows the common result's messages, which say why there is no pair.
template <class TCalculation, class TPosition>
class TSchubSogCalculationOf final : public TSchubSogCalculation
{
public:
    using TDesign = engineering::TTCD (*)();

    TSchubSogCalculationOf(TPosition& aPosition, TDesign aDesign, bool aPositionMessagesWithoutPair)
        : FPosition(aPosition), FDesign(aDesign), FPositionMessagesWithoutPair(aPositionMessagesWithoutPair),
          FCalculation(calculation::Catalogue::of(*model::dmSkarvel), aPosition, aDesign())
    {}

    void InitResults() override { FCalculation.InitResults(); }
    void Calc() override
    {
        FCalculation.SetDesign(FDesign());
        FCalculation.Calc();
    }
    void SelectFinalResult() override { FCalculation.SelectFinalResult(); }
    void SelectResult() override { FCalculation.SelectResult(); }
    void CalcSpacingsChanged() override { FCalculation.CalcSpacingsChanged(); }
    bool HasCurrentPair() const override
    {
        return FPosition.CurrentResultSchub() != nullptr && FPosition.CurrentResultSog() != nullptr;
    }
    std::vector<const model::TMessageList*> CurrentMessageLists() const override
    {
        if (!HasCurrentPair()) {
            if (FPositionMessagesWithoutPair)
                return {&FPosition.Result().FMessageList};
            return {};
        }
        return {&FPosition.CurrentResultSchub()->FMessageList, &FPosition.CurrentResultSog()->FMessageList,
                &FPosition.Result().FMessageList};
    }

private:
    TPosition& FPosition;
    TDesign FDesign;
    bool FPositionMessagesWithoutPair;
    TCalculation FCalculation;
};

// The calculation over the project's current position when it is a TPosition; null otherwise or
// without the data module.
template <class TCalculation, class TPosition>
std::unique_ptr<TSchubSogCalculation> NewSchubSogCalculation(engineering::TTCD (*aDesign)(),
                                                             bool aPositionMessagesWithoutPair)
{
    TPosition* position = CurrentPositionAs<TPosition>();
    if (position == nullptr || model::dmSkarvel == nullptr)
        return nullptr;
    return std::make_unique<TSchubSogCalculationOf<TCalculation, TPosition>>(*position, aDesign,
                                                                             aPositionMessagesWithoutPair);
}

// An input page that draws on the module's drawing, aGraphic, which is a TGraphic.
template <class TPage, class TGraphic> std::unique_ptr<TPage> CreateDrawingPage(app::TCustomGraphic& aGraphic)
{
    auto page = app::TfrmCustom::Create<TPage>();
    page->SetGraphic(static_cast<TGraphic*>(&aGraphic));
    return page;
}

} // namespace modules::frame
