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

void TAVTraeger::CorrectValues(TRangeCorrection& c, const TAVTraeger& d)
{
    c.Positive(FHoehe, d.FHoehe, "FHoehe");
    c.Positive(FBreite, d.FBreite, "FBreite");
}

VYX_PERSIST_DESCRIBE(TAVDruckverteilungsplatte)
{
    VYX_FIELDS(FDicke);
}

void TAVDruckverteilungsplatte::InitDefaultValues()
{
    FDicke = 10;
}

void TAVDruckverteilungsplatte::CorrectValues(TRangeCorrection& c, const TAVDruckverteilungsplatte& d)
{
    c.NotNegative(FDicke, d.FDicke, "FDicke");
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

void TAVAuflager::CorrectValues(TRangeCorrection& c, const TAVAuflager& d)
{
    c.Positive(FBreite, d.FBreite, "FBreite");
    c.Positive(FLaenge, d.FLaenge, "FLaenge");
    c.NotNegative(FUeberstand, d.FUeberstand, "FUeberstand");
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

void TAVBelastung::CorrectValues(TRangeCorrection& c, const TAVBelastung& d)
{
    c.NotNegative(FAbstandEinwirkung, d.FAbstandEinwirkung, "FAbstandEinwirkung");
    c.Action(FStaendigeLast, d.FStaendigeLast, "FStaendigeLast", FTSBWStaendigeLast, d.FTSBWStaendigeLast,
             "FTSBWStaendigeLast");
    c.Action(FVeraenderlicheLast, d.FVeraenderlicheLast, "FVeraenderlicheLast", FTSBWVeraenderlicheLast,
             d.FTSBWVeraenderlicheLast, "FTSBWVeraenderlicheLast");
    // k_c,90 lies between 1 and 1.75 (EN 1995-1-1, 6.1.5); the value counts only when the user
    // gives it.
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
void TAVSchrauben::CorrectValues(TRangeCorrection& c, const TAVSchrauben& d)
{
    c.NotNegative(FMinAbstand0, d.FMinAbstand0, "FMinAbstand0");
    c.NotNegative(FMinAbstand90, d.FMinAbstand90, "FMinAbstand90");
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
