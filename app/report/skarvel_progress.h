// The small window that shows a running preparation: a progress bar without end and a Cancel
// button.
#pragma once

#include "app/report/report_progress.h"

#include <QElapsedTimer>
#include <QProgressDialog>

namespace app {

// Centred on its parent and modal while it is shown, as Qt's progress dialogs are: the
// preparation lets it handle its events between its steps, so it repaints and takes a press of
// Cancel (or Escape), which hides it and asks the preparation to stop. Nothing else of the program
// takes input meanwhile.
class TfrmSkarvelProgress : public QProgressDialog, public TReportProgress
{
public:
    explicit TfrmSkarvelProgress(QWidget* aParent = nullptr);

    void SetCaption(const QString& strCaption);
    // Shows the window centred on its parent and paints it before the work starts.
    void ShowNow();

    // Handles the pending events unless the last time was only a moment ago (a step may be short).
    bool Step() override;
    bool Cancelled() const override { return wasCanceled(); }

private:
    QElapsedTimer FSinceEvents;
};

} // namespace app
