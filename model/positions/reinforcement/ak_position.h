// The notch reinforcement position (module AK): a beam with a rectangular notch at its support,
// reinforced by screws against splitting in the notch corner.
#pragma once

#include "engineering/onrafter/nachweis_herausziehen_ausklinkung.h"
#include "engineering/timber/calculation_druck_rechtwinklig.h"
#include "engineering/timber/design_loads.h"
#include "engineering/timber/fastener_resistances.h"
#include "engineering/timber/member_verifications.h"
#include "model/message_list.h"
#include "model/positions/result_list.h"
#include "model/project/skarvel_position.h"

#include <QString>

#include <cstdint>

namespace model {

class TScrew;
class TScrewArticle;

// The beam ("FTraeger"). Sizes in mm.
class TAKTraeger : public TInputRecord<TAKTraeger>
{
    VYX_PERSIST_CLASS(TAKTraeger, TSkarvelInputRecord, "AKClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TAKTraeger>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    double FHoehe = 0;
    double FHoeheResttraeger = 0; // height of the remaining beam at the notch
    double FBreite = 0;
    QString FFestigkeitsklasse;
};

// The support ("FAuflager"). Sizes and distances in mm.
class TAKAuflager : public TInputRecord<TAKAuflager>
{
    VYX_PERSIST_CLASS(TAKAuflager, TSkarvelInputRecord, "AKClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TAKAuflager>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    double FAbstand = 0; // distance of the support as the members page shows it
    double FBreite = 0;
    double FLaenge = 0;
    double FUeberstand = 0; // overhang of the beam beyond the support
};

// The loads ("FBelastung"): support forces in kN, distance in mm.
class TAKBelastung : public TInputRecord<TAKBelastung>
{
    VYX_PERSIST_CLASS(TAKBelastung, TSkarvelInputRecord, "AKClasses")
public:
    void InitDefaultValues() override;
    static const TFieldLimits<TAKBelastung>& FieldLimits();
    static const TFieldCaptions& FieldCaptions();

    double FAbstandEinwirkung = 0;
    engineering::TNKL FNutzungsklasse = engineering::nkl1;
    double FStaendigeLast = 0;
    double FTSBWStaendigeLast = 0;
    double FVeraenderlicheLast = 0;
    double FTSBWVeraenderlicheLast = 0;
    engineering::TKLED FKLED = engineering::Staendig;
};

// The screw choice ("FSchrauben"): braced GUID texts of the catalogue and the arrangement.
class TAKSchrauben : public TInputRecord<TAKSchrauben>
{
    VYX_PERSIST_CLASS(TAKSchrauben, TSkarvelInputRecord, "AKClasses")
public:
    void InitDefaultValues() override;
    static const TFieldCaptions& FieldCaptions();

    bool FIsUserTyp = false;
    QString FTyp;
    bool FIsUserLaenge = false;
    QString FLaenge;
    engineering::TAnordnung FAnordnung = engineering::antOben; // top or bottom
};

namespace ak {

// The screw checks.
struct TNachweisSchrauben
{
    engineering::TBemessungslastenAusklinkungOld FBemessungslasten;
    engineering::TNachweisHerausziehenAusklinkung FHerausziehen; // above and below the crack
    engineering::TNachweisZugfestigkeit FZugfestigkeit;
};

struct TNachweise
{
    engineering::TBemessungslastenLC2 FBemessungslasten;
    engineering::TNachweisDruckRechtwinkligLC2 FAuflagerdruck;
    engineering::TNachweisSchubspannungOld FSchubspannungResttraeger;
    engineering::TNachweisSchubspannungAusklinkungOld FSchubspannungAusklinkung; // without reinforcement
    TNachweisSchrauben FSchrauben;
};

// The result of one screw article. Utilisations in percent, lengths and distances in mm; o and u
// above and below the area at risk of tension perpendicular to the grain.
struct TAKResult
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
    double Einbindetiefe_l_efo = 0;
    double Einbindetiefe_l_efu = 0;
    double Verankerungslaenge_l_ado = 0;
    double Verankerungslaenge_l_adu = 0;
    double Abstand_min_a_E0 = 0;
    double Abstand_min_a_E90 = 0;
    double Abstand_min_a_S90 = 0;
    double Abstand_a_E0 = 0;
    double Abstand_a_E90 = 0;
    double Abstand_a_S90 = 0;
    TAbstaendeTyp Abstaende = atSchraubenEC5;
    std::int32_t AnzahlSchrauben = 0;
};

using TAKResultList = TRankedResultList<TAKResult, &TAKResult::Screw, &TAKResult::Article,
                                        &TAKResult::IsPlausible, &TAKResult::MaxAuslastung>;

} // namespace ak

class TAKPosition : public TSkarvelPosition, public TResultChoice<ak::TAKResultList>
{
    VYX_PERSIST_CLASS(TAKPosition, TSkarvelPosition, "AKClasses")
public:
    TAKPosition();

    TAKTraeger& Traeger() { return FTraeger; }
    const TAKTraeger& Traeger() const { return FTraeger; }
    TAKAuflager& Auflager() { return FAuflager; }
    const TAKAuflager& Auflager() const { return FAuflager; }
    TAKBelastung& Belastung() { return FBelastung; }
    const TAKBelastung& Belastung() const { return FBelastung; }
    TAKSchrauben& Schrauben() { return FSchrauben; }
    const TAKSchrauben& Schrauben() const { return FSchrauben; }

protected:
    TRecordList InputRecords() override;
    const TFieldCaptions& RecordCaptions() const override;

private:
    TAKTraeger FTraeger;
    TAKAuflager FAuflager;
    TAKBelastung FBelastung;
    TAKSchrauben FSchrauben;
};

} // namespace model
