// The fastener page of the on-rafter modules.
#include "modules/onrafter/forms/ad_fastener_form.h"

#include "app/frame/dm_branding.h"
#include "app/widgets/image_combo_box.h"
#include "app/widgets/number_edit.h"
#include "model/catalogue/nail_list.h"
#include "model/catalogue/screw_list.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/project/skarvel_project.h"
#include "model/shared_folders.h"
#include "modules/onrafter/forms/ad_page_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace modules::onrafter {

using namespace model::ad;

namespace {

// The size of the pictures of the type lists.
constexpr QSize cPictureSize(150, 50);

// The tags of a row: row 0 is the shear row (802 to 805), row 1 the suction row (807 to 810).
int IsUserTypTag(int aRow)
{
    return aRow == 0 ? tagIsUserTypSchub : tagIsUserTypSog;
}
int TypTag(int aRow)
{
    return aRow == 0 ? tagTypSchub : tagTypSog;
}
int IsUserLaengeTag(int aRow)
{
    return aRow == 0 ? tagIsUserLaengeSchub : tagIsUserLaengeSog;
}
int LaengeTag(int aRow)
{
    return aRow == 0 ? tagLaengeSchub : tagLaengeSog;
}
// The row of a tag of 802 to 810; -1 for the others.
int RowOf(int aTag)
{
    if (aTag >= tagIsUserTypSchub && aTag <= tagLaengeSchub)
        return 0;
    if (aTag >= tagIsUserTypSog && aTag <= tagLaengeSog)
        return 1;
    return -1;
}

// The picture of a type: a plain file name in the shared images folder, fitted proportionally and
// centred on a transparent picture of the list's size; a null picture when there is none.
QPixmap TypePicture(const QString& aImagePng)
{
    if (aImagePng.isEmpty() || aImagePng.contains(QLatin1Char('/')) ||
        aImagePng.contains(QLatin1Char('\\')) || aImagePng.startsWith(QLatin1Char('.')))
        return {};
    const QString path = QDir(model::GetImagesFolder()).filePath(aImagePng);
    if (!QFileInfo(path).isFile())
        return {};
    const QImage picture(path);
    if (picture.isNull())
        return {};
    QImage fitted(cPictureSize, QImage::Format_ARGB32_Premultiplied);
    fitted.fill(Qt::transparent);
    const QImage scaled = picture.scaled(cPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&fitted);
    painter.drawImage((cPictureSize.width() - scaled.width()) / 2,
                      (cPictureSize.height() - scaled.height()) / 2, scaled);
    painter.end();
    return QPixmap::fromImage(fitted);
}

void QueueChoice()
{
    QueueUserChange(model::ccChooseResult);
}

} // namespace

// ---- editors

void TADCommonFastenerEditors::InitTyp(app::TImageComboBox* aImageComboBox, int aTag, int aRow)
{
    const std::optional<TFastenerFields> fields = Fields();
    const QSignalBlocker blocker(aImageComboBox);
    aImageComboBox->clear();
    for (const TFastenerType& type : Types())
        aImageComboBox->AddImageItem(TypePicture(type.imagePng), type.description, type.guid);
    const int index = fields ? GetItemIndex(aImageComboBox, *fields->typ[std::size_t(aRow)]) : -1;
    SilentSetItemIndex_ImageCombo(aImageComboBox, index);
    app::SetControlTag(aImageComboBox, aTag);
}

void TADCommonFastenerEditors::InitSchubSchraubenTyp(app::TImageComboBox* aImageComboBox, int aTag)
{
    InitTyp(aImageComboBox, aTag, 0);
}

void TADCommonFastenerEditors::InitSogSchraubenTyp(app::TImageComboBox* aImageComboBox, int aTag)
{
    InitTyp(aImageComboBox, aTag, 1);
}

void TADCommonFastenerEditors::InitLaenge(QComboBox* aComboBox, int aTag, int aRow)
{
    InitCxComboBox(aComboBox, aTag);
    const std::optional<TFastenerFields> fields = Fields();
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    if (!fields)
        return;
    for (const TFastenerArticle& article : Articles(*fields->typ[std::size_t(aRow)]))
        aComboBox->addItem(QStringLiteral("%1 mm").arg(article.length, 0, 'f', 0), article.guid);
    QString& laenge = *fields->laenge[std::size_t(aRow)];
    int index = aComboBox->findData(laenge);
    if (index < 0 && aComboBox->count() > 0) {
        // A length the type does not have: the first one, marked changed so that it is saved.
        index = 0;
        laenge = aComboBox->itemData(0).toString();
        DoValueChanged(aTag);
        SetChanged();
    }
    SilentSetItemIndex_Combo(aComboBox, index);
}

