// The support reinforcement position (module AV): a beam support reinforced against compression
// perpendicular to the grain by fully threaded screws driven in above the support.
#pragma once

#include "engineering/timber/calculation_druck_rechtwinklig.h"
#include "engineering/timber/calculation_druck_rechtwinklig_verstaerkt.h"
#include "engineering/timber/design_loads.h"
#include "model/message_list.h"
#include "model/positions/result_list.h"
#include "model/project/skarvel_position.h"

#include <QString>

#include <cstdint>

namespace model {

class TScrew;
class TScrewArticle;

// The beam ("FTraeger"). Sizes in mm.
class TAVTraeger : public TInputRecord<TAVTraeger>
{
    VYX_PERSIST_CLASS(TAVTraeger, TSkarvelInputRecord, "AVClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TAVTraeger>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    double FHoehe = 0;
    double FBreite = 0;
    QString FFestigkeitsklasse;
};

// The pressure distribution plate between support and beam ("FDruckverteilungsplatte"). It is not
// verified; its required thickness is left to the user. Thickness in mm.
class TAVDruckverteilungsplatte : public TInputRecord<TAVDruckverteilungsplatte>
{
    VYX_PERSIST_CLASS(TAVDruckverteilungsplatte, TSkarvelInputRecord, "AVClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TAVDruckverteilungsplatte>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    double FDicke = 0;
};

// The support ("FAuflager"). Sizes in mm.
class TAVAuflager : public TInputRecord<TAVAuflager>
{
    VYX_PERSIST_CLASS(TAVAuflager, TSkarvelInputRecord, "AVClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TAVAuflager>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    engineering::TAuflager FAuflager = engineering::aufZwischen; // intermediate or end support
    double FBreite = 0;                                          // across the beam
    double FLaenge = 0;                                          // along the beam
    double FUeberstand = 0;                                      // overhang of the beam beyond the support
};

// The loads ("FBelastung"): support forces in kN, distance in mm.
class TAVBelastung : public TInputRecord<TAVBelastung>
{
    VYX_PERSIST_CLASS(TAVBelastung, TSkarvelInputRecord, "AVClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TAVBelastung>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();
    void CorrectValues(TRangeCorrection& aCorrection, const TAVBelastung& aDefaults);

    double FAbstandEinwirkung = 0; // distance of the load application
    engineering::TNKL FNutzungsklasse = engineering::nkl1;
    double FStaendigeLast = 0;
    double FTSBWStaendigeLast = 0;
    double FVeraenderlicheLast = 0;
    double FTSBWVeraenderlicheLast = 0;
    engineering::TKLED FKLED = engineering::Staendig;
    bool FUserBeiwertKc90 = false; // the user gives k_c,90
    double FBeiwertKc90 = 0;       // 1 to 1.75 (EN 1995-1-1, 6.1.5); 0 while the user gives none
    QString FBeiwertKc90Norm;      // reference text of k_c,90
};

// The screw choice ("FSchrauben"): braced GUID texts of the catalogue; least spacings in mm.
class TAVSchrauben : public TInputRecord<TAVSchrauben>
{
    VYX_PERSIST_CLASS(TAVSchrauben, TSkarvelInputRecord, "AVClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TAVSchrauben>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    bool FIsUserTyp = false;
    QString FTyp;
    bool FIsUserLaenge = false;
    QString FLaenge;
    double FMinAbstand0 = 0;  // least distance of the screws from the support edges along the beam
    double FMinAbstand90 = 0; // the same across the beam; both may be 0
};

namespace av {

struct TNachweise
{
    engineering::TBemessungslastenLC2 FBemessungslasten;
    engineering::TNachweisDruckRechtwinkligLC2 FAuflagerdruck;                     // without reinforcement
    engineering::TNachweisDruckRechtwinkligVerstaerktLC2 FAuflagerdruckVerstaerkt; // with the screws
};

// The result of one screw article. Utilisations in percent, lengths and distances in mm.
struct TAVResult
{
    TMessageList FMessageList;
    TNachweise FNachweise;
    const TScrew* Screw = nullptr;          // catalogue object, not owned
    const TScrewArticle* Article = nullptr; // catalogue object, not owned
    bool IsPlausible = false;
    double MaxAuslastungSchrauben = 0;
    bool MaxAuslastungSchraubenOK = false;
    double MaxAuslastung = 0;
    bool MaxAuslastungOK = false;
    double Einbindetiefe_l_ef = 0;
    double Verankerungslaenge_l_ad = 0;
    double Abstand_min_a_E0 = 0;
    double Abstand_min_a_S0 = 0;
    double Abstand_min_a_E90 = 0;
    double Abstand_min_a_S90 = 0;
    double Abstand_a_A = 0; // distance of the screws to the support
    double Abstand_a_E0 = 0;
    double Abstand_a_S0 = 0;
    double Abstand_a_E90 = 0;
    double Abstand_a_S90 = 0;
    TAbstaendeTyp Abstaende = atSchraubenEC5;
    std::int32_t AnzahlSchrauben_0 = 0;  // along the beam
    std::int32_t AnzahlSchrauben_90 = 0; // across the beam
    std::int32_t AnzahlSchrauben = 0;
};

using TAVResultList = TRankedResultList<TAVResult, &TAVResult::Screw, &TAVResult::Article,
                                        &TAVResult::IsPlausible, &TAVResult::MaxAuslastung>;

} // namespace av

class TAVPosition : public TSkarvelPosition, public TResultChoice<av::TAVResultList>
{
    VYX_PERSIST_CLASS(TAVPosition, TSkarvelPosition, "AVClasses")
public:
    TAVPosition();

    TAVTraeger& Traeger() { return FTraeger; }
    const TAVTraeger& Traeger() const { return FTraeger; }
    TAVDruckverteilungsplatte& Druckverteilungsplatte() { return FDruckverteilungsplatte; }
    const TAVDruckverteilungsplatte& Druckverteilungsplatte() const { return FDruckverteilungsplatte; }
    TAVAuflager& Auflager() { return FAuflager; }
    const TAVAuflager& Auflager() const { return FAuflager; }
    TAVBelastung& Belastung() { return FBelastung; }
    const TAVBelastung& Belastung() const { return FBelastung; }
    TAVSchrauben& Schrauben() { return FSchrauben; }
    const TAVSchrauben& Schrauben() const { return FSchrauben; }

protected:
    TRecordList InputRecords() override;
    const TFieldCaptions& RecordCaptions() const override;

private:
    TAVTraeger FTraeger;
    TAVDruckverteilungsplatte FDruckverteilungsplatte;
    TAVAuflager FAuflager;
    TAVBelastung FBelastung;
    TAVSchrauben FSchrauben;
};

} // namespace model
