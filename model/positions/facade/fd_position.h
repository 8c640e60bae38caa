// The facade position (module FD): insulation boards held on the timber posts of a wall by counter
// battens and support battens, fastened by shear and suction screws under dead load and wind.
#pragma once

#include "engineering/facade/common_facade.h"
#include "engineering/loads/windlast.h"
#include "engineering/timber/design_types.h"
#include "model/message_list.h"
#include "model/positions/onrafter/ad_common_records.h"
#include "model/positions/onrafter/ad_fasteners.h"
#include "model/positions/onrafter/is_belastung.h"
#include "model/positions/result_list.h"
#include "model/project/skarvel_position.h"

#include <QString>

#include <cstdint>

namespace model {

class TScrew;
class TScrewArticle;

// The building ("FGebaeude"): roof form, dimensions in m, pitches in degrees, and which of the four
// walls are designed.
class TFDGebaeude : public TInputRecord<TFDGebaeude>
{
    VYX_PERSIST_CLASS(TFDGebaeude, TSkarvelInputRecord, "FDClasses")
public:
    void InitDefaultValues() override { InitDefaultValues(true); }
    // With aDachform the roof form becomes a gable roof first; then the dimensions of the current
    // roof form (a flat roof included) are set, and all four walls are selected.
    void InitDefaultValues(bool aDachform);
    static const TFieldLimits<TFDGebaeude>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();
    TFieldCaption CaptionOf(const QString& aKey, const TCaptionContext& aContext) const override;

