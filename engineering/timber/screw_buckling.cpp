// The buckling chain of an axially compressed screw.
#include "engineering/timber/screw_buckling.h"

#include <cmath>
#include <numbers>

namespace engineering::detail {

bool IsUsableTensileCapacity(double F_tensk)
{
    return F_tensk > 0 && !std::isnan(F_tensk);
}

ScrewBuckling ComputeScrewBuckling(double d_1, double f_yk, double d, double rho_k, double alpha, double E_S,
                                   double F_tensk)
{
    using std::numbers::pi;
    ScrewBuckling r;
    const double coreArea = pi * d_1 * d_1 / 4.0;
    const double tensileLimit = IsUsableTensileCapacity(F_tensk) ? F_tensk / coreArea : 0.0;
    r.capped = tensileLimit < f_yk;
    r.f_yk = r.capped ? tensileLimit : f_yk;
    r.N_plk = coreArea * r.f_yk;
    r.c_h = (0.19 + 0.012 * d) * rho_k * (alpha + 90.0) / 180.0;
    r.I_S = pi * std::pow(d_1, 4) / 64.0;
    r.N_kik = std::sqrt(r.c_h * E_S * r.I_S);
    r.valid = r.N_kik > 0 && std::isfinite(r.N_kik) && std::isfinite(r.N_plk);
    if (!r.valid) {
        r.lambda_k = 0;
        r.kappa_c = 0;
        return r;
    }
    r.lambda_k = std::sqrt(r.N_plk / r.N_kik);
    if (r.lambda_k <= 0.2) {
        r.kappa_c = 1.0;
        return r;
    }
    r.use_k = true;
    r.k = 0.5 * (1.0 + 0.49 * (r.lambda_k - 0.2) + r.lambda_k * r.lambda_k);
    r.kappa_c = 1.0 / (r.k + std::sqrt(r.k * r.k - r.lambda_k * r.lambda_k));
    return r;
}

} // namespace engineering::detail
