// A label whose middle part gives way.
#include "app/widgets/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace app {

TElidedLabel::TElidedLabel(QWidget* aParent) : QLabel(aParent)
{
    setTextFormat(Qt::PlainText);
}

void TElidedLabel::SetParts(const QString& aHead, const QString& aMiddle, const QString& aTail)
{
    FHead = aHead;
    FMiddle = aMiddle;
    FTail = aTail;
    // The whole text goes to QLabel so that text() and QLabel's size hints cover all three parts.
    // The tool tip is recomputed because the shown text may now differ.
    setText(aHead + aMiddle + aTail);
    UpdateToolTip();
}

int TElidedLabel::Room() const
{
    // contentsRect already excludes the contents margins, and margin() is taken off both sides as
    // well.
    return contentsRect().width() - 2 * margin();
}

QString TElidedLabel::ShownText() const
{
    const QFontMetrics metrics = fontMetrics();
    // The middle part gets whatever width the head and tail leave. When that is negative it is
    // bounded to 0, so the head and tail are still drawn whole.
    const int middle = Room() - metrics.horizontalAdvance(FHead) - metrics.horizontalAdvance(FTail);
    return FHead + metrics.elidedText(FMiddle, Qt::ElideRight, std::max(0, middle)) + FTail;
}

QSize TElidedLabel::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const QMargins margins = contentsMargins();
    // QChar(0x2026) is "…". The margins are added in the same way Room() subtracts them.
    const int width = metrics.horizontalAdvance(FHead + QChar(0x2026) + FTail) + margins.left() +
                      margins.right() + 2 * margin();
    return {width, QLabel::minimumSizeHint().height()};
}

void TElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), ShownText(),
                          foregroundRole());
}

void TElidedLabel::resizeEvent(QResizeEvent* aEvent)
{
    QLabel::resizeEvent(aEvent);
    // Elision depends on the width, so every resize can show or clear the tool tip.
    UpdateToolTip();
}

void TElidedLabel::UpdateToolTip()
{
    // The tool tip holds the whole text only while the middle part is shortened, and is cleared
    // otherwise.
    setToolTip(ShownText() != text() ? text() : QString());
}

} // namespace app
