// The search dialog of postcodes and places over the national load-zone tables.
#include "app/frame/skarvel_plz_suche.h"

#include "app/frame/modal_form.h"
#include "app/frame/vyx_skin.h"
#include "engineering/loads/db_object_list_aut.h"
#include "engineering/loads/db_object_list_deu.h"
#include "engineering/loads/db_object_list_fra.h"
#include "engineering/loads/db_object_list_ita.h"
#include "model/common_utils.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/onrafter/is_belastung.h"
#include "model/project/skarvel_project.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <vector>

namespace app {

namespace {

using engineering::TTCD;

// Without a project this is plain EC. columnsOf and Fill give nothing for EC, so the table is then
// empty.
engineering::TTCD currentDesign()
{
    if (model::dmSkarvel && model::dmSkarvel->Project())
        return model::dmSkarvel->Project()->ProgramOptions().Design();
    return engineering::tcdEC;
}

// The columns of a design code: caption text id and width; the postcode and place come first.
struct TColumn
{
    // The language text shown as the column header.
    std::int32_t textId;
    // The initial width in pixels. Init widens it when the header text needs more.
    int width;
};

// The number of entries is the number of columns shown: four for DE and IT, two for FR and AT,
// none for any other code. For AT the two columns are the place name and the state, as Fill puts
// them.
std::vector<TColumn> columnsOf(TTCD aDesign)
{
    switch (aDesign) {
    case engineering::tcdEC_DE:
        // The place column holds the table's longest names whole ("Leutersdorf (Landkreis
        // Schmalkalden-Meiningen)"), since many rows are found by their name alone.
        return {{20000217, 80}, {20000218, 300}, {20000219, 243}, {20000220, 150}};
    case engineering::tcdEC_FR:
        return {{20000217, 80}, {20000218, 180}};
    case engineering::tcdEC_IT:
        return {{20000217, 80}, {20000218, 180}, {20000165, 100}, {20000970, 150}};
    case engineering::tcdEC_AT:
        return {{20000218, 200}, {20000220, 200}};
    default:
        return {};
    }
}

// One table row as the dialog shows it: the cells, the postcode and place for the filter, and the
// row it came from.
struct TPlzRow
{
    // Only the first columnCount() cells are shown; the others stay empty.
    std::array<QString, 4> cells;
    QString plz;    // empty for Austria
    QString place;  // the place (Austria: its name)
    QString region; // Austria: the federal state
};

// The grey of every other visible row; the rows between are white.
const QColor kStripeColor{233, 233, 233};

// 'The place "%s" is not in the load-zone table of this design code. ...'
constexpr std::int32_t kSiteOutsideTableText = 20001521;

} // namespace

// The rows of the design code's table, in table order.
class TPlzRowModel : public QAbstractTableModel
{
public:
    // Rebuilds all rows from the design code's table inside a model reset, so the proxy refilters
    // and resorts at once. A missing data module or table leaves the model empty. Example DE row:
    // cells postcode, name, district, state; the filter fields are the postcode and name; region
    // stays empty.
    void Fill(TTCD aDesign)
    {
        beginResetModel();
        FDesign = aDesign;
        FColumns = static_cast<int>(columnsOf(aDesign).size());
        FRows.clear();
        const model::TdmSkarvel* data = model::dmSkarvel.get();
        if (data) {
            switch (aDesign) {
            case engineering::tcdEC_DE:
                if (const auto* list = data->PlzDEList())
                    for (int i = 0; i < list->RowCount(); ++i) {
                        const auto* r = list->getItem(i);
                        FRows.push_back({{r->PLZ(), r->Bezeichnung(), r->Kreis(), r->Bundesland()},
                                         r->PLZ(),
                                         r->Bezeichnung(),
                                         {}});
                    }
                break;
            case engineering::tcdEC_FR:
                if (const auto* list = data->PlzFRList())
                    for (int i = 0; i < list->RowCount(); ++i) {
                        const auto* r = list->getItem(i);
                        FRows.push_back(
                            {{r->PLZ(), r->Bezeichnung(), {}, {}}, r->PLZ(), r->Bezeichnung(), {}});
                    }
                break;
            case engineering::tcdEC_IT:
                if (const auto* list = data->PlzITList())
                    for (int i = 0; i < list->RowCount(); ++i) {
                        const auto* r = list->getItem(i);
                        FRows.push_back(
                            {{r->PLZ(), r->Name(), r->Region(), r->Provinz()}, r->PLZ(), r->Name(), {}});
                    }
                break;
            case engineering::tcdEC_AT:
                if (const auto* list = data->PlzATList())
                    for (int i = 0; i < list->RowCount(); ++i) {
                        const auto* r = list->getItem(i);
                        FRows.push_back(
                            {{r->Name(), r->Bundesland(), {}, {}}, {}, r->Name(), r->Bundesland()});
                    }
                break;
            default:
                break;
            }
        }
        endResetModel();
    }

