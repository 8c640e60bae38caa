// Catalogue records as inputs of the timber design library.
#include "calculation/catalogue_adapter.h"

#include "calculation/catalogue.h"
#include "calculation/skarvel_calculation.h"
#include "engineering/facade/common_facade.h"
#include "engineering/onrafter/on_rafter_fastener_records.h"
#include "engineering/timber/calculation_abscheren.h"
#include "engineering/timber/calculation_ausknicken.h"
#include "engineering/timber/calculation_gewinde.h"
#include "engineering/timber/calculation_kopfdurchzug.h"
#include "engineering/timber/calculation_zugtragfaehigkeit.h"
#include "engineering/timber/fastener_resistances.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/catalogue/timber.h"

namespace calculation {

namespace {

// The catalogue gives M_y,k in N·m, the library works in N·mm.
constexpr double cNewtonMetre = 1000.0;

} // namespace

// Each catalogue value is copied unchanged except M_y,k, which is scaled by cNewtonMetre. For
// example, 10 N·m in the catalogue becomes 10 000 N·mm for the library.
ScrewValues CatalogueAdapter::screw(const model::TScrew& aScrew)
{
    ScrewValues v;
    v.line = aScrew.ScrewType();
    v.thread = aScrew.ThreadType();
    v.head = aScrew.HeadType();
    v.d = aScrew.DiameterOuterThread();
    v.d_1 = aScrew.DiameterInnerThread();
    v.d_h = aScrew.DiameterHead();
    v.l_tip = aScrew.LengthTip();
    v.l_head = aScrew.LengthHead();
    v.f_axk = aScrew.Withdrawal();
    v.f_headk = aScrew.HeadPullThrough();
    // The catalogue's parameters belong to the density of EN 1995-1-1 8.7.2 (8.40a), (8.40b).
    v.rho_a = engineering::cRho_a_Default;
    v.f_tensk = aScrew.TensileCapacity();
    v.M_yRk = aScrew.YieldMoment() * cNewtonMetre;
    v.withdrawalHead = aScrew.AllowWithdrawalHead();
    return v;
}

// The aggregate takes its values by position: length, thread length at the tip, thread length at
// the head, then the on-request flag. It relies on ScrewArticleValues declaring its fields in that
// order.
ScrewArticleValues CatalogueAdapter::article(const model::TScrewArticle& aArticle)
{
    return ScrewArticleValues{aArticle.Length(), aArticle.LengthThreadTip(), aArticle.LengthThreadHead(),
                              aArticle.OnRequest()};
}

// Only these fields are set for a nail. There is no line, inner diameter, tip or head length,
// tensile capacity or rho_a. The yield moment is scaled to N·mm as for screws.
NailValues CatalogueAdapter::nail(const model::TNail& aNail)
{
    NailValues v;
    v.thread = aNail.ThreadType();
    v.head = aNail.HeadType();
    v.d = aNail.DiameterThread();
    v.d_h = aNail.DiameterHead();
    v.f_axk = aNail.Withdrawal();
    v.f_headk = aNail.HeadPullThrough();
    v.M_yRk = aNail.YieldMoment() * cNewtonMetre;
    v.serviceClass = aNail.ServiceClassType();
    return v;
}

// This matches the screw article but has no thread length at the head.
NailArticleValues CatalogueAdapter::article(const model::TNailArticle& aArticle)
{
    return NailArticleValues{aArticle.Length(), aArticle.LengthThreadTip(), aArticle.OnRequest()};
}

// Every field is copied one to one with no change of unit.
TimberValues CatalogueAdapter::timber(const model::TTimber& aTimber)
{
    TimberValues v;
    v.tcm = aTimber.TCM();
    v.f_mk = aTimber.Biegung();
    v.f_t0k = aTimber.ZugParallel();
    v.f_t90k = aTimber.ZugRechtwinklig();
    v.f_c0k = aTimber.DruckParallel();
    v.f_c90k = aTimber.DruckRechtwinklig();
    v.f_vk = aTimber.SchubUndTorsion();
    v.E_0mean = aTimber.EModulParallel();
    v.E_90mean = aTimber.EModulRechtwinklig();
    v.G_mean = aTimber.Schubmodul();
    v.rho_k = aTimber.Rohdichte();
    return v;
}

// The class is looked up by exact name and then converted. An unknown class, or a catalogue with
// no timber list, gives std::nullopt and leaves the report of the missing class to the caller.
std::optional<TimberValues> CatalogueAdapter::timber(const Catalogue& aCatalogue,
                                                     const QString& aFestigkeitsklasse)
{
    const model::TTimber* t = aCatalogue.findTimber(aFestigkeitsklasse);
    if (!t)
        return std::nullopt;
    return timber(*t);
}

// Each fill overload copies into a record only the fastener values that its check uses. The record
// type chooses the overload. Withdrawal takes d, f_ax,k and rho_a.
void CatalogueAdapter::fill(engineering::TNachweisHerausziehen& aRecord, const ScrewValues& aScrew)
{
    aRecord.Fd = aScrew.d;
    aRecord.Ff_axk = aScrew.f_axk;
    aRecord.Frho_a = aScrew.rho_a;
}

void CatalogueAdapter::fill(engineering::TNachweisKopfdurchzug& aRecord, const ScrewValues& aScrew)
{
    aRecord.Fd_h = aScrew.d_h;
    aRecord.Ff_headk = aScrew.f_headk;
    aRecord.Frho_a = aScrew.rho_a;
}

void CatalogueAdapter::fill(engineering::TNachweisZugfestigkeit& aRecord, const ScrewValues& aScrew)
{
    aRecord.Ff_tensk = aScrew.f_tensk;
}

// f_y,k and E_S are not catalogue fields. TSkarvelCalculation gives them: f_y,k is derived from
// the screw's values, and the steel modulus is read without any input.
void CatalogueAdapter::fill(engineering::TNachweisAusknicken& aRecord, const ScrewValues& aScrew)
{
    aRecord.Fd = aScrew.d;
    aRecord.Fd_1 = aScrew.d_1;
    aRecord.Ff_yk = TSkarvelCalculation::GetYieldStrength_f_yk(aScrew);
    aRecord.Ff_tensk = aScrew.f_tensk; // N_pl,k never exceeds it
    aRecord.FE_S = TSkarvelCalculation::GetSteelEModulus();
}

// The parameter overloads put the same values as the record overloads above into each field's
// FWert. A record and a parameter set filled from one ScrewValues therefore carry equal inputs.
void CatalogueAdapter::fill(engineering::TParameterGewinde_F_axalphaRd& aParameter, const ScrewValues& aScrew)
{
    aParameter.Fd.FWert = aScrew.d;
    aParameter.Ff_axk.FWert = aScrew.f_axk;
    aParameter.Frho_a.FWert = aScrew.rho_a;
}

void CatalogueAdapter::fill(engineering::TParameterKopfdurchzug_F_axalphaRd& aParameter,
                            const ScrewValues& aScrew)
{
    aParameter.Fd_h.FWert = aScrew.d_h;
    aParameter.Ff_headk.FWert = aScrew.f_headk;
    aParameter.Frho_a.FWert = aScrew.rho_a;
}

void CatalogueAdapter::fill(engineering::TParameterAusknicken_F_kiRd& aParameter, const ScrewValues& aScrew)
{
    aParameter.Fd.FWert = aScrew.d;
    aParameter.Fd_1.FWert = aScrew.d_1;
    aParameter.Ff_yk.FWert = TSkarvelCalculation::GetYieldStrength_f_yk(aScrew);
    aParameter.FF_tensk.FWert = aScrew.f_tensk; // N_pl,k never exceeds it
    aParameter.FE_S.FWert = TSkarvelCalculation::GetSteelEModulus();
}

void CatalogueAdapter::fill(engineering::TParameterZugtragfaehigkeit_F_tRd& aParameter,
                            const ScrewValues& aScrew)
{
    aParameter.Ff_tensk.FWert = aScrew.f_tensk;
}

// A screw always sets fkScrew. The nail overload below chooses the kind from the nail's thread
// instead.
void CatalogueAdapter::fill(engineering::TParameterAbscheren_F_vRd& aParameter, const ScrewValues& aScrew)
{
    aParameter.FFastenerKind = engineering::fkScrew;
    aParameter.Fd.FWert = aScrew.d;
    aParameter.FM_yRk.FWert = aScrew.M_yRk;
}

void CatalogueAdapter::fill(engineering::TParameterAbscheren_F_vRd& aParameter, const NailValues& aNail)
{
    aParameter.FFastenerKind = fastenerKind(aNail);
    aParameter.Fd.FWert = aNail.d;
    aParameter.FM_yRk.FWert = aNail.M_yRk;
}

// Only TNailThreadType::Smooth gives fkRoundNail. Every other value of the thread type, whatever
// its name, is treated as an other nail.
engineering::TFastenerKind CatalogueAdapter::fastenerKind(const NailValues& aNail)
{
    // EN 1995-1-1 8.2.2 (2): smooth nails are round nails; screw-shank and ring-shank nails are
    // "other nails".
    return aNail.thread == model::TNailThreadType::Smooth ? engineering::fkRoundNail
                                                          : engineering::fkOtherNail;
}

namespace {

// The fastener fields of the spacing records, which the on-rafter and the facade records name alike.
template <class Record, class Fastener> void fillHead(Record& aRecord, const Fastener& aFastener)
{
    // This compiles for any record with Fd_h and Ff_headk and any fastener with d_h and f_headk.
    // That is why the same template serves both ScrewValues and NailValues.
    aRecord.Fd_h = aFastener.d_h;
    aRecord.Ff_headk = aFastener.f_headk;
}

// Unlike the TNachweisHerausziehen overload, only d and f_ax,k are set here; rho_a is not passed
// on.
template <class Record, class Fastener> void fillThread(Record& aRecord, const Fastener& aFastener)
{
    aRecord.Fd = aFastener.d;
    aRecord.Ff_axk = aFastener.f_axk;
}

} // namespace

// The on-rafter head pull-through and rafter withdrawal records accept a screw or a nail. The
// counter-batten withdrawal record accepts a screw only.
void CatalogueAdapter::fill(engineering::TNachweisKopfdurchzugAufdach& aRecord, const ScrewValues& aScrew)
{
    fillHead(aRecord, aScrew);
}

// Nails use the same head fields as screws, so the template fills them alike.
void CatalogueAdapter::fill(engineering::TNachweisKopfdurchzugAufdach& aRecord, const NailValues& aNail)
{
    fillHead(aRecord, aNail);
}

void CatalogueAdapter::fill(engineering::TNachweisHerausziehenKlAufdach& aRecord, const ScrewValues& aScrew)
{
    fillThread(aRecord, aScrew);
}

void CatalogueAdapter::fill(engineering::TNachweisHerausziehenSparrenAufdach& aRecord,
                            const ScrewValues& aScrew)
{
    fillThread(aRecord, aScrew);
}

void CatalogueAdapter::fill(engineering::TNachweisHerausziehenSparrenAufdach& aRecord,
                            const NailValues& aNail)
{
    fillThread(aRecord, aNail);
}

// Only a screw overload is given for the on-rafter tensile record, and it copies f_tens,k alone.
void CatalogueAdapter::fill(engineering::TNachweisZugfestigkeitAufdach& aRecord, const ScrewValues& aScrew)
{
    aRecord.Ff_tensk = aScrew.f_tensk;
}

// The facade records are filled from screws only, through the same head and thread templates as
// the on-rafter records.
void CatalogueAdapter::fill(engineering::TNachweisKopfdurchzugFassade& aRecord, const ScrewValues& aScrew)
{
    fillHead(aRecord, aScrew);
}

void CatalogueAdapter::fill(engineering::TNachweisHerausziehenKlFassade& aRecord, const ScrewValues& aScrew)
{
    fillThread(aRecord, aScrew);
}

void CatalogueAdapter::fill(engineering::TNachweisHerausziehenUkFassade& aRecord, const ScrewValues& aScrew)
{
    fillThread(aRecord, aScrew);
}

// As for the on-rafter tensile record, only f_tens,k is copied.
void CatalogueAdapter::fill(engineering::TNachweisZugfestigkeitFassade& aRecord, const ScrewValues& aScrew)
{
    aRecord.Ff_tensk = aScrew.f_tensk;
}

} // namespace calculation
