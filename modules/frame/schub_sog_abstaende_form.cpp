// The spacing page of the modules with a pair of shear and suction fasteners.
#include "modules/frame/schub_sog_abstaende_form.h"

#include "app/editors/skarvel_editors.h"
#include "app/graphics/custom_graphic.h"
#include "app/widgets/field_note.h"
#include "app/widgets/number_edit.h"
#include "cad/document/universal_cad_list.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/page_layout.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace modules::frame {

namespace {

// The value of a spacing cell and its bounds, m (a bound of 0: none). The cell shows the value as
// text.
constexpr int kSpacingValueRole = Qt::UserRole + 1;
constexpr int kSpacingLowerRole = Qt::UserRole + 2;
constexpr int kSpacingUpperRole = Qt::UserRole + 3;
// The unit a spacing may be typed with.
const QString kSpacingUnit = QStringLiteral("m");
// The most rows a grid's height makes room for.
constexpr int kSpacingMaxGridRows = 50;
// The dimensions of the edge distance and of the two spacings in the module's 3D view.
constexpr int kFirstSpacingDimension = 1001;
constexpr int kLastSpacingDimension = 1003;

QString SpacingMillimetres(double aValue)
{
    return QStringLiteral("%1 mm ").arg(aValue, 0, 'f', 0);
}

// The pixel height a table needs to show its rows, at most aMaxRows of them: the frame, the header
// when it is shown and the rows with their grid lines.
int SpacingGridHeight(const QTableView& aView, int aMaxRows)
{
    int height = 2 * aView.frameWidth();
    if (!aView.horizontalHeader()->isHidden())
        height += aView.horizontalHeader()->sizeHint().height();
    const int rows = std::min(aView.model()->rowCount(), aMaxRows);
    // The rows as their contents need them at the present column widths: a view not laid out yet
    // still gives its rows their default height.
    const auto& view = static_cast<const QAbstractItemView&>(aView);
    for (int row = 0; row < rows; ++row)
        // The vertical header never makes a row lower than its minimum section size.
        height += std::max(view.sizeHintForRow(row), aView.verticalHeader()->minimumSectionSize()) +
                  (aView.showGrid() ? 1 : 0);
    return height;
}

// A spacing as its cell shows it: two decimals with the user's separators.
QString SpacingText(double aValue)
{
    return QLocale().toString(aValue, 'f', 2);
}

// The spacing cells: edited in a number field with two decimals. Enter moves on like Tab.
class TSpacingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* aParent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* edit = new app::TNumberEdit(aParent);
        edit->SetFormat(2, QString(), QString());
        edit->setFrame(false);
        // The cell takes the typed text and says itself when it is no number (setModelData).
        edit->SetShowsNotes(false);
        return edit;
    }

    void setEditorData(QWidget* aEditor, const QModelIndex& aIndex) const override
    {
        if (auto* edit = qobject_cast<app::TNumberEdit*>(aEditor))
            edit->SetValue(aIndex.data(kSpacingValueRole).toDouble());
    }

    void setModelData(QWidget* aEditor, QAbstractItemModel* aModel, const QModelIndex& aIndex) const override
    {
        auto* edit = qobject_cast<app::TNumberEdit*>(aEditor);
        // Only typed text is taken over: the two decimals the editor shows may round the stored
        // value, and merely passing through a cell must not change it.
        if (edit == nullptr || !edit->isModified())
            return;
        const std::optional<double> value =
            ValidateSpacing(edit->text(), aIndex.data(kSpacingLowerRole).toDouble(),
                            aIndex.data(kSpacingUpperRole).toDouble());
        // Text that is no number changes nothing; the note stays at the cell once its editor is gone.
        if (!value) {
            app::TFieldNote::Show(edit->parentWidget(), edit->geometry(),
                                  app::NoNumberNote(edit->text(), kSpacingUnit));
            return;
        }
        // An unchanged value is no change.
        if (aIndex.data(kSpacingValueRole).toDouble() != *value)
            aModel->setItemData(aIndex,
                                {{Qt::DisplayRole, SpacingText(*value)}, {kSpacingValueRole, *value}});
    }

