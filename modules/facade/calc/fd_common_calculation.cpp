// The facade load step: wind areas, peak velocity pressure, pressure coefficients and wind pressures,
// dead loads, design values, k_mod and edge distances; and the checks of the position.
#include "modules/facade/calc/fd_calculation.h"

#include "calculation/calc_messages.h"
#include "calculation/site_checks.h"
#include "engineering/loads/common_windlasten.h"
#include "model/message_list.h"
#include "model/positions/facade/fd_position.h"
#include "modules/facade/calc/fd_check_gebaeude.h"
#include "modules/facade/calc/windlast_eu.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace modules::facade {

using namespace engineering;
using namespace calculation;
using model::TMessageType;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// cos α of the shear screws. The angle (whole degrees) goes to radians through a single-precision value,
// so cos 90° comes out a little below 0, not 0.
double cosShearAngle(const model::TFDPosition& p)
{
    const float radians = float(double(p.Schrauben().FEinschraubwinkelSchub) * std::numbers::pi / 180.0);
    return std::cos(double(radians));
}

// A cosine that the design line load of the shear screws may be divided by.
bool usableCosine(double aCos)
{
    return aCos > 1e-9;
}

TBuildingLength metres(double aValue)
{
    return TBuildingLength(aValue, TLengthUnit_Large::lu_m);
}

} // namespace

bool InputsBlockDesign(const model::TFDPosition& p, TTCD aDesign)
{
    return aDesign != tcdEC_DE || !(p.Pfosten().FAbstand > 0) || !usableCosine(cosShearAngle(p));
}

void AddPositionMessages(const model::TFDPosition& p, TTCD aDesign, const calculation::Catalogue& aCatalogue,
                         model::TMessageList& aList)
{
    if (aDesign != tcdEC_DE)
        aList.NewMessage(msgNurDeutscheNorm, TMessageType::Error);
    const model::TFDGebaeude& g = p.Gebaeude();
    if (!g.FLangeSeite1 && !g.FLangeSeite2 && !g.FBreiteSeite1 && !g.FBreiteSeite2)
        aList.NewMessage(msgKeineGebaeudeseite, TMessageType::Error);
    // The building page refuses such a building; a project file may still hold one. Each rule it
    // fails has its message.
    const TFDGebaeudeCheck gebaeude = CheckGebaeude(g);
    if (gebaeude.TraufeUnterGelaende)
        aList.NewMessage(msgTraufeUnterGelaende, TMessageType::Error);
    if (gebaeude.WalmflaechenUeberlappen)
        aList.NewMessage(msgWalmflaechenUeberlappen, TMessageType::Error);
    AddSiteMessages(p.Belastung(), g.FHoehe, aDesign, aCatalogue.loadZones, aList);
    // A post spacing of 0 is too small too: the dead load of the counter batten is divided by it.
    if (!(p.Pfosten().FAbstand > 0) || p.Pfosten().FAbstand < p.Pfosten().FBreite)
        aList.NewMessage(msgPfostenabstand, TMessageType::Error);
    if (!usableCosine(cosShearAngle(p)))
        aList.NewMessage(msgEinschraubwinkelSchub, TMessageType::Error);

    // What the load step could not determine: its loads are not numbers, so no proof passes.
    AddLoadMessages(aList, p.Result().FWindlast.FMessages);
    for (const QString* klasse : {&p.Pfosten().FFestigkeitsklasse, &p.Konterlattung().FFestigkeitsklasse,
                                  &p.Traglattung().FFestigkeitsklasse})
        if (!aCatalogue.findTimber(*klasse))
            aList.NewMessage(msgFestigkeitsklasseFehlt, TMessageType::Error);
}

TFDCalculation::TFDCalculation(const calculation::Catalogue& aCatalogue, model::TFDPosition& aPosition,
                               TTCD aDesign)
    : FCatalogue(aCatalogue), FDesign(aDesign), FPosition(aPosition)
{}

void TFDCalculation::CalcCommonFD()
{
    CalcLaengeWindbereiche();
    CalcLaengeWindbereicheDetail();
    CalcFlaecheWindbereiche();
    CalcWindlastenFD();
    CalcAussendruckbeiwerte();
    CalcWinddruck();
    CalcEigenlastenFD();
    CalcBemessungswerteFD();
    CalcModifikationsbeiwerteFD();
    CalcRandabstaende();
}

void TFDCalculation::CalcWindlastenFD()
{
    model::TISBelastung& b = FPosition.Belastung();
    TWindlast& w = FPosition.Result().FWindlast;
    StartWindlast(w, b, FPosition.Gebaeude().FHoehe, FDesign);
    if (FDesign != tcdEC_DE) {
        // The wind loads of the facade exist for the German code only (the position checks say so).
        w.FBoeengeschwindigkeitsdruck_q_p = nan;
        return;
    }
    TCommonWindlasten::CalcWindlastenFacade(w);
    // q_p goes back into the load record for the load page; a value the library could not determine
    // (NaN, with its message) must not replace what the user entered.
    if (std::isfinite(w.FBoeengeschwindigkeitsdruck_q_p))
        b.FWindlast = w.FBoeengeschwindigkeitsdruck_q_p;
}

