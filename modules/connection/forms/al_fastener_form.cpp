// The fastener page of the general connection with screws.
#include "modules/connection/forms/al_fastener_form.h"

#include "app/frame/dm_branding.h"
#include "app/graphics/skarvel_graphic.h"
#include "app/widgets/fitted_picture.h"
#include "app/widgets/image_combo_box.h"
#include "app/widgets/number_edit.h"
#include "cad/document/universal_cad_list.h"
#include "model/catalogue/screw.h"
#include "model/catalogue/screw_list.h"
#include "model/common_utils.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/shared_folders.h"
#include "modules/connection/calc/al_plates.h"
#include "modules/connection/graphics/al_graphic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace modules::connection {

using namespace model::al;

namespace {

// The grid never scrolls up to this many rows.
constexpr int kFastenerMaxGridRows = 50;

// The model filters of the nails: their tags, names and captions, which are the models' fixed words
// and no language texts.
struct TFastenerModelFilter
{
    int tag;
    const char* name;
    const char* caption;
};
constexpr TFastenerModelFilter kFastenerModelFilters[] = {{tagFilterModelC, "chkPiro", "Piro"},
                                                          {tagFilterModelA, "chkKivo", "Kivo"},
                                                          {tagFilterModelB, "chkLumo", "Lumo"},
                                                          {tagFilterModelD, "chkSavo", "Savo"}};

// Yields the fastener record of the current position, or null when there is no current position;
// every editor method below checks for null and then leaves the widgets and the record alone.
model::TALCommonFastener* FastenerRecord()
{
    model::TALCommonPosition* position = CurrentALCommonPosition();
    return position != nullptr ? &position->Fastener() : nullptr;
}

} // namespace

// Maps the tag of a check box to the flag it edits in the fastener record. It returns null for any
// other tag or when there is no record, so InitCxCheckBoxProxy and CheckBoxClick pass over boxes
// they do not own. The pointer points into the current position's record.
bool* TALFastenerEditors::Flag(int aTag)
{
    model::TALCommonFastener* f = FastenerRecord();
    if (f == nullptr)
        return nullptr;
    switch (aTag) {
    case tagIsUserTyp:
        return &f->FIsUserTyp;
    case tagIsUserLaenge:
        return &f->FIsUserLaenge;
    case tagIsMindestanzahl:
        return &f->FIsMindestanzahl;
    case tagFilterModelA:
        return &f->FFilterModelA;
    case tagFilterModelB:
        return &f->FFilterModelB;
    case tagFilterModelC:
        return &f->FFilterModelC;
    case tagFilterModelD:
        return &f->FFilterModelD;
    default:
        return nullptr;
    }
}

// Both helpers look in the images folder and fit the file to aSize. The flag only chooses which of
// the two helpers is called.
QPixmap ALFastenerPicture(const QString& aImagePng, const QSize& aSize, bool aNullWhenMissing)
{
    const QString folder = model::GetImagesFolder();
    return aNullWhenMissing ? app::FittedFolderPicture(folder, aImagePng, aSize)
                            : app::FittedFolderPictureOrBlank(folder, aImagePng, aSize);
}

// ---- editors

TALFastenerEditors::TALFastenerEditors() : TALEditors({}) {}

// The base init runs first, then the flag is looked up by the tag the box carries. It is set
// silently, so loading the record does not pass through CheckBoxClick and mark the project
// changed.
void TALFastenerEditors::InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag)
{
    TALEditors::InitCxCheckBoxProxy(aCheckBox, aTag);
    if (const bool* flag = Flag(app::ControlTag(aCheckBox)))
        SilentCheck_Box(aCheckBox, *flag);
}

void TALFastenerEditors::InitFastenerTyp(app::TImageComboBox* aComboBox, int aTag)
{
    InitCxImageComboBox(aComboBox, aTag);
    // Without the blocker, clearing and refilling the list would reach ImageComboBoxChange, which
    // stores a type and queues ccChooseResult.
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    aComboBox->setIconSize(cPictureSize);
    AddFastenerTypes(aComboBox);
    const model::TALCommonFastener* f = FastenerRecord();
    // No record gives index -1, so nothing is selected.
    SilentSetItemIndex_ImageCombo(aComboBox, f != nullptr ? GetItemIndex(aComboBox, f->FTyp) : -1);
}

