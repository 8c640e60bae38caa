// The main form of the module frame: creation and destruction of the module's parts, the change
// dispatch, the message grid and the mouse wheel.
#include "modules/frame/module_app_form.h"

#include "app/frame/view_menu_pictures.h"
#include "app/widgets/rotary_menu.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/message_list.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/main_form_common.h"
#include "modules/frame/module_calculation.h"
#include "modules/frame/module_page_form.h"
#include "modules/frame/module_report.h"
#include "modules/frame/page_layout.h"

#include <QFrame>
#include <QLabel>
#include <QStackedLayout>

#include <algorithm>
#include <vector>

namespace modules::frame {

// The page stack is built here, empty; a page joins it only when it is first shown through
// ShowPage.
TfrmModuleApp::TfrmModuleApp(const TModuleValues& aValues) : FValues(aValues), FPageStack(AddPageStack(*this))
{}

TfrmModuleApp::~TfrmModuleApp()
{
    // unique_ptr::reset clears each field before it frees the object.
    FReport.reset();
    FCalculation.reset();
    FFormResult.reset();
    // The pages go from last to first, the reverse of their creation, and all of them before the
    // drawing they were created knowing.
    for (int page = kInputPageCount - 1; page >= 0; --page)
        FPages[page].reset();
    FGraphic.reset();
}

void TfrmModuleApp::PrepareForm()
{
    TfrmApp::PrepareForm();
    // The drawing comes first because CreatePage returns pages that already know it.
    FGraphic = CreateGraphic(pnlGraphic());
    FGraphic->SetOnCadSelected(
        [this](cad::TUniversalCADObject* aConstruction) { CadSelected(aConstruction); });
    // The drawing fills the panel; the button that opens the view menu stays over it.
    imgGraphicOptions()->raise();
    for (int page = 0; page < kInputPageCount; ++page) {
        // Pages have no parent here; none is in the stack until ShowPage adds it.
        FPages[page] = CreatePage(TInputPage(page));
        FPages[page]->Init();
    }
    FFormResult = CreateResultPanel();
    FFormResult->setParent(pnlResult());
    pnlResult()->layout()->addWidget(FFormResult.get());
    FFormResult->Init();
    FFormResult->show();
    // The code is recorded before the calculation is made, so Calc can tell a later switch of the
    // design code.
    FCalculationDesign = ProgramDesignCode();
    FCalculation = CreateCalculation(FCalculationDesign);
    FCalculation->InitResults();
    FReport = CreateReport(FDrawParent1, FDrawParent2);
    // Only the picture of item 0 changes here; its hint follows in LoadResStrings through
    // SetViewMenuHints.
    if (FValues.TopViewFirst)
        mdGraphic()->SetItemPicture(0, app::ViewMenuPicture(QStringLiteral("2DOben.png"), 64));
}

std::unique_ptr<TfrmModuleResult> TfrmModuleApp::CreateResultPanel()
{
    return TfrmCustom::Create<TfrmModuleResult>(FValues.ResultPanel);
}

void TfrmModuleApp::Init()
{
    TfrmApp::Init();
    // Calc comes before the queued codes: code 10 selects a result and queues the code that
    // redraws it, and code 24 rebuilds the drawing anew.
    Calc();
    QueueUserChange(model::ccChooseResult);
    QueueUserChange(model::ccRebuildDrawing);
}

void TfrmModuleApp::Calc()
{
    const engineering::TTCD design = ProgramDesignCode();
    // Equal codes keep the calculation and its chosen results; only a changed code makes a new
    // calculation before it is calculated.
    if (design != FCalculationDesign) {
        // As when the position is opened under the new code: its results are kept, and those the
        // new code adds are added.
        FCalculation = CreateCalculation(design);
        FCalculationDesign = design;
        FCalculation->InitResults();
    }
    FCalculation->Calc();
}

void TfrmModuleApp::LoadResStrings()
{
    TfrmApp::LoadResStrings();
    SetViewMenuHints(*this, FValues.TopViewFirst);
    // Each part is checked for null, so the texts can be loaded while parts are missing.
    const bool hasResult = FCalculation != nullptr && FCalculation->CurrentResult().has_value();
    for (int page = 0; page < kInputPageCount; ++page) {
        if (FPages[page] == nullptr)
            continue;
        FPages[page]->LoadResStrings();
        FPages[page]->InitEditors();
        // Only the fasteners page sets up its spacings, and only when a current result exists.
        if (page == ipSchrauben && hasResult)
            FPages[page]->InitAbstaende();
    }
    if (FFormResult != nullptr)
        FFormResult->LoadResStrings();
    FillMessages();
}

void TfrmModuleApp::NotifyChange(int aLastChangedItem)
{
    TfrmApp::NotifyChange(aLastChangedItem);
    switch (aLastChangedItem) {
    case model::ccShowMembers:
        ShowPage(ipBauteile);
        break;
    case model::ccShowLoads:
        ShowPage(ipBelastung);
        break;
    case model::ccShowFasteners:
        ShowPage(ipSchrauben);
        break;
    // Recalculating queues code 10, whose handling in turn queues the code that rebuilds the
    // drawing; each queued code comes back through NotifyChange.
    case model::ccRecalculate:
        Calc();
        QueueUserChange(model::ccChooseResult);
        break;
    case model::ccChooseResult:
        FCalculation->SelectResult();
        QueueUserChange(model::ccShowResult);
        break;
    case model::ccShowResult:
        FGraphic->Rebuild();
        break;
    case model::ccView3D:
    case model::ccViewSide:
    case model::ccViewFront:
        FGraphic->ChangeView(model::TChangeCode(aLastChangedItem));
        break;
    case model::ccClearHighlight:
        FGraphic->ClearHighlight();
        break;
    default:
        // The drawing's own codes (22, 23, zoom, view reset, 24); 1, 5 to 8, 12, 13, the editors'
        // tags and every other code are the pages' and the panels' alone.
        ApplyGraphicCode(*FGraphic, aLastChangedItem);
        break;
    }
    // The pages get every code after the form's own action, so they see its new state.
    for (const auto& page : FPages)
        page->NotifyChange(aLastChangedItem);
    FillMessages();
    const std::optional<TResultView> current = FCalculation->CurrentResult();
    // With no current result the panel gets null.
    FFormResult->UpdateResult(current ? &*current : nullptr);
}

void TfrmModuleApp::ShowPage(TInputPage aPage)
{
    TfrmModulePage* page = FPages[aPage].get();
    AddToPageStack(*FPageStack, page);
    FGraphic->SetGraphicInput(aPage);
    // The drawing switches its input and zooms to all before the page comes in front.
    FGraphic->Rebuild_ZoomAll();
    FPageStack->setCurrentWidget(page);
}

void TfrmModuleApp::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    // A click on empty space selects nothing and reaches no page.
    if (aConstruction == nullptr)
        return;
    for (const auto& page : FPages)
        page->CadSelected(aConstruction);
}

