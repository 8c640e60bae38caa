// The main window's language switch: what it reloads, what it leaves alone, the file dialogs'
// filter and the language button, chosen through the real menu.
#include "app/frame/app_ribbon_form.h"
#include "app/frame/branding_select_app_form.h"
#include "app/frame/new_position.h"
#include "app/frame/skarvel_main.h"
#include "app/localisation/widget_texts.h"
#include "app/tests/fake_module.h"
#include "app/tests/gui_fixture.h"
#include "app/widgets/ribbon_application_menu.h"
#include "app/widgets/ribbon_bar.h"
#include "core/objectstore/registry_helper.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace app {
namespace {

using model::TSkarvelApplication;
using testing::FakeModuleLog;

class LanguageSwitch : public testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        for (TSkarvelApplication a : {TSkarvelApplication::AL, TSkarvelApplication::ALNail,
                                      TSkarvelApplication::AD, TSkarvelApplication::ADNail})
            modules.push_back(std::make_unique<testing::FakeModule>(a));
        window = std::make_unique<TfrmSkarvelMain>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override
    {
        window.reset();
        modules.clear();
        FrameTest::TearDown();
    }

    static model::TSkarvelProject* project() { return model::dmSkarvel->Project(); }
    static std::int32_t language() { return model::GlobalResources->LanguageID(); }

    QToolButton* button(QAction* aDropDown) const
    {
        return window->ribbonMain()->Button(window->rtStart(), aDropDown);
    }

    // Clicks a choice in the menu of the Language or Design button, as the user does: the mouse
    // goes to the button, then to the choice.
    void choose(QAction* aDropDown, QAction* aChoice)
    {
        ASSERT_NE(button(aDropDown), nullptr);
        QTest::mouseMove(button(aDropDown));
        // The menu opens within the click and runs until a choice closes it.
        auto* poll = new QTimer;
        auto chosen = std::make_shared<bool>(false);
        QObject::connect(poll, &QTimer::timeout, [this, poll, chosen, aDropDown, aChoice] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            *chosen = true;
            poll->stop();
            poll->deleteLater();
            // While the menu has the mouse, the window system tells the button nothing: it is
            // still marked as under the mouse when the cursor reaches the choice.
            button(aDropDown)->setAttribute(Qt::WA_UnderMouse);
            const QPoint at = menu->actionGeometry(aChoice).center();
            QCursor::setPos(menu->mapToGlobal(at));
            QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        });
        poll->start(20);
        QTest::mouseClick(button(aDropDown), Qt::LeftButton);
        if (!*chosen) {
            ADD_FAILURE() << "the menu of " << aDropDown->objectName().toStdString() << " did not open";
            poll->deleteLater();
        }
        QTest::qWait(50);
    }
    void chooseLanguage(QAction* aLanguage) { choose(window->btnLanguage, aLanguage); }

    std::vector<std::unique_ptr<testing::FakeModule>> modules;
    std::unique_ptr<TfrmSkarvelMain> window;
};

TEST_F(LanguageSwitch, GermanToEnglishReloadsTheWindowTheChooserAndTheOpenModule)
{
    ASSERT_EQ(language(), model::kLanguageGerman);
    EXPECT_TRUE(window->FileFilter().startsWith("Vyx engineering software Projekte (*.vyx);;"));
    EXPECT_EQ(window->actNewProject->text(), "Neu");
    project()->SetCurrentPosition(NewPosition(project()->Positions(), TSkarvelApplication::AL));
    project()->QueueNotifyChange(model::ccPositionChosen, true);
    ASSERT_NE(window->FormApp(), nullptr);
    TfrmAppRibbon* ribbonForm = window->FormAppRibbon();
    FakeModuleLog().clear();

    chooseLanguage(window->actLang_en_GB);
    EXPECT_EQ(language(), model::kLanguageEnglishUK);
    std::int32_t stored = 0;
    EXPECT_TRUE(objectstore::TRegistryHelper::GetValue(
        objectstore::HKEY_CURRENT_USER, QStringLiteral("Software\\Vyx"), QStringLiteral("Language"), stored));
    EXPECT_EQ(stored, model::kLanguageEnglishUK);
    // The module's forms are told, not recreated, and the design tab is merged again.
    EXPECT_EQ(window->FormAppRibbon(), ribbonForm);
    EXPECT_EQ(FakeModuleLog(), (QStringList{"main LoadResStrings", "ribbon LoadResStrings"}));
    EXPECT_EQ(window->ribbonMain()->GroupWidgets(window->rtBemessung()).size(), 3);
    EXPECT_EQ(window->actNewProject->text(), "New");
    EXPECT_EQ(window->ribbonMain()->Tab(window->rtStart()).Groups[0].Caption, "Project");
    EXPECT_EQ(window->btnLanguage->text(), "Language\nEnglish");
    EXPECT_EQ(window->FileFilter(), "Vyx engineering software projects (*.vyx);;All files (*)");
    EXPECT_EQ(window->FormSelectApp()->CardCaption(1), "General connection - Nails");
    EXPECT_EQ(LocalizedShortCutToText(window->actSaveProject->shortcut()), "Ctrl+S");
    // The design tab's print-preview button follows the window's action in its new language.
    QToolButton* print = window->ribbonMain()->Button(window->rtBemessung(), ribbonForm->btnDruckvorschau());
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->text().remove('&'), "Print Preview");
}

