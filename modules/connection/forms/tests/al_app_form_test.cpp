// The main form and the ribbon of the general connection with screws on the module frame: the
// registration, the title, the pages behind codes 2 to 4, the result panel, the multiple design and
// the price inquiry with the screws of the whole connection, and the print preview and price
// inquiry allowed only for a plausible result.
#include "app/frame/module_registry.h"
#include "app/frame/multiple_result_grid.h"
#include "app/frame/price_inquiry_mail.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/skarvel_common_types_to_str.h"
#include "modules/connection/forms/al_ribbon_form.h"
#include "modules/connection/forms/tests/al_form_fixture.h"
#include "modules/connection/register_module.h"
#include "modules/frame/module_choice.h"
#include "modules/frame/module_multiple_result_form.h"
#include "modules/frame/module_result_form.h"
#include "modules/frame/tests/design_switch.h"

#include <QAction>
#include <QLabel>
#include <QStackedLayout>
#include <QTemporaryDir>

namespace modules::connection::testing {
namespace {

// The ribbon with its price inquiry text open to the test.
class ExposedALRibbon : public TfrmALRibbon
{
public:
    using TfrmALRibbon::PriceInquiryText;
};

class ALApp : public ALFormTest
{
protected:
    void openRibbon() { ribbon = ALFormTest::openRibbon<ExposedALRibbon>(); }

    QString panelText(const char* aName) const
    {
        return form->FormResult()->findChild<QLabel*>(QLatin1String(aName))->text();
    }

    ExposedALRibbon* ribbon = nullptr;
};

TEST_F(ALApp, RegistersTheModuleWithItsFormsAndTitle)
{
    app::TModuleRegistry::Instance().Unregister(model::TSkarvelApplication::AL);
    RegisterModule();
    const app::TModuleDescriptor* module =
        app::TModuleRegistry::Instance().Find(model::TSkarvelApplication::AL);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(dynamic_cast<TfrmALRibbon*>(module->CreateRibbonForm().get()), nullptr);
    // The form the main window creates; the fixture's one goes first, so that one form works on the
    // position at a time.
    form.reset();
    const std::unique_ptr<app::TfrmApp> main = module->CreateMainForm();
    ASSERT_NE(dynamic_cast<TfrmAL*>(main.get()), nullptr);
    EXPECT_EQ(main->GetAppName(), model::GetLanguageText(20000730));
    app::TModuleRegistry::Instance().Unregister(model::TSkarvelApplication::AL);
}

TEST_F(ALApp, CodesTwoToFourShowTheMembersLoadsAndFastenerPages)
{
    const struct
    {
        model::TChangeCode code;
        QWidget* page;
    } cases[] = {{model::ccShowLoads, form->FormBelastung()},
                 {model::ccShowFasteners, form->FormFastener()},
                 {model::ccShowMembers, form->FormBauteile()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        project().QueueNotifyChange(c.code, true);
        EXPECT_TRUE(c.page->isVisible());
    }
    // Opening chose a result, which the fastener page shows.
    EXPECT_GT(form->FormFastener()->SpacingGrid()->rowCount(), 0);
}

TEST_F(ALApp, PanelGridAndInquiryCountTheScrewsOfTheWholeConnection)
{
    openRibbon();
    model::al::TALResult* r = position->CurrentResult();
    ASSERT_NE(r, nullptr);
    r->IsPlausible = true;
    // Three screws per plate on two plates.
    r->AnzahlSchrauben = 3;
    r->AnzahlSchraubenGesamt = 6;
    project().QueueNotifyChange(model::ccShowResult, true);
    EXPECT_TRUE(panelText("lblResultTyp").startsWith(QStringLiteral("6 x ")))
        << panelText("lblResultTyp").toStdString();
    EXPECT_TRUE(form->FormResult()->findChild<QLabel*>(QStringLiteral("lblResultTyp"))->font().bold());
    // No members column.
    EXPECT_EQ(form->FormResult()->findChild<QLabel*>(QStringLiteral("lblHolzHeader")), nullptr);

    const std::unique_ptr<frame::TModuleChoice> choice = frame::ALChoice();
    EXPECT_TRUE(ribbon->PriceInquiryText(choice->Result(choice->CurrentIndex()))
                    .contains(app::PriceInquiryCountLine(6)));
    auto grid =
        app::TfrmCustom::Create<frame::TfrmModuleMultipleResult>(*choice, ribbon->Values().ShowTimber);
    grid->Init();
    EXPECT_TRUE(grid->grdResults->isColumnHidden(app::gcProofTimber));
    const int row = choice->CurrentIndex();
    ASSERT_GE(row, 0);
    // The rows of a screw are its name, its diameter and its lengths; the count ends a length's row.
    bool counted = false;
    for (const QString& text : grid->VisibleRows())
        counted = counted || text.endsWith(QStringLiteral("|6"));
    EXPECT_TRUE(counted) << grid->VisibleRows().join('\n').toStdString();
}

TEST_F(ALApp, PrintPreviewAndPriceInquiryOnlyForAPlausibleResult)
{
    openRibbon();
    model::al::TALResult* r = position->CurrentResult();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(ribbon->actMehrfachbemessung->text(), model::GetLanguageText(20001205));
    for (const bool plausible : {false, true, false}) {
        SCOPED_TRACE(plausible);
        r->IsPlausible = plausible;
        project().QueueNotifyChange(model::ccShowResult, true);
        EXPECT_EQ(ribbon->PrintPreviewAllowed(), plausible);
        EXPECT_EQ(ribbon->actPreisanfrage->isEnabled(), plausible);
    }
}

TEST_F(ALApp, ADesignCodeSwitchDesignsAsTheFileOpenedUnderTheNewCode)
{
    // The defaults: the Italian code (gamma_M = 1.5 for connections) designs them otherwise than the
    // German one (1.3).
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("position.vyx"));
    ASSERT_TRUE(project().SaveToFile(file));
    form.reset();
    frame::testing::ExpectSwitchDesignsAsOpening(frame::testing::SwitchDesignCode(
        file, engineering::tcdEC_DE, engineering::tcdEC_IT, [this] { open(); }, [this] { form.reset(); },
        [this] { return frame::testing::DesignShown(*form); }));
}

// A German position with the combined class "kurz / sehr kurz" and a variable load as great as the
// permanent one, so that the load case with the class governs; saved into aFile.
void SaveGermanShortOrVeryShort(model::TALCommonPosition& aPosition, const QString& aFile)
{
    model::TSkarvelProject& project = *model::dmSkarvel->Project();
    project.ProgramOptions().SetDesign(engineering::tcdEC_DE);
    aPosition.Belastung().FKLED = engineering::KurzSehrKurz;
    aPosition.Belastung().FVeraenderlicheLastY = aPosition.Belastung().FStaendigeLastY;
    ASSERT_TRUE(project.SaveToFile(aFile));
}

TEST_F(ALApp, AGermanFileWithShortOrVeryShortOpensUnderItalyAsVeryShortAndMet)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("position.vyx"));
    ASSERT_NO_FATAL_FAILURE(SaveGermanShortOrVeryShort(*position, file));
    form.reset();
    project().ProgramOptions().SetDesign(engineering::tcdEC_IT);
    ASSERT_EQ(project().LoadFromFile(file), model::lpSuccess);
    open();
    openRibbon();
    project().QueueNotifyChange(model::ccShowLoads, true);
    project().QueueNotifyChange(model::ccShowResult, true);