// Lists only screws that report SuitableAL, in screw-list order. Each item has its picture, its
// branded name with CR LF turned into LF, and its GUID as the value that ImageComboBoxChange
// stores in FTyp. Without the data module or its screw list, the list stays empty.
void TALFastenerEditors::AddFastenerTypes(app::TImageComboBox* aComboBox)
{
    if (model::dmSkarvel == nullptr || model::dmSkarvel->ScrewList() == nullptr)
        return;
    for (const model::TScrew* screw : *model::dmSkarvel->ScrewList())
        if (screw->SuitableAL())
            aComboBox->AddImageItem(ALFastenerPicture(screw->ImagePng(), cPictureSize),
                                    app::TdmBranding::GetScrewNameImageComboBox(*screw).replace(
                                        QLatin1String("\r\n"), QLatin1String("\n")),
                                    screw->GUID());
}

// Collects the articles whose screw GUID matches aTyp, ignoring ASCII case, in article-list order.
// The result is empty when nothing matches or the list is missing.
std::vector<TALFastenerEditors::TArticleItem> TALFastenerEditors::FastenerArticles(const QString& aTyp) const
{
    std::vector<TArticleItem> items;
    if (model::dmSkarvel != nullptr && model::dmSkarvel->ScrewArticleList() != nullptr)
        for (const model::TScrewArticle* article : *model::dmSkarvel->ScrewArticleList())
            if (model::SameTextIgnoringAsciiCase(article->GUIDScrew(), aTyp))
                items.push_back({article->Length(), article->GUID()});
    return items;
}

void TALFastenerEditors::InitFastenerLaenge(QComboBox* aComboBox, int aTag)
{
    InitCxComboBox(aComboBox, aTag);
    model::TALCommonFastener* f = FastenerRecord();
    {
        const QSignalBlocker blocker(aComboBox);
        aComboBox->clear();
        if (f != nullptr && !f->FTyp.isEmpty())
            for (const TArticleItem& article : FastenerArticles(f->FTyp))
                aComboBox->addItem(QStringLiteral("%1 mm").arg(QString::number(article.Length, 'f', 0)),
                                   article.GUID);
    }
    // Without a record the list was left empty and nothing is selected.
    if (f == nullptr)
        return;
    int index = -1;
    for (int i = 0; i < aComboBox->count() && index < 0; ++i)
        if (model::SameTextIgnoringAsciiCase(aComboBox->itemData(i).toString(), f->FLaenge))
            index = i;
    // If the stored article is not among the new type's articles, the first article is taken and
    // written to the record. For example, after a switch to a type with 80 and 100 mm articles,
    // FLaenge becomes the GUID of the 80 mm one. An empty list leaves index -1 and FLaenge
    // untouched.
    if (index < 0 && aComboBox->count() > 0) {
        index = 0;
        f->FLaenge = aComboBox->itemData(0).toString();
        // A length the user fixed has changed: the project must save the new one.
        if (f->FIsUserLaenge) {
            DoValueChanged(tagLaenge);
            SetChanged();
        }
    }
    SilentSetItemIndex_Combo(aComboBox, index, true);
}

// Offers only straight and slanted. A stored alignment that matches neither item is replaced in
// the record by saGerade, and the list selects index 0.
void TALFastenerEditors::InitAnordnung(QComboBox* aComboBox, int aTag)
{
    InitCxComboBox(aComboBox, aTag);
    {
        const QSignalBlocker blocker(aComboBox);
        aComboBox->clear();
        aComboBox->addItem(model::GetLanguageText(20000743), engineering::saGerade);
        aComboBox->addItem(model::GetLanguageText(20000744), engineering::saGeneigt);
    }
    model::TALCommonFastener* f = FastenerRecord();
    if (f == nullptr)
        return;
    int index = aComboBox->findData(f->FAnordnung);
    if (index < 0) {
        f->FAnordnung = engineering::saGerade;
        index = 0;
    }
    SilentSetItemIndex_Combo(aComboBox, index, true);
}

void TALFastenerEditors::InitCxCurrencyEdit(app::TNumberEdit* aCurrencyEdit, int aTag)
{
    TALEditors::InitCxCurrencyEdit(aCurrencyEdit, aTag);
    // Only the screw-in angle is set up here; every other number edit keeps the base init.
    if (app::ControlTag(aCurrencyEdit) != tagWinkel)
        return;
    const model::TALCommonFastener* f = FastenerRecord();
    const double stored = f != nullptr ? f->FWinkel : 0;
    const model::TValueRange range = model::RangeOf(&model::TALCommonFastener::FWinkel);
    // Zero decimals and the bounds of FWinkel's declared range. The stored value is passed only
    // when a record exists.
    SetUpNumberEdit(aCurrencyEdit, 0, range.min, range.max, "° ", f != nullptr ? &stored : nullptr);
}