void TADCommonFastenerEditors::InitSchubSchraubenLaenge(QComboBox* aComboBox, int aTag)
{
    InitLaenge(aComboBox, aTag, 0);
}

void TADCommonFastenerEditors::InitSogSchraubenLaenge(QComboBox* aComboBox, int aTag)
{
    InitLaenge(aComboBox, aTag, 1);
}

namespace {

bool* BoxField(const TFastenerFields& aFields, int aTag)
{
    switch (aTag) {
    case tagUseSame:
        return aFields.useSame;
    case tagIsUserTypSchub:
        return aFields.isUserTyp[0];
    case tagIsUserTypSog:
        return aFields.isUserTyp[1];
    case tagIsUserLaengeSchub:
        return aFields.isUserLaenge[0];
    case tagIsUserLaengeSog:
        return aFields.isUserLaenge[1];
    default:
        return nullptr;
    }
}

} // namespace

void TADCommonFastenerEditors::InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag)
{
    app::TSkarvelEditors::InitCxCheckBoxProxy(aCheckBox, aTag);
    if (const std::optional<TFastenerFields> fields = Fields())
        if (const bool* field = BoxField(*fields, app::ControlTag(aCheckBox)))
            SilentCheck_Box(aCheckBox, *field);
}

void TADCommonFastenerEditors::InitCxCurrencyEdit(app::TNumberEdit* aCurrencyEdit, int aTag)
{
    app::TSkarvelEditors::InitCxCurrencyEdit(aCurrencyEdit, aTag);
    if (app::ControlTag(aCurrencyEdit) != tagWinkelSchub)
        return;
    SetupCurrencyEditInteger(aCurrencyEdit, 30, MaxWinkel(), QStringLiteral("°"), true, true);
    // The stored angle as it is: the project file admits more than the editor.
    if (const std::optional<TFastenerFields> fields = Fields())
        aCurrencyEdit->SetValue(*fields->winkelSchub);
    connect(aCurrencyEdit, &QLineEdit::textEdited, this, [this] { FWinkelTyped = true; });
}

void TADCommonFastenerEditors::ScrewTypeChange(app::TImageComboBox* aSender)
{
    const std::optional<TFastenerFields> fields = Fields();
    const int row = RowOf(app::ControlTag(aSender));
    if (!fields || row < 0 || aSender->currentIndex() < 0)
        return;
    *fields->typ[std::size_t(row)] = aSender->Value(aSender->currentIndex()).toString();
    DoValueChanged(app::ControlTag(aSender));
    SetChanged();
    QueueChoice();
}

void TADCommonFastenerEditors::CheckBoxClick(QWidget* aSender)
{
    app::TSkarvelEditors::CheckBoxClick(aSender);
    auto* box = qobject_cast<QCheckBox*>(aSender);
    const std::optional<TFastenerFields> fields = Fields();
    bool* field = fields && box != nullptr ? BoxField(*fields, app::ControlTag(box)) : nullptr;
    if (field == nullptr || *field == box->isChecked())
        return;
    *field = box->isChecked();
    SetChanged();
    QueueChoice();
}

void TADCommonFastenerEditors::ComboBoxChange(QWidget* aSender)
{
    app::TSkarvelEditors::ComboBoxChange(aSender);
    auto* combo = qobject_cast<QComboBox*>(aSender);
    const std::optional<TFastenerFields> fields = Fields();
    const int tag = app::ControlTag(aSender);
    if (combo == nullptr || !fields || combo->currentIndex() < 0 ||
        (tag != tagLaengeSchub && tag != tagLaengeSog))
        return;
    QString& laenge = *fields->laenge[std::size_t(RowOf(tag))];
    const QString guid = combo->currentData().toString();
    if (guid == laenge)
        return;
    laenge = guid;
    SetChanged();
    QueueChoice();
}

void TADCommonFastenerEditors::CurrencyEditEnter(QWidget* aSender)
{
    FWinkelTyped = false;
    app::TSkarvelEditors::CurrencyEditEnter(aSender);
}