void TFDCalculation::CalcAussendruckbeiwerte()
{
    using B = TWindlast_EU::TBereich;
    using F = TWindlast_EU::TFaktor;
    const model::TFDGebaeude& g = FPosition.Gebaeude();
    model::fd::TFDWindbereiche& w = FPosition.Result().FWindbereiche;
    TWindlast_EU cpe;
    cpe.SetHoeheGebaeude(metres(g.FHoehe));
    cpe.SetLaengeGebaeuded(metres(g.FBreite));
    cpe.SetLaengeGebaeudeb(metres(g.FLaenge));
    // The long walls with h/b = H/L, the wide walls with h/d = H/B; suction in A, B, C, pressure in D.
    for (const auto& [first, faktor] :
         {std::pair{int(TFacadeWindbereich::lA), F::h_b}, std::pair{int(TFacadeWindbereich::wA), F::h_d}}) {
        const B zones[] = {B::A, B::B, B::C};
        for (int z = 0; z < 3; ++z) {
            w.Fmin_c_pe1[first + z] = cpe.Getcpe(zones[z], TWindlast_EU::Tc_pe::c_pe1, faktor);
            w.Fmax_c_pe1[first + z] = cpe.Getcpe(B::D, TWindlast_EU::Tc_pe::c_pe1, faktor);
        }
    }
}

void TFDCalculation::CalcWinddruck()
{
    // q_p of this run: the entered value, the library's, or NaN where neither could be had.
    const double q_p = FPosition.Result().FWindlast.FBoeengeschwindigkeitsdruck_q_p;
    model::fd::TFDWindbereiche& w = FPosition.Result().FWindbereiche;
    for (int i = 0; i < 6; ++i) {
        w.Fmin_w_e[i] = q_p * w.Fmin_c_pe1[i];
        w.Fmax_w_e[i] = q_p * w.Fmax_c_pe1[i];
    }
}

void TFDCalculation::CalcEigenlastenFD()
{
    const model::TFDKonterlattung& kl = FPosition.Konterlattung();
    const model::TFDDaemmstoff& d = FPosition.Daemmstoff();
    const double rho_Kl = TimberOrUnknown(FCatalogue, kl.FFestigkeitsklasse).rho_k;
    const double e_P = FPosition.Pfosten().FAbstand / 1000;
    // ρ/100 is the unit weight in kN/m³; the counter batten is spread over the post spacing.
    const double g_Kl = e_P > 0 ? rho_Kl / 100 * (kl.FBreite / 1000) * (kl.FHoehe / 1000) / e_P : nan;
    const double g_Bekl = FPosition.Belastung().FEigengewicht;
    model::fd::TFDEigenlast& g = FPosition.Result().FEigenlast;
    g.Fg_k_mD = g_Kl + d.FRohdichte / 100 * (d.FDicke / 1000) + g_Bekl;
    g.Fg_k_oD = g_Kl + g_Bekl;
}

void TFDCalculation::CalcBemessungswerteFD()
{
    model::fd::TFDResult& r = FPosition.Result();
    model::fd::TFDBemessungswerte& v = r.FBemessungswerte;
    if (InputsBlockDesign(FPosition, FDesign)) {
        v.Ff_p_Schubschrauben.fill(nan);
        v.Ff_s_Sogschrauben.fill(nan);
        v.Ff_s_Daemmung.fill(nan);
        v.Ff_s_Konterlatte.fill(nan);
        v.Ff_p_Daemmung = v.Ff_p_Konterlatte = nan;
        return;
    }
    const double gamma_G = GetTeilsicherheitsbeiwert_gamma(FDesign, staendig);
    const double gamma_Q = GetTeilsicherheitsbeiwert_gamma(FDesign, veraenderlich);
    const double e_P = FPosition.Pfosten().FAbstand / 1000;
    const double g_k = r.FEigenlast.Fg_k_mD;
    // The shear screws carry the dead load along their axis at the angle α to the wall.
    const double f_p = g_k * gamma_G * e_P / cosShearAngle(FPosition);
    const model::fd::TFDWindbereiche& w = r.FWindbereiche;
    for (int i = 0; i < 6; ++i) {
        v.Ff_p_Schubschrauben[i] = f_p;
        v.Ff_s_Sogschrauben[i] = std::fabs(w.Fmin_w_e[i]) * gamma_Q * e_P;
        v.Ff_s_Daemmung[i] = w.Fmax_w_e[i] * gamma_Q;
        v.Ff_s_Konterlatte[i] = w.Fmax_w_e[i] * gamma_Q;
    }
    v.Ff_p_Daemmung = v.Ff_p_Konterlatte = gamma_G * g_k;
}

void TFDCalculation::CalcModifikationsbeiwerteFD()
{
    TLC2Double& k_mod = FPosition.Result().k_mod;
    k_mod[0] = GetModifikationsbeiwert_k_mod(FDesign, nkl2, Staendig);
    k_mod[1] = std::max(k_mod[0], GetModifikationsbeiwertWind_k_mod(FDesign, nkl2));
}

void TFDCalculation::CalcRandabstaende()
{
    // The screws sit on the centre lines of the counter batten and the post.
    FPosition.Result().Abstand_a_E90_Kl = FPosition.Konterlattung().FBreite / 2;
    FPosition.Result().Abstand_a_E90_Uk = FPosition.Pfosten().FBreite / 2;
}

} // namespace modules::facade
