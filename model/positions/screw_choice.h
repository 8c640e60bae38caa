// The screw choice that several positions store as it stands: the screw type and the screw
// article, each with the flag by which the user fixes it.
#pragma once

#include "model/project/skarvel_position.h"

#include <QString>

namespace model {

// "FSchrauben": braced GUID texts of a catalogue screw type and screw article; the calculation
// writes the screw it chose back into them unless the user fixed it.
class TScrewChoice : public TInputRecord<TScrewChoice>
{
    VYX_PERSIST_CLASS(TScrewChoice, TSkarvelInputRecord, "SkarvelClasses")
public:
    void InitDefaultValues() override;
    static const TFieldCaptions& FieldCaptions();

    bool FIsUserTyp = false;
    QString FTyp;
    bool FIsUserLaenge = false;
    QString FLaenge;
};

} // namespace model
