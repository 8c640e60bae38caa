// The input records that the on-rafter positions with screws and with nails share: building,
// rafters, boarding, insulation, counter battens and roof battens.
#pragma once

#include "engineering/timber/design_types.h"
#include "model/project/skarvel_position.h"

#include <QString>

namespace model {

// The largest insulation thickness that may be entered, mm (on roofs and on walls).
inline constexpr double cMaxDickeDaemmstoff = 300;

// The building ("FGebaeude"). Lengths in m, pitches in degrees.
class TADCommonGebaeude : public TInputRecord<TADCommonGebaeude>
{
    VYX_PERSIST_CLASS(TADCommonGebaeude, TSkarvelInputRecord, "ADCommonClasses")
public:
    // The defaults of a position: a gable roof first.
    void InitDefaultValues() override { InitDefaultValues(true); }
    // With aDachform the roof form becomes a gable roof first; then the dimensions and pitches of
    // the current roof form are set (a flat roof keeps its values). The building page calls it
    // without aDachform after the user chose another roof form.
    void InitDefaultValues(bool aDachform);
    static const TFieldLimits<TADCommonGebaeude>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();
    TFieldCaption CaptionOf(const QString& aKey, const TCaptionContext& aContext) const override;

    engineering::TGebaeude FGebaeude = engineering::gdFlach; // roof form
    double FLaenge = 0;                                      // building length
    double FBreite = 0;                                      // building width
    double FHoehe = 0;                                       // building height
    double FUeberstandTraufe = 0;                            // roof overhang at the eaves
    double FUeberstandGiebelWalm = 0;                        // roof overhang at the gable or hip
    double FUeberstandFirst = 0;                             // overhang at the ridge (mono-pitch roof)
    double FNeigungTraufe = 0;                               // roof pitch
    double FNeigungWalm = 0;                                 // pitch of the hip faces
};

// The rafters ("FSparren"). Sizes in mm.
class TADCommonSparren : public TInputRecord<TADCommonSparren>
{
    VYX_PERSIST_CLASS(TADCommonSparren, TSkarvelInputRecord, "ADCommonClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TADCommonSparren>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    double FHoehe = 0;          // rafter depth
    double FBreite = 0;         // rafter width
    double FAbstand = 0;        // rafter spacing
    QString FFestigkeitsklasse; // strength class of the timber catalogue
};

// The boarding on the rafters ("FSchalung"). Thickness in mm.
class TADCommonSchalung : public TInputRecord<TADCommonSchalung>
{
    VYX_PERSIST_CLASS(TADCommonSchalung, TSkarvelInputRecord, "ADCommonClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TADCommonSchalung>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();
    // The thickness the drawings and the calculation use: 0 without boarding.
    double GetDicke() const { return FVorhanden ? FDicke : 0.0; }

    bool FVorhanden = false; // boarding present
    double FDicke = 0;
};

// The insulation ("FDaemmstoff"). Thickness in mm, strength and modulus in N/mm², density in
// kg/m³. The thickness default belongs to the position (it differs between screws and nails), so
// InitDefaultValues leaves it.
class TADCommonDaemmstoff : public TInputRecord<TADCommonDaemmstoff>
{
    VYX_PERSIST_CLASS(TADCommonDaemmstoff, TSkarvelInputRecord, "ADCommonClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TADCommonDaemmstoff>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    QString FHersteller;  // manufacturer
    QString FBezeichnung; // product name
    double FDicke = 0;
    double FDruckfestigkeit = 0; // compressive strength
    double FEModul = 0;          // modulus of elasticity
    double FRohdichte = 0;       // density
    QString FGUID;               // catalogue product the values came from; empty when typed in
};

// The counter battens ("FKonterlattung"). Sizes in mm.
class TADCommonKonterlattung : public TInputRecord<TADCommonKonterlattung>
{
    VYX_PERSIST_CLASS(TADCommonKonterlattung, TSkarvelInputRecord, "ADCommonClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TADCommonKonterlattung>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    double FHoehe = 0;
    double FBreite = 0;
    QString FFestigkeitsklasse;
};

// The roof battens ("FDachlattung"). Sizes in mm.
class TADCommonDachlattung : public TInputRecord<TADCommonDachlattung>
{
    VYX_PERSIST_CLASS(TADCommonDachlattung, TSkarvelInputRecord, "ADCommonClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TADCommonDachlattung>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    double FHoehe = 0;
    double FBreite = 0;
    double FAbstand = 0; // batten spacing
    QString FFestigkeitsklasse;
};

} // namespace model
