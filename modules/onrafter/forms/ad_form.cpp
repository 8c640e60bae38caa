// The main forms of the on-rafter modules: creation, change dispatch, message grid and mouse wheel.
#include "modules/onrafter/forms/ad_form.h"

#include "app/widgets/rotary_menu.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/message_list.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"
#include "modules/calc/catalogue.h"
#include "modules/onrafter/calc/ad_calculation.h"
#include "modules/onrafter/calc/ad_nail_calculation.h"
#include "modules/onrafter/forms/ad_abstaende_form.h"
#include "modules/onrafter/forms/ad_bauteile_form.h"
#include "modules/onrafter/forms/ad_common_belastung.h"
#include "modules/onrafter/forms/ad_fastener_form.h"
#include "modules/onrafter/forms/ad_gebaeude_form.h"
#include "modules/onrafter/forms/ad_lattung_form.h"
#include "modules/onrafter/forms/ad_page_parts.h"
#include "modules/onrafter/forms/ad_result_form.h"
#include "modules/onrafter/graphics/ad_graphic.h"
#include "modules/onrafter/graphics/ad_nail_graphic.h"
#include "modules/onrafter/report/ad_nail_report.h"
#include "modules/onrafter/report/ad_report.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QStackedLayout>

#include <algorithm>
#include <array>

