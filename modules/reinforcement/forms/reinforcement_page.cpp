// The editors and the page bases of the reinforcement modules' input pages.
#include "modules/reinforcement/forms/reinforcement_page.h"

#include "app/frame/dm_branding.h"
#include "app/graphics/skarvel_graphic.h"
#include "app/platform/desktop.h"
#include "app/widgets/image_combo_box.h"
#include "app/widgets/number_edit.h"
#include "cad/document/universal_cad_list.h"
#include "model/catalogue/screw_list.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/positions/reinforcement/hn_position.h"
#include "model/shared_folders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

#include <cmath>

namespace modules::reinforcement {

namespace {

engineering::TTCD ReinforcementDesign()
{
    const model::TSkarvelProject* project = app::TSkarvelEditors::Project();
    return project != nullptr ? project->ProgramOptions().Design() : engineering::tcdEC;
}

// The picture of a catalogue screw for its list: the plain PNG file of the shared images folder,
// fitted into aSize on a transparent ground; empty when the file is missing or no picture. Pictures
// once read are kept, since the list is rebuilt for every shown result.
QPixmap ReinforcementScrewPicture(const QString& aImagePng, const QSize& aSize)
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
template <class E> void ReinforcementSelectValue(QComboBox* aComboBox, E aValue)
{
    app::TCustomEditors::SilentSetItemIndex_Combo(aComboBox, aComboBox->findData(int(aValue)));
}

} // namespace

// ---- editors

template <class P>
TReinforcementEditors<P>::TReinforcementEditors(std::vector<TField> aFields, const TReinforcementTags& aTags,
                                                TSuitable aSuitable)
    : frame::TNumberFieldEditors<P>(std::move(aFields)), FTags(aTags), FSuitable(aSuitable)
{}

template <class P> TReinforcementFields TReinforcementEditors<P>::Fields() const
{
    P* p = this->CurrentPosition();
    if (p == nullptr)
        return {};
    return {&p->Belastung().FNutzungsklasse, &p->Belastung().FKLED,
            &p->Schrauben().FIsUserTyp,      &p->Schrauben().FTyp,
            &p->Schrauben().FIsUserLaenge,   &p->Schrauben().FLaenge};
}

template <class P> double TReinforcementEditors<P>::StoredValue(const TField& aField, double aTyped) const
{
    return aField.decimals == 0 ? std::trunc(aTyped) : aTyped;
}

template <class P> void TReinforcementEditors<P>::InitNutzungsklasse(QComboBox* aComboBox, int aTag)
{
    this->InitCxComboBox(aComboBox, aTag);
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    aComboBox->addItem(QStringLiteral("1"), int(engineering::nkl1));
    aComboBox->addItem(QStringLiteral("2"), int(engineering::nkl2));
    if (const engineering::TNKL* nkl = Fields().nutzungsklasse)
        ReinforcementSelectValue(aComboBox, *nkl);
}

template <class P> void TReinforcementEditors<P>::InitKLED(QComboBox* aComboBox, int aTag)
{
    this->InitCxComboBox(aComboBox, aTag);
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    const std::pair<engineering::TKLED, std::int32_t> classes[] = {
        {engineering::Staendig, 20000031}, {engineering::Lang, 20000032},
        {engineering::Mittel, 20000033},   {engineering::Kurz, 20000034},
        {engineering::SehrKurz, 20000035}, {engineering::KurzSehrKurz, 20000036}};
    for (const auto& [kled, text] : classes)
        if (kled != engineering::KurzSehrKurz || ReinforcementDesign() == engineering::tcdEC_DE)
            aComboBox->addItem(model::GetLanguageText(text), int(kled));
    if (const engineering::TKLED* kled = Fields().kled)
        ReinforcementSelectValue(aComboBox, *kled);
}

template <class P> void TReinforcementEditors<P>::InitSchraubenTyp(app::TImageComboBox* aComboBox, int aTag)
{
    this->InitCxImageComboBox(aComboBox, aTag);
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    aComboBox->setIconSize(cPictureSize);
    if (model::dmSkarvel != nullptr && model::dmSkarvel->ScrewList() != nullptr)
        for (const model::TScrew* screw : *model::dmSkarvel->ScrewList())
            if (FSuitable(*screw))
                aComboBox->AddImageItem(ReinforcementScrewPicture(screw->ImagePng(), cPictureSize),
                                        app::TdmBranding::GetScrewNameImageComboBox(*screw).replace(
                                            QLatin1String("\r\n"), QLatin1String("\n")),
                                        screw->GUID());
    const QString* typ = Fields().typ;
    this->SilentSetItemIndex_ImageCombo(aComboBox, typ != nullptr ? this->GetItemIndex(aComboBox, *typ) : -1);
}

template <class P> void TReinforcementEditors<P>::InitSchraubenLaenge(QComboBox* aComboBox, int aTag)
{
    this->InitCxComboBox(aComboBox, aTag);
    const TReinforcementFields f = Fields();
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    if (f.typ == nullptr || model::dmSkarvel == nullptr || model::dmSkarvel->ScrewArticleList() == nullptr)
        return;
    for (const model::TScrewArticle* article : *model::dmSkarvel->ScrewArticleList())
        if (article->GUIDScrew() == *f.typ)
            aComboBox->addItem(QString::asprintf("%.0f mm", article->Length()), article->GUID());
    int index = aComboBox->findData(*f.laenge);
    if (index < 0 && aComboBox->count() > 0) {
        // An article of another screw: the screw's first length, without a change of the project.
        index = 0;
        *f.laenge = aComboBox->itemData(0).toString();
    }
    this->SilentSetItemIndex_Combo(aComboBox, index);
}

template <class P> void TReinforcementEditors<P>::InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag)
{
    app::TSkarvelEditors::InitCxCheckBoxProxy(aCheckBox, aTag);
    const int tag = app::ControlTag(aCheckBox);
    const TReinforcementFields f = Fields();
    const bool* flag = tag == FTags.isUserTyp      ? f.isUserTyp
                       : tag == FTags.isUserLaenge ? f.isUserLaenge
                                                   : nullptr;
    if (flag != nullptr)
        this->SilentCheck_Box(aCheckBox, *flag);
}