    TTCD Design() const { return FDesign; }
    // Takes a source row index within 0 to rowCount() - 1, not a proxy row.
    const TPlzRow& Row(int aRow) const { return FRows[static_cast<size_t>(aRow)]; }

    // A flat table: any valid parent has no children.
    int rowCount(const QModelIndex& aParent = {}) const override
    {
        return aParent.isValid() ? 0 : static_cast<int>(FRows.size());
    }
    int columnCount(const QModelIndex& aParent = {}) const override
    {
        return aParent.isValid() ? 0 : FColumns;
    }

    // The tooltip repeats the cell, so names cut off by the column width can still be read. The
    // text is always black; the stripe background comes from TPlzFilterModel.
    QVariant data(const QModelIndex& aIndex, int aRole) const override
    {
        if (!aIndex.isValid() || aIndex.row() >= rowCount() || aIndex.column() >= FColumns)
            return {};
        if (aRole == Qt::DisplayRole || aRole == Qt::ToolTipRole)
            return Row(aIndex.row()).cells[static_cast<size_t>(aIndex.column())];
        if (aRole == Qt::ForegroundRole)
            return QColor(Qt::black);
        return {};
    }

    // The header is looked up from columnsOf on each call, so it follows the design of the last
    // Fill.
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole) const override
    {
        const std::vector<TColumn> columns = columnsOf(FDesign);
        if (aOrientation != Qt::Horizontal || aRole != Qt::DisplayRole || aSection < 0 ||
            aSection >= static_cast<int>(columns.size()))
            return {};
        return model::GetLanguageText(columns[static_cast<size_t>(aSection)].textId);
    }

private:
    TTCD FDesign = engineering::tcdEC;
    // Cached from columnsOf in Fill, so data and columnCount need not rebuild the column list.
    int FColumns = 0;
    std::vector<TPlzRow> FRows;
};

// The search text's filter, the order of the first two columns and the stripes of the visible rows.
class TPlzFilterModel : public QSortFilterProxyModel
{
public:
    void SetSearch(const QString& aSearch)
    {
        FSearch = aSearch;
        // After a search the visible rows count from 0, so the first is white; the whole list after
        // opening counts from 1.
        FFirstOdd = false;
        invalidateFilter();
    }
    void Reset()
    {
        FSearch.clear();
        FFirstOdd = true;
        invalidateFilter();
    }

    // Example: right after Init, FFirstOdd is true and visible row 0 gives (0 + 1) % 2 = 1, so it
    // is grey. After a search, row 0 gives 0 and is white. Stripes follow visible rows, not source
    // rows.
    QVariant data(const QModelIndex& aIndex, int aRole) const override
    {
        if (aRole == Qt::BackgroundRole && aIndex.isValid()) {
            const bool odd = ((aIndex.row() + (FFirstOdd ? 1 : 0)) % 2) == 1;
            return odd ? QVariant(kStripeColor) : QVariant(QColor(Qt::white));
        }
        return QSortFilterProxyModel::data(aIndex, aRole);
    }

protected:
    // Only the postcode and place are matched against the search; district, state and region are
    // not. Austrian rows have an empty postcode, so only the name can match.
    bool filterAcceptsRow(int aSourceRow, const QModelIndex&) const override
    {
        const auto* rows = static_cast<const TPlzRowModel*>(sourceModel());
        const TPlzRow& row = rows->Row(aSourceRow);
        return calculation::PostcodeRowVisible(FSearch, row.plz, row.place);
    }

