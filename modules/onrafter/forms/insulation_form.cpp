// The insulation product dialog of the on-rafter members pages.
#include "modules/onrafter/forms/insulation_form.h"

#include "app/frame/dm_branding.h"
#include "app/frame/modal_form.h"
#include "app/widgets/field_row_layout.h"
#include "app/widgets/number_edit.h"
#include "model/catalogue/insulation_list.h"
#include "model/common_utils.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/onrafter/ad_common_records.h"
#include "model/shared_folders.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace modules::onrafter {

namespace {

// The least width of a value's field.
constexpr int kNumberWidth = 100;

// The limits are those of the insulation record of the position, which takes the values.
struct TValueTag
{
    // The editor tag the entry belongs to; ValueTag and the dialog's maps are keyed by it.
    int tag;
    // The number of decimals the edit shows and accepts.
    int decimals;
    // The limits handed to SetupCurrencyEditFloat as minimum and maximum.
    model::TValueRange range;
    // UTF-8 text, decoded with QString::fromUtf8 because of the superscripts.
    const char* unit;
    // A language text id passed to GetLanguageText in LoadResStrings.
    int caption;
};

// The order of the entries sets the order of the value rows from top to bottom in PrepareForm, and
// LoadResStrings and InitEditors walk the table in the same order.
const TValueTag cValueTags[] = {
    {tagInsulationDicke, 0, model::RangeOf(&model::TADCommonDaemmstoff::FDicke), "mm", 20000159},
    {tagInsulationDruckfestigkeit, 3, model::RangeOf(&model::TADCommonDaemmstoff::FDruckfestigkeit), "N/mm²",
     20000211},
    {tagInsulationEModul, 3, model::RangeOf(&model::TADCommonDaemmstoff::FEModul), "N/mm²", 20000213},
    {tagInsulationRohdichte, 0, model::RangeOf(&model::TADCommonDaemmstoff::FRohdichte), "kg/m³", 20000212},
};

// A linear search over the four entries; it gives nullptr for any tag not in the table, so callers
// must check before use.
const TValueTag* ValueTag(int aTag)
{
    for (const TValueTag& v : cValueTags)
        if (v.tag == aTag)
            return &v;
    return nullptr;
}

// It gives nullptr when the data module or its list is missing, or when the GUID is empty; an
// empty GUID never reaches GetByGUID.
const model::TInsulation* Insulation(const QString& aGUID)
{
    return model::dmSkarvel != nullptr && model::dmSkarvel->InsulationList() != nullptr && !aGUID.isEmpty()
               ? model::dmSkarvel->InsulationList()->GetByGUID(aGUID)
               : nullptr;
}

// The catalogue record a row stands for.
constexpr int kObjectRole = Qt::UserRole + 1;

// A cell of the product list: sorted in natural order (digit runs as numbers), without regard to
// case.
class TNaturalItem : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
    // QTableWidget::sortItems orders rows through this operator, so a header click sorts by
    // CompareTextNatural rather than by plain text comparison.
    bool operator<(const QTableWidgetItem& aOther) const override
    {
        return model::CompareTextNatural(text(), aOther.text()) < 0;
    }
};

// A read-only list of whole rows with grid lines, columns filling the width, the name's header
// centred; a click on the header sorts.
QTableWidget* NewList(QWidget* aParent, const char* aName)
{
    // The list starts with no rows and one column; AddRow appends the rows.
    auto* list = new QTableWidget(0, 1, aParent);
    list->setObjectName(QLatin1String(aName));
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setShowGrid(true);
    list->setWordWrap(false);
    list->setTextElideMode(Qt::ElideRight);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setStretchLastSection(true);
    list->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    list->horizontalHeader()->setSectionsClickable(true);
    // The indicator stays hidden until the first click, which lets the handler below treat that
    // first click as ascending.
    list->horizontalHeader()->setSortIndicatorShown(false);
    QObject::connect(list->horizontalHeader(), &QHeaderView::sectionClicked, list, [list](int aColumn) {
        QHeaderView* header = list->horizontalHeader();
        // The order toggles: a shown ascending indicator gives descending, and anything else gives
        // ascending. For example, a first click sorts ascending, a second sorts descending and a
        // third sorts ascending again.
        const Qt::SortOrder order =
            header->isSortIndicatorShown() && header->sortIndicatorOrder() == Qt::AscendingOrder
                ? Qt::DescendingOrder
                : Qt::AscendingOrder;
        header->setSortIndicatorShown(true);
        header->setSortIndicator(aColumn, order);
        list->sortItems(aColumn, order);
    });
    return list;
}

