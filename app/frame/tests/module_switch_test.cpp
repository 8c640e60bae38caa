// The main window's module switch: the chooser, the merged design tab, the change routing, the
// caption and the facade module's design code, with fake modules registered.
#include "app/frame/app_form.h"
#include "app/frame/app_ribbon_form.h"
#include "app/frame/branding_select_app_form.h"
#include "app/frame/dm_branding.h"
#include "app/frame/new_position.h"
#include "app/frame/skarvel_main.h"
#include "app/tests/fake_module.h"
#include "app/tests/gui_fixture.h"
#include "app/widgets/carousel.h"
#include "app/widgets/ribbon_bar.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace app {
namespace {

using model::TSkarvelApplication;
using testing::FakeModuleLog;

class ModuleSwitch : public testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        for (TSkarvelApplication a :
             {TSkarvelApplication::AL, TSkarvelApplication::ALNail, TSkarvelApplication::AD,
              TSkarvelApplication::ADNail, TSkarvelApplication::FD, TSkarvelApplication::AK})
            modules.push_back(std::make_unique<testing::FakeModule>(a));
    }
    void TearDown() override
    {
        window.reset();
        modules.clear();
        FrameTest::TearDown();
    }

    void createWindow()
    {
        window = std::make_unique<TfrmSkarvelMain>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        FakeModuleLog().clear();
        // Every code the project hands to the window, logged before the window handles it.
        const model::TNotifyChange route = project()->OnChange();
        project()->SetOnChange([route](std::int32_t aCode, bool aUser) {
            FakeModuleLog() << QStringLiteral("code %1").arg(aCode);
            route(aCode, aUser);
        });
    }

    static model::TSkarvelProject* project() { return model::dmSkarvel->Project(); }
    TCarousel* carousel() const { return window->FormSelectApp()->grdApplication(); }

    void key(int aKey) { QTest::keyClick(carousel(), Qt::Key(aKey)); }
    void wheel(int aDelta)
    {
        const QPointF at(carousel()->width() / 2.0, carousel()->height() / 2.0);
        QWheelEvent event(at, carousel()->mapToGlobal(at), QPoint(), QPoint(0, aDelta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(carousel(), &event);
    }

    std::vector<std::unique_ptr<testing::FakeModule>> modules;
    std::unique_ptr<TfrmSkarvelMain> window;
};

TEST_F(ModuleSwitch, TheChooserTurnsMirroredAndStopsAtBothEnds)
{
    createWindow();
    ASSERT_EQ(carousel()->Count(), 4);
    // The middle card: on-rafter insulation with screws.
    EXPECT_EQ(carousel()->FocusedIndex(), 2);
    EXPECT_EQ(window->FormSelectApp()->Cards()[2].Application, TSkarvelApplication::AD);
    struct Step
    {
        int key;
        int focused;
    } const steps[] = {
        {Qt::Key_Left, 3}, {Qt::Key_Left, 3}, {Qt::Key_Right, 2}, {Qt::Key_Right, 1},
        {Qt::Key_Up, 2},   {Qt::Key_Down, 1}, {Qt::Key_Down, 0},  {Qt::Key_Down, 0},
    };
    for (const Step& step : steps) {
        key(step.key);
        EXPECT_EQ(carousel()->FocusedIndex(), step.focused) << step.key;
    }
    wheel(-120); // toward the user at the first card
    EXPECT_EQ(carousel()->FocusedIndex(), 0);
    for (int i = 0; i < 5; ++i)
        wheel(120);
    EXPECT_EQ(carousel()->FocusedIndex(), 3);
    wheel(-120);
    EXPECT_EQ(carousel()->FocusedIndex(), 2);
    // Nothing was chosen by turning.
    EXPECT_EQ(project()->Positions().Count(), 0);
}

TEST_F(ModuleSwitch, OnlyRegisteredModulesHaveCards)
{
    modules.erase(modules.begin() + 1); // ALNail
    modules.erase(modules.begin() + 2); // ADNail
    createWindow();
    const auto& cards = window->FormSelectApp()->Cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].Application, TSkarvelApplication::AL);
    EXPECT_EQ(cards[1].Application, TSkarvelApplication::AD);
    EXPECT_EQ(carousel()->FocusedIndex(), 1);
    EXPECT_EQ(window->FormSelectApp()->CardCaption(0),
              model::GetLanguageText(20000730) + " - " + model::GetLanguageText(20000052));
}

