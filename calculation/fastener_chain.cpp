// The parts of the fastener chains that the module calculations share.
#include "calculation/fastener_chain.h"

#include "cad/geometry/tolerance.h"
#include "calculation/skarvel_calculation.h"
#include "engineering/loads/load_message_list.h"
#include "model/common_utils.h"
#include "model/message_list.h"

#include <algorithm>
#include <limits>

namespace calculation {

using namespace engineering;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

} // namespace

// Equal within tolerance passes, so a spacing of 0.1499999999 m against 0.15 m is not counted as
// too small.
bool LessThan(double a, double b)
{
    // Written so that a value that is not a number counts as too small.
    return !(a >= b) && !cad::SameValue(a, b);
}

void SpacingsFromCalc(const TSection6Double& e_Calc, TSection6Double& e_Max, TSection6Double& e)
{
    const double limit = TSkarvelCalculation::GetMaxFastenerSpacing();
    for (int i = 0; i < 6; ++i) {
        // Worked example: e_Calc 0.83 gives e_Max 0.83, then 83 cm rounds down to 80, so e is
        // 0.80. A NaN e_Calc fails the comparison and passes through as e_Max.
        e_Max[i] = e_Calc[i] >= limit ? limit : e_Calc[i];
        // Whole multiples of 5 cm, counted in centimetres.
        e[i] = model::RoundDownToMultiple(5, 100 * e_Max[i]) / 100;
        if (!(e[i] > 0))
            e[i] = 0; // also for a spacing that is not a number
    }
}

double MaxOverAreas(const AreaMask& aCounts, const TSection6Double& aValues)
{
    // Starting at 0 makes the result 0 when no area counts.
    double result = 0;
    for (int i = 0; i < 6; ++i) {
        if (!aCounts[i])
            continue;
        // Returning at once lets a NaN win even over a larger value in a later area.
        if (std::isnan(aValues[i]))
            return aValues[i];
        result = std::max(result, aValues[i]);
    }
    return result;
}

double LargerUtilisation(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return nan;
    return std::max(a, b);
}

TSection6Double FastenerUtilisations(const TSection6Double& e_Calc, const TSection6Double& e)
{
    TSection6Double u{};
    for (int i = 0; i < 6; ++i)
        u[i] = e_Calc[i] > 0 && e[i] > 0 ? 100 * e[i] / e_Calc[i] : inf;
    return u;
}

double FastenerUtilisation(const AreaMask& aCounts, const TSection6Double& e_Calc, const TSection6Double& e,
                           bool& aNotComputable)
{
    const TSection6Double u = FastenerUtilisations(e_Calc, e);
    aNotComputable = false;
    for (int i = 0; i < 6; ++i)
        if (aCounts[i] && std::isinf(u[i]))
            aNotComputable = true;
    // Infinite areas stay in the maximum, so the utilisation returned is then infinite as well.
    return MaxOverAreas(aCounts, u);
}

void AddLoadMessages(model::TMessageList& aList, const TLoadMessageList& aMessages)
{
    for (const TLoadMessage m : aMessages.items())
        aList.NewMessage(std::int32_t(m),
                         IsLoadHint(m) ? model::TMessageType::Hint : model::TMessageType::Error);
}

TimberValues TimberOrUnknown(const Catalogue& aCatalogue, const QString& aFestigkeitsklasse)
{
    if (const auto timber = CatalogueAdapter::timber(aCatalogue, aFestigkeitsklasse))
        return *timber;
    TimberValues t;
    // Only the strength values become NaN; tcm keeps its default.
    t.f_mk = t.f_t0k = t.f_t90k = t.f_c0k = t.f_c90k = t.f_vk = nan;
    t.E_0mean = t.E_90mean = t.G_mean = t.rho_k = nan;
    return t;
}

} // namespace calculation
