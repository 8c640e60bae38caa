// The editors and the page base of the notch reinforcement input pages.
#include "modules/reinforcement/forms/ak_page.h"

#include "app/frame/dm_branding.h"
#include "app/platform/desktop.h"
#include "app/widgets/image_combo_box.h"
#include "app/widgets/number_edit.h"
#include "cad/document/universal_cad_list.h"
#include "model/catalogue/screw_list.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/shared_folders.h"
#include "modules/reinforcement/graphics/ak_graphic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

#include <cmath>

namespace modules::reinforcement {

using namespace model::ak;
using TAKField = frame::TNumberField<model::TAKPosition>;

namespace {

const char* const cAKMm = "mm ";
const char* const cAKKn = "kN ";
const char* const cAKNoUnit = "";

model::TAKPosition* AKPosition()
{
    return frame::CurrentPositionAs<model::TAKPosition>();
}

engineering::TTCD AKDesign()
{
    const model::TSkarvelProject* project = app::TSkarvelEditors::Project();
    return project != nullptr ? project->ProgramOptions().Design() : engineering::tcdEC;
}

bool* AKUserFlag(int aTag)
{
    model::TAKPosition* p = AKPosition();
    if (p == nullptr)
        return nullptr;
    switch (aTag) {
    case tagIsUserTyp:
        return &p->Schrauben().FIsUserTyp;
    case tagIsUserLaenge:
        return &p->Schrauben().FIsUserLaenge;
    default:
        return nullptr;
    }
}

// The picture of a catalogue screw for its list: the plain PNG file of the shared images folder,
// fitted into aSize on a transparent ground; empty when the file is missing or no picture. Pictures
// once read are kept, since the list is rebuilt for every shown result.
QPixmap AKScrewPicture(const QString& aImagePng, const QSize& aSize)
{
    static QHash<QString, QPixmap> cache;
    if (const auto found = cache.constFind(aImagePng); found != cache.constEnd())
        return *found;
    QPixmap fitted(aSize);
    fitted.fill(Qt::transparent);
    const QString folder = model::GetImagesFolder();
    QImage source;
    if (app::IsFolderDocument(folder, aImagePng, QStringLiteral("png")))
        source.load(QDir(folder).filePath(aImagePng));
    if (!source.isNull()) {
        const QImage scaled = source.scaled(aSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&fitted);
        painter.drawImage((aSize.width() - scaled.width()) / 2, (aSize.height() - scaled.height()) / 2,
                          scaled);
    }
    cache.insert(aImagePng, fitted);
    return fitted;
}

// A list whose entries carry an enumeration value: the stored one selected silently.
template <class E> void AKSelectValue(QComboBox* aComboBox, E aValue)
{
    app::TCustomEditors::SilentSetItemIndex_Combo(aComboBox, aComboBox->findData(int(aValue)));
}

} // namespace

std::vector<TAKField> AKNumberFields()
{
    // clang-format off
    return {
        {tagTraegerHoehe, 0, 1, 2500, cAKMm, true, [](model::TAKPosition& p) { return &p.Traeger().FHoehe; }},
        {tagTraegerHoeheResttraeger, 0, 1, 2500, cAKMm, true, [](model::TAKPosition& p) { return &p.Traeger().FHoeheResttraeger; }},
        {tagTraegerBreite, 0, 1, 2500, cAKMm, true, [](model::TAKPosition& p) { return &p.Traeger().FBreite; }},
        {tagAuflagerAbstand, 0, 0, 1500, cAKMm, true, [](model::TAKPosition& p) { return &p.Auflager().FAbstand; }},
        {tagAuflagerBreite, 0, 1, 2500, cAKMm, true, [](model::TAKPosition& p) { return &p.Auflager().FBreite; }},
        {tagAuflagerLaenge, 0, 1, 2500, cAKMm, true, [](model::TAKPosition& p) { return &p.Auflager().FLaenge; }},
        {tagAuflagerUeberstand, 0, 0, 1000, cAKMm, true, [](model::TAKPosition& p) { return &p.Auflager().FUeberstand; }},
        {tagAbstandEinwirkung, 0, 0, 2500, cAKMm, false, [](model::TAKPosition& p) { return &p.Belastung().FAbstandEinwirkung; }},
        {tagStaendigeLast, 2, 0, 2000, cAKKn, false, [](model::TAKPosition& p) { return &p.Belastung().FStaendigeLast; }},
        {tagTSBWStaendigeLast, 2, 1, 5, cAKNoUnit, false, [](model::TAKPosition& p) { return &p.Belastung().FTSBWStaendigeLast; }},
        {tagVeraenderlicheLast, 2, 0, 2000, cAKKn, false, [](model::TAKPosition& p) { return &p.Belastung().FVeraenderlicheLast; }},
        {tagTSBWVeraenderlicheLast, 2, 1, 5, cAKNoUnit, false, [](model::TAKPosition& p) { return &p.Belastung().FTSBWVeraenderlicheLast; }},
    };
    // clang-format on
}

// ---- editors

TAKEditors::TAKEditors() : frame::TNumberFieldEditors<model::TAKPosition>(AKNumberFields()) {}

double TAKEditors::StoredValue(const TField& aField, double aTyped) const
{
    return aField.decimals == 0 ? std::trunc(aTyped) : aTyped;
}

QString* TAKEditors::Festigkeitsklasse(int aTag) const
{
    model::TAKPosition* p = AKPosition();
    return p != nullptr && aTag == tagTraegerFestigkeitsklasse ? &p->Traeger().FFestigkeitsklasse : nullptr;
}

void TAKEditors::InitFestigkeitsklasse(QComboBox* aComboBox, int aTag)
{
    InitFestigkeitsklasseList(aComboBox, aTag);
}

void TAKEditors::InitNutzungsklasse(QComboBox* aComboBox, int aTag)
{
    InitCxComboBox(aComboBox, aTag);
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    aComboBox->addItem(QStringLiteral("1"), int(engineering::nkl1));
    aComboBox->addItem(QStringLiteral("2"), int(engineering::nkl2));
    if (const model::TAKPosition* p = AKPosition())
        AKSelectValue(aComboBox, p->Belastung().FNutzungsklasse);
}

void TAKEditors::InitKLED(QComboBox* aComboBox, int aTag)
{
    InitCxComboBox(aComboBox, aTag);
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    const std::pair<engineering::TKLED, std::int32_t> classes[] = {
        {engineering::Staendig, 20000031}, {engineering::Lang, 20000032},
        {engineering::Mittel, 20000033},   {engineering::Kurz, 20000034},
        {engineering::SehrKurz, 20000035}, {engineering::KurzSehrKurz, 20000036}};
    for (const auto& [kled, text] : classes)
        if (kled != engineering::KurzSehrKurz || AKDesign() == engineering::tcdEC_DE)
            aComboBox->addItem(model::GetLanguageText(text), int(kled));
    if (const model::TAKPosition* p = AKPosition())
        AKSelectValue(aComboBox, p->Belastung().FKLED);
}

void TAKEditors::InitSchraubenTyp(app::TImageComboBox* aComboBox, int aTag)
{
    InitCxImageComboBox(aComboBox, aTag);
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    aComboBox->setIconSize(cPictureSize);
    if (model::dmSkarvel != nullptr && model::dmSkarvel->ScrewList() != nullptr)
        for (const model::TScrew* screw : *model::dmSkarvel->ScrewList())
            if (screw->SuitableAK())
                aComboBox->AddImageItem(AKScrewPicture(screw->ImagePng(), cPictureSize),
                                        app::TdmBranding::GetScrewNameImageComboBox(*screw).replace(
                                            QLatin1String("\r\n"), QLatin1String("\n")),
                                        screw->GUID());
    const model::TAKPosition* p = AKPosition();
    SilentSetItemIndex_ImageCombo(aComboBox,
                                  p != nullptr ? GetItemIndex(aComboBox, p->Schrauben().FTyp) : -1);
}

void TAKEditors::InitSchraubenLaenge(QComboBox* aComboBox, int aTag)
{
    InitCxComboBox(aComboBox, aTag);
    model::TAKPosition* p = AKPosition();
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    if (p == nullptr || model::dmSkarvel == nullptr || model::dmSkarvel->ScrewArticleList() == nullptr)
        return;
    model::TAKSchrauben& s = p->Schrauben();
    for (const model::TScrewArticle* article : *model::dmSkarvel->ScrewArticleList())
        if (article->GUIDScrew() == s.FTyp)
            aComboBox->addItem(QString::asprintf("%.0f mm", article->Length()), article->GUID());
    int index = aComboBox->findData(s.FLaenge);
    if (index < 0 && aComboBox->count() > 0) {
        // An article of another screw: the screw's first length, without a change of the project.
        index = 0;
        s.FLaenge = aComboBox->itemData(0).toString();
    }
    SilentSetItemIndex_Combo(aComboBox, index);
}

void TAKEditors::InitAnordnung(QComboBox* aComboBox, int aTag)
{
    InitCxComboBox(aComboBox, aTag);
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    aComboBox->addItem(model::GetLanguageText(20000064), int(engineering::antOben));
    aComboBox->addItem(model::GetLanguageText(20000065), int(engineering::antUnten));
    model::TAKPosition* p = AKPosition();
    if (p == nullptr)
        return;
    int index = aComboBox->findData(int(p->Schrauben().FAnordnung));
    if (index < 0) {
        index = 0;
        p->Schrauben().FAnordnung = engineering::TAnordnung(aComboBox->itemData(0).toInt());
    }
    SilentSetItemIndex_Combo(aComboBox, index);
}

void TAKEditors::InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag)
{
    app::TSkarvelEditors::InitCxCheckBoxProxy(aCheckBox, aTag);
    if (const bool* flag = AKUserFlag(app::ControlTag(aCheckBox)))
        SilentCheck_Box(aCheckBox, *flag);
}