TEST_F(ModuleSwitch, EnterCreatesOnePositionAndOpensItsModule)
{
    createWindow();
    EXPECT_EQ(window->windowTitle(), TdmBranding::GetProgramName());
    EXPECT_FALSE(window->actSaveProject->isEnabled());
    key(Qt::Key_Return);
    ASSERT_EQ(project()->Positions().Count(), 1);
    EXPECT_EQ(project()->CurrentPosition()->Application(), TSkarvelApplication::AD);
    EXPECT_FALSE(window->FormSelectApp()->isVisible());
    ASSERT_NE(window->FormApp(), nullptr);
    EXPECT_TRUE(window->FormApp()->isVisible());
    EXPECT_TRUE(window->actSaveProject->isEnabled());
    // Code 1 opens the module and reaches its forms; the building page's code follows.
    EXPECT_EQ(FakeModuleLog(), (QStringList{"code 1", "ribbon created", "ribbon PrepareForm", "main created",
                                            "main PrepareForm", "main LoadResStrings", "main Init",
                                            "main NotifyChange 1", "ribbon NotifyChange 1", "code 5",
                                            "main NotifyChange 5", "ribbon NotifyChange 5"}));
    EXPECT_EQ(window->windowTitle(),
              TdmBranding::GetProgramName() + " - Fake module - " + model::GetLanguageText(20000361));
    project()->SetChanged(true);
    EXPECT_EQ(window->windowTitle(),
              TdmBranding::GetProgramName() + " - Fake module - " + model::GetLanguageText(20000361) + "*");
}

TEST_F(ModuleSwitch, AClickChoosesTheCardUnderTheMouse)
{
    createWindow();
    // A point of the card to the right of the focused one that no card in front of it covers.
    const QRect side = carousel()->CardRect(1);
    QPoint at(side.right() - 4, side.center().y());
    ASSERT_EQ(carousel()->CardAt(at), 1);
    QTest::mouseClick(carousel(), Qt::LeftButton, {}, at);
    ASSERT_EQ(project()->Positions().Count(), 1);
    EXPECT_EQ(project()->CurrentPosition()->Application(), TSkarvelApplication::ALNail);
    EXPECT_NE(window->FormApp(), nullptr);
}

TEST_F(ModuleSwitch, TheDesignTabShowsTheModulesGroupsAndTheirActionsStayTheModules)
{
    createWindow();
    key(Qt::Key_Return);
    TRibbonBar* ribbon = window->ribbonMain();
    const int design = window->rtBemessung();
    EXPECT_TRUE(ribbon->IsTabVisible(design));
    EXPECT_EQ(ribbon->CurrentTab(), design);
    // Both tab captions are shown whole.
    auto* tabs = ribbon->findChild<QTabBar*>();
    EXPECT_GE(tabs->width(), tabs->tabRect(0).width() + tabs->tabRect(1).width());
    const QList<QWidget*> groups = ribbon->GroupWidgets(design);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0]->objectName(), "grpInput");
    EXPECT_EQ(groups[1]->objectName(), "grpHidden");
    EXPECT_EQ(groups[2]->objectName(), "grpPrint");
    EXPECT_TRUE(groups[0]->isVisible());
    EXPECT_FALSE(groups[1]->isVisible());
    EXPECT_EQ(groups[0]->findChild<QLabel*>(QStringLiteral("caption"))->text(), "Input");

    auto* fakeRibbon = static_cast<testing::FakeRibbonForm*>(window->FormAppRibbon());
    QToolButton* loads = ribbon->Button(design, fakeRibbon->actLasten);
    ASSERT_NE(loads, nullptr);
    FakeModuleLog().clear();
    QTest::mouseClick(loads, Qt::LeftButton);
    EXPECT_EQ(FakeModuleLog(), (QStringList{"code 3", "main NotifyChange 3", "ribbon NotifyChange 3"}));

    // The module's print-preview button runs the window's print preview.
    QSignalSpy preview(window->actPrintPreview, &QAction::triggered);
    QToolButton* print = ribbon->Button(design, fakeRibbon->btnDruckvorschau());
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->text().remove('&'), window->actPrintPreview->text());
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_EQ(preview.count(), 1);
    window->actPrintPreview->setEnabled(false);
    EXPECT_FALSE(print->isEnabled());
}

