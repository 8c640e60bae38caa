// The multiple-analysis base dialog.
#include "app/frame/multiple_result_form.h"

#include "app/frame/dm_branding.h"
#include "app/frame/modal_form.h"
#include "app/frame/multiple_result_grid.h"
#include "model/get_resources.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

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

TfrmAppMultipleResult::TfrmAppMultipleResult(QWidget* aParent)
    : TfrmCustom(aParent), FModel(new QStandardItemModel(0, kMultipleResultColumnCount, this)),
      FProxy(new TMultipleResultProxy(this))
{
    setObjectName(QStringLiteral("frmAppMultipleResult"));
    FProxy->setSourceModel(FModel);
    FProxy->setRecursiveFilteringEnabled(true);
    FProxy->setDynamicSortFilter(true);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(8, 8, 8, 8);
    grdResults = new QTreeView(this);
    grdResults->setObjectName(QStringLiteral("grdResults"));
    grdResults->setModel(FProxy);
    content->addWidget(grdResults, 1);
    chkFilter = new QCheckBox(this);
    chkFilter->setObjectName(QStringLiteral("chkFilter"));
    content->addWidget(chkFilter);
    lgMain()->addLayout(content, 1);

    const QList<QPushButton*> buttons =
        AddDialogButtons(*this, false, {{"btnOk", objectstore::mrOk}, {"btnCancel", objectstore::mrCancel}});
    btnOk = buttons[0];
    btnCancel = buttons[1];
    connect(chkFilter, &QCheckBox::clicked, this, [this] { chkFilterClick(); });
    resize(640, 480);
}

TfrmAppMultipleResult::~TfrmAppMultipleResult() = default;

void TfrmAppMultipleResult::Init()
{
    TfrmCustom::Init();
    LoadResStrings();
    {
        // Opening the dialog does not store the option.
        const QSignalBlocker blocker(chkFilter);
        chkFilter->setChecked(TdmBranding::GetScrewFilter());
    }
    InitGridView();
    InitFilter();
    FillGrid();
    ApplyFilter();
}

void TfrmAppMultipleResult::LoadResStrings()
{
    setWindowTitle(model::GetLanguageText(20000247));
    const std::pair<int, int> captions[] = {
        {gcLength, 20000022},      {gcMessages, 20000304}, {gcProofTimber, 20000365},
        {gcProofScrews, 20001053}, {gcCount, 20001054},
    };
    for (const auto& [column, id] : captions)
        FModel->setHeaderData(column, Qt::Horizontal, model::GetLanguageText(id));
    chkFilter->setText(model::GetLanguageText(20000248));
    btnOk->setText(model::GetLanguageText(20000123));
    btnCancel->setText(model::GetLanguageText(20000124));
}

void TfrmAppMultipleResult::InitGridView()
{
    grdResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdResults->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdResults->setSelectionMode(QAbstractItemView::SingleSelection);
    grdResults->setAllColumnsShowFocus(true);
    grdResults->setRootIsDecorated(true);
    grdResults->header()->setSectionsMovable(false);
    grdResults->header()->setSortIndicator(-1, Qt::AscendingOrder);
    grdResults->setSortingEnabled(true);
    // The groups show their fastener or diameter in the length column, over the whole row.
    grdResults->setTreePosition(gcLength);
    for (int column : {int(gcScrew), int(gcDiameter), int(gcResult)})
        grdResults->setColumnHidden(column, true);
    auto* utilisation = new TUtilisationDelegate(grdResults);
    grdResults->setItemDelegateForColumn(gcProofTimber, utilisation);
    grdResults->setItemDelegateForColumn(gcProofScrews, utilisation);
    grdResults->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdResults->header()->setStretchLastSection(true);
}

void TfrmAppMultipleResult::InitFilter()
{
    FProxy->SetHideImplausible(false);
}

void TfrmAppMultipleResult::ApplyFilter()
{
    FocusCurrentResult();
    FProxy->SetHideImplausible(chkFilter->isChecked());
    grdResults->expandAll();
}

void TfrmAppMultipleResult::chkFilterClick()
{
    TdmBranding::SetScrewFilter(chkFilter->isChecked());
    ApplyFilter();
}

QStandardItem* TfrmAppMultipleResult::GroupItem(QStandardItem* aParent, const QString& aText)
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

void TfrmAppMultipleResult::AddResult(const TMultipleResultRow& aRow)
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

bool TfrmAppMultipleResult::FocusResult(const QVariant& aResult)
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
    grdResults->setCurrentIndex(index);
    grdResults->scrollTo(index);
    return true;
}

QVariant TfrmAppMultipleResult::FocusedResult() const
{
    const QModelIndex current = grdResults->currentIndex();
    if (!current.isValid())
        return {};
    return current.siblingAtColumn(gcResult).data(kValueRole);
}

QStringList TfrmAppMultipleResult::VisibleRows() const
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

void TfrmAppMultipleResult::SortByColumn(int aColumn, Qt::SortOrder aOrder)
{
    grdResults->sortByColumn(aColumn, aOrder);
}

} // namespace app
