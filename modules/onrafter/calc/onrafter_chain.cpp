// The parts of the on-rafter fastener chains that screws and nails share.
#include "modules/onrafter/calc/onrafter_chain.h"

#include "engineering/onrafter/on_rafter_insulation_verifications.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/calc/ad_common_calculation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace modules::onrafter {

using namespace engineering;

namespace {

// The uplift as a force on a suction fastener: its magnitude where it pulls (negative), nothing where
// it presses; a value that is not a number stays so.
double suctionForce(double fz)
{
    if (std::isnan(fz))
        return fz;
    return fz < 0 ? -fz : 0.0;
}

} // namespace

ChainInputs MakeChainInputs(const model::TADCommonPosition& p, double aShearAngle, TTCD aDesign,
                            const calculation::Catalogue& aCatalogue)
{
    const model::ad::TADCommonResult& r = p.Result();
    ChainInputs in;
    in.design = aDesign;
    in.roof = p.Gebaeude().FGebaeude;
    in.alpha = aShearAngle;
    in.sinAlpha = std::sin(aShearAngle * std::numbers::pi / 180.0);
    in.h_Kl = p.Konterlattung().FHoehe;
    in.b_Kl = p.Konterlattung().FBreite;
    in.h_S = p.Sparren().FHoehe;
    in.t_HI = p.Daemmstoff().FDicke;
    in.t_b = p.Schalung().GetDicke();
    in.sigma_HI = p.Daemmstoff().FDruckfestigkeit;
    in.e_r = p.Sparren().FAbstand / 1000;
    in.accidental = p.Belastung().FAussergewoehnlicheSchneelast;
    in.rafter = calculation::TimberOrUnknown(aCatalogue, p.Sparren().FFestigkeitsklasse);
    in.counterBatten = calculation::TimberOrUnknown(aCatalogue, p.Konterlattung().FFestigkeitsklasse);
    in.k_modc = r.k_modc;
    const double cosAlpha = std::sin((90.0 - aShearAngle) * std::numbers::pi / 180.0);
    const model::ad::TADCommonBemessungswerte& v = r.FBemessungswerte;
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < 6; ++i) {
            in.fShear[c][i] = v.Ffs[c][i] / cosAlpha;
            in.fShearW[c][i] = v.FfsW[c][i] / cosAlpha;
            in.fSuction[c][i] = suctionForce(v.Ffz_Z_oD[c][i]);
            in.fSuctionW[c][i] = suctionForce(v.FfzW_Z_oD[c][i]);
        }
    }
    return in;
}

void CalcPressungDaemmung(const model::TADCommonPosition& p, const ChainInputs& in, const TSection6Double& e,
                          TNachweisPressungDaemmungAufdach& n)
{
    const model::ad::TADCommonResult& r = p.Result();
    // The insulation record works in N and N/m²; the loads are in kN/m².
    n.Fsigma_d = in.sigma_HI;
    n.Fd = 1000 * r.FDeadLoads.Fg_kI;
    n.Fe_b = p.Dachlattung().FAbstand / 1000;
    n.Fe_r = in.e_r;
    n.Fs = 1000 * r.FSnowLoads.Fs;
    n.FsW = 1000 * r.FSnowLoads.FsW;
    n.Fs_Ad = 1000 * r.FSnowLoads.Fs_Ad;
    n.FsW_Ad = 1000 * r.FSnowLoads.FsW_Ad;
    n.Fbeta = p.Gebaeude().FNeigungTraufe;
    n.FbetaW = p.Gebaeude().FNeigungWalm;
    n.Fw_p = 1000 * TADCommonCalculation::GetMaxDachbereich(in.roof, r.FWindLoads.Fmax_w_k);
    n.Fe_s = e;
    n.Falpha = 90 - in.alpha;
    n.FE_HI = p.Daemmstoff().FEModul;
    n.Ft_HI = in.t_HI;
    n.Fh_Kl = in.h_Kl;
    n.Fb_Kl = in.b_Kl;
    n.FE = in.counterBatten.E_0mean;
    n.Fb_S = p.Sparren().FBreite;
    n.FAussergewoehnlich = in.accidental;
    n.FGebaeude = in.roof;
    n.FSchubholz = false;
    OnRafterInsulationVerifications::CalcNachweisPressungDaemmungAufdachOld(n);
}

