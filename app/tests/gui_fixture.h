// Test support of the frame's GUI tests: the Qt application of the test program (created once by
// gui_environment.cpp, over a home folder of its own), a fixture with the data module, and helpers
// that answer modal boxes and wait for events.
#pragma once

#include "core/objectstore/tests/message_capture.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

class QWidget;

namespace app::testing {

// The folder that stands for the user's home during the test run: the XDG config, data, cache and
// documents folders and both settings files lie below it.
QString TestHome();

// Deletes the settings files and the user's data folder of the program, so a test starts as on a
// fresh machine.
void ClearUserState();

// Waits, handling events, until the condition holds or the time is up; returns the condition.
bool WaitFor(const std::function<bool()>& aCondition, int aTimeoutMs = 30000);

// Answers the next modal dialog that opens within the timeout (testsupport::OnNextModal, once the
// dialog's exec() runs): clicks its button whose text, without '&', equals aButtonText, or rejects it
// when aButtonText is empty. The returned count goes to 1 once it has answered. A modal dialog that
// no answer waits for fails the test (testsupport/modal_dialogs.h).
struct TModalAnswer
{
    int answered = 0;
    QString seenText; // the text of a QMessageBox, or the window title of another dialog
    QString seenTitle;
    QStringList buttons; // the texts of a QMessageBox's buttons, in the order of its button box
};
std::shared_ptr<TModalAnswer> AnswerNextModal(const QString& aButtonText, int aTimeoutMs = 30000);
// The same, once the dialog has become the active window as a desktop makes it: the window below
// loses the focus first (its focused control gets the focus-out a user's desktop gives it).
std::shared_ptr<TModalAnswer> AnswerNextModalOnceActive(const QString& aButtonText, int aTimeoutMs = 30000);

// A test of forms: a fresh user state and the data module over the shipped data folder of the build
// (the project, the catalogue), freed after the test. Store messages are captured, not shown.
class FrameTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    objectstore::testing::MessageCapture storeMessages;
};

} // namespace app::testing
