// The withdrawal side of the insulation screw records that the on-rafter and the facade records name
// alike: the thread below the head in the counter batten, and the thread in the member below the
// insulation.
#pragma once

#include "calculation/catalogue_adapter.h"
#include "engineering/timber/fastener_resistances.h"

#include <algorithm>

namespace calculation {

// Withdrawal of the thread below the head from the counter batten, EN 1995-1-1 (8.40a) with n_ef = 1
// and F_ax,α,Rk in kN. It counts only for full and double threads whose thread below the head may carry.
template <class Record>
void SetBattenWithdrawal(Record& r, const ScrewValues& s, double l_ef, double aAngle, double rho_k)
{
    CatalogueAdapter::fill(r, s);
    r.FNachweisGefuehrt = (s.thread == engineering::TScrewThreadType::Full ||
                           s.thread == engineering::TScrewThreadType::Double) &&
                          s.withdrawalHead;
    r.Fn_ef = 1;
    r.Fl_ef = l_ef;
    r.Falpha = aAngle;
    r.Frho_k = rho_k;
    r.FF_axalphaRk = engineering::FastenerResistances::GetHerausziehenSchraubenI_F_axalphaRk(
                         r.Fn_ef, s.f_axk, s.d, l_ef, aAngle, rho_k, s.rho_a) /
                     1000;
}

// Withdrawal from the member below the insulation (thickness t_HI mm, compressive strength f_HI N/mm²):
// (8.40a) with n_ef = 1, times k_1 = min(1, 200 / t_HI) for thick and k_2 = min(1, f_HI / 0.12) for soft
// insulation; F_ax,α,Rk in kN.
template <class Record>
void SetMemberWithdrawal(Record& r, const ScrewValues& s, double l_ef, double aAngle, double rho_k,
                         double t_HI, double f_HI)
{
    CatalogueAdapter::fill(r, s);
    r.Fn_ef = 1;
    r.Fl_ef = l_ef;
    r.Falpha = aAngle;
    r.Frho_k = rho_k;
    r.Fk_1 = std::min(1.0, 200 / t_HI);
    r.Fk_2 = std::min(1.0, f_HI / 0.12);
    r.FF_axalphaRk = engineering::FastenerResistances::GetHerausziehenSchraubenIAufdach_F_axalphaRk(
                         r.Fn_ef, s.f_axk, s.d, l_ef, r.Fk_1, r.Fk_2, aAngle, rho_k, s.rho_a) /
                     1000;
}

} // namespace calculation
