// The rotary pop-up menu: geometry, painting and mouse handling.
#include "app/widgets/rotary_menu.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

namespace {

const QColor kRotaryMenuAccent(38, 125, 212);
const QColor kLight(129, 178, 234);

} // namespace

TRotaryMenu::TRotaryMenu(QWidget* aParent, int aDiameter, double aStartAngle, double aEndAngle)
    : QWidget(aParent, Qt::Popup | Qt::FramelessWindowHint), FStartAngle(aStartAngle), FEndAngle(aEndAngle)
{
    setFixedSize(aDiameter, aDiameter);
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMouseReplay);
    setMask(Shape());
}

QRegion TRotaryMenu::Shape() const
{
    // The disc, cut off a little beyond the items: the side without items is not part of the menu,
    // so it covers nothing there and the mouse leaves it there at once.
    QRect bounds;
    for (int i = 0; i < Count(); ++i) {
        const QPoint c = ItemCenter(i);
        const int r = ItemRadius() + 6;
        bounds |= QRect(c.x() - r, c.y() - r, 2 * r, 2 * r);
    }
    QRect keep = rect();
    if (!bounds.isEmpty()) {
        const QPoint centre = rect().center();
        keep.setLeft(std::min(bounds.left(), centre.x() - ItemRadius()));
        keep.setRight(std::max(bounds.right(), centre.x() + ItemRadius()));
        keep.setTop(std::min(bounds.top(), centre.y() - ItemRadius()));
        keep.setBottom(std::max(bounds.bottom(), centre.y() + ItemRadius()));
    }
    return QRegion(rect(), QRegion::Ellipse).intersected(keep);
}

TRotaryMenu::~TRotaryMenu() = default;

void TRotaryMenu::AddItem(const QString& aName, const QPixmap& aPicture, const QString& aHint)
{
    FItems.push_back({aName, aPicture, aHint});
    setMask(Shape());
    update();
}

QString TRotaryMenu::ItemName(int aIndex) const
{
    return aIndex >= 0 && aIndex < Count() ? FItems[aIndex].Name : QString();
}

QString TRotaryMenu::ItemHint(int aIndex) const
{
    return aIndex >= 0 && aIndex < Count() ? FItems[aIndex].Hint : QString();
}

QPixmap TRotaryMenu::ItemPicture(int aIndex) const
{
    return aIndex >= 0 && aIndex < Count() ? FItems[aIndex].Picture : QPixmap();
}

void TRotaryMenu::SetItemHint(int aIndex, const QString& aHint)
{
    if (aIndex >= 0 && aIndex < Count())
        FItems[aIndex].Hint = aHint;
}

void TRotaryMenu::SetItemPicture(int aIndex, const QPixmap& aPicture)
{
    if (aIndex < 0 || aIndex >= Count())
        return;
    FItems[aIndex].Picture = aPicture;
    update();
}

int TRotaryMenu::ItemRadius() const
{
    return width() * 23 / 250;
}

QPoint TRotaryMenu::ItemCenter(int aIndex) const
{
    if (aIndex < 0 || aIndex >= Count())
        return {};
    const double step = Count() > 1 ? (FEndAngle - FStartAngle) / (Count() - 1) : 0;
    const double angle = (FStartAngle + aIndex * step) * std::numbers::pi / 180;
    const double radius = width() / 2.0 - ItemRadius() - 5;
    const QPointF centre = QRectF(rect()).center();
    // Screen y grows downwards, so counter-clockwise subtracts the sine.
    return QPointF(centre.x() + radius * std::cos(angle), centre.y() - radius * std::sin(angle)).toPoint();
}

int TRotaryMenu::ItemAt(const QPoint& aPosition) const
{
    const int r = ItemRadius();
    for (int i = 0; i < Count(); ++i) {
        const QPoint d = aPosition - ItemCenter(i);
        if (d.x() * d.x() + d.y() * d.y() <= r * r)
            return i;
    }
    return -1;
}

