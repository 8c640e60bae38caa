// The combination factor dialog of the beam strengthening module.
#include "modules/strengthening/forms/ba_kombinationsbeiwert_form.h"

#include "app/frame/modal_form.h"
#include "app/frame/vyx_skin.h"
#include "calculation/combination_factors.h"
#include "model/get_resources.h"
#include "model/positions/strengthening/ba_position.h"
#include "modules/strengthening/calc/ba_deflection_limits.h"
#include "modules/strengthening/forms/ba_page_parts.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace modules::strengthening {

namespace {

// The row index of a table row, on its text item; group rows carry none.
constexpr int cIndexRole = Qt::UserRole + 1;
// The height of a table row in pixels; group rows are a little higher, on a pale blue that the
// selection's full accent colour stands out from.
constexpr int cRowHeight = 20;
const QColor cGroupBackground(232, 240, 250);

// Group rows are the model's top-level items and table rows are their children, so a row with no
// valid parent is a group row. An invalid index is never one.
bool IsGroupRow(const QModelIndex& aIndex)
{
    return aIndex.isValid() && !aIndex.parent().isValid();
}

// A tree of group rows over the table rows in which a group row never takes the focus and never
// collapses.
class TGroupedGridView : public QTreeView
{
public:
    explicit TGroupedGridView(QWidget* aParent) : QTreeView(aParent)
    {
        // A collapse is undone at once, so a group opened by expandAll stays open whatever key or
        // call collapsed it.
        connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& aIndex) { expand(aIndex); });
    }

protected:
    QModelIndex moveCursor(CursorAction aAction, Qt::KeyboardModifiers aModifiers) override
    {
        // The start is remembered so that a move which finds no table row can return to it.
        const QModelIndex start = currentIndex();
        QModelIndex next = QTreeView::moveCursor(aAction, aModifiers);
        // Past the group rows in the direction of the move (Home and Page Up land on a group row and
        // go on downwards, End and Page Down upwards); a move that finds no table row stays.
        const bool up = aAction == MoveUp || aAction == MovePrevious || aAction == MoveLeft ||
                        aAction == MoveEnd || aAction == MovePageDown;
        // The loop walks over a group row in the move's direction. For example, Up from the first
        // row of the second group meets that group's row and goes on to the last row of the first
        // group. Up from the first row of the first group runs out of rows and returns the start.
        while (IsGroupRow(next)) {
            next = up ? indexAbove(next) : indexBelow(next);
            if (!next.isValid())
                return start;
        }
        return next;
    }

    void focusInEvent(QFocusEvent* aEvent) override
    {
        // The view would focus its first row; with none chosen, none stays focused.
        const bool none = !currentIndex().isValid();
        // The base handler may make the first row current; the check before it tells whether a row
        // was current already.
        QTreeView::focusInEvent(aEvent);
        if (none && currentIndex().isValid())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    }

    void mousePressEvent(QMouseEvent* aEvent) override
    {
        // A click on a group row is taken here, so that row never becomes current or selected.
        if (IsGroupRow(indexAt(aEvent->position().toPoint()))) {
            aEvent->accept();
            return;
        }
        QTreeView::mousePressEvent(aEvent);
    }

    void mouseDoubleClickEvent(QMouseEvent* aEvent) override
    {
        // A double click on a group row is swallowed in the same way, so it can neither select nor
        // toggle the group.
        if (IsGroupRow(indexAt(aEvent->position().toPoint()))) {
            aEvent->accept();
            return;
        }
        QTreeView::mouseDoubleClickEvent(aEvent);
    }

    void currentChanged(const QModelIndex& aCurrent, const QModelIndex& aPrevious) override
    {
        // Any other way onto a group row (a typed search) goes back.
        if (IsGroupRow(aCurrent)) {
            // The view goes back to the previous table row with its whole row selected, or to no
            // row when the previous one was a group row too.
            selectionModel()->setCurrentIndex(IsGroupRow(aPrevious) ? QModelIndex() : aPrevious,
                                              QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
            return;
        }
        QTreeView::currentChanged(aCurrent, aPrevious);
    }
};

} // namespace

