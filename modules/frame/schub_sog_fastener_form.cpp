// The fastener page of the modules with a pair of shear and suction fasteners.
#include "modules/frame/schub_sog_fastener_form.h"

#include "app/frame/dm_branding.h"
#include "app/widgets/field_row_layout.h"
#include "app/widgets/fitted_picture.h"
#include "app/widgets/image_combo_box.h"
#include "app/widgets/number_edit.h"
#include "model/catalogue/screw_list.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/project/skarvel_project.h"
#include "model/shared_folders.h"
#include "modules/frame/page_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace modules::frame {

namespace {

// The size of the pictures of the type lists.
constexpr QSize cFastenerPictureSize(150, 50);
// The least width of the angle's field.
constexpr int kAngleWidth = 90;

// The tags of a row: row 0 is the shear row (802 to 805), row 1 the suction row (807 to 810).
int FastenerIsUserTypTag(int aRow)
{
    // Any row other than 0 gives the suction tag. Every caller in this file passes only 0 or 1.
    return aRow == 0 ? model::ad::tagIsUserTypSchub : model::ad::tagIsUserTypSog;
}
int FastenerTypTag(int aRow)
{
    return aRow == 0 ? model::ad::tagTypSchub : model::ad::tagTypSog;
}
int FastenerIsUserLaengeTag(int aRow)
{
    return aRow == 0 ? model::ad::tagIsUserLaengeSchub : model::ad::tagIsUserLaengeSog;
}
int FastenerLaengeTag(int aRow)
{
    return aRow == 0 ? model::ad::tagLaengeSchub : model::ad::tagLaengeSog;
}
// The row of a tag of 802 to 810; -1 for the others.
int FastenerRowOf(int aTag)
{
    // This relies on each row's four tags lying in one unbroken range, IsUserTyp first and Laenge
    // last. tagUseSame and tagWinkelSchub fall outside both ranges and give -1.
    if (aTag >= model::ad::tagIsUserTypSchub && aTag <= model::ad::tagLaengeSchub)
        return 0;
    if (aTag >= model::ad::tagIsUserTypSog && aTag <= model::ad::tagLaengeSog)
        return 1;
    return -1;
}

// Type, box and length changes all end here, so the final choice runs again with the new fix.
void QueueFastenerChoice()
{
    QueueUserChange(model::ccChooseResult);
}

} // namespace

// The fitting and the null-picture cases are left to app::FittedFolderPicture. The folder is
// always the shared images folder.
QPixmap FastenerTypePicture(const QString& aImagePng, const QSize& aSize)
{
    return app::FittedFolderPicture(model::GetImagesFolder(), aImagePng, aSize);
}

// ---- editors

void TSchubSogFastenerEditors::InitTyp(app::TImageComboBox* aImageComboBox, int aTag, int aRow)
{
    const std::optional<TFastenerFields> fields = Fields();
    // Without the blocker, clearing and refilling would fire currentIndexChanged. The page
    // connects that signal to ScrewTypeChange, which would store a type and queue a choice during
    // mere initialisation.
    const QSignalBlocker blocker(aImageComboBox);
    aImageComboBox->clear();
    for (const TFastenerType& type : Types())
        aImageComboBox->AddImageItem(FastenerTypePicture(type.imagePng, cFastenerPictureSize),
                                     type.description, type.guid);
    // Each item's value is its type GUID, so the stored GUID finds the item. Without a record the
    // list shows the types but selects nothing (-1).
    const int index = fields ? GetItemIndex(aImageComboBox, *fields->typ[std::size_t(aRow)]) : -1;
    SilentSetItemIndex_ImageCombo(aImageComboBox, index);
    // ScrewTypeChange maps this tag back to the row through FastenerRowOf, so it must be the row's
    // type tag.
    app::SetControlTag(aImageComboBox, aTag);
}