void TALFastenerEditors::CurrencyEditExit(QWidget* aSender)
{
    // Edits other than the angle take the usual exit. The angle skips TALEditors::CurrencyEditExit
    // and goes straight to the TSkarvelEditors one before storing its own value.
    if (app::ControlTag(aSender) != tagWinkel) {
        TALEditors::CurrencyEditExit(aSender);
        return;
    }
    app::TSkarvelEditors::CurrencyEditExit(aSender);
    auto* edit = qobject_cast<app::TNumberEdit*>(aSender);
    model::TALCommonFastener* f = FastenerRecord();
    if (edit != nullptr && f != nullptr) {
        // std::trunc cuts toward zero, so 37.8 becomes 37 and -12.5 becomes -12.
        const auto value = std::int32_t(std::trunc(edit->Value()));
        // The edit shows the whole degrees that are stored, not a typed fraction.
        ShowStored(edit, value);
        // A recalculation is queued only when the whole degrees differ from the stored ones. The
        // highlight below is cleared on every exit, even without a record.
        if (value != f->FWinkel) {
            f->FWinkel = value;
            SetChanged();
            frame::QueueUserChange(model::ccRecalculate);
        }
    }
    frame::QueueUserChange(model::ccClearHighlight);
}

void TALFastenerEditors::ImageComboBoxChange(QWidget* aSender)
{
    TALEditors::ImageComboBoxChange(aSender);
    auto* combo = dynamic_cast<app::TImageComboBox*>(aSender);
    model::TALCommonFastener* f = FastenerRecord();
    // Acts only on the type list with a selected item and a record.
    if (combo == nullptr || f == nullptr || app::ControlTag(aSender) != tagTyp || combo->currentIndex() < 0)
        return;
    // Stored even when it is the type stored before: choosing it releases a fixed length (402).
    f->FTyp = combo->Value(combo->currentIndex()).toString();
    SetChanged();
    // A new type asks for a result to be chosen again rather than for a bare recalculation.
    frame::QueueUserChange(model::ccChooseResult);
}

void TALFastenerEditors::ComboBoxChange(QWidget* aSender)
{
    TALEditors::ComboBoxChange(aSender);
    auto* combo = qobject_cast<QComboBox*>(aSender);
    model::TALCommonFastener* f = FastenerRecord();
    if (combo == nullptr || f == nullptr || combo->currentIndex() < 0)
        return;
    // Each branch returns without marking the project when the stored value already matches. A new
    // length article queues ccChooseResult; a new alignment, which changes the spacing rules,
    // queues ccRecalculate.
    if (app::ControlTag(aSender) == tagLaenge) {
        const QString article = combo->currentData().toString();
        if (article == f->FLaenge)
            return;
        f->FLaenge = article;
        SetChanged();
        frame::QueueUserChange(model::ccChooseResult);
    } else if (app::ControlTag(aSender) == tagAnordnung) {
        const auto value = engineering::TFastenerAlignment(combo->currentData().toInt());
        if (value == f->FAnordnung)
            return;
        f->FAnordnung = value;
        SetChanged();
        frame::QueueUserChange(model::ccRecalculate);
    }
}

void TALFastenerEditors::CheckBoxClick(QWidget* aSender)
{
    TALEditors::CheckBoxClick(aSender);
    auto* check = qobject_cast<QCheckBox*>(aSender);
    bool* flag = Flag(app::ControlTag(aSender));
    // Clicks that leave the box in the record's state, and boxes without a flag, change nothing.
    if (check == nullptr || flag == nullptr || check->isChecked() == *flag)
        return;
    *flag = check->isChecked();
    SetChanged();
    // The minimum-count flag only needs a recalculation. The user-type, user-length and
    // model-filter flags choose a result again.
    frame::QueueUserChange(app::ControlTag(aSender) == tagIsMindestanzahl ? model::ccRecalculate
                                                                          : model::ccChooseResult);
}

// ---- page

