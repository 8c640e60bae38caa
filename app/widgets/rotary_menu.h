// A round pop-up menu whose picture buttons sit on an arc around the point it pops up at, closing
// as soon as the mouse leaves it.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <vector>

namespace app {

class TRotaryMenu : public QWidget
{
    Q_OBJECT
public:
    // A menu of the given diameter whose items are spread evenly from aStartAngle to aEndAngle,
    // in degrees counter-clockwise from the right (80 to 280 puts them on the left half).
    explicit TRotaryMenu(QWidget* aParent = nullptr, int aDiameter = 250, double aStartAngle = 80,
                         double aEndAngle = 280);
    ~TRotaryMenu() override;

    void AddItem(const QString& aName, const QPixmap& aPicture, const QString& aHint = QString());
    int Count() const { return int(FItems.size()); }
    QString ItemName(int aIndex) const;
    // The hint and the picture of an item, which a module may set after the items were added; an
    // index outside the items changes nothing (the getter gives an empty hint).
    QString ItemHint(int aIndex) const;
    QPixmap ItemPicture(int aIndex) const;
    void SetItemHint(int aIndex, const QString& aHint);
    void SetItemPicture(int aIndex, const QPixmap& aPicture);
    // The centre of an item in the menu's own coordinates, and the item under a point (-1: none).
    QPoint ItemCenter(int aIndex) const;
    int ItemAt(const QPoint& aPosition) const;
    void SetShowHints(bool aShow) { FShowHints = aShow; }

    // Shows the menu centred on the middle of aAnchor; where the part that shows would stand out of the
    // anchor's window, the menu moves in until it lies inside.
    void PopupAt(const QWidget* aAnchor);

signals:
    // The left button went down on an item, and came up again (anywhere) after such a press.
    void itemPressed(int aIndex);
    void itemReleased(int aIndex);
    // The menu was hidden: by leaving it with the mouse, by a click outside or by Escape.
    void closed();

protected:
    void paintEvent(QPaintEvent* aEvent) override;
    void mousePressEvent(QMouseEvent* aEvent) override;
    void mouseReleaseEvent(QMouseEvent* aEvent) override;
    void mouseMoveEvent(QMouseEvent* aEvent) override;
    void leaveEvent(QEvent* aEvent) override;
    void hideEvent(QHideEvent* aEvent) override;
    bool event(QEvent* aEvent) override;

private:
    struct TItem
    {
        QString Name;
        QPixmap Picture;
        QString Hint;
    };

    QRegion Shape() const;
    bool Inside(const QPoint& aPosition) const;
    int ItemRadius() const;

    std::vector<TItem> FItems;
    double FStartAngle;
    double FEndAngle;
    int FPressed = -1;
    int FHover = -1;
    bool FShowHints = false;
};

} // namespace app
