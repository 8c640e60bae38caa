// The beam strengthening position: defaults, keys and input ranges.
#include "model/positions/strengthening/ba_position.h"

#include "model/project/persistent_enums.h"
#include "model/project/skarvel_position_list.h"

namespace model {

namespace {
const QString cC24 = QStringLiteral("C24");
} // namespace

VYX_PERSIST_DESCRIBE(TBABestandstraeger)
{
    VYX_FIELDS(FHoehe, FBreite, FFestigkeitsklasse);
}

void TBABestandstraeger::InitDefaultValues()
{
    FHoehe = 220;
    FBreite = 120;
    FFestigkeitsklasse = cC24;
}

const TFieldLimits<TBABestandstraeger>& TBABestandstraeger::FieldLimits()
{
    static const TFieldLimits<TBABestandstraeger> limits{{&TBABestandstraeger::FHoehe, 10, 2500},
                                                         {&TBABestandstraeger::FBreite, 10, 2500}};
    return limits;
}

VYX_PERSIST_DESCRIBE(TBAVerstaerkungstraeger)
{
    VYX_FIELDS(FAnordnung, FHoehe, FBreite, FFestigkeitsklasse);
}

void TBAVerstaerkungstraeger::InitDefaultValues()
{
    FAnordnung = engineering::antOben;
    FHoehe = 160;
    FBreite = 120;
    FFestigkeitsklasse = cC24;
}

const TFieldLimits<TBAVerstaerkungstraeger>& TBAVerstaerkungstraeger::FieldLimits()
{
    static const TFieldLimits<TBAVerstaerkungstraeger> limits{
        {&TBAVerstaerkungstraeger::FHoehe, 10, 2500},
        {&TBAVerstaerkungstraeger::FBreite, 10, 2500},
    };
    return limits;
}

VYX_PERSIST_DESCRIBE(TBAAuflager)
{
    VYX_FIELDS(FLaenge, FStuetzweite);
}

void TBAAuflager::InitDefaultValues()
{
    FLaenge = 120;
    FStuetzweite = 3.75;
}

const TFieldLimits<TBAAuflager>& TBAAuflager::FieldLimits()
{
    static const TFieldLimits<TBAAuflager> limits{{&TBAAuflager::FLaenge, 50, 2500},
                                                  {&TBAAuflager::FStuetzweite, 1, 10}};
    return limits;
}

VYX_PERSIST_DESCRIBE(TBABelastung)
{
    VYX_FIELDS(FNutzungsklasse, FStaendigeLast, FTSBWStaendigeLast, FVeraenderlicheLast,
               FTSBWVeraenderlicheLast, FKLED, FKombinationsbeiwert, FUeberhoehung, FIsUserDurchbiegung_winst,
               FIsUserDurchbiegung_wnetfin, FIsUserDurchbiegung_wfin, FDurchbiegung_winst,
               FDurchbiegung_wnetfin, FDurchbiegung_wfin);
}

void TBABelastung::InitDefaultValues()
{
    FNutzungsklasse = engineering::nkl1;
    FStaendigeLast = 5;
    FTSBWStaendigeLast = 1.35;
    FVeraenderlicheLast = 0;
    FTSBWVeraenderlicheLast = 1.5;
    FKLED = engineering::Mittel;
    FKombinationsbeiwert = 0;
    FUeberhoehung = 0;
    FIsUserDurchbiegung_winst = false;
    FIsUserDurchbiegung_wnetfin = false;
    FIsUserDurchbiegung_wfin = false;
}

// A partial factor of an action is at least 1: a design action below its characteristic value is
// never accepted. The combination factor is a row of EN 1990, Table A1.1, of which the loads page
// offers 13 (0 to 12). A deflection limit of 0 is one not set yet.
const TFieldLimits<TBABelastung>& TBABelastung::FieldLimits()
{
    static const TFieldLimits<TBABelastung> limits{
        {&TBABelastung::FStaendigeLast, 0, 2000},
        {&TBABelastung::FTSBWStaendigeLast, 1, 5},
        {&TBABelastung::FVeraenderlicheLast, 0, 2000},
        {&TBABelastung::FTSBWVeraenderlicheLast, 1, 5},
        {&TBABelastung::FKombinationsbeiwert, 0, 12},
        {&TBABelastung::FUeberhoehung, 0, 500},
        {&TBABelastung::FDurchbiegung_winst, 100, 1000, 0},
        {&TBABelastung::FDurchbiegung_wnetfin, 100, 1000, 0},
        {&TBABelastung::FDurchbiegung_wfin, 100, 1000, 0},
    };
    return limits;
}

// A user limit that is not set is given back to the loads page, which then keeps the design code's
// limit.
void TBABelastung::CorrectValues(TRangeCorrection& c, const TBABelastung&)
{
    const QString notSet = QStringLiteral("the user limit is not set");
    constexpr std::int32_t cNotSetText = 20001547;
    if (FDurchbiegung_winst == 0)
        c.Reset(FIsUserDurchbiegung_winst, "FIsUserDurchbiegung_winst", notSet, cNotSetText);
    if (FDurchbiegung_wnetfin == 0)
        c.Reset(FIsUserDurchbiegung_wnetfin, "FIsUserDurchbiegung_wnetfin", notSet, cNotSetText);
    if (FDurchbiegung_wfin == 0)
        c.Reset(FIsUserDurchbiegung_wfin, "FIsUserDurchbiegung_wfin", notSet, cNotSetText);
}

VYX_PERSIST_DESCRIBE(TBASchrauben) {}

TBAPosition* TSkarvelPositionList::NewBAPosition()
{
    return add<TBAPosition>();
}

VYX_PERSIST_DESCRIBE(TBAPosition) {}

TBAPosition::TBAPosition() : TSkarvelPosition(TSkarvelApplication::BA) {}

TSkarvelPosition::TRecordList TBAPosition::InputRecords()
{
    return {{QStringLiteral("FBestandstraeger"), &FBestandstraeger},
            {QStringLiteral("FVerstaerkungstraeger"), &FVerstaerkungstraeger},
            {QStringLiteral("FAuflager"), &FAuflager},
            {QStringLiteral("FBelastung"), &FBelastung},
            {QStringLiteral("FSchrauben"), &FSchrauben}};
}

// The members page's existing beam, strengthening beam and support, the loads page and the screw
// page.
const TFieldCaptions& TBAPosition::RecordCaptions() const
{
    static const TFieldCaptions captions{
        {"FBestandstraeger", 20000014, 20000314},
        {"FVerstaerkungstraeger", 20000014, 20000315},
        {"FAuflager", 20000014, 20000020},
        {"FBelastung", 20000024, 0},
        {"FSchrauben", 20000052, 0},
    };
    return captions;
}

// ---- captions of the fields on their input pages

// The existing beam on the members page.
const TFieldCaptions& TBABestandstraeger::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FHoehe", 20000314, 20000016},
        {"FBreite", 20000314, 20000018},
        {"FFestigkeitsklasse", 20000314, 20000019},
    };
    return captions;
}

