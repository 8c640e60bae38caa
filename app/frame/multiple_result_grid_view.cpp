// The result grid of the multiple-analysis dialogs.
#include "app/frame/multiple_result_grid_view.h"

#include "app/frame/multiple_result_grid.h"
#include "app/widgets/wrapped_text.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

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

// The length column: the group rows show their fastener or diameter over the whole row, drawn by the
// grid (TMultipleResultGrid::drawRow); the cell itself shows no text and does not widen the column.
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
        option.text.clear();
        option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &option, aPainter, option.widget);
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
    // A column the user has widened keeps its width; until then the grid fits its columns to their
    // texts whenever its rows or its size change.
    header()->viewport()->installEventFilter(this);
    connect(header(), &QHeaderView::sectionResized, this, [this] {
        if (FHeaderPressed && !FFitting) {
            FUserSized = true;
            setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        }
    });
    connect(this, &QTreeView::expanded, this, [this] { ScheduleFit(); });
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(FProxy, signal, this, [this] { ScheduleFit(); });
    connect(FProxy, &QAbstractItemModel::modelReset, this, [this] { ScheduleFit(); });
    connect(FProxy, &QAbstractItemModel::layoutChanged, this, [this] {
        ScheduleFit();
        // A sort moves the rows under the scroll position.
        KeepCurrentInView();
    });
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
    // Every column as wide as its texts and its header, the messages over the room the others leave
    // (ending with an ellipsis where that is too narrow; the whole text is the cell's tool tip); the
    // user may widen any column, and the grid then scrolls sideways. Set before columns are hidden:
    // set after, Qt gives the hidden ones their width back.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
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
    FUserSized = false;
    ScheduleFit();
}

void TMultipleResultGrid::ScheduleFit()
{
    if (FFitPending)
        return;
    FFitPending = true;
    QTimer::singleShot(0, this, [this] {
        FFitPending = false;
        FitColumns();
    });
}

void TMultipleResultGrid::FitColumns()
{
    if (FUserSized || header()->count() == 0)
        return;
    FFitting = true;
    // The captions on one line; where the columns and the messages' caption are wider than the grid,
    // the captions that save the most width take two lines, one after the other.
    QList<int> columns;
    for (int column = 0; column < header()->count(); ++column)
        if (!isColumnHidden(column) && column != gcMessages)
            columns << column;
    const QFontMetrics metrics = header()->fontMetrics();
    const auto setCaption = [this](int aColumn, const QString& aText) {
        if (FModel->headerData(aColumn, Qt::Horizontal).toString() != aText)
            FModel->setHeaderData(aColumn, Qt::Horizontal, aText);
    };
    // The cells' widths do not depend on the captions: each column's is measured once.
    QList<int> cells(header()->count(), 0);
    for (const int column : columns)
        cells[column] = sizeHintForColumn(column);
    const auto width = [this, &cells](int aColumn) {
        return std::max(cells[aColumn], header()->sectionSizeHint(aColumn));
    };
    int used = isColumnHidden(gcMessages) ? 0 : header()->sectionSizeHint(gcMessages);
    QList<std::pair<int, int>> savings; // width saved, column
    for (const int column : columns) {
        setCaption(column, Caption(column));
        const int one = width(column);
        used += one;
        setCaption(column, TwoLineCaption(Caption(column), metrics));
        savings.append({one - width(column), column});
        setCaption(column, Caption(column));
    }
    std::stable_sort(savings.begin(), savings.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [saving, column] : savings) {
        if (used <= viewport()->width() || saving <= 0)
            break;
        setCaption(column, TwoLineCaption(Caption(column), metrics));
        used -= saving;
    }
    used = 0;
    for (const int column : columns) {
        const int fitted = width(column);
        header()->resizeSection(column, fitted);
        used += fitted;
    }
    if (!isColumnHidden(gcMessages)) {
        const int messages = std::max(header()->sectionSizeHint(gcMessages), viewport()->width() - used);
        header()->resizeSection(gcMessages, messages);
        used += messages;
    }
    // Sideways scrolling only where the columns are wider than the grid: fitted, they are not, and a
    // bar that shows for a moment would take a row's height.
    setHorizontalScrollBarPolicy(used > viewport()->width() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    FFitting = false;
}

bool TMultipleResultGrid::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    // A section resized while the mouse is pressed on the header is the user's.
    if (aWatched == header()->viewport()) {
        if (aEvent->type() == QEvent::MouseButtonPress)
            FHeaderPressed = true;
        else if (aEvent->type() == QEvent::MouseButtonRelease)
            FHeaderPressed = false;
    }
    return QTreeView::eventFilter(aWatched, aEvent);
}

void TMultipleResultGrid::showEvent(QShowEvent* aEvent)
{
    QTreeView::showEvent(aEvent);
    FitColumns();
}

void TMultipleResultGrid::resizeEvent(QResizeEvent* aEvent)
{
    QTreeView::resizeEvent(aEvent);
    FitColumns();
}

bool TMultipleResultGrid::IsGroupRow(const QModelIndex& aIndex)
{
    return aIndex.isValid() && !aIndex.siblingAtColumn(gcLength).data(kResultRowRole).toBool();
}

