// First-generation fastener resistances of EN 1995-1-1: withdrawal, head pull-through,
// tensile capacity, embedment strength, effective numbers, Johansen modes for steel-to-
// timber and timber-to-timber joints, screw buckling, and the screw verifications built
// on them.
#pragma once

#include "engineering/timber/design_types.h"
#include "engineering/timber/fastener_kind.h"

#include <QString>

namespace engineering {

// Density that the withdrawal and head pull-through parameters are usually given for.
constexpr double cRho_a_Default = 350.0;

// Withdrawal of the thread (forces in kN).
struct TNachweisHerausziehen : TNachweis
{
    TLC2Double FV_d{};
    TLC2Double Fk_mod{};
    QString Fk_mod_Norm;
    TTCD FDesign = tcdEC;
    TTCM FMaterial = tcmNH; // member that holds the thread
    double Fgamma_M = 0;
    QString Fgamma_M_Norm;
    double Fn = 0;
    double Fn_ef = 0;
    QString Fn_ef_Norm;
    double Ff_axk = 0; // N/mm²
    QString Ff_axk_Norm;
    double Fd = 0; // mm
    QString Fd_Norm;
    double Fl_ef = 0;  // mm
    double Falpha = 0; // degrees, screw axis to grain
    double Frho_k = 0; // kg/m³
    double Frho_a = 0; // kg/m³, density belonging to f_ax,k; 0 = none given
    QString Frho_a_Norm;
    double FF_axalphaRk = 0; // kN, input of the verification
    QString FF_axalphaRk_Norm;
    TLC2Double FF_axalphaRd{}; // kN
    double Fk_ax = 0;
};

// Pushing-in of the thread.
struct TNachweisHineindruecken : TNachweisHerausziehen
{
};

// Head pull-through (forces in kN).
struct TNachweisKopfdurchzug : TNachweis
{
    TLC2Double FV_d{};
    TLC2Double Fk_mod{};
    TLC2String Fk_mod_Norm;
    TTCD FDesign = tcdEC;
    TTCM FMaterial = tcmNH;
    double Fgamma_M = 0;
    QString Fgamma_M_Norm;
    double Fn = 0;
    double Fn_ef = 0;
    QString Fn_ef_Norm;
    double Fd_h = 0; // mm
    QString Fd_h_Norm;
    double Ff_headk = 0; // N/mm²
    QString Ff_headk_Norm;
    double Frho_k = 0;
    double Frho_a = 0; // density belonging to f_head,k; 0 = none given
    QString Frho_a_Norm;
    double FF_axalphaRk = 0; // kN
    QString FF_axalphaRk_Norm;
    TLC2Double FF_axalphaRd{};
};

// Tensile capacity of the screw steel (forces in kN).
struct TNachweisZugfestigkeit : TNachweis
{
    TLC2Double FV_d{};
    TTCD FDesign = tcdEC;
    double Fgamma_M = 0;
    QString Fgamma_M_Norm;
    double Fn = 0;
    double Fn_ef = 0;
    QString Fn_ef_Norm;
    double Ff_tensk = 0; // kN per screw
    QString Ff_tensk_Norm;
    double FF_tRk = 0;
    QString FF_tRk_Norm;
    double FF_tRd = 0; // one value for both load cases
};

// Buckling of compressed screws (forces in kN, N where marked).
struct TNachweisAusknicken : TNachweis
{
    TLC2Double FV_d{};
    TLC2Double Fk_mod{}; // carried for the report
    QString Fk_mod_Norm;
    TTCD FDesign = tcdEC;
    TTCM FMaterial = tcmNH;
    TWert Fgamma_M;
    double Fn = 0;
    double Fn_ef = 0;
    QString Fn_ef_Norm;
    double Ff_yk = 0; // N/mm²; in: the rule's value, out: the value used (at most F_tens,k / core area)
    QString Ff_yk_Norm;
    double Ff_tensk = 0; // kN, characteristic tensile capacity of one screw
    double Fd_1 = 0;     // mm
    double Frho_k = 0;
    double Falpha = 0;
    double Fd = 0;
    QString Fd_Norm;
    double FE_S = 0; // N/mm²
    double FF_kiRk = 0;
    QString FF_kiRk_Norm;
    double FF_kiRd = 0;
    double FN_plk = 0; // N
    QString FN_plk_Norm;
    double Fc_h = 0; // N/mm²
    QString Fc_h_Norm;
    double FI_S = 0; // mm⁴
    QString FI_S_Norm;
    double FN_kik = 0; // N
    QString FN_kik_Norm;
    double Flambda_k = 0;
    QString Flambda_k_Norm;
    bool Fuse_k = false;
    double Fk = 0;
    QString Fk_Norm;
    TWert Fkappa_c;
};

// Capacity formulas (N, N/mm², mm, kg/m³, degrees) and screw verifications (kN).
class FastenerResistances
{
public:
    // EN 1995-1-1 8.7.2 (8.40a): n_ef f_ax,k d l_ef / (1.2 cos²α + sin²α) (rho_k/rho_a)^0.8.
    // rho_a is the density belonging to f_ax,k; one that is not positive means 350.
    static double GetHerausziehenSchraubenI_F_axalphaRk(double n_ef, double f_axk, double d, double l_ef,
                                                        double alpha, double rho_k,
                                                        double rho_a = cRho_a_Default);
    static double GetHerausziehenSchraubenI_F_axalphaRk(double n_ef, double f_axk, double d, double l_ef,
                                                        double alpha, double rho_k, QString& aVerweis,
                                                        double rho_a = cRho_a_Default);
    // Rule I times k_1 k_2, not below 0.
    static double GetHerausziehenSchraubenIAufdach_F_axalphaRk(double n_ef, double f_axk, double d,
                                                               double l_ef, double k_1, double k_2,
                                                               double alpha, double rho_k,
                                                               double rho_a = cRho_a_Default);
    // Form with k_ax: n_ef k_ax f_ax,k d l_ef (rho_k/rho_a)^0.8.
    static double GetHerausziehenSchraubenII_F_axalphaRk(double n_ef, double k_ax, double f_axk, double d,
                                                         double l_ef, double rho_k,
                                                         double rho_a = cRho_a_Default);
    static double GetHerausziehenSchraubenIIAufdach_F_axalphaRk(double n_ef, double k_ax, double f_axk,
                                                                double d, double l_ef, double k_1, double k_2,
                                                                double rho_k, double rho_a = cRho_a_Default);
    static double GetAusziehparameter_k_ax(double alpha);
    // EN 1995-1-1 8.7.2 (8) (8.41): n^0.9.
    static double GetEffektiveAnzahlSchrauben_n_ef(double n, QString& aVerweis);
    // EN 1995-1-1 8.7.2 (8.40b): n_ef f_head,k d_h² (rho_k/rho_a)^0.8.
    static double GetKopfdurchzug_F_axalphaRk(double n_ef, double f_headk, double d_h, double rho_k,
                                              double rho_a = cRho_a_Default);
    static double GetKopfdurchzug_F_axalphaRk(double n_ef, double f_headk, double d_h, double rho_k,
                                              QString& aVerweis, double rho_a = cRho_a_Default);
    static double GetZugfestigkeit_F_tRk(double n_ef, double f_tensk);
    // Embedment strength f_h,k (EN 1995-1-1 (8.15), (8.16), (8.31) to (8.33)); the kind of
    // fastener decides which rule applies (UsesBoltEmbedment). Not a number for fkNone.
    static double GetLochleibung_f_hk_(TFastenerKind aKind, double d, double rho_k, double alpha,
                                       bool vorgebohrt, QString& aNorm);
    // Effective number of laterally loaded fasteners in a row (EN 1995-1-1 (8.17), (8.34));
    // the rule by UsesBoltRowRule. Not a number for fkNone.
    static double GetAbscheren_n_ef(TFastenerKind aKind, double n, double a_1, double d, double alpha);
    static double GetAbscheren_n_ef(TFastenerKind aKind, double n, double a_1, double d, double alpha,
                                    QString& aNorm);