// The row's first item holds the pointer AddRow stored as a quintptr, cast back to T. The caller
// must ask for the type that was stored in that list. A row of -1, which currentRow gives when
// nothing is current, yields nullptr.
template <class T> const T* RowObject(const QTableWidget* aList, int aRow)
{
    const QTableWidgetItem* item = aRow >= 0 ? aList->item(aRow, 0) : nullptr;
    return item != nullptr ? reinterpret_cast<const T*>(item->data(kObjectRole).value<quintptr>()) : nullptr;
}

// The row is appended at the end. The pointer is stored as an integer and is not owned, so the
// catalogue object must outlive the row.
void AddRow(QTableWidget* aList, const QString& aName, const void* aObject)
{
    const int row = aList->rowCount();
    aList->insertRow(row);
    auto* item = new TNaturalItem(aName);
    item->setData(kObjectRole, QVariant::fromValue(reinterpret_cast<quintptr>(aObject)));
    aList->setItem(row, 0, item);
}

// Clearing first leaves only this row selected. setCurrentCell emits currentCellChanged, which
// drives ManufacturerChanged or InsulationChanged, because the callers call this outside their
// signal blockers.
void MakeCurrent(QTableWidget* aList, int aRow)
{
    aList->clearSelection();
    aList->setCurrentCell(aRow, 0);
    aList->selectRow(aRow);
}

} // namespace

// ---- editors

void TInsulationEditors::InitCxCurrencyEdit(app::TNumberEdit* aCurrencyEdit, int aTag)
{
    // The base set-up runs first; for the four tags of the table, the limits and the value below
    // then replace it.
    app::TSkarvelEditors::InitCxCurrencyEdit(aCurrencyEdit, aTag);
    const int tag = app::ControlTag(aCurrencyEdit);
    const TValueTag* v = ValueTag(tag);
    const model::TInsulation* product = Insulation(GUIDInsulation);
    // The thickness is the user's whatever the product: it keeps its limits also for a product the
    // catalogue does not know.
    if (v == nullptr || (product == nullptr && tag != tagInsulationDicke))
        return;
    SetupCurrencyEditFloat(aCurrencyEdit, v->decimals, v->range.min, v->range.max, QString::fromUtf8(v->unit),
                           true, true);
    // Only the thickness case can be reached with a null product, so the product is dereferenced
    // only where it is known to be non-null.
    switch (tag) {
    case tagInsulationDicke:
        aCurrencyEdit->SetValue(DickeInsulation);
        break;
    case tagInsulationDruckfestigkeit:
        aCurrencyEdit->SetValue(product->Druckfestigkeit());
        break;
    case tagInsulationEModul:
        aCurrencyEdit->SetValue(product->EModul());
        break;
    case tagInsulationRohdichte:
        aCurrencyEdit->SetValue(product->Rohdichte());
        break;
    default:
        break;
    }
}

void TInsulationEditors::CurrencyEditExit(QWidget* aSender)
{
    // The base handling runs first. After it, only the thickness edit updates the copy, and only
    // when the typed value differs from it.
    app::TSkarvelEditors::CurrencyEditExit(aSender);
    auto* edit = qobject_cast<app::TNumberEdit*>(aSender);
    if (edit != nullptr && app::ControlTag(edit) == tagInsulationDicke && edit->Value() != DickeInsulation)
        DickeInsulation = edit->Value();
}

