// The facade main form and ribbon over an opened facade position: the loads page under a change of
// design code, the partial recomputation of code 13, the wheel, the language switch, the print
// preview's rule, the multiple design's OK and Cancel, the documents menu and the registration.
#include "app/frame/dm_branding.h"
#include "app/frame/module_registry.h"
#include "app/frame/multiple_result_grid.h"
#include "app/frame/price_inquiry_mail.h"
#include "app/tests/desktop_recorder.h"
#include "app/tests/scene_readers.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_view.h"
#include "calculation/calc_messages.h"
#include "model/get_resources.h"
#include "model/message_list.h"
#include "model/positions/facade/fd_position.h"
#include "modules/facade/forms/fd_abstaende_form.h"
#include "modules/facade/forms/fd_bauteile_form.h"
#include "modules/facade/forms/fd_belastung_form.h"
#include "modules/facade/forms/fd_form.h"
#include "modules/facade/forms/fd_gebaeude_form.h"
#include "modules/facade/forms/fd_lattung_form.h"
#include "modules/facade/forms/fd_ribbon_form.h"
#include "modules/facade/forms/fd_schrauben_form.h"
#include "modules/facade/forms/tests/fd_module_fixture.h"
#include "modules/facade/graphics/fd_graphic.h"
#include "modules/facade/register_module.h"
#include "modules/frame/schub_sog_result_form.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTableView>

