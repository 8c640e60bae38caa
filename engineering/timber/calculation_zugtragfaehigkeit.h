// Steel tensile capacity of a group of screws, F_t,Rd = n_ef f_tens,k / gamma_M, with
// formula text, verified per load case or against a single action.
#pragma once

#include "engineering/timber/design_types.h"

#include <QString>

namespace engineering {

struct TParameterZugtragfaehigkeit_F_tRd
{
    TTCD FDesign = tcdEC;
    bool Fn_ef_Gleich_n = false;
    bool Fn_ef_V2 = false;
    TWert Fn;       // in
    TWert Fn_ef;    // out
    TWert Ff_tensk; // characteristic tensile capacity of one screw (kN), in
    TWert FF_tRk;   // kN, out
    TWert Fgamma_M; // out
    TWert FF_tRd;   // kN, out
    QString FETA;
    bool FAussergewoehnlich = false;
    DesignMessages FMessages;

    void Init();
};

struct TNachweisZugtragfaehigkeitLC2V2 : TNachweisLC2V2
{
    TNachweisZugtragfaehigkeitLC2V2();
    TWertLC2 FV_d; // tensile force of the group per load case (kN)
    TParameterZugtragfaehigkeit_F_tRd FF_tRd;
};

struct TNachweisZugtragfaehigkeitV2 : TNachweisV2
{
    TNachweisZugtragfaehigkeitV2();
    TWert FV_d; // tensile force of the group (kN)
    TParameterZugtragfaehigkeit_F_tRd FF_tRd;
};

class TCalculationZugtragfaehigkeitLC2
{
public:
    static void Calc_F_tRd(TParameterZugtragfaehigkeit_F_tRd& aParameter);
    // eta_i = |V_d,i| / F_t,Rd * 100; a compressive force adds the hint of
    // AxialActionMagnitude.
    static void Calc_Auslastung(TNachweisZugtragfaehigkeitLC2V2& aNachweis);
};

class TCalculationZugtragfaehigkeit
{
public:
    static void Calc_F_tRd(TParameterZugtragfaehigkeit_F_tRd& aParameter);
    static void Calc_Auslastung(TNachweisZugtragfaehigkeitV2& aNachweis);
};

} // namespace engineering