void TSchubSogFastenerEditors::InitSchubSchraubenTyp(app::TImageComboBox* aImageComboBox, int aTag)
{
    // Row 0 is the shear row.
    InitTyp(aImageComboBox, aTag, 0);
}

void TSchubSogFastenerEditors::InitSogSchraubenTyp(app::TImageComboBox* aImageComboBox, int aTag)
{
    // Row 1 is the suction row.
    InitTyp(aImageComboBox, aTag, 1);
}

void TSchubSogFastenerEditors::InitLaenge(QComboBox* aComboBox, int aTag, int aRow)
{
    InitCxComboBox(aComboBox, aTag);
    const std::optional<TFastenerFields> fields = Fields();
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    // Without a record the list stays empty and nothing is stored.
    if (!fields)
        return;
    // The text rounds to whole millimetres, e.g. 179.6 gives "179.6" → "180 mm". The item data is
    // the article GUID, which is what the record stores.
    for (const TFastenerArticle& article : Articles(*fields->typ[std::size_t(aRow)]))
        aComboBox->addItem(QStringLiteral("%1 mm").arg(article.length, 0, 'f', 0), article.guid);
    // This is a reference into the record, so assigning to it changes the stored length directly.
    QString& laenge = *fields->laenge[std::size_t(aRow)];
    int index = aComboBox->findData(laenge);
    // Example: the stored GUID belongs to the previous type and the new type has three articles.
    // findData gives -1, so the first article's GUID is stored. With no articles count() is 0, and
    // the stored length and index -1 stay.
    if (index < 0 && aComboBox->count() > 0) {
        // A length the type does not have: the first one.
        index = 0;
        laenge = aComboBox->itemData(0).toString();
        // When the module says no, the replacement is stored without DoValueChanged and without
        // marking the project changed.
        if (MarkFirstLengthChanged()) {
            DoValueChanged(aTag);
            SetChanged();
        }
    }
    SilentSetItemIndex_Combo(aComboBox, index);
}

void TSchubSogFastenerEditors::InitSchubSchraubenLaenge(QComboBox* aComboBox, int aTag)
{
    InitLaenge(aComboBox, aTag, 0);
}

void TSchubSogFastenerEditors::InitSogSchraubenLaenge(QComboBox* aComboBox, int aTag)
{
    InitLaenge(aComboBox, aTag, 1);
}

namespace {

bool* FastenerBoxField(const TFastenerFields& aFields, int aTag)
{
    // Maps a box tag to its flag in the record. nullptr for any other tag lets callers skip boxes
    // that are not on the fastener record.
    switch (aTag) {
    case model::ad::tagUseSame:
        return aFields.useSame;
    case model::ad::tagIsUserTypSchub:
        return aFields.isUserTyp[0];
    case model::ad::tagIsUserTypSog:
        return aFields.isUserTyp[1];
    case model::ad::tagIsUserLaengeSchub:
        return aFields.isUserLaenge[0];
    case model::ad::tagIsUserLaengeSog:
        return aFields.isUserLaenge[1];
    default:
        return nullptr;
    }
}

} // namespace

void TSchubSogFastenerEditors::InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag)
{
    // The base binding runs first. Only the five tags FastenerBoxField knows then take their state
    // from the record; other boxes keep what the base set.
    app::TSkarvelEditors::InitCxCheckBoxProxy(aCheckBox, aTag);
    if (const std::optional<TFastenerFields> fields = Fields())
        if (const bool* field = FastenerBoxField(*fields, app::ControlTag(aCheckBox)))
            SilentCheck_Box(aCheckBox, *field);
}

