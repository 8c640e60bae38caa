// Fail-safe arithmetic shared by the on-rafter and facade verifications.
#include "engineering/onrafter/verification_rules.h"

#include <cmath>
#include <limits>

namespace engineering::detail {

namespace {
constexpr double inf = std::numeric_limits<double>::infinity();
} // namespace

double noResistance(bool counts, DesignMessages& messages)
{
    if (counts)
        messages.add(DesignMessageId::NoResistance);
    return inf;
}

void refuseLoad(const QString& symbol, DesignMessages& messages)
{
    messages.add(DesignMessageId::UtilisationNotANumber, symbol);
}

void refuseNotANumber(DesignMessages& messages)
{
    messages.add(DesignMessageId::UtilisationNotANumber);
}

} // namespace engineering::detail
