// Modal dialogs in the GUI tests: a test answers every modal dialog it opens, and a dialog that no
// answer waits for fails the running test at once instead of holding it until the test times out.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

namespace testsupport {

// What a test does with the dialog it opens: clicks a button, reads its texts, closes it.
using ModalAnswer = std::function<void(QWidget* aDialog)>;

namespace detail {

struct PendingAnswer
{
    ModalAnswer answer;
    const ::testing::TestInfo* test = nullptr; // the test that queued it
    QElapsedTimer queued;
    qint64 timeoutMs = 0;
};

inline std::deque<PendingAnswer>& pendingAnswers()
{
    static std::deque<PendingAnswer> answers;
    return answers;
}

// The oldest answer that the running test queued and that has not timed out; answers of earlier
// tests and old answers are dropped on the way.
inline ModalAnswer takeAnswer()
{
    const ::testing::TestInfo* running = ::testing::UnitTest::GetInstance()->current_test_info();
    auto& answers = pendingAnswers();
    while (!answers.empty()) {
        PendingAnswer next = std::move(answers.front());
        answers.pop_front();
        if (next.test == running && next.queued.elapsed() <= next.timeoutMs)
            return std::move(next.answer);
    }
    return {};
}

// Built as a QString: GCC 12 at -O3 warns falsely (-Wrestrict, inside
// char_traits.h) on `"\"" + std::string&&`.
inline std::string describe(const QWidget& aDialog)
{
    QString text = QLatin1Char('"') + aDialog.windowTitle() + QLatin1Char('"');
    if (const auto* box = qobject_cast<const QMessageBox*>(&aDialog))
        text += QStringLiteral(": ") + box->text();
    text += QStringLiteral(" (") + QLatin1String(aDialog.metaObject()->className()) + QLatin1Char(')');
    return text.toStdString();
}

// Hands each modal window that is shown to the oldest waiting answer, once the dialog's own event
// loop runs; fails the running test and rejects the dialog when no answer waits.
class ModalGuard : public QObject
{
public:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        if (aEvent->type() != QEvent::Show || !aWatched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(aWatched);
        if (!widget->isWindow() || !widget->isModal())
            return false;
        // A progress dialog waits for no answer: it has no event loop of its own, the work it
        // shows handles its events and closes it.
        if (qobject_cast<QProgressDialog*>(widget) != nullptr)
            return false;
        QPointer<QWidget> dialog(widget);
        if (ModalAnswer answer = takeAnswer()) {
            QTimer::singleShot(0, widget, [dialog, answer = std::move(answer)] {
                if (dialog)
                    answer(dialog);
            });
            return false;
        }
        ADD_FAILURE() << "A modal dialog opened that the test does not answer: " << describe(*widget);
        QTimer::singleShot(0, widget, [dialog] {
            if (auto* modal = qobject_cast<QDialog*>(dialog.data()))
                modal->reject();
            else if (dialog)
                dialog->close();
        });
        return false;
    }
};

} // namespace detail

// Queues an answer for the next modal dialog that opens during the running test; it runs once the
// dialog waits for the user. An answer that no dialog took within aTimeoutMs, or that is left when its
// test ends, is dropped: the test sees from its own state that its dialog did not come.
inline void OnNextModal(ModalAnswer aAnswer, int aTimeoutMs = 30000)
{
    detail::PendingAnswer pending;
    pending.answer = std::move(aAnswer);
    pending.test = ::testing::UnitTest::GetInstance()->current_test_info();
    pending.queued.start();
    pending.timeoutMs = aTimeoutMs;
    detail::pendingAnswers().push_back(std::move(pending));
}

// Installs the guard on the application; call once after it is created. Qt's own file, colour and
// print dialogs stand in for the desktop's, so the guard sees them as widgets.
inline void InstallModalGuard(QApplication& aApplication)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    auto* guard = new detail::ModalGuard;
    guard->setParent(&aApplication);
    aApplication.installEventFilter(guard);
}

} // namespace testsupport
