// The main form of the beam strengthening module.
#include "modules/strengthening/forms/ba_form.h"

#include "calculation/catalogue.h"
#include "model/dm_skarvel.h"
#include "model/positions/strengthening/ba_position.h"
#include "modules/frame/module_calculation.h"
#include "modules/frame/module_graphic.h"
#include "modules/frame/result_view.h"
#include "modules/strengthening/calc/ba_calculation.h"
#include "modules/strengthening/forms/ba_bauteile_form.h"
#include "modules/strengthening/forms/ba_belastung_form.h"
#include "modules/strengthening/forms/ba_page_parts.h"
#include "modules/strengthening/forms/ba_schrauben_form.h"
#include "modules/strengthening/graphics/ba_graphic.h"
#include "modules/strengthening/report/ba_report.h"

namespace modules::strengthening {

namespace {

// Text id of the module's title; BAModuleValues hands it to the frame as AppNameTextId.
constexpr std::int32_t kBaFormAppName = 20000013;

// The calculation of a form opened without a beam strengthening position: no results.
class TBAFormNoCalculation final : public frame::TModuleCalculation
{
public:
    // Every step is empty, and CurrentResult and ChoiceMessages return nothing, so the frame finds
    // no result to show and no message list to offer.
    void InitResults() override {}
    void Calc() override {}
    void SelectResult() override {}
    std::optional<frame::TResultView> CurrentResult() const override { return std::nullopt; }
    const model::TMessageList* ChoiceMessages() const override { return nullptr; }
};

} // namespace

frame::TModuleValues BAModuleValues()
{
    // Any value not set here keeps its TModuleValues default.
    frame::TModuleValues values;
    values.AppNameTextId = kBaFormAppName;
    values.ResultPanel.MembersColumn = true;
    return values;
}

// The frame base is built from BAModuleValues, so the title id and the members column are set
// before any frame code runs.
TfrmBA::TfrmBA() : frame::TfrmModuleApp(BAModuleValues())
{
    setObjectName(QStringLiteral("frmBA"));
}

TfrmBA::~TfrmBA() = default;

std::unique_ptr<frame::TModuleGraphic> TfrmBA::CreateGraphic(QWidget* aParent)
{
    auto graphic = std::make_unique<TBAGraphic>(aParent);
    // The raw pointer is kept before ownership moves to the frame. CreatePage gives it to each
    // page through SetGraphic, so CreateGraphic must run before CreatePage, or the pages get null.
    FBAGraphic = graphic.get();
    // The drawing is given three input groups and three views: 3D, side and front.
    return frame::MakeGraphic(std::move(graphic), std::array{giBauteile, giBelastung, giSchrauben},
                              std::array{gv3D, gv2DSeite, gv2DVorn});
}

std::unique_ptr<frame::TfrmModulePage> TfrmBA::CreatePage(frame::TInputPage aPage)
{
    // Only the members and loads pages are named; every other page value yields the screws page.
    switch (aPage) {
    case frame::ipBauteile: {
        auto page = app::TfrmCustom::Create<TfrmBABauteile>();
        page->SetGraphic(FBAGraphic);
        return page;
    }
    case frame::ipBelastung: {
        auto page = app::TfrmCustom::Create<TfrmBABelastung>();
        page->SetGraphic(FBAGraphic);
        return page;
    }
    default: {
        auto page = app::TfrmCustom::Create<TfrmBASchrauben>();
        page->SetGraphic(FBAGraphic);
        return page;
    }
    }
}

std::unique_ptr<frame::TModuleCalculation> TfrmBA::CreateCalculation(engineering::TTCD aDesign)
{
    model::TBAPosition* position = CurrentBAPosition();
    // dmSkarvel is dereferenced below, so it is checked first together with the position. If
    // either is missing, the result is the calculation that shows nothing.
    if (position == nullptr || model::dmSkarvel == nullptr)
        return std::make_unique<TBAFormNoCalculation>();
    return frame::MakeCalculation(
        std::make_unique<TBACalculation>(calculation::Catalogue::of(*model::dmSkarvel), *position, aDesign));
}

std::unique_ptr<frame::TModuleReport> TfrmBA::CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2)
{
    return std::make_unique<TBAReport>(aDrawParent1, aDrawParent2);
}

} // namespace modules::strengthening
