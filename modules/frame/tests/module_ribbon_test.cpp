// The ribbon of the module frame on a notch reinforcement position with hand-made results: the page
// buttons, the multiple design, the price inquiry, the documents menu and the print preview.
#include "modules/frame/module_ribbon_form.h"

#include "app/frame/dm_branding.h"
#include "app/frame/multiple_result_grid.h"
#include "app/frame/new_position.h"
#include "app/frame/price_inquiry_form.h"
#include "app/frame/price_inquiry_mail.h"
#include "app/platform/desktop.h"
#include "app/tests/desktop_recorder.h"
#include "app/tests/gui_fixture.h"
#include "app/tests/scoped_locale.h"
#include "calculation/testsupport/fixture_catalogue.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/module_choice.h"
#include "modules/frame/module_multiple_result_form.h"
#include "testsupport/modal_dialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QUrl>

#include <optional>

namespace modules::frame {
namespace {

using model::ak::TAKResult;

// SetUp, the change handler and the checks all reach the same project through the data module.
model::TSkarvelProject* project()
{
    return model::dmSkarvel->Project();
}

// An AK position with results made by hand over the fixture catalogue; the project's codes are
// recorded, and code 11 reaches the ribbon as the main window hands it on.
class ModuleRibbon : public app::testing::FrameTest
{
protected:
    // Resets Changed after making the position, so later checks on Changed see only what the test
    // itself did.
    void SetUp() override
    {
        FrameTest::SetUp();
        // German resources, so captions and memo lines can be compared with German strings.
        model::TGetResources::CreateResClass(model::kLanguageGerman);
        // Numbers in the user's (German) locale, which the branding's formats take from the store.
        userLocale.emplace(app::testing::GermanLocale());
        project()->SetCurrentPosition(
            app::NewPosition(project()->Positions(), model::TSkarvelApplication::AK));
        // The cast checks that the new AK position really is a TAKPosition; on failure, SetUp's
        // ASSERT skips the test body.
        position = dynamic_cast<model::TAKPosition*>(project()->CurrentPosition());
        ASSERT_NE(position, nullptr);
        project()->SetChanged(false);
        project()->SetOnChange([this](std::int32_t aCode, bool aUser) {
            // Every code that the tests provoke is expected to be queued as a user change.
            EXPECT_TRUE(aUser);
            queued << aCode;
            // Codes queued before open are only recorded, because the ribbon does not exist yet.
            if (ribbon != nullptr)
                ribbon->NotifyChange(aCode);
        });
        // The tests read its opened and started lists to see which files and programs the ribbon
        // asked the desktop to open or start.
        desktop = std::make_unique<app::testing::DesktopRecorder>();
    }
    void TearDown() override
    {
        ribbon.reset();
        project()->SetOnChange({});
        desktop.reset();
        userLocale.reset();
        if (ownBranding)
            app::dmBranding.reset();
        FrameTest::TearDown();
    }

    // A result of a screw article of aLength; plausible ones carry utilisations and a count.
    TAKResult* addResult(model::TScrew& aScrew, double aLength, bool aPlausible, int aCount = 4)
    {
        // Each result gets its own new article in the fixture catalogue; its article number is "A"
        // followed by the length, e.g. 200 gives "A200", which the price inquiry checks.
        model::TScrewArticle& article = catalogue.addArticle(aScrew, aLength, 60);
        article.SetArticleNumber(QStringLiteral("A%1").arg(aLength));
        TAKResult* result = position->ResultList().NewResult(&aScrew, &article);
        result->IsPlausible = aPlausible;
        // Every result carries the same utilisations, 50 and 80; whether the grid shows them
        // depends on plausibility.
        result->MaxAuslastungHolz = 50;
        result->MaxAuslastungSchrauben = 80;
        result->AnzahlSchrauben = aCount;
        return result;
    }
    void addResults(int aCount)
    {
        // Lengths 100, 120, 140 and so on (i = 2 gives 140), so the results differ by their
        // articles.
        for (int i = 0; i < aCount; ++i)
            addResult(*catalogue.fullThread, 100 + 20 * i, true);
    }
    void makeCurrent(int aIndex) { choice()->SetCurrent(aIndex); }
    // Each call makes a new choice from AKChoice, so a test's reads and writes go through separate
    // choice objects.
    std::unique_ptr<TModuleChoice> choice() const { return AKChoice(); }
    void open()
    {
        ribbon = app::TfrmCustom::Create<TfrmModuleRibbon>(AKRibbonValues());
        // Codes queued while the ribbon is being created are dropped, so queued holds only the
        // codes of the test's own actions.
        queued.clear();
    }
    QString guidsOf(int aIndex) const
    {
        const TResultView view = choice()->Result(aIndex);
        // The fastener and article GUIDs joined by a space, the same form as choiceGuids, so the
        // two can be compared directly.
        return FastenerGUID(view) + ' ' + ArticleGUID(view);
    }
    QString choiceGuids() const { return choice()->Choice().Typ + ' ' + choice()->Choice().Laenge; }

