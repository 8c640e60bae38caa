// The small window that shows a running preparation: one progress bar without end.
#pragma once

#include <QDialog>

class QProgressBar;

namespace app {

// Without border icons, centred on its parent; shown without a message loop of its own, so it is
// painted once when shown.
class TfrmSkarvelProgress : public QDialog
{
public:
    explicit TfrmSkarvelProgress(QWidget* aParent = nullptr);

    void SetCaption(const QString& strCaption);
    // Shows the window centred on its parent and paints it before the work starts.
    void ShowNow();
    QProgressBar* pbProgress() const { return FProgress; }

private:
    QProgressBar* FProgress;
};

} // namespace app