protected:
    bool eventFilter(QObject* aObject, QEvent* aEvent) override
    {
        auto* editor = qobject_cast<QWidget*>(aObject);
        if (editor != nullptr && aEvent->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(aEvent)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(aObject, aEvent);
    }
};

// The spacing grid: Tab and Enter go from cell to editable cell, on from the last cell of a row to
// the next row.
class TSpacingGridView : public QTableView
{
public:
    using QTableView::QTableView;

protected:
    QModelIndex moveCursor(CursorAction aAction, Qt::KeyboardModifiers aModifiers) override
    {
        if ((aAction != MoveNext && aAction != MovePrevious) || model() == nullptr)
            return QTableView::moveCursor(aAction, aModifiers);
        const int columns = model()->columnCount();
        const int cells = model()->rowCount() * columns;
        const QModelIndex current = currentIndex();
        const int from = current.isValid() ? current.row() * columns + current.column() : -1;
        for (int step = 1; step <= cells; ++step) {
            const int cell = ((aAction == MoveNext ? from + step : from - step) % cells + cells) % cells;
            const QModelIndex index = model()->index(cell / columns, cell % columns);
            if (!isColumnHidden(index.column()) && (index.flags() & Qt::ItemIsEditable))
                return index;
        }
        return current;
    }
};

} // namespace

std::optional<double> ValidateSpacing(const QString& aText, double aLower, double aUpper)
{
    const std::optional<double> read = app::ReadNumber(aText, kSpacingUnit);
    if (!read)
        return std::nullopt;
    // A spacing is never negative.
    double value = std::max(*read, 0.0);
    if (aLower != 0 && value < aLower)
        value = aLower;
    if (aUpper != 0 && value > aUpper)
        value = aUpper;
    return value;
}

TfrmSchubSogAbstaende::TfrmSchubSogAbstaende(std::int32_t aFirstTextId, std::int32_t aSchubLegendId,
                                             std::int32_t aSogLegendId)
    : FFirstTextId(aFirstTextId), FSchubLegendId(aSchubLegendId), FSogLegendId(aSogLegendId)
{}

TfrmSchubSogAbstaende::~TfrmSchubSogAbstaende()
{
    // An editor still open commits when the page goes: no longer into the position.
    disconnect(FSchubSog, nullptr, this, nullptr);
}

void TfrmSchubSogAbstaende::PrepareForm()
{
    setObjectName(QStringLiteral("frmAbstaende"));
    pnlHeader = AddPageHeader(*this, HeaderLook());
    QVBoxLayout* rows = AddPageBody(*this, 1);
    QWidget* body = rows->parentWidget();
    lblAbstaende = AddPageHeading(body, rows);

    FAllgemein = new QStandardItemModel(0, 1, this);
    grdAllgemein = new QTableView(body);
    grdAllgemein->setObjectName(QStringLiteral("grdAllgemein"));
    grdAllgemein->setModel(FAllgemein);
    rows->addWidget(grdAllgemein);

    FSchubSog = new QStandardItemModel(0, 1 + kAreaCount, this);
    grdSchubSog = new TSpacingGridView(body);
    grdSchubSog->setObjectName(QStringLiteral("grdSchubSog"));
    grdSchubSog->setModel(FSchubSog);
    rows->addWidget(grdSchubSog);
    connect(FSchubSog, &QStandardItemModel::itemChanged, this,
            [this](QStandardItem* aItem) { SpacingChanged(aItem); });

    pnlAbstaende = new QWidget(body);
    pnlAbstaende->setObjectName(QStringLiteral("pnlAbstaende"));
    pnlAbstaende->setMinimumHeight(200);
    rows->addWidget(pnlAbstaende, 1);
    CreatePlan(pnlAbstaende);
}