TEST_F(ModuleSwitch, CloseModuleFormsFreesTheRibbonFormFirst)
{
    createWindow();
    key(Qt::Key_Return);
    FakeModuleLog().clear();
    window->CloseModuleForms();
    EXPECT_EQ(FakeModuleLog(), (QStringList{"ribbon freed", "main freed"}));
    EXPECT_EQ(window->FormApp(), nullptr);
    EXPECT_FALSE(window->ribbonMain()->IsTabVisible(window->rtBemessung()));
    EXPECT_TRUE(window->ribbonMain()->GroupWidgets(window->rtBemessung()).isEmpty());
}

TEST_F(ModuleSwitch, AFacadePositionSwitchesToGermanyBeforeItsFormsExist)
{
    project()->ProgramOptions().SetDesign(engineering::tcdEC_FR);
    createWindow();
    EXPECT_EQ(window->UserDesign(), engineering::tcdEC_FR);
    project()->SetCurrentPosition(NewPosition(project()->Positions(), TSkarvelApplication::FD));
    // As after opening a project file: outside the change queue.
    ASSERT_TRUE(window->OpenModuleForm());
    EXPECT_EQ(FakeModuleLog(),
              (QStringList{"code 8", "code 9", "ribbon created", "ribbon PrepareForm", "main created",
                           "main PrepareForm", "main LoadResStrings", "main Init", "code 5",
                           "main NotifyChange 5", "ribbon NotifyChange 5"}));
    EXPECT_EQ(project()->ProgramOptions().Design(), engineering::tcdEC_DE);
    EXPECT_TRUE(window->actDesignDE->isEnabled());
    for (QAction* other : {window->actDesignEC, window->actDesignAT, window->actDesignFR, window->actDesignIT,
                           window->actDesignCH, window->actDesignUK})
        EXPECT_FALSE(other->isEnabled()) << other->objectName().toStdString();

    // Another module offers every code again and opens its members page.
    window->CloseModuleForms();
    project()->Positions().Clear();
    project()->SetCurrentPosition(NewPosition(project()->Positions(), TSkarvelApplication::AK));
    FakeModuleLog().clear();
    ASSERT_TRUE(window->OpenModuleForm());
    EXPECT_TRUE(FakeModuleLog().contains("main NotifyChange 2"));
    EXPECT_FALSE(FakeModuleLog().contains("main NotifyChange 5"));
    EXPECT_TRUE(window->actDesignFR->isEnabled());
    EXPECT_FALSE(window->actDesignEC->isVisible());

    // The design code stored at exit is the user's own choice, not the facade's.
    window.reset();
    EXPECT_EQ(project()->ProgramOptions().Design(), engineering::tcdEC_FR);
}

TEST_F(ModuleSwitch, ChoosingTheCurrentDesignCodeQueuesNothingAndEcMeansGermany)
{
    createWindow();
    window->SetDesign(engineering::tcdEC_DE, false);
    EXPECT_TRUE(FakeModuleLog().isEmpty());
    window->SetDesign(engineering::tcdEC_UK, false);
    EXPECT_EQ(FakeModuleLog(), (QStringList{"code 8", "code 9"}));
    FakeModuleLog().clear();
    window->actDesignEC->trigger();
    EXPECT_EQ(project()->ProgramOptions().Design(), engineering::tcdEC_DE);
    EXPECT_EQ(window->UserDesign(), engineering::tcdEC_DE);
    EXPECT_EQ(FakeModuleLog(), (QStringList{"code 8", "code 9"}));
}

TEST_F(ModuleSwitch, KeyTipsAreAltMnemonics)
{
    createWindow();
    QSignalSpy created(window->actNewProject, &QAction::triggered);
    QSignalSpy info(window->actInfo, &QAction::triggered);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // "N" is a letter of the button's text; "P" of "Info" is not and works all the same.
    QTest::keyClick(window.get(), Qt::Key_N, Qt::AltModifier);
    QTest::keyClick(window.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(testing::WaitFor([&] { return created.count() == 1 && info.count() == 1; }, 2000));
    // The same for the tabs: "D" opens the design tab of an open module, "S" the start tab.
    key(Qt::Key_Return);
    ASSERT_EQ(window->ribbonMain()->CurrentTab(), window->rtBemessung());
    QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(window->ribbonMain()->CurrentTab(), window->rtStart());
    QTest::keyClick(window.get(), Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(window->ribbonMain()->CurrentTab(), window->rtBemessung());
}

} // namespace
} // namespace app