void TAKEditors::ComboBoxChange(QWidget* aSender)
{
    const int tag = app::ControlTag(aSender);
    auto* combo = qobject_cast<QComboBox*>(aSender);
    model::TAKPosition* p = AKPosition();
    if (tag == tagTraegerFestigkeitsklasse || combo == nullptr || p == nullptr) {
        frame::TNumberFieldEditors<model::TAKPosition>::ComboBoxChange(aSender);
        return;
    }
    app::TSkarvelEditors::ComboBoxChange(aSender);
    if (combo->currentIndex() < 0)
        return;
    const QVariant value = combo->currentData();
    const auto store = [this](auto& aField, auto aValue, int aCode) {
        if (aField == aValue)
            return;
        aField = aValue;
        SetChanged();
        frame::QueueUserChange(aCode);
    };
    switch (tag) {
    case tagNutzungsklasse:
        store(p->Belastung().FNutzungsklasse, engineering::TNKL(value.toInt()), model::ccRecalculate);
        break;
    case tagKLED:
        store(p->Belastung().FKLED, engineering::TKLED(value.toInt()), model::ccRecalculate);
        break;
    case tagAnordnung:
        store(p->Schrauben().FAnordnung, engineering::TAnordnung(value.toInt()), model::ccRecalculate);
        break;
    case tagLaenge:
        store(p->Schrauben().FLaenge, value.toString(), model::ccChooseResult);
        break;
    default:
        break;
    }
}