template <class P> void TReinforcementEditors<P>::ComboBoxChange(QWidget* aSender)
{
    const int tag = app::ControlTag(aSender);
    auto* combo = qobject_cast<QComboBox*>(aSender);
    const TReinforcementFields f = Fields();
    if ((tag != FTags.nutzungsklasse && tag != FTags.kled && tag != FTags.laenge) || combo == nullptr ||
        f.typ == nullptr) {
        frame::TNumberFieldEditors<P>::ComboBoxChange(aSender);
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
        this->SetChanged();
        frame::QueueUserChange(aCode);
    };
    if (tag == FTags.nutzungsklasse)
        store(*f.nutzungsklasse, engineering::TNKL(value.toInt()), model::ccRecalculate);
    else if (tag == FTags.kled)
        store(*f.kled, engineering::TKLED(value.toInt()), model::ccRecalculate);
    else
        store(*f.laenge, value.toString(), model::ccChooseResult);
}

template <class P> void TReinforcementEditors<P>::ImageComboBoxChange(QWidget* aSender)
{
    app::TSkarvelEditors::ImageComboBoxChange(aSender);
    auto* combo = dynamic_cast<app::TImageComboBox*>(aSender);
    QString* typ = Fields().typ;
    if (combo == nullptr || typ == nullptr || app::ControlTag(aSender) != FTags.typ ||
        combo->currentIndex() < 0)
        return;
    *typ = combo->Value(combo->currentIndex()).toString();
    this->SetChanged();
    frame::QueueUserChange(model::ccChooseResult);
}

template <class P> void TReinforcementEditors<P>::CheckBoxClick(QWidget* aSender)
{
    app::TSkarvelEditors::CheckBoxClick(aSender);
    auto* check = qobject_cast<QCheckBox*>(aSender);
    const int tag = app::ControlTag(aSender);
    const TReinforcementFields f = Fields();
    bool* flag = tag == FTags.isUserTyp ? f.isUserTyp : tag == FTags.isUserLaenge ? f.isUserLaenge : nullptr;
    if (check == nullptr || flag == nullptr || check->isChecked() == *flag)
        return;
    *flag = check->isChecked();
    this->SetChanged();
    frame::QueueUserChange(model::ccChooseResult);
}

template class TReinforcementEditors<model::TAKPosition>;
template class TReinforcementEditors<model::THNPosition>;

// ---- page base

