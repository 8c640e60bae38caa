// The on-rafter positions: insulation on rafters held by counter battens fastened with screws
// (module AD) or with nails (module ADNail).
#pragma once

#include "model/positions/onrafter/ad_common_records.h"
#include "model/positions/onrafter/ad_fasteners.h"
#include "model/positions/onrafter/ad_results.h"
#include "model/positions/onrafter/is_belastung.h"
#include "model/project/skarvel_position.h"

#include <QObject>

#include <functional>

namespace model {

// Called by the building page's editors right after they stored a changed building value; false
// means the page found the geometry impossible and said so, and the editor puts the previous value
// back.
using TOnGebaeudeChangedEvent = std::function<bool(QObject* aSender)>;

// What both on-rafter positions share: the building, the members, the loads and the common result
// of the last calculation.
class TADCommonPosition : public TSkarvelPosition
{
public:
    // Every record's defaults (the building's of a gable roof), and the position's insulation
    // thickness.
    void InitDefaultValues() override;

    TADCommonGebaeude& Gebaeude() { return FGebaeude; }
    const TADCommonGebaeude& Gebaeude() const { return FGebaeude; }
    TADCommonSparren& Sparren() { return FSparren; }
    const TADCommonSparren& Sparren() const { return FSparren; }
    TADCommonSchalung& Schalung() { return FSchalung; }
    const TADCommonSchalung& Schalung() const { return FSchalung; }
    TADCommonDaemmstoff& Daemmstoff() { return FDaemmstoff; }
    const TADCommonDaemmstoff& Daemmstoff() const { return FDaemmstoff; }
    TADCommonKonterlattung& Konterlattung() { return FKonterlattung; }
    const TADCommonKonterlattung& Konterlattung() const { return FKonterlattung; }
    TADCommonDachlattung& Dachlattung() { return FDachlattung; }
    const TADCommonDachlattung& Dachlattung() const { return FDachlattung; }
    TISBelastung& Belastung() { return FBelastung; }
    const TISBelastung& Belastung() const { return FBelastung; }
    ad::TADCommonResult& Result() { return FResult; }
    const ad::TADCommonResult& Result() const { return FResult; }

protected:
    TADCommonPosition(TSkarvelApplication aApplication, double aDaemmstoffDicke);
    const TFieldCaptions& RecordCaptions() const override;

    // The shared records and then the fastener record under its key.
    TRecordList commonRecordsAnd(const QString& aKey, TSkarvelInputRecord& aFasteners);

private:
    double FDaemmstoffDicke; // the position's insulation thickness default, mm
    TADCommonGebaeude FGebaeude;
    TADCommonSparren FSparren;
    TADCommonSchalung FSchalung;
    TADCommonDaemmstoff FDaemmstoff;
    TADCommonKonterlattung FKonterlattung;
    TADCommonDachlattung FDachlattung;
    TISBelastung FBelastung;
    ad::TADCommonResult FResult;
};

// On-rafter insulation with screws; the insulation defaults to 100 mm.
class TADPosition : public TADCommonPosition,
                    public TSchubSogResults<ad::TADResultListSchubSchrauben, ad::TADResultListSogSchrauben>
{
    VYX_PERSIST_CLASS(TADPosition, TSkarvelPosition, "ADClasses")
public:
    TADPosition();

    TADSchrauben& Schrauben() { return FSchrauben; }
    const TADSchrauben& Schrauben() const { return FSchrauben; }

protected:
    TRecordList InputRecords() override;

private:
    TADSchrauben FSchrauben;
};

// On-rafter insulation with nails; the insulation defaults to 35 mm.
class TADNailPosition
    : public TADCommonPosition,
      public TSchubSogResults<adnail::TADNailResultListSchubNails, adnail::TADNailResultListSogNails>
{
    VYX_PERSIST_CLASS(TADNailPosition, TSkarvelPosition, "ADNailClasses")
public:
    TADNailPosition();

    TADNails& Nails() { return FNails; }
    const TADNails& Nails() const { return FNails; }

protected:
    TRecordList InputRecords() override;

private:
    TADNails FNails;
};

} // namespace model
