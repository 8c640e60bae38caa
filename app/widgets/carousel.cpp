// The carousel: placement of the cards on the ellipse, painting back to front, the animated turn.
#include "app/widgets/carousel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

// The animation is a child of the widget. Each of its steps moves FPosition and repaints, while
// FFocused already holds the target of the turn.
TCarousel::TCarousel(QWidget* aParent) : QWidget(aParent), FAnimation(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("grdApplication"));
    setFocusPolicy(Qt::StrongFocus);
    FAnimation->setDuration(kAnimationMs);
    FAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(FAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& aValue) {
        FPosition = aValue.toDouble();
        update();
    });
}

TCarousel::~TCarousel() = default;

void TCarousel::SetCards(const QList<QImage>& aPictures)
{
    FAnimation->stop();
    FPictures = aPictures;
    // The focus is kept within the new cards, and 0 when there are none. For example, focus 5 with
    // three new cards becomes 2. The position then jumps to it without animation.
    FFocused = std::clamp(FFocused, 0, std::max(0, Count() - 1));
    FPosition = FFocused;
    update();
}

void TCarousel::SetCaptionPainter(TCaptionPainter aPainter)
{
    FCaptionPainter = std::move(aPainter);
    update();
}

void TCarousel::SetFocusedIndex(int aIndex, bool aAnimate)
{
    // With no cards the call does nothing, and FFocused keeps its value.
    if (Count() == 0)
        return;
    aIndex = std::clamp(aIndex, 0, Count() - 1);
    FFocused = aIndex;
    FAnimation->stop();
    // The turn starts from the current FPosition, so a turn that is interrupted continues smoothly
    // from where the carousel stands. When the position already equals the target, it is set
    // directly.
    if (aAnimate && std::abs(FPosition - aIndex) > 1e-9) {
        FAnimation->setStartValue(FPosition);
        FAnimation->setEndValue(double(aIndex));
        FAnimation->start();
    } else {
        FPosition = aIndex;
        update();
    }
}

void TCarousel::FocusNext()
{
    if (FFocused + 1 < Count())
        SetFocusedIndex(FFocused + 1);
}

void TCarousel::FocusPrevious()
{
    if (FFocused > 0)
        SetFocusedIndex(FFocused - 1);
}

bool TCarousel::Animating() const
{
    return FAnimation->state() == QAbstractAnimation::Running;
}

QSizeF TCarousel::CardSize() const
{
    // Full size when it fits, else shrunk to the widget.
    const double fit =
        std::min({1.0, width() * 0.6 / kCardWidth, height() * 0.6 / (kCardHeight + kCaptionHeight)});
    return QSizeF(kCardWidth * fit, (kCardHeight + kCaptionHeight) * fit);
}

TCarousel::TPlacement TCarousel::Placement(int aIndex) const
{
    const int n = std::max(1, Count());
    // The cards stand evenly on the ellipse; the card at FPosition in front.
    const double angle = (aIndex - FPosition) * 2 * std::numbers::pi / n;
    const double depth = std::cos(angle);
    // How far round the card is: 0 in front, 1 at the back; within one card of the front the card
    // grows from the background scale to full size.
    const double away = std::abs(std::remainder(angle, 2 * std::numbers::pi)) / std::numbers::pi;
    const double step = n > 1 ? 2.0 / n : 1.0;
    double scale;
    double alpha;
    // With n = 4, step is 0.5. The front card (away 0) gets scale 1 and alpha 255. Card 1 (away
    // 0.5) gets t = 0 in the else branch, so scale 0.8 and alpha 125. Card 2 (away 1) gets t = 1,
    // so scale 0.5.
    if (away < step) {
        const double t = away / step;
        scale = 1.0 + (kBackScaleEnd - 1.0) * t;
        alpha = 255 + (kBackgroundAlpha - 255) * t;
    } else {
        // With two cards, step is 1, so 1 - step would be 0. The 1e-9 floor keeps the back card at
        // t = 0 and scale 0.8 instead of dividing by zero.
        const double t = (away - step) / std::max(1e-9, 1 - step);
        scale = kBackScaleEnd + (kBackScaleStart - kBackScaleEnd) * t;
        alpha = kBackgroundAlpha;
    }
    const QSizeF card = CardSize() * scale;
    // The cards beside the front one stay inside the widget.
    const double sideWidth = CardSize().width() * kBackScaleEnd;
    // radiusX lies between 0 and 350 and leaves room for a side card at scale 0.8 plus a 16 px
    // margin. The depth then moves front cards down and back cards up by up to 12% of the height.
    const double radiusX = std::clamp((width() - sideWidth) / 2 - 16, 0.0, 350.0);
    const double radiusY = height() * 0.12;
    // The next card stands to the left of the focused one, the previous one to the right.
    const QPointF centre(width() / 2.0 - radiusX * std::sin(angle), height() * 0.46 + radiusY * depth);
    return {QRectF(centre - QPointF(card.width() / 2, card.height() / 2), card), depth, scale,
            int(std::lround(alpha))};
}