void TADCommonFastenerEditors::CurrencyEditExit(QWidget* aSender)
{
    app::TSkarvelEditors::CurrencyEditExit(aSender);
    auto* edit = qobject_cast<app::TNumberEdit*>(aSender);
    const std::optional<TFastenerFields> fields = Fields();
    if (edit == nullptr || !fields || app::ControlTag(edit) != tagWinkelSchub)
        return;
    std::int32_t& winkel = *fields->winkelSchub;
    if (!FWinkelTyped) {
        // Only entered and left: the stored angle stays, also one beyond the limits.
        edit->SetValue(winkel);
        return;
    }
    FWinkelTyped = false;
    const auto value = std::int32_t(edit->Value());
    if (value == winkel)
        return;
    winkel = value;
    SetChanged();
    QueueUserChange(model::ccRecalculate);
    QueueUserChange(model::ccZoomAll);
}

std::optional<TFastenerFields> TADFastenerEditors::Fields() const
{
    auto* position = CurrentModulePosition<model::TADPosition>();
    if (position == nullptr)
        return std::nullopt;
    model::TADSchrauben& s = static_cast<model::TADPosition*>(position)->Schrauben();
    return TFastenerFields{&s.FUseSameScrew,
                           {&s.FIsUserTypSchub, &s.FIsUserTypSog},
                           {&s.FTypSchub, &s.FTypSog},
                           {&s.FIsUserLaengeSchub, &s.FIsUserLaengeSog},
                           {&s.FLaengeSchub, &s.FLaengeSog},
                           &s.FEinschraubwinkelSchub};
}

std::vector<TFastenerType> TADFastenerEditors::Types() const
{
    std::vector<TFastenerType> types;
    if (model::dmSkarvel != nullptr && model::dmSkarvel->ScrewList() != nullptr)
        for (const model::TScrew* screw : *model::dmSkarvel->ScrewList())
            if (screw->SuitableIS())
                types.push_back(
                    {screw->GUID(), app::TdmBranding::GetScrewNameImageComboBox(*screw), screw->ImagePng()});
    return types;
}

std::vector<TFastenerArticle> TADFastenerEditors::Articles(const QString& aTypeGUID) const
{
    std::vector<TFastenerArticle> articles;
    if (model::dmSkarvel != nullptr && model::dmSkarvel->ScrewArticleList() != nullptr)
        for (const model::TScrewArticle* article : *model::dmSkarvel->ScrewArticleList())
            if (article->GUIDScrew() == aTypeGUID)
                articles.push_back({article->GUID(), article->Length()});
    return articles;
}

std::optional<TFastenerFields> TADNailFastenerEditors::Fields() const
{
    auto* position = CurrentModulePosition<model::TADNailPosition>();
    if (position == nullptr)
        return std::nullopt;
    model::TADNails& n = static_cast<model::TADNailPosition*>(position)->Nails();
    return TFastenerFields{&n.FUseSameNail,
                           {&n.FIsUserTypSchub, &n.FIsUserTypSog},
                           {&n.FTypSchub, &n.FTypSog},
                           {&n.FIsUserLaengeSchub, &n.FIsUserLaengeSog},
                           {&n.FLaengeSchub, &n.FLaengeSog},
                           &n.FWinkelSchub};
}

std::vector<TFastenerType> TADNailFastenerEditors::Types() const
{
    std::vector<TFastenerType> types;
    if (model::dmSkarvel != nullptr && model::dmSkarvel->NailList() != nullptr)
        for (const model::TNail* nail : *model::dmSkarvel->NailList())
            if (nail->SuitableADNail())
                types.push_back(
                    {nail->GUID(), app::TdmBranding::GetNailNameImageComboBox(*nail), nail->ImagePng()});
    return types;
}

std::vector<TFastenerArticle> TADNailFastenerEditors::Articles(const QString& aTypeGUID) const
{
    std::vector<TFastenerArticle> articles;
    if (model::dmSkarvel != nullptr && model::dmSkarvel->NailArticleList() != nullptr)
        for (const model::TNailArticle* article : *model::dmSkarvel->NailArticleList())
            if (article->GUIDNail() == aTypeGUID && !article->OnRequest())
                articles.push_back({article->GUID(), article->Length()});
    return articles;
}

// ---- page

