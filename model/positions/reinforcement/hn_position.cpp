// The main and secondary beam joint position: defaults, keys and input ranges.
#include "model/positions/reinforcement/hn_position.h"

#include "model/project/persistent_enums.h"
#include "model/project/skarvel_position_list.h"

namespace model {

namespace {
// Both beams start with this strength class in their InitDefaultValues.
const QString cGL24h = QStringLiteral("GL24h");
}

VYX_PERSIST_DESCRIBE(THNHaupttraeger)
{
    VYX_FIELDS(FHoehe, FBreite, FFestigkeitsklasse);
}

// A main beam of 400 x 200 mm: larger than the secondary beam's 360 x 180 mm, so the secondary
// beam fits within the main beam's height.
void THNHaupttraeger::InitDefaultValues()
{
    FHoehe = 400;
    FBreite = 200;
    FFestigkeitsklasse = cGL24h;
}

const TFieldLimits<THNHaupttraeger>& THNHaupttraeger::FieldLimits()
{
    // Only the sizes are bounded, each from 10 to 2500 mm; the strength class text has no range
    // here.
    static const TFieldLimits<THNHaupttraeger> limits{{&THNHaupttraeger::FHoehe, 10, 2500},
                                                      {&THNHaupttraeger::FBreite, 10, 2500}};
    return limits;
}

VYX_PERSIST_DESCRIBE(THNNebentraeger)
{
    VYX_FIELDS(FHoehe, FBreite, FAnschlusswinkel, FFestigkeitsklasse);
}

void THNNebentraeger::InitDefaultValues()
{
    FHoehe = 360;
    FBreite = 180;
    // 90 is the upper bound of the angle's range, so the default is a square connection.
    FAnschlusswinkel = 90;
    FFestigkeitsklasse = cGL24h;
}

const TFieldLimits<THNNebentraeger>& THNNebentraeger::FieldLimits()
{
    // A value read from a file outside 45 to 90 degrees is set to the nearer bound: 0 becomes 45
    // and 180 becomes 90.
    static const TFieldLimits<THNNebentraeger> limits{
        {&THNNebentraeger::FHoehe, 10, 2500},
        {&THNNebentraeger::FBreite, 10, 2500},
        {&THNNebentraeger::FAnschlusswinkel, 45, 90},
    };
    return limits;
}

VYX_PERSIST_DESCRIBE(THNBelastung)
{
    VYX_FIELDS(FNutzungsklasse, FStaendigeLast, FTSBWStaendigeLast, FVeraenderlicheLast,
               FTSBWVeraenderlicheLast, FKLED);
}

void THNBelastung::InitDefaultValues()
{
    FNutzungsklasse = engineering::nkl1;
    // 1 kN of permanent force, no variable force, and partial factors of 1.35 and 1.5.
    FStaendigeLast = 1;
    FTSBWStaendigeLast = 1.35;
    FVeraenderlicheLast = 0;
    FTSBWVeraenderlicheLast = 1.5;
    FKLED = engineering::Mittel;
}

const TFieldLimits<THNBelastung>& THNBelastung::FieldLimits()
{
    // Partial factors stay at 1 or more; the forces stay from 0 to 2000 kN. The service class and
    // load duration class are enumerations and have no range.
    static const TFieldLimits<THNBelastung> limits{
        {&THNBelastung::FStaendigeLast, 0, 2000},
        {&THNBelastung::FTSBWStaendigeLast, 1, 5},
        {&THNBelastung::FVeraenderlicheLast, 0, 2000},
        {&THNBelastung::FTSBWVeraenderlicheLast, 1, 5},
    };
    return limits;
}

// Describes no fields of its own; what it stores comes from TScrewChoice.
VYX_PERSIST_DESCRIBE(THNSchrauben) {}

THNPosition* TSkarvelPositionList::NewHNPosition()
{
    // The new position is appended to the list by add, and the returned pointer refers into it.
    return add<THNPosition>();
}

VYX_PERSIST_DESCRIBE(THNPosition) {}

THNPosition::THNPosition() : TSkarvelPosition(TSkarvelApplication::HN) {}

TSkarvelPosition::TRecordList THNPosition::InputRecords()
{
    // These keys name the records in a saved file; RecordCaptions uses the same four keys.
    return {{QStringLiteral("FHaupttraeger"), &FHaupttraeger},
            {QStringLiteral("FNebentraeger"), &FNebentraeger},
            {QStringLiteral("FBelastung"), &FBelastung},
            {QStringLiteral("FSchrauben"), &FSchrauben}};
}

// The members page's main and secondary beam, the loads page and the screw page.
const TFieldCaptions& THNPosition::RecordCaptions() const
{
    // Both beams share the members page's caption; each one's second caption is the heading its
    // own FieldCaptions uses for every field.
    static const TFieldCaptions captions{
        {"FHaupttraeger", 20000014, 20000249},
        {"FNebentraeger", 20000014, 20000250},
        {"FBelastung", 20000024, 0},
        {"FSchrauben", 20000052, 0},
    };
    return captions;
}

// ---- captions of the fields on their input pages

// The main beam on the members page.
const TFieldCaptions& THNHaupttraeger::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FHoehe", 20000249, 20000016},
        {"FBreite", 20000249, 20000018},
        {"FFestigkeitsklasse", 20000249, 20000019},
    };
    return captions;
}

// The secondary beam on the members page.
const TFieldCaptions& THNNebentraeger::FieldCaptions()
{
    // Height, width and strength class carry the same field captions as on the main beam and
    // differ only by their heading; the angle has a caption of its own.
    static const TFieldCaptions captions{
        {"FHoehe", 20000250, 20000016},
        {"FBreite", 20000250, 20000018},
        {"FAnschlusswinkel", 20000250, 20000251},
        {"FFestigkeitsklasse", 20000250, 20000019},
    };
    return captions;
}

// The loads page.
const TFieldCaptions& THNBelastung::FieldCaptions()
{
    // Both partial factors share one caption and are told apart by the caption of their own force
    // as heading.
    static const TFieldCaptions captions{
        {"FNutzungsklasse", 0, 20000025},
        {"FStaendigeLast", 0, 20000027},
        {"FTSBWStaendigeLast", 20000027, 20000028},
        {"FVeraenderlicheLast", 0, 20000029},
        {"FTSBWVeraenderlicheLast", 20000029, 20000028},
        {"FKLED", 0, 20000030},
    };
    return captions;
}

} // namespace model