// The strengthening beam on the members page.
const TFieldCaptions& TBAVerstaerkungstraeger::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FAnordnung", 20000315, 20000061},
        {"FHoehe", 20000315, 20000016},
        {"FBreite", 20000315, 20000018},
        {"FFestigkeitsklasse", 20000315, 20000019},
    };
    return captions;
}

// The support on the members page.
const TFieldCaptions& TBAAuflager::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FLaenge", 20000020, 20000022},
        {"FStuetzweite", 0, 20000316},
    };
    return captions;
}

// The loads page: loads, the combination factor and the deflection limits, each of these its symbol
// beside its box.
const TFieldCaptions& TBABelastung::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FNutzungsklasse", 0, 20000025},
        {"FStaendigeLast", 0, 20000027},
        {"FTSBWStaendigeLast", 20000027, 20000028},
        {"FVeraenderlicheLast", 0, 20000029},
        {"FTSBWVeraenderlicheLast", 20000029, 20000028},
        {"FKLED", 0, 20000030},
        {"FKombinationsbeiwert", 0, 20000318},
        {"FUeberhoehung", 0, 20000319},
        {"FIsUserDurchbiegung_winst", 20000317, 0, "winst"},
        {"FIsUserDurchbiegung_wnetfin", 20000317, 0, "wnet,fin"},
        {"FIsUserDurchbiegung_wfin", 20000317, 0, "wfin"},
        {"FDurchbiegung_winst", 20000317, 0, "winst"},
        {"FDurchbiegung_wnetfin", 20000317, 0, "wnet,fin"},
        {"FDurchbiegung_wfin", 20000317, 0, "wfin"},
    };
    return captions;
}

} // namespace model
