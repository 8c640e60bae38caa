// The main form of the module frame over a fake module: the order of creation and destruction, the
// change dispatch, the message grid (also without a plausible result), the views, the wheel and a module
// without results.
#include "modules/frame/module_app_form.h"

#include "app/frame/view_menu_pictures.h"
#include "app/widgets/rotary_menu.h"
#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "calculation/calc_messages.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/tests/fake_frame_module.h"
#include "modules/frame/tests/module_form_fixture.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QTest>

namespace modules::frame {
namespace {

using testing::FakeModule;
using testing::ModuleForm;
using testing::TFakeModuleForm;

// Utilisations in percent.
TResultView Plausible(double aSchrauben, bool aOK = true)
{
    // Wood is always at 50 % and OK with 4 fasteners. Only the screws utilisation and its verdict
    // vary, so lblSchraubenAuslastung identifies the result: 60 shows as "60,0 %".
    TResultView view;
    view.IsPlausible = true;
    view.MaxAuslastungHolz = 50;
    view.MaxAuslastungHolzOK = true;
    view.MaxAuslastungSchrauben = aSchrauben;
    view.MaxAuslastungSchraubenOK = aOK;
    view.Anzahl = 4;
    return view;
}

QString MessageText(int aId)
{
    // Expected grid rows are built with this lookup rather than as literal texts.
    return model::GetLanguageText(model::MessageTextID(aId));
}

QStringList Ids(const model::TMessageList& aList)
{
    // This gives the numbers in list order, so a test can show that the grid's sorting leaves the
    // result's own list unchanged.
    QStringList ids;
    for (const model::TScrewMessage& message : aList)
        ids << QString::number(message.MessageID());
    return ids;
}

TEST_F(ModuleForm, CreatesItsPartsInOrderAndFreesThemInReverse)
{
    // Creation alone builds every part, each page created and then initialised, before the
    // calculation and the report. The form's own Init is not called here.
    form = app::TfrmCustom::Create<TFakeModuleForm>();
    EXPECT_EQ(FakeModule().Log, (QStringList{"graphic created", "members created", "members Init",
                                             "loads created", "loads Init", "screws created", "screws Init",
                                             "calc created", "calc InitResults", "report created"}));
    // A page gets its parent when it is first shown; the result panel sits in its panel at once.
    for (int page = 0; page < kInputPageCount; ++page)
        EXPECT_EQ(form->Page(TInputPage(page))->parentWidget(), nullptr);
    EXPECT_EQ(form->FormResult()->parentWidget(), form->pnlResult());
    EXPECT_EQ(form->GetAppName(), "Ausklinkung");
    form->ReportFillContent();
    EXPECT_EQ(FakeModule().Log.last(), "report ReportFillContent");

    // The log is cleared so that only destruction shows: the report goes first and the graphic
    // last, the reverse of creation.
    FakeModule().Log.clear();
    form.reset();
    EXPECT_EQ(FakeModule().Log, (QStringList{"report freed", "calc freed", "screws freed", "loads freed",
                                             "members freed", "graphic freed"}));
}

TEST_F(ModuleForm, InitLoadsTheTextsDesignsAndQueuesTheChoiceAndTheDrawing)
{
    FakeModule().AddResult(Plausible(80));
    FakeModule().AddResult(Plausible(90));
    form = app::TfrmCustom::Create<TFakeModuleForm>();
    FakeModule().Log.clear();
    // Init reloads each page's texts and editors, calculates, then handles the three codes it
    // queued. Each code is expected between its begin and end entries.
    form->Init();
    const QStringList pages{"members", "loads", "screws"};
    QStringList expected;
    for (const QString& page : pages)
        expected << page + " LoadResStrings" << page + " InitEditors";
    // No current result yet, so no spacings; Calc leaves the last result current.
    expected << "calc Calc";
    // A queued code logs begin, the form's action, every page's notification in page order, then
    // end. The next code begins only after that end.
    const auto pass = [&](int aCode, const QStringList& aActions) {
        expected << QStringLiteral("begin %1").arg(aCode) << aActions;
        for (const QString& page : pages)
            expected << page + QStringLiteral(" NotifyChange %1").arg(aCode);
        expected << QStringLiteral("end %1").arg(aCode);
    };
    // Code 10 selects the result, 11 rebuilds, and 24 redraws with the view reset. The queued list
    // records them in that order.
    pass(10, {"calc SelectResult"});
    pass(11, {"graphic Rebuild"});
    pass(24, {"graphic Rebuild_ResetView_ZoomAll"});
    EXPECT_EQ(FakeModule().Log, expected);
    EXPECT_EQ(queued, (QList<int>{10, 11, 24}));

    // A change of language with a current result refills the spacing table too.
    FakeModule().Log.clear();
    // The pages reload their texts and editors in the same order as during Init, and no
    // calculation runs.
    form->LoadResStrings();
    EXPECT_EQ(FakeModule().Log,
              (QStringList{"members LoadResStrings", "members InitEditors", "loads LoadResStrings",
                           "loads InitEditors", "screws LoadResStrings", "screws InitEditors",
                           "screws InitAbstaende"}));
    // The graphic menu's hints reload as well. Item 0 is the front view under the default AK
    // values.
    EXPECT_EQ(form->mdGraphic()->ItemHint(0), "2D-Ansicht von vorn");
    EXPECT_EQ(form->mdGraphic()->ItemHint(6), "Zoom größer");
}

// Each code: the form's own action, then the three pages, then the grid and the panel (which show
// what the screws page, the last one notified, made current).
TEST_F(ModuleForm, EveryCodeRunsItsActionThenReachesThePagesTheGridAndThePanel)
{
    FakeModule().AddResult(Plausible(40)).Messages.NewMessage(3, model::TMessageType::Hint);
    FakeModule().AddResult(Plausible(60)).Messages.NewMessage(7, model::TMessageType::Hint);
    open();
    dispatch = false;
    // Whatever is current before a code, the screws page's hook makes result 1 current, so the
    // grid must show message 7 and the panel "60,0 %".
    FakeModule().OnScrewsNotify = [](int) { FakeModule().Current = 1; };
    struct Row
    {
        int code;
        QStringList actions;
        QList<int> queued;
    };
    // Each row lists a code's own actions and the codes it queues. Codes 9 and 10 queue 10 and 11,
    // which are only recorded here, as their actions never appear in the log. Codes with no action
    // still reach the pages.
    const Row rows[] = {
        {1, {}, {}},
        {2, {"graphic SetGraphicInput giBauteile", "graphic Rebuild_ZoomAll"}, {}},
        {3, {"graphic SetGraphicInput giBelastung", "graphic Rebuild_ZoomAll"}, {}},
        {4, {"graphic SetGraphicInput giSchrauben", "graphic Rebuild_ZoomAll"}, {}},
        {5, {}, {}},
        {8, {}, {}},
        {9, {"calc Calc"}, {10}},
        {10, {"calc SelectResult"}, {11}},
        {11, {"graphic Rebuild"}, {}},
        {12, {}, {}},
        {13, {}, {}},
        {14, {"graphic ZoomIn"}, {}},
        {15, {"graphic ZoomOut"}, {}},
        {16, {"graphic ZoomAll"}, {}},
        {17, {"graphic ResetView"}, {}},
        {18, {"graphic ChangeView gv3D"}, {}},
        {19, {"graphic ChangeView gv2DSeite"}, {}},
        {20, {"graphic ChangeView gv2DVorn"}, {}},
        {21, {"graphic ClearHighlight, chosen marks too"}, {}},
        {22, {"graphic Rebuild"}, {}},
        {23, {"graphic Rebuild_ZoomAll"}, {}},
        {24, {"graphic Rebuild_ResetView_ZoomAll"}, {}},
        {25, {}, {}},
        {301, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        FakeModule().Log.clear();
        // Current is reset to 0 before each code, so the "60,0 %" proves the hook ran after the
        // code's own action.
        FakeModule().Current = 0;
        queued.clear();
        form->NotifyChange(row.code);
        const QString code = QString::number(row.code);
        const QStringList pages{"members NotifyChange " + code, "loads NotifyChange " + code,
                                "screws NotifyChange " + code};
        EXPECT_EQ(FakeModule().Log, row.actions + pages);
        EXPECT_EQ(queued, row.queued);
        EXPECT_EQ(grid(), QStringList{MessageText(7)});
        EXPECT_EQ(panelText("lblSchraubenAuslastung"), "60,0 %");
    }
}

TEST_F(ModuleForm, CodeNineRunsTenAndElevenThroughTheQueueEachCompleteBeforeTheNext)
{
    FakeModule().AddResult(Plausible(70));
    open();
    // ccRecalculate arrives as code 9. Its follow-ups 10 and 11 run through the queue, and each
    // finishes its pages and its end before the next begins.
    project()->QueueNotifyChange(model::ccRecalculate, true);
    QStringList expected;
    const auto pass = [&](int aCode, const QString& aAction) {
        const QString code = QString::number(aCode);
        expected << "begin " + code << aAction << "members NotifyChange " + code
                 << "loads NotifyChange " + code << "screws NotifyChange " + code << "end " + code;
    };
    pass(9, "calc Calc");
    pass(10, "calc SelectResult");
    pass(11, "graphic Rebuild");
    EXPECT_EQ(FakeModule().Log, expected);
}

TEST_F(ModuleForm, ShowingAPageBringsItInFrontOfThoseShownBefore)
{
    open();
    // Loads is shown first, then members. Both stay in the input panel, but only the page shown
    // last is visible. Screws, never shown, has no parent.
    form->NotifyChange(model::ccShowLoads);
    form->NotifyChange(model::ccShowMembers);
    TfrmModulePage* members = form->Page(ipBauteile);
    TfrmModulePage* loads = form->Page(ipBelastung);
    // In the input panel's scroll area.
    EXPECT_TRUE(form->pnlInput()->isAncestorOf(members));
    EXPECT_TRUE(form->pnlInput()->isAncestorOf(loads));
    EXPECT_TRUE(members->isVisible());
    EXPECT_FALSE(loads->isVisible());
    EXPECT_EQ(form->Page(ipSchrauben)->parentWidget(), nullptr);
    // Showing a page also switches the graphic's input to that page's input, in the same order.
    EXPECT_EQ(FakeModule().Log.filter("SetGraphicInput"),
              (QStringList{"graphic SetGraphicInput giBelastung", "graphic SetGraphicInput giBauteile"}));
}

TEST_F(ModuleForm, AClickedConstructionGoesToThePagesInOrder)
{
    open();
    cad::TUniversalCADObject* beam =
        form->FakeGraphic().Document()->Floors()->SearchObjectByName(QStringLiteral("Beam"), false, false);
    ASSERT_NE(beam, nullptr);
    // The test calls the graphic's selection handler directly, as a click on the beam would, and
    // the pages receive it in the order members, loads, screws.
    form->FakeGraphic().OnCadSelected()(beam);
    EXPECT_EQ(FakeModule().Log,
              (QStringList{"members CadSelected Beam", "loads CadSelected Beam", "screws CadSelected Beam"}));
    // A click beside every construction reaches no page.
    FakeModule().Log.clear();
    form->FakeGraphic().OnCadSelected()(nullptr);
    EXPECT_TRUE(FakeModule().Log.isEmpty());
}

TEST_F(ModuleForm, TheWheelZoomsOverTheGraphicAndLeavesEverythingElse)
{
    open();
    // These are the global centres of the graphic and input panels, where the wheel events land.
    const QPoint graphic = form->pnlGraphic()->mapToGlobal(form->pnlGraphic()->rect().center());
    const QPoint input = form->pnlInput()->mapToGlobal(form->pnlInput()->rect().center());
    struct Row
    {
        QPoint position;
        int delta;
        bool handledBefore;
        QString zoom; // empty: nothing happens
        bool handledAfter;
    };
    // Over the graphic, any non-positive delta zooms out, 0 included, and the event counts as
    // handled. Over the input panel nothing zooms, and handled keeps the value it came with.
    const Row rows[] = {
        {graphic, 120, false, "graphic ZoomIn", true},
        {graphic, -120, false, "graphic ZoomOut", true},
        {graphic, 0, false, "graphic ZoomOut", true},
        {input, 120, false, {}, false},
        {input, -120, true, {}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.delta);
        FakeModule().Log.clear();
        bool handled = row.handledBefore;
        form->DoFormMouseWheel(Qt::NoModifier, row.delta, row.position, handled);
        EXPECT_EQ(FakeModule().Log, row.zoom.isEmpty() ? QStringList() : QStringList{row.zoom});
        EXPECT_EQ(handled, row.handledAfter);
    }
}

TEST_F(ModuleForm, MessagesShowByNumberWhileTheResultKeepsItsOrder)
{
    // The result's messages are added as 12, 3, 7. The grid sorts by number and merges the
    // choice's 5 and 12, so 12 shows only once.
    testing::TFakeResult& result = FakeModule().AddResult(Plausible(50));
    for (int id : {12, 3, 7})
        result.Messages.NewMessage(id, model::TMessageType::Hint);
    // What the choice had to say shows among them; a number in both lists shows once.
    FakeModule().ChoiceMessages.NewMessage(5, model::TMessageType::Hint);
    FakeModule().ChoiceMessages.NewMessage(12, model::TMessageType::Hint);
    open();
    EXPECT_EQ(grid(), (QStringList{MessageText(3), MessageText(5), MessageText(7), MessageText(12)}));
    EXPECT_EQ(Ids(result.Messages), (QStringList{"12", "3", "7"}));
}

TEST_F(ModuleForm, WithoutAPlausibleResultTheGridSaysWhyTheResultsWereRefused)
{
    // The first result, current for want of a plausible one: besides the reason that refused every
    // result, it has reasons of its own article (too short, no resistance).
    testing::TFakeResult& first = FakeModule().AddResult(TResultView{});
    for (int id : {33, 35, 130})
        first.Messages.NewMessage(id, model::TMessageType::Error);
    FakeModule().AddResult(TResultView{}).Messages.NewMessage(33, model::TMessageType::Error);
    FakeModule().ChoiceMessages.NewMessage(calculation::msgKeinPlausiblesErgebnis,
                                           model::TMessageType::Error);
    FakeModule().ChoiceMessages.NewMessage(33, model::TMessageType::Error);
    open();
    // While the chosen result is only a fallback, its own 35 and 130 stay out of the grid, and
    // only the choice's messages show.
    EXPECT_EQ(grid(), (QStringList{MessageText(33), MessageText(calculation::msgKeinPlausiblesErgebnis)}));
    // Another result made current (the multiple design): its own messages, beside the choice's.
    FakeModule().Current = 1;
    FakeModule().Results[1]->Messages.NewMessage(10, model::TMessageType::Error);
    // ccShowResult refreshes the grid from the newly current result.
    form->NotifyChange(model::ccShowResult);
    EXPECT_EQ(grid(), (QStringList{MessageText(10), MessageText(33),
                                   MessageText(calculation::msgKeinPlausiblesErgebnis)}));
}

TEST_F(ModuleForm, ViewCodesAndTheFirstMenuItemFollowTheModule)
{
    struct Row
    {
        TModuleValues values;
        QString firstView;
        QString firstHint;
        QString firstPicture;
    };
    // AK puts the front view first and HN the top view. In both, the side view comes second.
    const Row rows[] = {
        {TFakeModuleForm::AKValues(), "gv2DVorn", "2D-Ansicht von vorn", "2DVorn.png"},
        {TFakeModuleForm::HNValues(), "gv2DOben", "2D-Ansicht von oben", "2DOben.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.firstView.toStdString());
        // Each row opens a new form with its values and frees it at the end of the loop body, so
        // the next row starts afresh.
        open(row.values);
        // Codes 20, 19 and 18 select the first, second and third views, in that order.
        for (int code : {20, 19, 18})
            form->NotifyChange(code);
        EXPECT_EQ(FakeModule().Log.filter("ChangeView"),
                  (QStringList{"graphic ChangeView " + row.firstView, "graphic ChangeView gv2DSeite",
                               "graphic ChangeView gv3D"}));
        EXPECT_EQ(form->mdGraphic()->ItemHint(0), row.firstHint);
        EXPECT_EQ(form->mdGraphic()->ItemHint(1), "2D-Ansicht von der Seite");
        // Item 0's picture must match the module's first view, drawn at 64.
        EXPECT_EQ(form->mdGraphic()->ItemPicture(0).toImage(),
                  app::ViewMenuPicture(row.firstPicture, 64).toImage());
        form.reset();
    }
}

TEST_F(ModuleForm, WithoutAnyResultTheModuleOpensShowsADashAndCloses)
{
    // With Selected = -1, SelectResult leaves no result current, and the choice reports message
    // 134 alone.
    FakeModule().Selected = -1;
    FakeModule().ChoiceMessages.NewMessage(134, model::TMessageType::Error);
    open();
    form->NotifyChange(model::ccShowFasteners);
    // Showing the fasteners and recalculating must go through with no result. The panel then shows
    // a dash for both utilisations and nothing for type and count.
    project()->QueueNotifyChange(model::ccRecalculate, true);
    EXPECT_EQ(panelText("lblSchraubenAuslastung"), "-");
    EXPECT_EQ(panelText("lblHolzAuslastung"), "-");
    EXPECT_EQ(panelText("lblResultTyp"), "");
    EXPECT_EQ(panelText("lblResultAnzahl"), "");
    // Only what the calculation reported.
    EXPECT_EQ(grid(), QStringList{MessageText(134)});
    // A change of language keeps what the grid shows.
    form->LoadResStrings();
    // With no result current, the screws page is not asked to refill its spacings.
    EXPECT_FALSE(FakeModule().Log.contains("screws InitAbstaende"));
    EXPECT_EQ(grid(), QStringList{MessageText(134)});
    form.reset();
    // Freeing the form still completes, with the graphic freed last.
    EXPECT_EQ(FakeModule().Log.last(), "graphic freed");
}

} // namespace
} // namespace modules::frame
