// The members page of the on-rafter modules.
#include "modules/onrafter/forms/ad_bauteile_form.h"

#include "app/frame/dm_branding.h"
#include "app/frame/modal_form.h"
#include "app/widgets/field_row_layout.h"
#include "app/widgets/number_edit.h"
#include "cad/document/universal_cad_list.h"
#include "model/catalogue/insulation_list.h"
#include "model/catalogue/timber_list.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/project/skarvel_project.h"
#include "modules/onrafter/forms/ad_page_parts.h"
#include "modules/onrafter/forms/insulation_form.h"
#include "modules/onrafter/graphics/ad_common_graphic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace modules::onrafter {

using namespace model::ad;

namespace {

// The least widths of a number or list field and of a text field.
constexpr int kNumberWidth = 100;
// The least widths are handed to app::TFieldRowLayout as the minimum width of each editor;
// PrepareForm uses the number width for the number fields and the strength class list, and the
// text width for the maker and name.
constexpr int kTextWidth = 160;

// The number editors; the sizes of the drawing (the rafter, the boarding and the insulation's
// thickness) also queue 16 and open the drawing's editor.
std::vector<TADNumberField> ADBauteileFields()
{
    using P = model::TADCommonPosition;
    // Each entry holds the control tag, a second value that is 3 for the two strengths in N/mm²
    // and 0 otherwise, the field's range from the model, its unit, a flag that is true for the
    // five sizes in mm and false for the three material values, and a getter that returns the
    // field's address in the position, so editor input is written straight into the position.
    return {
        {tagSparrenHoehe, 0, model::RangeOf(&model::TADCommonSparren::FHoehe), "mm", true,
         [](P& p) { return &p.Sparren().FHoehe; }},
        {tagSparrenBreite, 0, model::RangeOf(&model::TADCommonSparren::FBreite), "mm", true,
         [](P& p) { return &p.Sparren().FBreite; }},
        {tagSparrenAbstand, 0, model::RangeOf(&model::TADCommonSparren::FAbstand), "mm", true,
         [](P& p) { return &p.Sparren().FAbstand; }},
        {tagSchalungDicke, 0, model::RangeOf(&model::TADCommonSchalung::FDicke), "mm", true,
         [](P& p) { return &p.Schalung().FDicke; }},
        {tagDaemmstoffDicke, 0, model::RangeOf(&model::TADCommonDaemmstoff::FDicke), "mm", true,
         [](P& p) { return &p.Daemmstoff().FDicke; }},
        {tagDaemmstoffDruckfestigkeit, 3, model::RangeOf(&model::TADCommonDaemmstoff::FDruckfestigkeit),
         "N/mm²", false, [](P& p) { return &p.Daemmstoff().FDruckfestigkeit; }},
        {tagDaemmstoffEModul, 3, model::RangeOf(&model::TADCommonDaemmstoff::FEModul), "N/mm²", false,
         [](P& p) { return &p.Daemmstoff().FEModul; }},
        {tagDaemmstoffRohdichte, 0, model::RangeOf(&model::TADCommonDaemmstoff::FRohdichte), "kg/m³", false,
         [](P& p) { return &p.Daemmstoff().FRohdichte; }},
    };
}

// The nail module's least timber density, kg/m³.
constexpr double cNailMinRohdichte = 350;

// Compares every stored value, the GUID included, with exact equality, so any difference in
// thickness or product counts as a change.
bool SameDaemmstoff(const model::TADCommonDaemmstoff& a, const model::TADCommonDaemmstoff& b)
{
    return a.FHersteller == b.FHersteller && a.FBezeichnung == b.FBezeichnung && a.FDicke == b.FDicke &&
           a.FDruckfestigkeit == b.FDruckfestigkeit && a.FEModul == b.FEModul &&
           a.FRohdichte == b.FRohdichte && a.FGUID == b.FGUID;
}

} // namespace

// ---- editors

TADCommonBauteileEditors::TADCommonBauteileEditors(TPositionProc aPosition, double aMinRohdichte)
    : TADNumberFieldEditors(ADBauteileFields(), std::move(aPosition)), FMinRohdichte(aMinRohdichte)
{}

// Only the rafter's strength class tag maps to a string; any other tag, or no current position,
// gives null.
QString* TADCommonBauteileEditors::Festigkeitsklasse(int aTag) const
{
    model::TADCommonPosition* position = Position();
    return position != nullptr && aTag == tagSparrenFestigkeitsklasse
               ? &position->Sparren().FFestigkeitsklasse
               : nullptr;
}