    engineering::TGebaeude FGebaeude = engineering::gdFlach;
    double FLaenge = 0;
    double FBreite = 0;
    double FHoehe = 0;
    double FNeigungTraufe = 0;
    double FNeigungWalm = 0;
    bool FLangeSeite1 = false; // the first long wall is designed
    bool FLangeSeite2 = false;
    bool FBreiteSeite1 = false; // the first short wall is designed
    bool FBreiteSeite2 = false;
};

// The posts of the wall ("FPfosten"): the fields, keys and defaults of on-rafter rafters.
class TFDPfosten : public TADCommonSparren
{
    VYX_PERSIST_CLASS(TFDPfosten, TADCommonSparren, "FDClasses")
public:
    TFieldCaption CaptionOf(const QString& aKey, const TCaptionContext& aContext) const override;
};

// The boarding ("FSchalung"). Thickness in mm.
class TFDSchalung : public TInputRecord<TFDSchalung>
{
    VYX_PERSIST_CLASS(TFDSchalung, TSkarvelInputRecord, "FDClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TFDSchalung>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    double FDicke = 0;
};

// The insulation ("FDaemmstoff"). Thickness in mm, strength and modulus in N/mm², density in kg/m³.
class TFDDaemmstoff : public TInputRecord<TFDDaemmstoff>
{
    VYX_PERSIST_CLASS(TFDDaemmstoff, TSkarvelInputRecord, "FDClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TFDDaemmstoff>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    QString FHersteller;
    QString FBezeichnung;
    double FDicke = 0;
    double FDruckfestigkeit = 0;
    double FEModul = 0;
    double FRohdichte = 0;
};

// The counter battens ("FKonterlattung"), as on a roof.
class TFDKonterlattung : public TADCommonKonterlattung
{
    VYX_PERSIST_CLASS(TFDKonterlattung, TADCommonKonterlattung, "FDClasses")
};

// The support battens ("FTraglattung"): the fields, keys and defaults of on-rafter roof battens.
class TFDTraglattung : public TADCommonDachlattung
{
    VYX_PERSIST_CLASS(TFDTraglattung, TADCommonDachlattung, "FDClasses")
public:
    TFieldCaption CaptionOf(const QString& aKey, const TCaptionContext& aContext) const override;
};

// The screws ("FSchrauben"): the fields, keys and defaults of the on-rafter screws.
class TFDSchrauben : public TADSchrauben
{
    VYX_PERSIST_CLASS(TFDSchrauben, TADSchrauben, "FDClasses")
public:
    TFieldCaption CaptionOf(const QString& aKey, const TCaptionContext& aContext) const override;
};

namespace fd {

using engineering::TFacadeWindbereichDetailDouble;
using engineering::TFacadeWindbereichDouble;

// The wind areas of the walls: lengths (m), zone areas (m²), external pressure coefficients c_pe,1
// and wind pressures (kN/m²) per area.
struct TFDWindbereiche
{
    TFacadeWindbereichDouble FLaenge{};
    TFacadeWindbereichDetailDouble FLaenge_ll{};
    TFacadeWindbereichDetailDouble FLaenge_lw{};
    TFacadeWindbereichDetailDouble FFlaeche_Al1{};
    TFacadeWindbereichDetailDouble FFlaeche_Al2{};
    TFacadeWindbereichDetailDouble FFlaeche_Aw1{};
    TFacadeWindbereichDetailDouble FFlaeche_Aw2{};
    TFacadeWindbereichDouble Fmin_c_pe1{};
    TFacadeWindbereichDouble Fmax_c_pe1{};
    TFacadeWindbereichDouble Fmin_w_e{};
    TFacadeWindbereichDouble Fmax_w_e{};
};

struct TFDEigenlast
{
    double Fg_k_mD = 0;
    double Fg_k_oD = 0;
};

struct TFDBemessungswerte
{
    TFacadeWindbereichDouble Ff_p_Schubschrauben{};
    TFacadeWindbereichDouble Ff_s_Sogschrauben{};
    TFacadeWindbereichDouble Ff_s_Daemmung{};
    double Ff_p_Daemmung = 0;
    TFacadeWindbereichDouble Ff_s_Konterlatte{};
    double Ff_p_Konterlatte = 0;
};

// The result of the position as a whole. Distances in mm; Uk is the substructure (the post).
struct TFDResult
{
    TMessageList FMessageList;
    engineering::TWindlast FWindlast;
    TFDWindbereiche FWindbereiche;
    TFDEigenlast FEigenlast;
    TFDBemessungswerte FBemessungswerte;
    engineering::TLC2Double k_mod{};
    double Abstand_a_E90_Kl = 0;
    double Abstand_a_E90_Uk = 0;
    double e_Min = 0;
    bool IsPlausible = false;
};

struct TNachweiseSchrauben
{
    engineering::TNachweisKopfdurchzugFassade FKopfdurchzugKl;
    engineering::TNachweisHerausziehenKlFassade FHerausziehenKl;
    engineering::TNachweisHerausziehenUkFassade FHerausziehenUk; // withdrawal from the post
    engineering::TNachweisZugfestigkeitFassade FZugfestigkeit;
};

struct TNachweiseSchubSchrauben : TNachweiseSchrauben
{
    engineering::TNachweisPressungDaemmungFassade FPressungDaemmung;
    engineering::TNachweisSpannungKlFassade FSpannungKl;
};

struct TNachweiseSogSchrauben : TNachweiseSchrauben
{
};

// The result of one screw article. Lengths and minimum spacings in mm, spacings e per wind area in m,
// utilisations in percent.
struct TFDResultSchrauben
{
    TMessageList FMessageList;
    const TScrew* Screw = nullptr;          // catalogue object, not owned
    const TScrewArticle* Article = nullptr; // catalogue object, not owned
    bool IsPlausible = false;
    double l_ad_Kl = 0;
    double l_ef_Kl = 0;
    double l_ad_Uk = 0;
    double l_ef_Uk = 0;
    TFacadeWindbereichDouble e_Calc{}; // per wind area
    TFacadeWindbereichDouble e_Max{};
    TFacadeWindbereichDouble e{};
    double MaxAuslastungHolz = 0;
    bool MaxAuslastungHolzOK = false;
    double MaxAuslastungSchrauben = 0;
    bool MaxAuslastungSchraubenOK = false;
    double MaxAuslastung = 0;
    bool MaxAuslastungOK = false;
    double Abstand_min_a_S0 = 0;
    double Abstand_min_a_E0 = 0;
    double Abstand_min_a_E90 = 0;
    std::int32_t AnzahlSchraubenGesamt = 0;
};

struct TFDResultSchubSchrauben : TFDResultSchrauben
{
    TNachweiseSchubSchrauben FNachweise;
};

struct TFDResultSogSchrauben : TFDResultSchrauben
{
    TNachweiseSogSchrauben FNachweise;
};

using TFDResultListSchubSchrauben =
    TResultList<TFDResultSchubSchrauben, &TFDResultSchrauben::Screw, &TFDResultSchrauben::Article>;
using TFDResultListSogSchrauben =
    TResultList<TFDResultSogSchrauben, &TFDResultSchrauben::Screw, &TFDResultSchrauben::Article>;

} // namespace fd

class TFDPosition : public TSkarvelPosition,
                    public TSchubSogResults<fd::TFDResultListSchubSchrauben, fd::TFDResultListSogSchrauben>
{
    VYX_PERSIST_CLASS(TFDPosition, TSkarvelPosition, "FDClasses")
public:
    TFDPosition();

    TFDGebaeude& Gebaeude() { return FGebaeude; }
    const TFDGebaeude& Gebaeude() const { return FGebaeude; }
    TFDPfosten& Pfosten() { return FPfosten; }
    const TFDPfosten& Pfosten() const { return FPfosten; }
    TFDSchalung& Schalung() { return FSchalung; }
    const TFDSchalung& Schalung() const { return FSchalung; }
    TFDDaemmstoff& Daemmstoff() { return FDaemmstoff; }
    const TFDDaemmstoff& Daemmstoff() const { return FDaemmstoff; }
    TFDKonterlattung& Konterlattung() { return FKonterlattung; }
    const TFDKonterlattung& Konterlattung() const { return FKonterlattung; }
    TFDTraglattung& Traglattung() { return FTraglattung; }
    const TFDTraglattung& Traglattung() const { return FTraglattung; }
    TISBelastung& Belastung() { return FBelastung; }
    const TISBelastung& Belastung() const { return FBelastung; }
    TFDSchrauben& Schrauben() { return FSchrauben; }
    const TFDSchrauben& Schrauben() const { return FSchrauben; }
    const fd::TFDResult& Result() const { return FResult; }
    fd::TFDResult& Result() { return FResult; }

protected:
    TRecordList InputRecords() override;
    const TFieldCaptions& RecordCaptions() const override;

private:
    TFDGebaeude FGebaeude;
    TFDPfosten FPfosten;
    TFDSchalung FSchalung;
    TFDDaemmstoff FDaemmstoff;
    TFDKonterlattung FKonterlattung;
    TFDTraglattung FTraglattung;
    TISBelastung FBelastung;
    TFDSchrauben FSchrauben;
    fd::TFDResult FResult;
};

} // namespace model
