// The support module end to end: registered with the frame, opened by the main window's factory on a
// position read from a project file, designed, shown with its result, pages and drawing, printed
// through the real report library (every page against its golden picture), and saved again so that
// a further save gives the same bytes.
#include "app/frame/dm_branding.h"
#include "app/frame/module_registry.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/positions/reinforcement/av_position.h"
#include "model/print_dll.h"
#include "model/project/skarvel_project.h"
#include "model/project/skarvel_project_info.h"
#include "modules/reinforcement/forms/av_form.h"
#include "modules/reinforcement/forms/av_pages.h"
#include "modules/reinforcement/forms/av_ribbon_form.h"
#include "modules/reinforcement/forms/tests/reinforcement_module_fixture.h"
#include "modules/reinforcement/graphics/av_graphic.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace modules::reinforcement {
namespace {

using AVModule = testing::ReinforcementPrintingModuleTest<TfrmAV>;

TEST_F(AVModule, OpensFromAProjectFileDesignsPrintsAndSavesAgainUnchanged)
{
    // A project file with one support position at its defaults, opened by the main window's factory.
    auto* position = Open(&model::TSkarvelPositionList::NewAVPosition, model::TSkarvelApplication::AV);
    ASSERT_NE(position, nullptr);
    const app::TModuleDescriptor* module =
        app::TModuleRegistry::Instance().Find(model::TSkarvelApplication::AV);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(dynamic_cast<TfrmAVRibbon*>(module->CreateRibbonForm().get()), nullptr);
    ASSERT_NE(position->CurrentResult(), nullptr);
    EXPECT_TRUE(codes.contains(11));
    EXPECT_EQ(form->GetAppName(), model::GetLanguageText(20000010));
    const model::av::TAVResult& r = *position->CurrentResult();
    EXPECT_TRUE(form->FormResult()
                    ->findChild<QLabel*>(QStringLiteral("lblResultTyp"))
                    ->text()
                    .startsWith(QStringLiteral("%1 x ").arg(r.AnzahlSchrauben)));
    // No members column.
    EXPECT_EQ(form->FormResult()->findChild<QLabel*>(QStringLiteral("lblHolzAuslastung")), nullptr);
    // The computed k_c,90 reached the record: l_1 = 0 is less than 2 h, so 1.0 (EN 1995-1-1, 6.1.5).
    EXPECT_EQ(position->Belastung().FBeiwertKc90, 1.0);
    auto* loads = dynamic_cast<TfrmAVBelastung*>(form->Page(frame::ipBelastung));
    ASSERT_NE(loads, nullptr);
    EXPECT_EQ(loads->Editor(model::av::tagBeiwertKc90)->Value(), 1.0);

    // The screws page with the chosen result's spacings, two rows per value.
    form->NotifyChange(model::ccShowFasteners);
    auto* screws = dynamic_cast<TfrmAVSchrauben*>(form->Page(frame::ipSchrauben));
    ASSERT_NE(screws, nullptr);
    EXPECT_TRUE(screws->isVisible());
    EXPECT_EQ(screws->Abstaende()->count(), 2 * (2 + (r.AnzahlSchrauben_0 > 1) + (r.AnzahlSchrauben_90 > 1)));
    EXPECT_EQ(form->AVGraphic()->GraphicInput(), giSchrauben);
    form->NotifyChange(model::ccViewFront);
    EXPECT_EQ(form->AVGraphic()->GraphicView(), gv2DVorn);

    // The report through the real report library, page by page against its goldens. The default
    // support fails unreinforced: sigma_c,90,d = 1.35 x 15000 / (120 x 120) = 1.41 N/mm2 against
    // k_mod f_c,90,k / gamma_M = 0.6 x 2.5 / 1.3 = 1.15 N/mm2 for the permanent load.
    QString text;
    ASSERT_NO_FATAL_FAILURE(
        PrintAgainstGoldens("modules/reinforcement/forms/tests/golden/av_report_page", text));
    for (const std::int32_t id : {20000175, 20000349, 20000084, 20000302, 20000312})
        EXPECT_TRUE(text.contains(model::GetLanguageText(id))) << id;

    ExpectSavedAgainUnchanged();
}

TEST_F(AVModule, ADesignCodeSwitchDesignsAsTheFileOpenedUnderTheNewCode)
{
    ExpectDesignSwitchAsOpening(&model::TSkarvelPositionList::NewAVPosition, model::TSkarvelApplication::AV,
                                engineering::tcdEC_DE, engineering::tcdEC_IT);
}

} // namespace
} // namespace modules::reinforcement
