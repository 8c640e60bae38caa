// The notch module end to end: registered with the frame, opened by the main window's factory on a
// position read from a project file, designed, shown with its result, its pages and its drawing,
// and saved again so that a further save gives the same bytes.
#include "app/frame/module_registry.h"
#include "app/tests/gui_fixture.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/project/skarvel_project.h"
#include "modules/reinforcement/forms/ak_form.h"
#include "modules/reinforcement/forms/ak_pages.h"
#include "modules/reinforcement/forms/ak_ribbon_form.h"
#include "modules/reinforcement/forms/tests/reinforcement_module_fixture.h"
#include "modules/reinforcement/graphics/ak_graphic.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

namespace modules::reinforcement {
namespace {

using AKModule = testing::ReinforcementModuleTest<TfrmAK>;

TEST_F(AKModule, OpensFromAProjectFileDesignsAndSavesAgainUnchanged)
{
    // A project file with one notch position at its defaults, opened by the main window's factory.
    auto* position = Open(&model::TSkarvelPositionList::NewAKPosition, model::TSkarvelApplication::AK);
    ASSERT_NE(position, nullptr);
    const app::TModuleDescriptor* module =
        app::TModuleRegistry::Instance().Find(model::TSkarvelApplication::AK);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(dynamic_cast<TfrmAKRibbon*>(module->CreateRibbonForm().get()), nullptr);
    EXPECT_GT(position->ResultList().Count(), 0);
    ASSERT_NE(position->CurrentResult(), nullptr);
    EXPECT_TRUE(codes.contains(11));
    EXPECT_EQ(form->GetAppName(), model::GetLanguageText(20000012));
    const int n = position->CurrentResult()->AnzahlSchrauben;
    EXPECT_TRUE(form->FormResult()
                    ->findChild<QLabel*>(QStringLiteral("lblResultTyp"))
                    ->text()
                    .startsWith(QStringLiteral("%1 x ").arg(n)));
    // The members column shows the members' utilisation.
    EXPECT_NE(form->FormResult()->findChild<QLabel*>(QStringLiteral("lblHolzAuslastung")), nullptr);

    // The screws page with the chosen result's spacings.
    form->NotifyChange(model::ccShowFasteners);
    auto* screws = dynamic_cast<TfrmAKSchrauben*>(form->Page(frame::ipSchrauben));
    ASSERT_NE(screws, nullptr);
    EXPECT_TRUE(screws->isVisible());
    EXPECT_EQ(screws->Abstaende()->count(), n > 1 ? 6 : 4);
    EXPECT_EQ(form->AKGraphic()->GraphicInput(), giSchrauben);
    // Code 20 shows the front view.
    form->NotifyChange(model::ccViewFront);
    EXPECT_EQ(form->AKGraphic()->GraphicView(), gv2DVorn);

    ExpectSavedAgainUnchanged();
}

TEST_F(AKModule, ADesignCodeSwitchDesignsAsTheFileOpenedUnderTheNewCode)
{
    ExpectDesignSwitchAsOpening(&model::TSkarvelPositionList::NewAKPosition, model::TSkarvelApplication::AK,
                                engineering::tcdEC_DE, engineering::tcdEC_UK);
}

} // namespace
} // namespace modules::reinforcement