    // Columns 2 and 3 never order one row before another.
    bool lessThan(const QModelIndex& aLeft, const QModelIndex& aRight) const override
    {
        if (aLeft.column() > 1)
            return false;
        // Letters A to Z without case, all else by code: postcodes sort as text. Rows equal in the
        // sorted column follow the other columns in order, so that the many rows without postcode
        // sort by place, and places of the same name by district and state.
        const auto* rows = static_cast<const TPlzRowModel*>(sourceModel());
        const std::array<QString, 4>& left = rows->Row(aLeft.row()).cells;
        const std::array<QString, 4>& right = rows->Row(aRight.row()).cells;
        const auto sorted = static_cast<size_t>(aLeft.column());
        // Example: sorting by column 0, two rows with postcode "01234" are equal here. The loop
        // below then decides by column 1, the place, and then by columns 2 and 3.
        if (const int order = model::CompareTextIgnoringAsciiCase(left[sorted], right[sorted]); order != 0)
            return order < 0;
        for (size_t column = 0; column < left.size(); ++column) {
            if (column == sorted)
                continue;
            if (const int order = model::CompareTextIgnoringAsciiCase(left[column], right[column]);
                order != 0)
                return order < 0;
        }
        return false;
    }

private:
    QString FSearch;
    bool FFirstOdd = true;
};

// The models belong to the form through unique pointers; the view only refers to them.
TfrmSkarvelPLZSuche::TfrmSkarvelPLZSuche(QWidget* aParent)
    : TfrmCustom(aParent), FRows(std::make_unique<TPlzRowModel>()),
      FFilter(std::make_unique<TPlzFilterModel>())
{
    setObjectName(QStringLiteral("frmSkarvelPLZSuche"));
    SetWhiteBackground(*this);
    resize(820, 480);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(12, 12, 12, 12);
    liSucheHeader = new QLabel(this);
    liSucheHeader->setObjectName(QStringLiteral("liSucheHeader"));
    content->addWidget(liSucheHeader);
    edSuche = new QLineEdit(this);
    edSuche->setObjectName(QStringLiteral("edSuche"));
    // The filter catches Return and Enter in the search box; see eventFilter.
    edSuche->installEventFilter(this);
    content->addWidget(edSuche);

    FFilter->setSourceModel(FRows.get());
    // The proxy refilters and resorts whenever the source changes, such as on Fill's reset.
    FFilter->setDynamicSortFilter(true);
    vstPLZList = new QTableView(this);
    vstPLZList->setObjectName(QStringLiteral("vstPLZList"));
    vstPLZList->setModel(FFilter.get());
    vstPLZList->setSelectionBehavior(QAbstractItemView::SelectRows);
    vstPLZList->setSelectionMode(QAbstractItemView::SingleSelection);
    vstPLZList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vstPLZList->setShowGrid(false);
    vstPLZList->setFocusPolicy(Qt::StrongFocus);
    vstPLZList->verticalHeader()->hide();
    // Each row is the font height plus 6 pixels.
    vstPLZList->verticalHeader()->setDefaultSectionSize(vstPLZList->fontMetrics().height() + 6);
    vstPLZList->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    vstPLZList->horizontalHeader()->setHighlightSections(false);
    // The accent colour marks the selection, focused or not.
    QPalette selection = vstPLZList->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        selection.setColor(group, QPalette::Highlight, kAccentColor);
        selection.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    vstPLZList->setPalette(selection);
    // The list gets the same key filter, so Return takes over the selected row.
    vstPLZList->installEventFilter(this);
    content->addWidget(vstPLZList, 1);
    lgMain()->addLayout(content, 1);

    const QList<QPushButton*> buttons = AddDialogButtons(*this, true, {{"btnCancel", objectstore::mrCancel}});
    btnCancel = buttons[0];
    // OK takes a row over before it closes, so it is not one of the plain closing buttons.
    btnOK = new QPushButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAutoDefault(false);
    // The last item of the main layout is taken as the button row, and OK goes just before Cancel.
    // If that item is not a box layout, OK is created but not placed there.
    if (auto* row = qobject_cast<QBoxLayout*>(lgMain()->itemAt(lgMain()->count() - 1)->layout()))
        row->insertWidget(row->indexOf(btnCancel), btnOK);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(edSuche, &QLineEdit::textChanged, this, [this] { edSuchePropertiesChange(); });
    connect(vstPLZList, &QTableView::doubleClicked, this, [this] {
        if (const QModelIndex index = FirstSelected(); index.isValid())
            TakeOverPLZOrt(index);
    });
}

