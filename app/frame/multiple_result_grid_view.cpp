// The result grid of the multiple-analysis dialogs.
#include "app/frame/multiple_result_grid_view.h"

#include "app/frame/multiple_result_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <functional>

namespace app {

namespace {

// The raw value of a cell (number or text; null for a missing one) beside its shown text.
constexpr int kValueRole = Qt::UserRole + 1;
// Set on the cells of result rows (not on group rows).
constexpr int kResultRowRole = Qt::UserRole + 2;
constexpr int kImageWidth = 16;
constexpr int kImageLeft = 25;

// The utilisation cells: the text right of the picture of fulfilled or not.
class TUtilisationDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* aPainter, const QStyleOptionViewItem& aOption,
               const QModelIndex& aIndex) const override
    {
        const QVariant value = aIndex.data(kValueRole);
        const bool resultRow = aIndex.data(kResultRowRole).toBool();
        if (!resultRow) {
            QStyledItemDelegate::paint(aPainter, aOption, aIndex);
            return;
        }
        QStyleOptionViewItem option = aOption;
        initStyleOption(&option, aIndex);
        const QString text = option.text;
        option.text.clear();
        QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &option, aPainter, option.widget);
        const QRect textRect = option.rect.adjusted(kImageLeft + kImageWidth + 1, 0, -4, 0);
        const bool selected = option.state & QStyle::State_Selected;
        aPainter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        aPainter->drawText(textRect, Qt::AlignRight | Qt::AlignVCenter, text);
        aPainter->drawPixmap(aOption.rect.left() + kImageLeft, aOption.rect.top() + 1,
                             ResultImage(UtilisationImageIndex(value)));
    }

    QSize sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(aOption, aIndex);
        size.setWidth(size.width() + kImageLeft + kImageWidth + 1);
        size.setHeight(qMax(size.height(), kImageWidth + 3));
        return size;
    }
};

// The length column: the group rows write their fastener or diameter over the empty cells right of
// it, and do not widen the column.
class TGroupTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* aPainter, const QStyleOptionViewItem& aOption,
               const QModelIndex& aIndex) const override
    {
        if (aIndex.data(kResultRowRole).toBool() || aOption.widget == nullptr) {
            QStyledItemDelegate::paint(aPainter, aOption, aIndex);
            return;
        }
        QStyleOptionViewItem option = aOption;
        initStyleOption(&option, aIndex);
        const QString text = option.text;
        option.text.clear();
        QStyle* style = option.widget->style();
        style->drawControl(QStyle::CE_ItemViewItem, &option, aPainter, option.widget);
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        const int right = view != nullptr ? view->viewport()->width() : option.rect.right();
        const QRect rect(option.rect.left() + 4, option.rect.top(), right - option.rect.left() - 8,
                         option.rect.height());
        const bool selected = option.state & QStyle::State_Selected;
        aPainter->save();
        aPainter->setFont(option.font);
        aPainter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        aPainter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                           option.fontMetrics.elidedText(text, Qt::ElideRight, rect.width()));
        aPainter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(aOption, aIndex);
        if (!aIndex.data(kResultRowRole).toBool())
            size.setWidth(0);
        return size;
    }
};

} // namespace

// The grid's order and filter over the rows the module added.
class TMultipleResultProxy : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void SetHideImplausible(bool aHide)
    {
        FHideImplausible = aHide;
        invalidateRowsFilter();
    }

protected:
    bool lessThan(const QModelIndex& aLeft, const QModelIndex& aRight) const override
    {
        // Groups keep the order of their fastener or diameter, whatever column sorts the results.
        if (sourceModel()->hasChildren(aLeft.siblingAtColumn(0))) {
            const QModelIndex left = aLeft.siblingAtColumn(0);
            const QModelIndex right = aRight.siblingAtColumn(0);
            return CompareMultipleResultValues(gcScrew, left.data(), right.data()) < 0;
        }
        return CompareMultipleResultValues(aLeft.column(), aLeft.data(kValueRole), aRight.data(kValueRole)) <
               0;
    }

    bool filterAcceptsRow(int aSourceRow, const QModelIndex& aSourceParent) const override
    {
        if (!FHideImplausible)
            return true;
        const QModelIndex row = sourceModel()->index(aSourceRow, gcCount, aSourceParent);
        // A group is shown when one of its results is (recursive filtering).
        if (sourceModel()->hasChildren(row.siblingAtColumn(0)))
            return false;
        return !row.data(kValueRole).isNull();
    }

private:
    bool FHideImplausible = false;
};

TMultipleResultGrid::TMultipleResultGrid(QWidget* aParent)
    : QTreeView(aParent), FModel(new QStandardItemModel(0, kMultipleResultColumnCount, this)),
      FProxy(new TMultipleResultProxy(this))
{
    FProxy->setSourceModel(FModel);
    FProxy->setRecursiveFilteringEnabled(true);
    FProxy->setDynamicSortFilter(true);
    setModel(FProxy);
}

TMultipleResultGrid::~TMultipleResultGrid() = default;

