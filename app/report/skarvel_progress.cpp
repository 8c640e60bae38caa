// The progress window of the print preview.
#include "app/report/skarvel_progress.h"

#include "model/get_resources.h"

#include <QApplication>

namespace app {

namespace {

constexpr std::int32_t cTextCancel = 20000124;
// The longest the window waits between two rounds of its events while the steps come quickly: a
// frame of the bar's animation.
constexpr qint64 cEventIntervalMs = 20;

} // namespace

TfrmSkarvelProgress::TfrmSkarvelProgress(QWidget* aParent)
    : QProgressDialog(aParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSkarvelProgress"));
    setWindowModality(Qt::ApplicationModal);
    // Minimum and maximum 0: the bar runs without an end (marquee). The window shows when told,
    // not after a delay of its own.
    setRange(0, 0);
    setMinimumDuration(0);
    setAutoReset(false);
    setAutoClose(false);
    setCancelButtonText(model::GetLanguageText(cTextCancel));
    // Escape rejects the dialog: a stop like the button's.
    connect(this, &QDialog::rejected, this, &QProgressDialog::cancel);
    setMinimumWidth(320);
}

void TfrmSkarvelProgress::SetCaption(const QString& strCaption)
{
    setWindowTitle(strCaption);
}

void TfrmSkarvelProgress::ShowNow()
{
    if (const QWidget* parent = parentWidget())
        move(parent->frameGeometry().center() - rect().center());
    show();
    QApplication::processEvents();
    FSinceEvents.start();
}

bool TfrmSkarvelProgress::Step()
{
    if (!FSinceEvents.isValid() || FSinceEvents.elapsed() >= cEventIntervalMs) {
        QApplication::processEvents();
        FSinceEvents.start();
    }
    return Cancelled();
}

} // namespace app