namespace modules::onrafter {

namespace {

// The codes without a name of their own in model::TChangeCode.
constexpr int kAdFormRebuild = 22;
constexpr int kAdFormRebuildZoomAll = 23;

constexpr std::int32_t kAdFormAppName = 20000011;
// The hints of the view menu's items in menu order: front, side, 3D, original rotation, zoom all,
// zoom out, zoom in.
constexpr std::array<std::int32_t, 7> kAdFormMenuHints = {20000037, 20000038, 20000040, 20000041,
                                                          20000042, 20000043, 20000044};

engineering::TTCD AdFormDesign()
{
    const model::TSkarvelProject* project =
        model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
    const engineering::TTCD design =
        project != nullptr ? project->ProgramOptions().Design() : engineering::tcdEC_DE;
    // The code without national annex is never in effect while a module is open.
    return design == engineering::tcdEC ? engineering::tcdEC_DE : design;
}

template <class TPosition> TPosition* AdFormPosition()
{
    model::TSkarvelProject* project = model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
    return project != nullptr ? dynamic_cast<TPosition*>(project->CurrentPosition()) : nullptr;
}

template <class TCalculation, class TPosition> class TADFormCalculationOf final : public TADFormCalculation
{
public:
    explicit TADFormCalculationOf(TPosition& aPosition)
        : FPosition(aPosition),
          FCalculation(calc::Catalogue::of(*model::dmSkarvel), aPosition, AdFormDesign())
    {}

    void InitResults() override { FCalculation.InitResults(); }
    void Calc() override
    {
        FCalculation.SetDesign(AdFormDesign());
        FCalculation.Calc();
    }
    void SelectFinalResult() override { FCalculation.SelectFinalResult(); }
    void SelectResult() override { FCalculation.SelectResult(); }
    void CalcSpacingsChanged() override { FCalculation.CalcSpacingsChanged(); }
    std::vector<const model::TMessageList*> CurrentMessageLists() const override
    {
        const auto* schub = FPosition.CurrentResultSchub();
        const auto* sog = FPosition.CurrentResultSog();
        if (schub == nullptr || sog == nullptr)
            return {};
        return {&schub->FMessageList, &sog->FMessageList, &FPosition.Result().FMessageList};
    }

private:
    TPosition& FPosition;
    TCalculation FCalculation;
};

template <class TCalculation, class TPosition> std::unique_ptr<TADFormCalculation> NewAdFormCalculation()
{
    TPosition* position = AdFormPosition<TPosition>();
    if (position == nullptr || model::dmSkarvel == nullptr)
        return nullptr;
    return std::make_unique<TADFormCalculationOf<TCalculation, TPosition>>(*position);
}

} // namespace

TfrmADCommon::TfrmADCommon(bool aNail) : FNail(aNail), FPageStack(new QStackedLayout)
{
    setObjectName(aNail ? QStringLiteral("frmADNail") : QStringLiteral("frmAD"));
    // A page shown comes in front of those shown before; all of them stay in the input panel.
    static_cast<QBoxLayout*>(pnlInput()->layout())->addLayout(FPageStack);
}

TfrmADCommon::~TfrmADCommon()
{
    // Each field is cleared before its object is freed, in the reverse order of creation.
    FReport.reset();
    FCalculation.reset();
    FParts.Result.reset();
    FParts.Abstaende.reset();
    FParts.Fastener.reset();
    FFormBelastung.reset();
    FParts.Lattung.reset();
    FParts.Bauteile.reset();
    FParts.Gebaeude.reset();
    FGraphic.reset();
}

void TfrmADCommon::PrepareForm()
{
    TfrmApp::PrepareForm();
    FGraphic = CreateGraphic(pnlGraphic());
    FGraphic->SetOnCadSelected(
        [this](cad::TUniversalCADObject* aConstruction) { CadSelected(aConstruction); });
    // The drawing fills the panel; the button that opens the view menu stays over it.
    imgGraphicOptions()->raise();
    FParts = CreateParts();
    FParts.Gebaeude->SetGraphic(FGraphic.get());
    FParts.Gebaeude->Init();
    FParts.Bauteile->SetGraphic(FGraphic.get());
    FParts.Bauteile->Init();
    FParts.Lattung->SetGraphic(FGraphic.get());
    FParts.Lattung->Init();
    CreateBelastungForm();
    FParts.Fastener->Init();
    FParts.Abstaende->SetGraphic(FGraphic.get());
    FParts.Abstaende->Init();
    FParts.Result->setParent(pnlResult());
    pnlResult()->layout()->addWidget(FParts.Result.get());
    FParts.Result->Init();
    FParts.Result->show();
    FCalculation = CreateCalculation();
    if (FCalculation != nullptr)
        FCalculation->InitResults();
}

void TfrmADCommon::Init()
{
    TfrmApp::Init();
    if (FCalculation != nullptr)
        FCalculation->Calc();
    // The screw module shows the loads that the first calculation wrote into the load record.
    if (!FNail && FFormBelastung != nullptr)
        FFormBelastung->InitEditors();
    modules::onrafter::QueueUserChange(model::ccChooseResult);
}

void TfrmADCommon::LoadResStrings()
{
    TfrmApp::LoadResStrings();
    for (int item = 0; item < int(kAdFormMenuHints.size()); ++item)
        mdGraphic()->SetItemHint(item, model::GetLanguageText(kAdFormMenuHints[item]));
    const bool results = HasCurrentResults();
    const std::array<app::TfrmCustom*, 5> inputs = {FParts.Gebaeude.get(), FParts.Bauteile.get(),
                                                    FParts.Lattung.get(), FFormBelastung.get(),
                                                    FParts.Fastener.get()};
    for (app::TfrmCustom* page : inputs) {
        if (page == nullptr)
            continue;
        page->LoadResStrings();
        page->InitEditors();
    }
    if (FParts.Abstaende != nullptr) {
        FParts.Abstaende->LoadResStrings();
        if (results) {
            FParts.Abstaende->InitAbstaendeAllgemein();
            FParts.Abstaende->InitAbstaendeSchubSog();
        }
    }
    if (FParts.Result != nullptr)
        FParts.Result->LoadResStrings();
    if (results)
        FillMessages();
}

template <class F> void TfrmADCommon::ForEachPage(F aAction) const
{
    const std::array<app::TfrmCustom*, 6> pages = {FParts.Gebaeude.get(), FParts.Bauteile.get(),
                                                   FParts.Lattung.get(),  FFormBelastung.get(),
                                                   FParts.Fastener.get(), FParts.Abstaende.get()};
    for (app::TfrmCustom* page : pages)
        if (page != nullptr)
            aAction(*page);
}

void TfrmADCommon::NotifyChange(int aLastChangedItem)
{
    TfrmApp::NotifyChange(aLastChangedItem);
    switch (aLastChangedItem) {
    case model::ccShowMembers:
        ShowPage(FParts.Bauteile.get(), giSystem);
        break;
    case model::ccShowLoads:
        ShowPage(FFormBelastung.get(), giSystem);
        break;
    case model::ccShowFasteners:
        ShowPage(FParts.Fastener.get(), giSchrauben);
        break;
    case model::ccShowBuilding:
        ShowPage(FParts.Gebaeude.get(), giGebaeude);
        break;
    case model::ccShowBattens:
        ShowPage(FParts.Lattung.get(), giSystem);
        break;
    case model::ccShowSpacings:
        ShowPage(FParts.Abstaende.get(), giAbstaende);
        break;
    case model::ccDesignChanged:
        CreateBelastungForm();
        break;
    case model::ccRecalculate:
        if (FCalculation != nullptr)
            FCalculation->Calc();
        modules::onrafter::QueueUserChange(model::ccChooseResult);
        break;
    case model::ccChooseResult:
        if (FCalculation != nullptr)
            FCalculation->SelectFinalResult();
        modules::onrafter::QueueUserChange(model::ccShowResult);
        break;
    case model::ccShowResult:
        if (FCalculation != nullptr)
            FCalculation->SelectResult();
        FGraphic->Rebuild();
        if (!FNail) {
            FillMessages();
            UpdateResultPanel();
        }
        break;
    case model::ccRecomputeCurrentResult:
        if (FCalculation != nullptr)
            FCalculation->CalcSpacingsChanged();
        if (!FNail) {
            FillMessages();
            UpdateResultPanel();
        }
        break;
    case model::ccZoomIn:
        FGraphic->ZoomIn();
        break;
    case model::ccZoomOut:
        FGraphic->ZoomOut();
        break;
    case model::ccZoomAll:
        FGraphic->ZoomAll();
        break;
    case model::ccResetView:
        FGraphic->ResetView();
        break;
    case model::ccView3D:
        FGraphic->ChangeView(gv3D);
        break;
    case model::ccViewSide:
        FGraphic->ChangeView(gv2DSeite);
        break;
    case model::ccViewFront:
        FGraphic->ChangeView(gv2DVorn);
        break;
    case model::ccClearHighlight:
        FGraphic->ClearHighlight(true);
        break;
    case kAdFormRebuild:
        FGraphic->Rebuild();
        break;
    case kAdFormRebuildZoomAll:
        FGraphic->Rebuild_ZoomAll();
        break;
    case model::ccRebuildDrawing:
        FGraphic->Rebuild_ResetView_ZoomAll();
        break;
    default:
        // 1, 12 and the editors' tags: the pages' alone.
        break;
    }
    ForEachPage([aLastChangedItem](app::TfrmCustom& aPage) { aPage.NotifyChange(aLastChangedItem); });
    if (FNail) {
        FillMessages();
        UpdateResultPanel();
    }
}

void TfrmADCommon::ShowPage(QWidget* aPage, int aGraphicInput)
{
    if (aPage == nullptr)
        return;
    if (FPageStack->indexOf(aPage) < 0)
        FPageStack->addWidget(aPage);
    FGraphic->SetGraphicInput(TADGraphicInput(aGraphicInput));
    FGraphic->Rebuild_ResetView_ZoomAll();
    FPageStack->setCurrentWidget(aPage);
}

QWidget* TfrmADCommon::ShownPage() const
{
    return FPageStack->currentWidget();
}

void TfrmADCommon::CreateBelastungForm()
{
    std::unique_ptr<TfrmADCommonBelastung> page = modules::onrafter::CreateBelastungForm(AdFormDesign());
    if (page == nullptr)
        return;
    std::unique_ptr<TfrmADCommonBelastung> old = std::move(FFormBelastung);
    FFormBelastung = std::move(page);
    // The new page takes the old one's place only where the old one is in front.
    bool shown = false;
    if (old != nullptr) {
        shown = FPageStack->currentWidget() == old.get();
        // The old page may still have events pending (it may be the sender of the code being
        // handled): it takes no further code and goes once they are done.
        old->Release();
        FPageStack->removeWidget(old.get());
        old->hide();
        old.release()->deleteLater();
    }
    if (shown)
        modules::onrafter::QueueUserChange(model::ccShowLoads);
    pnlInput()->setVisible(true);
    FFormBelastung->LoadResStrings();
    FFormBelastung->InitEditors();
}

void TfrmADCommon::FillMessages()
{
    if (FCalculation == nullptr)
        return;
    const std::vector<const model::TMessageList*> lists = FCalculation->CurrentMessageLists();
    if (lists.empty())
        return;
    QStringList texts;
    for (const model::TMessageList* list : lists) {
        std::vector<const model::TScrewMessage*> messages;
        for (const model::TScrewMessage& message : *list)
            messages.push_back(&message);
        // Sorted here, not in the result: the multiple design reads the result's list in its order.
        std::stable_sort(messages.begin(), messages.end(),
                         [](const model::TScrewMessage* a, const model::TScrewMessage* b) {
                             return a->MessageID() < b->MessageID();
                         });
        for (const model::TScrewMessage* message : messages)
            texts << model::TMessageList::GetMessageText(message);
    }
    ShowMessages(texts);
}

void TfrmADCommon::UpdateResultPanel()
{
    if (FParts.Result != nullptr)
        FParts.Result->UpdateResult();
}

bool TfrmADCommon::HasCurrentResults() const
{
    return FCalculation != nullptr && !FCalculation->CurrentMessageLists().empty();
}

void TfrmADCommon::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    if (aConstruction == nullptr)
        return;
    FParts.Gebaeude->CadSelected(aConstruction);
    FParts.Bauteile->CadSelected(aConstruction);
    FParts.Lattung->CadSelected(aConstruction);
    FParts.Abstaende->CadSelected(aConstruction);
}

