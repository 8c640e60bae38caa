// The main form and the ribbon of the general connection with nails on the module frame: the
// registration, the fasteners' captions, the multiple design without the results that may not be
// chosen, the documents menu with its "DoP" entry, the nail pictures of a module opened again, the
// price inquiry with the project attached, and the messages when no nail is plausible.
#include "app/frame/dm_branding.h"
#include "app/frame/module_registry.h"
#include "app/frame/price_inquiry_form.h"
#include "app/frame/price_inquiry_mail.h"
#include "app/tests/desktop_recorder.h"
#include "app/widgets/image_combo_box.h"
#include "calculation/calc_messages.h"
#include "model/catalogue/nail.h"
#include "model/get_resources.h"
#include "model/message_list.h"
#include "model/positions/control_tags.h"
#include "modules/connection/calc/al_messages.h"
#include "modules/connection/forms/alnail_bauteile_form.h"
#include "modules/connection/forms/alnail_fastener_form.h"
#include "modules/connection/forms/alnail_ribbon_form.h"
#include "modules/connection/forms/tests/al_form_fixture.h"
#include "modules/connection/register_module.h"
#include "modules/frame/module_choice.h"
#include "modules/frame/module_multiple_result_form.h"
#include "modules/frame/tests/design_switch.h"
#include "testsupport/modal_dialogs.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace modules::connection::testing {
namespace {

class ALNailApp : public ALNailFormTest
{
protected:
    void openRibbon() { ribbon = ALNailFormTest::openRibbon<TfrmALNailRibbon>(); }

    model::alnail::TALNailResult* current() const { return position->CurrentResult(); }

