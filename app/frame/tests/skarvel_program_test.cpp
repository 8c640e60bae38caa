// The order of start-up and shutdown, seen by two program units and a fake design module.
#include "app/frame/skarvel_program.h"

#include "app/frame/app_form.h"
#include "app/frame/branding_select_app_form.h"
#include "app/frame/dm_branding.h"
#include "app/frame/new_position.h"
#include "app/frame/skarvel_main.h"
#include "app/tests/fake_module.h"
#include "app/tests/gui_fixture.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"

#include <QApplication>
#include <QTimer>

namespace app {
namespace {

using testing::FakeModuleLog;

// Gives each program step the text that the test writes into the shared log, so the expected list
// below can state the order as plain lines. A value outside the listed steps gives an empty
// string.
QString StepName(TProgramStep aStep)
{
    switch (aStep) {
    case TProgramStep::UnitsInitialised:
        return QStringLiteral("units initialised");
    case TProgramStep::LanguageBound:
        return QStringLiteral("language bound");
    case TProgramStep::DataModuleCreated:
        return QStringLiteral("data module created");
    case TProgramStep::BrandingCreated:
        return QStringLiteral("branding created");
    case TProgramStep::MainWindowCreated:
        return QStringLiteral("main window created");
    case TProgramStep::MainWindowShown:
        return QStringLiteral("main window shown");
    case TProgramStep::MessageLoopEnded:
        return QStringLiteral("message loop ended");
    case TProgramStep::MainWindowFreed:
        return QStringLiteral("main window freed");
    case TProgramStep::BrandingFreed:
        return QStringLiteral("branding freed");
    case TProgramStep::DataModuleFreed:
        return QStringLiteral("data module freed");
    case TProgramStep::UnitsFinalised:
        return QStringLiteral("units finalised");
    }
    return {};
}

// Three sources write into one log: the two units' callbacks, the program's step hook and the fake
// module's forms. The test then compares the whole sequence, so any change in the order of
// start-up or shutdown fails the final comparison.
TEST(SkarvelProgram, StartsAndShutsDownInOrder)
{
    testing::ClearUserState();
    // As at a real start, no language is bound yet (a test before may have bound one).
    model::GlobalResources.reset();
    // Registers a fake module for the AL application for the length of the test. Its forms append
    // their creation, calls and freeing to FakeModuleLog, the same list that the units and the
    // step hook write to.
    testing::FakeModule module(model::TSkarvelApplication::AL);
    QStringList& log = FakeModuleLog();
    {
        // The program lives in its own block, so its destructor has run before the globals are
        // checked after the block.
        TSkarvelProgram program;
        // Two units, added in this order. The expected list shows them initialised in this order
        // and finalised in the reverse order.
        for (const char* name : {"statistics", "update"}) {
            const QString unit = QString::fromLatin1(name);
            // The init callback records "too late" instead of "initialised" if GlobalResources is
            // already set, that is, if a language was bound before the units started.
            program.AddUnit({unit,
                             [&log, unit] {
                                 // A unit starts before anything of the frame exists.
                                 log << unit + (model::GlobalResources == nullptr ? " initialised"
                                                                                  : " too late");
                             },
                             [&log, unit] {
                                 // The finalise callback records "finalised too early" unless both
                                 // the data module global and the branding global are already
                                 // null.
                                 log << unit + (model::dmSkarvel == nullptr && dmBranding == nullptr
                                                    ? " finalised"
                                                    : " finalised too early");
                             }});
        }
        program.SetOnStep([&log](TProgramStep aStep) { log << StepName(aStep); });
        // The test does not rely on Start alone to have shown the window. WaitFor waits until the
        // shown step is in the log, and the assertion fails if it never arrives.
        program.Start(*qApp, {});
        ASSERT_TRUE(testing::WaitFor([&log] { return log.contains(QStringLiteral("main window shown")); }));
        ASSERT_NE(program.MainWindow(), nullptr);
        // Before any module is chosen, the title is the bare program name.
        EXPECT_EQ(program.MainWindow()->windowTitle(), TdmBranding::GetProgramName());

        // Open the fake module as the module chooser would.
        model::TSkarvelProject* project = model::dmSkarvel->Project();
        // Makes a new position of the fake module's application current, so the chosen-position
        // change code below opens the fake module.
        project->SetCurrentPosition(NewPosition(project->Positions(), model::TSkarvelApplication::AL));
        log << QStringLiteral("--- choose");
        // The assertions right after this expect the module's forms to exist as soon as this call
        // returns.
        project->QueueNotifyChange(model::ccPositionChosen, true);
        ASSERT_NE(program.MainWindow()->FormApp(), nullptr);
        // The module's form must sit inside the main window's main panel.
        EXPECT_EQ(program.MainWindow()->FormApp()->parentWidget(), program.MainWindow()->pnlMain());
        // Once the module is open, the title grows to the program name, the module name and a
        // language text.
        EXPECT_EQ(program.MainWindow()->windowTitle(),
                  TdmBranding::GetProgramName() + " - Fake module - " + model::GetLanguageText(20000361));

        log << QStringLiteral("--- close");
        // A zero-delay timer closes the window from inside the loop that Exec runs. Exec then
        // returns 0, and "message loop ended" follows "--- close" in the log.
        QTimer::singleShot(0, program.MainWindow(), [&program] { program.MainWindow()->close(); });
        EXPECT_EQ(program.Exec(), 0);
        // Frees the main window, the branding and the data module, then finalises the units. This
        // produces the tail of the expected list.
        program.Shutdown();
    }
    // All three frame globals must be null once the program is gone.
    EXPECT_EQ(model::dmSkarvel, nullptr);
    EXPECT_EQ(dmBranding, nullptr);
    EXPECT_EQ(frmSkarvelMain, nullptr);

    // The units initialise before any frame step and finalise in reverse order after the data
    // module is freed. The module's forms are freed before the main window is.
    const QStringList expected = {
        "statistics initialised",
        "update initialised",
        "units initialised",
        "language bound",
        "data module created",
        "branding created",
        "main window created",
        "main window shown",
        "--- choose",
        // Code 1 creates the forms; the module's first page code runs after code 1 has reached them.
        "ribbon created",
        "ribbon PrepareForm",
        "main created",
        "main PrepareForm",
        "main LoadResStrings",
        "main Init",
        "main NotifyChange 1",
        "ribbon NotifyChange 1",
        "main NotifyChange 2",
        "ribbon NotifyChange 2",
        "--- close",
        "message loop ended",
        // The main window takes the module's forms with it, while the project still exists.
        "main freed",
        "ribbon freed",
        "main window freed",
        "branding freed",
        "data module freed",
        "update finalised",
        "statistics finalised",
        "units finalised",
    };
    // QStringList equality compares both count and order, so an extra, missing or repeated line
    // fails as well.
    EXPECT_EQ(log, expected);
}

// HN has no registered module, so opening it must show one message, keep the module chooser
// visible and create no module forms.
TEST(SkarvelProgram, AModuleThatIsNotRegisteredOpensNothing)
{
    testing::ClearUserState();
    TSkarvelProgram program;
    program.Start(*qApp, {});
    model::TSkarvelProject* project = model::dmSkarvel->Project();
    project->SetCurrentPosition(NewPosition(project->Positions(), model::TSkarvelApplication::HN));
    // Answers the next modal dialog with "OK" and records how often it was answered and the text
    // it showed.
    auto answer = testing::AnswerNextModal(QStringLiteral("OK"));
    EXPECT_FALSE(program.MainWindow()->OpenModuleForm());
    EXPECT_EQ(answer->answered, 1);
    EXPECT_EQ(answer->seenText, model::GetLanguageText(20001232));
    EXPECT_TRUE(program.MainWindow()->FormSelectApp()->isVisible());
    EXPECT_EQ(program.MainWindow()->FormApp(), nullptr);
    EXPECT_EQ(program.MainWindow()->FormAppRibbon(), nullptr);
    // Shuts down explicitly before the program object leaves scope.
    program.Shutdown();
}

} // namespace
} // namespace app