void TfrmSchubSogAbstaende::Init()
{
    app::TfrmCustom::Init();
    LoadResStrings();

    // The general grid: read-only, word-wrapped text, no header, no grid lines, grey and white rows.
    grdAllgemein->horizontalHeader()->hide();
    grdAllgemein->verticalHeader()->hide();
    grdAllgemein->setShowGrid(false);
    grdAllgemein->setWordWrap(true);
    grdAllgemein->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAllgemein->setSelectionMode(QAbstractItemView::NoSelection);
    grdAllgemein->setFocusPolicy(Qt::NoFocus);
    grdAllgemein->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdAllgemein->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdAllgemein->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdAllgemein->setAlternatingRowColors(true);
    QPalette stripes = grdAllgemein->palette();
    stripes.setColor(QPalette::Base, QColor(233, 233, 233));
    stripes.setColor(QPalette::AlternateBase, Qt::white);
    grdAllgemein->setPalette(stripes);

    // The spacing grid: grid lines both ways, a header, nothing to sort, move or resize; the area
    // cells are edited in place, Tab and Enter move on.
    grdSchubSog->verticalHeader()->hide();
    grdSchubSog->setShowGrid(true);
    grdSchubSog->setSortingEnabled(false);
    grdSchubSog->setSelectionMode(QAbstractItemView::SingleSelection);
    grdSchubSog->setSelectionBehavior(QAbstractItemView::SelectItems);
    grdSchubSog->setTabKeyNavigation(true);
    grdSchubSog->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grdSchubSog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdSchubSog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* header = grdSchubSog->horizontalHeader();
    header->setSectionsMovable(false);
    header->setSectionsClickable(false);
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grdSchubSog->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdSchubSog->setItemDelegate(new TSpacingDelegate(grdSchubSog));
    QPalette white = grdSchubSog->palette();
    white.setColor(QPalette::Base, Qt::white);
    grdSchubSog->setPalette(white);

    // The rows take their heights from their contents once laid out, and word-wrapped rows grow
    // and shrink with the width of their column: the grids follow.
    for (QTableView* grid : {grdAllgemein, grdSchubSog})
        for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()})
            connect(header, &QHeaderView::sectionResized, this, [this] { FitGridHeights(); });

    UpdateVisibilities();
    FitGridHeights();
}

void TfrmSchubSogAbstaende::LoadResStrings()
{
    app::TfrmCustom::LoadResStrings();
    pnlHeader->setText(QStringLiteral("  %1").arg(model::GetLanguageText(20000062)));
    lblAbstaende->setText(model::GetLanguageText(20000062));
    FSchubSog->setHeaderData(0, Qt::Horizontal, QStringLiteral("[%1]").arg(QStringLiteral("m ")));
    for (int area = 0; area < kAreaCount; ++area)
        FSchubSog->setHeaderData(1 + area, Qt::Horizontal, AreaCaption(area));
    // The plan writes its captions in the language of its last build.
    RequestPlan();
}

void TfrmSchubSogAbstaende::RequestPlan()
{
    FPlanStale = !isVisible();
    if (!FPlanStale)
        RedrawPlan();
}

void TfrmSchubSogAbstaende::InitAbstaendeAllgemein()
{
    TSpacingResults results;
    if (!CurrentResults(results))
        return;
    FAllgemein->removeRows(0, FAllgemein->rowCount());
    const QString texts[] = {
        model::GetLanguageText(FFirstTextId),
        SpacingMillimetres(results.Abstand_min_a_E0),
        model::GetLanguageText(20000695),
        SpacingMillimetres(results.Abstand_a_E90_Kl),
        QStringLiteral("%1 e1 / %2 e2")
            .arg(model::GetLanguageText(FSchubLegendId), model::GetLanguageText(FSogLegendId)),
    };
    for (const QString& text : texts) {
        auto* item = new QStandardItem(text);
        item->setEditable(false);
        FAllgemein->appendRow(item);
    }
    FitGridHeights();
}