void TSchubSogFastenerEditors::InitCxCurrencyEdit(app::TNumberEdit* aCurrencyEdit, int aTag)
{
    app::TSkarvelEditors::InitCxCurrencyEdit(aCurrencyEdit, aTag);
    // Only the shear angle edit gets the range, the stored value and the typing flag. Other number
    // edits keep the base setup.
    if (app::ControlTag(aCurrencyEdit) != model::ad::tagWinkelSchub)
        return;
    const model::TValueRange range = WinkelRange();
    // The limits are cast to int, so a fractional limit is truncated toward zero.
    SetupCurrencyEditInteger(aCurrencyEdit, int(range.min), int(range.max), QStringLiteral("°"), true, true);
    // The stored angle; the project-file reader keeps it within the same limits.
    if (const std::optional<TFastenerFields> fields = Fields())
        aCurrencyEdit->SetValue(*fields->winkelSchub);
    // textEdited fires only for user typing, not for SetValue. CurrencyEditExit therefore knows
    // whether the angle was typed in this visit.
    connect(aCurrencyEdit, &QLineEdit::textEdited, this, [this] { FWinkelTyped = true; });
}

void TSchubSogFastenerEditors::ScrewTypeChange(app::TImageComboBox* aSender)
{
    const std::optional<TFastenerFields> fields = Fields();
    // Without a record, for a list whose tag is not a fastener type tag (row -1), or with an empty
    // selection (index -1) during rebuilding, nothing is stored.
    const int row = FastenerRowOf(app::ControlTag(aSender));
    if (!fields || row < 0 || aSender->currentIndex() < 0)
        return;
    *fields->typ[std::size_t(row)] = aSender->Value(aSender->currentIndex()).toString();
    // Unlike box and length changes, a type change also goes through DoValueChanged with its tag
    // before the choice is queued.
    DoValueChanged(app::ControlTag(aSender));
    SetChanged();
    QueueFastenerChoice();
}

void TSchubSogFastenerEditors::CheckBoxClick(QWidget* aSender)
{
    // The base handling runs first, whatever the box.
    app::TSkarvelEditors::CheckBoxClick(aSender);
    auto* box = qobject_cast<QCheckBox*>(aSender);
    const std::optional<TFastenerFields> fields = Fields();
    bool* field = fields && box != nullptr ? FastenerBoxField(*fields, app::ControlTag(box)) : nullptr;
    // Boxes that are not on the record, and clicks that leave the record's state as it is, end
    // here without marking a change or queuing a choice.
    if (field == nullptr || *field == box->isChecked())
        return;
    *field = box->isChecked();
    SetChanged();
    QueueFastenerChoice();
}

void TSchubSogFastenerEditors::ComboBoxChange(QWidget* aSender)
{
    app::TSkarvelEditors::ComboBoxChange(aSender);
    auto* combo = qobject_cast<QComboBox*>(aSender);
    const std::optional<TFastenerFields> fields = Fields();
    const int tag = app::ControlTag(aSender);
    // Only the two length lists are stored here. An empty selection (-1) during rebuilding is
    // ignored.
    if (combo == nullptr || !fields || combo->currentIndex() < 0 ||
        (tag != model::ad::tagLaengeSchub && tag != model::ad::tagLaengeSog))
        return;
    // FastenerRowOf gives 0 or 1 here, since the tag was checked to be one of the two length tags.
    QString& laenge = *fields->laenge[std::size_t(FastenerRowOf(tag))];
    const QString guid = combo->currentData().toString();
    // Picking the length already stored marks nothing and queues no choice.
    if (guid == laenge)
        return;
    laenge = guid;
    SetChanged();
    QueueFastenerChoice();
}

void TSchubSogFastenerEditors::CurrencyEditEnter(QWidget* aSender)
{
    // The flag is reset before the base handling, so only typing in this visit counts.
    FWinkelTyped = false;
    app::TSkarvelEditors::CurrencyEditEnter(aSender);
}