TfrmBAKombinationsbeiwert::TfrmBAKombinationsbeiwert()
{
    setObjectName(QStringLiteral("frmBAKombinationsbeiwert"));
}

TfrmBAKombinationsbeiwert::~TfrmBAKombinationsbeiwert() = default;

void TfrmBAKombinationsbeiwert::PrepareForm()
{
    app::SetWhiteBackground(*this);
    auto* content = new QVBoxLayout;
    content->setContentsMargins(11, 11, 11, 11);
    FlblTop = new QLabel(this);
    FlblTop->setObjectName(QStringLiteral("lblTop"));
    FlblTop->setWordWrap(true);
    QFont bold = FlblTop->font();
    bold.setBold(true);
    FlblTop->setFont(bold);
    content->addWidget(FlblTop);
    FGrid = new TGroupedGridView(this);
    FGrid->setObjectName(QStringLiteral("gtvKombinationsbeiwerte"));
    // The model is parented to the grid, so it is deleted with the grid.
    FModel = new QStandardItemModel(FGrid);
    FGrid->setModel(FModel);
    content->addWidget(FGrid, 1);
    FliBottom = new QLabel(this);
    FliBottom->setObjectName(QStringLiteral("liBottom"));
    FliBottom->setWordWrap(true);
    content->addWidget(FliBottom);
    lgMain()->addLayout(content, 1);
    // The buttons come back in the order of the list, so buttons[0] is OK and buttons[1] is
    // Cancel.
    const QList<QPushButton*> buttons = app::AddDialogButtons(
        *this, true, {{"btnOk", objectstore::mrOk}, {"btnCancel", objectstore::mrCancel}});
    FbtnOk = buttons[0];
    FbtnCancel = buttons[1];
    for (QPushButton* button : buttons)
        button->setFixedSize(75, 25);
    // This is connected after setModel, because setting a model gives the view a new selection
    // model. From here on, OK follows every change of the current row.
    connect(FGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateOk(); });
    // The window's minimum of 450 x 525 counts its title bar; the client area keeps 450 x 497.
    setMinimumSize(450, 497);
    resize(695, 497);
}

void TfrmBAKombinationsbeiwert::Init()
{
    // Order matters: the grid must be set up and filled before the stored row can be focused, and
    // UpdateOk then matches OK to whatever row ended up current.
    app::TfrmCustom::Init();
    LoadResStrings();
    InitGridView();
    FillGrid();
    FocusKombinationsbeiwert();
    UpdateOk();
}

void TfrmBAKombinationsbeiwert::LoadResStrings()
{
    setWindowTitle(model::GetLanguageText(20000320));
    FlblTop->setText(model::GetLanguageText(20000321));
    FliBottom->setText(model::GetLanguageText(20000322));
    FbtnOk->setText(model::GetLanguageText(20000123));
    FbtnCancel->setText(model::GetLanguageText(20000124));
}

void TfrmBAKombinationsbeiwert::InitGridView()
{
    // The tree is made to look like a flat table: no header, no branch marks, no user expanding,
    // one whole row selectable at a time, and no editing.
    FGrid->setHeaderHidden(true);
    FGrid->setRootIsDecorated(false);
    FGrid->setItemsExpandable(false);
    FGrid->setExpandsOnDoubleClick(false);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setAlternatingRowColors(true);
    FGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no indentation, the table rows line up with their group rows.
    FGrid->setIndentation(0);
    FGrid->setAllColumnsShowFocus(true);
}

