// The ribbons of the on-rafter modules over an opened module: the enable rule of the print preview
// and the price inquiry, the multiple design's OK and Cancel, the price inquiry through the mail
// hand-over, the documents menu, and the registration of both modules.
#include "app/frame/dm_branding.h"
#include "app/frame/module_registry.h"
#include "app/frame/multiple_result_grid.h"
#include "app/frame/price_inquiry_form.h"
#include "app/frame/price_inquiry_mail.h"
#include "app/tests/desktop_recorder.h"
#include "app/tests/scene_readers.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/get_resources.h"
#include "modules/onrafter/forms/ad_multiple_result_form.h"
#include "modules/onrafter/forms/tests/ad_module_fixture.h"
#include "modules/onrafter/register_module.h"
#include "testsupport/modal_dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QUrl>

#include <functional>

namespace modules::onrafter::testing {
namespace {

using frame::testing::AnotherResult;
using frame::testing::DesktopRecorder;

// Answers the multiple design once it is shown: aUser drives the grids, then OK or Cancel.
void InMultipleDesign(std::function<void(TfrmADCommonMultipleResult&)> aUser, bool aOk)
{
    frame::testing::InMultipleDesign(std::move(aUser), aOk);
}

TEST_F(ADModule, AnImplausibleCommonResultDisablesPrintPreviewAndPriceInquiryAlsoAfterALanguageSwitch)
{
    // The opened position starts with a plausible result, so both actions begin enabled; the later
    // checks show them turning off and back on.
    open();
    EXPECT_TRUE(ribbon->btnDruckvorschau()->isEnabled());
    EXPECT_TRUE(ribbon->actPreisanfrage->isEnabled());

    // Loads by postcode without a postcode: the common result is not plausible.
    position->Belastung().FLasteingabe = engineering::lePLZ;
    // With loads by postcode, an empty postcode is what makes the next recalculation implausible.
    position->Belastung().FPlz.clear();
    // The ribbon is only checked after the queued recalculation has run, because the enable state
    // follows the result and not the input.
    queue(model::ccRecalculate);
    ASSERT_FALSE(position->Result().IsPlausible);
    EXPECT_TRUE(position->Result().FMessageList.HasMessage(93));
    EXPECT_FALSE(ribbon->btnDruckvorschau()->isEnabled());
    EXPECT_FALSE(ribbon->actPreisanfrage->isEnabled());
    // Only the print preview and the price inquiry depend on plausibility; the multiple design and
    // the documents menu stay usable.
    EXPECT_TRUE(ribbon->actMehrfachbemessung->isEnabled());
    EXPECT_TRUE(ribbon->btnDocuments->isEnabled());

    {
        // New texts and the main window's action enabled again keep both off.
        app::testing::ScopedLanguage english(model::kLanguageEnglishUK);
        // Reloading the texts must not re-enable the two actions, as a plain reset of every action
        // to enabled would.
        ribbon->LoadResStrings();
        // Switching the main window's preview action off and on again must not carry over to the
        // ribbon button while the result is implausible.
        mainPreview.setEnabled(false);
        mainPreview.setEnabled(true);
        EXPECT_FALSE(ribbon->btnDruckvorschau()->isEnabled());
        EXPECT_FALSE(ribbon->actPreisanfrage->isEnabled());
        // The English caption shows that the reload did run under the scoped language, which ends
        // at the closing brace.
        EXPECT_EQ(ribbon->actPreisanfrage->text(), "Quote request");
    }

    // Zones need no postcode, so the recalculation makes the result plausible again and both
    // actions come back; the disabling does not stick.
    position->Belastung().FLasteingabe = engineering::leZonen;
    queue(model::ccRecalculate);
    EXPECT_TRUE(ribbon->btnDruckvorschau()->isEnabled());
    EXPECT_TRUE(ribbon->actPreisanfrage->isEnabled());
}

TEST_F(ADModule, MultipleDesignCancelRestoresThePairAndOkFixesItAndMarksTheProjectChanged)
{
    open();
    model::TADSchrauben& record = position->Schrauben();
    auto* schub = position->CurrentResultSchub();
    auto* sog = position->CurrentResultSog();
    // The lengths are kept so that they can be compared after OK and again after a recalculation.
    const QString laengeSchub = record.FLaengeSchub;
    const QString laengeSog = record.FLaengeSog;
    // A shear result other than the current one, used to prove that browsing to a row writes its
    // article GUID into the record at once.
    auto* otherSchub = AnotherResult(position->ResultListSchub(), schub);

    // Browsing shows each focused row at once; Cancel brings back the pair and its GUIDs.
    ASSERT_NO_FATAL_FAILURE(frame::testing::ExpectCancelledMultipleDesignRestoresThePair(
        *position, *ribbon->actMehrfachbemessung, codes,
        [&] { EXPECT_EQ(record.FLaengeSchub, otherSchub->Article->GUID()); }));

    // OK without touching a row fixes the pair that was current.
    codes.clear();
    // An empty callback means OK is pressed without moving off the current rows.
    InMultipleDesign([](TfrmADCommonMultipleResult&) {}, true);
    ribbon->actMehrfachbemessung->trigger();
    EXPECT_EQ(position->CurrentResultSchub(), schub);
    EXPECT_EQ(position->CurrentResultSog(), sog);
    // OK marks type and length of both shear and suction as chosen by the user.
    EXPECT_TRUE(record.FIsUserTypSchub && record.FIsUserLaengeSchub && record.FIsUserTypSog &&
                record.FIsUserLaengeSog);
    EXPECT_EQ(record.FLaengeSchub, laengeSchub);
    EXPECT_TRUE(project().Changed());
    // OK only queues a result display, not a recalculation.
    EXPECT_EQ(codes, (Codes{model::ccShowResult}));

    // The fixed pair stays through a new calculation.
    queue(model::ccRecalculate);
    // The user flags set by OK keep the recalculation from choosing another length.
    EXPECT_EQ(record.FLaengeSchub, laengeSchub);
    EXPECT_EQ(record.FLaengeSog, laengeSog);
}

TEST_F(ADModule, ThePriceInquiryListsBothScrewsAndGoesToTheMailWithOrWithoutTheProject)
{
    open();
    DesktopRecorder desktop;
    // A project file name is set so that the last check can prove the attachment export leaves it
    // unchanged.
    project().SetFileName(QStringLiteral("/somewhere/Dach.vyx"));
    const auto* schub = position->CurrentResultSchub();
    const auto* sog = position->CurrentResultSog();
    // The shear article without packaging text, the suction article with one.
    auto* schubArticle = const_cast<model::TScrewArticle*>(schub->Article);
    auto* sogArticle = const_cast<model::TScrewArticle*>(sog->Article);
    ASSERT_NE(schubArticle, sogArticle);
    const QString schubPackages = schubArticle->Packages();
    const QString sogPackages = sogArticle->Packages();
    const auto restore = qScopeGuard([&] {
        schubArticle->SetPackages(schubPackages);
        sogArticle->SetPackages(sogPackages);
        project().SetFileName(QString());
    });
    // No packaging text for shear and "100" for suction, so only the suction article line gets the
    // "(100 Stück)" suffix.
    schubArticle->SetPackages(QString());
    sogArticle->SetPackages(QStringLiteral("100"));

    // Both values of the attachment option run through the same steps.
    for (const bool attach : {false, true}) {
        SCOPED_TRACE(attach);
        // The file is removed first so that the pass without attachment can check that none is
        // written.
        QFile::remove(app::PriceInquiryAttachmentFile());
        desktop.started.clear();
        project().ProgramOptions().SetAttachement(attach);
        QStringList memo;
        // The inquiry dialog is modal, so its handler is registered before the trigger; it reads
        // the memo and presses OK.
        testsupport::OnNextModal([&memo](QWidget* aDialog) {
            auto* form = aDialog->findChild<app::TfrmSkarvelPriceInquiry*>();
            ASSERT_NE(form, nullptr);
            memo = form->mmoPriceInquiry->toPlainText().split('\n');
            form->btnOk->click();
        });
        ribbon->actPreisanfrage->trigger();

        ASSERT_EQ(memo.size(), 17);
        EXPECT_EQ(memo[0], "Sehr geehrte Damen und Herren,");
        EXPECT_EQ(memo[4], app::TdmBranding::GetScrewNamePriceInquiry(*schub->Screw));
        EXPECT_TRUE(memo[5].startsWith(QString::fromUtf8("Ø ")));
        EXPECT_EQ(memo[6], schubArticle->ArticleNumber());
        EXPECT_EQ(memo[8], QStringLiteral("Anzahl gesamt: %1").arg(schub->AnzahlSchraubenGesamt));
        EXPECT_EQ(memo[10], app::TdmBranding::GetScrewNamePriceInquiry(*sog->Screw));
        EXPECT_EQ(memo[12], sogArticle->ArticleNumber() + QString::fromUtf8(" (100 Stück)"));
        EXPECT_EQ(memo[14], QStringLiteral("Anzahl gesamt: %1").arg(sog->AnzahlSchraubenGesamt));
        EXPECT_EQ(memo[16], "Vielen Dank.");
        for (int empty : {1, 3, 7, 9, 13, 15})
            EXPECT_EQ(memo[empty], "") << empty;

        // Exactly one process is started, xdg-email, whose body is the memo as the user left it
        // and whose last argument is the recipient.
        ASSERT_EQ(desktop.started.size(), 1);
        EXPECT_EQ(desktop.started[0].front(), "/usr/bin/xdg-email");
        EXPECT_EQ(desktop.argument(QStringLiteral("--subject")), "Preisanfrage Vyx engineering software");
        EXPECT_EQ(desktop.argument(QStringLiteral("--body")), memo.join('\n'));
        // The recipient is the one for the German design code.
        EXPECT_EQ(desktop.started[0].back(),
                  app::TdmBranding::GetPriceInquiryRecipient(engineering::tcdEC_DE));
        if (attach) {
            EXPECT_EQ(desktop.argument(QStringLiteral("--attach")), app::PriceInquiryAttachmentFile());
            // The attachment is a copy named Project.vyx, not the project's own file name.
            EXPECT_EQ(QFileInfo(app::PriceInquiryAttachmentFile()).fileName(), "Project.vyx");
            // Mode 0600: nobody but the owner may read it.
            const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                    QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                    QFileDevice::WriteOther | QFileDevice::ExeOther;
            // Masks the group and other bits of the copy's permissions; none may be set.
            EXPECT_EQ(QFile::permissions(app::PriceInquiryAttachmentFile()) & others,
                      QFileDevice::Permissions());
        } else {
            EXPECT_FALSE(desktop.started[0].contains(QStringLiteral("--attach")));
            EXPECT_FALSE(QFileInfo::exists(app::PriceInquiryAttachmentFile()));
        }
        // Writing the attachment must not rename the project itself.
        EXPECT_EQ(project().FileName(), "/somewhere/Dach.vyx");
    }
    // The last pass ran with an attachment, so its file is removed here.
    QFile::remove(app::PriceInquiryAttachmentFile());
}

// Emitting aboutToShow fills the menu as opening it would; the template serves both the screw and
// the nail ribbon.
template <class TRibbon> QList<QAction*> DocumentEntries(TRibbon& aRibbon)
{
    emit aRibbon.pmDocuments->aboutToShow();
    return aRibbon.pmDocuments->actions();
}

TEST_F(ADModule, TheDocumentsMenuOfScrewsWithoutApprovalsHoldsTheTwoCatalogues)
{
    open();
    // Without a German approval there is no approval entry, which leaves only the two catalogues.
    ASSERT_TRUE(position->CurrentResultSchub()->Screw->ApprovalDeutsch().isEmpty());
    const QList<QAction*> entries = DocumentEntries(*ribbon);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->text(), "Katalog");
    EXPECT_EQ(entries[0]->data().toString(), "Katalog.pdf");
    // The German and the English catalogue.
    EXPECT_EQ(entries[1]->data().toString(), "Katalog_en.pdf");
}

TEST_F(ADNailModule, TheNailDocumentsMenuAlwaysHoldsFourEntriesAndAMissingDeclarationIsDisabled)
{
    open();
    DesktopRecorder desktop;
    // The shipped nail has no declaration of performance text, so both declaration entries have
    // nothing to open.
    ASSERT_TRUE(position->CurrentResultSchub()->Nail->DoP().isEmpty());
    const QList<QAction*> entries = DocumentEntries(*ribbon);
    // The count stays four even when declarations are missing; the missing ones are disabled
    // instead of left out.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[2]->text(), QString::fromUtf8("DoP Schubnägel"));
    EXPECT_EQ(entries[3]->text(), QString::fromUtf8("DoP Sognägel"));
    for (QAction* dop : {entries[2], entries[3]}) {
        EXPECT_FALSE(dop->isEnabled());
        // Triggering a disabled entry must not open anything.
        dop->trigger();
    }
    // Never the PDF folder itself.
    EXPECT_TRUE(desktop.opened.isEmpty());
    // The nail ribbon names its fastener tab for nails.
    EXPECT_EQ(ribbon->actSchrauben->text(), QString::fromUtf8("Nägel"));
}

TEST(OnRafterRegistration, RegistersTheScrewAndTheNailModule)
{
    app::TModuleRegistry& registry = app::TModuleRegistry::Instance();
    // Both modules are removed first so that RegisterModule itself must add them; the guard
    // removes them again so that the test leaves the registry as it found it.
    registry.Unregister(model::TSkarvelApplication::AD);
    registry.Unregister(model::TSkarvelApplication::ADNail);
    const auto cleanup = qScopeGuard([&registry] {
        registry.Unregister(model::TSkarvelApplication::AD);
        registry.Unregister(model::TSkarvelApplication::ADNail);
    });
    RegisterModule();
    for (const model::TSkarvelApplication module :
         {model::TSkarvelApplication::AD, model::TSkarvelApplication::ADNail}) {
        const app::TModuleDescriptor* descriptor = registry.Find(module);
        ASSERT_NE(descriptor, nullptr);
        EXPECT_TRUE(descriptor->CreateMainForm && descriptor->CreateRibbonForm);
        // Neither module has a card picture.
        EXPECT_FALSE(descriptor->CardPicture);
    }
    // RegisterModule adds only the two on-rafter modules.
    EXPECT_FALSE(registry.IsRegistered(model::TSkarvelApplication::FD));
}

} // namespace
} // namespace modules::onrafter::testing
