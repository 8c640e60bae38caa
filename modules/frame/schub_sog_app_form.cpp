// The main form of the shear and suction pair modules: creation, change dispatch, message grid and
// mouse wheel.
#include "modules/frame/schub_sog_app_form.h"

#include "app/graphics/custom_graphic.h"
#include "app/widgets/rotary_menu.h"
#include "model/get_resources.h"
#include "model/message_list.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/main_form_common.h"
#include "modules/frame/module_report.h"
#include "modules/frame/page_layout.h"
#include "modules/frame/schub_sog_abstaende_form.h"
#include "modules/frame/schub_sog_fastener_form.h"
#include "modules/frame/schub_sog_result_form.h"

#include <QStackedLayout>

#include <algorithm>
#include <array>

namespace modules::frame {

// The page stack is built from the form itself in the initializer, so it exists before PrepareForm
// adds any page. FValues is copied once and fixes the refresh policy for the form's whole life.
TfrmSchubSogApp::TfrmSchubSogApp(const TValues& aValues) : FValues(aValues), FPageStack(AddPageStack(*this))
{}

// The pages are freed before the drawing they were handed. The spacing page keeps it only as a
// raw, unowned pointer (SetGraphic), so no page outlives the drawing it points at.
TfrmSchubSogApp::~TfrmSchubSogApp()
{
    // Each field is cleared before its object is freed, in the reverse order of creation.
    FReport.reset();
    FCalculation.reset();
    FParts.Result.reset();
    FParts.Abstaende.reset();
    FParts.Fastener.reset();
    // The loads page is freed between the fastener and battens pages. This mirrors PrepareForm,
    // which creates it after Lattung->Init and before Fastener->Init.
    FFormBelastung.reset();
    FParts.Lattung.reset();
    FParts.Bauteile.reset();
    FParts.Gebaeude.reset();
    FGraphic.reset();
}

void TfrmSchubSogApp::ReleaseBelastungPage(app::TfrmCustom&) const {}

void TfrmSchubSogApp::PrepareForm()
{
    TfrmApp::PrepareForm();
    FGraphic = CreateGraphic(pnlGraphic());
    FGraphic->SetOnCadSelected([this](cad::TUniversalCADObject* aConstruction) {
        if (aConstruction != nullptr)
            CadSelected(aConstruction);
    });
    // The drawing fills the panel; the button that opens the view menu stays over it.
    imgGraphicOptions()->raise();
    // CreateParts receives the drawing, so FGraphic must be created first. Each page is then
    // initialised in the order that the destructor reverses.
    FParts = CreateParts(*FGraphic);
    FParts.Gebaeude->Init();
    FParts.Bauteile->Init();
    FParts.Lattung->Init();
    CreateBelastungForm();
    FParts.Fastener->Init();
    // The spacing page gets the drawing before its Init, as its SetGraphic contract asks.
    FParts.Abstaende->SetGraphic(FGraphic.get());
    FParts.Abstaende->Init();
    // The result panel goes into pnlResult's layout, not the page stack, so it stays in view
    // whichever input page is in front.
    FParts.Result->setParent(pnlResult());
    pnlResult()->layout()->addWidget(FParts.Result.get());
    FParts.Result->Init();
    FParts.Result->show();
    // The calculation comes last, after every page exists. It is null when the current position is
    // not the module's, and every later use checks for that.
    FCalculation = CreateCalculation();
    if (FCalculation != nullptr)
        FCalculation->InitResults();
}

void TfrmSchubSogApp::Init()
{
    TfrmApp::Init();
    // The calculation runs before the loads editors are bound, so they show the loads it wrote
    // back. Queuing ccChooseResult then starts the chain of codes in NotifyChange that selects and
    // shows a result.
    if (FCalculation != nullptr)
        FCalculation->Calc();
    if (FFormBelastung != nullptr)
        FFormBelastung->InitEditors();
    frame::QueueUserChange(model::ccChooseResult);
}

void TfrmSchubSogApp::LoadResStrings()
{
    TfrmApp::LoadResStrings();
    SetViewMenuHints(*this);
    // pair is computed once, before the pages reload. The spacing grids are refilled and the
    // messages shown only with both a current shear and a current suction result; otherwise the
    // grids keep what they show.
    const bool pair = FCalculation != nullptr && FCalculation->HasCurrentPair();
    // The loads page is null under a design code without one; the loop skips null entries.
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
        if (pair) {
            FParts.Abstaende->InitAbstaendeAllgemein();
            FParts.Abstaende->InitAbstaendeSchubSog();
        }
    }
    if (FParts.Result != nullptr)
        FParts.Result->LoadResStrings();
    if (pair)
        FillMessages();
}

