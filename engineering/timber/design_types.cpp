// Reference texts, messages and the utilisation rule shared by every verification.
#include "engineering/timber/design_types.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace engineering {

void DesignMessages::add(DesignMessageId id, const QString& symbol)
{
    const DesignMessage message{id, symbol};
    if (!FItems.contains(message))
        FItems.append(message);
}

void DesignMessages::append(const DesignMessages& other)
{
    for (const DesignMessage& message : other.FItems)
        add(message.id, message.symbol);
}

bool DesignMessages::hasErrors() const
{
    for (const DesignMessage& message : FItems)
        if (!IsDesignHint(message.id))
            return true;
    return false;
}

bool DesignMessages::contains(DesignMessageId id) const
{
    for (const DesignMessage& message : FItems)
        if (message.id == id)
            return true;
    return false;
}

QString StandardText(TTCD tcd)
{
    switch (tcd) {
    case tcdEC:
        return StandardTextEC();
    case tcdEC_DE:
        return QStringLiteral("DIN EN 1995-1-1/NA (2013-08)");
    case tcdEC_UK:
        return QStringLiteral("NA to BS EN 1995-1-1:2004+A1:2008 (2009-10)");
    case tcdEC_FR:
        return QStringLiteral("NF EN 1995-1-1/NA (2010-05)");
    case tcdEC_IT:
        return QStringLiteral("UNI EN1995-1-1 NA (2010-09)");
    case tcdEC_CZ:
        return QStringLiteral("ČSN EN 1995-1-1 NA (12-2010)");
    case tcdEC_CH:
        return QStringLiteral("SN EN 1995-1-1/NA:2014 (2014-04)");
    case tcdEC_AT:
        return QStringLiteral("ÖNORM B 1995-1-1 (2010-08)");
    case tcdDIN:
        break;
    }
    return QString();
}

QString StandardTextEC()
{
    return QStringLiteral("EN 1995-1-1 (2010-12), EN 1995-1-1/A2 (2014-07)");
}

QString BuildVerweis(const QString& standard, const QString& clause, bool withDate)
{
    if (standard.isEmpty())
        return QString();
    // The last 10 characters of every standard text are " (yyyy-mm)" or " (mm-yyyy)".
    const qsizetype head = withDate ? standard.size() : std::max<qsizetype>(standard.size() - 10, 0);
    QString text;
    text.reserve(head + 2 + clause.size());
    text.append(QStringView(standard).left(head)).append(u"\r\n").append(clause);
    return text;
}

QString VerweisEC(const QString& clause)
{
    return BuildVerweis(StandardTextEC(), clause, true);
}

namespace {

// Whether the text is the parts one after another; length is the sum of their sizes.
bool holdsParts(QStringView text, std::initializer_list<QStringView> parts, qsizetype length)
{
    if (text.size() != length)
        return false;
    qsizetype at = 0;
    for (QStringView part : parts) {
        if (text.sliced(at, part.size()) != part)
            return false;
        at += part.size();
    }
    return true;
}

// The texts SetText composed on this thread, shared with every record that asks for one of them again.
// The records compose a few dozen texts; the bound keeps a caller with ever new symbols from growing it.
constexpr std::size_t cMaxComposedTexts = 256;

} // namespace

void SetText(QString& aText, std::initializer_list<QStringView> aParts)
{
    qsizetype length = 0;
    for (QStringView part : aParts)
        length += part.size();
    if (holdsParts(aText, aParts, length))
        return;
    thread_local std::vector<QString> composed;
    for (const QString& text : composed) {
        if (holdsParts(text, aParts, length)) {
            aText = text;
            return;
        }
    }
    QString text;
    text.reserve(length);
    for (QStringView part : aParts)
        text.append(part);
    if (composed.size() < cMaxComposedTexts)
        composed.push_back(text);
    aText = std::move(text);
}

double Auslastung(double action, double resistance)
{
    if (!(resistance > 0) || std::isinf(resistance))
        return std::numeric_limits<double>::infinity();
    return action / resistance * 100.0;
}

double MaxAuslastung(const double* values, int count)
{
    double result = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < count; ++i) {
        if (std::isnan(values[i]))
            return values[i];
        if (values[i] > result)
            result = values[i];
    }
    return count > 0 ? result : 0.0;
}

bool IsAuslastungOK(double maxAuslastung, double maxMoeglicheAuslastung, const DesignMessages& messages)
{
    return !messages.hasErrors() && maxAuslastung <= maxMoeglicheAuslastung;
}

namespace {

// Names the reason of a utilisation that cannot pass, so the module can show it.
void noteUnusable(const double* values, int count, DesignMessages& messages)
{
    for (int i = 0; i < count; ++i) {
        if (std::isnan(values[i]))
            messages.add(DesignMessageId::UtilisationNotANumber);
        else if (std::isinf(values[i]) && values[i] > 0)
            messages.add(DesignMessageId::NoResistance);
    }
}

template <typename Record> void applyVerdict(Record& nachweis, const double* values, int count)
{
    ApplyVerdict(values, count, nachweis.FMaxMoeglicheAuslastung, nachweis.FMessages, nachweis.FMaxAuslastung,
                 nachweis.FIsAuslastungOK);
}

} // namespace

void ApplyVerdict(const double* values, int count, double maxMoeglicheAuslastung, DesignMessages& messages,
                  double& maxAuslastung, bool& isAuslastungOK)
{
    noteUnusable(values, count, messages);
    maxAuslastung = MaxAuslastung(values, count);
    isAuslastungOK = IsAuslastungOK(maxAuslastung, maxMoeglicheAuslastung, messages);
}

void ApplyVerdict(TNachweis& nachweis)
{
    applyVerdict(nachweis, nachweis.FAuslastung.data(), int(nachweis.FAuslastung.size()));
}

void ApplyVerdict(TNachweisS6& nachweis)
{
    applyVerdict(nachweis, nachweis.FAuslastung.data(), int(nachweis.FAuslastung.size()));
}

void ApplyVerdict(TNachweisV2& nachweis)
{
    applyVerdict(nachweis, &nachweis.FAuslastung.FWert, 1);
}

void ApplyVerdict(TNachweisLC2V2& nachweis)
{
    applyVerdict(nachweis, nachweis.FAuslastung.FWert.data(), int(nachweis.FAuslastung.FWert.size()));
}

bool SameValueExtended(long double a, long double b)
{
    const long double eps = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-16L, 1e-16L);
    return std::fabs(a - b) <= eps;
}

bool RefuseDivisor(const QString& symbol, DesignMessages& messages)
{
    messages.add(DesignMessageId::InvalidDivisor, symbol);
    return false;
}

bool CheckNotchDepth(double h_ef, double h, DesignMessages& messages)
{
    if (!IsUsableDivisor(h_ef) || !IsUsableDivisor(h) || h_ef <= h)
        return true;
    messages.add(DesignMessageId::InvalidArgument, QStringLiteral("h_{ef}"));
    return false;
}

} // namespace engineering