void TfrmSchubSogAbstaende::InitAbstaendeSchubSog()
{
    TSpacingResults results;
    if (!CurrentResults(results))
        return;
    FFilling = true;
    FSchubSog->removeRows(0, FSchubSog->rowCount());
    const double lower = results.e_Min;
    const char* labels[] = {"e1", "e2"};
    for (int row = 0; row < 2; ++row) {
        QList<QStandardItem*> items;
        auto* label = new QStandardItem(QString::fromLatin1(labels[row]));
        label->setEditable(false);
        items << label;
        for (int area = 0; area < kAreaCount; ++area) {
            auto* item = new QStandardItem;
            const double* field = results.e[std::size_t(row)][std::size_t(area)];
            const double e = field != nullptr ? *field : 0;
            item->setText(SpacingText(e));
            item->setData(e, kSpacingValueRole);
            // Each row is bounded by its own result's largest spacings.
            item->setData(lower, kSpacingLowerRole);
            item->setData(results.e_Max[std::size_t(row)][std::size_t(area)], kSpacingUpperRole);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            items << item;
        }
        FSchubSog->appendRow(items);
    }
    FFilling = false;
    FitGridHeights();
}

QStandardItem* TfrmSchubSogAbstaende::SpacingItem(int aRow, int aColumn) const
{
    return FSchubSog->item(aRow, aColumn);
}

double TfrmSchubSogAbstaende::LowerBound(int aRow, int aColumn) const
{
    const QStandardItem* item = SpacingItem(aRow, aColumn);
    return item != nullptr ? item->data(kSpacingLowerRole).toDouble() : 0;
}

double TfrmSchubSogAbstaende::UpperBound(int aRow, int aColumn) const
{
    const QStandardItem* item = SpacingItem(aRow, aColumn);
    return item != nullptr ? item->data(kSpacingUpperRole).toDouble() : 0;
}

void TfrmSchubSogAbstaende::SpacingChanged(QStandardItem* aItem)
{
    if (FFilling || aItem == nullptr)
        return;
    const int row = aItem->row();
    const int column = aItem->column();
    if (column < 1 || column > kAreaCount)
        return;
    TSpacingResults results;
    // The cell's own row and model column name the result and the area: hidden columns shift what
    // the user sees, never the model's columns.
    if (CurrentResults(results) && (row == 0 || row == 1))
        if (double* field = results.e[std::size_t(row)][std::size_t(column - 1)])
            *field = aItem->data(kSpacingValueRole).toDouble();
    // The module form recomputes the current pair; the project is not marked changed, the
    // spacings are results of this design.
    QueueUserChange(model::ccRecomputeCurrentResult);
}

void TfrmSchubSogAbstaende::NotifyChange(int aLastChangedItem)
{
    if (aLastChangedItem == model::ccShowResult) {
        InitAbstaendeAllgemein();
        InitAbstaendeSchubSog();
    }
    FitGridHeights();
    RequestPlan();
    UpdateVisibilities();
}

void TfrmSchubSogAbstaende::UpdateVisibilities()
{
    for (int area = 0; area < kAreaCount; ++area)
        grdSchubSog->setColumnHidden(1 + area, !AreaVisible(area));
}

void TfrmSchubSogAbstaende::FormShow()
{
    FitGridHeights();
    if (FPlanStale) {
        FPlanStale = false;
        RedrawPlan();
    }
}

void TfrmSchubSogAbstaende::FormResize()
{
    FitGridHeights();
}

void TfrmSchubSogAbstaende::FitGridHeights()
{
    grdAllgemein->setFixedHeight(SpacingGridHeight(*grdAllgemein, kSpacingMaxGridRows));
    grdSchubSog->setFixedHeight(SpacingGridHeight(*grdSchubSog, kSpacingMaxGridRows));
}

void TfrmSchubSogAbstaende::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    if (aConstruction == nullptr || FGraphic == nullptr)
        return;
    const int sortOrder = aConstruction->SortOrder();
    if (sortOrder >= kFirstSpacingDimension && sortOrder <= kLastSpacingDimension)
        FGraphic->ClearHighlight(true);
}

} // namespace modules::frame
