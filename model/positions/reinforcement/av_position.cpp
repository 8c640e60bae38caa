// The support reinforcement position: defaults, keys and input ranges.
#include "model/positions/reinforcement/av_position.h"

#include "model/project/persistent_enums.h"
#include "model/project/skarvel_position_list.h"

namespace model {

namespace {
const QString cAvPositionC24 = QStringLiteral("C24");
}

VYX_PERSIST_DESCRIBE(TAVTraeger)
{
    VYX_FIELDS(FHoehe, FBreite, FFestigkeitsklasse);
}

void TAVTraeger::InitDefaultValues()
{
    FHoehe = 240;
    FBreite = 140;
    FFestigkeitsklasse = cAvPositionC24;
}

const TFieldLimits<TAVTraeger>& TAVTraeger::FieldLimits()
{
    static const TFieldLimits<TAVTraeger> limits{{&TAVTraeger::FHoehe, 10, 2500},
                                                 {&TAVTraeger::FBreite, 10, 2500}};
    return limits;
}

VYX_PERSIST_DESCRIBE(TAVDruckverteilungsplatte)
{
    VYX_FIELDS(FDicke);
}

void TAVDruckverteilungsplatte::InitDefaultValues()
{
    FDicke = 10;
}

const TFieldLimits<TAVDruckverteilungsplatte>& TAVDruckverteilungsplatte::FieldLimits()
{
    static const TFieldLimits<TAVDruckverteilungsplatte> limits{{&TAVDruckverteilungsplatte::FDicke, 0, 100}};
    return limits;
}

VYX_PERSIST_DESCRIBE(TAVAuflager)
{
    VYX_FIELDS(FAuflager, FBreite, FLaenge, FUeberstand);
}

void TAVAuflager::InitDefaultValues()
{
    FAuflager = engineering::aufEnd;
    FBreite = 120;
    FLaenge = 120;
    FUeberstand = 50;
}

const TFieldLimits<TAVAuflager>& TAVAuflager::FieldLimits()
{
    static const TFieldLimits<TAVAuflager> limits{
        {&TAVAuflager::FBreite, 10, 2500},
        {&TAVAuflager::FLaenge, 10, 2500},
        {&TAVAuflager::FUeberstand, 0, 1000},
    };
    return limits;
}

VYX_PERSIST_DESCRIBE(TAVBelastung)
{
    VYX_FIELDS(FAbstandEinwirkung, FNutzungsklasse, FStaendigeLast, FTSBWStaendigeLast, FVeraenderlicheLast,
               FTSBWVeraenderlicheLast, FKLED, FUserBeiwertKc90, FBeiwertKc90, FBeiwertKc90Norm);
}

// The reference text of k_c,90 keeps its value: the loads page sets it.
void TAVBelastung::InitDefaultValues()
{
    FAbstandEinwirkung = 0;
    FNutzungsklasse = engineering::nkl1;
    FStaendigeLast = 15;
    FTSBWStaendigeLast = 1.35;
    FVeraenderlicheLast = 0;
    FTSBWVeraenderlicheLast = 1.5;
    FKLED = engineering::Mittel;
    FUserBeiwertKc90 = false;
    FBeiwertKc90 = 0;
}

// A partial factor of an action is at least 1: a design action below its characteristic value is
// never accepted. k_c,90 lies between 1 and 1.75 (EN 1995-1-1, 6.1.5); 0 stands for none given.
const TFieldLimits<TAVBelastung>& TAVBelastung::FieldLimits()
{
    static const TFieldLimits<TAVBelastung> limits{
        {&TAVBelastung::FAbstandEinwirkung, 0, 2500},   {&TAVBelastung::FStaendigeLast, 0, 2000},
        {&TAVBelastung::FTSBWStaendigeLast, 1, 5},      {&TAVBelastung::FVeraenderlicheLast, 0, 2000},
        {&TAVBelastung::FTSBWVeraenderlicheLast, 1, 5}, {&TAVBelastung::FBeiwertKc90, 1, 1.75, 0},
    };
    return limits;
}

// The value of k_c,90 counts only when the user gives it: then it is one.
void TAVBelastung::CorrectValues(TRangeCorrection& c, const TAVBelastung&)
{
    if (FUserBeiwertKc90)
        c.Within(FBeiwertKc90, 1.0, 1.75, 1.0, "FBeiwertKc90");
}

VYX_PERSIST_DESCRIBE(TAVSchrauben)
{
    VYX_FIELDS(FIsUserTyp, FTyp, FIsUserLaenge, FLaenge, FMinAbstand0, FMinAbstand90);
}

void TAVSchrauben::InitDefaultValues()
{
    FIsUserTyp = false;
    FTyp.clear();
    FIsUserLaenge = false;
    FLaenge.clear();
    FMinAbstand0 = 20;
    FMinAbstand90 = 20;
}

// The least distances from the support edges may be 0: the distance then follows the head's
// diameter alone, and no formula divides by them.
const TFieldLimits<TAVSchrauben>& TAVSchrauben::FieldLimits()
{
    static const TFieldLimits<TAVSchrauben> limits{{&TAVSchrauben::FMinAbstand0, 0, 500},
                                                   {&TAVSchrauben::FMinAbstand90, 0, 500}};
    return limits;
}

TAVPosition* TSkarvelPositionList::NewAVPosition()
{
    return add<TAVPosition>();
}

VYX_PERSIST_DESCRIBE(TAVPosition) {}

TAVPosition::TAVPosition() : TSkarvelPosition(TSkarvelApplication::AV) {}

TSkarvelPosition::TRecordList TAVPosition::InputRecords()
{
    return {{QStringLiteral("FTraeger"), &FTraeger},
            {QStringLiteral("FDruckverteilungsplatte"), &FDruckverteilungsplatte},
            {QStringLiteral("FAuflager"), &FAuflager},
            {QStringLiteral("FBelastung"), &FBelastung},
            {QStringLiteral("FSchrauben"), &FSchrauben}};
}

} // namespace model
