// The input pages of the main and secondary beam joint module.
#include "modules/reinforcement/forms/hn_pages.h"

#include "app/widgets/number_edit.h"
#include "model/catalogue/screw.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "modules/reinforcement/graphics/hn_graphic.h"

#include <QComboBox>
#include <QLabel>

namespace modules::reinforcement {

using THNField = frame::TNumberField<model::THNPosition>;

namespace {

const char* const cHNMm = "mm ";
// cHNDegree also serves the screw-in angle label, where LoadResStrings reads it as UTF-8.
const char* const cHNDegree = "° ";
const char* const cHNKn = "kN ";
const char* const cHNNoUnit = "";

// Null when the project's current position is not a THNPosition; SpacingTexts checks for that
// before reading a result.
model::THNPosition* HNPagePosition()
{
    return frame::CurrentPositionAs<model::THNPosition>();
}

} // namespace

// Each entry holds the tag, the decimals (0 for the sizes and the angle, 2 for the loads and
// factors), the range declared on the model member, the unit and an accessor. The accessor points
// into the position, so editors write in place. The flag is true exactly for the five tags that
// the members page passes to its base.
std::vector<THNField> HNNumberFields()
{
    // clang-format off
    return {
        {model::hn::tagHaupttraegerHoehe, 0, model::RangeOf(&model::THNHaupttraeger::FHoehe), cHNMm, true, [](model::THNPosition& p) { return &p.Haupttraeger().FHoehe; }},
        {model::hn::tagHaupttraegerBreite, 0, model::RangeOf(&model::THNHaupttraeger::FBreite), cHNMm, true, [](model::THNPosition& p) { return &p.Haupttraeger().FBreite; }},
        {model::hn::tagNebentraegerHoehe, 0, model::RangeOf(&model::THNNebentraeger::FHoehe), cHNMm, true, [](model::THNPosition& p) { return &p.Nebentraeger().FHoehe; }},
        {model::hn::tagNebentraegerBreite, 0, model::RangeOf(&model::THNNebentraeger::FBreite), cHNMm, true, [](model::THNPosition& p) { return &p.Nebentraeger().FBreite; }},
        {model::hn::tagAnschlusswinkel, 0, model::RangeOf(&model::THNNebentraeger::FAnschlusswinkel), cHNDegree, true, [](model::THNPosition& p) { return &p.Nebentraeger().FAnschlusswinkel; }},
        {model::hn::tagStaendigeLast, 2, model::RangeOf(&model::THNBelastung::FStaendigeLast), cHNKn, false, [](model::THNPosition& p) { return &p.Belastung().FStaendigeLast; }},
        {model::hn::tagTSBWStaendigeLast, 2, model::RangeOf(&model::THNBelastung::FTSBWStaendigeLast), cHNNoUnit, false, [](model::THNPosition& p) { return &p.Belastung().FTSBWStaendigeLast; }},
        {model::hn::tagVeraenderlicheLast, 2, model::RangeOf(&model::THNBelastung::FVeraenderlicheLast), cHNKn, false, [](model::THNPosition& p) { return &p.Belastung().FVeraenderlicheLast; }},
        {model::hn::tagTSBWVeraenderlicheLast, 2, model::RangeOf(&model::THNBelastung::FTSBWVeraenderlicheLast), cHNNoUnit, false, [](model::THNPosition& p) { return &p.Belastung().FTSBWVeraenderlicheLast; }},
    };
    // clang-format on
}

// The secondary beam's strength class is not in this tag list; InitOwnChoice fills it.
THNEditors::THNEditors()
    : TReinforcementEditors<model::THNPosition>(
          HNNumberFields(),
          {model::hn::tagHaupttraegerFestigkeitsklasse, model::hn::tagNutzungsklasse, model::hn::tagKLED,
           model::hn::tagIsUserTyp, model::hn::tagTyp, model::hn::tagIsUserLaenge, model::hn::tagLaenge},
          &model::TScrew::SuitableHN)
{}

void THNEditors::InitOwnChoice(QComboBox* aComboBox, int aTag)
{
    // Only that tag is filled, with the same strength-class list as the main beam; any other tag
    // leaves the combo box untouched.
    if (aTag == model::hn::tagNebentraegerFestigkeitsklasse)
        InitFestigkeitsklasse(aComboBox, aTag);
}

// ---- members

TfrmHNBauteile::TfrmHNBauteile()
    : TfrmReinforcementPage(20000014,
                            {model::hn::tagHaupttraegerHoehe, model::hn::tagHaupttraegerBreite,
                             model::hn::tagNebentraegerHoehe, model::hn::tagNebentraegerBreite,
                             model::hn::tagAnschlusswinkel},
                            std::make_unique<THNEditors>())
{
    setObjectName(QStringLiteral("frmHNBauteile"));
    // Rows appear in the order they are added, main beam first, then the secondary beam. Each page
    // builds its own THNEditors, so the pages share no editor state.
    frame::TPageLayout& layout = Layout();
    layout.AddHeading("lblHaupttraegerHeader", 20000249);
    layout.AddRow(model::hn::tagHaupttraegerHoehe, NewNumber("edHoeheHaupttraeger"), 20000016);
    layout.AddRow(model::hn::tagHaupttraegerBreite, NewNumber("edBreiteHaupttraeger"), 20000018);
    layout.AddRow(model::hn::tagHaupttraegerFestigkeitsklasse, NewChoice("cmbFestigkeitsklasseHaupttraeger"),
                  20000019);
    layout.AddHeading("lblNebentraegerHeader", 20000250);
    layout.AddRow(model::hn::tagNebentraegerHoehe, NewNumber("edHoeheNebentraeger"), 20000016);
    layout.AddRow(model::hn::tagNebentraegerBreite, NewNumber("edBreiteNebentraeger"), 20000018);
    layout.AddRow(model::hn::tagAnschlusswinkel, NewNumber("edAnschlusswinkelNebentraeger"), 20000251);
    layout.AddRow(model::hn::tagNebentraegerFestigkeitsklasse, NewChoice("cmbFestigkeitklasseNebentraeger"),
                  20000019);
    // The stretch after the last row keeps the rows at the top of the page.
    layout.AddStretch();
}

TfrmHNBauteile::~TfrmHNBauteile() = default;

// ---- loads

TfrmHNBelastung::TfrmHNBelastung()
    : TfrmReinforcementPage(20000024, {model::hn::tagStaendigeLast, model::hn::tagVeraenderlicheLast},
                            std::make_unique<THNEditors>())
{
    setObjectName(QStringLiteral("frmHNBelastung"));
    frame::TPageLayout& layout = Layout();
    layout.AddRow(model::hn::tagNutzungsklasse, NewChoice("cmbNutzungsklasse"), 20000025);
    layout.AddHeading("lblStaendigeLastHeader", 20000027);
    layout.AddRow(model::hn::tagStaendigeLast, NewNumber("edStaendigeLast"), 20000027);
    // The partial factor row has the same label under both loads; only the heading above it tells
    // them apart.
    layout.AddRow(model::hn::tagTSBWStaendigeLast, NewNumber("edTSBWStaendigeLast"), 20000028);
    layout.AddHeading("lblVeraenderlicheHeader", 20000029);
    layout.AddRow(model::hn::tagVeraenderlicheLast, NewNumber("edVeraenderlicheLast"), 20000029);
    layout.AddRow(model::hn::tagTSBWVeraenderlicheLast, NewNumber("edTSBWVeraenderlicheLast"), 20000028);
    layout.AddRow(model::hn::tagKLED, NewChoice("cmbKLED"), 20000030);
    layout.AddStretch();
}

TfrmHNBelastung::~TfrmHNBelastung() = default;

// ---- screws

TfrmHNSchrauben::TfrmHNSchrauben()
    : TfrmReinforcementSchrauben(std::make_unique<THNEditors>(),
                                 {THNGraphic::idMontagemass, THNGraphic::idSchraubenabstandHT}),
      FliEinschraubwinkelRight(new QLabel(this))
{
    setObjectName(QStringLiteral("frmHNSchrauben"));
    frame::TPageLayout& layout = Layout();
    FliEinschraubwinkelRight->setObjectName(QStringLiteral("liEinschraubwinkelRight"));
    FliEinschraubwinkelRight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A shown value without an editor: no tag of the position.
    layout.AddRow(0, FliEinschraubwinkelRight, 20000055);
    // Added after the angle row, so the spacings show below it.
    AddAbstaende();
}

TfrmHNSchrauben::~TfrmHNSchrauben() = default;

void TfrmHNSchrauben::LoadResStrings()
{
    // The base strings come first; the label is then rebuilt from the constant on each reload.
    // With cEinschraubwinkel 45 it reads "45 ° ".
    TfrmReinforcementSchrauben::LoadResStrings();
    FliEinschraubwinkelRight->setText(QString::asprintf("%d ", cEinschraubwinkel) +
                                      QString::fromUtf8(cHNDegree));
}

std::vector<std::pair<QString, double>> TfrmHNSchrauben::SpacingTexts() const
{
    const model::THNPosition* p = HNPagePosition();
    // A missing position or no current result gives an empty list.
    const model::hn::THNResult* r = p != nullptr ? p->CurrentResult() : nullptr;
    if (r == nullptr)
        return {};
    // Suffixes a member name in brackets: 20000250 is the secondary beam heading and 20000249 the
    // main beam heading of the members page.
    const auto named = [](std::int32_t aText, std::int32_t aMember) {
        return QStringLiteral("%1 (%2)").arg(model::GetLanguageText(aText), model::GetLanguageText(aMember));
    };
    std::vector<std::pair<QString, double>> texts = {{model::GetLanguageText(20000257), r->Montagemass_a_MD},
                                                     {model::GetLanguageText(20000258), r->Abstand_a_SC},
                                                     {named(20000179, 20000250), r->Abstand_a_E90_NT}};
    // Only whole pairs are laid out: an odd count has the pairs of the even count below it.
    if (r->AnzahlSchrauben / 2 > 1) {
        texts.emplace_back(named(20000177, 20000250), r->Abstand_a_S90_NT);
        texts.emplace_back(named(20000178, 20000249), r->Abstand_a_S0_HT);
    }
    return texts;
}

} // namespace modules::reinforcement
