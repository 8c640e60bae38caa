// The results of the general connection positions (not stored; the next calculation rebuilds
// them): the design loads, the verifications of one screw or nail article, the results and their
// lists, and the nails' own axial verifications.
#pragma once

#include "engineering/timber/calculation_abscheren.h"
#include "engineering/timber/design_types.h"
#include "engineering/timber/fastener_resistances.h"
#include "model/message_list.h"
#include "model/positions/result_list.h"

#include <cstdint>

namespace model {
class TScrew;
class TScrewArticle;
class TNail;
class TNailArticle;
} // namespace model

namespace model::al {

using engineering::TLC2Double;

// The design loads of one result, per load case: modification factor, axial force, shear forces
// along x and z, their resultant, the total force (kN) and its angle; and the angles between force
// and grain in the beam and in the side plate (degrees).
struct TBemessungslasten
{
    TLC2Double Fk_mod{};
    TLC2Double FN_d{};
    TLC2Double FV_dx{};
    TLC2Double FV_dz{};
    TLC2Double FV_d{};
    TLC2Double FF_d{};
    TLC2Double Falpha{};
    double Falpha_T = 0;
    double Falpha_Sl = 0;
};

// The interaction of axial and lateral load.
struct TNachweisInteraktion : engineering::TNachweis
{
    TLC2Double FF_d{};
    double Fn = 0;
    TLC2Double FF_vRd{};
};

// The verifications of one screw article.
struct TNachweisSchrauben
{
    engineering::TNachweis FZug;                                   // the axial part
    engineering::TNachweis FQuer;                                  // the lateral part
    engineering::TNachweisHerausziehen FHerausziehenTraeger;       // withdrawal in the beam
    engineering::TNachweisHerausziehen FHerausziehenSeitenlaschen; // withdrawal in the side plate
    engineering::TNachweisKopfdurchzug FKopfdurchzug;
    engineering::TNachweisZugfestigkeit FZugfestigkeitZug; // tensile strength under the axial part
    engineering::TNachweisAbscherenV2 FAbscheren;          // lateral capacity
    engineering::TNachweisZugfestigkeit FZugfestigkeitQuer;
    TNachweisInteraktion FInteraktion;
};

struct TNachweise
{
    TBemessungslasten FBemessungslasten;
    TNachweisSchrauben FSchrauben;
};

// The spacings of a result (mm): a_ + kind + place; kind E0 end distance, S0 spacing along the
// grain, E90 edge distance, S90 spacing across the grain; place T beam, Sl side plate, with o top,
// u bottom, l left, r right. The minimum set and the set used, then the installation dimensions of
// the fastener group to the left, right, bottom and top.
struct TALAbstaende
{
    double Abstand_min_a_E0To = 0;
    double Abstand_min_a_S0T = 0;
    double Abstand_min_a_E0Tu = 0;
    double Abstand_min_a_E90Tl = 0;
    double Abstand_min_a_S90T = 0;
    double Abstand_min_a_E90Tr = 0;
    double Abstand_min_a_E0Sll = 0;
    double Abstand_min_a_S0Sl = 0;
    double Abstand_min_a_E0Slr = 0;
    double Abstand_min_a_E0Slo = 0;
    double Abstand_min_a_E0Slu = 0;
    double Abstand_min_a_E90Slo = 0;
    double Abstand_min_a_S90Sl = 0;
    double Abstand_min_a_E90Slu = 0;
    double Abstand_min_a_E90Sll = 0;
    double Abstand_min_a_E90Slr = 0;
    double Abstand_a_E0To = 0;
    double Abstand_a_S0T = 0;
    double Abstand_a_E0Tu = 0;
    double Abstand_a_E90Tl = 0;
    double Abstand_a_S90T = 0;
    double Abstand_a_E90Tr = 0;
    double Abstand_a_E0Sll = 0;
    double Abstand_a_S0Sl = 0;
    double Abstand_a_E0Slr = 0;
    double Abstand_a_E0Slo = 0;
    double Abstand_a_E0Slu = 0;
    double Abstand_a_E90Slo = 0;
    double Abstand_a_S90Sl = 0;
    double Abstand_a_E90Slu = 0;
    double Abstand_a_E90Sll = 0;
    double Abstand_a_E90Slr = 0;
    double Montagemass_ml = 0;
    double Montagemass_mr = 0;
    double Montagemass_mu = 0;
    double Montagemass_mo = 0;
};

// The result of one screw article. Utilisations in percent, lengths in mm.
struct TALResult : TALAbstaende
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
    double Einbindetiefe_l_efSl = 0; // penetration depth in the side plate
    double Einbindetiefe_l_efT = 0;  // in the beam
    double Verankerungslaenge_l_adSl = 0;
    double Verankerungslaenge_l_adT = 0;
    std::int32_t AnzahlSchrauben_n0Sl = 0;  // along the 0-degree direction of the side plate
    std::int32_t AnzahlSchrauben_n90Sl = 0; // along the 90-degree direction
    std::int32_t AnzahlSchrauben = 0;       // per connection
    std::int32_t AnzahlSchraubenGesamt = 0;
};

