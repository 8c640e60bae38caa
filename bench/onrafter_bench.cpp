// Benchmark of one full set of on-rafter verifications for one fastener pair (shear
// screws and suction screws of one article), as the module runs it for every article of
// the catalogue; also counts the heap allocations per set.
#include "bench/allocation_counter.h"
#include "engineering/onrafter/on_rafter_insulation_verifications.h"
#include "engineering/onrafter/on_rafter_verifications.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engineering;

// The records of one article with their inputs, as the module fills them once per
// position: shear screws 8 x 300 at 60° to the rafter, a C24 counter batten 60 x 80 mm
// on 160 mm of insulation, duopitch roof at 30°.
struct ArticleRecords
{
    TNachweisKopfdurchzugAufdach shearHead, suctionHead;
    TNachweisHerausziehenKlAufdach shearKl, suctionKl;
    TNachweisHerausziehenSparrenAufdach shearRafter, suctionRafter;
    TNachweisZugfestigkeitAufdach shearTension, suctionTension;
    TNachweisPressungDaemmungAufdach compression;
    TNachweisSpannungKlAufdach stresses;

    ArticleRecords()
    {
        for (TNachweisKopfdurchzugAufdach* r : {&shearHead, &suctionHead}) {
            r->FDesign = tcdEC_DE;
            r->Fk_mod = {0.6, 0.9, 1.0};
            r->Fd_h = 15;
            r->Ff_headk = 10;
            r->Frho_k = 350;
            r->FGebaeude = gdSattel;
        }
        for (TNachweisHerausziehenKlAufdach* r : {&shearKl, &suctionKl}) {
            r->FNachweisGefuehrt = true;
            r->FDesign = tcdEC_DE;
            r->Fk_mod = {0.6, 0.9, 1.0};
            r->FF_axalphaRk = 4.2;
            r->FGebaeude = gdSattel;
        }
        for (TNachweisHerausziehenSparrenAufdach* r : {&shearRafter, &suctionRafter}) {
            r->FDesign = tcdEC_DE;
            r->Fk_mod = {0.6, 0.9, 1.0};
            r->FF_axalphaRk = 7.04;
            r->FGebaeude = gdSattel;
        }
        for (TNachweisZugfestigkeitAufdach* r : {&shearTension, &suctionTension}) {
            r->FDesign = tcdEC_DE;
            r->Ff_tensk = 20;
            r->FGebaeude = gdSattel;
        }
        const TSection6Double shearFlow{1.8, 1.8, 2.1, 2.1, 0, 0};
        const TSection6Double uplift{0.6, 0.9, 1.4, 0.8, 0, 0};
        for (int c = 0; c < 3; ++c) {
            shearHead.Fmax_f_z[c] = shearKl.Fmax_f_z[c] = shearRafter.Fmax_f_z[c] = shearTension.Fmax_f_z[c] =
                shearFlow;
            suctionHead.Fmax_f_z[c] = suctionKl.Fmax_f_z[c] = suctionRafter.Fmax_f_z[c] =
                suctionTension.Fmax_f_z[c] = uplift;
        }

        compression.Fsigma_d = 0.15;
        compression.Fd = 778.5;
        compression.Fe_b = 0.333;
        compression.Fe_r = 0.8;
        compression.Fs = 850;
        compression.Fbeta = 30;
        compression.Fw_p = 310;
        compression.Fe_s = {0.6, 0.6, 0.55, 0.55, 0, 0};
        compression.Falpha = 30;
        compression.FE_HI = 2.0;
        compression.Ft_HI = 160;
        compression.Fh_Kl = 80;
        compression.Fb_Kl = 60;
        compression.FE = 11000;
        compression.Fb_S = 80;
        compression.FGebaeude = gdSattel;

        stresses.FDesign = tcdEC_DE;
        stresses.FHoeheUeberNN = 400;
        stresses.Fbeta = 30;
        stresses.Falpha = 30;
        stresses.Fk_mod = {0.6, 1.0, 0.9, 1.0, 1.0, 1.0};
        stresses.Ff_mk = 24;
        stresses.Ff_vk = 4.0;
        stresses.Ff_c0k = 21;
        stresses.Fb_Kl = 60;
        stresses.Fh_Kl = 80;
        stresses.FNKL = nkl2;
        stresses.FGebaeude = gdSattel;
        stresses.Frho_k = 350;
    }

    // One set: eight spacing verifications, the compression and the stresses.
    void run()
    {
        using V = OnRafterVerifications;
        for (TNachweisKopfdurchzugAufdach* r : {&shearHead, &suctionHead})
            V::CalcNachweisKopfdurchzugAufdach(*r);
        for (TNachweisHerausziehenKlAufdach* r : {&shearKl, &suctionKl})
            V::CalcNachweisHerausziehenKlAufdach(*r);
        for (TNachweisHerausziehenSparrenAufdach* r : {&shearRafter, &suctionRafter})
            V::CalcNachweisHerausziehenSparrenAufdach(*r);
        for (TNachweisZugfestigkeitAufdach* r : {&shearTension, &suctionTension})
            V::CalcNachweisZugfestigkeitAufdach(*r);

        OnRafterInsulationVerifications::CalcNachweisPressungDaemmungAufdachOld(compression);
        stresses.FD_b = compression.FD_b;
        stresses.FS_b = compression.FS_b;
        stresses.FW_b_ = compression.FW_b_;
        stresses.FD_s = compression.FD_s;
        stresses.FS_s = compression.FS_s;
        stresses.Fl_char = compression.Fl_char;
        OnRafterInsulationVerifications::CalcNachweisSpannungKlAufdach(stresses);
    }
};

void OnRafterVerificationSet(benchmark::State& state)
{
    ArticleRecords records;
    long allocations = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        records.run();
        allocations += bench::AllocationCount() - before;
        benchmark::DoNotOptimize(records.shearHead.Fe);
        benchmark::DoNotOptimize(records.stresses.FAuslastung);
    }
#ifndef __SANITIZE_ADDRESS__
    state.counters["allocations"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
#endif
}

BENCHMARK(OnRafterVerificationSet);
// A fixed count, for instruction counts under callgrind (total over the run / 20,000).
BENCHMARK(OnRafterVerificationSet)->Iterations(20000);

} // namespace