TEST_F(LanguageSwitch, TheCurrentLanguageAgainReloadsNothingButRefreshesTheButton)
{
    project()->SetCurrentPosition(NewPosition(project()->Positions(), TSkarvelApplication::AD));
    project()->QueueNotifyChange(model::ccPositionChosen, true);
    FakeModuleLog().clear();
    window->btnLanguage->setText(QStringLiteral("stale"));
    chooseLanguage(window->actLang_de_DE);
    EXPECT_TRUE(FakeModuleLog().isEmpty()) << FakeModuleLog().join(',').toStdString();
    EXPECT_EQ(window->btnLanguage->text(), "Sprache\nDeutsch");
}

TEST_F(LanguageSwitch, OnlyGermanNamesTheProjectFilesInGerman)
{
    struct Case
    {
        QAction* action;
        std::int32_t bound;
        const char* projectName;
    } const cases[] = {
        {window->actLang_fr_FR, model::kLanguageFrench, "Vyx engineering software projects"},
        {window->actLang_es_ES, model::kLanguageSpanish, "Vyx engineering software projects"},
        {window->actLang_en_GB, model::kLanguageEnglishUK, "Vyx engineering software projects"},
        // No Italian library: the binding says so and binds German.
        {window->actLang_it_IT, model::kLanguageGerman, "Vyx engineering software Projekte"},
    };
    for (const Case& c : cases) {
        const size_t before = storeMessages.shown.size();
        c.action->trigger();
        EXPECT_EQ(language(), c.bound) << c.projectName;
        EXPECT_TRUE(window->FileFilter().startsWith(QString::fromUtf8(c.projectName) + " (*.vyx);;"))
            << window->FileFilter().toStdString();
        EXPECT_EQ(storeMessages.shown.size() - before, c.bound == model::kLanguageGerman ? 1u : 0u);
    }
    EXPECT_EQ(window->btnLanguage->text(), "Sprache\nDeutsch");
}

TEST_F(LanguageSwitch, TheDropDownButtonsLookPlainAgainAndKeepTheirWidthsAfterAChoice)
{
    const QList<QWidget*> groups = window->ribbonMain()->GroupWidgets(window->rtStart());
    const auto widths = [&] {
        QList<int> result;
        for (const QWidget* group : groups)
            result << group->width();
        return result;
    };
    // The layouts have taken the window's texts.
    QTest::qWait(100);
    const QList<int> before = widths();
    const std::pair<QAction*, QAction*> choices[] = {
        {window->btnDesign, window->actDesignUK},
        {window->btnDesign, window->actDesignAT},
        {window->btnDesign, window->actDesignDE},
        {window->btnLanguage, window->actLang_de_DE},
    };
    for (const auto& [dropDown, choice] : choices) {
        choose(dropDown, choice);
        // The mouse rests where the choice was, below the button.
        QTest::qWait(50);
        EXPECT_FALSE(button(dropDown)->underMouse()) << choice->objectName().toStdString();
        EXPECT_FALSE(button(dropDown)->isDown()) << choice->objectName().toStdString();
        // The texts of the groups are the same German ones: only the choice shown changed.
        EXPECT_EQ(widths(), before) << choice->objectName().toStdString();
    }
}

TEST_F(LanguageSwitch, TheApplicationButtonLooksPlainAgainOnceItsMenuCloses)
{
    QToolButton* button = window->ribbonMain()->ApplicationButton();
    TRibbonApplicationMenu* menu = window->ribbonMain()->ApplicationMenu();
    QTest::mouseMove(button);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(testing::WaitFor([menu] { return menu->isVisible(); }, 2000));
    // As with the drop-down menus, the button is still marked as under the mouse while the user
    // clicks beside the menu, on the page, to close it.
    button->setAttribute(Qt::WA_UnderMouse);
    QCursor::setPos(window->mapToGlobal(window->rect().center()));
    menu->close();
    QTest::qWait(50);
    EXPECT_FALSE(button->underMouse());
}

TEST_F(LanguageSwitch, AltFOpensTheApplicationMenuInEveryLanguage)
{
    TRibbonApplicationMenu* menu = window->ribbonMain()->ApplicationMenu();
    // "File" and "Fichier" hold the letter, "Datei" does not.
    for (QAction* language : {window->actLang_en_GB, window->actLang_fr_FR, window->actLang_de_DE}) {
        language->trigger();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
        EXPECT_TRUE(testing::WaitFor([menu] { return menu->isVisible(); }, 2000))
            << language->text().toStdString();
        menu->close();
    }
}

} // namespace
} // namespace app