TfrmALFastener::TfrmALFastener(std::unique_ptr<TALFastenerEditors> aEditors, const TALFastenerValues& aValues)
    : TfrmALPage(std::move(aEditors), aValues.TitleId, {}), FValues(aValues)
{
    setObjectName(QLatin1String(aValues.ObjectName));
    frame::TPageLayout& layout = Layout();
    layout.AddHeading("lblAuswahlHeader", 20000057);
    // Rows appear in layout order: choice of type, optional model filters, length, alignment and
    // angle, minimum count, then the spacing grid. The names come from aValues, so other pages can
    // reuse this layout.
    layout.AddRow(tagIsUserTyp, NewCheck(aValues.TypeCheckName), 0);
    auto* types = new app::TImageComboBox(this);
    types->setObjectName(QLatin1String(aValues.TypeListName));
    layout.AddRow(tagTyp, types, 0);
    // The list takes the whole row: the picture beside the screw's name.
    layout.Caption(tagTyp)->hide();
    types->setMinimumWidth(0);
    types->setMaximumWidth(QWIDGETSIZE_MAX);
    types->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    types->setMinimumContentsLength(16);
    // The filter boxes follow the array order in kFastenerModelFilters, not their tag order.
    if (aValues.ModelFilters) {
        layout.BeginGroup("lgFilter");
        for (const TFastenerModelFilter& filter : kFastenerModelFilters)
            layout.AddRow(filter.tag, NewCheck(filter.name), 0);
        layout.EndGroup();
    }
    layout.AddRow(tagIsUserLaenge, NewCheck(aValues.LengthCheckName), 0);
    layout.AddRow(tagLaenge, NewChoice(aValues.LengthListName), 0);
    layout.AddHeading("lblVerschraubungHeader", aValues.VerbindungHeaderId);
    layout.AddRow(tagAnordnung, NewChoice("cmbAnordnung"), 20000061);
    layout.BeginGroup("lgEinschraubwinkel");
    layout.AddRow(tagWinkel, NewNumber("edEinschraubwinkel"), aValues.WinkelTextId);
    layout.EndGroup();
    layout.AddRow(tagIsMindestanzahl, NewCheck("chkMindestschraubenanzahl"), aValues.MindestanzahlTextId);
    layout.AddHeading("lblAbstaende", 20000062);
    // The group is closed empty, and the grid is then added to its layout by hand so that it sits
    // under the spacing heading.
    QWidget* group = layout.BeginGroup("lgAbstaende");
    layout.EndGroup();
    // One column and no rows; InitAbstaende fills it, and UpdateVisibilities fixes its height to
    // the rows.
    FGrid = new QTableWidget(0, 1, group);
    FGrid->setObjectName(QStringLiteral("grdAbstaende"));
    FGrid->horizontalHeader()->hide();
    FGrid->verticalHeader()->hide();
    FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FGrid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FGrid->setShowGrid(false);
    FGrid->setFocusPolicy(Qt::NoFocus);
    FGrid->setSelectionMode(QAbstractItemView::NoSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FGrid->setFrameShape(QFrame::NoFrame);
    group->layout()->addWidget(FGrid);
    layout.AddStretch();
}

TALFastenerEditors& TfrmALFastener::FastenerEditors() const
{
    // The constructor hands a TALFastenerEditors to the base class, which makes this cast match
    // the object that Editors returns.
    return static_cast<TALFastenerEditors&>(Editors());
}

app::TImageComboBox* TfrmALFastener::TypeList() const
{
    // Null if the input of tagTyp is not an image combo box.
    return dynamic_cast<app::TImageComboBox*>(Input(tagTyp));
}

void TfrmALFastener::BindRow(int aTag, QWidget* aInput)
{
    switch (aTag) {
    case tagIsUserTyp:
    case tagIsUserLaenge:
    case tagIsMindestanzahl:
    case tagFilterModelA:
    case tagFilterModelB:
    case tagFilterModelC:
    case tagFilterModelD:
        // All seven flag boxes, the filters included, share the plain check-box init. Their state
        // comes from InitCxCheckBoxProxy.
        FastenerEditors().InitCxCheckBox(qobject_cast<QCheckBox*>(aInput), aTag);
        break;
    case tagTyp:
        FastenerEditors().InitFastenerTyp(dynamic_cast<app::TImageComboBox*>(aInput), aTag);
        break;
    case tagLaenge:
        FastenerEditors().InitFastenerLaenge(qobject_cast<QComboBox*>(aInput), aTag);
        break;
    case tagAnordnung:
        FastenerEditors().InitAnordnung(qobject_cast<QComboBox*>(aInput), aTag);
        break;
    default:
        TfrmALPage::BindRow(aTag, aInput);
        break;
    }
}

void TfrmALFastener::LoadResStrings()
{
    TfrmALPage::LoadResStrings();
    // The user-type and user-length captions come from branding. The filter captions are the
    // models' fixed words.
    Check(tagIsUserTyp)->setText(app::TdmBranding::GetScrewTypeText());
    Check(tagIsUserLaenge)->setText(app::TdmBranding::GetScrewLengthText());
    if (FValues.ModelFilters)
        for (const TFastenerModelFilter& filter : kFastenerModelFilters)
            Check(filter.tag)->setText(QLatin1String(filter.caption));
}

void TfrmALFastener::NotifyChange(int aLastChangedItem)
{
    // The type is bound before the length because InitFastenerLaenge reads FTyp to list the
    // articles of that type. The spacing grid is refilled for the newly shown result.
    if (aLastChangedItem == model::ccShowResult) {
        // The choice stored the chosen result's type and length.
        BindRow(tagIsUserTyp, Input(tagIsUserTyp));
        BindRow(tagTyp, Input(tagTyp));
        BindRow(tagIsUserLaenge, Input(tagIsUserLaenge));
        BindRow(tagLaenge, Input(tagLaenge));
        InitAbstaende();
    } else if (aLastChangedItem == tagIsUserTyp || aLastChangedItem == tagTyp) {
        // Another screw type releases a fixed length.
        if (model::TALCommonFastener* f = FastenerRecord())
            f->FIsUserLaenge = false;
        // The length box is bound again so it shows the released flag unchecked. This happens also
        // when only the user-type box was toggled.
        BindRow(tagIsUserLaenge, Input(tagIsUserLaenge));
    }
    // The base handling runs last, after the record and the widgets above are up to date.
    TfrmALPage::NotifyChange(aLastChangedItem);
}

void TfrmALFastener::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    // A null object or a page without a graphic is ignored. Only the sort orders listed below
    // clear the highlight; every other object leaves it.
    if (aConstruction == nullptr || Graphic() == nullptr)
        return;
    switch (aConstruction->SortOrder()) {
    case 501:
    case 503:
    case 504:
    case 507:
    case 508:
    case 510:
        Graphic()->ClearHighlight(true);
        break;
    default:
        break;
    }
}