    TfrmALNailRibbon* ribbon = nullptr;
};

TEST_F(ALNailApp, RegistersTheModuleWithItsFormsTitleAndFastenerCaptions)
{
    app::TModuleRegistry& registry = app::TModuleRegistry::Instance();
    registry.Unregister(model::TSkarvelApplication::AL);
    registry.Unregister(model::TSkarvelApplication::ALNail);
    const auto cleanup = qScopeGuard([&registry] {
        registry.Unregister(model::TSkarvelApplication::AL);
        registry.Unregister(model::TSkarvelApplication::ALNail);
    });
    RegisterModule();
    ASSERT_NE(registry.Find(model::TSkarvelApplication::AL), nullptr);
    const app::TModuleDescriptor* module = registry.Find(model::TSkarvelApplication::ALNail);
    ASSERT_NE(module, nullptr);
    const std::unique_ptr<app::TfrmAppRibbon> ribbonForm = module->CreateRibbonForm();
    auto* nailRibbon = dynamic_cast<TfrmALNailRibbon*>(ribbonForm.get());
    ASSERT_NE(nailRibbon, nullptr);
    EXPECT_EQ(nailRibbon->actSchrauben->text(), model::GetLanguageText(20001047));
    EXPECT_EQ(nailRibbon->actMehrfachbemessung->text(), model::GetLanguageText(20001205));
    form.reset();
    const std::unique_ptr<app::TfrmApp> main = module->CreateMainForm();
    ASSERT_NE(dynamic_cast<TfrmALNail*>(main.get()), nullptr);
    EXPECT_EQ(main->GetAppName(), model::GetLanguageText(20000730));
}

TEST_F(ALNailApp, ThePanelCountsTheNailsOfTheWholeConnectionUnderTheFastenersHeading)
{
    ASSERT_NE(current(), nullptr);
    current()->IsPlausible = true;
    current()->NumberFasteners_n0Sl = 2;
    current()->NumberFasteners_n90Sl = 3;
    current()->NumberFastenersGesamt = 12;
    project().QueueNotifyChange(model::ccShowResult, true);
    const auto label = [this](const char* aName) {
        return form->FormResult()->findChild<QLabel*>(QLatin1String(aName))->text();
    };
    EXPECT_EQ(label("lblSchraubenHeader"), model::GetLanguageText(20001047));
    EXPECT_TRUE(label("lblResultTyp").startsWith(QStringLiteral("12 x ")))
        << label("lblResultTyp").toStdString();
}

TEST_F(ALNailApp, AResultThatMayNotBeChosenIsNoRowOfTheMultipleDesign)
{
    openRibbon();
    const std::unique_ptr<frame::TModuleChoice> choice = frame::ALNailChoice();
    ASSERT_GE(choice->Count(), 3);
    // Only the current result and one other may be chosen.
    const int kept = choice->CurrentIndex() == 0 ? 1 : 0;
    for (int i = 0; i < choice->Count(); ++i) {
        model::alnail::TALNailResult* r = position->ResultList().GetErgebnis(i);
        r->Allowed = r == current() || i == kept;
    }
    auto grid =
        app::TfrmCustom::Create<frame::TfrmModuleMultipleResult>(*choice, ribbon->Values().ShowTimber);
    grid->Init();
    // The rows of a nail are its name, its diameter and its lengths.
    QStringList lengths;
    for (const QString& row : grid->VisibleRows())
        if (row.section('|', 0, 0).endsWith(QStringLiteral(" mm ")) && !row.startsWith(QStringLiteral("Ø")))
            lengths << row.section('|', 0, 0);
    ASSERT_EQ(lengths.size(), 2) << grid->VisibleRows().join('\n').toStdString();
    EXPECT_TRUE(lengths.contains(QStringLiteral("%1 mm ").arg(current()->Article->Length(), 0, 'f', 0)))
        << lengths.join(',').toStdString();
}

TEST_F(ALNailApp, TheDocumentsMenuHoldsTheCataloguesAndADisabledDoPThatOpensNothing)
{
    openRibbon();
    app::testing::DesktopRecorder desktop;
    ASSERT_NE(current(), nullptr);
    // The generic nails have no declaration of performance.
    ASSERT_TRUE(current()->Nail->DoP().isEmpty());
    for (const bool withResult : {true, false}) {
        SCOPED_TRACE(withResult);
        if (!withResult)
            position->SetCurrentResult(nullptr);
        emit ribbon->pmDocuments->aboutToShow();
        const QList<QAction*> entries = ribbon->pmDocuments->actions();
        ASSERT_EQ(entries.size(), 3);
        EXPECT_EQ(entries[0]->data().toString(), "Katalog.pdf");
        EXPECT_EQ(entries[1]->data().toString(), "Katalog_en.pdf");
        EXPECT_EQ(entries[2]->text(), "DoP");
        EXPECT_FALSE(entries[2]->isEnabled());
        entries[2]->trigger();
    }
    // Never the PDF folder itself.
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(ALNailApp, TheNailPicturesShowAlsoInAModuleOpenedAgain)
{
    for (const int opening : {1, 2}) {
        SCOPED_TRACE(opening);
        if (opening == 2) {
            form.reset();
            open();
        }
        app::TImageComboBox* types = form->FormFastener()->TypeList();
        ASSERT_GT(types->count(), 0);
        for (int i = 0; i < types->count(); ++i)
            EXPECT_FALSE(types->itemIcon(i).isNull()) << types->itemText(i).toStdString();
    }
    // Each picture is assigned once.
    EXPECT_EQ(position->ImageAssignments().Count(), form->FormFastener()->NailEditors().ImageCount());
}

TEST_F(ALNailApp, WithTheOptionSetThePriceInquiryAttachesTheSavedProject)
{
    openRibbon();
    app::testing::DesktopRecorder desktop;
    ASSERT_NE(current(), nullptr);
    current()->IsPlausible = true;
    project().QueueNotifyChange(model::ccShowResult, true);
    ASSERT_TRUE(ribbon->actPreisanfrage->isEnabled());
    QFile::remove(app::PriceInquiryAttachmentFile());
    const auto cleanup = qScopeGuard([] {
        QFile::remove(app::PriceInquiryAttachmentFile());
        model::dmSkarvel->Project()->ProgramOptions().SetAttachement(false);
    });
    project().ProgramOptions().SetAttachement(true);
    QStringList memo;
    testsupport::OnNextModal([&memo](QWidget* aDialog) {
        auto* dialog = aDialog->findChild<app::TfrmSkarvelPriceInquiry*>();
        ASSERT_NE(dialog, nullptr);
        memo = dialog->mmoPriceInquiry->toPlainText().split('\n');
        dialog->btnOk->click();
    });
    ribbon->actPreisanfrage->trigger();
    ASSERT_GE(memo.size(), 9);
    EXPECT_EQ(memo[4], app::TdmBranding::GetNailNamePriceInquiry(*current()->Nail));
    EXPECT_EQ(memo[5], app::TdmBranding::GetNailAndArticle(*current()->Nail, *current()->Article));
    EXPECT_EQ(memo[8], app::PriceInquiryCountLine(current()->NumberFastenersGesamt));
    ASSERT_EQ(desktop.started.size(), 1);
    EXPECT_EQ(desktop.argument(QStringLiteral("--attach")), app::PriceInquiryAttachmentFile());
    EXPECT_TRUE(QFileInfo::exists(app::PriceInquiryAttachmentFile()));
}

TEST_F(ALNailApp, ADesignCodeSwitchDesignsAsTheFileOpenedUnderTheNewCode)
{
    // A dead load of 1 kN across the nails (x) and plates not prone to splitting: the Italian code
    // (gamma_M = 1.5 for connections) designs the same nails to a higher utilisation than the
    // German one (1.3).
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("position.vyx"));
    position->Belastung().FStaendigeLastY = 0;
    position->Belastung().FStaendigeLastX = 1;
    position->Seitenlaschen().FSpaltgefaehrdet = false;
    ASSERT_TRUE(project().SaveToFile(file));
    form.reset();
    frame::testing::ExpectSwitchDesignsAsOpening(frame::testing::SwitchDesignCode(
        file, engineering::tcdEC_DE, engineering::tcdEC_IT, [this] { open(); }, [this] { form.reset(); },
        [this] { return frame::testing::DesignShown(*form); }));
}

TEST_F(ALNailApp, WithoutAPlausibleNailThePanelSaysWhyTheNailsWereRefused)
{
    // Side plates 40 thick of C24 (ρ_k 350) prone to splitting, not pre-drilled, EN 1995-1-1 (8.19):
    // t = max(14 d, (13 d − 30) ρ_k / 200) is 56 for the thinnest nail of the catalogue (d 4), 77 for
    // d 5.5 and 84 for d 6. No nail is plausible; the first of the list, 4 x 40, is current, and its
    // own further faults (it ends at the plate's inner face: no embedment in the beam, no resistance)
    // are no reason for the others.
    ASSERT_TRUE(position->Seitenlaschen().FSpaltgefaehrdet);
    ASSERT_EQ(position->Seitenlaschen().FFestigkeitsklasse, QStringLiteral("C24"));
    showPage(model::ccShowMembers);
    TfrmALNailBauteile& members = *form->FormBauteile();
    type(members, model::al::tagSeitenlaschenHoehe, QStringLiteral("40"));
    ASSERT_EQ(position->Seitenlaschen().FHoehe, 40);
    ASSERT_NE(current(), nullptr);
    EXPECT_FALSE(current()->IsPlausible);
    EXPECT_EQ(current(), position->ResultList().GetErgebnis(0));
    for (const model::alnail::TALNailResult* r : position->ResultList())
        EXPECT_TRUE(!r->Allowed || r->FMessageList.HasMessage(msgSeitenlaschenHoehe))
            << r->Article->ArticleNumber().toStdString();
    const auto text = [](std::int32_t aId) { return model::GetLanguageText(model::MessageTextID(aId)); };
    EXPECT_EQ(frame::testing::MessageRows(*form),
              (QStringList{text(msgSeitenlaschenHoehe), text(calculation::msgKeinPlausiblesErgebnis)}));

    // Plates thick enough again: the chosen nail's own messages.
    type(members, model::al::tagSeitenlaschenHoehe, QStringLiteral("80"));
    ASSERT_NE(current(), nullptr);
    EXPECT_TRUE(current()->IsPlausible);
    EXPECT_FALSE(position->ChoiceMessages().HasMessage(calculation::msgKeinPlausiblesErgebnis));
    EXPECT_FALSE(frame::testing::MessageRows(*form).contains(text(calculation::msgKeinPlausiblesErgebnis)));
}

} // namespace
} // namespace modules::connection::testing