namespace modules::facade::testing {
namespace {

using Codes = std::vector<std::int32_t>;

class FDModule : public FDModuleTest
{
protected:
    QStringList messageTexts(const model::TMessageList& aList) const
    {
        QStringList texts;
        for (const model::TScrewMessage& message : aList)
            texts << model::TMessageList::GetMessageText(&message);
        return texts;
    }
};

float FDSceneScale(const TFDGraphic& aGraphic)
{
    return aGraphic.View()->ClientAreaCamera()->SceneScale();
}

// Opening designs both halves of the pair, so each of the later checks needs a non-null current
// result before it dereferences one.
TEST_F(FDModule, OpeningDesignsThePairAndShowsTheBuildingPage)
{
    open();
    EXPECT_EQ(form->GetAppName(), model::GetLanguageText(20001009));
    EXPECT_EQ(form->ShownPage(), form->FormGebaeude());
    EXPECT_EQ(form->Graphic()->GraphicInput(), giGebaeude);
    ASSERT_NE(position->CurrentResultSchub(), nullptr);
    ASSERT_NE(position->CurrentResultSog(), nullptr);
    EXPECT_TRUE(position->Result().IsPlausible);
    // The chosen pair is written back as GUID texts.
    EXPECT_EQ(position->Schrauben().FLaengeSchub, position->CurrentResultSchub()->Article->GUID());
    EXPECT_EQ(position->Schrauben().FLaengeSog, position->CurrentResultSog()->Article->GUID());
    // "-" is what a result label shows when it has no value, so any other text shows that the
    // shear count reached the result page.
    EXPECT_NE(form->FormResult()->lblResultAnzahlSchub->text(), "-");
    EXPECT_TRUE(ribbon->btnDruckvorschau()->isEnabled());
    EXPECT_EQ(ribbon->actMehrfachbemessung->text(), model::GetLanguageText(20000247));

    // Each page action shows its page and the drawing's input for it.
    const struct
    {
        QAction* action;
        QWidget* page;
        TFDGraphicInput input;
    } pages[] = {{ribbon->actBauteile, form->FormBauteile(), giSystem},
                 {ribbon->actLattung, form->FormLattung(), giSystem},
                 {ribbon->actBelastung, form->FormBelastung(), giSystem},
                 {ribbon->actSchrauben, form->FormFastener(), giSchrauben},
                 {ribbon->actAbstaende, form->FormAbstaende(), giAbstaende},
                 {ribbon->actGebaeude, form->FormGebaeude(), giGebaeude}};
    // The actions fire in table order and the last one returns to the building page, so the form
    // ends where it started; three pages share the system input of the drawing.
    for (const auto& row : pages) {
        SCOPED_TRACE(row.action->objectName().toStdString());
        row.action->trigger();
        EXPECT_EQ(form->ShownPage(), row.page);
        EXPECT_EQ(form->Graphic()->GraphicInput(), row.input);
    }
}

TEST_F(FDModule, ADesignCodeChangeReplacesTheShownLoadsPageAndAnotherCodeKeepsIt)
{
    open();
    // The loads page must be the page in front first, so the replacement can be checked for taking
    // its place there.
    queue(model::ccShowLoads);
    QPointer<TfrmFDBelastung> german = form->FormBelastung();
    ASSERT_EQ(form->ShownPage(), german.data());

    // 8 under the German code: a new page takes the old one's place in front.
    queue(model::ccDesignChanged);
    ASSERT_NE(form->FormBelastung(), nullptr);
    EXPECT_NE(form->FormBelastung(), german.data());
    EXPECT_EQ(form->ShownPage(), form->FormBelastung());
    // The old page need not be destroyed within the queued call, so the test waits until its
    // guarded pointer clears instead of checking at once.
    ASSERT_TRUE(app::testing::WaitFor([&] { return german.isNull(); }));

    // Another code has no facade loads page: the page shown stays, and codes reach it as before.
    QPointer<TfrmFDBelastung> kept = form->FormBelastung();
    // The Austrian code makes the factory return no page, so the existing German page must survive
    // the same design-change code.
    project().ProgramOptions().SetDesign(engineering::tcdEC_AT);
    queue(model::ccDesignChanged);
    queue(model::ccShowLoads);
    EXPECT_EQ(form->FormBelastung(), kept.data());
    EXPECT_EQ(form->ShownPage(), kept.data());
    // Letting queued events run for 20 ms gives a page that was scheduled for deletion time to go,
    // so a non-null pointer afterwards shows it was kept.
    QTest::qWait(20);
    EXPECT_FALSE(kept.isNull());

    // The calculation under that code says why it cannot design; print preview goes off.
    queue(model::ccRecalculate);
    EXPECT_TRUE(position->Result().FMessageList.HasMessage(calculation::msgNurDeutscheNorm));
    // A throwaway list builds the error message the same way the calculation does, so the grid can
    // be searched for its exact rendered text.
    model::TMessageList expected;
    expected.NewMessage(calculation::msgNurDeutscheNorm, model::TMessageType::Error);
    EXPECT_TRUE(grid().contains(model::TMessageList::GetMessageText(&*expected.begin())));
    EXPECT_FALSE(ribbon->btnDruckvorschau()->isEnabled());
}

TEST_F(FDModule, ASpacingEditRecomputesCountsAndKeepsThePairAndTheProofMessages)
{
    open();
    auto* schub = position->CurrentResultSchub();
    auto* sog = position->CurrentResultSog();
    // The message texts, the total count and the shear type are captured before the spacings
    // change, because the recomputation updates the same result objects in place.
    const QStringList schubMessages = messageTexts(schub->FMessageList);
    const QStringList sogMessages = messageTexts(sog->FMessageList);
    const std::int32_t count = schub->AnzahlSchraubenGesamt;
    const QString typSchub = position->Schrauben().FTypSchub;

    // Half the spacing in every area asks for more screws (never fewer).
    for (double& e : schub->e)
        e /= 2;
    codes.clear();
    queue(model::ccRecomputeCurrentResult);
    // Only the code itself is recorded, with no recalculation code following it, so the partial
    // recomputation does not start a full design.
    EXPECT_EQ(codes, (Codes{model::ccRecomputeCurrentResult}));
    // The same result objects stay current, which proves the pair was recounted and not
    // redesigned.
    EXPECT_EQ(position->CurrentResultSchub(), schub);
    EXPECT_EQ(position->CurrentResultSog(), sog);
    EXPECT_EQ(position->Schrauben().FTypSchub, typSchub);
    EXPECT_GT(schub->AnzahlSchraubenGesamt, count);
    EXPECT_EQ(messageTexts(schub->FMessageList), schubMessages);
    EXPECT_EQ(messageTexts(sog->FMessageList), sogMessages);
    // The result label starts with the new total followed by " x ", so it shows the recounted
    // value and not the one captured earlier.
    EXPECT_TRUE(form->FormResult()->lblResultAnzahlSchub->text().startsWith(
        QString::number(schub->AnzahlSchraubenGesamt) + " x "));
}

TEST_F(FDModule, TheWheelZoomsOverTheDrawingOnlyNotOverTheMessageGrid)
{
    open();
    const TFDGraphic& graphic = *form->Graphic();
    const QPoint drawing = form->pnlGraphic()->mapToGlobal(form->pnlGraphic()->rect().center());
    const QPoint messages = form->grdMessages()->mapToGlobal(form->grdMessages()->rect().center());
    float before = FDSceneScale(graphic);
    bool handled = false;
    // A positive delta over the message grid is left unhandled, so the grid can scroll and the
    // drawing's scale stays as it was.
    form->DoFormMouseWheel(Qt::NoModifier, 120, messages, handled);
    EXPECT_FALSE(handled);
    EXPECT_EQ(FDSceneScale(graphic), before);

    form->DoFormMouseWheel(Qt::NoModifier, 120, drawing, handled);
    EXPECT_TRUE(handled);
    EXPECT_GT(FDSceneScale(graphic), before);
    before = FDSceneScale(graphic);
    handled = false;
    // A delta of 0 is treated as a step outward over the drawing, so the scale shrinks from the
    // value measured after the zoom-in.
    form->DoFormMouseWheel(Qt::NoModifier, 0, drawing, handled);
    EXPECT_TRUE(handled);
    EXPECT_LT(FDSceneScale(graphic), before);
}

TEST_F(FDModule, ALanguageSwitchRefillsTheGridsOnlyWithAResult)
{
    open();
    // An altitude of 0 m gives a hint.
    position->Belastung().FHoeheUeberNN = 0;
    queue(model::ccRecalculate);
    queue(model::ccShowSpacings);
    // An empty grid would make the language comparison pass without showing anything, so at least
    // one message is required first.
    ASSERT_FALSE(grid().isEmpty());
    const QStringList german = grid();
    {
        app::testing::ScopedLanguage english(model::kLanguageEnglishUK);
        form->LoadResStrings();
        EXPECT_NE(grid(), german);
        // The English texts differ but the row count is the same, so the grid was refilled from
        // the same messages rather than recalculated.
        EXPECT_EQ(grid().size(), german.size());
    }
    // The scoped language has been restored at this point, so reloading must give back exactly the
    // German texts.
    form->LoadResStrings();
    EXPECT_EQ(grid(), german);

    // Without a current pair the grids keep what they show.
    auto* grid2 = form->FormAbstaende()->grdSchubSog->model();
    const QString cell = grid2->index(0, 1).data().toString();
    // With no current shear result, the language switch has nothing to refill the grids from.
    position->SetCurrentResultSchub(nullptr);
    {
        app::testing::ScopedLanguage english(model::kLanguageEnglishUK);
        form->LoadResStrings();
        EXPECT_EQ(grid(), german);
        EXPECT_EQ(grid2->index(0, 1).data().toString(), cell);
    }
}

TEST_F(FDModule, AnImplausiblePairKeepsPrintPreviewOffAndThePriceInquiryOn)
{
    open();
    EXPECT_TRUE(ribbon->btnDruckvorschau()->isEnabled());
    // Posts closer than they are wide: message 108, the position's result is not plausible.
    position->Pfosten().FAbstand = position->Pfosten().FBreite - 1;
    queue(model::ccRecalculate);
    EXPECT_FALSE(position->Result().IsPlausible);
    EXPECT_FALSE(ribbon->btnDruckvorschau()->isEnabled());
    EXPECT_TRUE(ribbon->actPreisanfrage->isEnabled());
    // The timber utilisation label falls back to "-" when the result is implausible.
    EXPECT_EQ(form->FormResult()->lblHolzAuslastung->text(), "-");
    {
        app::testing::ScopedLanguage english(model::kLanguageEnglishUK);
        ribbon->LoadResStrings();
        // Switching the main preview action off and on again must not turn the ribbon's button
        // back on while the result stays implausible.
        mainPreview.setEnabled(false);
        mainPreview.setEnabled(true);
        EXPECT_FALSE(ribbon->btnDruckvorschau()->isEnabled());
    }
}

// The facade's inquiry goes to the mail program at once: no dialog (an unanswered one fails the
// test), no project attached even with the attachment option on, and each total with the request to
// check it.
TEST_F(FDModule, ThePriceInquiryGoesToTheMailWithoutDialogOrAttachmentAndAsksToCheckTheTotals)
{
    open();
    app::testing::DesktopRecorder desktop;
    project().ProgramOptions().SetAttachement(true);
    // The guard puts the attachment option back when the test ends, including after a failed
    // ASSERT returns early.
    const auto restore = qScopeGuard([&] { project().ProgramOptions().SetAttachement(false); });
    // The file is removed first, so its absence afterwards shows that this trigger wrote no
    // attachment.
    QFile::remove(app::PriceInquiryAttachmentFile());
    const auto* schub = position->CurrentResultSchub();
    const auto* sog = position->CurrentResultSog();

    ribbon->actPreisanfrage->trigger();

    ASSERT_EQ(desktop.started.size(), 1);
    EXPECT_EQ(desktop.started[0].front(), "/usr/bin/xdg-email");
    EXPECT_FALSE(desktop.started[0].contains(QStringLiteral("--attach")));
    EXPECT_FALSE(QFile::exists(app::PriceInquiryAttachmentFile()));
    EXPECT_EQ(desktop.argument(QStringLiteral("--subject")), "Preisanfrage Vyx engineering software");
    const QStringList body = desktop.argument(QStringLiteral("--body")).split('\n');
    ASSERT_EQ(body.size(), 17);
    EXPECT_EQ(body[0], "Sehr geehrte Damen und Herren,");
    EXPECT_EQ(body[4], app::TdmBranding::GetScrewNamePriceInquiry(*schub->Screw));
    const QString check = model::GetLanguageText(20000896);
    EXPECT_EQ(body[8], QStringLiteral("Anzahl gesamt: %1 (%2)").arg(schub->AnzahlSchraubenGesamt).arg(check));
    EXPECT_EQ(body[10], app::TdmBranding::GetScrewNamePriceInquiry(*sog->Screw));
    EXPECT_EQ(body[14], QStringLiteral("Anzahl gesamt: %1 (%2)").arg(sog->AnzahlSchraubenGesamt).arg(check));
    EXPECT_EQ(body[16], "Vielen Dank.");
    EXPECT_EQ(desktop.started[0].back(), app::TdmBranding::GetPriceInquiryRecipient(engineering::tcdEC_DE));
}

TEST_F(FDModule, MultipleDesignCancelRestoresThePairAndOkAfterAShearPickFixesAllFour)
{
    open();
    model::TFDSchrauben& record = position->Schrauben();
    auto* schub = position->CurrentResultSchub();
    auto* sog = position->CurrentResultSog();
    const QString typSog = record.FTypSog;
    const QString laengeSog = record.FLaengeSog;
    // Each list must hold a result other than the current one, otherwise there is no row to pick
    // and the asserts below stop the test.
    auto* otherSchub = frame::testing::AnotherResult(position->ResultListSchub(), schub);
    auto* otherSog = frame::testing::AnotherResult(position->ResultListSog(), sog);
    ASSERT_NE(otherSchub, nullptr);
    ASSERT_NE(otherSog, nullptr);

    // The helper cancels the dialog and checks that the pair is restored; the callback expects the
    // suction length to hold the other suction article's GUID at the point where the helper calls
    // it.
    ASSERT_NO_FATAL_FAILURE(frame::testing::ExpectCancelledMultipleDesignRestoresThePair(
        *position, *ribbon->actMehrfachbemessung, codes,
        [&] { EXPECT_EQ(record.FLaengeSog, otherSog->Article->GUID()); }));
    // After Cancel, the suction type is back to its value from before the dialog, like the pair
    // itself.
    EXPECT_EQ(record.FTypSog, typSog);

    // A shear row picked, then OK: all four fixed, the project changed.
    frame::testing::InMultipleDesign(
        [&](frame::TfrmSchubSogMultipleResult& aDialog) {
            // Focusing the result row of the other shear candidate is the pick that OK then
            // applies.
            ASSERT_TRUE(aDialog.grdResults->FocusResult(frame::ResultValue(otherSchub)));
        },
        true);
    ribbon->actMehrfachbemessung->trigger();
    EXPECT_EQ(position->CurrentResultSchub(), otherSchub);
    // Only the shear half changes; the suction half stays the current result although all four
    // user flags get set.
    EXPECT_EQ(position->CurrentResultSog(), sog);
    EXPECT_TRUE(record.FIsUserTypSchub && record.FIsUserLaengeSchub && record.FIsUserTypSog &&
                record.FIsUserLaengeSog);
    EXPECT_EQ(record.FLaengeSchub, otherSchub->Article->GUID());
    // The suction length keeps its earlier GUID even though it is now flagged as chosen by the
    // user.
    EXPECT_EQ(record.FLaengeSog, laengeSog);
    EXPECT_TRUE(project().Changed());
}

TEST_F(FDModule, TheDocumentsMenuHoldsTheCataloguesAndTheRegistrationKnowsTheModule)
{
    open();
    // The shipped screws name no approval documents.
    ribbon->pmDocumentsPopup();
    const QList<QAction*> entries = ribbon->pmDocuments->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->data().toString(), "Katalog.pdf");
    EXPECT_EQ(entries[1]->data().toString(), "Katalog_en.pdf");

    // The module is registered explicitly before the lookup, so the descriptor found comes from
    // this registration.
    RegisterModule();
    const app::TModuleDescriptor* descriptor =
        app::TModuleRegistry::Instance().Find(model::TSkarvelApplication::FD);
    ASSERT_NE(descriptor, nullptr);
    EXPECT_EQ(descriptor->Application, model::TSkarvelApplication::FD);
}

} // namespace
} // namespace modules::facade::testing
