// Defaults, keys and input ranges of the general connection records.
#include "model/positions/connection/al_records.h"

#include "core/persistence/gen1/attributes.h"
#include "model/project/persistent_enums.h"

namespace model {

namespace {
const QString cC24 = QStringLiteral("C24");
}

VYX_PERSIST_DESCRIBE(TALCommonTraeger)
{
    VYX_FIELDS(FHoehe, FBreite, FAbstandOben, FAbstandUnten, FFestigkeitsklasse, FSpaltgefaehrdet);
}

void TALCommonTraeger::InitDefaultValues()
{
    FHoehe = 100;
    FBreite = 180;
    FAbstandOben = 300;
    FAbstandUnten = 300;
    FFestigkeitsklasse = cC24;
    FSpaltgefaehrdet = true;
}

const TFieldLimits<TALCommonTraeger>& TALCommonTraeger::FieldLimits()
{
    static const TFieldLimits<TALCommonTraeger> limits{
        {&TALCommonTraeger::FHoehe, 1, 2500},
        {&TALCommonTraeger::FBreite, 1, 2500},
        {&TALCommonTraeger::FAbstandOben, 0, 2500},
        {&TALCommonTraeger::FAbstandUnten, 0, 2500},
    };
    return limits;
}

VYX_PERSIST_DESCRIBE(TALCommonSeitenlaschen)
{
    VYX_FIELDS(FAnordnung, FHoehe, FBreite, FAbstandOben, FAbstandUnten, FAbstandLinks, FAbstandRechts,
               FMaterial, FFestigkeitsklasse, FSpaltgefaehrdet);
}

void TALCommonSeitenlaschen::InitDefaultValues()
{
    FAnordnung = ans1Horizontal;
    FHoehe = 80;
    FBreite = 160;
    FAbstandOben = 0;
    FAbstandUnten = 450;
    FAbstandLinks = 300;
    FAbstandRechts = 300;
    FMaterial = engineering::Timber;
    FFestigkeitsklasse = cC24;
    FSpaltgefaehrdet = true;
}

const TFieldLimits<TALCommonSeitenlaschen>& TALCommonSeitenlaschen::FieldLimits()
{
    static const TFieldLimits<TALCommonSeitenlaschen> limits{
        {&TALCommonSeitenlaschen::FHoehe, 1, 2500},        {&TALCommonSeitenlaschen::FBreite, 1, 2500},
        {&TALCommonSeitenlaschen::FAbstandOben, 0, 2500},  {&TALCommonSeitenlaschen::FAbstandUnten, 0, 2500},
        {&TALCommonSeitenlaschen::FAbstandLinks, 0, 2500}, {&TALCommonSeitenlaschen::FAbstandRechts, 0, 2500},
    };
    return limits;
}

VYX_PERSIST_DESCRIBE(TALCommonBelastung)
{
    VYX_FIELDS(FNutzungsklasse, FStaendigeLastX, FStaendigeLastY, FStaendigeLastZ, FUserTSBWStaendigeLast,
               FTSBWStaendigeLast, FVeraenderlicheLastX, FVeraenderlicheLastY, FVeraenderlicheLastZ,
               FUserTSBWVeraenderlicheLast, FTSBWVeraenderlicheLast, FKLED);
}

void TALCommonBelastung::InitDefaultValues()
{
    FNutzungsklasse = engineering::nkl1;
    FStaendigeLastX = 0;
    FStaendigeLastY = 1;
    FStaendigeLastZ = 0;
    FUserTSBWStaendigeLast = false;
    FTSBWStaendigeLast = 1.35;
    FVeraenderlicheLastX = 0;
    FVeraenderlicheLastY = 0;
    FVeraenderlicheLastZ = 0;
    FUserTSBWVeraenderlicheLast = false;
    FTSBWVeraenderlicheLast = 1.5;
    FKLED = engineering::Mittel;
}

// The load components (kN) as the loads page takes them, none negative; a partial factor of an action is
// at least 1, since a design action below its characteristic value is never accepted.
const TFieldLimits<TALCommonBelastung>& TALCommonBelastung::FieldLimits()
{
    static const TFieldLimits<TALCommonBelastung> limits{
        {&TALCommonBelastung::FStaendigeLastX, 0, 1000},
        {&TALCommonBelastung::FStaendigeLastY, 0, 1000},
        {&TALCommonBelastung::FStaendigeLastZ, 0, 1000},
        {&TALCommonBelastung::FTSBWStaendigeLast, 1, 5},
        {&TALCommonBelastung::FVeraenderlicheLastX, 0, 1000},
        {&TALCommonBelastung::FVeraenderlicheLastY, 0, 1000},
        {&TALCommonBelastung::FVeraenderlicheLastZ, 0, 1000},
        {&TALCommonBelastung::FTSBWVeraenderlicheLast, 1, 5},
    };
    return limits;
}

VYX_PERSIST_DESCRIBE(TALCommonFastener)
{
    using persistence::gen1::Persist;
    VYX_FIELDS(FIsUserTyp, FTyp, FFilterModelC, FFilterModelA, FFilterModelB, FFilterModelD, FIsUserLaenge,
               FLaenge, FAnordnung);
    VYX_FIELD(FWinkel, Persist(QStringLiteral("FEinschraubwinkel")));
    VYX_FIELD(FIsMindestanzahl, Persist(QStringLiteral("FMindestschraubenanzahl")));
}

void TALCommonFastener::InitDefaultValues()
{
    FIsUserTyp = false;
    FTyp.clear();
    FFilterModelC = true;
    FFilterModelA = true;
    FFilterModelB = true;
    FFilterModelD = true;
    FIsUserLaenge = false;
    FLaenge.clear();
    FAnordnung = engineering::saGerade;
    FWinkel = 45;
    FIsMindestanzahl = true;
}

// Axially loaded screws and nails are set at least 30 degrees to the grain (EN 1995-1-1, 8.7.2).
const TFieldLimits<TALCommonFastener>& TALCommonFastener::FieldLimits()
{
    static const TFieldLimits<TALCommonFastener> limits{{&TALCommonFastener::FWinkel, 30, 60}};
    return limits;
}

} // namespace model
