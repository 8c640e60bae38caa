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

void noteNotANumber(const TSection6Double& auslastung, DesignMessages& messages)
{
    for (double u : auslastung)
        if (std::isnan(u))
            messages.add(DesignMessageId::UtilisationNotANumber);
}

void failOnMessage(TSection6Double& auslastung, DesignMessages& messages)
{
    noteNotANumber(auslastung, messages);
    if (!messages.isEmpty())
        auslastung.fill(inf);
}

} // namespace engineering::detail
