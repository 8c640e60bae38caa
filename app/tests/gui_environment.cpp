// The Qt application of the frame's test program and the shared test helpers: every test runs with
// a home folder of its own, the program's fonts and its skin.
#include "app/tests/gui_fixture.h"

#include "app/platform/fonts.h"
#include "core/objectstore/registry_helper.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "testsupport/isolated_home.h"
#include "testsupport/modal_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace app::testing {

namespace {

// Created in the environment's SetUp and deleted in its TearDown; TestHome gives an empty string
// while it is null.
QTemporaryDir* gHome = nullptr;

// Registered once as a global environment, so gtest runs SetUp before the first test and TearDown
// after the last.
class GuiEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        gHome = new QTemporaryDir;
        ASSERT_TRUE(gHome->isValid());
        // The home is pointed at the temporary folder before the QApplication exists.
        ASSERT_TRUE(testsupport::UseIsolatedHome(gHome->path()));
        // Static because QApplication keeps references to argc and argv, which must outlive it.
        static int argc = 1;
        static char name[] = "app_tests";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QApplication>(argc, argv);
        QApplication::setApplicationName(QStringLiteral("VyxSkarvel"));
        testsupport::InstallModalGuard(*application);
        InstallFontSubstitutions();
    }

    void TearDown() override
    {
        // The data module and the resources go while the QApplication still exists; the
        // application goes next, and the temporary home last.
        model::dmSkarvel.reset();
        model::GlobalResources.reset();
        application.reset();
        delete gHome;
        gHome = nullptr;
    }

private:
    std::unique_ptr<QApplication> application;
};

// A namespace-scope initializer, so the environment is registered before main runs the tests;
// gtest takes ownership of it.
const ::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace

QString TestHome()
{
    return gHome != nullptr ? gHome->path() : QString();
}

void ClearUserState()
{
    // Removes the current user's settings file and the program's data folder below the test home.
    QFile::remove(objectstore::TRegistryHelper::SettingsFile(objectstore::HKEY_CURRENT_USER));
    QDir(TestHome() + QStringLiteral("/data/Vyx")).removeRecursively();
}

bool WaitFor(const std::function<bool()>& aCondition, int aTimeoutMs)
{
    // Returns the condition's value at the end, so false means the timeout passed first.
    return QTest::qWaitFor(aCondition, aTimeoutMs);
}

namespace {

// The callback runs later, once a dialog's exec() starts. The shared TModalAnswer is captured by
// both sides, so the test can read it after this returns.
std::shared_ptr<TModalAnswer> AnswerModal(const QString& aButtonText, int aTimeoutMs, bool aActivate)
{
    auto answer = std::make_shared<TModalAnswer>();
    testsupport::OnNextModal(
        [answer, aButtonText, aActivate](QWidget* aWindow) {
            if (aActivate) {
                // As a desktop activates a new dialog, which takes the focus from the window below.
                aWindow->activateWindow();
                QApplication::setActiveWindow(aWindow);
                // Fails the test, but still answers, if the dialog is not the active window within
                // 5 s.
                EXPECT_TRUE(
                    QTest::qWaitFor([aWindow] { return QApplication::activeWindow() == aWindow; }, 5000));
            }
            auto* dialog = qobject_cast<QDialog*>(aWindow);
            // A modal window that is no QDialog fails the test and is closed, so its event loop
            // ends.
            if (dialog == nullptr) {
                ADD_FAILURE() << "not a dialog: " << aWindow->windowTitle().toStdString();
                aWindow->close();
                return;
            }
            answer->seenTitle = dialog->windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                answer->seenText = box->text();
                for (QAbstractButton* button : box->findChild<QDialogButtonBox*>()->buttons())
                    answer->buttons << button->text();
            } else {
                // Dialogs other than message boxes have no text to read, so their title takes its
                // place.
                answer->seenText = dialog->windowTitle();
            }
            // Set before the button is pressed, so it is 1 even when the dialog is rejected.
            answer->answered = 1;
            if (aButtonText.isEmpty()) {
                dialog->reject();
                return;
            }
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
                // Mnemonic markers are dropped, so "&Yes" matches "Yes".
                if (button->text().remove(QLatin1Char('&')) == aButtonText) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
            }
            ADD_FAILURE() << "no button " << aButtonText.toStdString() << " in "
                          << answer->seenText.toStdString();
            // Rejecting after the failure ends exec(), so the test does not hang on the dialog.
            dialog->reject();
        },
        aTimeoutMs);
    return answer;
}

} // namespace

std::shared_ptr<TModalAnswer> AnswerNextModal(const QString& aButtonText, int aTimeoutMs)
{
    return AnswerModal(aButtonText, aTimeoutMs, false);
}

std::shared_ptr<TModalAnswer> AnswerNextModalOnceActive(const QString& aButtonText, int aTimeoutMs)
{
    return AnswerModal(aButtonText, aTimeoutMs, true);
}

void FrameTest::SetUp()
{
    ClearUserState();
    // The language of a fresh user: German, bound anew from the cleared settings.
    model::GlobalResources.reset();
    model::dmSkarvel = std::make_unique<model::TdmSkarvel>();
}

void FrameTest::TearDown()
{
    model::dmSkarvel.reset();
}

} // namespace app::testing