void TMultipleResultGrid::DrawGroupText(QPainter& aPainter, const QRect& aRow,
                                        const QModelIndex& aIndex) const
{
    // The text starts at the length column, or at the grid's left edge when that column is scrolled
    // away, and runs over the whole row.
    const QModelIndex cell = aIndex.siblingAtColumn(gcLength);
    const int left = std::max(columnViewportPosition(gcLength) + IndentationOf(aIndex), 0) + 4;
    const QRect rect(left, aRow.top(), viewport()->width() - left - 4, aRow.height());
    QFont font = cell.data(Qt::FontRole).value<QFont>();
    if (!cell.data(Qt::FontRole).isValid())
        font = this->font();
    aPainter.save();
    aPainter.setFont(font);
    aPainter.setPen(palette().color(selectionModel()->isRowSelected(aIndex.row(), aIndex.parent())
                                        ? QPalette::HighlightedText
                                        : QPalette::Text));
    const QString text = cell.data().toString();
    aPainter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width()));
    aPainter.restore();
}

int TMultipleResultGrid::IndentationOf(const QModelIndex& aIndex) const
{
    int depth = 0;
    for (QModelIndex parent = aIndex.parent(); parent.isValid(); parent = parent.parent())
        ++depth;
    return (depth + (rootIsDecorated() ? 1 : 0)) * indentation();
}

void TMultipleResultGrid::drawRow(QPainter* aPainter, const QStyleOptionViewItem& aOption,
                                  const QModelIndex& aIndex) const
{
    QTreeView::drawRow(aPainter, aOption, aIndex);
    if (IsGroupRow(aIndex))
        DrawGroupText(*aPainter, aOption.rect, aIndex);
}

QList<QModelIndex> TMultipleResultGrid::KeptGroups() const
{
    const auto groupsAbove = [this](int aY) {
        QList<QModelIndex> groups;
        for (QModelIndex group = indexAt(QPoint(1, aY)).parent(); group.isValid(); group = group.parent())
            groups.prepend(group.siblingAtColumn(0));
        return groups;
    };
    const QModelIndex top = indexAt(QPoint(1, 1));
    if (!top.isValid())
        return {};
    // The groups of the first row that the drawn groups leave in view.
    const QList<QModelIndex> groups = groupsAbove(1);
    return groups.isEmpty() ? groups : groupsAbove(int(groups.size()) * rowHeight(top) + 1);
}

void TMultipleResultGrid::scrollTo(const QModelIndex& aIndex, ScrollHint aHint)
{
    QTreeView::scrollTo(aIndex, aHint);
    // A row scrolled to the top comes out from under the groups kept in view.
    for (int step = 0; step < 3 && aIndex.isValid(); ++step) {
        const int kept = int(KeptGroups().size()) * rowHeight(aIndex);
        const int under = kept - visualRect(aIndex).top();
        if (under <= 0 || verticalScrollBar()->value() == verticalScrollBar()->minimum())
            break;
        verticalScrollBar()->setValue(verticalScrollBar()->value() -
                                      (verticalScrollMode() == ScrollPerPixel ? under : 1));
    }
}

void TMultipleResultGrid::paintEvent(QPaintEvent* aEvent)
{
    QTreeView::paintEvent(aEvent);
    // The groups of the top row stay in view: a fastener and a diameter whose own rows are scrolled
    // away are drawn over the top of the grid.
    const QList<QModelIndex> groups = KeptGroups();
    if (groups.isEmpty())
        return;
    const QModelIndex top = indexAt(QPoint(1, 1));
    QPainter painter(viewport());
    int y = 0;
    for (const QModelIndex& group : groups) {
        const int height = std::max(visualRect(group.siblingAtColumn(gcLength)).height(), rowHeight(top));
        const QRect row(0, y, viewport()->width(), height);
        painter.fillRect(row, palette().color(QPalette::AlternateBase));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(row.bottomLeft(), row.bottomRight());
        DrawGroupText(painter, row, group);
        y += height;
    }
}

void TMultipleResultGrid::scrollContentsBy(int aDx, int aDy)
{
    QTreeView::scrollContentsBy(aDx, aDy);
    // The view scrolls by moving the viewport's pixels and painting only the strip that comes into
    // view: the kept groups drawn over the top would move with the rows and stay as copies over them
    // (and hide the rows below them). Every scroll paints the whole viewport anew.
    viewport()->update();
}

void TMultipleResultGrid::SetCaption(int aColumn, const QString& aText)
{
    FCaptions[aColumn] = aText;
    FModel->setHeaderData(aColumn, Qt::Horizontal, aText);
    ScheduleFit();
}

QString TMultipleResultGrid::Caption(int aColumn) const
{
    return FCaptions.value(aColumn);
}

void TMultipleResultGrid::Clear()
{
    FModel->removeRows(0, FModel->rowCount());
}

void TMultipleResultGrid::SetHideImplausible(bool aHide)
{
    FProxy->SetHideImplausible(aHide);
    expandAll();
    KeepCurrentInView();
}

void TMultipleResultGrid::KeepCurrentInView()
{
    if (currentIndex().isValid())
        scrollTo(currentIndex());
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
    items[gcLength]->setToolTip(aText);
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
        // The whole text, also where the cell is too narrow for it.
        item->setToolTip(aText);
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