    // Steel plate to timber, EN 1995-1-1 8.2.3; per load case; t = l_ef. Where the rope effect
    // is used, F_ax,Rd/4 is added up to the share of the Johansen part that the kind of
    // fastener allows (RopeEffectShare, 8.2.2 (2)).
    static TAbscherenStahlDuennLC2Double
    GetAbscherenStahlDuenn_F_vRd(TFastenerKind aKind, bool aZweiseitig, const TLC2Double& f_hd,
                                 const TLC2Double& F_axRd, const TLC2Double& M_yd, double l_ef, double d,
                                 const TLC2Boolean& aUseSeilwirkung);
    static TAbscherenStahlDickLC2Double
    GetAbscherenStahlDick_F_vRd(TFastenerKind aKind, bool aZweiseitig, const TLC2Double& f_hd,
                                const TLC2Double& F_axRd, const TLC2Double& M_yd, double l_ef, double d,
                                const TLC2Boolean& aUseSeilwirkung);
    // Interpolation between thin (b <= 0.5 d) and thick (b >= d) plates.
    static TLC2Double GetAbscherenStahl_F_vRd(const TAbscherenStahlDuennLC2Double& F_vRd_duenn,
                                              const TAbscherenStahlDickLC2Double& F_vRd_dick, double b,
                                              double d);
    // Timber to timber, EN 1995-1-1 (8.6), single shear; the rope effect as above.
    static TAbscherenHolzLC2Double GetAbscherenHolz_F_vRd(TFastenerKind aKind, const TLC2Double& f_hd1,
                                                          const TLC2Double& f_hd2, const TLC2Double& F_axRd,
                                                          const TLC2Double& M_yd, double l_ef1, double l_ef2,
                                                          double d, bool aUseFactors,
                                                          const TLC2Boolean& aUseSeilwirkung);
    // Buckling capacity of a group of compressed screws (N); F_tensk (N), the tensile capacity
    // of one screw, caps N_pl,k (see detail::ComputeScrewBuckling).
    static double GetAusknickenSchrauben_F_kiRk(double n_ef, double f_yk, double d, double rho_k,
                                                double alpha, double d_1, double E_s, double F_tensk);