    // The loads page shows the class as a switch to the Italian code turns it: "sehr kurz".
    QComboBox* kled = form->FormBelastung()->Combo(model::al::tagKLED);
    ASSERT_NE(kled, nullptr);
    EXPECT_TRUE(app::testing::WaitFor([kled] { return kled->isVisible(); }));
    EXPECT_EQ(kled->currentData().toInt(), int(engineering::SehrKurz));
    EXPECT_EQ(kled->currentText(), model::KLEDToStr(engineering::SehrKurz));
    EXPECT_EQ(kled->findData(int(engineering::KurzSehrKurz)), -1);
    // The design with it is met and may be printed; the file's class is left as it was.
    const auto* opened = dynamic_cast<const model::TALPosition*>(project().CurrentPosition());
    ASSERT_NE(opened, nullptr);
    const model::al::TALResult* r = opened->CurrentResult();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->IsPlausible);
    EXPECT_TRUE(r->MaxAuslastungOK);
    EXPECT_LE(r->MaxAuslastung, 100);
    EXPECT_TRUE(app::testing::WaitFor([this] { return ribbon->PrintPreviewAllowed(); }, 5000));
    EXPECT_EQ(opened->Belastung().FKLED, engineering::KurzSehrKurz);
    EXPECT_FALSE(project().Changed());
}

TEST_F(ALApp, ShortOrVeryShortDesignsAfterASwitchAsTheFileOpenedUnderTheNewCode)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("position.vyx"));
    ASSERT_NO_FATAL_FAILURE(SaveGermanShortOrVeryShort(*position, file));
    form.reset();
    frame::testing::ExpectSwitchDesignsAsOpening(frame::testing::SwitchDesignCode(
        file, engineering::tcdEC_DE, engineering::tcdEC_IT, [this] { open(); }, [this] { form.reset(); },
        [this] { return frame::testing::DesignShown(*form); }));
}

} // namespace
} // namespace modules::connection::testing
