// The beam strengthening main form and ribbon over a new position, opened as the main window opens a
// module: the first design in the message grid and the result panel, code 11 alone, the wheel, the
// print preview's enable rule, the multiple design's grid, filter, OK and Cancel, the price inquiry,
// a language switch, and the module's registration.
#include "app/frame/dm_branding.h"
#include "app/frame/module_registry.h"
#include "app/frame/price_inquiry_form.h"
#include "app/frame/price_inquiry_mail.h"
#include "app/tests/desktop_recorder.h"
#include "app/tests/input_answer.h"
#include "app/tests/scene_readers.h"
#include "model/catalogue/screw.h"
#include "modules/frame/tests/design_switch.h"
#include "modules/frame/tests/module_page_fixture.h"
#include "modules/strengthening/forms/tests/ba_module_fixture.h"
#include "modules/strengthening/register_module.h"
#include "testsupport/modal_dialogs.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace modules::strengthening::testing {
namespace {

// Answers the multiple design once it is shown: aUser drives the grid, then OK or Cancel.
void InBAMultipleDesign(std::function<void(TfrmBAMultipleResult&)> aUser, bool aOk)
{
    // The handler is registered before the dialog opens and the caller triggers the action
    // afterwards; the handler presses OK or Cancel once aUser has driven the grid.
    testsupport::OnNextModal([aUser = std::move(aUser), aOk](QWidget* aDialog) {
        auto* dialog = aDialog->findChild<TfrmBAMultipleResult*>();
        ASSERT_NE(dialog, nullptr);
        aUser(*dialog);
        (aOk ? dialog->btnOk : dialog->btnCancel)->click();
    });
}

TEST_F(BAModule, OpeningDesignsChoosesAndShowsTheResultInPanelGridAndRibbon)
{
    // open() brings up the form and ribbon as the main window does, so Init and the codes it
    // queues run here.
    open();
    // Init queues 10 and 24; 10 queues 11.
    for (const std::int32_t code : {model::ccChooseResult, model::ccShowResult, model::ccRebuildDrawing})
        EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code;
    // The first design produced at least one result and made one of them current.
    EXPECT_FALSE(position->ResultList().Count() == 0);
    const model::ba::TBAResult* current = position->CurrentResult();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(form->GetAppName(), model::GetLanguageText(20000013));
    // The panel's result type starts with the screw count, for example "7 x " for seven screws.
    EXPECT_TRUE(panel("lblResultTyp").startsWith(QStringLiteral("%1 x ").arg(current->AnzahlSchrauben)));
    // The message grid has one row for each of the current result's messages plus one for each
    // choice message.
    EXPECT_EQ(grid().size(), current->FMessageList.Count() + position->ChoiceMessages().Count());
    // The print preview follows plausibility: it is enabled only for a plausible result.
    EXPECT_EQ(ribbon->btnDruckvorschau()->isEnabled(), current->IsPlausible);
}

TEST_F(BAModule, ASpanTooShortForEveryScrewSaysSoInTheGridAndKeepsThePreviewOff)
{
    // A reinforcing beam 400 deep below on a span of 1.00 m: the first screw of every article lies
    // beyond the support region, whose end is at (1000 - 120) / 4 = 220.
    position->Bestandstraeger().FHoehe = 240;
    position->Verstaerkungstraeger().FAnordnung = engineering::antUnten;
    position->Verstaerkungstraeger().FHoehe = 400;
    position->Auflager().FLaenge = 120;
    position->Auflager().FStuetzweite = 1.0;
    position->Belastung().FStaendigeLast = 1.2;
    position->Belastung().FVeraenderlicheLast = 1.6;
    // The inputs are set before open(), so the very first design already runs on this short span.
    open();
    const model::ba::TBAResult* current = position->CurrentResult();
    ASSERT_NE(current, nullptr);
    // No plausible result exists, yet one result is current and it shows a screw count above zero.
    EXPECT_FALSE(current->IsPlausible);
    EXPECT_TRUE(grid().contains(model::GetLanguageText(20001580))) << grid().join('|').toStdString();
    EXPECT_FALSE(grid().contains(model::GetLanguageText(20000116))) << grid().join('|').toStdString();
    EXPECT_TRUE(panel("lblResultTyp").startsWith(QStringLiteral("%1 x ").arg(current->AnzahlSchrauben)));
    EXPECT_GT(current->AnzahlSchrauben, 0);
    EXPECT_FALSE(ribbon->btnDruckvorschau()->isEnabled());
}

TEST_F(BAModule, AnInputChangeRepaintsTheDrawingOnce)
{
    open();
    // Settling first drains the frames that open() caused, so the count below covers only the
    // typed change.
    app::testing::SettleFrames(*form);
    // The members page's first field, a size of a beam: the change is designed, the drawing rebuilt
    // and zoomed to all in its perspective 3D view, and drawn once.
    app::TNumberEdit* field = app::testing::FirstNumberField(*form);
    ASSERT_NE(field, nullptr);
    // Two different values are typed so that each pass is a real change of the field.
    for (const char* value : {"230", "220"}) {
        // TypeInto's fatal assertions stop the test here instead of only ending the helper.
        ASSERT_NO_FATAL_FAILURE(frame::testing::TypeInto(*form, *field, QString::fromLatin1(value), codes));
        EXPECT_NE(std::find(codes.begin(), codes.end(), model::ccRecalculate), codes.end()) << value;
        // Exactly one frame is drawn per change, however many codes the change queued.
        EXPECT_EQ(app::testing::SettleFrames(*form), 1u) << value;
    }
}

TEST_F(BAModule, CodeElevenAloneRefreshesThePanelWithoutRecalculating)
{
    open();
    model::ba::TBAResult* current = position->CurrentResult();
    ASSERT_NE(current, nullptr);
    // Values no design gives: a new calculation would overwrite them.
    current->IsPlausible = true;
    current->MaxAuslastungHolz = 12.25;
    current->MaxAuslastungSchrauben = 87.75;
    current->AnzahlSchrauben = 7;
    // The codes are cleared so the check below sees only what the show code itself queues.
    codes.clear();
    queue(model::ccShowResult);
    // ccShowResult queues nothing more: there is no recalculation or new choice, so the current
    // result and its altered count stay.
    EXPECT_EQ(codes, (Codes{model::ccShowResult}));
    EXPECT_EQ(position->CurrentResult(), current);
    EXPECT_EQ(current->AnzahlSchrauben, 7);
    EXPECT_TRUE(panel("lblResultTyp").startsWith(QStringLiteral("7 x ")));
    // The utilisations are checked only by their whole parts, 12 of 12.25 and 87 of 87.75, so
    // rounding and the decimal separator do not matter.
    EXPECT_TRUE(panel("lblHolzAuslastung").contains(QStringLiteral("12")));
    EXPECT_TRUE(panel("lblSchraubenAuslastung").contains(QStringLiteral("87")));
    EXPECT_TRUE(ribbon->btnDruckvorschau()->isEnabled());

    // An implausible result: "-" in both utilisations, the count still shown, no preview.
    current->IsPlausible = false;
    queue(model::ccShowResult);
    EXPECT_EQ(panel("lblHolzAuslastung"), QStringLiteral("-"));
    EXPECT_EQ(panel("lblSchraubenAuslastung"), QStringLiteral("-"));
    EXPECT_TRUE(panel("lblResultTyp").startsWith(QStringLiteral("7 x ")));
    EXPECT_FALSE(ribbon->btnDruckvorschau()->isEnabled());
    // Also after the main window's action is enabled again.
    mainPreview.setEnabled(false);
    mainPreview.setEnabled(true);
    // The ribbon's button keeps its plausibility rule and does not simply copy the enabled state
    // of the main window's action.
    EXPECT_FALSE(ribbon->btnDruckvorschau()->isEnabled());
}

TEST_F(BAModule, TheWheelIsHandledOnlyOverTheDrawing)
{
    open();
    // handled is an in-out flag. It is still false after the first call, so a true after the
    // second call comes from that call alone.
    bool handled = false;
    const QPoint outside = form->grdMessages()->mapToGlobal(form->grdMessages()->rect().center());
    // Over the message grid, the form leaves the wheel unhandled.
    form->DoFormMouseWheel(Qt::NoModifier, 120, outside, handled);
    EXPECT_FALSE(handled);
    const QPoint inside = form->pnlGraphic()->mapToGlobal(form->pnlGraphic()->rect().center());
    form->DoFormMouseWheel(Qt::NoModifier, 120, inside, handled);
    // Over the drawing panel, the form takes the wheel.
    EXPECT_TRUE(handled);
}

TEST_F(BAModule, TheRibbonShowsTheThreePages)
{
    open();
    // Each ribbon action is paired with the object name of the page it must show.
    const std::pair<QAction*, QString> pages[] = {{ribbon->actBelastung, "frmBABelastung"},
                                                  {ribbon->actSchrauben, "frmBASchrauben"},
                                                  {ribbon->actBauteile, "frmBABauteile"}};
    for (const auto& [action, name] : pages) {
        action->trigger();
        QWidget* shown = nullptr;
        // The last visible child found in the input panel whose name starts with "frmBA" counts as
        // the page shown.
        for (QWidget* child : form->pnlInput()->findChildren<QWidget*>())
            if (child->isVisible() && child->objectName().startsWith(QStringLiteral("frmBA")))
                shown = child;
        ASSERT_NE(shown, nullptr) << name.toStdString();
        EXPECT_EQ(shown->objectName(), name);
    }
}

TEST_F(BAModule, TheGridShowsAnImplausibleResultWithoutValuesAndTheFilterHidesIt)
{
    open();
    // another(false) looks for an implausible result. If there is none, a plausible one is made
    // implausible so the grid has one to show.
    model::ba::TBAResult* implausible = another(false);
    if (implausible == nullptr) {
        implausible = another(true);
        ASSERT_NE(implausible, nullptr);
        implausible->IsPlausible = false;
    }
    const auto choice = BAChoice();
    ASSERT_NE(choice, nullptr);
    // The multiple design is created and initialised directly rather than shown modally, so its
    // rows can be read without a handler.
    auto dialog = app::TfrmCustom::Create<TfrmBAMultipleResult>(*choice, true);
    dialog->Init();
    const auto withoutValues = [&dialog] {
        // A row without values ends in three "-" cells, each after a "|" separator.
        return dialog->VisibleRows().filter(QRegularExpression(QStringLiteral("\\|-\\|-\\|-$"))).size();
    };
    // The filter is switched off first so that every result, implausible ones included, is listed.
    if (dialog->chkFilter->isChecked())
        dialog->chkFilter->click();
    EXPECT_GE(withoutValues(), 1) << dialog->VisibleRows().join(QLatin1Char('\n')).toStdString();
    dialog->chkFilter->click();
    ASSERT_TRUE(dialog->chkFilter->isChecked());
    // With the filter on, no row without values remains.
    EXPECT_EQ(withoutValues(), 0);
}

TEST_F(BAModule, MultipleDesignCancelRestoresTheResultAndOkFixesScrewAndLength)
{
    open();
    model::TBASchrauben& record = position->Schrauben();
    model::ba::TBAResult* before = position->CurrentResult();
    ASSERT_NE(before, nullptr);
    const QString typ = record.FTyp;
    const QString laenge = record.FLaenge;
    model::ba::TBAResult* other = nullptr;
    // The other result must differ in article, so that choosing it changes the record's stored
    // length.
    for (model::ba::TBAResult* r : position->ResultList())
        if (r != before && r->Article != before->Article)
            other = r;
    ASSERT_NE(other, nullptr);
    const int otherIndex = position->ResultList().IndexOf(other);

    InBAMultipleDesign(
        [&](TfrmBAMultipleResult& aDialog) {
            // FocusResult acts live: while the dialog is open, the current result and the record's
            // length already follow the focused row.
            ASSERT_TRUE(aDialog.FocusResult(otherIndex));
            EXPECT_EQ(position->CurrentResult(), other);
            EXPECT_EQ(record.FLaenge, other->Article->GUID());
        },
        false);
    ribbon->actMehrfachbemessung->trigger();
    // Cancel takes back the live change: result, type, length and both fix flags are as before,
    // and the project is unchanged.
    EXPECT_EQ(position->CurrentResult(), before);
    EXPECT_EQ(record.FTyp, typ);
    EXPECT_EQ(record.FLaenge, laenge);
    EXPECT_FALSE(record.FIsUserTyp || record.FIsUserLaenge);
    EXPECT_FALSE(project().Changed());

    InBAMultipleDesign([&](TfrmBAMultipleResult& aDialog) { ASSERT_TRUE(aDialog.FocusResult(otherIndex)); },
                       true);
    ribbon->actMehrfachbemessung->trigger();
    EXPECT_EQ(position->CurrentResult(), other);
    // OK keeps the focused result, fixes both screw and length as the user's, and marks the
    // project changed.
    EXPECT_TRUE(record.FIsUserTyp && record.FIsUserLaenge);
    EXPECT_EQ(record.FLaenge, other->Article->GUID());
    EXPECT_TRUE(project().Changed());
}

TEST_F(BAModule, ThePriceInquiryNamesTheArticleAloneWithoutPackagingAndWritesNoFileWithoutAttachment)
{
    open();
    const model::ba::TBAResult* current = position->CurrentResult();
    ASSERT_NE(current, nullptr);
    ASSERT_TRUE(ribbon->actPreisanfrage->isEnabled());
    app::testing::DesktopRecorder desktop;
    // The article is reached through the result's const pointer. Its packages are cleared for this
    // test and set back by the scope guard at the end, even after a failed assertion.
    auto* article = const_cast<model::TScrewArticle*>(current->Article);
    const QString packages = article->Packages();
    const auto restore = qScopeGuard([&] { article->SetPackages(packages); });
    article->SetPackages(QString());
    // With attachments off and any old attachment file removed, a file found afterwards could only
    // have been written by this inquiry.
    project().ProgramOptions().SetAttachement(false);
    QFile::remove(app::PriceInquiryAttachmentFile());

    QStringList memo;
    // The handler copies the inquiry text line by line before pressing OK.
    testsupport::OnNextModal([&memo](QWidget* aDialog) {
        auto* inquiry = aDialog->findChild<app::TfrmSkarvelPriceInquiry*>();
        ASSERT_NE(inquiry, nullptr);
        memo = inquiry->mmoPriceInquiry->toPlainText().split(QLatin1Char('\n'));
        inquiry->btnOk->click();
    });
    ribbon->actPreisanfrage->trigger();
    // The screw, then its article number alone on its line, then the count of the whole design.
    const qsizetype screw = memo.indexOf(app::TdmBranding::GetScrewNamePriceInquiry(*current->Screw));
    ASSERT_GE(screw, 0) << memo.join(QLatin1Char('|')).toStdString();
    // Two lines below the screw's name, the whole line is the article number, since the article
    // now has no packages.
    EXPECT_EQ(memo.value(screw + 2), article->ArticleNumber());
    // Two lines further down, the line ends with ": " and the screw count of the whole design.
    EXPECT_TRUE(memo.value(screw + 4).endsWith(QStringLiteral(": %1").arg(current->AnzahlSchrauben)));
    // OK starts exactly one desktop program, and its arguments carry no attachment.
    ASSERT_EQ(desktop.started.size(), 1);
    EXPECT_FALSE(desktop.started[0].contains(QStringLiteral("--attach")));
    EXPECT_FALSE(QFile::exists(app::PriceInquiryAttachmentFile()));
}

TEST_F(BAModule, ALanguageSwitchRefetchesTheTextsAndKeepsThePreviewOffForAnImplausibleResult)
{
    open();
    model::ba::TBAResult* current = position->CurrentResult();
    ASSERT_NE(current, nullptr);
    // The current result is made implausible and shown, so the preview is off before the language
    // changes.
    current->IsPlausible = false;
    queue(model::ccShowResult);
    ASSERT_FALSE(ribbon->btnDruckvorschau()->isEnabled());

    // German stays the language until this scope ends; the form and the ribbon each reload their
    // texts.
    app::testing::ScopedLanguage german(model::kLanguageGerman);
    form->LoadResStrings();
    ribbon->LoadResStrings();
    mainPreview.setEnabled(false);
    mainPreview.setEnabled(true);
    // After the reload and a toggle of the main window's action, the preview stays off for the
    // implausible result.
    EXPECT_FALSE(ribbon->btnDruckvorschau()->isEnabled());

    EXPECT_EQ(form->GetAppName(), QString::fromUtf8("Träger mit zusätzlichen Lagen"));
    const std::pair<QString, const char*> texts[] = {
        {ribbon->actBauteile->text(), "Bauteile"},
        {ribbon->actBelastung->text(), "Belastung"},
        {ribbon->actSchrauben->text(), "Schrauben"},
        {ribbon->actMehrfachbemessung->text(), "Mehrfachbemessung"},
        {ribbon->actPreisanfrage->text(), "Preisanfrage"},
        {panel("lblHolzHeader"), "Bauteile"},
        {panel("lblResultHeader"), "Ergebnis"}};
    for (const auto& [shown, expected] : texts)
        EXPECT_EQ(shown, QString::fromUtf8(expected));
    // The members page shown has its headers in German.
    QStringList labels;
    // All label texts of the input panel are collected, and at least one must name the existing
    // beam in German.
    for (const QLabel* label : form->pnlInput()->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_FALSE(labels.filter(QString::fromUtf8("Bestandsträger")).isEmpty())
        << labels.join('|').toStdString();
}

TEST(BARegistration, RegistersTheBeamStrengtheningModule)
{
    app::TModuleRegistry& registry = app::TModuleRegistry::Instance();
    // Any earlier registration is removed so that Find below can only see what RegisterModule
    // adds; the guard removes it again on exit.
    registry.Unregister(model::TSkarvelApplication::BA);
    const auto cleanup = qScopeGuard([&registry] { registry.Unregister(model::TSkarvelApplication::BA); });
    RegisterModule();
    const app::TModuleDescriptor* descriptor = registry.Find(model::TSkarvelApplication::BA);
    ASSERT_NE(descriptor, nullptr);
    // The descriptor has both form factories and no card picture.
    EXPECT_TRUE(descriptor->CreateMainForm && descriptor->CreateRibbonForm);
    EXPECT_FALSE(descriptor->CardPicture);
}

TEST_F(BAModule, ADesignCodeSwitchDesignsAsTheFileOpenedUnderTheNewCode)
{
    QTemporaryDir folder;
    // The position is saved to a file in a temporary folder, and this file is handed to the switch
    // helper.
    const QString file = folder.filePath(QStringLiteral("position.vyx"));
    ASSERT_TRUE(project().SaveToFile(file));
    // close destroys the form and the ribbon, the counterpart of open() for the helper.
    const auto close = [this] {
        form.reset();
        ribbon.reset();
    };
    // The helper is given the saved file, the codes tcdEC_DE and tcdEC_IT, the open and close
    // callbacks, and a reader of the design the form shows.
    frame::testing::ExpectSwitchDesignsAsOpening(frame::testing::SwitchDesignCode(
        file, engineering::tcdEC_DE, engineering::tcdEC_IT, [this] { open(); }, close,
        [this] { return frame::testing::DesignShown(*form); }));
}

} // namespace
} // namespace modules::strengthening::testing
