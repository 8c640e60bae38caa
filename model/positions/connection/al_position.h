// The general connection positions: a timber beam joined with side plates of timber or steel by a
// group of screws (module AL) or nails (module ALNail).
#pragma once

#include "model/catalogue/image_assignments.h"
#include "model/positions/connection/al_records.h"
#include "model/positions/connection/al_results.h"
#include "model/project/skarvel_position.h"

namespace model {

// The four input records both modules share; the fastener choice is stored under its own key in
// each module.
class TALCommonPosition : public TSkarvelPosition
{
public:
    TALCommonTraeger& Traeger() { return FTraeger; }
    const TALCommonTraeger& Traeger() const { return FTraeger; }
    TALCommonSeitenlaschen& Seitenlaschen() { return FSeitenlaschen; }
    const TALCommonSeitenlaschen& Seitenlaschen() const { return FSeitenlaschen; }
    TALCommonBelastung& Belastung() { return FBelastung; }
    const TALCommonBelastung& Belastung() const { return FBelastung; }
    TALCommonFastener& Fastener() { return FFastener; }
    const TALCommonFastener& Fastener() const { return FFastener; }

protected:
    TALCommonPosition(TSkarvelApplication aApplication, QString aFastenerKey);
    TRecordList InputRecords() override;
    const TFieldCaptions& RecordCaptions() const override;

private:
    QString FFastenerKey;
    TALCommonTraeger FTraeger;
    TALCommonSeitenlaschen FSeitenlaschen;
    TALCommonBelastung FBelastung;
    TALCommonFastener FFastener;
};

// With screws; the fastener choice is stored as "FSchrauben".
class TALPosition : public TALCommonPosition, public TResultChoice<al::TALResultList>
{
    VYX_PERSIST_CLASS(TALPosition, TSkarvelPosition, "ALClasses")
public:
    TALPosition();
};

// With nails; the fastener choice is stored as "FFastener".
class TALNailPosition : public TALCommonPosition, public TResultChoice<alnail::TALNailResultList>
{
    VYX_PERSIST_CLASS(TALNailPosition, TSkarvelPosition, "ALNailClasses")
public:
    TALNailPosition();

    // The image-list index under which each nail picture was added for the nail choice.
    TImageAssignments& ImageAssignments() { return FImageAssignments; }

private:
    TImageAssignments FImageAssignments;
};

} // namespace model
