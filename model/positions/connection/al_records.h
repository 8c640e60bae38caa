// The input records of the general connection positions with screws and with nails: the beam, the
// side plates, the loads and the fastener choice.
#pragma once

#include "core/persistence/reflection.h"
#include "engineering/timber/design_types.h"
#include "model/project/skarvel_position.h"

#include <QString>

#include <cstdint>

namespace model {

// How the side plates sit on the beam; texts 20000737 to 20000740.
enum TAnordnungSeitenlaschen : std::uint8_t
{
    ans1Horizontal, // one side, horizontal
    ans1Vertikal,   // one side, vertical
    ans2Horizontal, // both sides, horizontal
    ans2Vertikal    // both sides, vertical
};
VYX_PERSIST_ENUM(TAnordnungSeitenlaschen, "ALCommonClasses", ans1Horizontal, ans1Vertikal, ans2Horizontal,
                 ans2Vertikal);

// The beam ("FTraeger"). Sizes and distances in mm.
class TALCommonTraeger : public TInputRecord<TALCommonTraeger>
{
    VYX_PERSIST_CLASS(TALCommonTraeger, TSkarvelInputRecord, "ALCommonClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TALCommonTraeger>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    double FHoehe = 0;
    double FBreite = 0;
    double FAbstandOben = 0;
    double FAbstandUnten = 0;
    QString FFestigkeitsklasse;    // strength class of the timber catalogue
    bool FSpaltgefaehrdet = false; // the timber is prone to splitting
};

// The side plates ("FSeitenlaschen"), of timber or steel. Sizes and distances in mm.
class TALCommonSeitenlaschen : public TInputRecord<TALCommonSeitenlaschen>
{
    VYX_PERSIST_CLASS(TALCommonSeitenlaschen, TSkarvelInputRecord, "ALCommonClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TALCommonSeitenlaschen>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    TAnordnungSeitenlaschen FAnordnung = ans1Horizontal;
    double FHoehe = 0;
    double FBreite = 0;
    double FAbstandOben = 0;
    double FAbstandUnten = 0;
    double FAbstandLinks = 0;
    double FAbstandRechts = 0;
    engineering::TBM FMaterial = engineering::Timber;
    QString FFestigkeitsklasse; // when the plates are of timber
    bool FSpaltgefaehrdet = false;
};

// The loads ("FBelastung"): components of the permanent and the variable load along the
// connection's axes in kN, with their partial factors.
class TALCommonBelastung : public TInputRecord<TALCommonBelastung>
{
    VYX_PERSIST_CLASS(TALCommonBelastung, TSkarvelInputRecord, "ALCommonClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TALCommonBelastung>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    engineering::TNKL FNutzungsklasse = engineering::nkl1;
    double FStaendigeLastX = 0;
    double FStaendigeLastY = 0;
    double FStaendigeLastZ = 0;
    bool FUserTSBWStaendigeLast = false; // the user sets the partial factor
    double FTSBWStaendigeLast = 0;
    double FVeraenderlicheLastX = 0;
    double FVeraenderlicheLastY = 0;
    double FVeraenderlicheLastZ = 0;
    bool FUserTSBWVeraenderlicheLast = false;
    double FTSBWVeraenderlicheLast = 0;
    engineering::TKLED FKLED = engineering::Staendig; // load-duration class of the variable load
};

// The fastener choice: "FSchrauben" in the screw position, "FFastener" in the nail position. The
// type and length fields hold braced GUID texts of the catalogue; the model filters are read by
// the nail module only. Angle in degrees.
class TALCommonFastener : public TInputRecord<TALCommonFastener>
{
    VYX_PERSIST_CLASS(TALCommonFastener, TSkarvelInputRecord, "ALCommonClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TALCommonFastener>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();
    TFieldCaption CaptionOf(const QString& aKey, const TCaptionContext& aContext) const override;

    bool FIsUserTyp = false;
    QString FTyp;
    bool FFilterModelC = false; // nails of NailModel_C take part
    bool FFilterModelA = false;
    bool FFilterModelB = false;
    bool FFilterModelD = false;
    bool FIsUserLaenge = false;
    QString FLaenge;
    engineering::TFastenerAlignment FAnordnung = engineering::saGerade;
    std::int32_t FWinkel = 0;      // screw-in angle of inclined or crossed fasteners
    bool FIsMindestanzahl = false; // at least two fasteners per connection
};

} // namespace model