void TSchubSogFastenerEditors::CurrencyEditExit(QWidget* aSender)
{
    app::TSkarvelEditors::CurrencyEditExit(aSender);
    auto* edit = qobject_cast<app::TNumberEdit*>(aSender);
    const std::optional<TFastenerFields> fields = Fields();
    if (edit == nullptr || !fields || app::ControlTag(edit) != model::ad::tagWinkelSchub)
        return;
    std::int32_t& winkel = *fields->winkelSchub;
    // Not typed: the stored angle is written back, replacing whatever the edit shows.
    if (!FWinkelTyped) {
        // Only entered and left: the stored angle stays, also one beyond the limits.
        edit->SetValue(winkel);
        return;
    }
    FWinkelTyped = false;
    // The edit's value is truncated to a whole number of degrees before it is compared with the
    // stored angle.
    const auto value = std::int32_t(edit->Value());
    if (value == winkel)
        return;
    winkel = value;
    SetChanged();
    // An angle change reruns the calculation and zooms the drawing to fit, instead of queuing a
    // fastener choice.
    QueueUserChange(model::ccRecalculate);
    QueueUserChange(model::ccZoomAll);
}

std::vector<TFastenerType> SuitableISScrewTypes()
{
    std::vector<TFastenerType> types;
    // Without the data module or its screw list the result is empty.
    if (model::dmSkarvel != nullptr && model::dmSkarvel->ScrewList() != nullptr)
        for (const model::TScrew* screw : *model::dmSkarvel->ScrewList())
            if (screw->SuitableIS())
                types.push_back(
                    {screw->GUID(), app::TdmBranding::GetScrewNameImageComboBox(*screw), screw->ImagePng()});
    return types;
}

std::vector<TFastenerArticle> ScrewArticlesOf(const QString& aScrewGUID)
{
    std::vector<TFastenerArticle> articles;
    // Articles are matched by exact GUID equality. Without the data module or article list, or for
    // a GUID no article has, the result is empty.
    if (model::dmSkarvel != nullptr && model::dmSkarvel->ScrewArticleList() != nullptr)
        for (const model::TScrewArticle* article : *model::dmSkarvel->ScrewArticleList())
            if (article->GUIDScrew() == aScrewGUID)
                articles.push_back({article->GUID(), article->Length()});
    return articles;
}

// ---- page

TfrmSchubSogFastener::TfrmSchubSogFastener(std::unique_ptr<TSchubSogFastenerEditors> aEditors, bool aWhite)
    : FEditors(std::move(aEditors)), FWhite(aWhite)
{}

TfrmSchubSogFastener::~TfrmSchubSogFastener() = default;

void TfrmSchubSogFastener::PrepareForm()
{
    FpnlHeader = AddPageHeader(*this, HeaderLook());
    // A page that is not white leaves its background unpainted, so the parent's shows through.
    if (!FWhite)
        setAutoFillBackground(false);
    auto* body = new QWidget(this);
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(8, 8, 8, 8);
    lgMain()->addWidget(body);
    // Each control in a row of its own (app::TFieldRowLayout): check boxes and lists wrap their texts
    // where the page is narrower than them.
    const auto newRow = [&] {
        auto* row = new QWidget(body);
        rows->addWidget(row);
        return new app::TFieldRowLayout(row);
    };
    const auto check = [&](int aTag) {
        auto* box = new QCheckBox(body);
        newRow()->SetCaption(box);
        // The maps are keyed by tag. The at() calls elsewhere in the page rely on every tag being
        // registered here.
        FChecks[aTag] = box;
    };
    const auto list = [&](QComboBox* aList) { newRow()->AddInput(aList, 0, true); };
    const auto angleRow = [&](QLabel*& aCaption, QWidget* aValue) {
        app::TFieldRowLayout* line = newRow();
        aCaption = new QLabel(body);
        line->SetCaption(aCaption);
        line->AddInput(aValue, kAngleWidth);
        // The shear row's widget is kept so that UpdateVisibilities can enable or disable its
        // caption and edit together.
        return line->parentWidget();
    };
    check(model::ad::tagUseSame);
    for (int row = 0; row < 2; ++row) {
        FHeadings[std::size_t(row)] = AddPageHeading(body, rows);
        check(FastenerIsUserTypTag(row));
        auto* types = new app::TImageComboBox(body);
        types->setIconSize(cFastenerPictureSize);
        list(types);
        FTypes[FastenerTypTag(row)] = types;
        check(FastenerIsUserLaengeTag(row));
        auto* lengths = new QComboBox(body);
        list(lengths);
        FLengths[FastenerLaengeTag(row)] = lengths;
        // Only the shear row gets an angle edit. The suction row shows a label, which
        // LoadResStrings fills with a fixed 90°.
        if (row == 0) {
            FedWinkel = new app::TNumberEdit(body);
            FliWinkel = angleRow(FlblWinkelSchub, FedWinkel);
        } else {
            FliWinkelSogRight = new QLabel(body);
            angleRow(FlblWinkelSog, FliWinkelSogRight);
        }
        // The type lists are not bound through the framework, so this connection is their only
        // route to ScrewTypeChange. Rebuilds in InitTyp are blocked and never reach it.
        connect(types, &QComboBox::currentIndexChanged, this,
                [this, types] { FEditors->ScrewTypeChange(types); });
    }
    rows->addStretch(1);
}

