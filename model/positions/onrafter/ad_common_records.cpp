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

} // namespace model