TfrmReinforcementPage::TfrmReinforcementPage(int aTitleId, app::TSkarvelEditors* aEditors,
                                             TReinforcementChoiceEditors* aChoiceEditors,
                                             std::set<int> aDrawnTags)
    : FEditors(aEditors), FChoiceEditors(aChoiceEditors),
      FLayout(std::make_unique<frame::TPageLayout>(*this)), FDrawnTags(std::move(aDrawnTags))
{
    FLayout->SetTitleId(aTitleId);
    FEditors->OnGrafikEditExit = [this](QWidget* aSender) { GrafikEditExit(aSender); };
}

TfrmReinforcementPage::~TfrmReinforcementPage() = default;

app::TNumberEdit* TfrmReinforcementPage::NewNumber(const char* aName)
{
    auto* edit = new app::TNumberEdit(this);
    edit->setObjectName(QLatin1String(aName));
    return edit;
}

QComboBox* TfrmReinforcementPage::NewChoice(const char* aName)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(QLatin1String(aName));
    return combo;
}

QCheckBox* TfrmReinforcementPage::NewCheck(const char* aName)
{
    auto* box = new QCheckBox(this);
    box->setObjectName(QLatin1String(aName));
    return box;
}

void TfrmReinforcementPage::Init()
{
    frame::TfrmModulePage::Init();
    FLayout->ColourHeadings();
    LoadResStrings();
    InitEditors();
    UpdateVisibilities();
}

void TfrmReinforcementPage::LoadResStrings()
{
    frame::TfrmModulePage::LoadResStrings();
    FLayout->LoadResStrings();
}

void TfrmReinforcementPage::InitEditors()
{
    frame::TfrmModulePage::InitEditors();
    for (const frame::TPageLayout::TRow& row : FLayout->Rows())
        BindRow(row.tag, row.input);
}

void TfrmReinforcementPage::BindRow(int aTag, QWidget* aInput)
{
    if (auto* edit = qobject_cast<app::TNumberEdit*>(aInput))
        FEditors->InitCxCurrencyEdit(edit, aTag);
}

void TfrmReinforcementPage::NotifyChange(int aLastChangedItem)
{
    frame::TfrmModulePage::NotifyChange(aLastChangedItem);
    if (IsDrawn(aLastChangedItem) && FGraphic != nullptr)
        FGraphic->HighLight(aLastChangedItem);
}

void TfrmReinforcementPage::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    if (aConstruction == nullptr || FGraphic == nullptr || !IsDrawn(aConstruction->SortOrder()))
        return;
    FEditors->InitCxCurrencyEdit_Grafik(FGraphic->Edit(), aConstruction->SortOrder());
    FGraphic->ShowEdit();
}

void TfrmReinforcementPage::DesignChanged()
{
    const model::TSkarvelProject* project = app::TSkarvelEditors::Project();
    engineering::TKLED* kled = FChoiceEditors->Fields().kled;
    if (kled != nullptr && project != nullptr &&
        project->ProgramOptions().Design() != engineering::tcdEC_DE && *kled == engineering::KurzSehrKurz)
        *kled = engineering::SehrKurz;
    InitEditors();
    frame::QueueUserChange(model::ccRecalculate);
}

void TfrmReinforcementPage::GrafikEditExit(QWidget* aSender)
{
    const int tag = app::ControlTag(aSender);
    if (auto* edit = Editor(tag))
        FEditors->InitCxCurrencyEdit(edit, tag);
    if (FGraphic != nullptr)
        FGraphic->HideEdit();
}

app::TNumberEdit* TfrmReinforcementPage::Editor(int aTag) const
{
    return qobject_cast<app::TNumberEdit*>(FLayout->Input(aTag));
}

QComboBox* TfrmReinforcementPage::Combo(int aTag) const
{
    return qobject_cast<QComboBox*>(FLayout->Input(aTag));
}

// ---- screws page base

TfrmReinforcementSchrauben::~TfrmReinforcementSchrauben() = default;

