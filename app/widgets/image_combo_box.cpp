// The picture list: a delegate paints the picture and the lines of each item.
#include "app/widgets/image_combo_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

namespace app {

namespace {

// Draws an entry of the open list by hand: the style paints only the item's background and
// selection, then the picture goes at the left, centred vertically, and the whole description
// follows it, one line per line break.
class TImageItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Pixels at the left and right edges and between picture and text; half of it above and below.
    static constexpr int kGap = 4;

    void paint(QPainter* aPainter, const QStyleOptionViewItem& aOption,
               const QModelIndex& aIndex) const override
    {
        QStyleOptionViewItem option = aOption;
        initStyleOption(&option, aIndex);
        const QString description = aIndex.data(TImageComboBox::kDescriptionRole).toString();
        const QPixmap picture = aIndex.data(Qt::DecorationRole).value<QPixmap>();
        // Cleared so that the style does not draw the first line and the icon a second time under
        // the ones painted below.
        option.text.clear();
        option.icon = QIcon();
        QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &option, aPainter, option.widget);

        QRect area = option.rect.adjusted(kGap, kGap / 2, -kGap, -kGap / 2);
        if (!picture.isNull()) {
            // The logical size, so a high-DPI pixmap takes as much room as its device-independent
            // size, not its pixel count.
            const QSize size = picture.deviceIndependentSize().toSize();
            aPainter->drawPixmap(QPoint(area.left(), area.top() + (area.height() - size.height()) / 2),
                                 picture);
            area.setLeft(area.left() + size.width() + kGap);
        }
        const bool selected = option.state & QStyle::State_Selected;
        aPainter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        aPainter->setFont(option.font);
        aPainter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, description);
    }

    QSize sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override
    {
        const QString description = aIndex.data(TImageComboBox::kDescriptionRole).toString();
        // Flags of 0 keep line breaks, so a three-line description measures three lines high.
        const QSize text = aOption.fontMetrics.size(0, description);
        const QPixmap picture = aIndex.data(Qt::DecorationRole).value<QPixmap>();
        const QSize size = picture.isNull() ? QSize() : picture.deviceIndependentSize().toSize();
        // Three gaps: left edge, between picture and text, right edge; a 32×32 picture beside
        // 100×40 text gives 144×44.
        return {size.width() + text.width() + 3 * kGap, qMax(size.height(), text.height()) + kGap};
    }
};

} // namespace

TImageComboBox::TImageComboBox(QWidget* aParent) : QComboBox(aParent)
{
    setItemDelegate(new TImageItemDelegate(this));
}

void TImageComboBox::AddImageItem(const QPixmap& aPicture, const QString& aDescription,
                                  const QVariant& aValue)
{
    // The item's own text and icon are the first line and the picture; the roles set below hold
    // what the delegate paints.
    addItem(QIcon(aPicture), aDescription.section(QLatin1Char('\n'), 0, 0));
    // addItem appends, so the new item is the last one.
    const int index = count() - 1;
    setItemData(index, aPicture, Qt::DecorationRole);
    setItemData(index, aDescription, kDescriptionRole);
    setItemData(index, aValue, kValueRole);
}

QString TImageComboBox::Description(int aIndex) const
{
    return itemData(aIndex, kDescriptionRole).toString();
}

QVariant TImageComboBox::Value(int aIndex) const
{
    return itemData(aIndex, kValueRole);
}

int TImageComboBox::IndexOfValue(const QVariant& aValue) const
{
    // Compared as text, so an int 5 and the string "5" find the same item.
    const QString wanted = aValue.toString();
    for (int i = 0; i < count(); ++i) {
        if (Value(i).toString() == wanted)
            return i;
    }
    return -1;
}

} // namespace app
