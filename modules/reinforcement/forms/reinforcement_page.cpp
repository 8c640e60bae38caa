// The editors and the page bases shared by the reinforcement modules' input pages.
#include "modules/reinforcement/forms/reinforcement_page.h"

#include "app/frame/dm_branding.h"
#include "app/graphics/skarvel_graphic.h"
#include "app/widgets/fitted_picture.h"
#include "app/widgets/image_combo_box.h"
#include "app/widgets/number_edit.h"
#include "cad/document/universal_cad_list.h"
#include "engineering/timber/design_factors.h"
#include "model/catalogue/screw_list.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/positions/reinforcement/av_position.h"
#include "model/positions/reinforcement/hn_position.h"
#include "model/shared_folders.h"
#include "model/skarvel_common_types_to_str.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPixmap>
#include <QSignalBlocker>

#include <cmath>

namespace modules::reinforcement {

namespace {

// The design code from the open project's program options, or tcdEC when no project is open, so
// the lists can still be filled without one.
engineering::TTCD ReinforcementPageDesign()
{
    const model::TSkarvelProject* project = app::TSkarvelEditors::Project();
    return project != nullptr ? project->ProgramOptions().Design() : engineering::tcdEC;
}

// The picture of a catalogue screw for its list: the plain PNG file of the shared images folder,
// fitted into aSize on a transparent ground (decoded once per run, though the list is rebuilt for
// every shown result); a transparent one of aSize when the file is missing or no picture, so that the
// list's entries keep their size.
QPixmap ReinforcementScrewPicture(const QString& aImagePng, const QSize& aSize)
{
    return app::FittedFolderPictureOrBlank(model::GetImagesFolder(), aImagePng, aSize);
}

} // namespace

// ---- editors

template <class TPosition>
TReinforcementEditors<TPosition>::TReinforcementEditors(std::vector<TField> aFields,
                                                        const TReinforcementTags& aTags, TSuitable aSuitable)
    : frame::TNumberFieldEditors<TPosition>(std::move(aFields)), FTags(aTags), FSuitable(aSuitable)
{}

// A field with no decimals stores a typed 240.9 as 240 and -0.5 as -0 (std::trunc keeps the sign).
// Any other field stores the typed value as it is.
template <class TPosition>
double TReinforcementEditors<TPosition>::StoredValue(const TField& aField, double aTyped) const
{
    return aField.decimals == 0 ? std::trunc(aTyped) : aTyped;
}

namespace {

// The strength class a list tag edits: the beam's of the notch and the support.
template <class TPosition>
QString* ReinforcementStrengthClass(TPosition& aPosition, int aTag, const TReinforcementTags& aTags)
{
    // Only the tags' strength-class tag maps to a record field. Any other tag gives null, and
    // Festigkeitsklasse passes that null on to its caller.
    return aTag == aTags.Festigkeitsklasse ? &aPosition.Traeger().FFestigkeitsklasse : nullptr;
}

// The beam joint has two members: the main beam's class under the tags' strength class (103), the
// secondary beam's under 204.
QString* ReinforcementStrengthClass(model::THNPosition& aPosition, int aTag, const TReinforcementTags& aTags)
{
    // For the beam joint this non-template overload beats the template in overload resolution, so
    // Traeger() is never asked of a THNPosition.
    if (aTag == aTags.Festigkeitsklasse)
        return &aPosition.Haupttraeger().FFestigkeitsklasse;
    return aTag == model::hn::tagNebentraegerFestigkeitsklasse ? &aPosition.Nebentraeger().FFestigkeitsklasse
                                                               : nullptr;
}

} // namespace

// The pointer goes straight into the current position's record, so a write through it changes the
// project itself. It is null without a current position or for a tag that names no strength class.
template <class TPosition> QString* TReinforcementEditors<TPosition>::Festigkeitsklasse(int aTag) const
{
    TPosition* p = this->CurrentPosition();
    return p != nullptr ? ReinforcementStrengthClass(*p, aTag, FTags) : nullptr;
}

template <class TPosition>
void TReinforcementEditors<TPosition>::InitFestigkeitsklasse(QComboBox* aComboBox, int aTag)
{
    // Both the filling and the silent selection are the base's; only the tag's field comes from
    // Festigkeitsklasse above.
    this->InitFestigkeitsklasseList(aComboBox, aTag);
}

template <class TPosition>
void TReinforcementEditors<TPosition>::InitNutzungsklasse(QComboBox* aComboBox, int aTag)
{
    // The control is bound before the blocker is set. The blocker then keeps clear() and addItem()
    // from raising ComboBoxChange, which would store a class the user never picked.
    this->InitCxComboBox(aComboBox, aTag);
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    // Each entry carries the enum value as its data, and findData below looks up the stored class
    // by that value. A stored class outside these two entries gives index -1.
    aComboBox->addItem(QStringLiteral("1"), int(engineering::nkl1));
    aComboBox->addItem(QStringLiteral("2"), int(engineering::nkl2));
    if (const TPosition* p = this->CurrentPosition())
        this->SilentSetItemIndex_Combo(aComboBox, aComboBox->findData(int(p->Belastung().FNutzungsklasse)));
}

template <class TPosition> void TReinforcementEditors<TPosition>::InitKLED(QComboBox* aComboBox, int aTag)
{
    this->InitCxComboBox(aComboBox, aTag);
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    // The design code is read once, so the offered entries and the mapped selection follow the
    // same code.
    const engineering::TTCD design = ReinforcementPageDesign();
    for (const engineering::TKLED kled : engineering::DesignFactors::GetOfferedKLEDs(design))
        aComboBox->addItem(model::KLEDToStr(kled), int(kled));
    // A class the code does not offer shows as the class the calculation takes for it.
    if (const TPosition* p = this->CurrentPosition())
        this->SilentSetItemIndex_Combo(
            aComboBox, aComboBox->findData(
                           int(engineering::DesignFactors::GetKLEDOfDesign(design, p->Belastung().FKLED))));
}

// This writes the mapped class into the record without SetChanged or a queued code. The calling
// NotifyChange queues the recalculation itself.
template <class TPosition> void TReinforcementEditors<TPosition>::FitKLEDToDesign()
{
    if (TPosition* p = this->CurrentPosition())
        p->Belastung().FKLED =
            engineering::DesignFactors::GetKLEDOfDesign(ReinforcementPageDesign(), p->Belastung().FKLED);
}

template <class TPosition>
void TReinforcementEditors<TPosition>::InitSchraubenTyp(app::TImageComboBox* aComboBox, int aTag)
{
    // Both the bind and the icon size are set before the entries are added, so each picture is
    // drawn at cPictureSize.
    this->InitCxImageComboBox(aComboBox, aTag);
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    aComboBox->setIconSize(cPictureSize);
    // FSuitable is a const member of TScrew that is called on each catalogue screw. Only screws
    // for which it returns true enter the list. The entry's value is the screw's GUID, and the
    // name's "\r\n" becomes "\n" for the list's line break.
    if (model::dmSkarvel != nullptr && model::dmSkarvel->ScrewList() != nullptr)
        for (const model::TScrew* screw : *model::dmSkarvel->ScrewList())
            if ((screw->*FSuitable)())
                aComboBox->AddImageItem(ReinforcementScrewPicture(screw->ImagePng(), cPictureSize),
                                        app::TdmBranding::GetScrewNameImageComboBox(*screw).replace(
                                            QLatin1String("\r\n"), QLatin1String("\n")),
                                        screw->GUID());
    // GetItemIndex matches the stored FTyp against the entries' GUIDs. Without a position the list
    // shows no selection (-1).
    const TPosition* p = this->CurrentPosition();
    this->SilentSetItemIndex_ImageCombo(
        aComboBox, p != nullptr ? this->GetItemIndex(aComboBox, p->Schrauben().FTyp) : -1);
}

template <class TPosition>
void TReinforcementEditors<TPosition>::InitSchraubenLaenge(QComboBox* aComboBox, int aTag)
{
    // The bind happens before the early return, so the list stays bound even when it is left
    // empty.
    this->InitCxComboBox(aComboBox, aTag);
    TPosition* p = this->CurrentPosition();
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    if (p == nullptr || model::dmSkarvel == nullptr || model::dmSkarvel->ScrewArticleList() == nullptr)
        return;
    auto& s = p->Schrauben();
    for (const model::TScrewArticle* article : *model::dmSkarvel->ScrewArticleList())
        if (article->GUIDScrew() == s.FTyp)
            aComboBox->addItem(QString::asprintf("%.0f mm", article->Length()), article->GUID());
    // With an empty list, index stays -1 and FLaenge is left untouched.
    int index = aComboBox->findData(s.FLaenge);
    if (index < 0 && aComboBox->count() > 0) {
        // An article of another screw: the screw's first length, without a change of the project.
        index = 0;
        s.FLaenge = aComboBox->itemData(0).toString();
    }
    this->SilentSetItemIndex_Combo(aComboBox, index);
}

template <class TPosition>
void TReinforcementEditors<TPosition>::InitOwnChoice(QComboBox* aComboBox, int aTag)
{
    // This only binds the control. The entries and their storing (StoreChoice) are left to the
    // module.
    this->InitCxComboBox(aComboBox, aTag);
}

template <class TPosition> bool* TReinforcementEditors<TPosition>::Flag(int aTag) const
{
    // This is null without a current position, so callers must test it before dereferencing.
    TPosition* p = this->CurrentPosition();
    return p != nullptr ? UserFlag(*p, aTag) : nullptr;
}

template <class TPosition>
bool* TReinforcementEditors<TPosition>::UserFlag(TPosition& aPosition, int aTag) const
{
    // The function is virtual, so further tags can be mapped. A null result makes CheckBoxClick
    // ignore the click and makes UpdateVisibilities disable the inputs that depend on the flag.
    if (aTag == FTags.IsUserTyp)
        return &aPosition.Schrauben().FIsUserTyp;
    if (aTag == FTags.IsUserLaenge)
        return &aPosition.Schrauben().FIsUserLaenge;
    return nullptr;
}

template <class TPosition> std::int32_t TReinforcementEditors<TPosition>::FlagCode(int /*aTag*/) const
{
    // Every flag queues ccChooseResult, whatever its tag.
    return model::ccChooseResult;
}

// This default stores nothing, so a module's own list changes no record unless it overrides this.
template <class TPosition>
void TReinforcementEditors<TPosition>::StoreChoice(TPosition& /*aPosition*/, int /*aTag*/,
                                                   const QVariant& /*aValue*/)
{}

template <class TPosition>
void TReinforcementEditors<TPosition>::InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag)
{
    // The tag is read back from the box rather than taken from aTag. The check is set silently, so
    // CheckBoxClick does not see it as a user change.
    app::TSkarvelEditors::InitCxCheckBoxProxy(aCheckBox, aTag);
    if (const bool* flag = Flag(app::ControlTag(aCheckBox)))
        this->SilentCheck_Box(aCheckBox, *flag);
}

