// The base of every module's main form: the input, graphic, result and message panels, the
// separator line, the message list and the view menu over the graphic.
#pragma once

#include "app/frame/custom_form.h"

#include <QElapsedTimer>

#include <memory>

class QBuffer;
class QFrame;
class QLabel;
class QListWidget;
class QTimer;
class QVBoxLayout;

namespace cad {
class TGLOffscreenTarget;
}

namespace app {

class TRotaryMenu;
struct TReportFailure;

// The font size of the message list, in points at 96 pixels per inch.
inline constexpr int kMessageFontPointSize = 8;

class TfrmApp : public TfrmCustom
{
public:
    explicit TfrmApp(QWidget* aParent = nullptr);
    ~TfrmApp() override;

    // Fills the report's data containers with the module's content (the module's report writer).
    virtual void ReportFillContent() = 0;
    // The header, the module's content, then the sends and the print into aStream (a fresh buffer,
    // open for reading and writing). False, with the failed step and code in aFailure, when any
    // step fails; the data of a failed run is discarded, never sent with the next.
    bool ReportPrepare(QBuffer& aStream, TReportFailure* aFailure = nullptr);
    // The report header (the static data of "Master"): title, customer logo, project, program
    // version, page text and the maker's footer.
    void FillReportHeader();
    // The module's title, for the report header and the main window's caption.
    virtual QString GetAppName() const = 0;
    // The module's reaction to the mouse wheel, which the main window forwards.
    virtual void DoFormMouseWheel(Qt::KeyboardModifiers aShift, int aWheelDelta, const QPoint& aMousePos,
                                  bool& aHandled) = 0;

    void Init() override;

    // Where the module shows its input pages (white, inner margin 5) and its 3D view (inner
    // margin 5); each has a vertical layout for the module's widgets.
    QFrame* pnlInput() const { return FInput; }
    QFrame* pnlGraphic() const { return FGraphic; }
    QFrame* pnlBottomLine() const { return FBottomLine; }
    // The result panel (325 x 70) and the message panel (70 high) with its message list.
    QFrame* pnlResult() const { return FResult; }
    QFrame* pnlMessages() const { return FMessages; }
    QListWidget* grdMessages() const { return FMessageList; }
    // Shows the messages, one row each, rows as high as their wrapped text.
    void ShowMessages(const QStringList& aMessages);

    // The button over the graphic's top right corner that opens the view menu, and the menu.
    QLabel* imgGraphicOptions() const { return FGraphicOptions; }
    TRotaryMenu* mdGraphic() const { return FViewMenu; }
    // True while a held zoom item repeats its code.
    bool ZoomRepeating() const;

protected:
    // Two hidden panels that the module's report writer uses as parents of the graphics it draws
    // the report pictures with.
    QWidget* FDrawParent1 = nullptr;
    QWidget* FDrawParent2 = nullptr;

    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void ImgOnMouseEnter();
    void MenuItemMouseDown(int aItemIndex);
    void MenuItemMouseUp(int aItemIndex);
    void ZoomTimer();
    void StopZoom();
    void PlaceGraphicOptions();
    static void QueueUserChange(int aCode);

    QFrame* FInput;
    QFrame* FGraphic;
    QFrame* FBottomLine;
    QFrame* FResult;
    QFrame* FMessages;
    QListWidget* FMessageList;
    QLabel* FGraphicOptions;
    TRotaryMenu* FViewMenu;
    QTimer* FZoomTimer;
    QElapsedTimer FZoomClock;
    qint64 FZoomTicks = 0;
    int FZoomCode = 0;
    // The offscreen context of the report pictures, made at the first report and kept for the
    // later ones (the driver compiles its state for a context once); its framebuffers are freed
    // after each report.
    std::unique_ptr<cad::TGLOffscreenTarget> FPictureTarget;
};

} // namespace app
