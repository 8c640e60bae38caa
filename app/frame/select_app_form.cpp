// The module chooser's mechanism: keys, wheel and clicks on the carousel.
#include "app/frame/select_app_form.h"

#include "app/widgets/carousel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace app {

// Builds the module chooser: a carousel of cards that fills the main layout on a white background,
// with a logo label pinned to the top-right corner. An event filter on the carousel sees its
// events first. Return or Enter runs SetApplication, and so does a card click, through the
// cardClicked signal. Arrow keys and wheel turns move the focus. Each card's caption is drawn by a
// painter callback that forwards to the virtual caption method. The main window calls
// InitApplication when it is shown with the chooser visible.
TfrmSelectApp::TfrmSelectApp(QWidget* aParent)
    : TfrmCustom(aParent), FCarousel(new TCarousel(this)), FLogo(new QLabel(this))
{
    setObjectName(QStringLiteral("frmSelectApp"));
    resize(800, 600);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    setPalette(white);
    lgMain()->addWidget(FCarousel);
    // Installing the filter on the carousel lets eventFilter see its key and wheel events first;
    // an event the filter returns true for never reaches the carousel.
    FCarousel->installEventFilter(this);
    FCarousel->SetCaptionPainter([this](QPainter& aPainter, const QRect& aRect, int aIndex, bool aFocused) {
        bool done = false;
        glvApplicationCustomDrawRecordCaption(aPainter, aRect, aIndex, aFocused, done);
    });
    QObject::connect(FCarousel, &TCarousel::cardClicked, this, [this] { SetApplication(); });
    FLogo->setObjectName(QStringLiteral("imgLogo"));
    // Mouse events pass through the logo, so a click on a card lying under it still reaches the
    // carousel.
    FLogo->setAttribute(Qt::WA_TransparentForMouseEvents);
}

TfrmSelectApp::~TfrmSelectApp() = default;

void TfrmSelectApp::InitApplication()
{
    // With 5 cards this focuses index 2, with 4 cards also index 2.
    FCarousel->SetFocusedIndex(FCarousel->Count() / 2, false);
}

void TfrmSelectApp::LoadResStrings()
{
    // A repaint is enough because captions are painted on demand by the caption callback, not
    // stored in the cards.
    FCarousel->update();
}

void TfrmSelectApp::glvApplicationCustomDrawRecordCaption(QPainter& aPainter, const QRect& aRect, int aIndex,
                                                          bool, bool& aDone)
{
    // The default caption is the card's 1-based number: index 0 shows "1".
    aPainter.drawText(aRect, Qt::AlignCenter, QString::number(aIndex + 1));
    aDone = true;
}

void TfrmSelectApp::SetApplication() {}

bool TfrmSelectApp::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aWatched == FCarousel && aEvent->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(aEvent);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            SetApplication();
            return true;
        // The arrow keys turn the carousel the other way round than the carousel's own keys.
        case Qt::Key_Left:
            FCarousel->FocusNext();
            return true;
        case Qt::Key_Right:
            FCarousel->FocusPrevious();
            return true;
        case Qt::Key_Up:
            FCarousel->FocusNext();
            return true;
        case Qt::Key_Down:
            FCarousel->FocusPrevious();
            return true;
        default:
            break;
        }
    } else if (aWatched == FCarousel && aEvent->type() == QEvent::Wheel) {
        // Away from the user: the next card; toward the user: the previous one; no wrap at the ends.
        const int delta = static_cast<QWheelEvent*>(aEvent)->angleDelta().y();
        // A zero vertical delta, as from a purely horizontal scroll, moves nothing but is still
        // consumed.
        if (delta > 0)
            FCarousel->FocusNext();
        else if (delta < 0)
            FCarousel->FocusPrevious();
        return true;
    }
    // Other events, and all events of other watched objects, go to the base class's filter.
    return TfrmCustom::eventFilter(aWatched, aEvent);
}

void TfrmSelectApp::resizeEvent(QResizeEvent* aEvent)
{
    TfrmCustom::resizeEvent(aEvent);
    FLogo->adjustSize();
    // Keeps the logo 8 pixels from the top and right edges: in an 800-wide form, a 100-wide logo
    // lands at x = 692.
    FLogo->move(width() - FLogo->width() - 8, 8);
    FLogo->raise();
}

} // namespace app