void TfrmReinforcementSchrauben::AddAuswahl()
{
    frame::TPageLayout& layout = Layout();
    layout.AddHeading("lblAuswahlHeader", 20000057);
    layout.AddRow(401, NewCheck("chkSchraubenTyp"), 20000058);
    auto* typ = new app::TImageComboBox(this);
    typ->setObjectName(QStringLiteral("icbSchraubenTyp"));
    typ->setIconSize(TReinforcementChoiceEditors::cPictureSize);
    layout.AddRow(402, typ, 0);
    // The picture list takes the page's width; it has no caption.
    typ->setMinimumWidth(0);
    typ->setMaximumWidth(QWIDGETSIZE_MAX);
    typ->setMinimumHeight(TReinforcementChoiceEditors::cPictureSize.height() + 8);
    Caption(402)->hide();
    layout.AddRow(403, NewCheck("chkSchraubenLaenge"), 20000059);
    layout.AddRow(404, NewChoice("cmbSchraubenLaenge"), 0);
}

void TfrmReinforcementSchrauben::AddAbstaende()
{
    frame::TPageLayout& layout = Layout();
    layout.AddHeading("lblAbstaendeHeader", 20000062);
    FgtvAbstaende = new QListWidget(this);
    FgtvAbstaende->setObjectName(QStringLiteral("gtvAbstaende"));
    layout.BeginGroup("lgAbstaende")->layout()->addWidget(FgtvAbstaende);
    layout.EndGroup();
    layout.AddStretch();
}

void TfrmReinforcementSchrauben::Init()
{
    TfrmReinforcementPage::Init();
    // One column without header, grid lines or focus frame; rows grow with their text.
    FgtvAbstaende->setSelectionMode(QAbstractItemView::NoSelection);
    FgtvAbstaende->setFocusPolicy(Qt::NoFocus);
    FgtvAbstaende->setFrameShape(QFrame::NoFrame);
    FgtvAbstaende->setWordWrap(true);
    FgtvAbstaende->setMinimumHeight(6 * FgtvAbstaende->fontMetrics().height() + 12);
}

void TfrmReinforcementSchrauben::BindRow(int aTag, QWidget* aInput)
{
    switch (aTag) {
    case 401:
    case 403:
        Editors().InitCxCheckBox(qobject_cast<QCheckBox*>(aInput), aTag);
        break;
    case 402:
        ChoiceEditors().InitSchraubenTyp(static_cast<app::TImageComboBox*>(aInput), aTag);
        break;
    case 404:
        ChoiceEditors().InitSchraubenLaenge(qobject_cast<QComboBox*>(aInput), aTag);
        break;
    default:
        TfrmReinforcementPage::BindRow(aTag, aInput);
        break;
    }
}

void TfrmReinforcementSchrauben::NotifyChange(int aLastChangedItem)
{
    TfrmReinforcementPage::NotifyChange(aLastChangedItem);
    switch (aLastChangedItem) {
    case model::ccShowResult:
        for (const int tag : {401, 402, 403, 404})
            BindRow(tag, Input(tag));
        InitAbstaende();
        break;
    case 401:
    case 402:
        // A fixed length belongs to the screw it was fixed for.
        if (bool* fixed = ChoiceEditors().Fields().isUserLaenge)
            *fixed = false;
        BindRow(403, Input(403));
        break;
    default:
        break;
    }
    UpdateVisibilities();
}

void TfrmReinforcementSchrauben::UpdateVisibilities()
{
    TfrmReinforcementPage::UpdateVisibilities();
    const TReinforcementFields f = ChoiceEditors().Fields();
    const bool userTyp = f.isUserTyp != nullptr && *f.isUserTyp;
    Input(402)->setEnabled(userTyp);
    Input(403)->setEnabled(userTyp);
    Input(404)->setEnabled(f.isUserLaenge != nullptr && *f.isUserLaenge);
}

void TfrmReinforcementSchrauben::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    if (aConstruction == nullptr || Graphic() == nullptr)
        return;
    const int id = aConstruction->SortOrder();
    if (id >= FFirstResultId && id <= FLastResultId)
        Graphic()->ClearHighlight(true);
}

void TfrmReinforcementSchrauben::InitAbstaende()
{
    FgtvAbstaende->clear();
    FillAbstaende();
}

void TfrmReinforcementSchrauben::AddAbstand(const QString& aTitle, double aValue)
{
    QFont title = FgtvAbstaende->font();
    title.setBold(true);
    auto* head = new QListWidgetItem(aTitle, FgtvAbstaende);
    head->setFont(title);
    new QListWidgetItem(QString::asprintf("%.0f ", aValue) + QStringLiteral("mm "), FgtvAbstaende);
}

} // namespace modules::reinforcement