// Only the insulation's maker and name are free-text fields. The address is returned so that
// TextEditChange can write the edited text into the position.
QString* TADCommonBauteileEditors::Text(int aTag) const
{
    model::TADCommonPosition* position = Position();
    if (position == nullptr)
        return nullptr;
    switch (aTag) {
    case tagDaemmstoffHersteller:
        return &position->Daemmstoff().FHersteller;
    case tagDaemmstoffBezeichnung:
        return &position->Daemmstoff().FBezeichnung;
    default:
        return nullptr;
    }
}

// Records the insulation name's tag as the last changed item and marks the project changed;
// without a project nothing happens.
void TADCommonBauteileEditors::SetProductChanged()
{
    if (model::TSkarvelProject* project = Project()) {
        project->SetLastChangedItem(tagDaemmstoffBezeichnung);
        project->SetChanged(true);
    }
}

void TADCommonBauteileEditors::InitFestigkeitsklasse(QComboBox* aComboBox, int aTag)
{
    // The least density comes from the constructor: 0 for the screw page, 350 kg/m³ for the nail
    // page.
    InitFestigkeitsklasseList(aComboBox, aTag, Qt::CaseInsensitive, FMinRohdichte);
}

void TADCommonBauteileEditors::InitCxTextEdit(QLineEdit* aTextEdit, int aTag)
{
    app::TSkarvelEditors::InitCxTextEdit(aTextEdit, aTag);
    // The text is looked up by the widget's control tag after the base initialisation; a tag
    // without a text field leaves the edit as the base set it.
    if (const QString* text = Text(app::ControlTag(aTextEdit)))
        aTextEdit->setText(*text);
}

void TADCommonBauteileEditors::InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag)
{
    app::TSkarvelEditors::InitCxCheckBoxProxy(aCheckBox, aTag);
    // Only the boarding box mirrors a position value, FVorhanden.
    if (const model::TADCommonPosition* position = Position();
        position != nullptr && app::ControlTag(aCheckBox) == tagSchalungVorhanden)
        SilentCheck_Box(aCheckBox, position->Schalung().FVorhanden);
}

void TADCommonBauteileEditors::CheckBoxClick(QWidget* aSender)
{
    app::TSkarvelEditors::CheckBoxClick(aSender);
    auto* box = qobject_cast<QCheckBox*>(aSender);
    model::TADCommonPosition* position = Position();
    // A click that leaves the box equal to the stored value returns here, so it neither marks the
    // project changed nor queues a recalculation.
    if (box == nullptr || position == nullptr || app::ControlTag(box) != tagSchalungVorhanden ||
        box->isChecked() == position->Schalung().FVorhanden)
        return;
    position->Schalung().FVorhanden = box->isChecked();
    SetChanged();
    // ccRecalculate is also the item on which NotifyChange refreshes the visibilities, such as the
    // boarding thickness row.
    QueueUserChange(model::ccRecalculate);
}

void TADCommonBauteileEditors::TextEditChange(QWidget* aSender)
{
    app::TSkarvelEditors::TextEditChange(aSender);
    auto* edit = qobject_cast<QLineEdit*>(aSender);
    QString* text = Text(app::ControlTag(aSender));
    // A changed text is marked changed, so that it is not lost without a save prompt.
    if (edit == nullptr || text == nullptr || edit->text() == *text)
        return;
    *text = edit->text();
    // Unlike CheckBoxClick, no recalculation is queued for a changed text.
    SetChanged();
}

// ---- page

TfrmADCommonBauteile::TfrmADCommonBauteile(std::unique_ptr<TADCommonBauteileEditors> aEditors)
    : TfrmADPage(*aEditors), FEditors(std::move(aEditors))
{}

TfrmADCommonBauteile::~TfrmADCommonBauteile() = default;

