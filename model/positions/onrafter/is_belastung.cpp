// Defaults and persistent fields of the on-rafter and facade loads.
#include "model/positions/onrafter/is_belastung.h"

#include "core/persistence/gen1/attributes.h"
#include "model/project/persistent_enums.h"

namespace model {

using persistence::gen1::Persist;

VYX_PERSIST_DESCRIBE(TISBelastung)
{
    VYX_FIELD(FLasteingabe);
    VYX_FIELD(FPlz, Persist(QStringLiteral("FPLZ")));
    VYX_FIELDS(FOrt, FBundesland);
    VYX_FIELD(FEigengewicht, Persist(QStringLiteral("FDacheindeckung")));
    VYX_FIELDS(FWindlast, FWindlastzone, FSchneelastBoden, FSchneelastzone, FSonderSchneelast);
    VYX_FIELD(FAussergewoehnlicheSchneelast, Persist(QStringLiteral("FNDT")));
    VYX_FIELDS(FSchneefanggitter, FHoeheUeberNN, FSchneelastBeiwert, FGelaendekategorie, FUmgebung,
               FAussergewoehnlicheSchneelastBoden, FAbstandKueste, FWindgeschwindigkeit,
               FReferenzwertStaudruck, FExponierteLage, FKorrektur, FWindexposition, FAbstandStadtrand,
               FAussergewoehnlicheSchneelastBeiwert, FMinSeehoehe, FMaxSeehoehe, FBezugshoehe_h_0);
}

void TISBelastung::InitDefaultValues()
{
    using namespace engineering;
    FLasteingabe = leZonen;
    FPlz.clear();
    FOrt.clear();
    FBundesland.clear();
    FEigengewicht = 0.65;
    FWindlast = 1.0;
    FWindlastzone = TWindlastZone::wlz1;
    FSchneelastBoden = 1.0;
    FSchneelastzone = TSchneelastZone::slz1;
    FSonderSchneelast = 0;
    FAussergewoehnlicheSchneelast = false;
    FSchneefanggitter = false;
    FHoeheUeberNN = 300;
    FSchneelastBeiwert = 2.3;
    FGelaendekategorie = TGelaendekategorie::gk1;
    FUmgebung = TUmgebung::umg1;
    FAussergewoehnlicheSchneelastBoden = 0;
    FAbstandKueste = 0;
    FWindgeschwindigkeit = 22;
    FReferenzwertStaudruck = 0;
    FExponierteLage = 0;
    FKorrektur = TKorrektur::kt1;
    FWindexposition = TWindExposition::we1;
    FAbstandStadtrand = 0;
    FAussergewoehnlicheSchneelastBeiwert = 2.0;
}

// The special ground snow load of the German table is a ground snow load as the page takes one; the
// exceptional snow load factor C_esl a factor as the page's (EN 1991-1-3, 4.3). The distance to the
// coast has one range for every design code: the UK annex reads it up to 100 km, and the Italian
// exposure categories tell a site within 30 km of the coast from one beyond (NTC 2008, Fig. 3.3.2),
// which any distance up to 100 km gives. A negative distance is a site on an island. The reference
// value of the velocity pressure (SIA 261) is 0 where the design code has none; in the Alpine
// transition zone it starts higher (MinReferenzwertStaudruck). The altitude range of a place comes from
// the national tables (-500 to 5000 m holds every place); the reference height h_0 is the altitude
// the page takes corrected by -200 to +500 m (SIA 261, 5.2).
const TFieldLimits<TISBelastung>& TISBelastung::FieldLimits()
{
    static const TFieldLimits<TISBelastung> limits{
        {&TISBelastung::FEigengewicht, 0, 5},
        {&TISBelastung::FWindlast, 0, 20},
        {&TISBelastung::FSchneelastBoden, 0, 20},
        {&TISBelastung::FSonderSchneelast, 0, 20},
        {&TISBelastung::FHoeheUeberNN, 0, 1500},
        {&TISBelastung::FSchneelastBeiwert, 1, 5},
        {&TISBelastung::FAussergewoehnlicheSchneelastBoden, 0, 20},
        {&TISBelastung::FAbstandKueste, -2, 100},
        {&TISBelastung::FWindgeschwindigkeit, 0, 50},
        {&TISBelastung::FReferenzwertStaudruck, 0.9, 3.3, 0},
        {&TISBelastung::FExponierteLage, 0, 50},
        {&TISBelastung::FAbstandStadtrand, 0, 20},
        {&TISBelastung::FAussergewoehnlicheSchneelastBeiwert, 1, 5},
        {&TISBelastung::FMinSeehoehe, -500, 5000},
        {&TISBelastung::FMaxSeehoehe, -500, 5000},
        {&TISBelastung::FBezugshoehe_h_0, -200, 2000},
    };
    return limits;
}

double TISBelastung::MinReferenzwertStaudruck() const
{
    // The Swiss wind zone "Alps (transition zone) 1.1 - 3.3 kN/m²".
    constexpr double kAlpineTransition = 1.1;
    return FWindlastzone == engineering::TWindlastZone::wlz5
               ? kAlpineTransition
               : RangeOf(&TISBelastung::FReferenzwertStaudruck).min;
}

void TISBelastung::CorrectValues(TRangeCorrection& aCorrection, const TISBelastung& aDefaults)
{
    if (FReferenzwertStaudruck != 0)
        aCorrection.Within(FReferenzwertStaudruck, MinReferenzwertStaudruck(),
                           RangeOf(&TISBelastung::FReferenzwertStaudruck).max,
                           aDefaults.FReferenzwertStaudruck, "FReferenzwertStaudruck");
}

// ---- captions of the fields on their input pages

// The loads pages of the on-rafter modules under the German design code; CaptionOf names what the
// facade's page and the pages of other design codes name otherwise.
const TFieldCaptions& TISBelastung::FieldCaptions()
{
    static const TFieldCaptions captions{
        {"FLasteingabe", 20000216, 0},
        {"FPLZ", 0, 20000245},
        {"FOrt", 0, 20000245},
        {"FDacheindeckung", 20000223, 0},
        {"FWindlast", 20000224, 0},
        {"FWindlastzone", 20000224, 20000225},
        {"FSchneelastBoden", 20000227, 0},
        {"FSchneelastzone", 20000227, 20000225},
        {"FNDT", 0, 20000237},
        {"FSchneefanggitter", 0, 20000241},
        {"FHoeheUeberNN", 0, 20000243},
        {"FGelaendekategorie", 0, 20000943},
        {"FUmgebung", 0, 20000944},
        {"FAussergewoehnlicheSchneelastBoden", 0, 20000962},
        {"FAbstandKueste", 0, 20001157},
        {"FWindgeschwindigkeit", 0, 20000979},
        {"FReferenzwertStaudruck", 0, 20000985},
        {"FExponierteLage", 0, 20000986},
        {"FKorrektur", 0, 20000988},
        {"FWindexposition", 0, 20000989},
        {"FAbstandStadtrand", 0, 20001158},
        {"FAussergewoehnlicheSchneelastBeiwert", 0, 20000962},
    };
    return captions;
}

TFieldCaption TISBelastung::CaptionOf(const QString& aKey, const TCaptionContext& aContext) const
{
    using namespace engineering;
    TFieldCaption caption = TInputRecord::CaptionOf(aKey, aContext);
    // The facade's dead load is that of its cladding.
    if (aKey == QLatin1String("FDacheindeckung") && aContext.application == TSkarvelApplication::FD)
        caption.heading = 20001022;
    else if (aKey == QLatin1String("FHoeheUeberNN") && aContext.design == tcdEC_CH)
        caption.caption = 20000987;
    // The lowland flag of the German code is the exceptional snow load of the French and UK ones.
    else if (aKey == QLatin1String("FNDT") && aContext.design != tcdEC_DE)
        caption.caption = 20000962;
    else if (aKey == QLatin1String("FAbstandKueste") && aContext.design == tcdEC_IT)
        caption.caption = 20000969;
    return caption;
}
} // namespace model