template <class F> void TfrmSchubSogApp::ForEachPage(F aAction) const
{
    const std::array<app::TfrmCustom*, 6> pages = {FParts.Gebaeude.get(), FParts.Bauteile.get(),
                                                   FParts.Lattung.get(),  FFormBelastung.get(),
                                                   FParts.Fastener.get(), FParts.Abstaende.get()};
    for (app::TfrmCustom* page : pages)
        if (page != nullptr)
            aAction(*page);
}

void TfrmSchubSogApp::NotifyChange(int aLastChangedItem)
{
    TfrmApp::NotifyChange(aLastChangedItem);
    // With refresh true, messages and result panel are refreshed only under ccShowResult and
    // ccRecomputeCurrentResult. With RefreshAfterEveryCode they are refreshed once at the end
    // instead, after the pages have handled the code.
    const bool refresh = !FValues.RefreshAfterEveryCode;
    switch (aLastChangedItem) {
    case model::ccShowMembers:
        ShowPage(FParts.Bauteile.get(), sgSystem);
        break;
    case model::ccShowLoads:
        ShowPage(FFormBelastung.get(), sgSystem);
        break;
    case model::ccShowFasteners:
        ShowPage(FParts.Fastener.get(), sgSchrauben);
        break;
    case model::ccShowBuilding:
        ShowPage(FParts.Gebaeude.get(), sgGebaeude);
        break;
    case model::ccShowBattens:
        ShowPage(FParts.Lattung.get(), sgSystem);
        break;
    case model::ccShowSpacings:
        ShowPage(FParts.Abstaende.get(), sgAbstaende);
        break;
    case model::ccDesignChanged:
        CreateBelastungForm();
        break;
    // Example chain: ccRecalculate calculates and queues ccChooseResult. That code selects the
    // final result and queues ccShowResult, which selects the result and rebuilds the drawing.
    // Each step runs in its own NotifyChange call.
    case model::ccRecalculate:
        if (FCalculation != nullptr)
            FCalculation->Calc();
        frame::QueueUserChange(model::ccChooseResult);
        break;
    case model::ccChooseResult:
        if (FCalculation != nullptr)
            FCalculation->SelectFinalResult();
        frame::QueueUserChange(model::ccShowResult);
        break;
    case model::ccShowResult:
        if (FCalculation != nullptr)
            FCalculation->SelectResult();
        // FGraphic is used without a check, so NotifyChange relies on PrepareForm having created
        // the drawing.
        FGraphic->Rebuild();
        if (refresh) {
            FillMessages();
            UpdateResultPanel();
        }
        break;
    case model::ccRecomputeCurrentResult:
        if (FCalculation != nullptr)
            FCalculation->CalcSpacingsChanged();
        if (refresh) {
            FillMessages();
            UpdateResultPanel();
        }
        break;
    case model::ccView3D:
        ChangeGraphicView(sgView3D);
        break;
    case model::ccViewSide:
        ChangeGraphicView(sgView2DSeite);
        break;
    case model::ccViewFront:
        ChangeGraphicView(sgView2DVorn);
        break;
    case model::ccClearHighlight:
        FGraphic->ClearHighlight(true);
        break;
    default:
        // The drawing's own codes (22, 23, zoom, view reset, 24); 1, 12 and the editors' tags are
        // the pages' alone.
        ApplyGraphicCode(*FGraphic, aLastChangedItem);
        break;
    }
    // Every code, page switches included, then reaches the pages in ForEachPage's order. The
    // result panel is not among them; it changes only through UpdateResultPanel.
    ForEachPage([aLastChangedItem](app::TfrmCustom& aPage) { aPage.NotifyChange(aLastChangedItem); });
    if (!refresh) {
        FillMessages();
        UpdateResultPanel();
    }
}