// The view is detached first because the models, held by members, are freed before the base class
// frees child widgets such as the view.
TfrmSkarvelPLZSuche::~TfrmSkarvelPLZSuche()
{
    vstPLZList->setModel(nullptr);
}

// The order matters. The search box is cleared with its signal blocked, so no SetSearch turns
// FFirstOdd off. Then the rows are filled for the current design, the filter is reset and the rows
// are sorted by postcode.
void TfrmSkarvelPLZSuche::Init()
{
    TfrmCustom::Init();
    LoadResStrings();
    {
        const QSignalBlocker blocker(edSuche);
        edSuche->clear();
    }
    FRows->Fill(currentDesign());
    FFilter->Reset();
    FFilter->sort(0, Qt::AscendingOrder);
    const std::vector<TColumn> columns = columnsOf(FRows->Design());
    QHeaderView* header = vstPLZList->horizontalHeader();
    // Only four-column tables stretch their last column over the remaining width.
    header->setStretchLastSection(columns.size() == 4);
    // The column's width, or its header's when that is wider (a longer language).
    for (size_t i = 0; i < columns.size(); ++i)
        vstPLZList->setColumnWidth(static_cast<int>(i),
                                   std::max(columns[i].width, header->sectionSizeHint(static_cast<int>(i))));
    // Typing can start at once in the search box.
    edSuche->setFocus();
}

void TfrmSkarvelPLZSuche::LoadResStrings()
{
    TfrmCustom::LoadResStrings();
    setWindowTitle(model::GetLanguageText(20000244));
    liSucheHeader->setText(model::GetLanguageText(20000245));
    btnOK->setText(model::GetLanguageText(20000123));
    btnCancel->setText(model::GetLanguageText(20000124));
}

// Returns an empty lookup when there is no data module; otherwise the calculation fills aBelastung
// from the design code's tables.
calculation::TPostcodeLookup TfrmSkarvelPLZSuche::SetValuesByPlzOrt(model::TISBelastung& aBelastung)
{
    if (!model::dmSkarvel)
        return {};
    return calculation::SetValuesByPlzOrt(aBelastung, currentDesign(),
                                          calculation::TPostcodeTables::of(*model::dmSkarvel));
}

// Empty unless the lookup matched and at least one gap is named. The altitude gap is named only
// when the stored altitude still equals the lookup's value.
QString TfrmSkarvelPLZSuche::LookupNote(const model::TISBelastung& aBelastung,
                                        const calculation::TPostcodeLookup& aLookup)
{
    if (!aLookup.matched)
        return {};
    using G = calculation::TLookupGap;
    QStringList names;
    for (const G gap : aLookup.gaps) {
        switch (gap) {
        case G::Altitude:
            if (aBelastung.FHoeheUeberNN == aLookup.altitude)
                names << model::GetLanguageText(20000243);
            break;
        case G::WindVelocity:
            names << model::GetLanguageText(20000979);
            break;
        case G::WindZone:
            names << model::GetLanguageText(20000239);
            break;
        case G::SnowZone:
            names << model::GetLanguageText(20000240);
            break;
        }
    }
    if (names.isEmpty())
        return {};
    // The note names the site and then the gaps, separated by commas.
    return model::GetLanguageText(
        20001271, {calculation::SiteText(aBelastung, currentDesign()), names.join(QStringLiteral(", "))});
}

