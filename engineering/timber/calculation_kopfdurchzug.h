// Head pull-through of a group of screws (EN 1995-1-1 (8.40b)), with every step as
// formula text for the report.
#pragma once

#include "engineering/timber/design_types.h"

#include <QString>

namespace engineering {

struct TParameterKopfdurchzug_F_axalphaRd
{
    TTCD FDesign = tcdEC;
    TTCM FMaterial = tcmNH; // member under the head
    bool Fn_ef_Gleich_n = false;
    bool Fn_ef_V2 = false;
    TWert Fn;
    TWert Fn_ef;
    TWert Ff_headk; // N/mm²
    TWert Fd_h;     // mm
    TWert Frho_k;   // kg/m³
    // Density that f_head,k belongs to (kg/m³); 0 means none given, then 350.
    TWert Frho_a;
    TWert FF_axalphaRk; // kN
    TWertLC2 Fk_mod;
    TNKL FNKL = nkl1;
    TKLED FKLED = Staendig;
    TWert Fgamma_M;
    TWertLC2 FF_axalphaRd; // kN
    QString FETA;
    DesignMessages FMessages;

    void Init();
};

struct TNachweisKopfdurchzugV2 : TNachweisLC2V2
{
    TNachweisKopfdurchzugV2();
    TWertLC2 FV_d; // axial force of the group per load case (kN)
    TParameterKopfdurchzug_F_axalphaRd FF_axalphaRd;
};

class TCalculationKopfdurchzug
{
public:
    static void Calc_F_axalphaRd(TParameterKopfdurchzug_F_axalphaRd& aParameter);
    // eta_i = |V_d,i| / F_ax,alpha,Rd,i * 100; a compressive force adds the hint of
    // AxialActionMagnitude. A resistance of zero fails.
    static void Calc_Auslastung(TNachweisKopfdurchzugV2& aNachweis);
};

} // namespace engineering