TfrmADCommonFastener::TfrmADCommonFastener(std::unique_ptr<TADCommonFastenerEditors> aEditors, bool aWhite)
    : FEditors(std::move(aEditors)), FWhite(aWhite)
{}

TfrmADCommonFastener::~TfrmADCommonFastener() = default;

void TfrmADCommonFastener::PrepareForm()
{
    FpnlHeader = AddPageHeader(*this);
    if (!FWhite)
        setAutoFillBackground(false);
    auto* body = new QWidget(this);
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(8, 8, 8, 8);
    lgMain()->addWidget(body);
    const auto check = [&](int aTag) {
        auto* box = new QCheckBox(body);
        rows->addWidget(box);
        FChecks[aTag] = box;
    };
    const auto angleRow = [&](QLabel*& aCaption, QWidget* aValue) {
        auto* row = new QWidget(body);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        aCaption = new QLabel(row);
        aValue->setParent(row);
        line->addWidget(aCaption, 1);
        line->addWidget(aValue);
        rows->addWidget(row);
        return row;
    };
    check(tagUseSame);
    for (int row = 0; row < 2; ++row) {
        FHeadings[std::size_t(row)] = AddPageHeading(body, rows);
        check(IsUserTypTag(row));
        auto* types = new app::TImageComboBox(body);
        types->setIconSize(cPictureSize);
        rows->addWidget(types);
        FTypes[TypTag(row)] = types;
        check(IsUserLaengeTag(row));
        auto* lengths = new QComboBox(body);
        rows->addWidget(lengths);
        FLengths[LaengeTag(row)] = lengths;
        if (row == 0) {
            FedWinkel = new app::TNumberEdit(body);
            FedWinkel->setFixedWidth(90);
            FliWinkel = angleRow(FlblWinkelSchub, FedWinkel);
        } else {
            FliWinkelSogRight = new QLabel(body);
            angleRow(FlblWinkelSog, FliWinkelSogRight);
        }
        connect(types, &QComboBox::currentIndexChanged, this,
                [this, types] { FEditors->ScrewTypeChange(types); });
    }
    rows->addStretch(1);
}

void TfrmADCommonFastener::Init()
{
    app::TfrmCustom::Init();
    LoadResStrings();
    InitEditors();
    UpdateVisibilities();
}

void TfrmADCommonFastener::LoadResStrings()
{
    const TTexts texts = Texts();
    FpnlHeader->setText(QStringLiteral("  %1").arg(texts.header));
    FChecks.at(tagUseSame)->setText(texts.useSame);
    FHeadings[0]->setText(texts.headingSchub);
    FHeadings[1]->setText(texts.headingSog);
    for (int row = 0; row < 2; ++row) {
        FChecks.at(IsUserTypTag(row))->setText(texts.typ);
        FChecks.at(IsUserLaengeTag(row))->setText(texts.laenge);
    }
    FlblWinkelSchub->setText(texts.winkel);
    FlblWinkelSog->setText(texts.winkel);
    FliWinkelSogRight->setText(QStringLiteral("%1 %2").arg(90).arg(QStringLiteral("°")));
}

void TfrmADCommonFastener::InitEditors()
{
    FEditors->InitCxCheckBoxProxy(FChecks.at(tagUseSame), tagUseSame);
    FEditors->InitCxCheckBoxProxy(FChecks.at(tagIsUserTypSchub), tagIsUserTypSchub);
    FEditors->InitSchubSchraubenTyp(FTypes.at(tagTypSchub), tagTypSchub);
    FEditors->InitCxCheckBoxProxy(FChecks.at(tagIsUserLaengeSchub), tagIsUserLaengeSchub);
    FEditors->InitSchubSchraubenLaenge(FLengths.at(tagLaengeSchub), tagLaengeSchub);
    FEditors->InitCxCurrencyEdit(FedWinkel, tagWinkelSchub);
    FEditors->InitCxCheckBoxProxy(FChecks.at(tagIsUserTypSog), tagIsUserTypSog);
    FEditors->InitSogSchraubenTyp(FTypes.at(tagTypSog), tagTypSog);
    FEditors->InitCxCheckBoxProxy(FChecks.at(tagIsUserLaengeSog), tagIsUserLaengeSog);
    FEditors->InitSogSchraubenLaenge(FLengths.at(tagLaengeSog), tagLaengeSog);
}