// ---- dialog

TfrmInsulation::TfrmInsulation() : FEditors(std::make_unique<TInsulationEditors>())
{
    // Gives the editors the dialog's top-level window whenever they ask for one.
    FEditors->OnGetWindowHandle = [this] { return window(); };
}

TfrmInsulation::~TfrmInsulation() = default;

void TfrmInsulation::PrepareForm()
{
    app::SetWhiteBackground(*this);
    resize(640, 420);
    auto* content = new QHBoxLayout;
    content->setContentsMargins(12, 12, 12, 12);
    content->setSpacing(12);
    FgrdManufacturer = NewList(this, "grdManufacturer");
    FgrdInsulation = NewList(this, "grdInsulation");
    // The stretch factors 2 and 3 here, and 2 for the value column below, share the width between
    // the two lists and the values.
    content->addWidget(FgrdManufacturer, 2);
    content->addWidget(FgrdInsulation, 3);

    auto* values = new QVBoxLayout;
    FimgManufacturer = new QLabel(this);
    FimgManufacturer->setObjectName(QStringLiteral("imgManufacturer"));
    FimgManufacturer->setFixedSize(200, 60);
    FimgManufacturer->setAlignment(Qt::AlignCenter);
    values->addWidget(FimgManufacturer);
    // Each table entry gets one caption-and-edit row. The three maps are keyed by tag, so later
    // lookups with at() find each row.
    for (const TValueTag& v : cValueTags) {
        auto* row = new QWidget(this);
        auto* line = new app::TFieldRowLayout(row);
        auto* caption = new QLabel(row);
        auto* edit = new app::TNumberEdit(row);
        line->SetCaption(caption);
        line->AddInput(edit, kNumberWidth);
        values->addWidget(row);
        // UpdateVisibilities disables rows through FRows; Editor and InitEditors reach the edits
        // through FEdits.
        FRows[v.tag] = row;
        FCaptions[v.tag] = caption;
        FEdits[v.tag] = edit;
    }
    FliDefaultThicknessesLeft = new QLabel(this);
    FliDefaultThicknessesLeft->setWordWrap(true);
    FliDefaultThicknessesRight = new QLabel(this);
    FliDefaultThicknessesRight->setObjectName(QStringLiteral("liDefaultThicknessesRight"));
    FliDefaultThicknessesRight->setWordWrap(true);
    values->addWidget(FliDefaultThicknessesLeft);
    values->addWidget(FliDefaultThicknessesRight);
    values->addStretch(1);
    content->addLayout(values, 2);
    lgMain()->addLayout(content, 1);

    // The call adds only Cancel, which closes the dialog with mrCancel, so first() is that button.
    FbtnCancel = app::AddDialogButtons(*this, true, {{"btnCancel", objectstore::mrCancel}}).first();
    // OK takes the thickness over before it closes, so it is not one of the plain closing buttons.
    FbtnOk = new QPushButton(this);
    FbtnOk->setObjectName(QStringLiteral("btnOk"));
    FbtnOk->setAutoDefault(false);
    // The last item of lgMain is taken to be the button row; OK is inserted directly before Cancel
    // in it.
    if (auto* row = qobject_cast<QBoxLayout*>(lgMain()->itemAt(lgMain()->count() - 1)->layout()))
        row->insertWidget(row->indexOf(FbtnCancel), FbtnOk);
    // The cell coordinates of currentCellChanged are ignored; both handlers read currentRow
    // instead.
    connect(FbtnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(FgrdManufacturer, &QTableWidget::currentCellChanged, this, [this] { ManufacturerChanged(); });
    connect(FgrdInsulation, &QTableWidget::currentCellChanged, this, [this] { InsulationChanged(); });
}

void TfrmInsulation::Init()
{
    // The order matters: the editors' copies of GUID and thickness must be set before
    // FillManufacturers. Filling makes rows current, and the chain down to InsulationChanged and
    // InitEditors reads those copies.
    app::TfrmCustom::Init();
    LoadResStrings();
    UpdateVisibilities();
    FEditors->DickeInsulation = DickeInsulation;
    FEditors->GUIDInsulation = GUIDInsulation;
    FillManufacturers();
    // The thickness can be edited also when no product became current.
    FEditors->InitCxCurrencyEdit(FEdits.at(tagInsulationDicke), tagInsulationDicke);
}

void TfrmInsulation::LoadResStrings()
{
    setWindowTitle(model::GetLanguageText(20001199));
    FgrdManufacturer->setHorizontalHeaderLabels({model::GetLanguageText(20000209)});
    // The product column's header comes from branding rather than from a language text id.
    FgrdInsulation->setHorizontalHeaderLabels({app::TdmBranding::GetDaemmstoffText()});
    for (const TValueTag& v : cValueTags)
        FCaptions.at(v.tag)->setText(model::GetLanguageText(v.caption));
    FliDefaultThicknessesLeft->setText(model::GetLanguageText(20001207));
    FbtnOk->setText(model::GetLanguageText(20000123));
    FbtnCancel->setText(model::GetLanguageText(20000124));
}

void TfrmInsulation::InitEditors()
{
    // This runs on each product change, so the values shown always follow the current product.
    for (const TValueTag& v : cValueTags)
        FEditors->InitCxCurrencyEdit(FEdits.at(v.tag), v.tag);
}

void TfrmInsulation::UpdateVisibilities()
{
    // The product values stay read-only; only the thickness row remains editable.
    for (const int tag : {tagInsulationDruckfestigkeit, tagInsulationEModul, tagInsulationRohdichte})
        FRows.at(tag)->setEnabled(false);
}

void TfrmInsulation::btnOkClick()
{
    // The thickness being typed is taken first.
    if (QWidget* focused = FEdits.at(tagInsulationDicke); focused->hasFocus())
        focused->clearFocus();
    // Only the thickness is copied back here; InsulationChanged has already set GUIDInsulation.
    DickeInsulation = FEditors->DickeInsulation;
    app::EndModal(*this, objectstore::mrOk);
}

app::TNumberEdit* TfrmInsulation::Editor(int aTag) const
{
    // Unlike at(), this gives nullptr for a tag without an edit instead of throwing.
    const auto it = FEdits.find(aTag);
    return it != FEdits.end() ? it->second : nullptr;
}

void TfrmInsulation::FillManufacturers()
{
    {
        // Signals are blocked while the list is rebuilt, so clearing and adding rows do not call
        // ManufacturerChanged. The blocker's scope ends before MakeCurrent, so that call does
        // emit.
        const QSignalBlocker blocker(FgrdManufacturer);
        FgrdManufacturer->setRowCount(0);
        if (model::dmSkarvel != nullptr && model::dmSkarvel->ManufacturerList() != nullptr)
            for (const model::TManufacturer* maker : *model::dmSkarvel->ManufacturerList())
                AddRow(FgrdManufacturer, maker->Name(), maker);
    }
    int row = -1;
    // With no stored product, the first maker becomes current. With a GUID the catalogue does not
    // know, no maker is current and the product list stays unfilled.
    if (GUIDInsulation.isEmpty()) {
        row = FgrdManufacturer->rowCount() > 0 ? 0 : -1;
    } else if (const model::TInsulation* product = Insulation(GUIDInsulation)) {
        // The first maker whose GUID equals the product's maker is taken.
        for (int i = 0; i < FgrdManufacturer->rowCount() && row < 0; ++i)
            if (RowObject<model::TManufacturer>(FgrdManufacturer, i)->GUID() == product->GUIDManufacturer())
                row = i;
    }
    if (row >= 0)
        MakeCurrent(FgrdManufacturer, row);
}

void TfrmInsulation::ManufacturerChanged()
{
    // The maker can only be non-null if FillManufacturers added rows, which needed dmSkarvel. That
    // is why dmSkarvel is not checked again below.
    const model::TManufacturer* maker =
        RowObject<model::TManufacturer>(FgrdManufacturer, FgrdManufacturer->currentRow());
    if (maker == nullptr)
        return;
    {
        // Signals are blocked while the product list is rebuilt; MakeCurrent later emits outside
        // the blocker, as in FillManufacturers.
        const QSignalBlocker blocker(FgrdInsulation);
        FgrdInsulation->setRowCount(0);
        if (model::dmSkarvel->InsulationList() != nullptr)
            for (const model::TInsulation* product : *model::dmSkarvel->InsulationList())
                if (product->GUIDManufacturer() == maker->GUID())
                    AddRow(FgrdInsulation, product->Name(), product);
    }
    // The stored product, else the first: a product of another maker is not listed.
    int row = FgrdInsulation->rowCount() > 0 ? 0 : -1;
    // For example, say the stored product belongs to maker B and the user picks maker A. A's first
    // product becomes current, and InsulationChanged replaces GUIDInsulation with it, so going
    // back to B selects B's first product.
    if (!GUIDInsulation.isEmpty())
        for (int i = 0; i < FgrdInsulation->rowCount(); ++i)
            if (RowObject<model::TInsulation>(FgrdInsulation, i)->GUID() == GUIDInsulation) {
                row = i;
                break;
            }
    if (row >= 0)
        MakeCurrent(FgrdInsulation, row);
    // The logo is shown even when the maker has no products.
    ShowLogo(maker->Image());
}

void TfrmInsulation::InsulationChanged()
{
    const model::TInsulation* product = CurrentInsulation();
    // With no current product, the previous GUID, thickness text and values stay as they were.
    if (product == nullptr)
        return;
    // Both copies are kept in step: the dialog's copy is what the caller reads, and the editors'
    // copy is what InitEditors reads.
    GUIDInsulation = product->GUID();
    FEditors->GUIDInsulation = product->GUID();
    FliDefaultThicknessesRight->setText(product->Dicken());
    InitEditors();
}

const model::TInsulation* TfrmInsulation::CurrentInsulation() const
{
    return RowObject<model::TInsulation>(FgrdInsulation, FgrdInsulation->currentRow());
}

void TfrmInsulation::ShowLogo(const QString& aImage)
{
    // Only a plain file name inside the shared images folder.
    QImage logo;
    // A name like "a.png" passes. Names like "logos/a.png", "..\\a.png" or ".a.png" are rejected
    // and clear the logo.
    if (!aImage.isEmpty() && !aImage.contains(QLatin1Char('/')) && !aImage.contains(QLatin1Char('\\')) &&
        !aImage.startsWith(QLatin1Char('.'))) {
        const QString path = QDir(model::GetImagesFolder()).filePath(aImage);
        // A missing or unreadable file leaves the image null, which clears the logo below.
        if (QFileInfo(path).isFile())
            logo.load(path);
    }
    if (logo.isNull()) {
        FimgManufacturer->setPixmap(QPixmap());
        return;
    }
    // Fitted proportionally and centred on a transparent picture of the box's size.
    const QSize size = FimgManufacturer->size();
    QImage fitted(size, QImage::Format_ARGB32_Premultiplied);
    fitted.fill(Qt::transparent);
    const QImage scaled = logo.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&fitted);
    // For example, a 400x100 logo scales by min(200/400, 60/100) = 0.5 to 200x50. It is drawn at
    // (0, 5), which centres it vertically.
    painter.drawImage((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2, scaled);
    // The painter is ended before the image is converted into a pixmap.
    painter.end();
    FimgManufacturer->setPixmap(QPixmap::fromImage(fitted));
}

} // namespace modules::onrafter