// Builds the page once. Every row is kept in FCaptions and FRows, and its editor in FEdits or
// FTexts, keyed by control tag; LoadResStrings, InitEditors and UpdateVisibilities look them up
// with at(), which throws for a tag not built here, so a new field needs its row created here
// first.
void TfrmADCommonBauteile::PrepareForm()
{
    QVBoxLayout* rows = AddHeaderAndBody();
    QWidget* body = rows->parentWidget();
    // A caption and its editor, at least aWidth wide (app::TFieldRowLayout).
    const auto row = [&](int aTag, QWidget* aEditor, int aWidth) {
        auto* widget = new QWidget(body);
        auto* line = new app::TFieldRowLayout(widget);
        auto* caption = new QLabel(widget);
        line->SetCaption(caption);
        line->AddInput(aEditor, aWidth);
        rows->addWidget(widget);
        FCaptions[aTag] = caption;
        FRows[aTag] = widget;
        return line;
    };
    const auto number = [&](int aTag) {
        auto* edit = new app::TNumberEdit(body);
        FEdits[aTag] = edit;
        return row(aTag, edit, kNumberWidth);
    };
    // Unlike the number helper, the layout is not returned; only the density row needs its layout,
    // to insert its label.
    const auto text = [&](int aTag) {
        auto* edit = new QLineEdit(body);
        FTexts[aTag] = edit;
        row(aTag, edit, kTextWidth);
    };

    FlblSparrenHeader = AddPageHeading(body, rows);
    number(tagSparrenHoehe);
    number(tagSparrenBreite);
    number(tagSparrenAbstand);
    FcmbFestigkeitsklasse = new QComboBox(body);
    row(tagSparrenFestigkeitsklasse, FcmbFestigkeitsklasse, kNumberWidth);

    // The boarding's check box is the heading of its group.
    FchkSchalung = new QCheckBox(body);
    QFont bold = FchkSchalung->font();
    bold.setBold(true);
    FchkSchalung->setFont(bold);
    FchkSchalung->setStyleSheet(QStringLiteral("QCheckBox { color: %1; }").arg(PageHeaderColor().name()));
    rows->addWidget(FchkSchalung);
    number(tagSchalungDicke);
    // Kept so that UpdateVisibilities can hide the thickness row when there is no boarding.
    FlgDickeSchalung = FRows.at(tagSchalungDicke);

    // The heading column gets stretch 1, which pushes the select and deselect buttons to the right
    // end of the heading line.
    auto* insulationHeading = new QHBoxLayout;
    auto* headingColumn = new QVBoxLayout;
    FlblDaemmstoffHeader = AddPageHeading(body, headingColumn);
    insulationHeading->addLayout(headingColumn, 1);
    FbtnSelectInsulation = new QToolButton(body);
    FbtnSelectInsulation->setText(QStringLiteral("…"));
    FbtnDeselectInsulation = new QToolButton(body);
    FbtnDeselectInsulation->setText(QStringLiteral("×"));
    insulationHeading->addWidget(FbtnSelectInsulation);
    insulationHeading->addWidget(FbtnDeselectInsulation);
    rows->addLayout(insulationHeading);
    text(tagDaemmstoffHersteller);
    text(tagDaemmstoffBezeichnung);
    number(tagDaemmstoffDicke);
    number(tagDaemmstoffDruckfestigkeit);
    number(tagDaemmstoffEModul);
    // The load of the density, "(≈ x kN/m³)", before its field.
    app::TFieldRowLayout* rohdichte = number(tagDaemmstoffRohdichte);
    // The label's parent is the density row's widget, so it is hidden or disabled together with
    // that row.
    FlblRohdichteDaemmstoff = new QLabel(FRows.at(tagDaemmstoffRohdichte));
    rohdichte->InsertInput(0, FlblRohdichteDaemmstoff);
    rows->addStretch(1);

    connect(FbtnSelectInsulation, &QToolButton::clicked, this, [this] { btnSelectInsulationClick(); });
    connect(FbtnDeselectInsulation, &QToolButton::clicked, this, [this] { btnDeselectInsulationClick(); });
}

// The order matters: the texts first, then the editors load the position's values, and only then
// are rows shown, hidden or enabled from those values.
void TfrmADCommonBauteile::Init()
{
    app::TfrmCustom::Init();
    LoadResStrings();
    InitEditors();
    UpdateVisibilities();
}

