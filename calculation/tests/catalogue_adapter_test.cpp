// The catalogue adapter: values in the design library's units, and shipped fasteners taken through it
// to a verification.
#include "calculation/catalogue_adapter.h"

#include "calculation/skarvel_calculation.h"
#include "calculation/testsupport/fixture_catalogue.h"
#include "calculation/testsupport/shipped_catalogue_test.h"
#include "engineering/onrafter/on_rafter_verifications.h"
#include "engineering/timber/calculation_abscheren.h"
#include "engineering/timber/calculation_ausknicken.h"
#include "engineering/timber/calculation_gewinde.h"
#include "engineering/timber/fastener_resistances.h"
#include "model/catalogue/nail_list.h"
#include "model/catalogue/screw_list.h"
#include "model/catalogue/timber_list.h"

#include <gtest/gtest.h>

namespace calculation {
namespace {

using namespace engineering;

TEST(CatalogueAdapter, ConvertsTheCatalogueUnits)
{
    testing::FixtureCatalogue fixture;
    const ScrewValues s = CatalogueAdapter::screw(*fixture.fullThread);
    EXPECT_EQ(s.line, TScrewType::ScrewLine_E);
    EXPECT_EQ(s.thread, TScrewThreadType::Full);
    EXPECT_EQ(s.head, TFastenerHeadType::Cylinder);
    EXPECT_EQ(s.d, 8.0);
    EXPECT_EQ(s.d_1, 5.0);
    EXPECT_EQ(s.d_h, 10.0);
    EXPECT_EQ(s.l_head, 6.0);
    EXPECT_EQ(s.f_axk, 12.0);
    EXPECT_EQ(s.f_headk, 10.0);
    EXPECT_EQ(s.rho_a, 350.0); // the catalogue's parameters belong to 350 kg/m³
    EXPECT_EQ(s.f_tensk, 20.0);
    EXPECT_EQ(s.M_yRk, 20000.0); // 20 N·m
    EXPECT_TRUE(s.withdrawalHead);

    const NailValues n = CatalogueAdapter::nail(*fixture.ringNail);
    EXPECT_EQ(n.thread, model::TNailThreadType::Ring);
    EXPECT_EQ(n.d, 6.0);
    EXPECT_EQ(n.d_h, 13.0);
    EXPECT_EQ(n.M_yRk, 19000.0);
    EXPECT_EQ(n.serviceClass, nkl2);

    const TimberValues t = CatalogueAdapter::timber(*fixture.gl24h);
    EXPECT_EQ(t.tcm, tcmBSH);
    EXPECT_EQ(t.rho_k, 385.0);
    EXPECT_EQ(t.f_c90k, 2.5);
    EXPECT_EQ(t.E_0mean, 11500.0);

    const Catalogue catalogue = fixture.catalogue();
    const ScrewArticleValues a = CatalogueAdapter::article(*catalogue.screwArticles->GetItem(1));
    EXPECT_EQ(a.length, 200.0);
    EXPECT_EQ(a.threadTip, 100.0);
    EXPECT_FALSE(a.onRequest);
    EXPECT_EQ(catalogue.findTimber(QStringLiteral("C24")), fixture.c24);
    EXPECT_EQ(CatalogueAdapter::timber(catalogue, QStringLiteral("C24"))->rho_k, 350.0);
    EXPECT_FALSE(CatalogueAdapter::timber(catalogue, QStringLiteral("C99")).has_value());
    EXPECT_EQ(catalogue.findTimber(QStringLiteral("C99")), nullptr);
    EXPECT_EQ(Catalogue{}.findTimber(QStringLiteral("C24")), nullptr);
}

// The screw rules give f_y,k = 0 between 10 and 12 mm: the buckling check must not pass on it.
TEST(CatalogueAdapter, BucklingWithoutYieldStrengthFails)
{
    ScrewValues s;
    s.line = TScrewType::ScrewLine_A;
    s.d = 11;
    s.d_1 = 7;
    ASSERT_EQ(TSkarvelCalculation::GetYieldStrength_f_yk(s), 0.0);

    TNachweisAusknickenV2 v2;
    CatalogueAdapter::fill(v2.FF_kiRd, s);
    v2.FF_kiRd.FDesign = tcdEC_DE;
    v2.FF_kiRd.Fn.FWert = 1;
    v2.FF_kiRd.Fn_ef_Gleich_n = true;
    v2.FF_kiRd.Frho_k.FWert = 350;
    v2.FF_kiRd.Falpha.FWert = 90;
    v2.FV_d.FWert = {0.0, 0.5};
    v2.FMaxMoeglicheAuslastung = 100;
    TCalculationAusknicken::Calc_F_kiRd(v2.FF_kiRd);
    TCalculationAusknicken::Calc_Auslastung(v2);
    EXPECT_FALSE(v2.FIsAuslastungOK);
    EXPECT_FALSE(v2.FMessages.isEmpty());

    TNachweisAusknicken v1;
    CatalogueAdapter::fill(v1, s);
    v1.FDesign = tcdEC_DE;
    v1.Fn = 1;
    v1.Frho_k = 350;
    v1.Falpha = 90;
    v1.FV_d = {0.0, 0.5};
    v1.FMaxMoeglicheAuslastung = 100;
    FastenerResistances::CalcNachweisAusknicken(v1);
    EXPECT_FALSE(v1.FIsAuslastungOK);
    EXPECT_FALSE(v1.FMessages.isEmpty());
}

// The adapter names the kind of fastener, which chooses the rules of EN 1995-1-1 that depend on it.
TEST(CatalogueAdapter, LateralCapacityKnowsTheKindOfFastener)
{
    TParameterAbscheren_F_vRd p;
    ScrewValues screw;
    screw.d = 8;
    CatalogueAdapter::fill(p, screw);
    EXPECT_EQ(p.FFastenerKind, fkScrew);
    NailValues nail;
    nail.d = 8;
    nail.thread = model::TNailThreadType::Ring;
    CatalogueAdapter::fill(p, nail);
    EXPECT_EQ(p.FFastenerKind, fkOtherNail);
    nail.thread = model::TNailThreadType::Screw;
    EXPECT_EQ(CatalogueAdapter::fastenerKind(nail), fkOtherNail);
    nail.thread = model::TNailThreadType::Smooth;
    EXPECT_EQ(CatalogueAdapter::fastenerKind(nail), fkRoundNail);
}

using ShippedFastenersThroughTheAdapter = testing::ShippedCatalogueTest;

TEST_F(ShippedFastenersThroughTheAdapter, ScrewBucklingStaysBelowItsTensileCapacity)
{
    // screws.csv: VYX-PT-8, d 8, d_1 5.4, f_tens,k 13.74 kN. The rule's f_y,k = 1000 would give
    // N_pl = pi 5.4²/4 · 1000 = 22.90 kN; capped at 13.74 kN (f_y,k 599.94 N/mm²). With
    // N_ki = sqrt(100.1 · 210000 · pi 5.4^4/64) = 29.621 kN: lambda = 0.6811, kappa = 0.7364,
    // F_ki,Rk = 10.118 kN, gamma_M1 = 1.1 (German annex): F_ki,Rd = 9.198 kN.
    const model::TScrew* screw = nullptr;
    for (const model::TScrew* s : *catalogue().screws)
        if (s->Name() == u"VYX PT" && s->DiameterOuterThread() == 8.0)
            screw = s;
    ASSERT_NE(screw, nullptr);
    TParameterAusknicken_F_kiRd p;
    CatalogueAdapter::fill(p, CatalogueAdapter::screw(*screw));
    p.FDesign = tcdEC_DE;
    p.Fn.FWert = 1;
    p.Fn_ef_Gleich_n = true;
    p.Frho_k.FWert = 350;
    p.Falpha.FWert = 90;
    TCalculationAusknicken::Calc_F_kiRd(p);
    EXPECT_NEAR(p.FN_plk.FWert, 13.74, 1e-9);
    EXPECT_NEAR(p.FF_kiRk.FWert, 10.118, 1e-3);
    EXPECT_NEAR(p.FF_kiRd.FWert, 9.198, 1e-3);
    EXPECT_TRUE(p.FMessages.isEmpty());
}

TEST_F(ShippedFastenersThroughTheAdapter, ScrewWithdrawalMatchesAHandCalculation)
{
    // screw_articles.csv: VYX-PT-8-120, thread 70 mm at the tip, of VYX-PT-8 (d 8, f_ax,k 12.58).
    const model::TScrewArticle* article = nullptr;
    for (const model::TScrewArticle* a : *catalogue().screwArticles)
        if (a->ArticleNumber() == u"VYX-PT-8-120")
            article = a;
    ASSERT_NE(article, nullptr);
    const model::TScrew* screw = catalogue().screws->GetScrew(article->GUIDScrew());
    ASSERT_NE(screw, nullptr);
    const model::TTimber* c24 = catalogue().findTimber(QStringLiteral("C24"));
    ASSERT_NE(c24, nullptr);

    TNachweisGewindeV2 v;
    TParameterGewinde_F_axalphaRd& p = v.FF_axalphaRd;
    CatalogueAdapter::fill(p, CatalogueAdapter::screw(*screw));
    p.FDesign = tcdEC_DE;
    p.FMaterial = c24->TCM();
    p.Fn.FWert = 1;
    p.Fn_ef_Gleich_n = true;
    p.Fl_ef.FWert = CatalogueAdapter::article(*article).threadTip;
    p.Falpha.FWert = 90;
    p.Frho_k.FWert = CatalogueAdapter::timber(*c24).rho_k;
    p.FNKL = nkl1;
    p.FKLED = Mittel;
    v.FV_d.FWert = {2.0, 3.0};
    v.FMaxMoeglicheAuslastung = 100;
    TCalculationGewinde::Calc_F_axalphaRd(p);
    TCalculationGewinde::Calc_Auslastung(v);

    // EN 1995-1-1 (8.40a) at 90° and rho_k = 350: F_ax,Rk = 12.58 · 8 · 70 = 7044.8 N. gamma_M 1.3;
    // k_mod 0.6 (permanent) and 0.8 (medium-term) in service class 1:
    // eta_1 = 2.0 / (0.6 · 7.0448 / 1.3) = 61.51 %, eta_2 = 3.0 / (0.8 · 7.0448 / 1.3) = 69.20 %.
    EXPECT_NEAR(p.FF_axalphaRk.FWert, 7.0448, 1e-9);
    EXPECT_NEAR(v.FAuslastung.FWert[0], 61.511, 0.001);
    EXPECT_NEAR(v.FAuslastung.FWert[1], 69.200, 0.001);
    EXPECT_TRUE(v.FIsAuslastungOK);
}

TEST_F(ShippedFastenersThroughTheAdapter, NailHeadPullThroughMatchesAHandCalculation)
{
    // nails.csv: VYX RN of d 6, zinc plated: d_h 13, f_head,k 5.88.
    const model::TNail* nail = nullptr;
    for (const model::TNail* n : *catalogue().nails)
        if (n->Name() == u"VYX RN" && n->DiameterThread() == 6.0)
            nail = n;
    ASSERT_NE(nail, nullptr);

    TNachweisKopfdurchzugAufdach r;
    CatalogueAdapter::fill(r, CatalogueAdapter::nail(*nail));
    r.FDesign = tcdEC_DE;
    r.FGebaeude = gdPult;
    r.Fk_mod = {0.6, 0.9, 1.1};
    r.Fmax_f_z[0][0] = 0.2; // kN per metre of counter batten
    r.Fmax_f_z[1][0] = 1.5;
    OnRafterVerifications::CalcNachweisKopfdurchzugAufdachNails(r);

    // F_ax,Rk = d_h² f_head,k = 169 · 5.88 = 993.72 N; gamma_M 1.3.
    // Column 1: e = 0.9 · 0.99372 / 1.3 / 1.5 = 0.45864 m; column 0 allows 2.2932 m.
    EXPECT_NEAR(r.FF_axalphaRk, 0.99372, 1e-12);
    EXPECT_NEAR(r.Fe[0], 0.45864, 1e-9);
    // At a spacing of 0.40 m the nail is utilised to 0.40 / 0.45864 = 87.21 %.
    EXPECT_NEAR(100 * 0.40 / r.Fe[0], 87.214, 0.001);
    EXPECT_TRUE(r.FMessages.isEmpty());
}

} // namespace
} // namespace calculation
