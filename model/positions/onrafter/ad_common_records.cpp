// Defaults and persistent fields of the shared on-rafter input records.
#include "model/positions/onrafter/ad_common_records.h"

#include "model/project/persistent_enums.h"

namespace model {

namespace {
const QString cC24 = QStringLiteral("C24");
}

VYX_PERSIST_DESCRIBE(TADCommonGebaeude)
{
    VYX_FIELDS(FGebaeude, FLaenge, FBreite, FHoehe, FUeberstandTraufe, FUeberstandGiebelWalm,
               FUeberstandFirst, FNeigungTraufe, FNeigungWalm);
}

void TADCommonGebaeude::InitDefaultValues(bool aDachform)
{
    using namespace engineering;
    if (aDachform)
        FGebaeude = gdSattel;
    switch (FGebaeude) {
    case gdFlach:
        break;
    case gdPult:
        FLaenge = 15;
        FBreite = 10;
        FHoehe = 9;
        FUeberstandTraufe = 0.1;
        FUeberstandGiebelWalm = 0.1;
        FUeberstandFirst = 0.1;
        FNeigungTraufe = 15;
        break;
    case gdSattel:
        FLaenge = 15;
        FBreite = 10;
        FHoehe = 9;
        FUeberstandTraufe = 0.1;
        FUeberstandGiebelWalm = 0.1;
        FNeigungTraufe = 40;
        break;
    case gdWalm:
        FLaenge = 20;
        FBreite = 10;
        FHoehe = 12;
        FUeberstandTraufe = 0.1;
        FNeigungTraufe = 45;
        FNeigungWalm = 65;
        break;
    }
}

const TFieldLimits<TADCommonGebaeude>& TADCommonGebaeude::FieldLimits()
{
    static const TFieldLimits<TADCommonGebaeude> limits{
        {&TADCommonGebaeude::FLaenge, 5, 50},
        {&TADCommonGebaeude::FBreite, 5, 50},
        {&TADCommonGebaeude::FHoehe, 5, 25},
        {&TADCommonGebaeude::FUeberstandTraufe, 0, 3},
        {&TADCommonGebaeude::FUeberstandGiebelWalm, 0, 3},
        {&TADCommonGebaeude::FUeberstandFirst, 0, 3},
        {&TADCommonGebaeude::FNeigungTraufe, 5, 75},
        {&TADCommonGebaeude::FNeigungWalm, 5, 75, 0},
    };
    return limits;
}

VYX_PERSIST_DESCRIBE(TADCommonSparren)
{
    VYX_FIELDS(FHoehe, FBreite, FAbstand, FFestigkeitsklasse);
}

void TADCommonSparren::InitDefaultValues()
{
    FHoehe = 200;
    FBreite = 100;
    FAbstand = 650;
    FFestigkeitsklasse = cC24;
}

const TFieldLimits<TADCommonSparren>& TADCommonSparren::FieldLimits()
{
    static const TFieldLimits<TADCommonSparren> limits{
        {&TADCommonSparren::FHoehe, 60, 1000},
        {&TADCommonSparren::FBreite, 60, 1000},
        {&TADCommonSparren::FAbstand, 60, 5000},
    };
    return limits;
}

VYX_PERSIST_DESCRIBE(TADCommonSchalung)
{
    VYX_FIELDS(FVorhanden, FDicke);
}

void TADCommonSchalung::InitDefaultValues()
{
    FVorhanden = false;
    FDicke = 24;
}

const TFieldLimits<TADCommonSchalung>& TADCommonSchalung::FieldLimits()
{
    static const TFieldLimits<TADCommonSchalung> limits{{&TADCommonSchalung::FDicke, 0, 100}};
    return limits;
}

VYX_PERSIST_DESCRIBE(TADCommonDaemmstoff)
{
    VYX_FIELDS(FHersteller, FBezeichnung, FDicke, FDruckfestigkeit, FEModul, FRohdichte, FGUID);
}

void TADCommonDaemmstoff::InitDefaultValues()
{
    FHersteller.clear();
    FBezeichnung.clear();
    FDruckfestigkeit = 0.05;
    FEModul = 0.5;
    FRohdichte = 50;
    FGUID.clear();
}

const TFieldLimits<TADCommonDaemmstoff>& TADCommonDaemmstoff::FieldLimits()
{
    static const TFieldLimits<TADCommonDaemmstoff> limits{
        {&TADCommonDaemmstoff::FDicke, 0, cMaxDickeDaemmstoff},
        {&TADCommonDaemmstoff::FDruckfestigkeit, 0.05, 5},
        {&TADCommonDaemmstoff::FEModul, 0.001, 25},
        {&TADCommonDaemmstoff::FRohdichte, 0, 500},
    };
    return limits;
}

VYX_PERSIST_DESCRIBE(TADCommonKonterlattung)
{
    VYX_FIELDS(FHoehe, FBreite, FFestigkeitsklasse);
}

void TADCommonKonterlattung::InitDefaultValues()
{
    FHoehe = 40;
    FBreite = 60;
    FFestigkeitsklasse = cC24;
}

const TFieldLimits<TADCommonKonterlattung>& TADCommonKonterlattung::FieldLimits()
{
    static const TFieldLimits<TADCommonKonterlattung> limits{
        {&TADCommonKonterlattung::FHoehe, 30, 200},
        {&TADCommonKonterlattung::FBreite, 50, 200},
    };
    return limits;
}

VYX_PERSIST_DESCRIBE(TADCommonDachlattung)
{
    VYX_FIELDS(FHoehe, FBreite, FAbstand, FFestigkeitsklasse);
}

void TADCommonDachlattung::InitDefaultValues()
{
    FHoehe = 40;
    FBreite = 60;
    FAbstand = 300;
    FFestigkeitsklasse = cC24;
}

const TFieldLimits<TADCommonDachlattung>& TADCommonDachlattung::FieldLimits()
{
    static const TFieldLimits<TADCommonDachlattung> limits{
        {&TADCommonDachlattung::FHoehe, 0, 200},
        {&TADCommonDachlattung::FBreite, 0, 200},
        {&TADCommonDachlattung::FAbstand, 250, 1000},
    };
    return limits;
}

// ---- captions of the fields on their input pages

// The building page; a hip roof's page names the width and the overhang by the hip (CaptionOf).
const TFieldCaptions& TADCommonGebaeude::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FGebaeude", 0, 20000190},         {"FLaenge", 0, 20000191},
        {"FBreite", 0, 20000192},           {"FHoehe", 0, 20000194},
        {"FUeberstandTraufe", 0, 20000199}, {"FUeberstandGiebelWalm", 0, 20000201},
        {"FUeberstandFirst", 0, 20000202},  {"FNeigungTraufe", 0, 20000203},
        {"FNeigungWalm", 0, 20000204},
    };
    return captions;
}