void TfrmADCommonBauteile::LoadResStrings()
{
    FpnlHeader->setText(QStringLiteral("  %1").arg(model::GetLanguageText(20000014)));
    FlblSparrenHeader->setText(model::GetLanguageText(20000205));
    FchkSchalung->setText(model::GetLanguageText(20000206));
    FlblDaemmstoffHeader->setText(app::TdmBranding::GetDaemmstoffText());
    // Pairs of control tag and language text number; the boarding and the insulation thickness
    // share one caption text.
    const std::pair<int, int> captions[] = {
        {tagSparrenHoehe, 20000016},
        {tagSparrenBreite, 20000018},
        {tagSparrenAbstand, 20000021},
        {tagSparrenFestigkeitsklasse, 20000019},
        {tagSchalungDicke, 20000159},
        {tagDaemmstoffHersteller, 20000209},
        {tagDaemmstoffBezeichnung, 20000210},
        {tagDaemmstoffDicke, 20000159},
        {tagDaemmstoffDruckfestigkeit, 20000211},
        {tagDaemmstoffEModul, 20000213},
        {tagDaemmstoffRohdichte, 20000212},
    };
    for (const auto& [tag, id] : captions)
        FCaptions.at(tag)->setText(model::GetLanguageText(id));
    FbtnSelectInsulation->setToolTip(model::GetLanguageText(20001199));
    FbtnDeselectInsulation->setToolTip(model::GetLanguageText(20001200));
    // The screen tip of the strength class, shown for 10 s.
    const QString tip = QStringLiteral("<b>%1</b><br>%2")
                            .arg(model::GetLanguageText(20000019), model::GetLanguageText(20001198));
    // The strength class list and its caption get the same tip, so hovering over either shows it.
    for (QWidget* widget : {static_cast<QWidget*>(FcmbFestigkeitsklasse),
                            static_cast<QWidget*>(FCaptions.at(tagSparrenFestigkeitsklasse))}) {
        widget->setToolTip(tip);
        widget->setToolTipDuration(10000);
    }
}

// Hands each widget to the editors, which load the position's current values into it; it runs
// again after an insulation has been chosen, so that the product's values appear.
void TfrmADCommonBauteile::InitEditors()
{
    for (const int tag : {tagSparrenHoehe, tagSparrenBreite, tagSparrenAbstand})
        FEditors->InitCxCurrencyEdit(FEdits.at(tag), tag);
    FEditors->InitFestigkeitsklasse(FcmbFestigkeitsklasse, tagSparrenFestigkeitsklasse);
    FEditors->InitCxCheckBoxProxy(FchkSchalung, tagSchalungVorhanden);
    FEditors->InitCxCurrencyEdit(FEdits.at(tagSchalungDicke), tagSchalungDicke);
    // Only the maker and name fields are in FTexts.
    for (const auto& [tag, edit] : FTexts)
        FEditors->InitCxTextEdit(edit, tag);
    for (const int tag :
         {tagDaemmstoffDicke, tagDaemmstoffDruckfestigkeit, tagDaemmstoffEModul, tagDaemmstoffRohdichte})
        FEditors->InitCxCurrencyEdit(FEdits.at(tag), tag);
}

// Without a position, the widgets stay as they were. Updates are switched off while rows change,
// so the page repaints once. The density label divides kg/m³ by 100 to give kN/m³, for example 150
// kg/m³ shows as (≈ 1.50 kN/m³) in the user's locale.
void TfrmADCommonBauteile::UpdateVisibilities()
{
    const model::TADCommonPosition* position = Position();
    if (position == nullptr)
        return;
    setUpdatesEnabled(false);
    FlgDickeSchalung->setVisible(position->Schalung().FVorhanden);
    FbtnSelectInsulation->setVisible(true);
    FbtnDeselectInsulation->setVisible(true);
    // A catalogue product's values are shown read-only; its thickness stays the user's.
    const bool own = position->Daemmstoff().FGUID.isEmpty();
    for (const int tag : {tagDaemmstoffHersteller, tagDaemmstoffBezeichnung, tagDaemmstoffDruckfestigkeit,
                          tagDaemmstoffEModul, tagDaemmstoffRohdichte})
        FRows.at(tag)->setEnabled(own);
    // The weight of the insulation, 10 N per kg.
    FlblRohdichteDaemmstoff->setText(
        QStringLiteral("(≈ %1 %2)")
            .arg(QLocale().toString(position->Daemmstoff().FRohdichte / 100, 'f', 2),
                 QStringLiteral("kN/m³")));
    setUpdatesEnabled(true);
}

// Only two kinds of change are handled: ccRecalculate refreshes the visibilities, and a geometric
// tag highlights its part in the drawing, if there is one. Every other item is ignored.
void TfrmADCommonBauteile::NotifyChange(int aLastChangedItem)
{
    if (aLastChangedItem == model::ccRecalculate)
        UpdateVisibilities();
    else if (FEditors->IsGeometric(aLastChangedItem) && FGraphic != nullptr)
        FGraphic->HighLight(aLastChangedItem);
}