void TfrmADCommon::ReportFillContent()
{
    if (!FReport)
        FReport = CreateReport(FDrawParent1, FDrawParent2);
    FReport->ReportFillContent();
}

QString TfrmADCommon::GetAppName() const
{
    return model::GetLanguageText(kAdFormAppName);
}

void TfrmADCommon::DoFormMouseWheel(Qt::KeyboardModifiers, int aWheelDelta, const QPoint& aMousePos,
                                    bool& aHandled)
{
    if (!pnlGraphic()->rect().contains(pnlGraphic()->mapFromGlobal(aMousePos)))
        return;
    if (aWheelDelta < 1)
        FGraphic->ZoomOut();
    else
        FGraphic->ZoomIn();
    aHandled = true;
}

// ---- the two modules

TfrmAD::TfrmAD() : TfrmADCommon(false) {}

std::unique_ptr<TADCommonGraphic> TfrmAD::CreateGraphic(QWidget* aParent) const
{
    return std::make_unique<TADGraphic>(aParent);
}

TADFormParts TfrmAD::CreateParts() const
{
    TADFormParts parts;
    parts.Gebaeude = app::TfrmCustom::Create<TfrmADGebaeude>();
    parts.Bauteile = app::TfrmCustom::Create<TfrmADBauteile>();
    parts.Lattung = app::TfrmCustom::Create<TfrmADLattung>();
    parts.Fastener = app::TfrmCustom::Create<TfrmADFastener>();
    parts.Abstaende = app::TfrmCustom::Create<TfrmADAbstaende>();
    parts.Result = app::TfrmCustom::Create<TfrmADResult>();
    return parts;
}