bool TRotaryMenu::Inside(const QPoint& aPosition) const
{
    return mask().contains(aPosition);
}

void TRotaryMenu::PopupAt(const QWidget* aAnchor)
{
    const QPoint centre = aAnchor->mapToGlobal(aAnchor->rect().center());
    QPoint topLeft = centre - QPoint(width() / 2, height() / 2);
    // The part that shows (the items' side of the disc) stays inside the anchor's window: at an edge
    // the menu moves in, away from the anchor's centre.
    const QRect shown = mask().isEmpty() ? rect() : mask().boundingRect();
    const QRect window = aAnchor->window()->geometry();
    QRect placed = shown.translated(topLeft);
    placed.moveRight(std::min(placed.right(), window.right()));
    placed.moveLeft(std::max(placed.left(), window.left()));
    placed.moveBottom(std::min(placed.bottom(), window.bottom()));
    placed.moveTop(std::max(placed.top(), window.top()));
    topLeft = placed.topLeft() - shown.topLeft();
    move(topLeft);
    FPressed = -1;
    FHover = -1;
    show();
}

void TRotaryMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRegion(mask());
    QPainterPath disc;
    disc.addEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    painter.setPen(QPen(kRotaryMenuAccent, 2));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawPath(disc.intersected(outline.simplified()));
    const int r = ItemRadius();
    for (int i = 0; i < Count(); ++i) {
        const QPoint c = ItemCenter(i);
        const QRect circle(c.x() - r, c.y() - r, 2 * r, 2 * r);
        painter.setPen(QPen(kRotaryMenuAccent, 1.5));
        painter.setBrush(i == FPressed ? kRotaryMenuAccent : (i == FHover ? kLight.lighter(115) : kLight));
        painter.drawEllipse(circle);
        const QPixmap& picture = FItems[i].Picture;
        if (!picture.isNull()) {
            const QSize size = picture.deviceIndependentSize().toSize().scaled(QSize(r * 3 / 2, r * 3 / 2),
                                                                               Qt::KeepAspectRatio);
            painter.drawPixmap(QRect(c - QPoint(size.width() / 2, size.height() / 2), size), picture);
        }
    }
}

void TRotaryMenu::mousePressEvent(QMouseEvent* aEvent)
{
    if (!Inside(aEvent->position().toPoint())) {
        close();
        return;
    }
    if (aEvent->button() != Qt::LeftButton)
        return;
    FPressed = ItemAt(aEvent->position().toPoint());
    update();
    if (FPressed >= 0)
        emit itemPressed(FPressed);
}

void TRotaryMenu::mouseReleaseEvent(QMouseEvent* aEvent)
{
    if (aEvent->button() != Qt::LeftButton || FPressed < 0)
        return;
    const int released = FPressed;
    FPressed = -1;
    update();
    emit itemReleased(released);
}

void TRotaryMenu::mouseMoveEvent(QMouseEvent* aEvent)
{
    const QPoint position = aEvent->position().toPoint();
    // A pop-up sees every mouse move while it is open; leaving the disc closes it.
    if (!Inside(position)) {
        close();
        return;
    }
    const int hover = ItemAt(position);
    if (hover != FHover) {
        FHover = hover;
        update();
    }
}

void TRotaryMenu::leaveEvent(QEvent* aEvent)
{
    QWidget::leaveEvent(aEvent);
    close();
}

void TRotaryMenu::hideEvent(QHideEvent* aEvent)
{
    QWidget::hideEvent(aEvent);
    FPressed = -1;
    FHover = -1;
    emit closed();
}

bool TRotaryMenu::event(QEvent* aEvent)
{
    if (aEvent->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(aEvent);
        const int item = ItemAt(help->pos());
        if (FShowHints && item >= 0 && !FItems[item].Hint.isEmpty())
            QToolTip::showText(help->globalPos(), FItems[item].Hint, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(aEvent);
}

} // namespace app