void TAKEditors::ImageComboBoxChange(QWidget* aSender)
{
    app::TSkarvelEditors::ImageComboBoxChange(aSender);
    auto* combo = dynamic_cast<app::TImageComboBox*>(aSender);
    model::TAKPosition* p = AKPosition();
    if (combo == nullptr || p == nullptr || app::ControlTag(aSender) != tagTyp || combo->currentIndex() < 0)
        return;
    p->Schrauben().FTyp = combo->Value(combo->currentIndex()).toString();
    SetChanged();
    frame::QueueUserChange(model::ccChooseResult);
}

void TAKEditors::CheckBoxClick(QWidget* aSender)
{
    app::TSkarvelEditors::CheckBoxClick(aSender);
    auto* check = qobject_cast<QCheckBox*>(aSender);
    bool* flag = AKUserFlag(app::ControlTag(aSender));
    if (check == nullptr || flag == nullptr || check->isChecked() == *flag)
        return;
    *flag = check->isChecked();
    SetChanged();
    frame::QueueUserChange(model::ccChooseResult);
}

// ---- page base

TfrmAKPage::TfrmAKPage(int aTitleId, std::set<int> aDrawnTags)
    : FEditors(std::make_unique<TAKEditors>()), FLayout(std::make_unique<frame::TPageLayout>(*this)),
      FDrawnTags(std::move(aDrawnTags))
{
    FLayout->SetTitleId(aTitleId);
    FEditors->OnGrafikEditExit = [this](QWidget* aSender) { GrafikEditExit(aSender); };
}

