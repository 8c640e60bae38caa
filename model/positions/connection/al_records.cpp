// Defaults, keys and input ranges of the general connection records.
#include "model/positions/connection/al_records.h"

#include "core/persistence/gen1/attributes.h"
#include "model/project/persistent_enums.h"

namespace model {

namespace {
// The default strength class that both the beam's and the side plates' InitDefaultValues assign.
const QString cC24 = QStringLiteral("C24");
}

// The beam's fields are stored under their member names, which are also the keys its FieldCaptions
// uses.
VYX_PERSIST_DESCRIBE(TALCommonTraeger)
{
    VYX_FIELDS(FHoehe, FBreite, FAbstandOben, FAbstandUnten, FFestigkeitsklasse, FSpaltgefaehrdet);
}

void TALCommonTraeger::InitDefaultValues()
{
    // Defaults in mm; 100 and 180 lie inside the 1 to 2500 range of FieldLimits.
    FHoehe = 100;
    FBreite = 180;
    FAbstandOben = 300;
    FAbstandUnten = 300;
    FFestigkeitsklasse = cC24;
    FSpaltgefaehrdet = true;
}

const TFieldLimits<TALCommonTraeger>& TALCommonTraeger::FieldLimits()
{
    // Sizes start at 1 mm and distances at 0 mm. A file value outside a range is brought to the
    // nearest limit, so a stored FHoehe of 0 becomes 1 and an FBreite of -180 becomes 1.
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
    // One side plate set horizontally, of timber. Its bottom distance of 450 mm and side distances
    // of 300 mm fall inside the ranges below.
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
    // The same ranges as the beam's. The left and right distances, which only the side plates
    // have, also start at 0 mm.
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
    // The permanent load defaults to 1 kN along Y and every other component to 0. The user flags
    // are off, and the factors hold 1.35 for the permanent load and 1.5 for the variable load.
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
    // A file value of -4 for FStaendigeLastY reads as 0, and a variable factor of 0.5 reads as 1.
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
    // These two fields are stored under older key names rather than their member names. Their
    // FieldCaptions entries therefore use those stored keys.
    VYX_FIELD(FWinkel, Persist(QStringLiteral("FEinschraubwinkel")));
    VYX_FIELD(FIsMindestanzahl, Persist(QStringLiteral("FMindestschraubenanzahl")));
}

void TALCommonFastener::InitDefaultValues()
{
    FIsUserTyp = false;
    // An empty type text and an empty length text, both with their user flags off.
    FTyp.clear();
    // All four model filters start on, so by default no nail model is filtered out.
    FFilterModelC = true;
    FFilterModelA = true;
    FFilterModelB = true;
    FFilterModelD = true;
    FIsUserLaenge = false;
    FLaenge.clear();
    FAnordnung = engineering::saGerade;
    // The screw-in angle starts at 45 degrees, inside the allowed range of 30 to 60.
    FWinkel = 45;
    FIsMindestanzahl = true;
}

// Axially loaded screws and nails are set at least 30 degrees to the grain (EN 1995-1-1, 8.7.2).
const TFieldLimits<TALCommonFastener>& TALCommonFastener::FieldLimits()
{
    // A stored angle of 180 is brought back to 60, the nearest limit.
    static const TFieldLimits<TALCommonFastener> limits{{&TALCommonFastener::FWinkel, 30, 60}};
    return limits;
}

// ---- captions of the fields on their input pages

// The beam on the members page.
const TFieldCaptions& TALCommonTraeger::FieldCaptions()
{
    // Every beam field has 20000015 as its first id. The same id is the second one of the FTraeger
    // entry in TALCommonPosition::RecordCaptions.
    static const TFieldCaptions captions{
        {"FHoehe", 20000015, 20000016},
        {"FBreite", 20000015, 20000018},
        {"FAbstandOben", 20000015, 20000731},
        {"FAbstandUnten", 20000015, 20000732},
        {"FFestigkeitsklasse", 20000015, 20000019},
        {"FSpaltgefaehrdet", 20000015, 20001044},
    };
    return captions;
}

// The side plates on the members page.
const TFieldCaptions& TALCommonSeitenlaschen::FieldCaptions()
{
    // The side plate fields share 20000733, the second id of the FSeitenlaschen entry. Height,
    // width, distances and strength class reuse the beam's field ids.
    static const TFieldCaptions captions{
        {"FAnordnung", 20000733, 20000061},
        {"FHoehe", 20000733, 20000016},
        {"FBreite", 20000733, 20000018},
        {"FAbstandOben", 20000733, 20000731},
        {"FAbstandUnten", 20000733, 20000732},
        {"FAbstandLinks", 20000733, 20000734},
        {"FAbstandRechts", 20000733, 20000735},
        {"FMaterial", 20000733, 20000736},
        {"FFestigkeitsklasse", 20000733, 20000019},
        {"FSpaltgefaehrdet", 20000733, 20001044},
    };
    return captions;
}

// The loads page.
const TFieldCaptions& TALCommonBelastung::FieldCaptions()
{
    // Each user flag and its factor share id 20000028 within the permanent group (20000027) or the
    // variable group (20000029). The service class and load-duration class have 0 as their first
    // id.
    static const TFieldCaptions captions{
        {"FNutzungsklasse", 0, 20000025},
        {"FStaendigeLastX", 20000027, 20001040},
        {"FStaendigeLastY", 20000027, 20001041},
        {"FStaendigeLastZ", 20000027, 20001042},
        {"FUserTSBWStaendigeLast", 20000027, 20000028},
        {"FTSBWStaendigeLast", 20000027, 20000028},
        {"FVeraenderlicheLastX", 20000029, 20001040},
        {"FVeraenderlicheLastY", 20000029, 20001041},
        {"FVeraenderlicheLastZ", 20000029, 20001042},
        {"FUserTSBWVeraenderlicheLast", 20000029, 20000028},
        {"FTSBWVeraenderlicheLast", 20000029, 20000028},
        {"FKLED", 0, 20000030},
    };
    return captions;
}

// The fastener page of the screw module; CaptionOf names what the nail module's page names
// otherwise.
const TFieldCaptions& TALCommonFastener::FieldCaptions()
{
    // The angle and the minimum count appear under their stored keys, FEinschraubwinkel and
    // FMindestschraubenanzahl.
    static const TFieldCaptions captions{
        {"FIsUserTyp", 20000057, 20001203},
        {"FTyp", 20000057, 20001203},
        {"FIsUserLaenge", 20000057, 20001204},
        {"FLaenge", 20000057, 20001204},
        {"FAnordnung", 0, 20000061},
        {"FEinschraubwinkel", 0, 20000055},
        {"FMindestschraubenanzahl", 0, 20000898},
    };
    return captions;
}

TFieldCaption TALCommonFastener::CaptionOf(const QString& aKey, const TCaptionContext& aContext) const
{
    // The base caption is returned unchanged for every module except ALNail. Only the nail
    // module's page gets the four swapped text ids below.
    TFieldCaption caption = TInputRecord::CaptionOf(aKey, aContext);
    if (aContext.application != TSkarvelApplication::ALNail)
        return caption;
    // The nail module's page.
    switch (caption.caption) {
    // The swap is keyed by text id, not by field key. FIsUserTyp and FTyp both carry 20001203, so
    // in the nail module both become 20001201.
    case 20001203:
        caption.caption = 20001201;
        break;
    case 20001204:
        caption.caption = 20001202;
        break;
    case 20000055:
        caption.caption = 20001007;
        break;
    case 20000898:
        caption.caption = 20001043;
        break;
    default:
        // All other ids pass through unchanged in the nail module, including 20000061 of
        // FAnordnung and the first ids.
        break;
    }
    return caption;
}
} // namespace model