void CalcSpannungKl(const model::TADCommonPosition& p, const ChainInputs& in,
                    const TNachweisPressungDaemmungAufdach& pd, TNachweisSpannungKlAufdach& n)
{
    const model::ad::TADCommonResult& r = p.Result();
    n.Ffs = r.FBemessungswerte.Ffs;
    n.FfsW = r.FBemessungswerte.FfsW;
    n.Fl_S = r.l_S;
    n.FlW_S = r.lW_S;
    n.FD_b = pd.FD_b;
    n.FS_b = pd.FS_b;
    n.FS_bAd = pd.FS_bAd;
    n.FSW_b = pd.FSW_b;
    n.FSW_bAd = pd.FSW_bAd;
    n.FW_b_ = pd.FW_b_;
    n.FD_s = pd.FD_s;
    n.FS_s = pd.FS_s;
    n.FS_sAd = pd.FS_sAd;
    n.FSW_s = pd.FSW_s;
    n.FSW_sAd = pd.FSW_sAd;
    n.Fl_char = pd.Fl_char;
    n.Fbeta = p.Gebaeude().FNeigungTraufe;
    n.FbetaW = p.Gebaeude().FNeigungWalm;
    n.FDesign = in.design;
    n.FHoeheUeberNN = p.Belastung().FHoeheUeberNN;
    // ψ_0 of snow follows h_0 for the Swiss annex: the value the snow calculation gave.
    n.FBezugshoehe_h_0 = r.FSnowLoads.FBezugshoehe_h_0;
    n.Falpha = in.alpha;
    n.Fk_mod = r.k_mod;
    n.Ff_mk = in.counterBatten.f_mk;
    n.Ff_c0k = in.counterBatten.f_c0k;
    n.Frho_k = in.counterBatten.rho_k;
    n.FMaterial = in.counterBatten.tcm;
    n.Ff_vk = DesignFactors::GetSchubUndTorsion_fvk(in.design, in.counterBatten.tcm, in.counterBatten.f_vk);
    n.Fb_Kl = in.b_Kl;
    n.Fh_Kl = in.h_Kl;
    n.FNKL = nkl2;
    n.FAussergewoehnlich = in.accidental;
    n.FGebaeude = in.roof;
    n.FSchubholz = false;
    OnRafterInsulationVerifications::CalcNachweisSpannungKlAufdach(n);
}

calculation::AreaMask CountingMask(TGebaeude aRoof)
{
    calculation::AreaMask mask{};
    for (int i = 0; i < CountingAreas(aRoof); ++i)
        mask[i] = true;
    return mask;
}

double FastenerUtilisation(TGebaeude aRoof, const TSection6Double& e_Calc, const TSection6Double& e,
                           bool& aNotComputable)
{
    return calculation::FastenerUtilisation(CountingMask(aRoof), e_Calc, e, aNotComputable);
}

void FastenerCounts(TGebaeude aRoof, const TSection6Double& A, const TSection6Double& e, double e_r,
                    TSection6Integer& aCounts, std::int32_t& aTotal)
{
    for (int i = 0; i < 6; ++i) {
        const double perFastener = e[i] * e_r; // m² of roof per fastener
        if (perFastener > 0 && std::isfinite(perFastener) && std::isfinite(A[i]))
            aCounts[i] = std::int32_t(std::ceil(A[i] / perFastener));
        else
            aCounts[i] = model::cAnzahlNichtBerechenbar;
    }
    aTotal = TADCommonCalculation::GetSumDachbereich(aRoof, aCounts);
}

double TimberUtilisation(const TNachweisPressungDaemmungAufdach& aPressung,
                         const TNachweisSpannungKlAufdach& aSpannung)
{
    double result = 0;
    for (int i = 0; i < 6; ++i) {
        for (const double u : {aPressung.FAuslastung[i], aSpannung.FAuslastung[i]}) {
            if (std::isnan(u))
                return u;
            result = std::max(result, u);
        }
    }
    return result;
}

} // namespace modules::onrafter