TALFastenerField TfrmALFastener::CurrentField() const
{
    const model::TALPosition* position = CurrentALPosition();
    // Without a position, a default field is returned, and InitAbstaende then adds no rows unless
    // that field carries spacings.
    return position != nullptr ? ALFastenerField(*position) : TALFastenerField{};
}

void TfrmALFastener::InitAbstaende()
{
    // The grid is emptied first, so an old result's rows vanish even when no spacings follow.
    FGrid->setRowCount(0);
    const model::TALCommonPosition* position = CurrentALCommonPosition();
    const TALFastenerField current = CurrentField();
    if (position != nullptr && current.Spacings != nullptr) {
        const model::al::TALAbstaende& r = *current.Spacings;
        const model::TALCommonSeitenlaschen& plates = position->Seitenlaschen();
        const bool timber = plates.FMaterial == engineering::Timber;
        const bool horizontal = ALHorizontal(plates);
        const engineering::TFastenerAlignment fasteners = position->Fastener().FAnordnung;
        // A caption row (the timber or the steel text), then its value in whole millimetres.
        const auto add = [this, timber](int aTimberText, int aSteelText, double aValue) {
            for (const QString& text :
                 {model::GetLanguageText(timber ? aTimberText : aSteelText),
                  QStringLiteral("%1 %2").arg(QString::number(std::round(aValue), 'f', 0),
                                              QStringLiteral("mm "))}) {
                const int row = FGrid->rowCount();
                FGrid->insertRow(row);
                auto* item = new QTableWidgetItem(text);
                // Light grey and white in turn.
                item->setBackground(row % 2 == 0 ? QColor(233, 233, 233) : QColor(Qt::white));
                FGrid->setItem(row, 0, item);
            }
        };
        // The captions: along and across the grain (timber), horizontal and vertical (steel) edge
        // distances and spacings.
        const int kEdge0 = 20000176;
        const int kSpacing0 = FValues.Abstand0TextId;
        const int kEdge90 = 20000179;
        const int kSpacing90 = FValues.Abstand90TextId;
        const int kEdgeH = 20001035;
        const int kEdgeV = 20001036;
        const int kSpacingH = 20001037;
        const int kSpacingV = 20001038;
        // Slanted screws take the assembly dimensions as the edges along the first direction.
        // Crossed screws get no rows at all.
        const bool slanted = fasteners == engineering::saGeneigt;
        if (fasteners != engineering::saGekreuzt) {
            if (horizontal) {
                // Horizontal plates list left and right edges along x, then top and bottom across.
                // For example, edges 40 and 40, N0 = 3, edges across 30 and 50, and N90 = 1 give
                // four captions and eight rows: the edge 40 once, the spacing, 30 and 50.
                const double first = slanted ? r.Montagemass_ml : r.Abstand_a_E0Sll;
                const double last = slanted ? r.Montagemass_mr : r.Abstand_a_E0Slr;
                add(kEdge0, kEdgeH, first);
                if (current.N0 > 1)
                    add(kSpacing0, kSpacingH, r.Abstand_a_S0Sl);
                // A second edge equal to the first is not repeated.
                if (last != first)
                    add(kEdge0, kEdgeH, last);
                add(kEdge90, kEdgeV, r.Abstand_a_E90Slo);
                if (current.N90 > 1)
                    add(kSpacing90, kSpacingV, r.Abstand_a_S90Sl);
                if (r.Abstand_a_E90Slu != r.Abstand_a_E90Slo)
                    add(kEdge90, kEdgeV, r.Abstand_a_E90Slu);
            } else {
                // Vertical plates list top and bottom edges first, and the steel captions swap
                // horizontal and vertical.
                const double first = slanted ? r.Montagemass_mo : r.Abstand_a_E0Slo;
                const double last = slanted ? r.Montagemass_mu : r.Abstand_a_E0Slu;
                add(kEdge0, kEdgeV, first);
                if (current.N0 > 1)
                    add(kSpacing0, kSpacingV, r.Abstand_a_S0Sl);
                if (last != first)
                    add(kEdge0, kEdgeV, last);
                add(kEdge90, kEdgeH, r.Abstand_a_E90Sll);
                if (current.N90 > 1)
                    add(kSpacing90, kSpacingH, r.Abstand_a_S90Sl);
                if (r.Abstand_a_E90Slr != r.Abstand_a_E90Sll)
                    add(kEdge90, kEdgeH, r.Abstand_a_E90Slr);
            }
        }
    }
    // Called after filling, so the grid's height follows the new rows.
    UpdateVisibilities();
}

