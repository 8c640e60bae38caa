// A label of one line in three parts whose middle part gives way: when the label is narrower than
// its text, the middle part (a product name) ends in "…" while the first and the last part (a count,
// a size) stay whole. The whole text is then the label's tool tip.
#pragma once

#include <QLabel>

namespace app {

class TElidedLabel : public QLabel
{
public:
    explicit TElidedLabel(QWidget* aParent = nullptr);

    // The three parts; text() is their whole text.
    void SetParts(const QString& aHead, const QString& aMiddle, const QString& aTail);
    // The text as the label shows it at its width.
    QString ShownText() const;
    const QString& Head() const { return FHead; }
    const QString& Tail() const { return FTail; }

    // As narrow as the first and last part with an ellipsis between them.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* aEvent) override;
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    int Room() const;
    void UpdateToolTip();

    QString FHead;
    QString FMiddle;
    QString FTail;
};

} // namespace app
