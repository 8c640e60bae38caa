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

// The members page's beam, pressure distribution panel and support, the loads page and the screw
// page.
const TFieldCaptions& TAVPosition::RecordCaptions() const
{
    static const TFieldCaptions captions{
        {"FTraeger", 20000014, 20000015},  {"FDruckverteilungsplatte", 20000014, 20000158},
        {"FAuflager", 20000014, 20000020}, {"FBelastung", 20000024, 0},
        {"FSchrauben", 20000052, 0},
    };
    return captions;
}

// ---- captions of the fields on their input pages

// The beam on the members page.
const TFieldCaptions& TAVTraeger::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FHoehe", 20000015, 20000016},
        {"FBreite", 20000015, 20000018},
        {"FFestigkeitsklasse", 20000015, 20000019},
    };
    return captions;
}

// The pressure distribution plate on the members page.
const TFieldCaptions& TAVDruckverteilungsplatte::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FDicke", 20000158, 20000159},
    };
    return captions;
}

// The support on the members page, whose kind stands beside its heading.
const TFieldCaptions& TAVAuflager::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FAuflager", 0, 20000020},
        {"FBreite", 20000020, 20000018},
        {"FLaenge", 20000020, 20000022},
        {"FUeberstand", 20000020, 20000023},
    };
    return captions;
}

// The loads page.
const TFieldCaptions& TAVBelastung::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FAbstandEinwirkung", 0, 20000026},
        {"FNutzungsklasse", 0, 20000025},
        {"FStaendigeLast", 0, 20000027},
        {"FTSBWStaendigeLast", 20000027, 20000028},
        {"FVeraenderlicheLast", 0, 20000029},
        {"FTSBWVeraenderlicheLast", 20000029, 20000028},
        {"FKLED", 0, 20000030},
        {"FUserBeiwertKc90", 20000892, 0, "kc,90"},
        {"FBeiwertKc90", 20000892, 0, "kc,90"},
    };
    return captions;
}

// The screws page.
const TFieldCaptions& TAVSchrauben::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FIsUserTyp", 20000057, 20000058},    {"FTyp", 20000057, 20000058},
        {"FIsUserLaenge", 20000057, 20000059}, {"FLaenge", 20000057, 20000059},
        {"FMinAbstand0", 20000183, 20000184},  {"FMinAbstand90", 20000183, 20000185},
    };
    return captions;
}

} // namespace model