template <class TPosition> void TReinforcementEditors<TPosition>::ComboBoxChange(QWidget* aSender)
{
    const int tag = app::ControlTag(aSender);
    auto* combo = qobject_cast<QComboBox*>(aSender);
    TPosition* p = this->CurrentPosition();
    // The strength class, any non-list sender, and the case with no position all go through the
    // number-field base. The other lists skip that base and call TSkarvelEditors directly.
    if (tag == FTags.Festigkeitsklasse || combo == nullptr || p == nullptr) {
        frame::TNumberFieldEditors<TPosition>::ComboBoxChange(aSender);
        return;
    }
    app::TSkarvelEditors::ComboBoxChange(aSender);
    // A cleared list (index -1) stores nothing.
    if (combo->currentIndex() < 0)
        return;
    const QVariant value = combo->currentData();
    // Store queues only on a real change. Picking "2" while nkl2 is stored leaves the project
    // unmarked and queues nothing.
    if (tag == FTags.Nutzungsklasse)
        Store(p->Belastung().FNutzungsklasse, engineering::TNKL(value.toInt()), model::ccRecalculate);
    else if (tag == FTags.KLED)
        Store(p->Belastung().FKLED, engineering::TKLED(value.toInt()), model::ccRecalculate);
    else if (tag == FTags.Laenge)
        Store(p->Schrauben().FLaenge, value.toString(), model::ccChooseResult);
    else
        StoreChoice(*p, tag, value);
}

