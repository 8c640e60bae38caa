// The progress window of the print preview.
#include "app/report/skarvel_progress.h"

#include <QApplication>
#include <QProgressBar>
#include <QVBoxLayout>

namespace app {

TfrmSkarvelProgress::TfrmSkarvelProgress(QWidget* aParent)
    : QDialog(aParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FProgress(new QProgressBar(this))
{
    setObjectName(QStringLiteral("frmSkarvelProgress"));
    setModal(false);
    // Minimum and maximum 0: the bar runs without an end (marquee).
    FProgress->setRange(0, 0);
    FProgress->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(FProgress);
    setFixedSize(320, 60);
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
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace app