using TALResultList = TRankedResultList<TALResult, &TALResult::Screw, &TALResult::Article,
                                        &TALResult::IsPlausible, &TALResult::MaxAuslastung>;

} // namespace model::al

namespace model::alnail {

using engineering::TLC2Double;

// An axial verification of the nails: design capacity per load case
// F_ax,α,Rd = k_mod · F_ax,α,Rk / γ_M and utilisation |F_d| / F_ax,α,Rd (EN 1995-1-1, 2.4.3 (2.17)); a
// compressive F_d adds the hint of engineering::AxialActionMagnitude.
// Forces in kN. The calculation fills the inputs and the admissible utilisation before Calc.
struct TAxialNailProof : engineering::TNachweis
{
    // γ_M is the partial factor of connections of the design code (EN 1995-1-1, Table 2.3), since
    // these are resistances of the fastener in the timber; FMaterial is kept for the report.
    void Calc();

    TLC2Double FV_d{}; // design force per load case
    double FF_axalphaRk = 0;
    TLC2Double Fk_mod{};
    engineering::TTCD FDesign = engineering::tcdEC;
    engineering::TTCM FMaterial = engineering::tcmNH;
    double Fgamma_M = 0;
    TLC2Double FF_axalphaRd{};
};

// Withdrawal of the nail thread from one member. Parameter N/mm², diameter and length mm.
struct TProofThread : TAxialNailProof
{
    double Fn = 0; // number of fasteners
    double Ff_axk = 0;
    double Fd = 0;
    double Fl_ef = 0;
};

// Head pull-through. Parameter N/mm², head diameter mm.
struct TProofHeadPullThrough : TAxialNailProof
{
    double Fn = 0;
    double Ff_headk = 0;
    double Fd_h = 0;
};

// The combined thread and head resistance in the side plate.
struct TProofThreadHeadPullThrough : TAxialNailProof
{
};

struct TProofShear : engineering::TNachweisAbscherenV2
{
};

struct TProofInteraction : engineering::TNachweis
{
};

struct TProofsFastener
{
    engineering::TNachweis FTension;
    TProofThread FThreadTraeger;       // in the beam
    TProofThread FThreadSeitenlaschen; // in the side plate
    TProofHeadPullThrough FHeadPullThrough;
    TProofThreadHeadPullThrough FThreadSeitenlaschenHeadPullThrough;
    TProofShear FShear;
    TProofInteraction FInteraction;
};

struct TProofs
{
    al::TBemessungslasten FBemessungslasten;
    TProofsFastener FFastener;
};

// The result of one nail article. Utilisations in percent, lengths in mm.
struct TALNailResult : al::TALAbstaende
{
    TMessageList FMessageList;
    TProofs FProofs;
    bool Allowed = false;                  // the nail's model passes the four model filters
    const TNail* Nail = nullptr;           // catalogue object, not owned
    const TNailArticle* Article = nullptr; // catalogue object, not owned
    bool IsPlausible = false;
    double MaxUtilizationFasteners = 0;
    bool MaxUtilizationFastenersOK = false;
    double MaxUtilization = 0;
    bool MaxUtilizationOK = false;
    double Verankerungslaenge_l_adSl = 0;
    double Verankerungslaenge_l_adT = 0;
    double Einbindetiefe_l_efSl = 0;
    double Einbindetiefe_l_efT = 0;
    double Einbindetiefe_l_efSlC = 0;
    double Einbindetiefe_l_efTC = 0;
    std::int32_t NumberFasteners_n0Sl = 0;
    std::int32_t NumberFasteners_n90Sl = 0;
    std::int32_t NumberFasteners = 0;
    std::int32_t NumberFastenersGesamt = 0;
};

using TALNailResultList =
    TRankedResultList<TALNailResult, &TALNailResult::Nail, &TALNailResult::Article,
                      &TALNailResult::IsPlausible, &TALNailResult::MaxUtilization, &TALNailResult::Allowed>;

} // namespace model::alnail