void TfrmADCommonBauteile::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    // A drawing part's sort order is read as its control tag; a part that is not one of the
    // geometric fields does not open the editor.
    if (aConstruction == nullptr || FGraphic == nullptr || !FEditors->IsGeometric(aConstruction->SortOrder()))
        return;
    // The graphic's inline editor is bound to that field, so a value typed in the drawing is
    // written to the same position field as the page's edit.
    FEditors->InitCxCurrencyEdit_Grafik(FGraphic->Edit(), aConstruction->SortOrder());
    FGraphic->ShowEdit();
}

void TfrmADCommonBauteile::btnSelectInsulationClick()
{
    model::TADCommonPosition* position = Position();
    if (position == nullptr)
        return;
    model::TADCommonDaemmstoff& daemmstoff = position->Daemmstoff();
    // The dialog starts from the position's current thickness and product GUID; if it is
    // cancelled, the position keeps its previous values.
    const auto dialog = app::TfrmCustom::Create<TfrmInsulation>();
    dialog->DickeInsulation = daemmstoff.FDicke;
    dialog->GUIDInsulation = daemmstoff.FGUID;
    dialog->Init();
    if (app::ShowModalForm(*dialog, this) != objectstore::mrOk)
        return;
    // The copy is taken before anything is overwritten, so that the comparison below sees a change
    // of thickness or product.
    const model::TADCommonDaemmstoff before = daemmstoff;
    daemmstoff.FDicke = dialog->DickeInsulation;
    daemmstoff.FGUID = dialog->GUIDInsulation;
    // Only a GUID found in the catalogue overwrites the name and material values, and the maker
    // only if the maker is found too. An empty or unknown GUID changes nothing but the thickness
    // and the GUID, and keeps the earlier texts and values.
    if (const model::TInsulation* product = model::dmSkarvel->InsulationList()->GetByGUID(daemmstoff.FGUID)) {
        if (const model::TManufacturer* maker =
                model::dmSkarvel->ManufacturerList()->GetByGUID(product->GUIDManufacturer()))
            daemmstoff.FHersteller = maker->Name();
        daemmstoff.FBezeichnung = product->Name();
        daemmstoff.FDruckfestigkeit = product->Druckfestigkeit();
        daemmstoff.FEModul = product->EModul();
        daemmstoff.FRohdichte = product->Rohdichte();
    }
    // The editors are refreshed before the visibilities, so the rows that become read-only already
    // show the product's values.
    InitEditors();
    UpdateVisibilities();
    // Another product or thickness is marked changed, so that it is not lost without a save prompt.
    if (!SameDaemmstoff(before, daemmstoff))
        TADCommonBauteileEditors::SetProductChanged();
    // The recalculation and zoom are queued even when SameDaemmstoff found nothing changed.
    QueueUserChange(model::ccRecalculate);
    QueueUserChange(model::ccZoomAll);
}

void TfrmADCommonBauteile::btnDeselectInsulationClick()
{
    model::TADCommonPosition* position = Position();
    if (position == nullptr)
        return;
    // Clearing the GUID keeps every value, which then becomes editable as the user's own; the
    // project is marked changed only if a product was set, and no recalculation is queued because
    // no value changed.
    if (!position->Daemmstoff().FGUID.isEmpty()) {
        position->Daemmstoff().FGUID.clear();
        TADCommonBauteileEditors::SetProductChanged();
    }
    UpdateVisibilities();
}

// Gives null for a tag without a text field, where at() would throw.
QLineEdit* TfrmADCommonBauteile::TextEdit(int aTag) const
{
    const auto it = FTexts.find(aTag);
    return it != FTexts.end() ? it->second : nullptr;
}

// ---- the two modules

TfrmADBauteile::TfrmADBauteile()
    : TfrmADCommonBauteile(
          std::make_unique<TADCommonBauteileEditors>(&CurrentModulePosition<model::TADPosition>, 0))
{}

model::TADCommonPosition* TfrmADBauteile::Position() const
{
    // The same function is passed to the editors in the constructor, so the page and its editors
    // read one position.
    return CurrentModulePosition<model::TADPosition>();
}

TfrmADNailBauteile::TfrmADNailBauteile()
    : TfrmADCommonBauteile(std::make_unique<TADCommonBauteileEditors>(
          &CurrentModulePosition<model::TADNailPosition>, cNailMinRohdichte))
{}

model::TADCommonPosition* TfrmADNailBauteile::Position() const
{
    // The nail page reads the nail position, through the same function its editors were given.
    return CurrentModulePosition<model::TADNailPosition>();
}

} // namespace modules::onrafter