QRect TCarousel::CardRect(int aIndex) const
{
    // An index outside the cards gives an empty rectangle.
    return aIndex >= 0 && aIndex < Count() ? Placement(aIndex).Rect.toAlignedRect() : QRect();
}

int TCarousel::CardAt(const QPoint& aPosition) const
{
    // Where cards overlap, the one with the greatest depth wins, which is the one painted on top.
    // -2 lies below any cosine.
    int best = -1;
    double bestDepth = -2;
    for (int i = 0; i < Count(); ++i) {
        const TPlacement p = Placement(i);
        if (p.Rect.contains(aPosition) && p.Depth > bestDepth) {
            best = i;
            bestDepth = p.Depth;
        }
    }
    return best;
}

void TCarousel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    QList<int> order;
    for (int i = 0; i < Count(); ++i)
        order << i;
    // Sorting by ascending depth paints the back cards first, so nearer cards cover them.
    std::sort(order.begin(), order.end(),
              [this](int a, int b) { return Placement(a).Depth < Placement(b).Depth; });
    for (int i : order) {
        const TPlacement p = Placement(i);
        painter.setOpacity(p.Alpha / 255.0);
        const QRectF rect = p.Rect;
        // The caption strip keeps its share of the full-size card, 26 of 278, at every scale.
        const double captionHeight = kCaptionHeight * rect.height() / (kCardHeight + kCaptionHeight);
        const QRectF pictureRect(rect.left(), rect.top(), rect.width(), rect.height() - captionHeight);
        painter.fillRect(rect, QColor(255, 255, 255));
        const QImage& picture = FPictures[i];
        if (!picture.isNull()) {
            // Proportional, centred in the picture area.
            const QSizeF size =
                QSizeF(picture.size()).scaled(pictureRect.size() - QSizeF(8, 8), Qt::KeepAspectRatio);
            painter.drawImage(
                QRectF(pictureRect.center() - QPointF(size.width() / 2, size.height() / 2), size), picture);
        }
        const QRect captionRect =
            QRectF(rect.left(), rect.bottom() - captionHeight, rect.width(), captionHeight).toRect();
        // The caption is drawn at the card's opacity, so behind the front card it fades along with
        // the picture.
        if (FCaptionPainter)
            FCaptionPainter(painter, captionRect, i, i == FFocused);
        painter.setPen(QColor(200, 206, 214));
        painter.setBrush(Qt::NoBrush);
        // The half-pixel inset keeps the 1 px antialiased border inside the card's rectangle.
        painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void TCarousel::mousePressEvent(QMouseEvent* aEvent)
{
    // Only a left click on a card is handled here. Everything else goes to QWidget.
    const int card = aEvent->button() == Qt::LeftButton ? CardAt(aEvent->position().toPoint()) : -1;
    if (card < 0) {
        QWidget::mousePressEvent(aEvent);
        return;
    }
    // Taking the keyboard focus makes the arrow keys work after a click. The signal comes after
    // SetFocusedIndex, so FocusedIndex() already returns the clicked card.
    setFocus(Qt::MouseFocusReason);
    SetFocusedIndex(card);
    emit cardClicked(card);
}

void TCarousel::keyPressEvent(QKeyEvent* aEvent)
{
    switch (aEvent->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        FocusNext();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        FocusPrevious();
        break;
    default:
        QWidget::keyPressEvent(aEvent);
        return;
    }
    // Only the arrow keys handled above are accepted. Any other key has already gone to QWidget.
    aEvent->accept();
}

} // namespace app
