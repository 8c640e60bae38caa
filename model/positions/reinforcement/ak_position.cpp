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

} // namespace model
