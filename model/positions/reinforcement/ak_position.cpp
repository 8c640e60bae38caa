// The notch reinforcement position: defaults, keys and input ranges.
#include "model/positions/reinforcement/ak_position.h"

#include "model/project/persistent_enums.h"
#include "model/project/skarvel_position_list.h"

namespace model {

VYX_PERSIST_DESCRIBE(TAKTraeger)
{
    VYX_FIELDS(FHoehe, FHoeheResttraeger, FBreite, FFestigkeitsklasse);
}

void TAKTraeger::InitDefaultValues()
{
    FHoehe = 240;
    FHoeheResttraeger = 180;
    FBreite = 140;
    FFestigkeitsklasse = QStringLiteral("C24");
}

const TFieldLimits<TAKTraeger>& TAKTraeger::FieldLimits()
{
    static const TFieldLimits<TAKTraeger> limits{
        {&TAKTraeger::FHoehe, 1, 2500},
        {&TAKTraeger::FHoeheResttraeger, 1, 2500},
        {&TAKTraeger::FBreite, 1, 2500},
    };
    return limits;
}

VYX_PERSIST_DESCRIBE(TAKAuflager)
{
    VYX_FIELDS(FAbstand, FBreite, FLaenge, FUeberstand);
}

void TAKAuflager::InitDefaultValues()
{
    FAbstand = 50;
    FBreite = 120;
    FLaenge = 120;
    FUeberstand = 50;
}

const TFieldLimits<TAKAuflager>& TAKAuflager::FieldLimits()
{
    static const TFieldLimits<TAKAuflager> limits{
        {&TAKAuflager::FAbstand, 0, 1500},
        {&TAKAuflager::FBreite, 1, 2500},
        {&TAKAuflager::FLaenge, 1, 2500},
        {&TAKAuflager::FUeberstand, 0, 1000},
    };
    return limits;
}

VYX_PERSIST_DESCRIBE(TAKBelastung)
{
    VYX_FIELDS(FAbstandEinwirkung, FNutzungsklasse, FStaendigeLast, FTSBWStaendigeLast, FVeraenderlicheLast,
               FTSBWVeraenderlicheLast, FKLED);
}

void TAKBelastung::InitDefaultValues()
{
    FAbstandEinwirkung = 0;
    FNutzungsklasse = engineering::nkl1;
    FStaendigeLast = 5;
    FTSBWStaendigeLast = 1.35;
    FVeraenderlicheLast = 0;
    FTSBWVeraenderlicheLast = 1.5;
    FKLED = engineering::Mittel;
}

// A partial factor of an action is at least 1: a design action below its characteristic value is
// never accepted.
const TFieldLimits<TAKBelastung>& TAKBelastung::FieldLimits()
{
    static const TFieldLimits<TAKBelastung> limits{
        {&TAKBelastung::FAbstandEinwirkung, 0, 2500},   {&TAKBelastung::FStaendigeLast, 0, 2000},
        {&TAKBelastung::FTSBWStaendigeLast, 1, 5},      {&TAKBelastung::FVeraenderlicheLast, 0, 2000},
        {&TAKBelastung::FTSBWVeraenderlicheLast, 1, 5},
    };
    return limits;
}

VYX_PERSIST_DESCRIBE(TAKSchrauben)
{
    VYX_FIELDS(FIsUserTyp, FTyp, FIsUserLaenge, FLaenge, FAnordnung);
}

void TAKSchrauben::InitDefaultValues()
{
    FIsUserTyp = false;
    FTyp.clear();
    FIsUserLaenge = false;
    FLaenge.clear();
    FAnordnung = engineering::antUnten;
}

TAKPosition* TSkarvelPositionList::NewAKPosition()
{
    return add<TAKPosition>();
}

VYX_PERSIST_DESCRIBE(TAKPosition) {}

TAKPosition::TAKPosition() : TSkarvelPosition(TSkarvelApplication::AK) {}

TSkarvelPosition::TRecordList TAKPosition::InputRecords()
{
    return {{QStringLiteral("FTraeger"), &FTraeger},
            {QStringLiteral("FAuflager"), &FAuflager},
            {QStringLiteral("FBelastung"), &FBelastung},
            {QStringLiteral("FSchrauben"), &FSchrauben}};
}

// The members page's beam and support, the loads page and the screw page.
const TFieldCaptions& TAKPosition::RecordCaptions() const
{
    static const TFieldCaptions captions{
        {"FTraeger", 20000014, 20000015},
        {"FAuflager", 20000014, 20000020},
        {"FBelastung", 20000024, 0},
        {"FSchrauben", 20000052, 0},
    };
    return captions;
}

// ---- captions of the fields on their input pages

// The beam on the members page.
const TFieldCaptions& TAKTraeger::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FHoehe", 20000015, 20000016},
        {"FHoeheResttraeger", 20000015, 20000017},
        {"FBreite", 20000015, 20000018},
        {"FFestigkeitsklasse", 20000015, 20000019},
    };
    return captions;
}

// The support on the members page.
const TFieldCaptions& TAKAuflager::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FAbstand", 20000020, 20000021},
        {"FBreite", 20000020, 20000018},
        {"FLaenge", 20000020, 20000022},
        {"FUeberstand", 20000020, 20000023},
    };
    return captions;
}

// The loads page.
const TFieldCaptions& TAKBelastung::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FAbstandEinwirkung", 0, 20000026},
        {"FNutzungsklasse", 0, 20000025},
        {"FStaendigeLast", 0, 20000027},
        {"FTSBWStaendigeLast", 20000027, 20000028},
        {"FVeraenderlicheLast", 0, 20000029},
        {"FTSBWVeraenderlicheLast", 20000029, 20000028},
        {"FKLED", 0, 20000030},
    };
    return captions;
}

// The screws page.
const TFieldCaptions& TAKSchrauben::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FIsUserTyp", 20000057, 20000058},    {"FTyp", 20000057, 20000058},
        {"FIsUserLaenge", 20000057, 20000059}, {"FLaenge", 20000057, 20000059},
        {"FAnordnung", 0, 20000061},
    };
    return captions;
}

} // namespace model