void TfrmSchubSogFastener::Init()
{
    // Texts come before the editors. The editors fill the lists and may replace a stored length,
    // and only then are the states read back from the record.
    app::TfrmCustom::Init();
    LoadResStrings();
    InitEditors();
    UpdateVisibilities();
}

void TfrmSchubSogFastener::LoadResStrings()
{
    const TTexts texts = Texts();
    FpnlHeader->setText(QStringLiteral("  %1").arg(texts.header));
    FChecks.at(model::ad::tagUseSame)->setText(texts.useSame);
    FHeadings[0]->setText(texts.headingSchub);
    FHeadings[1]->setText(texts.headingSog);
    for (int row = 0; row < 2; ++row) {
        FChecks.at(FastenerIsUserTypTag(row))->setText(texts.typ);
        FChecks.at(FastenerIsUserLaengeTag(row))->setText(texts.laenge);
    }
    FlblWinkelSchub->setText(texts.winkel);
    FlblWinkelSog->setText(texts.winkel);
    // The suction angle always shows 90°; it is not read from the record.
    FliWinkelSogRight->setText(QStringLiteral("%1 %2").arg(90).arg(QStringLiteral("°")));
}

void TfrmSchubSogFastener::InitEditors()
{
    FEditors->InitCxCheckBoxProxy(FChecks.at(model::ad::tagUseSame), model::ad::tagUseSame);
    FEditors->InitCxCheckBoxProxy(FChecks.at(model::ad::tagIsUserTypSchub), model::ad::tagIsUserTypSchub);
    // Each length list shows the articles of the type stored in the record.
    FEditors->InitSchubSchraubenTyp(FTypes.at(model::ad::tagTypSchub), model::ad::tagTypSchub);
    FEditors->InitCxCheckBoxProxy(FChecks.at(model::ad::tagIsUserLaengeSchub),
                                  model::ad::tagIsUserLaengeSchub);
    FEditors->InitSchubSchraubenLaenge(FLengths.at(model::ad::tagLaengeSchub), model::ad::tagLaengeSchub);
    FEditors->InitCxCurrencyEdit(FedWinkel, model::ad::tagWinkelSchub);
    FEditors->InitCxCheckBoxProxy(FChecks.at(model::ad::tagIsUserTypSog), model::ad::tagIsUserTypSog);
    FEditors->InitSogSchraubenTyp(FTypes.at(model::ad::tagTypSog), model::ad::tagTypSog);
    FEditors->InitCxCheckBoxProxy(FChecks.at(model::ad::tagIsUserLaengeSog), model::ad::tagIsUserLaengeSog);
    FEditors->InitSogSchraubenLaenge(FLengths.at(model::ad::tagLaengeSog), model::ad::tagLaengeSog);
}