template <class TPosition> void TReinforcementEditors<TPosition>::ImageComboBoxChange(QWidget* aSender)
{
    // The tag must be the screw list's and an entry must be selected. The entry's GUID then
    // becomes FTyp, and ccChooseResult is queued.
    app::TSkarvelEditors::ImageComboBoxChange(aSender);
    auto* combo = dynamic_cast<app::TImageComboBox*>(aSender);
    TPosition* p = this->CurrentPosition();
    if (combo == nullptr || p == nullptr || app::ControlTag(aSender) != FTags.Typ ||
        combo->currentIndex() < 0)
        return;
    p->Schrauben().FTyp = combo->Value(combo->currentIndex()).toString();
    this->SetChanged();
    frame::QueueUserChange(model::ccChooseResult);
}

template <class TPosition> void TReinforcementEditors<TPosition>::CheckBoxClick(QWidget* aSender)
{
    app::TSkarvelEditors::CheckBoxClick(aSender);
    auto* check = qobject_cast<QCheckBox*>(aSender);
    const int tag = app::ControlTag(aSender);
    bool* flag = Flag(tag);
    // The click returns early when the box already matches the record. This covers silent checks
    // and clicks without a flag.
    if (check == nullptr || flag == nullptr || check->isChecked() == *flag)
        return;
    *flag = check->isChecked();
    this->SetChanged();
    frame::QueueUserChange(FlagCode(tag));
}

