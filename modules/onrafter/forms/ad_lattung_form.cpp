// The battens page of the on-rafter modules.
#include "modules/onrafter/forms/ad_lattung_form.h"

#include "app/widgets/number_edit.h"
#include "cad/document/universal_cad_list.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "modules/onrafter/forms/ad_page_parts.h"
#include "modules/onrafter/graphics/ad_common_graphic.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace modules::onrafter {

using namespace model::ad;

namespace {

// The number editors: whole millimetres, each a size of the drawing.
std::vector<TADNumberField> ADLattungFields()
{
    // Each field takes its limits from the range of its record member via RangeOf, and its
    // accessor returns that member's address in the position passed in. The editors therefore read
    // and write the live counter-batten and roof-batten records rather than a copy.
    return {
        {tagKonterlattungHoehe, 0, model::RangeOf(&model::TADCommonKonterlattung::FHoehe), "mm", true,
         [](model::TADCommonPosition& p) { return &p.Konterlattung().FHoehe; }},
        {tagKonterlattungBreite, 0, model::RangeOf(&model::TADCommonKonterlattung::FBreite), "mm", true,
         [](model::TADCommonPosition& p) { return &p.Konterlattung().FBreite; }},
        {tagDachlattungHoehe, 0, model::RangeOf(&model::TADCommonDachlattung::FHoehe), "mm", true,
         [](model::TADCommonPosition& p) { return &p.Dachlattung().FHoehe; }},
        {tagDachlattungBreite, 0, model::RangeOf(&model::TADCommonDachlattung::FBreite), "mm", true,
         [](model::TADCommonPosition& p) { return &p.Dachlattung().FBreite; }},
        {tagDachlattungAbstand, 0, model::RangeOf(&model::TADCommonDachlattung::FAbstand), "mm", true,
         [](model::TADCommonPosition& p) { return &p.Dachlattung().FAbstand; }},
    };
}

// The nail module's least timber density, kg/m³.
constexpr double cADLattungNailMinRohdichte = 350;

} // namespace

// ---- editors

TADCommonLattungEditors::TADCommonLattungEditors(TPositionProc aPosition, double aMinRohdichte)
    : TADNumberFieldEditors(ADLattungFields(), std::move(aPosition)), FMinRohdichte(aMinRohdichte)
{}

// Resolves the tag against the position current at the time of the call. It returns null when no
// position is current or when the tag is neither of the two strength-class tags.
QString* TADCommonLattungEditors::Festigkeitsklasse(int aTag) const
{
    model::TADCommonPosition* position = CurrentPosition();
    if (position == nullptr)
        return nullptr;
    switch (aTag) {
    case tagKonterlattungFestigkeitsklasse:
        return &position->Konterlattung().FFestigkeitsklasse;
    case tagDachlattungFestigkeitsklasse:
        return &position->Dachlattung().FFestigkeitsklasse;
    default:
        return nullptr;
    }
}

// Both lists are filtered by the same least density; the two methods differ only in the combo and
// tag the caller passes in.
void TADCommonLattungEditors::InitFestigkeitsklasseKonterlattung(QComboBox* aComboBox, int aTag)
{
    InitFestigkeitsklasseList(aComboBox, aTag, Qt::CaseInsensitive, FMinRohdichte);
}

void TADCommonLattungEditors::InitFestigkeitsklasseDachlattung(QComboBox* aComboBox, int aTag)
{
    InitFestigkeitsklasseList(aComboBox, aTag, Qt::CaseInsensitive, FMinRohdichte);
}

// ---- page

TfrmADCommonLattung::TfrmADCommonLattung(std::unique_ptr<TADCommonLattungEditors> aEditors)
    : TfrmADPage(*aEditors), FEditors(std::move(aEditors))
{}

TfrmADCommonLattung::~TfrmADCommonLattung() = default;

// The calls run in the order of the rows on the page, top to bottom. Each row stores its caption
// under its tag, because LoadResStrings and InitEditors later look rows up with at(), which throws
// for a tag that was never added here.
void TfrmADCommonLattung::PrepareForm()
{
    QVBoxLayout* rows = AddHeaderAndBody();
    QWidget* body = rows->parentWidget();
    const auto number = [&](int aTag) {
        auto* edit = new app::TNumberEdit(body);
        FEdits[aTag] = edit;
        FCaptions[aTag] = AddPageRow(body, rows, edit, 90);
    };
    const auto strength = [&](int aTag) {
        auto* combo = new QComboBox(body);
        FCombos[aTag] = combo;
        FCaptions[aTag] = AddPageRow(body, rows, combo, 90);
    };
    FlblKonterlattungHeader = AddPageHeading(body, rows);
    number(tagKonterlattungHoehe);
    number(tagKonterlattungBreite);
    strength(tagKonterlattungFestigkeitsklasse);
    FlblDachlattungHeader = AddPageHeading(body, rows);
    number(tagDachlattungHoehe);
    number(tagDachlattungBreite);
    number(tagDachlattungAbstand);
    strength(tagDachlattungFestigkeitsklasse);
    // The stretch takes up the remaining height, so the rows stay packed at the top.
    rows->addStretch(1);
}