    calculation::testing::FixtureCatalogue catalogue;
    std::optional<app::testing::ScopedUserLocale> userLocale;
    bool ownBranding = false;
    model::TAKPosition* position = nullptr;
    std::unique_ptr<TfrmModuleRibbon> ribbon;
    QList<int> queued;
    std::unique_ptr<app::testing::DesktopRecorder> desktop;
};

// Answers the multiple design once it is shown: aUser drives the grid, then OK or Cancel.
void InMultipleDesign(std::function<void(TfrmModuleMultipleResult&)> aUser, bool aOk)
{
    // OnNextModal handles only the next modal dialog. The user's steps run before OK or Cancel is
    // clicked, and the click closes the dialog so that the trigger returns.
    testsupport::OnNextModal([aUser = std::move(aUser), aOk](QWidget* aDialog) {
        auto* form = aDialog->findChild<TfrmModuleMultipleResult*>();
        ASSERT_NE(form, nullptr);
        aUser(*form);
        (aOk ? form->btnOk : form->btnCancel)->click();
    });
}

TEST_F(ModuleRibbon, APageButtonGoesDownAloneAndQueuesItsCodeOnce)
{
    open();
    // Before any click, the components page is checked and is the ribbon's first page.
    EXPECT_TRUE(ribbon->actBauteile->isChecked());
    EXPECT_EQ(ribbon->FirstPageAction(), ribbon->actBauteile);
    ribbon->actBelastung->trigger();
    EXPECT_TRUE(ribbon->actBelastung->isChecked());
    EXPECT_FALSE(ribbon->actBauteile->isChecked());
    EXPECT_FALSE(ribbon->actSchrauben->isChecked());
    EXPECT_EQ(queued, QList<int>{model::ccShowLoads});

    // The captions, key tips and the tab's groups in German.
    EXPECT_EQ(ribbon->actBelastung->text(), "Belastung");
    EXPECT_EQ(ribbon->actSchrauben->text(), "Schrauben");
    EXPECT_EQ(ribbon->actMehrfachbemessung->text(), "Mehrfachbemessung");
    EXPECT_EQ(ribbon->btnDruckvorschau()->text(), "Druckvorschau");
    EXPECT_EQ(ribbon->actPreisanfrage->property("vyxKeyTip").toString(), "PI");
    EXPECT_EQ(ribbon->btnDocuments->property("vyxKeyTip").toString(), "AP");
    // The tab has three groups; the second holds three actions, with the print preview in the
    // middle.
    ASSERT_EQ(ribbon->rtBemessungSource().Groups.size(), 3u);
    EXPECT_EQ(ribbon->rtBemessungSource().Groups[2].Caption, "Extras ");
    EXPECT_EQ(ribbon->rtBemessungSource().Groups[1].Actions.size(), 3);
    EXPECT_EQ(ribbon->rtBemessungSource().Groups[1].Actions[1], ribbon->btnDruckvorschau());
}

TEST_F(ModuleRibbon, MultipleDesignOkFixesTheFocusedRowAndMarksTheProjectChanged)
{
    addResults(3);
    makeCurrent(0);
    open();
    // The handler has to be registered before the trigger, because the modal dialog blocks until
    // it is answered.
    InMultipleDesign([](TfrmModuleMultipleResult& aForm) { ASSERT_TRUE(aForm.FocusResult(2)); }, true);
    ribbon->actMehrfachbemessung->trigger();

    EXPECT_EQ(choice()->CurrentIndex(), 2);
    // OK sets both user flags and copies result 2's GUIDs into the choice.
    EXPECT_TRUE(choice()->Choice().IsUserTyp);
    EXPECT_TRUE(choice()->Choice().IsUserLaenge);
    EXPECT_EQ(choiceGuids(), guidsOf(2));
    EXPECT_TRUE(project()->Changed());
    // The first focus and the move each queue 11, and the choice made queues it once more.
    EXPECT_EQ(queued, (QList<int>{11, 11, 11}));
}

TEST_F(ModuleRibbon, MultipleDesignCancelBringsBackTheResultAndItsGuids)
{
    addResults(4);
    makeCurrent(1);
    TFastenerChoice fixed = choice()->Choice();
    fixed.IsUserTyp = true;
    // Only IsUserTyp is set beforehand, so the checks after Cancel show that both flags are
    // restored exactly as they were.
    choice()->SetChoice(fixed);
    open();
    InMultipleDesign(
        [](TfrmModuleMultipleResult& aForm) {
            for (int row : {0, 2, 3})
                ASSERT_TRUE(aForm.FocusResult(row));
        },
        false);
    ribbon->actMehrfachbemessung->trigger();

    EXPECT_EQ(choice()->CurrentIndex(), 1);
    EXPECT_EQ(choiceGuids(), guidsOf(1));
    EXPECT_TRUE(choice()->Choice().IsUserTyp);
    EXPECT_FALSE(choice()->Choice().IsUserLaenge);
    EXPECT_FALSE(project()->Changed());
    EXPECT_EQ(queued, (QList<int>{11, 11, 11, 11, 11}));
}

TEST_F(ModuleRibbon, MultipleDesignWithoutResultsShowsAnEmptyGridAndChangesNothing)
{
    open();
    const TFastenerChoice before = choice()->Choice();
    // Both OK and Cancel are tried; each pass registers its own handler, because a handler answers
    // only one dialog.
    for (bool ok : {true, false}) {
        // Starts at -1, so the check fails if the handler never ran.
        int rows = -1;
        InMultipleDesign([&rows](TfrmModuleMultipleResult& aForm) { rows = aForm.VisibleRows().size(); }, ok);
        ribbon->actMehrfachbemessung->trigger();
        EXPECT_EQ(rows, 0);
        EXPECT_EQ(choice()->Choice(), before);
        EXPECT_FALSE(project()->Changed());
        EXPECT_TRUE(queued.isEmpty());
    }
}

TEST_F(ModuleRibbon, TheGridShowsImplausibleResultsWithoutValuesAndTheHardestMessage)
{
    addResult(*catalogue.fullThread, 100, true, 6);
    TAKResult* implausible = addResult(*catalogue.fullThread, 120, false);
    // The implausible result gets two hint messages; its row is expected to show the text of the
    // first one added.
    const model::TScrewMessage* first = implausible->FMessageList.NewMessage(40, model::TMessageType::Hint);
    implausible->FMessageList.NewMessage(12, model::TMessageType::Hint);
    makeCurrent(0);
    const auto ak = choice();
    auto form = app::TfrmCustom::Create<TfrmModuleMultipleResult>(*ak, true);
    form->Init();
    const QStringList rows = form->VisibleRows();
    ASSERT_EQ(rows.size(), 4); // screw, diameter, two lengths
    // Cells are separated by '|'. A plausible row leaves the message cell empty and shows 50 and
    // 80 with one decimal, plus the count 6.
    EXPECT_EQ(rows[2], QString::fromUtf8("100 mm ||50,0 %|80,0 %|6"));
    ASSERT_FALSE(model::TMessageList::GetMessageText(first).isEmpty());
    EXPECT_EQ(rows[3], "120 mm |" + model::TMessageList::GetMessageText(first) + "|-|-|-");
    EXPECT_FALSE(form->grdResults->isColumnHidden(app::gcProofTimber));
    // With false as the second argument, the timber proof column is hidden.
    auto hn = app::TfrmCustom::Create<TfrmModuleMultipleResult>(*ak, false);
    hn->Init();
    EXPECT_TRUE(hn->grdResults->isColumnHidden(app::gcProofTimber));
}

TEST_F(ModuleRibbon, TheFocusedRowMovesUpOnlyWhenItLiesBelowHalfTheShownRows)
{
    addResults(30);
    // Pairs of current index and expected scroll value: at current 14 the grid should scroll to
    // 10, at current 10 it should stay at 0.
    for (const auto& [current, scroll] : {std::pair{14, 10}, std::pair{10, 0}}) {
        SCOPED_TRACE(current);
        makeCurrent(current);
        const auto ak = choice();
        auto form = app::TfrmCustom::Create<TfrmModuleMultipleResult>(*ak, true);
        form->show();
        form->Init();
        // The grid shows exactly 20 rows.
        const int rowHeight = form->grdResults->sizeHintForRow(0);
        // The header, exactly 20 rows and both frame borders; processEvents lets the new height
        // take effect before the rows are counted.
        form->grdResults->setFixedHeight(form->grdResults->header()->sizeHint().height() + 20 * rowHeight +
                                         2 * form->grdResults->frameWidth());
        QApplication::processEvents();
        ASSERT_EQ(form->VisibleRowCount(), 20);
        // Scrolling back to the top means the checked value comes from FocusCurrentResult alone.
        form->grdResults->verticalScrollBar()->setValue(0);
        form->FocusCurrentResult();
        EXPECT_EQ(form->grdResults->verticalScrollBar()->value(), scroll);
    }
}

TEST_F(ModuleRibbon, ThePriceInquiryListsTheScrewAndItsArticleNumberAloneWithoutPackaging)
{
    TAKResult* result = addResult(*catalogue.fullThread, 200, true, 12);
    makeCurrent(0);
    // With attachments off, the started program must not get --attach and no attachment file may
    // be written.
    project()->ProgramOptions().SetAttachement(false);
    open();
    QStringList memo;
    testsupport::OnNextModal([&memo](QWidget* aDialog) {
        auto* form = aDialog->findChild<app::TfrmSkarvelPriceInquiry*>();
        memo = form->mmoPriceInquiry->toPlainText().split('\n');
        form->btnOk->click();
    });
    ribbon->actPreisanfrage->trigger();

    // The memo splits on '\n' into 11 lines; the length 200 is shown without decimals, and the
    // article number follows on its own line.
    ASSERT_EQ(memo.size(), 11);
    EXPECT_EQ(memo[0], "Sehr geehrte Damen und Herren,");
    EXPECT_EQ(memo[1], "");
    EXPECT_EQ(memo[4], app::TdmBranding::GetScrewNamePriceInquiry(*result->Screw));
    EXPECT_EQ(memo[5], QString::fromUtf8("Ø 8,0 x 200 mm "));
    EXPECT_EQ(memo[6], "A200");
    EXPECT_EQ(memo[8], "Anzahl gesamt: 12");
    EXPECT_EQ(memo[10], "Vielen Dank.");
    // Pressing OK starts exactly one program.
    ASSERT_EQ(desktop->started.size(), 1);
    EXPECT_FALSE(desktop->started[0].contains(QStringLiteral("--attach")));
    EXPECT_FALSE(QFile::exists(app::PriceInquiryAttachmentFile()));
}

TEST_F(ModuleRibbon, TheDocumentsMenuListsTheApprovalsAndRefusesNamesThatAreNoPdfOfTheFolder)
{
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("pdf")));
    QFile pdf(data.filePath(QStringLiteral("pdf/ETA-11-0190.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    const bool hadData = qEnvironmentVariableIsSet("VYX_DATA_DIR");
    const QByteArray savedData = qgetenv("VYX_DATA_DIR");
    qputenv("VYX_DATA_DIR", data.path().toUtf8());
    // The guard puts VYX_DATA_DIR back, or unsets it, when the test leaves, even when an ASSERT
    // returns early.
    const auto restore = qScopeGuard([hadData, savedData] {
        if (hadData)
            qputenv("VYX_DATA_DIR", savedData);
        else
            qunsetenv("VYX_DATA_DIR");
    });

    model::TScrew& without = *catalogue.partThread;
    model::TScrew& with = *catalogue.fullThread;
    // partThread has no approvals; fullThread has one file that exists and one that does not; the
    // third screw's names are not PDFs in the folder.
    with.SetApprovalDeutsch(QStringLiteral("ETA-11-0190.pdf"));
    with.SetApprovalEnglish(QStringLiteral("missing.pdf"));
    model::TScrew& bad = catalogue.addScrew(QStringLiteral("Bad"), engineering::TScrewType::ScrewLine_A);
    bad.SetApprovalDeutsch(QStringLiteral("../x.desktop"));
    bad.SetApprovalEnglish(QStringLiteral("a.sh"));
    addResult(without, 100, true);
    addResult(with, 100, true);
    addResult(bad, 100, true);
    open();
    const auto entries = [this] {
        // Emitting aboutToShow makes the menu rebuild for the current result before its actions
        // are read.
        emit ribbon->pmDocuments->aboutToShow();
        return ribbon->pmDocuments->actions();
    };

    makeCurrent(0);
    // A screw without approvals gives only two entries.
    EXPECT_EQ(entries().size(), 2);

    makeCurrent(1);
    const QList<QAction*> four = entries();
    // Both approvals share one caption; only the one whose file exists in the pdf folder is
    // enabled.
    ASSERT_EQ(four.size(), 4);
    EXPECT_EQ(four[0]->text(), "Katalog");
    EXPECT_EQ(four[2]->text(), "Zulassung / Bewertung");
    EXPECT_EQ(four[3]->text(), four[2]->text());
    EXPECT_TRUE(four[2]->isEnabled());
    EXPECT_FALSE(four[3]->isEnabled()); // not in the folder
    four[2]->trigger();
    ASSERT_EQ(desktop->opened.size(), 1);
    EXPECT_EQ(desktop->opened[0], QUrl::fromLocalFile(data.filePath(QStringLiteral("pdf/ETA-11-0190.pdf"))));

    makeCurrent(2);
    const QList<QAction*> refused = entries();
    ASSERT_EQ(refused.size(), 4);
    // Refused entries are disabled, and triggering them anyway opens nothing and starts nothing,
    // so opened keeps only its earlier URL.
    for (QAction* entry : {refused[2], refused[3]}) {
        EXPECT_FALSE(entry->isEnabled()) << entry->data().toString().toStdString();
        entry->trigger();
    }
    EXPECT_EQ(desktop->opened.size(), 1);
    EXPECT_TRUE(desktop->started.isEmpty());
}

TEST_F(ModuleRibbon, ThePrintPreviewFollowsThePlausibilityOfTheCurrentResultFromCreationOn)
{
    // A local QAction is bound to the ribbon as the main window's print preview action.
    QAction mainPreview;
    // The ribbon is created again on each call, and the state is read right after binding, so the
    // state from creation is what is tested.
    const auto openBound = [&] {
        open();
        ribbon->BindPrintPreview(&mainPreview);
        return ribbon->btnDruckvorschau()->isEnabled();
    };
    // No result at all.
    EXPECT_FALSE(openBound());

    TAKResult* plausible = addResult(*catalogue.fullThread, 100, true);
    addResult(*catalogue.fullThread, 120, false);
    makeCurrent(1);
    EXPECT_FALSE(openBound());
    makeCurrent(0);
    EXPECT_TRUE(openBound());

    // Code 11 with an implausible, a plausible and no result; another code changes nothing.
    makeCurrent(1);
    // The current result is now implausible, yet a code other than ccShowResult leaves the button
    // as it was.
    project()->QueueNotifyChange(model::ccShowLoads, true);
    EXPECT_TRUE(ribbon->btnDruckvorschau()->isEnabled());
    project()->QueueNotifyChange(model::ccShowResult, true);
    EXPECT_FALSE(ribbon->btnDruckvorschau()->isEnabled());
    // The current result is set on the position itself, and the ribbon only follows it once the
    // code is queued.
    position->SetCurrentResult(plausible);
    project()->QueueNotifyChange(model::ccShowResult, true);
    EXPECT_TRUE(ribbon->btnDruckvorschau()->isEnabled());
    position->SetCurrentResult(nullptr);
    project()->QueueNotifyChange(model::ccShowResult, true);
    EXPECT_FALSE(ribbon->btnDruckvorschau()->isEnabled());

    // A language switch (new texts, the main window's action enabled again) keeps it off.
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    ribbon->LoadResStrings();
    // Turning the main action off and on again must not re-enable the button while no result is
    // current.
    mainPreview.setEnabled(false);
    mainPreview.setEnabled(true);
    EXPECT_FALSE(ribbon->btnDruckvorschau()->isEnabled());
    EXPECT_EQ(ribbon->actBelastung->text(), "Load");
    // The multiple design and the price inquiry stay available (reinforcement modules).
    EXPECT_TRUE(ribbon->actMehrfachbemessung->isEnabled());
    EXPECT_TRUE(ribbon->actPreisanfrage->isEnabled());
}

} // namespace
} // namespace modules::frame