std::unique_ptr<TADFormCalculation> TfrmAD::CreateCalculation() const
{
    return NewAdFormCalculation<TADCalculation, model::TADPosition>();
}

std::unique_ptr<TADCommonReport> TfrmAD::CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2) const
{
    return std::make_unique<TADReport>(aDrawParent1, aDrawParent2);
}

TfrmADNail::TfrmADNail() : TfrmADCommon(true) {}

std::unique_ptr<TADCommonGraphic> TfrmADNail::CreateGraphic(QWidget* aParent) const
{
    return std::make_unique<TADNailGraphic>(aParent);
}

TADFormParts TfrmADNail::CreateParts() const
{
    TADFormParts parts;
    parts.Gebaeude = app::TfrmCustom::Create<TfrmADNailGebaeude>();
    parts.Bauteile = app::TfrmCustom::Create<TfrmADNailBauteile>();
    parts.Lattung = app::TfrmCustom::Create<TfrmADNailLattung>();
    parts.Fastener = app::TfrmCustom::Create<TfrmADNailFastener>();
    parts.Abstaende = app::TfrmCustom::Create<TfrmADNailAbstaende>();
    parts.Result = app::TfrmCustom::Create<TfrmADNailResult>();
    return parts;
}

std::unique_ptr<TADFormCalculation> TfrmADNail::CreateCalculation() const
{
    return NewAdFormCalculation<TADNailCalculation, model::TADNailPosition>();
}

std::unique_ptr<TADCommonReport> TfrmADNail::CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2) const
{
    return std::make_unique<TADNailReport>(aDrawParent1, aDrawParent2);
}

} // namespace modules::onrafter
