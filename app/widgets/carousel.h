// A carousel of picture cards on an ellipse: the focused card in front at full size, the others
// behind it, smaller and half transparent. Turning to another card is animated.
#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace app {

class TCarousel : public QWidget
{
    Q_OBJECT
public:
    // Draws the caption of a card into its caption rectangle.
    using TCaptionPainter =
        std::function<void(QPainter& aPainter, const QRect& aRect, int aIndex, bool aFocused)>;

    explicit TCarousel(QWidget* aParent = nullptr);
    ~TCarousel() override;

    void SetCards(const QList<QImage>& aPictures);
    int Count() const { return int(FPictures.size()); }
    void SetCaptionPainter(TCaptionPainter aPainter);

    int FocusedIndex() const { return FFocused; }
    // Focuses a card (bounded to the cards); the turn is animated unless aAnimate is false.
    void SetFocusedIndex(int aIndex, bool aAnimate = true);
    // The next or previous card; at the last or the first card the focus stays.
    void FocusNext();
    void FocusPrevious();
    bool Animating() const;

    // Where a card is drawn now, and the front-most card at a point (-1: none).
    QRect CardRect(int aIndex) const;
    int CardAt(const QPoint& aPosition) const;

    // The look: the turn's duration, the alpha of the cards behind, their scale from the back to the
    // front, the card size at full scale and the height of its caption strip.
    static constexpr int kAnimationMs = 850;
    static constexpr int kBackgroundAlpha = 125;
    static constexpr double kBackScaleStart = 0.5;
    static constexpr double kBackScaleEnd = 0.8;
    static constexpr int kCardWidth = 402;
    static constexpr int kCardHeight = 252;
    static constexpr int kCaptionHeight = 26;

signals:
    // A card was clicked; it is the focused card by then.
    void cardClicked(int aIndex);

protected:
    void paintEvent(QPaintEvent* aEvent) override;
    void mousePressEvent(QMouseEvent* aEvent) override;
    void keyPressEvent(QKeyEvent* aEvent) override;

private:
    struct TPlacement
    {
        QRectF Rect;
        double Depth; // 1 in front, -1 at the back
        double Scale;
        int Alpha;
    };
    TPlacement Placement(int aIndex) const;
    QSizeF CardSize() const;

    QList<QImage> FPictures;
    TCaptionPainter FCaptionPainter;
    int FFocused = 0;
    // The turn of the carousel in cards: the card at this position stands in front.
    double FPosition = 0;
    QVariantAnimation* FAnimation;
};

} // namespace app