void TfrmSchubSogFastener::UpdateVisibilities()
{
    const std::optional<TFastenerFields> fields = FEditors->Fields();
    // Without a record the controls keep their current enabled states.
    if (!fields)
        return;
    setUpdatesEnabled(false);
    for (int row = 0; row < 2; ++row) {
        // The type list and the length fix box follow the type fix, while the length list follows
        // only its own fix. Example: type not fixed and length fixed leaves the type list and the
        // length box disabled but the length list enabled.
        const bool typFixed = *fields->isUserTyp[std::size_t(row)];
        FTypes.at(FastenerTypTag(row))->setEnabled(typFixed);
        FChecks.at(FastenerIsUserLaengeTag(row))->setEnabled(typFixed);
        FLengths.at(FastenerLaengeTag(row))->setEnabled(*fields->isUserLaenge[std::size_t(row)]);
    }
    FliWinkel->setEnabled(WinkelEditable());
    setUpdatesEnabled(true);
}

void TfrmSchubSogFastener::ReleaseLaenge(int aRow)
{
    // Without a record only the box is re-initialised.
    if (const std::optional<TFastenerFields> fields = FEditors->Fields())
        *fields->isUserLaenge[std::size_t(aRow)] = false;
    // Re-initialising makes the box show the cleared flag.
    FEditors->InitCxCheckBoxProxy(FChecks.at(FastenerIsUserLaengeTag(aRow)), FastenerIsUserLaengeTag(aRow));
}

void TfrmSchubSogFastener::NotifyChange(int aLastChangedItem)
{
    switch (aLastChangedItem) {
    case model::ccShowResult:
        // Once a result is shown, every type and length control is rebuilt from the record. The
        // same-fastener box and the angle edit are not refreshed.
        FEditors->InitCxCheckBoxProxy(FChecks.at(model::ad::tagIsUserTypSchub), model::ad::tagIsUserTypSchub);
        FEditors->InitSchubSchraubenTyp(FTypes.at(model::ad::tagTypSchub), model::ad::tagTypSchub);
        FEditors->InitCxCheckBoxProxy(FChecks.at(model::ad::tagIsUserLaengeSchub),
                                      model::ad::tagIsUserLaengeSchub);
        FEditors->InitSchubSchraubenLaenge(FLengths.at(model::ad::tagLaengeSchub), model::ad::tagLaengeSchub);
        FEditors->InitCxCheckBoxProxy(FChecks.at(model::ad::tagIsUserTypSog), model::ad::tagIsUserTypSog);
        FEditors->InitSogSchraubenTyp(FTypes.at(model::ad::tagTypSog), model::ad::tagTypSog);
        FEditors->InitCxCheckBoxProxy(FChecks.at(model::ad::tagIsUserLaengeSog),
                                      model::ad::tagIsUserLaengeSog);
        FEditors->InitSogSchraubenLaenge(FLengths.at(model::ad::tagLaengeSog), model::ad::tagLaengeSog);
        break;
    case model::ad::tagIsUserTypSchub:
    case model::ad::tagTypSchub:
        // A new type or type fix always releases the row's length fix, before the choice runs.
        ReleaseLaenge(0);
        break;
    case model::ad::tagIsUserTypSog:
    case model::ad::tagTypSog:
        ReleaseLaenge(1);
        break;
    default:
        break;
    }
    // This runs for every change, including those the switch ignores.
    UpdateVisibilities();
}

QCheckBox* TfrmSchubSogFastener::CheckBox(int aTag) const
{
    // Unlike the at() calls above, these lookups return null for a tag the page does not have.
    const auto it = FChecks.find(aTag);
    return it != FChecks.end() ? it->second : nullptr;
}

app::TImageComboBox* TfrmSchubSogFastener::TypeList(int aTag) const
{
    const auto it = FTypes.find(aTag);
    return it != FTypes.end() ? it->second : nullptr;
}

QComboBox* TfrmSchubSogFastener::LengthList(int aTag) const
{
    const auto it = FLengths.find(aTag);
    return it != FLengths.end() ? it->second : nullptr;
}

} // namespace modules::frame