    static void CalcNachweisHerausziehen(TNachweisHerausziehen& aNachweis);
    static void CalcNachweisHineindruecken(TNachweisHineindruecken& aNachweis);
    static void CalcNachweisKopfdurchzug(TNachweisKopfdurchzug& aNachweis);
    static void CalcNachweisZugfestigkeit(TNachweisZugfestigkeit& aNachweis);
    static void CalcNachweisAusknicken(TNachweisAusknicken& aNachweis);
};

namespace detail {

// Effective number of nails in a row, n^k_ef by EN 1995-1-1 (8.17) and Table 8.1, with
// k_ef from the spacing a_1 (1.0 from 14d, 0.85 at 10d, 0.7 at 7d, 0.5 at 4d, linear
// between; the points matched with the extended tolerance); below 7d only where
// spacingBelow7d (the table has values there for pre-drilled holes only); 0 below 4d.
double NailRowEffectiveNumber(double n, double a_1, double d, bool spacingBelow7d);

} // namespace detail

// The density rho_a that a withdrawal or head parameter belongs to; 350 kg/m³ when the
// record has none (0, negative or not a number).
double AssociatedDensity(double rho_a);

// The action of a head pull-through or a tensile-capacity verification: its magnitude. Neither
// resistance holds for compression (the head lifts off its seat and carries nothing; the steel
// may buckle), so a compressive (negative) action, which would pass by its sign, is verified by
// its magnitude and adds the hint CompressionByMagnitude: the compression has to be carried and
// verified otherwise (contact, thread, buckling).
double AxialActionMagnitude(double v_d, DesignMessages& messages);

} // namespace engineering