// The member definitions exist only in this file. These three explicit instantiations are what
// other files link against.
template class TReinforcementEditors<model::TAKPosition>;
template class TReinforcementEditors<model::TAVPosition>;
template class TReinforcementEditors<model::THNPosition>;

// ---- page base

TfrmReinforcementPage::TfrmReinforcementPage(int aTitleId, std::set<int> aDrawnTags, TEditorsParts aEditors)
    : FEditors(std::move(aEditors.editors)), FLists(*aEditors.lists),
      FLayout(std::make_unique<frame::TPageLayout>(*this)), FDrawnTags(std::move(aDrawnTags))
{
    FLayout->SetTitleId(aTitleId);
    // The lambda captures this. The editors object belongs to the page.
    FEditors->OnGrafikEditExit = [this](QWidget* aSender) { GrafikEditExit(aSender); };
}

TfrmReinforcementPage::~TfrmReinforcementPage() = default;

app::TNumberEdit* TfrmReinforcementPage::NewNumber(const char* aName)
{
    // The widget's parent is the page, so Qt deletes it with the page. The object name lets
    // findChild locate it.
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
    // The steps run in order: the base first, then the headings' colour, the texts, the binding of
    // every row, and last the enabled states.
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
    // Rows are bound in the layout's page order.
    for (const frame::TPageLayout::TRow& row : FLayout->Rows())
        BindRow(row.tag, row.input);
}

void TfrmReinforcementPage::BindRow(int aTag, QWidget* aInput)
{
    const TReinforcementTags& tags = FLists.Tags();
    // The Typ tag is tested before the plain list cast. Its input is taken as a TImageComboBox
    // without a check; AddChoiceRows puts one there. Number edits and check boxes are bound by
    // their type alone.
    if (auto* edit = qobject_cast<app::TNumberEdit*>(aInput))
        FEditors->InitCxCurrencyEdit(edit, aTag);
    else if (auto* check = qobject_cast<QCheckBox*>(aInput))
        FEditors->InitCxCheckBox(check, aTag);
    else if (aTag == tags.Typ)
        FLists.InitSchraubenTyp(static_cast<app::TImageComboBox*>(aInput), aTag);
    else if (auto* combo = qobject_cast<QComboBox*>(aInput)) {
        if (aTag == tags.Festigkeitsklasse)
            FLists.InitFestigkeitsklasse(combo, aTag);
        else if (aTag == tags.Nutzungsklasse)
            FLists.InitNutzungsklasse(combo, aTag);
        else if (aTag == tags.KLED)
            FLists.InitKLED(combo, aTag);
        else if (aTag == tags.Laenge)
            FLists.InitSchraubenLaenge(combo, aTag);
        else
            FLists.InitOwnChoice(combo, aTag);
    }
}