void TMultipleResultGrid::InitView()
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    setRootIsDecorated(true);
    setTextElideMode(Qt::ElideRight);
    header()->setSectionsMovable(false);
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    // The groups show their fastener or diameter in the length column, over the whole row.
    setTreePosition(gcLength);
    for (int column : {int(gcScrew), int(gcDiameter), int(gcResult)})
        setColumnHidden(column, true);
    setItemDelegateForColumn(gcLength, new TGroupTextDelegate(this));
    auto* utilisation = new TUtilisationDelegate(this);
    setItemDelegateForColumn(gcProofTimber, utilisation);
    setItemDelegateForColumn(gcProofScrews, utilisation);
    // The messages take the room the numbers leave and end with an ellipsis when they do not fit.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setSectionResizeMode(gcMessages, QHeaderView::Stretch);
}

void TMultipleResultGrid::SetCaption(int aColumn, const QString& aText)
{
    FModel->setHeaderData(aColumn, Qt::Horizontal, aText);
}

void TMultipleResultGrid::Clear()
{
    FModel->removeRows(0, FModel->rowCount());
}

void TMultipleResultGrid::SetHideImplausible(bool aHide)
{
    FProxy->SetHideImplausible(aHide);
}

QStandardItem* TMultipleResultGrid::GroupItem(QStandardItem* aParent, const QString& aText)
{
    for (int row = 0; row < aParent->rowCount(); ++row) {
        if (aParent->child(row, 0)->text() == aText)
            return aParent->child(row, 0);
    }
    QList<QStandardItem*> items;
    for (int column = 0; column < kMultipleResultColumnCount; ++column) {
        auto* item = new QStandardItem;
        item->setEditable(false);
        items << item;
    }
    items[0]->setText(aText);
    items[gcLength]->setText(aText);
    QFont bold = items[gcLength]->font();
    bold.setBold(true);
    items[gcLength]->setFont(bold);
    aParent->appendRow(items);
    return items[0];
}

void TMultipleResultGrid::AddResult(const TMultipleResultRow& aRow)
{
    QStandardItem* diameter = GroupItem(GroupItem(FModel->invisibleRootItem(), aRow.Screw), aRow.Diameter);
    QList<QStandardItem*> items;
    const auto add = [&items](const QString& aText, const QVariant& aValue, Qt::Alignment aAlignment) {
        auto* item = new QStandardItem(aText);
        item->setEditable(false);
        item->setData(aValue, kValueRole);
        item->setData(true, kResultRowRole);
        item->setTextAlignment(aAlignment);
        items << item;
    };
    add(aRow.Screw, aRow.Screw, Qt::AlignLeft | Qt::AlignVCenter);
    add(aRow.Diameter, aRow.Diameter, Qt::AlignLeft | Qt::AlignVCenter);
    add(aRow.Length, aRow.Length, Qt::AlignRight | Qt::AlignVCenter);
    add(aRow.Messages, aRow.Messages, Qt::AlignCenter);
    add(FormatUtilisation(aRow.ProofTimber), aRow.ProofTimber, Qt::AlignRight | Qt::AlignVCenter);
    add(FormatUtilisation(aRow.ProofScrews), aRow.ProofScrews, Qt::AlignRight | Qt::AlignVCenter);
    add(FormatCount(aRow.Count), aRow.Count, Qt::AlignCenter);
    add(QString(), aRow.Result, Qt::AlignLeft);
    diameter->appendRow(items);
}

bool TMultipleResultGrid::FocusResult(const QVariant& aResult)
{
    QModelIndex found;
    const std::function<void(const QModelIndex&)> search = [&](const QModelIndex& aParent) {
        for (int row = 0; row < FModel->rowCount(aParent) && !found.isValid(); ++row) {
            const QModelIndex first = FModel->index(row, 0, aParent);
            if (FModel->hasChildren(first))
                search(first);
            else if (first.siblingAtColumn(gcResult).data(kValueRole) == aResult)
                found = first;
        }
    };
    search({});
    const QModelIndex index = FProxy->mapFromSource(found.siblingAtColumn(gcLength));
    if (!index.isValid())
        return false;
    setCurrentIndex(index);
    scrollTo(index);
    return true;
}

QVariant TMultipleResultGrid::ResultOf(const QModelIndex& aIndex)
{
    if (!aIndex.isValid())
        return {};
    return aIndex.siblingAtColumn(gcResult).data(kValueRole);
}

QVariant TMultipleResultGrid::FocusedResult() const
{
    return ResultOf(currentIndex());
}

QStringList TMultipleResultGrid::VisibleRows() const
{
    QStringList rows;
    const std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& aParent) {
        for (int row = 0; row < FProxy->rowCount(aParent); ++row) {
            QStringList cells;
            for (int column = gcLength; column <= gcCount; ++column)
                cells << FProxy->index(row, column, aParent).data().toString();
            rows << cells.join(QLatin1Char('|'));
            walk(FProxy->index(row, 0, aParent));
        }
    };
    walk({});
    return rows;
}

void TMultipleResultGrid::SortByColumn(int aColumn, Qt::SortOrder aOrder)
{
    sortByColumn(aColumn, aOrder);
}

} // namespace app