void TfrmModuleApp::FillMessages()
{
    std::vector<const model::TScrewMessage*> messages;
    // A message whose number is already listed is skipped, so the first list added wins. Example:
    // result messages 5 and the choice's 5 and 7 give the result's 5 and the choice's 7.
    const auto add = [&messages](const model::TMessageList* aList) {
        if (aList == nullptr)
            return;
        for (const model::TScrewMessage& message : *aList)
            if (std::none_of(messages.begin(), messages.end(), [&message](const model::TScrewMessage* m) {
                    return m->MessageID() == message.MessageID();
                }))
                messages.push_back(&message);
    };
    // Without a calculation the grid is emptied.
    if (FCalculation != nullptr) {
        // Without a plausible result the choice took the first of the list: the choice says why
        // every result was refused, in place of that result's own messages.
        if (const std::optional<TResultView> current = FCalculation->CurrentResult();
            current && !FCalculation->CurrentIsFallback())
            add(current->Messages);
        add(FCalculation->ChoiceMessages());
    }
    // The sort keeps the first-found message for each number in place among equal numbers.
    ShowMessages(SortedMessageTexts(std::move(messages)));
}

void TfrmModuleApp::ReportFillContent()
{
    if (FReport != nullptr)
        FReport->ReportFillContent();
}

QString TfrmModuleApp::GetAppName() const
{
    return model::GetLanguageText(FValues.AppNameTextId);
}

void TfrmModuleApp::DoFormMouseWheel(Qt::KeyboardModifiers, int aWheelDelta, const QPoint& aMousePos,
                                     bool& aHandled)
{
    ZoomByWheel(*this, *FGraphic, aWheelDelta, aMousePos, aHandled);
}

void TfrmModuleApp::QueueUserChange(int aCode)
{
    // The qualified name is needed: unqualified, the call would find this member and call itself.
    frame::QueueUserChange(aCode);
}

} // namespace modules::frame
