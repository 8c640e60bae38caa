// The fastener choice of the on-rafter positions: shear and suction screws, or nails.
#pragma once

#include "model/project/skarvel_position.h"

#include <QString>

#include <cstdint>

namespace model {

// The screws of the on-rafter screw position ("FSchrauben"). The type and length fields hold the
// braced GUID texts of a catalogue screw type and screw article; the calculation writes the
// fasteners it chose back into them, and a set FIsUser... flag fixes the user's choice.
class TADSchrauben : public TInputRecord<TADSchrauben>
{
    VYX_PERSIST_CLASS(TADSchrauben, TSkarvelInputRecord, "ADClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TADSchrauben>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    bool FUseSameScrew = false; // the suction screws are of the shear screws' type
    bool FIsUserTypSchub = false;
    QString FTypSchub;
    bool FIsUserLaengeSchub = false;
    QString FLaengeSchub;
    std::int32_t FEinschraubwinkelSchub = 0; // screw-in angle of the shear screws, degrees
    bool FIsUserTypSog = false;
    QString FTypSog;
    bool FIsUserLaengeSog = false;
    QString FLaengeSog;
};

// The nails of the on-rafter nail position ("FNails"): as the screws, with nail types and nail
// articles; the shear angle keeps the screws' key "FEinschraubwinkelSchub".
class TADNails : public TInputRecord<TADNails>
{
    VYX_PERSIST_CLASS(TADNails, TSkarvelInputRecord, "ADNailClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TADNails>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    bool FUseSameNail = true;
    bool FIsUserTypSchub = false;
    QString FTypSchub;
    bool FIsUserLaengeSchub = false;
    QString FLaengeSchub;
    std::int32_t FWinkelSchub = 0; // angle of the shear nails, degrees
    bool FIsUserTypSog = false;
    QString FTypSog;
    bool FIsUserLaengeSog = false;
    QString FLaengeSog;
};

} // namespace model
