// The results of the on-rafter positions (not stored; the next calculation rebuilds them): the
// common result of a position, one result per screw or nail article with its verifications, and
// the result lists.
#pragma once

#include "engineering/loads/schneelast.h"
#include "engineering/loads/windlast.h"
#include "engineering/onrafter/on_rafter_dead_loads.h"
#include "engineering/onrafter/on_rafter_insulation_records.h"
#include "engineering/onrafter/on_rafter_load_combinations.h"
#include "engineering/timber/design_types.h"
#include "model/message_list.h"
#include "model/positions/result_list.h"

#include <cstdint>

namespace model {
class TScrew;
class TScrewArticle;
class TNail;
class TNailArticle;
} // namespace model

namespace model::ad {

using engineering::TLCCSection6Double;
using engineering::TSection6Double;
using engineering::TSection6Integer;

// The design values of the on-rafter calculation, per k_mod column and roof section; the
// module's calculation fills them and the verifications read them.
struct TADCommonBemessungswerte
{
    TLCCSection6Double Ffz_Z_mD{};
    TLCCSection6Double FfzW_Z_mD{};
    TLCCSection6Double Ffz_Z_oD{};
    TLCCSection6Double FfzW_Z_oD{};
    TLCCSection6Double Ffz_S{};
    TLCCSection6Double FfzW_S{};
    TLCCSection6Double Ffd_D{};
    TLCCSection6Double FfdW_D{};
    TLCCSection6Double Ffs{};
    TLCCSection6Double FfsW{};
    TLCCSection6Double Ffd_S{};
    TLCCSection6Double FfdW_S{};
    TLCCSection6Double Ffs_D{};
    TLCCSection6Double FfsW_D{};
};

// The result of a position as a whole. Lengths in mm.
struct TADCommonResult
{
    TMessageList FMessageList;
    engineering::TWindlast FWindLoads;
    engineering::TSchneelast FSnowLoads;
    engineering::TParameterOnRafterDeadLoads FDeadLoads;
    engineering::TParameterOnRafterLoadCombinationListGzT FLoadsGzT; // ultimate limit state
    TADCommonBemessungswerte FBemessungswerte;
    engineering::TLC6Double k_mod{};
    engineering::TLCCDouble k_modc{};
    double l_S = 0;
    double lW_S = 0;
    TSection6Double A{};         // per roof section
    double Abstand_a_E90_Kl = 0; // edge distance in the counter batten
    double Abstand_a_E90_S = 0;  // edge distance in the rafter
    double e_Min = 0;            // smallest screw spacing
    bool IsPlausible = false;
};

// The verifications of one screw article.
struct TNachweiseSchrauben
{
    engineering::TNachweisKopfdurchzugAufdach FKopfdurchzugKl;       // head pull-through, counter batten
    engineering::TNachweisHerausziehenKlAufdach FHerausziehenKl;     // withdrawal from the counter batten
    engineering::TNachweisHerausziehenSparrenAufdach FHerausziehenS; // withdrawal from the rafter
    engineering::TNachweisZugfestigkeitAufdach FZugfestigkeit;       // tensile strength of the screw
};

struct TNachweiseSchubSchrauben : TNachweiseSchrauben
{
    engineering::TNachweisPressungDaemmungAufdach FPressungDaemmung; // pressure on the insulation
    engineering::TNachweisSpannungKlAufdach FSpannungKl;             // stress in the counter batten
};

struct TNachweiseSogSchrauben : TNachweiseSchrauben
{
};

// The result of one screw article. Lengths and spacings in mm, utilisations in percent.
struct TADResultSchrauben
{
    TMessageList FMessageList;
    const TScrew* Screw = nullptr;          // catalogue object, not owned
    const TScrewArticle* Article = nullptr; // catalogue object, not owned
    bool IsPlausible = false;
    double l_ad_Kl = 0; // anchoring length in the counter batten
    double l_ef_Kl = 0; // effective thread length in the counter batten
    double l_ad_S = 0;  // the same in the rafter
    double l_ef_S = 0;
    TSection6Double e_Calc{}; // computed spacing per roof section
    TSection6Double e_Max{};  // largest allowed spacing
    TSection6Double e{};      // chosen spacing
    double MaxAuslastungHolz = 0;
    bool MaxAuslastungHolzOK = false;
    double MaxAuslastungSchrauben = 0;
    bool MaxAuslastungSchraubenOK = false;
    double MaxAuslastung = 0;
    bool MaxAuslastungOK = false;
    double Abstand_min_a_S0 = 0;        // along the grain
    double Abstand_min_a_E0 = 0;        // end distance
    double Abstand_min_a_E90 = 0;       // edge distance
    TSection6Integer AnzahlSchrauben{}; // screws per roof section
    std::int32_t AnzahlSchraubenGesamt = 0;
};

struct TADResultSchubSchrauben : TADResultSchrauben
{
    TNachweiseSchubSchrauben FNachweise;
};

struct TADResultSogSchrauben : TADResultSchrauben
{
    TNachweiseSogSchrauben FNachweise;
};

using TADResultListSchubSchrauben =
    TResultList<TADResultSchubSchrauben, &TADResultSchrauben::Screw, &TADResultSchrauben::Article>;
using TADResultListSogSchrauben =
    TResultList<TADResultSogSchrauben, &TADResultSchrauben::Screw, &TADResultSchrauben::Article>;

} // namespace model::ad