void TfrmBAKombinationsbeiwert::FillGrid()
{
    // clear also drops the column count, so two columns are set again before rows are added.
    FModel->clear();
    FModel->setColumnCount(2);
    const QLocale locale;
    QFont header = FGrid->font();
    header.setBold(true);
    // One group row per kind of action, in the order of the table; its rows keep that order.
    QStandardItem* group = nullptr;
    std::int32_t groupTextId = 0;
    // A new group row starts whenever the group text id differs from the row before. For example,
    // rows with group ids A, A, B give group A with two rows and group B with one. A group id that
    // comes back after another starts a second group row.
    for (std::int32_t i = 0; i < calculation::cKombinationsbeiwertRows; ++i) {
        const calculation::TKombinationsbeiwertRow& row = *calculation::KombinationsbeiwertRow(i);
        if (group == nullptr || row.groupTextId != groupTextId) {
            groupTextId = row.groupTextId;
            group = new QStandardItem(model::GetLanguageText(groupTextId));
            group->setFlags(Qt::ItemIsEnabled);
            group->setFont(header);
            group->setForeground(app::kAccentColor);
            group->setBackground(cGroupBackground);
            // Group rows are 24 px high against 20 px for table rows.
            group->setSizeHint(QSize(-1, cRowHeight + 4));
            auto* groupRest = new QStandardItem;
            groupRest->setFlags(Qt::ItemIsEnabled);
            groupRest->setBackground(cGroupBackground);
            FModel->appendRow({group, groupRest});
        }
        auto* text = new QStandardItem(model::GetLanguageText(row.textId));
        // The table index stored here is what FocusKombinationsbeiwert matches and
        // GetKombinationsbeiwert returns.
        text->setData(i, cIndexRole);
        text->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        text->setSizeHint(QSize(-1, cRowHeight));
        // psi_2 is shown with one decimal in the default locale, for example 0.3 as "0,3" under a
        // German locale.
        auto* psi2 = new QStandardItem(locale.toString(row.psi_2, 'f', 1));
        psi2->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        psi2->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        group->appendRow({text, psi2});
    }
    // Only top-level rows are spanned, so a group's title runs across both columns over its empty
    // second item.
    for (int r = 0; r < FModel->rowCount(); ++r)
        FGrid->setFirstColumnSpanned(r, QModelIndex(), true);
    // setItemsExpandable(false) only stops the user from expanding, so the groups are opened here.
    FGrid->expandAll();
    QHeaderView* columns = FGrid->header();
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
    // The text column takes all the spare width, and the psi_2 column stays at a fixed 100 px.
    columns->setSectionResizeMode(1, QHeaderView::Fixed);
    columns->setMinimumSectionSize(30);
    columns->resizeSection(1, 100);
}

void TfrmBAKombinationsbeiwert::FocusKombinationsbeiwert()
{
    const model::TBAPosition* position = CurrentBAPosition();
    if (position == nullptr)
        return;
    // If no row's stored index equals the position's value, nothing becomes current and UpdateOk
    // leaves OK disabled.
    const std::int32_t stored = position->Belastung().FKombinationsbeiwert;
    for (int g = 0; g < FModel->rowCount(); ++g) {
        const QStandardItem* group = FModel->item(g);
        for (int r = 0; r < group->rowCount(); ++r)
            if (group->child(r)->data(cIndexRole).toInt() == stored) {
                const QModelIndex index = group->child(r)->index();
                FGrid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                    QItemSelectionModel::Rows);
                FGrid->scrollTo(index);
                return;
            }
    }
}

std::optional<std::int32_t> TfrmBAKombinationsbeiwert::GetKombinationsbeiwert() const
{
    const QModelIndex current = FGrid->currentIndex();
    // With no row or a group row current, there is no choice.
    if (!current.isValid() || IsGroupRow(current))
        return std::nullopt;
    // The index is read from column 0 because the current index may sit in the psi_2 column, which
    // carries no index.
    const QVariant index = current.siblingAtColumn(0).data(cIndexRole);
    // The value must also name a row of the table, which KombinationsbeiwertRow shows by not
    // returning null.
    if (!index.isValid() || calculation::KombinationsbeiwertRow(index.toInt()) == nullptr)
        return std::nullopt;
    return index.toInt();
}

double TfrmBAKombinationsbeiwert::GetKombinationsbeiwert_psi_2(std::int32_t aIndex)
{
    // The namespace qualification reaches the free function of the same name; an unqualified call
    // would find this static member instead.
    return strengthening::GetKombinationsbeiwert_psi_2(aIndex);
}

void TfrmBAKombinationsbeiwert::UpdateOk()
{
    // OK is enabled only while a table row is current.
    FbtnOk->setEnabled(GetKombinationsbeiwert().has_value());
}

} // namespace modules::strengthening
