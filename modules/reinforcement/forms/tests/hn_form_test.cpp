// The beam joint module end to end: registered with the frame, opened by the main window's factory on
// a position read from a project file, designed from the shipped catalogue, shown with its result,
// pages and drawing, printed (every report page against its golden picture), and saved again so that
// a further save gives the same bytes.
#include "app/frame/dm_branding.h"
#include "app/frame/module_registry.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/reinforcement/hn_position.h"
#include "model/project/skarvel_project.h"
#include "model/project/skarvel_project_info.h"
#include "modules/reinforcement/forms/hn_form.h"
#include "modules/reinforcement/forms/hn_pages.h"
#include "modules/reinforcement/forms/hn_ribbon_form.h"
#include "modules/reinforcement/forms/tests/reinforcement_module_fixture.h"
#include "modules/reinforcement/graphics/hn_graphic.h"
#include "modules/reinforcement/register_module.h"
#include "modules/reinforcement/report/hn_report.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace modules::reinforcement {
namespace {

class HNModule : public testing::ReinforcementModuleTest<TfrmHN>
{
protected:
    void SetUp() override
    {
        ReinforcementModuleTest::SetUp();
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    }
    void TearDown() override
    {
        form.reset();
        model::GlobalResources.reset();
        ReinforcementModuleTest::TearDown();
    }

    // The report through the report library and the archive painter, its pages at 60 dpi against
    // golden/hn_report_page_<n>.png.
    void expectGoldenReport()
    {
        app::TdmBranding::SetReportLogo(QString());
        project().ProjectInfo().InitDefaultValues();
        auto* writer = dynamic_cast<THNReport*>(form->Report());
        ASSERT_NE(writer, nullptr);
        writer->Grafik().SetJitterSeed(17);
        QString all;
        ASSERT_NO_FATAL_FAILURE(
            PrintAgainstGoldens("modules/reinforcement/forms/tests/golden/hn_report_page", all));
        for (const std::int32_t id : {20000284, 20000291, 20000295, 20000307, 20000800})
            EXPECT_TRUE(all.contains(model::GetLanguageText(id).left(20))) << id;
    }
};

TEST_F(HNModule, OpensFromAProjectFileDesignsPrintsAndSavesAgainUnchanged)
{
    RegisterModule();
    const app::TModuleDescriptor* module =
        app::TModuleRegistry::Instance().Find(model::TSkarvelApplication::HN);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(dynamic_cast<TfrmHNRibbon*>(module->CreateRibbonForm().get()), nullptr);

    // A project file with one joint position at its defaults, opened by the main window's factory;
    // Init designs every result and queues 10 and 24.
    auto* position = Open(&model::TSkarvelPositionList::NewHNPosition, model::TSkarvelApplication::HN);
    ASSERT_NE(position, nullptr);
    EXPECT_GT(position->ResultList().Count(), 0);
    const model::hn::THNResult* r = position->CurrentResult();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->IsPlausible);
    EXPECT_TRUE(codes.contains(11));
    EXPECT_EQ(form->GetAppName(), model::GetLanguageText(20000009));
    const int n = r->AnzahlSchrauben;
    EXPECT_EQ(n % 2, 0);
    EXPECT_TRUE(form->FormResult()
                    ->findChild<QLabel*>(QStringLiteral("lblResultTyp"))
                    ->text()
                    .startsWith(QStringLiteral("%1 x ").arg(n)));

    // The screws page with the chosen result's spacings; code 20 shows the view from above.
    form->NotifyChange(model::ccShowFasteners);
    auto* screws = dynamic_cast<TfrmHNSchrauben*>(form->Page(frame::ipSchrauben));
    ASSERT_NE(screws, nullptr);
    EXPECT_TRUE(screws->isVisible());
    EXPECT_EQ(screws->Abstaende()->count(), n > 2 ? 10 : 6);
    EXPECT_EQ(form->HNGraphic()->GraphicInput(), giSchrauben);
    form->NotifyChange(model::ccViewFront);
    EXPECT_EQ(form->HNGraphic()->GraphicView(), THNGraphic::gv2DOben);

    expectGoldenReport();

    ExpectSavedAgainUnchanged();
}

TEST_F(HNModule, ADesignCodeSwitchDesignsAsTheFileOpenedUnderTheNewCode)
{
    ExpectDesignSwitchAsOpening(&model::TSkarvelPositionList::NewHNPosition, model::TSkarvelApplication::HN,
                                engineering::tcdEC_DE, engineering::tcdEC_IT);
}

} // namespace
} // namespace modules::reinforcement