namespace model::adnail {

using engineering::TSection6Double;
using engineering::TSection6Integer;

// The verifications of one nail article.
struct TNachweiseNails
{
    engineering::TNachweisKopfdurchzugAufdach FKopfdurchzugKl;
    engineering::TNachweisHerausziehenSparrenAufdach FHerausziehenS;
};

struct TNachweiseSchubNails : TNachweiseNails
{
    engineering::TNachweisPressungDaemmungAufdach FPressungDaemmung;
    engineering::TNachweisSpannungKlAufdach FSpannungKl;
};

struct TNachweiseSogNails : TNachweiseNails
{
};

// The result of one nail article. Lengths and spacings in mm, utilisations in percent; CB in the
// counter batten, R in the rafter.
struct TADNailResultNails
{
    TMessageList FMessageList;
    const TNail* Nail = nullptr;           // catalogue object, not owned
    const TNailArticle* Article = nullptr; // catalogue object, not owned
    bool IsPlausible = false;
    double l_ad_Kl = 0;
    double l_ef_Kl = 0;
    double l_efC_Kl = 0;
    double l_ad_S = 0;
    double l_ef_S = 0;
    double l_efC_S = 0;
    TSection6Double e_Calc{};
    TSection6Double e_Max{};
    TSection6Double e{};
    double MaxAuslastungHolz = 0;
    bool MaxAuslastungHolzOK = false;
    double MaxAuslastungNails = 0;
    bool MaxAuslastungNailsOK = false;
    double MaxAuslastung = 0;
    bool MaxAuslastungOK = false;
    double Abstand_min_a_S0_CB = 0;
    double Abstand_min_a_S0_R = 0;
    double Abstand_min_a_E0 = 0;
    double Abstand_min_a_E90_CB = 0;
    double Abstand_min_a_E90_R = 0;
    TSection6Integer AnzahlNails{};
    std::int32_t AnzahlNailsGesamt = 0;
};

struct TADNailResultSchubNails : TADNailResultNails
{
    TNachweiseSchubNails FNachweise;
};

struct TADNailResultSogNails : TADNailResultNails
{
    TNachweiseSogNails FNachweise;
};

using TADNailResultListSchubNails =
    TResultList<TADNailResultSchubNails, &TADNailResultNails::Nail, &TADNailResultNails::Article>;
using TADNailResultListSogNails =
    TResultList<TADNailResultSogNails, &TADNailResultNails::Nail, &TADNailResultNails::Article>;

} // namespace model::adnail