// Caption and value texts alternate, in grid order; add set an item in every row.
QStringList TfrmALFastener::SpacingRows() const
{
    QStringList rows;
    for (int row = 0; row < FGrid->rowCount(); ++row)
        rows << FGrid->item(row, 0)->text();
    return rows;
}

void TfrmALFastener::UpdateVisibilities()
{
    TfrmALPage::UpdateVisibilities();
    if (const model::TALCommonFastener* f = FastenerRecord()) {
        // The type list and the user-length box are editable only while the user fixes the type.
        // The length list is editable only while the user fixes the length. The angle group is
        // shown only for an alignment other than straight.
        Input(tagTyp)->setEnabled(f->FIsUserTyp);
        Input(tagIsUserLaenge)->setEnabled(f->FIsUserTyp);
        Input(tagLaenge)->setEnabled(f->FIsUserLaenge);
        ShowRow(findChild<QWidget*>(QStringLiteral("lgEinschraubwinkel")),
                f->FAnordnung != engineering::saGerade);
    }
    // The model "Lumo" is not offered for choice.
    if (FValues.ModelFilters)
        ShowRow(Row(tagFilterModelB), false);
    // The height is the sum of the first rows, at most kFastenerMaxGridRows of them, plus the
    // frame on both sides. For example, eight rows of 20 px with no frame give 160 px.
    int height = 0;
    for (int row = 0; row < std::min(FGrid->rowCount(), kFastenerMaxGridRows); ++row)
        height += FGrid->rowHeight(row);
    FGrid->setFixedHeight(height + 2 * FGrid->frameWidth());
}

} // namespace modules::connection
