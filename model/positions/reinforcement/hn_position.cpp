// The main and secondary beam joint position: defaults, keys and input ranges.
#include "model/positions/reinforcement/hn_position.h"

#include "model/project/persistent_enums.h"
#include "model/project/skarvel_position_list.h"

namespace model {

namespace {
const QString cGL24h = QStringLiteral("GL24h");
}

VYX_PERSIST_DESCRIBE(THNHaupttraeger)
{
    VYX_FIELDS(FHoehe, FBreite, FFestigkeitsklasse);
}

void THNHaupttraeger::InitDefaultValues()
{
    FHoehe = 400;
    FBreite = 200;
    FFestigkeitsklasse = cGL24h;
}

const TFieldLimits<THNHaupttraeger>& THNHaupttraeger::FieldLimits()
{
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
    FAnschlusswinkel = 90;
    FFestigkeitsklasse = cGL24h;
}

const TFieldLimits<THNNebentraeger>& THNNebentraeger::FieldLimits()
{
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
    FStaendigeLast = 1;
    FTSBWStaendigeLast = 1.35;
    FVeraenderlicheLast = 0;
    FTSBWVeraenderlicheLast = 1.5;
    FKLED = engineering::Mittel;
}

const TFieldLimits<THNBelastung>& THNBelastung::FieldLimits()
{
    static const TFieldLimits<THNBelastung> limits{
        {&THNBelastung::FStaendigeLast, 0, 2000},
        {&THNBelastung::FTSBWStaendigeLast, 1, 5},
        {&THNBelastung::FVeraenderlicheLast, 0, 2000},
        {&THNBelastung::FTSBWVeraenderlicheLast, 1, 5},
    };
    return limits;
}

VYX_PERSIST_DESCRIBE(THNSchrauben) {}

THNPosition* TSkarvelPositionList::NewHNPosition()
{
    return add<THNPosition>();
}

VYX_PERSIST_DESCRIBE(THNPosition) {}

THNPosition::THNPosition() : TSkarvelPosition(TSkarvelApplication::HN) {}

TSkarvelPosition::TRecordList THNPosition::InputRecords()
{
    return {{QStringLiteral("FHaupttraeger"), &FHaupttraeger},
            {QStringLiteral("FNebentraeger"), &FNebentraeger},
            {QStringLiteral("FBelastung"), &FBelastung},
            {QStringLiteral("FSchrauben"), &FSchrauben}};
}

} // namespace model
