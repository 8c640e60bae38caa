// The general connection positions: defaults, project-file keys and the chosen result.
#include "model/positions/connection/al_position.h"

#include "model/project/skarvel_position_list.h"

namespace model {

namespace {
const QString cTraeger = QStringLiteral("FTraeger");
const QString cSeitenlaschen = QStringLiteral("FSeitenlaschen");
const QString cBelastung = QStringLiteral("FBelastung");
} // namespace

TALCommonPosition::TALCommonPosition(TSkarvelApplication aApplication, QString aFastenerKey)
    : TSkarvelPosition(aApplication), FFastenerKey(std::move(aFastenerKey))
{}

TSkarvelPosition::TRecordList TALCommonPosition::InputRecords()
{
    return {{cTraeger, &FTraeger},
            {cSeitenlaschen, &FSeitenlaschen},
            {cBelastung, &FBelastung},
            {FFastenerKey, &FFastener}};
}

// The members page's beam and side plates, the loads page, and the fastener page of the screw or
// the nail module.
const TFieldCaptions& TALCommonPosition::RecordCaptions() const
{
    static const TFieldCaptions captions{
        {"FTraeger", 20000014, 20000015}, {"FSeitenlaschen", 20000014, 20000733},
        {"FBelastung", 20000024, 0},      {"FSchrauben", 20000052, 0},
        {"FFastener", 20001047, 0},
    };
    return captions;
}

TALPosition* TSkarvelPositionList::NewALPosition()
{
    return add<TALPosition>();
}

VYX_PERSIST_DESCRIBE(TALPosition) {}

TALPosition::TALPosition() : TALCommonPosition(TSkarvelApplication::AL, QStringLiteral("FSchrauben")) {}

TALNailPosition* TSkarvelPositionList::NewALNailPosition()
{
    return add<TALNailPosition>();
}

VYX_PERSIST_DESCRIBE(TALNailPosition) {}

TALNailPosition::TALNailPosition()
    : TALCommonPosition(TSkarvelApplication::ALNail, QStringLiteral("FFastener"))
{}

} // namespace model
