// The beam strengthening position (module BA): an existing single-span beam strengthened by a second
// beam screwed on above or below it, with its deflection limits.
#pragma once

#include "engineering/timber/composite_beam.h"
#include "engineering/timber/design_loads.h"
#include "engineering/timber/member_verifications.h"
#include "model/message_list.h"
#include "model/positions/result_list.h"
#include "model/positions/screw_choice.h"
#include "model/project/skarvel_position.h"

#include <QString>

#include <cstdint>

namespace model {

class TScrew;
class TScrewArticle;

// The existing beam ("FBestandstraeger"). Sizes in mm.
class TBABestandstraeger : public TInputRecord<TBABestandstraeger>
{
    VYX_PERSIST_CLASS(TBABestandstraeger, TSkarvelInputRecord, "BAClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TBABestandstraeger>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    double FHoehe = 0;
    double FBreite = 0;
    QString FFestigkeitsklasse;
};

// The reinforcing beam ("FVerstaerkungstraeger"), on top of or below the existing beam. Sizes in mm.
class TBAVerstaerkungstraeger : public TInputRecord<TBAVerstaerkungstraeger>
{
    VYX_PERSIST_CLASS(TBAVerstaerkungstraeger, TSkarvelInputRecord, "BAClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TBAVerstaerkungstraeger>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    engineering::TAnordnung FAnordnung = engineering::antOben;
    double FHoehe = 0;
    double FBreite = 0;
    QString FFestigkeitsklasse;
};

// Support and span ("FAuflager"): support length in mm, span in m.
class TBAAuflager : public TInputRecord<TBAAuflager>
{
    VYX_PERSIST_CLASS(TBAAuflager, TSkarvelInputRecord, "BAClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TBAAuflager>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    double FLaenge = 0;
    double FStuetzweite = 0;
};

// Loads and deflection ("FBelastung"). Line loads in kN/m, precamber in whole mm. A deflection limit
// is the divisor n of span / n; while its flag is false the loads page keeps it at the design code's
// default, so it stays 0 ("not set") until the page sets it, and a limit that is not set fails the
// deflection check.
class TBABelastung : public TInputRecord<TBABelastung>
{
    VYX_PERSIST_CLASS(TBABelastung, TSkarvelInputRecord, "BAClasses")
public:
    // Leaves the three limits.
    void InitDefaultValues() override;
    static const TFieldLimits<TBABelastung>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();
    void CorrectValues(TRangeCorrection& aCorrection, const TBABelastung& aDefaults);

    engineering::TNKL FNutzungsklasse = engineering::nkl1;
    double FStaendigeLast = 0;
    double FTSBWStaendigeLast = 0;
    double FVeraenderlicheLast = 0;
    double FTSBWVeraenderlicheLast = 0;
    engineering::TKLED FKLED = engineering::Staendig;
    // Index of the chosen category of the combination factor ψ2 (a row of EN 1990, Table A1.1).
    std::int32_t FKombinationsbeiwert = 0;
    std::int32_t FUeberhoehung = 0; // precamber of the beam
    bool FIsUserDurchbiegung_winst = false;
    bool FIsUserDurchbiegung_wnetfin = false;
    bool FIsUserDurchbiegung_wfin = false;
    double FDurchbiegung_winst = 0;
    double FDurchbiegung_wnetfin = 0;
    double FDurchbiegung_wfin = 0;
};

// The screw choice ("FSchrauben").
class TBASchrauben : public TScrewChoice
{
    VYX_PERSIST_CLASS(TBASchrauben, TScrewChoice, "BAClasses")
};

namespace ba {

struct TNachweise
{
    engineering::TBemessungslastenLC2 FBemessungslasten;
    engineering::TQuerkraftBereichLC2 FQuerkraft;
    engineering::TQuerkraftBereichSchubLC2 FQuerkraftSchub;
    engineering::TMomentBereichLC2 FMoment;
    engineering::TNachweisSpannungenSchraubenBalkenaufdoppelung FSpannungenSchrauben;
    engineering::TNachweisDurchbiegung FDurchbiegung;
};

// The result of one screw article. Utilisations in percent, lengths and distances in mm; BT existing
// beam, VT reinforcing beam; k at the screw head, s at the tip.
struct TBAResult
{
    TMessageList FMessageList;
    TNachweise FNachweise;
    const TScrew* Screw = nullptr;          // catalogue object, not owned
    const TScrewArticle* Article = nullptr; // catalogue object, not owned
    bool IsPlausible = false;
    double MaxAuslastungHolz = 0;
    bool MaxAuslastungHolzOK = false;
    double MaxAuslastungSchrauben = 0;
    bool MaxAuslastungSchraubenOK = false;
    double MaxAuslastung = 0;
    bool MaxAuslastungOK = false;
    double Einbindetiefe_l_efk = 0;
    double Einbindetiefe_l_efs = 0;
    double Verankerungslaenge_l_adk = 0;
    double Verankerungslaenge_l_ads = 0;
    double Abstand_min_a_E90_BT = 0;
    double Abstand_min_a_E90_VT = 0;
    double Abstand_min_a_S90_BT = 0;
    double Abstand_min_a_S90_VT = 0;
    double Abstand_min_a_E0_BT = 0;
    double Abstand_min_a_E0_VT = 0;
    double Abstand_min_a_S0_BT = 0;
    double Abstand_min_a_S0_VT = 0;
    double Abstand_a_E90_BT = 0;
    double Abstand_a_E90_VT = 0;
    double Abstand_a_S90_BT = 0;
    double Abstand_a_S90_VT = 0;
    engineering::TSection2Double Abstand_a_S0{}; // support region, middle region
    double Montagemass_a_MD = 0;
    TAbstaendeTyp Abstaende = atSchraubenEC5;
    engineering::TSection2Integer AnzahlSchraubenBereich{}; // screws per region
    std::int32_t AnzahlSchrauben = 0;
    std::int32_t AnzahlSchraubenreihen = 0; // rows of screws
};

using TBAResultList = TRankedResultList<TBAResult, &TBAResult::Screw, &TBAResult::Article,
                                        &TBAResult::IsPlausible, &TBAResult::MaxAuslastung>;

} // namespace ba

class TBAPosition : public TSkarvelPosition, public TResultChoice<ba::TBAResultList>
{
    VYX_PERSIST_CLASS(TBAPosition, TSkarvelPosition, "BAClasses")
public:
    TBAPosition();

    TBABestandstraeger& Bestandstraeger() { return FBestandstraeger; }
    const TBABestandstraeger& Bestandstraeger() const { return FBestandstraeger; }
    TBAVerstaerkungstraeger& Verstaerkungstraeger() { return FVerstaerkungstraeger; }
    const TBAVerstaerkungstraeger& Verstaerkungstraeger() const { return FVerstaerkungstraeger; }
    TBAAuflager& Auflager() { return FAuflager; }
    const TBAAuflager& Auflager() const { return FAuflager; }
    TBABelastung& Belastung() { return FBelastung; }
    const TBABelastung& Belastung() const { return FBelastung; }
    TBASchrauben& Schrauben() { return FSchrauben; }
    const TBASchrauben& Schrauben() const { return FSchrauben; }

protected:
    TRecordList InputRecords() override;
    const TFieldCaptions& RecordCaptions() const override;

private:
    TBABestandstraeger FBestandstraeger;
    TBAVerstaerkungstraeger FVerstaerkungstraeger;
    TBAAuflager FAuflager;
    TBABelastung FBelastung;
    TBASchrauben FSchrauben;
};

} // namespace model
