// The print preview behind the main window's command: prepare the open module's report and show it
// in the preview.
#pragma once

class QWidget;

namespace app {

class TfrmApp;
class TfrmSkarvelPrintPreview;

// Prepares the report of aForm into a fresh buffer, with the progress window over aParent while it
// runs, and shows it in aPreview, or the failure. True when a report is shown. When the user
// stops it with the progress window's Cancel, no failure is shown and aCancelled (when given) is
// set.
bool RefreshPrintPreview(TfrmApp& aForm, TfrmSkarvelPrintPreview& aPreview, QWidget* aParent,
                         bool* aCancelled = nullptr);

// The main window's print preview (its PrintPreview service): shows the preview of aForm's report
// modally; true when the preview ended showing a report, false also when preparing it threw or the
// user stopped it (the preview is then not shown, or closes).
bool ShowPrintPreview(QWidget* aParent, TfrmApp& aForm);

} // namespace app
