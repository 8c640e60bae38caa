// The on-rafter positions: defaults, project-file keys and the chosen results.
#include "model/positions/onrafter/ad_position.h"

#include "model/project/skarvel_position_list.h"

namespace model {

namespace {

const QString cGebaeude = QStringLiteral("FGebaeude");
const QString cSparren = QStringLiteral("FSparren");
const QString cSchalung = QStringLiteral("FSchalung");
const QString cDaemmstoff = QStringLiteral("FDaemmstoff");
const QString cKonterlattung = QStringLiteral("FKonterlattung");
const QString cDachlattung = QStringLiteral("FDachlattung");
const QString cBelastung = QStringLiteral("FBelastung");
const QString cSchrauben = QStringLiteral("FSchrauben");
const QString cNails = QStringLiteral("FNails");

// The position's insulation thickness defaults, mm.
constexpr double cDaemmstoffDickeSchrauben = 100;
constexpr double cDaemmstoffDickeNails = 35;

} // namespace

// ---- shared part -------------------------------------------------------------------

TADCommonPosition::TADCommonPosition(TSkarvelApplication aApplication, double aDaemmstoffDicke)
    : TSkarvelPosition(aApplication), FDaemmstoffDicke(aDaemmstoffDicke)
{}

void TADCommonPosition::InitDefaultValues()
{
    TSkarvelPosition::InitDefaultValues();
    FDaemmstoff.FDicke = FDaemmstoffDicke;
}

TSkarvelPosition::TRecordList TADCommonPosition::commonRecordsAnd(const QString& aKey,
                                                                  TSkarvelInputRecord& aFasteners)
{
    // The record's own defaults leave the insulation thickness, so a file without it keeps the
    // position's.
    return {{cGebaeude, &FGebaeude},           {cSparren, &FSparren},
            {cSchalung, &FSchalung},           {cDaemmstoff, &FDaemmstoff},
            {cKonterlattung, &FKonterlattung}, {cDachlattung, &FDachlattung},
            {cBelastung, &FBelastung},         {aKey, &aFasteners}};
}

// The building page, the members page's rafter, boarding and insulation, the battens page's counter
// battens and roof battens, the loads page, and the screw or the nail page.
const TFieldCaptions& TADCommonPosition::RecordCaptions() const
{
    static const TFieldCaptions captions{
        {"FGebaeude", 20000190, 0},
        {"FSparren", 20000014, 20000205},
        {"FSchalung", 20000014, 20000206},
        {"FDaemmstoff", 20000014, 20001206},
        {"FKonterlattung", 20000214, 20000207},
        {"FDachlattung", 20000214, 20000215},
        {"FBelastung", 20000024, 0},
        {"FSchrauben", 20000052, 0},
        {"FNails", 20000904, 0},
    };
    return captions;
}

// ---- screws --------------------------------------------------------------------------

TADPosition* TSkarvelPositionList::NewADPosition()
{
    return add<TADPosition>();
}

VYX_PERSIST_DESCRIBE(TADPosition) {}

TADPosition::TADPosition() : TADCommonPosition(TSkarvelApplication::AD, cDaemmstoffDickeSchrauben) {}

TSkarvelPosition::TRecordList TADPosition::InputRecords()
{
    return commonRecordsAnd(cSchrauben, FSchrauben);
}

// ---- nails ---------------------------------------------------------------------------

TADNailPosition* TSkarvelPositionList::NewADNailPosition()
{
    return add<TADNailPosition>();
}

VYX_PERSIST_DESCRIBE(TADNailPosition) {}

TADNailPosition::TADNailPosition() : TADCommonPosition(TSkarvelApplication::ADNail, cDaemmstoffDickeNails) {}

TSkarvelPosition::TRecordList TADNailPosition::InputRecords()
{
    return commonRecordsAnd(cNails, FNails);
}

} // namespace model