void TfrmReinforcementPage::NotifyChange(int aLastChangedItem)
{
    frame::TfrmModulePage::NotifyChange(aLastChangedItem);
    // Only a tag listed as drawn highlights a construction, and only when a drawing is set.
    if (IsDrawn(aLastChangedItem) && FGraphic != nullptr)
        FGraphic->HighLight(aLastChangedItem);
    // Only a page that has a load-duration row reacts. It refits the stored class, rebinds every
    // row so the list offers the new code's classes, and queues a recalculation.
    if (aLastChangedItem == model::ccDesignChanged && FLayout->Find(FLists.Tags().KLED) != nullptr) {
        FLists.FitKLEDToDesign();
        InitEditors();
        frame::QueueUserChange(model::ccRecalculate);
    }
}

void TfrmReinforcementPage::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    // The construction's SortOrder serves as the tag. Constructions whose tag is not drawn on this
    // page are ignored.
    if (aConstruction == nullptr || FGraphic == nullptr || !IsDrawn(aConstruction->SortOrder()))
        return;
    // The drawing's editor is bound under the same tag, so a value typed there goes into the same
    // field.
    FEditors->InitCxCurrencyEdit_Grafik(FGraphic->Edit(), aConstruction->SortOrder());
    FGraphic->ShowEdit();
}

void TfrmReinforcementPage::GrafikEditExit(QWidget* aSender)
{
    // Rebinding the page's own edit shows the value typed in the drawing. A tag without a number
    // edit on the page leaves the page untouched.
    const int tag = app::ControlTag(aSender);
    if (auto* edit = Editor(tag))
        FEditors->InitCxCurrencyEdit(edit, tag);
    if (FGraphic != nullptr)
        FGraphic->HideEdit();
}

app::TNumberEdit* TfrmReinforcementPage::Editor(int aTag) const
{
    // This is null when the tag has no row or the row's input is not a TNumberEdit.
    return qobject_cast<app::TNumberEdit*>(FLayout->Input(aTag));
}

QComboBox* TfrmReinforcementPage::Combo(int aTag) const
{
    // This is null when the tag has no row or the input is not a QComboBox.
    return qobject_cast<QComboBox*>(FLayout->Input(aTag));
}

// ---- screws page base

TfrmReinforcementSchrauben::~TfrmReinforcementSchrauben() = default;

void TfrmReinforcementSchrauben::AddChoiceRows()
{
    const TReinforcementTags& tags = Lists().Tags();
    frame::TPageLayout& layout = Layout();
    // The numbers are text ids. Rows given id 0 carry no caption text.
    layout.AddHeading("lblAuswahlHeader", 20000057);
    layout.AddRow(tags.IsUserTyp, NewCheck("chkSchraubenTyp"), 20000058);
    auto* typ = new app::TImageComboBox(this);
    typ->setObjectName(QStringLiteral("icbSchraubenTyp"));
    // cPictureSize is one static constant. The AK instantiation only names it, and the size is the
    // same for every position class.
    typ->setIconSize(TReinforcementEditors<model::TAKPosition>::cPictureSize);
    layout.AddRow(tags.Typ, typ, 0);
    // The picture list takes the page's width; it has no caption.
    typ->setMinimumWidth(0);
    typ->setMaximumWidth(QWIDGETSIZE_MAX);
    // The height is the picture height plus 8, which gives 58 px for the 50 px pictures.
    typ->setMinimumHeight(TReinforcementEditors<model::TAKPosition>::cPictureSize.height() + 8);
    Caption(tags.Typ)->hide();
    layout.AddRow(tags.IsUserLaenge, NewCheck("chkSchraubenLaenge"), 20000059);
    layout.AddRow(tags.Laenge, NewChoice("cmbSchraubenLaenge"), 0);
    layout.AddHeading("lblVerschraubungHeader", 20000060);
}

