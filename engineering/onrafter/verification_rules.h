// Fail-safe arithmetic shared by the on-rafter and facade verifications: spacings,
// stress ratios and the rule that a record with a message cannot pass.
#pragma once

#include "engineering/timber/design_types.h"

#include <QString>

#include <cmath>
#include <limits>

namespace engineering::detail {

// The helpers are inline, their messages out of line: a verification set calls them hundreds
// of times.

// Admissible spacing of one fastener: design resistance over the force per metre. No force
// gives an infinite spacing, which never governs (also for a force of -0); a force that is
// not a number gives 0 and sets notANumber.
inline double spacingOf(double rd, double f, bool& notANumber)
{
    if (std::isnan(f)) {
        notANumber = true;
        return 0.0;
    }
    return f == 0.0 ? std::numeric_limits<double>::infinity() : rd / f;
}

// value / divisor, or NaN when the divisor was refused.
inline double quotient(double value, double divisor, bool usable)
{
    return usable ? value / divisor : std::numeric_limits<double>::quiet_NaN();
}

// The larger of a and b, where a value that is not a number wins.
inline double maxOf(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::numeric_limits<double>::quiet_NaN();
    return a > b ? a : b;
}

// Adds the NoResistance message of stressRatio where the value counts; infinity.
double noResistance(bool counts, DesignMessages& messages);

// σ / f of a bending or shear stress; a strength that cannot carry gives infinity and,
// where the value counts, a message.
inline double stressRatio(double sigma, double f, bool counts, DesignMessages& messages)
{
    return IsUsableDivisor(f) ? sigma / f : noResistance(counts, messages);
}

// (σ_c,0,d / f_c,0,d)²; without axial force the strength is not needed.
inline double compressionTerm(double sigma_c0d, double f_c0d, bool counts, DesignMessages& messages)
{
    if (sigma_c0d == 0.0)
        return 0.0;
    const double ratio = stressRatio(sigma_c0d, f_c0d, counts, messages);
    return ratio * ratio;
}

// Adds the UtilisationNotANumber message of checkLoad.
void refuseLoad(const QString& symbol, DesignMessages& messages);

// Adds a message for a load that is not a finite number.
inline void checkLoad(double value, const QString& symbol, DesignMessages& messages)
{
    if (!std::isfinite(value))
        refuseLoad(symbol, messages);
}

// Adds the UtilisationNotANumber message of noteNotANumber.
void refuseNotANumber(DesignMessages& messages);

// Adds a message when a utilisation is not a number.
inline void noteNotANumber(const TSection6Double& auslastung, DesignMessages& messages)
{
    bool notANumber = false;
    for (double u : auslastung)
        notANumber = notANumber || std::isnan(u);
    if (notANumber)
        refuseNotANumber(messages);
}

// Notes utilisations that are not numbers, then makes every utilisation infinite when the
// record has a message other than a hint, so that it cannot pass.
inline void failOnMessage(TSection6Double& auslastung, DesignMessages& messages)
{
    noteNotANumber(auslastung, messages);
    if (messages.hasErrors())
        auslastung.fill(std::numeric_limits<double>::infinity());
}

} // namespace engineering::detail