// The order of calls matters: the captions and combos used by the next two calls exist only once
// PrepareForm has filled the maps.
void TfrmADCommonLattung::Init()
{
    app::TfrmCustom::Init();
    LoadResStrings();
    InitEditors();
}

void TfrmADCommonLattung::LoadResStrings()
{
    // The two leading spaces indent the header text inside its panel.
    FpnlHeader->setText(QStringLiteral("  %1").arg(model::GetLanguageText(20000214)));
    FlblKonterlattungHeader->setText(model::GetLanguageText(20000207));
    FlblDachlattungHeader->setText(model::GetLanguageText(20000215));
    // Both layers reuse the same caption texts for height, width and strength class; only the
    // spacing has a text of its own.
    const std::pair<int, int> captions[] = {
        {tagKonterlattungHoehe, 20000016},
        {tagKonterlattungBreite, 20000018},
        {tagKonterlattungFestigkeitsklasse, 20000019},
        {tagDachlattungHoehe, 20000016},
        {tagDachlattungBreite, 20000018},
        {tagDachlattungAbstand, 20000021},
        {tagDachlattungFestigkeitsklasse, 20000019},
    };
    for (const auto& [tag, id] : captions)
        FCaptions.at(tag)->setText(model::GetLanguageText(id));
    // The screen tip of the strength classes, shown for 10 s.
    const QString tip = QStringLiteral("<b>%1</b><br>%2")
                            .arg(model::GetLanguageText(20000019), model::GetLanguageText(20001198));
    // Each combo and its caption get the same tip, so hovering either one shows it.
    for (const auto& [tag, combo] : FCombos) {
        combo->setToolTip(tip);
        combo->setToolTipDuration(10000);
        FCaptions.at(tag)->setToolTip(tip);
        FCaptions.at(tag)->setToolTipDuration(10000);
    }
}

// Each number edit is bound to the tag it was stored under; the two strength-class combos are
// bound by their fixed tags.
void TfrmADCommonLattung::InitEditors()
{
    for (const auto& [tag, edit] : FEdits)
        FEditors->InitCxCurrencyEdit(edit, tag);
    FEditors->InitFestigkeitsklasseKonterlattung(FCombos.at(tagKonterlattungFestigkeitsklasse),
                                                 tagKonterlattungFestigkeitsklasse);
    FEditors->InitFestigkeitsklasseDachlattung(FCombos.at(tagDachlattungFestigkeitsklasse),
                                               tagDachlattungFestigkeitsklasse);
}

// Only number tags have a dimension in the drawing, so a changed strength class highlights
// nothing. Nothing happens without a drawing.
void TfrmADCommonLattung::NotifyChange(int aLastChangedItem)
{
    if (FEditors->NumberField(aLastChangedItem) != nullptr && FGraphic != nullptr)
        FGraphic->HighLight(aLastChangedItem);
}

// The clicked object's SortOrder is taken as the tag. Objects that do not match a number field are
// ignored. When the drawing's in-place editor is left, GrafikEditExit binds the page's own edit
// again.
void TfrmADCommonLattung::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    if (aConstruction == nullptr || FGraphic == nullptr ||
        FEditors->NumberField(aConstruction->SortOrder()) == nullptr)
        return;
    FEditors->InitCxCurrencyEdit_Grafik(FGraphic->Edit(), aConstruction->SortOrder());
    FGraphic->ShowEdit();
}

// Returns null for any tag without a combo, including the number tags.
QComboBox* TfrmADCommonLattung::Festigkeitsklasse(int aTag) const
{
    const auto it = FCombos.find(aTag);
    return it != FCombos.end() ? it->second : nullptr;
}

// ---- the two modules

TfrmADLattung::TfrmADLattung()
    : TfrmADCommonLattung(
          std::make_unique<TADCommonLattungEditors>(&CurrentModulePosition<model::TADPosition>, 0))
{}

// The screw module passes 0 as the least density; the nail module passes 350.
TfrmADNailLattung::TfrmADNailLattung()
    : TfrmADCommonLattung(std::make_unique<TADCommonLattungEditors>(
          &CurrentModulePosition<model::TADNailPosition>, cADLattungNailMinRohdichte))
{}

} // namespace modules::onrafter