void TfrmReinforcementSchrauben::AddAbstaende()
{
    frame::TPageLayout& layout = Layout();
    layout.AddHeading("lblAbstaendeHeader", 20000062);
    FgtvAbstaende = new QListWidget(this);
    FgtvAbstaende->setObjectName(QStringLiteral("gtvAbstaende"));
    // The list sits inside a group, and the stretch after it keeps the rows above packed at the
    // top.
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
    // The list is at least six text lines high plus 12 px. With a 16 px font that is 108 px.
    FgtvAbstaende->setMinimumHeight(6 * FgtvAbstaende->fontMetrics().height() + 12);
}

void TfrmReinforcementSchrauben::NotifyChange(int aLastChangedItem)
{
    TfrmReinforcementPage::NotifyChange(aLastChangedItem);
    const TReinforcementTags& tags = Lists().Tags();
    // A newly shown result can change the chosen screw and length. All four choice rows are
    // rebound, and the spacing list is rebuilt.
    if (aLastChangedItem == model::ccShowResult) {
        for (const int tag : {tags.IsUserTyp, tags.Typ, tags.IsUserLaenge, tags.Laenge})
            BindRow(tag, Input(tag));
        InitAbstaende();
    } else if (aLastChangedItem == tags.IsUserTyp || aLastChangedItem == tags.Typ) {
        // A fixed length belongs to the screw it was fixed for.
        if (bool* fixed = Lists().Flag(tags.IsUserLaenge))
            *fixed = false;
        // The fix is cleared directly in the record, without marking the project changed. Only its
        // box is rebound.
        BindRow(tags.IsUserLaenge, Input(tags.IsUserLaenge));
    }
    // This runs after every code, including those above that changed the flags.
    UpdateVisibilities();
}

void TfrmReinforcementSchrauben::UpdateVisibilities()
{
    TfrmReinforcementPage::UpdateVisibilities();
    const TReinforcementTags& tags = Lists().Tags();
    // Without a position both flags are null, so all three inputs are disabled.
    const bool* userTyp = Lists().Flag(tags.IsUserTyp);
    const bool* userLaenge = Lists().Flag(tags.IsUserLaenge);
    Input(tags.Typ)->setEnabled(userTyp != nullptr && *userTyp);
    Input(tags.IsUserLaenge)->setEnabled(userTyp != nullptr && *userTyp);
    Input(tags.Laenge)->setEnabled(userLaenge != nullptr && *userLaenge);
}

void TfrmReinforcementSchrauben::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    // The base's in-place editor is not used here. The page is built with no drawn tags.
    if (aConstruction == nullptr || Graphic() == nullptr)
        return;
    const int id = aConstruction->SortOrder();
    // The range is inclusive at both ends, so a pair {500, 503} covers four ids.
    if (id >= FScrewDimensions.first && id <= FScrewDimensions.second)
        Graphic()->ClearHighlight(true);
}

void TfrmReinforcementSchrauben::InitAbstaende()
{
    FgtvAbstaende->clear();
    QFont title = FgtvAbstaende->font();
    title.setBold(true);
    for (const auto& [text, value] : SpacingTexts()) {
        // Each spacing adds two entries: a bold title, then its value. The list owns both items
        // through their parent argument.
        auto* head = new QListWidgetItem(text, FgtvAbstaende);
        head->setFont(title);
        // The value prints without decimals, so 62.4 shows as "62 mm ".
        new QListWidgetItem(QString::asprintf("%.0f ", value) + QStringLiteral("mm "), FgtvAbstaende);
    }
}

std::vector<std::pair<QString, double>> TfrmReinforcementSchrauben::SpacingTexts() const
{
    std::vector<std::pair<QString, double>> texts;
    // By default each title id is replaced by its language text, and the value is kept as it is.
    for (const auto& [titleId, value] : SpacingRows())
        texts.emplace_back(model::GetLanguageText(titleId), value);
    return texts;
}

} // namespace modules::reinforcement