// The rafters on the members page.
const TFieldCaptions& TADCommonSparren::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FHoehe", 20000205, 20000016},
        {"FBreite", 20000205, 20000018},
        {"FAbstand", 20000205, 20000021},
        {"FFestigkeitsklasse", 20000205, 20000019},
    };
    return captions;
}

// The boarding on the members page: its box, then its thickness.
const TFieldCaptions& TADCommonSchalung::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FVorhanden", 0, 20000206},
        {"FDicke", 20000206, 20000159},
    };
    return captions;
}

// The insulation on the members page.
const TFieldCaptions& TADCommonDaemmstoff::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FHersteller", 20001206, 20000209}, {"FBezeichnung", 20001206, 20000210},
        {"FDicke", 20001206, 20000159},      {"FDruckfestigkeit", 20001206, 20000211},
        {"FEModul", 20001206, 20000213},     {"FRohdichte", 20001206, 20000212},
    };
    return captions;
}

// The counter battens on the battens page.
const TFieldCaptions& TADCommonKonterlattung::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FHoehe", 20000207, 20000016},
        {"FBreite", 20000207, 20000018},
        {"FFestigkeitsklasse", 20000207, 20000019},
    };
    return captions;
}

// The roof battens on the battens page.
const TFieldCaptions& TADCommonDachlattung::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FHoehe", 20000215, 20000016},
        {"FBreite", 20000215, 20000018},
        {"FAbstand", 20000215, 20000021},
        {"FFestigkeitsklasse", 20000215, 20000019},
    };
    return captions;
}

TFieldCaption TADCommonGebaeude::CaptionOf(const QString& aKey, const TCaptionContext& aContext) const
{
    TFieldCaption caption = TInputRecord::CaptionOf(aKey, aContext);
    if (FGebaeude == engineering::gdWalm && aKey == QLatin1String("FBreite"))
        caption.caption = 20000193;
    else if (FGebaeude == engineering::gdWalm && aKey == QLatin1String("FUeberstandGiebelWalm"))
        caption.caption = 20000200;
    return caption;
}
} // namespace model