// False when there is no data module.
bool TfrmSkarvelPLZSuche::SiteOutsideTable(const model::TISBelastung& aBelastung)
{
    return model::dmSkarvel &&
           calculation::SiteOutsideTable(aBelastung, currentDesign(),
                                         calculation::TPostcodeTables::of(*model::dmSkarvel));
}

// A site outside the table shows as empty text.
QString TfrmSkarvelPLZSuche::ShownSite(const model::TISBelastung& aBelastung)
{
    return SiteOutsideTable(aBelastung) ? QString() : calculation::SiteText(aBelastung, currentDesign());
}

// The outside-the-table message takes precedence over any note from the last lookup.
QString TfrmSkarvelPLZSuche::SiteNote(const model::TISBelastung& aBelastung,
                                      const calculation::TPostcodeLookup& aLastLookup)
{
    if (SiteOutsideTable(aBelastung))
        return model::GetLanguageText(kSiteOutsideTableText,
                                      {calculation::SiteText(aBelastung, currentDesign())});
    return LookupNote(aBelastung, aLastLookup);
}

// Return or Enter in the search box takes over the first visible row; in the list it takes over
// the selected row. The key is consumed even when there is no row to take over. Every other event
// goes to the base class.
bool TfrmSkarvelPLZSuche::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(aEvent)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QModelIndex index = aWatched == edSuche ? FirstVisible() : FirstSelected();
            if (aWatched == edSuche || aWatched == vstPLZList) {
                if (index.isValid())
                    TakeOverPLZOrt(index);
                return true;
            }
        }
    }
    return TfrmCustom::eventFilter(aWatched, aEvent);
}

void TfrmSkarvelPLZSuche::edSuchePropertiesChange()
{
    // The viewport is repainted because SetSearch changed the stripe phase as well as the filter.
    FFilter->SetSearch(edSuche->text());
    vstPLZList->viewport()->update();
}

// The selected row comes first, then the top visible row. With neither, the dialog closes with OK
// and nothing is taken over.
void TfrmSkarvelPLZSuche::btnOkClick()
{
    QModelIndex index = FirstSelected();
    if (!index.isValid())
        index = FirstVisible();
    if (index.isValid())
        TakeOverPLZOrt(index);
    else
        EndModal(*this, objectstore::mrOk);
}

// Maps the proxy row back to the source row. Without a load record set, nothing is taken over, but
// the dialog still closes with OK.
void TfrmSkarvelPLZSuche::TakeOverPLZOrt(const QModelIndex& aProxyIndex)
{
    const QModelIndex source = FFilter->mapToSource(aProxyIndex);
    if (FBelastung && source.isValid()) {
        const TPlzRow& row = FRows->Row(source.row());
        if (FRows->Design() == engineering::tcdEC_AT) {
            // Austria's table has no postcodes: the stored one stays.
            FBelastung->FOrt = row.place;
            FBelastung->FBundesland = row.region;
        } else {
            // Outside Austria the postcode and place are taken over; the state the record holds is
            // left as it is.
            FBelastung->FPlz = row.plz;
            FBelastung->FOrt = row.place;
        }
    }
    EndModal(*this, objectstore::mrOk);
}

// Returns the lowest proxy row among those selected. With the list's single selection this is the
// one selected row, or an invalid index.
QModelIndex TfrmSkarvelPLZSuche::FirstSelected() const
{
    const QModelIndexList rows = vstPLZList->selectionModel()->selectedRows();
    QModelIndex first;
    for (const QModelIndex& index : rows)
        if (!first.isValid() || index.row() < first.row())
            first = index;
    return first;
}

QModelIndex TfrmSkarvelPLZSuche::FirstVisible() const
{
    // The top row after filtering and sorting, or an invalid index when no row matches.
    return FFilter->rowCount() > 0 ? FFilter->index(0, 0) : QModelIndex();
}

} // namespace app