void TfrmSchubSogApp::ShowPage(QWidget* aPage, int aGraphicInput)
{
    // No loads page under a design code without one.
    if (aPage == nullptr)
        return;
    // The drawing input is set before the rebuild so that the view reset and zoom fit the new
    // input. The page is brought to the front last.
    AddToPageStack(*FPageStack, aPage);
    SetGraphicInput(aGraphicInput);
    FGraphic->Rebuild_ResetView_ZoomAll();
    FPageStack->setCurrentWidget(aPage);
}

QWidget* TfrmSchubSogApp::ShownPage() const
{
    return FPageStack->currentWidget();
}

void TfrmSchubSogApp::CreateBelastungForm()
{
    std::unique_ptr<app::TfrmCustom> page = CreateBelastungPage();
    // A null page returns before FFormBelastung is touched, so the current loads page stays.
    if (page == nullptr)
        return;
    std::unique_ptr<app::TfrmCustom> old = std::move(FFormBelastung);
    FFormBelastung = std::move(page);
    // The new page takes the old one's place only where the old one is in front.
    bool shown = false;
    if (old != nullptr) {
        // shown must be read before removeWidget, because after removal the old page is no longer
        // the stack's current widget.
        shown = FPageStack->currentWidget() == old.get();
        // The old page may still have events pending (it may be the sender of the code being
        // handled): it takes no further code and goes once they are done.
        ReleaseBelastungPage(*old);
        FPageStack->removeWidget(old.get());
        old->hide();
        // Ownership passes to Qt's deferred deletion, so the unique_ptr does not free a page that
        // pending events still refer to.
        old.release()->deleteLater();
    }
    if (shown)
        frame::QueueUserChange(model::ccShowLoads);
    pnlInput()->setVisible(true);
    // The new page gets its texts and editors here because the form never calls its Init.
    FFormBelastung->LoadResStrings();
    FFormBelastung->InitEditors();
}

void TfrmSchubSogApp::FillMessages()
{
    if (FCalculation == nullptr)
        return;
    // Each list is converted to pointers and sorted separately. Order holds within a list, while
    // the lists keep the calculation's order: shear, suction, common. An empty vector leaves the
    // grid unchanged.
    const std::vector<const model::TMessageList*> lists = FCalculation->CurrentMessageLists();
    if (lists.empty())
        return;
    QStringList texts;
    for (const model::TMessageList* list : lists) {
        std::vector<const model::TScrewMessage*> messages;
        for (const model::TScrewMessage& message : *list)
            messages.push_back(&message);
        texts << SortedMessageTexts(std::move(messages));
    }
    ShowMessages(texts);
}

void TfrmSchubSogApp::UpdateResultPanel()
{
    if (FParts.Result != nullptr)
        FParts.Result->UpdateResult();
}

void TfrmSchubSogApp::ReportFillContent()
{
    // The writer is created on the first report and reused afterwards with the same two drawing
    // parents.
    if (!FReport)
        FReport = CreateReport(FDrawParent1, FDrawParent2);
    FReport->ReportFillContent();
}

QString TfrmSchubSogApp::GetAppName() const
{
    return model::GetLanguageText(FValues.AppNameTextId);
}

void TfrmSchubSogApp::DoFormMouseWheel(Qt::KeyboardModifiers, int aWheelDelta, const QPoint& aMousePos,
                                       bool& aHandled)
{
    // The drawing is dereferenced unconditionally, so wheel events are expected only after
    // PrepareForm.
    ZoomByWheel(*this, *FGraphic, aWheelDelta, aMousePos, aHandled);
}

} // namespace modules::frame
