// The note at an input field.
#include "app/widgets/field_note.h"

#include <QEvent>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace app {

namespace {

// The widest a note grows before its text wraps, in pixels.
constexpr int kMaxWidth = 320;

} // namespace

TFieldNote::TFieldNote(QWidget* aAnchor, const QRect& aRect, const QString& aText, bool aBeside)
    : QLabel(aAnchor->window()), FAnchor(aAnchor)
{
    setObjectName(QStringLiteral("FieldNote"));
    // Drawn as the desktop draws a tooltip, but a child of the field's window: it moves and hides
    // with the window and takes neither the focus nor a click.
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(3);
    setWordWrap(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setText(aText);
    // One line where it fits, wrapped at kMaxWidth where it does not.
    const int frame = 2 * (frameWidth() + margin());
    const int width = std::min(fontMetrics().horizontalAdvance(aText) + frame + 2, kMaxWidth);
    resize(width, heightForWidth(width));

    // Beside a field, where it hides no other field of its page (the next one is below it); below a
    // cell, whose next one is beside it. Below where the window has no room beside, above where it
    // has none below either.
    QWidget* window = parentWidget();
    const QRect anchored(aAnchor->mapTo(window, aRect.topLeft()), aRect.size());
    QPoint at(anchored.right() + 4, anchored.center().y() - height() / 2);
    if (!aBeside || at.x() + width > window->width()) {
        at = QPoint(anchored.left(), anchored.bottom() + 2);
        if (at.y() + height() > window->height())
            at.setY(anchored.top() - 2 - height());
    }
    at.setX(std::clamp(at.x(), 0, std::max(0, window->width() - width)));
    at.setY(std::clamp(at.y(), 0, std::max(0, window->height() - height())));
    move(at);
    raise();
    show();

    aAnchor->installEventFilter(this);
    connect(aAnchor, &QObject::destroyed, this, &QObject::deleteLater);
    QTimer::singleShot(kShowMs, this, &QObject::deleteLater);
}

TFieldNote* TFieldNote::Show(QWidget* aField, const QString& aText)
{
    return aField != nullptr ? Show(aField, aField->rect(), aText, true) : nullptr;
}

TFieldNote* TFieldNote::Show(QWidget* aAnchor, const QRect& aRect, const QString& aText)
{
    return Show(aAnchor, aRect, aText, false);
}

TFieldNote* TFieldNote::Show(QWidget* aAnchor, const QRect& aRect, const QString& aText, bool aBeside)
{
    if (aAnchor == nullptr)
        return nullptr;
    // A field that leaves the focus as its page is replaced has no place on the window any more: its
    // note would stand over the page shown now.
    if (!aAnchor->isVisibleTo(aAnchor->window()))
        return nullptr;
    // deleteLater, not delete: the old note may be what is being handled right now.
    if (TFieldNote* old = Of(aAnchor)) {
        old->hide();
        old->FAnchor = nullptr;
        old->deleteLater();
    }
    return new TFieldNote(aAnchor, aRect, aText, aBeside);
}

TFieldNote* TFieldNote::Of(const QWidget* aAnchor)
{
    if (aAnchor == nullptr)
        return nullptr;
    for (TFieldNote* note :
         aAnchor->window()->findChildren<TFieldNote*>(QString(), Qt::FindDirectChildrenOnly))
        if (note->FAnchor == aAnchor && !note->isHidden())
            return note;
    return nullptr;
}

// Typing into the field again answers the note. The note stands on the window, not on the field's
// page, so it goes itself when the field is hidden: by itself, with its row or with its page when
// another page is shown. A hide the window system sends (the window minimised) is none of these; the
// note hides and returns with its window.
bool TFieldNote::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aWatched != FAnchor || isHidden())
        return false;
    if (aEvent->type() == QEvent::KeyPress || (aEvent->type() == QEvent::Hide && !aEvent->spontaneous())) {
        hide();
        deleteLater();
    }
    return false;
}

} // namespace app