void TfrmADCommonFastener::UpdateVisibilities()
{
    const std::optional<TFastenerFields> fields = FEditors->Fields();
    if (!fields)
        return;
    setUpdatesEnabled(false);
    for (int row = 0; row < 2; ++row) {
        const bool typFixed = *fields->isUserTyp[std::size_t(row)];
        FTypes.at(TypTag(row))->setEnabled(typFixed);
        FChecks.at(IsUserLaengeTag(row))->setEnabled(typFixed);
        FLengths.at(LaengeTag(row))->setEnabled(*fields->isUserLaenge[std::size_t(row)]);
    }
    FliWinkel->setEnabled(WinkelEditable());
    setUpdatesEnabled(true);
}

void TfrmADCommonFastener::ReleaseLaenge(int aRow)
{
    if (const std::optional<TFastenerFields> fields = FEditors->Fields())
        *fields->isUserLaenge[std::size_t(aRow)] = false;
    FEditors->InitCxCheckBoxProxy(FChecks.at(IsUserLaengeTag(aRow)), IsUserLaengeTag(aRow));
}

void TfrmADCommonFastener::NotifyChange(int aLastChangedItem)
{
    switch (aLastChangedItem) {
    case model::ccShowResult:
        FEditors->InitCxCheckBoxProxy(FChecks.at(tagIsUserTypSchub), tagIsUserTypSchub);
        FEditors->InitSchubSchraubenTyp(FTypes.at(tagTypSchub), tagTypSchub);
        FEditors->InitCxCheckBoxProxy(FChecks.at(tagIsUserLaengeSchub), tagIsUserLaengeSchub);
        FEditors->InitSchubSchraubenLaenge(FLengths.at(tagLaengeSchub), tagLaengeSchub);
        FEditors->InitCxCheckBoxProxy(FChecks.at(tagIsUserTypSog), tagIsUserTypSog);
        FEditors->InitSogSchraubenTyp(FTypes.at(tagTypSog), tagTypSog);
        FEditors->InitCxCheckBoxProxy(FChecks.at(tagIsUserLaengeSog), tagIsUserLaengeSog);
        FEditors->InitSogSchraubenLaenge(FLengths.at(tagLaengeSog), tagLaengeSog);
        break;
    case tagIsUserTypSchub:
    case tagTypSchub:
        // A new type or type fix always releases the row's length fix, before the choice runs.
        ReleaseLaenge(0);
        break;
    case tagIsUserTypSog:
    case tagTypSog:
        ReleaseLaenge(1);
        break;
    default:
        break;
    }
    UpdateVisibilities();
}

QCheckBox* TfrmADCommonFastener::CheckBox(int aTag) const
{
    const auto it = FChecks.find(aTag);
    return it != FChecks.end() ? it->second : nullptr;
}

app::TImageComboBox* TfrmADCommonFastener::TypeList(int aTag) const
{
    const auto it = FTypes.find(aTag);
    return it != FTypes.end() ? it->second : nullptr;
}

QComboBox* TfrmADCommonFastener::LengthList(int aTag) const
{
    const auto it = FLengths.find(aTag);
    return it != FLengths.end() ? it->second : nullptr;
}

// ---- the two modules

TfrmADFastener::TfrmADFastener() : TfrmADCommonFastener(std::make_unique<TADFastenerEditors>(), true) {}

TfrmADFastener::TTexts TfrmADFastener::Texts() const
{
    return {model::GetLanguageText(20000052),     model::GetLanguageText(20000805),
            model::GetLanguageText(20000053),     model::GetLanguageText(20000054),
            app::TdmBranding::GetScrewTypeText(), app::TdmBranding::GetScrewLengthText(),
            model::GetLanguageText(20000055)};
}

TfrmADNailFastener::TfrmADNailFastener()
    : TfrmADCommonFastener(std::make_unique<TADNailFastenerEditors>(), false)
{}

TfrmADNailFastener::TTexts TfrmADNailFastener::Texts() const
{
    return {model::GetLanguageText(20000904),    model::GetLanguageText(20000906),
            model::GetLanguageText(20000907),    model::GetLanguageText(20000908),
            app::TdmBranding::GetNailTypeText(), app::TdmBranding::GetNailLengthText(),
            model::GetLanguageText(20001007)};
}

} // namespace modules::onrafter