TfrmAKPage::~TfrmAKPage() = default;

app::TNumberEdit* TfrmAKPage::NewNumber(const char* aName)
{
    auto* edit = new app::TNumberEdit(this);
    edit->setObjectName(QLatin1String(aName));
    return edit;
}

QComboBox* TfrmAKPage::NewChoice(const char* aName)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(QLatin1String(aName));
    return combo;
}

QCheckBox* TfrmAKPage::NewCheck(const char* aName)
{
    auto* box = new QCheckBox(this);
    box->setObjectName(QLatin1String(aName));
    return box;
}

void TfrmAKPage::Init()
{
    frame::TfrmModulePage::Init();
    FLayout->ColourHeadings();
    LoadResStrings();
    InitEditors();
    UpdateVisibilities();
}

void TfrmAKPage::LoadResStrings()
{
    frame::TfrmModulePage::LoadResStrings();
    FLayout->LoadResStrings();
}

void TfrmAKPage::InitEditors()
{
    frame::TfrmModulePage::InitEditors();
    for (const frame::TPageLayout::TRow& row : FLayout->Rows())
        BindRow(row.tag, row.input);
}

void TfrmAKPage::BindRow(int aTag, QWidget* aInput)
{
    if (auto* edit = qobject_cast<app::TNumberEdit*>(aInput))
        FEditors->InitCxCurrencyEdit(edit, aTag);
}

void TfrmAKPage::NotifyChange(int aLastChangedItem)
{
    frame::TfrmModulePage::NotifyChange(aLastChangedItem);
    if (IsDrawn(aLastChangedItem) && FGraphic != nullptr)
        FGraphic->HighLight(aLastChangedItem);
}

void TfrmAKPage::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    if (aConstruction == nullptr || FGraphic == nullptr || !IsDrawn(aConstruction->SortOrder()))
        return;
    FEditors->InitCxCurrencyEdit_Grafik(FGraphic->Edit(), aConstruction->SortOrder());
    FGraphic->ShowEdit();
}

void TfrmAKPage::GrafikEditExit(QWidget* aSender)
{
    const int tag = app::ControlTag(aSender);
    if (auto* edit = Editor(tag))
        FEditors->InitCxCurrencyEdit(edit, tag);
    if (FGraphic != nullptr)
        FGraphic->HideEdit();
}

app::TNumberEdit* TfrmAKPage::Editor(int aTag) const
{
    return qobject_cast<app::TNumberEdit*>(FLayout->Input(aTag));
}

QComboBox* TfrmAKPage::Combo(int aTag) const
{
    return qobject_cast<QComboBox*>(FLayout->Input(aTag));
}

} // namespace modules::reinforcement
