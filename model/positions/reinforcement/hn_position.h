// The main and secondary beam joint position (module HN): a secondary beam hung on a main beam by
// pairs of crossed screws, one in compression and one in tension.
#pragma once

#include "engineering/timber/calculation_ausknicken.h"
#include "engineering/timber/calculation_gewinde.h"
#include "engineering/timber/calculation_kopfdurchzug.h"
#include "engineering/timber/calculation_zugtragfaehigkeit.h"
#include "engineering/timber/design_loads.h"
#include "model/message_list.h"
#include "model/positions/result_list.h"
#include "model/positions/screw_choice.h"
#include "model/project/skarvel_position.h"

#include <QString>

#include <cstdint>

namespace model {

class TScrew;
class TScrewArticle;

// The main beam ("FHaupttraeger"). Sizes in mm.
class THNHaupttraeger : public TInputRecord<THNHaupttraeger>
{
    VYX_PERSIST_CLASS(THNHaupttraeger, TSkarvelInputRecord, "HNClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<THNHaupttraeger>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    double FHoehe = 0;
    double FBreite = 0;
    QString FFestigkeitsklasse;
};

// The secondary beam ("FNebentraeger"). Sizes in mm, angle in degrees.
class THNNebentraeger : public TInputRecord<THNNebentraeger>
{
    VYX_PERSIST_CLASS(THNNebentraeger, TSkarvelInputRecord, "HNClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<THNNebentraeger>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    double FHoehe = 0;
    double FBreite = 0;
    double FAnschlusswinkel = 0; // angle between the beams, 45 to 90
    QString FFestigkeitsklasse;
};

// The loads ("FBelastung"): end forces of the secondary beam in kN.
class THNBelastung : public TInputRecord<THNBelastung>
{
    VYX_PERSIST_CLASS(THNBelastung, TSkarvelInputRecord, "HNClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<THNBelastung>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    engineering::TNKL FNutzungsklasse = engineering::nkl1;
    double FStaendigeLast = 0;
    double FTSBWStaendigeLast = 0;
    double FVeraenderlicheLast = 0;
    double FTSBWVeraenderlicheLast = 0;
    engineering::TKLED FKLED = engineering::Staendig;
};

// The screw choice ("FSchrauben").
class THNSchrauben : public TScrewChoice
{
    VYX_PERSIST_CLASS(THNSchrauben, TScrewChoice, "HNClasses")
};

namespace hn {

// The compression screw: thread resistance and buckling in each beam (NT secondary, HT main beam).
struct TProofsScrew1
{
    engineering::TNachweisGewindeV2 FThreadNT;
    engineering::TNachweisGewindeV2 FThreadHT;
    engineering::TNachweisAusknickenV2 FBucklingNT;
    engineering::TNachweisAusknickenV2 FBucklingHT;
};

// The tension screw.
struct TProofsScrew2
{
    engineering::TNachweisKopfdurchzugV2 FHeadHT;
    engineering::TNachweisGewindeV2 FThreadHT;
    engineering::TNachweisGewindeV2 FThreadNT;
    engineering::TNachweisZugtragfaehigkeitLC2V2 FTensile;
};

struct TProofScrews
{
    engineering::TBemessungslastenHauptNebentraeger FBemessungslasten;
    TProofsScrew1 FScrew1;
    TProofsScrew2 FScrew2;
};

struct TNachweise
{
    engineering::TBemessungslastenLC2 FBemessungslasten;
    TProofScrews FScrews;
};

// The result of one screw article. Utilisations in percent, lengths and distances in mm; SC is the
// distance between the two crossing screws.
struct THNResult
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
    double Verankerungslaenge_l_adk = 0; // at the head side
    double Verankerungslaenge_l_ads = 0; // at the tip side
    double Abstand_min_a_E0_NT = 0;
    double Abstand_min_a_E90_NT = 0;
    double Abstand_min_a_S90_NT = 0;
    double Abstand_min_a_E90_HT = 0;
    double Abstand_min_a_S0_HT = 0;
    double Abstand_min_a_SC = 0;
    double Abstand_a_E0_NT = 0;
    double Abstand_a_E90_NT = 0;
    double Abstand_a_S90_NT = 0;
    double Abstand_a_E90_HT = 0;
    double Abstand_a_S0_HT = 0;
    double Abstand_a_SC = 0;
    double Montagemass_a_MD = 0;
    double Min_z = 0;
    TAbstaendeTyp Abstaende = atSchraubenEC5;
    std::int32_t AnzahlSchrauben = 0;
};

using THNResultList = TRankedResultList<THNResult, &THNResult::Screw, &THNResult::Article,
                                        &THNResult::IsPlausible, &THNResult::MaxAuslastung>;

} // namespace hn

class THNPosition : public TSkarvelPosition, public TResultChoice<hn::THNResultList>
{
    VYX_PERSIST_CLASS(THNPosition, TSkarvelPosition, "HNClasses")
public:
    THNPosition();

    THNHaupttraeger& Haupttraeger() { return FHaupttraeger; }
    const THNHaupttraeger& Haupttraeger() const { return FHaupttraeger; }
    THNNebentraeger& Nebentraeger() { return FNebentraeger; }
    const THNNebentraeger& Nebentraeger() const { return FNebentraeger; }
    THNBelastung& Belastung() { return FBelastung; }
    const THNBelastung& Belastung() const { return FBelastung; }
    THNSchrauben& Schrauben() { return FSchrauben; }
    const THNSchrauben& Schrauben() const { return FSchrauben; }

protected:
    TRecordList InputRecords() override;
    const TFieldCaptions& RecordCaptions() const override;

private:
    THNHaupttraeger FHaupttraeger;
    THNNebentraeger FNebentraeger;
    THNBelastung FBelastung;
    THNSchrauben FSchrauben;
};

} // namespace model
