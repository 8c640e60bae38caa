// The size rules of the formula tree: the box of every operator from the boxes of its children.
#include "app/formula/formel_baum.h"
#include "app/formula/formel_utils.h"

#include <algorithm>
#include <cmath>

namespace app::formula {

int truncTimes(long double x, long double factor)
{
    return static_cast<int>(std::trunc(x * factor));
}

int roundTimes(long double x, long double factor)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(x * factor));
}

QString infixSignText(const QString& op)
{
    static const QStringList spaced = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("<"),
                                       QStringLiteral(">"), QStringLiteral("="), QStringLiteral("<>"),
                                       QStringLiteral("*"), QStringLiteral("/")};
    if (spaced.contains(op))
        return QLatin1Char(' ') + op + QLatin1Char(' ');
    // "slash" is the word form of the division slash.
    if (op == QLatin1String("slash"))
        return QStringLiteral(" / ");
    if (op == QLatin1String("<="))
        return QStringLiteral(" \u2264 ");
    if (op == QLatin1String(">="))
        return QStringLiteral(" \u2265 ");
    if (op == QLatin1String("."))
        return QStringLiteral(" \u00B7 ");
    if (op == QLatin1String(",") || op == QLatin1String(";"))
        return op + QLatin1Char(' ');
    return QString();
}

BracketMeasures bracketMeasures(int S)
{
    return {S / 6, static_cast<int>(std::trunc(static_cast<long double>(S) / 2.25L)), S / 8, S / 2};
}

void TFormelSize::Initialize(FormelCanvas& canvas, TFormelKnoten* formelknoten, int fontSize,
                             double subScriptSize, double supScriptSize)
{
    fCanvas = &canvas;
    fFormelKnoten = formelknoten;
    fFontSize = fontSize;
    fOperator = formelknoten->Operator_();
    fSubScriptSize = subScriptSize;
    fSupScriptSize = supScriptSize;
}

bool TFormelSize::Measure(QSize& size)
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    TFormelKnoten* R = fFormelKnoten->RechtesKind();
    FormelCanvas& c = *fCanvas;
    const QString& op = fOperator;
    const int F = fFontSize;

    if (op == QLatin1String("(")) { // RundeKlammer_Auf
        if (!L)
            return false;
        const int brackets = c.TextWidth(QStringLiteral("(")) + c.TextWidth(QStringLiteral(")"));
        L->GetGroesse(c, F);
        size = QSize(brackets + L->Width(), L->Height());
        return true;
    }
    if (op == QLatin1String("[")) { // EckigeKlamme_Auf
        if (!L)
            return false;
        L->GetGroesse(c, F);
        size = QSize((F / 2) * 2 + L->Width(), L->Height());
        return true;
    }
    if (op == QLatin1String("Min(") || op == QLatin1String("Max(")) { // Min_, Max_
        if (!L)
            return false;
        const int text = c.TextWidth(op) + c.TextWidth(QStringLiteral(")"));
        L->GetGroesse(c, F);
        size = QSize(text + L->Width(), L->Height());
        return true;
    }
    if (op == QLatin1String("+-") || op == QLatin1String("-+")) // Vorzeichen_PlusMinus
        return Vorzeichen(QStringLiteral("\u00B1"), size);
    if ((op == QLatin1String("+") || op == QLatin1String("-")) && !R) // Vorzeichen_Plus, Vorzeichen_Minus
        return Vorzeichen(op, size);
    if (const QString sign = infixSignText(op); !sign.isEmpty()) // Plus, Minus, Istgleich, ..., Komma
        return BinaerOperator(sign, size);
    if (op == QLatin1String("over")) { // Bruchstrich
        if (!L || !R)
            return false;
        L->GetGroesse(c, F);
        R->GetGroesse(c, F);
        size = QSize(std::max(L->Width(), R->Width()), L->Height() + R->Height());
        return true;
    }
    if (op == QLatin1String("^"))
        return Hochgestellt(size);
    if (op == QLatin1String("_"))
        return Tiefgestellt(size);
    if (op == QLatin1String("abs")) { // Betrag
        if (!L)
            return false;
        L->GetGroesse(c, F);
        size = QSize(L->Width() + 2 * c.TextWidth(QStringLiteral("|")),
                     L->Height() + c.TextHeight(L->Operator_()) / 10);
        return true;
    }
    if (op == QLatin1String("sum"))
        return Summe(size);
    if (op == QLatin1String("sqrt"))
        return Wurzel(size);
    if (op == QLatin1String("nroot"))
        return nWurzel(size);
    if (op == QLatin1String("parallel") || op == QLatin1String("ortho")) { // Parallel, Senkrecht
        if (!L || !R)
            return false;
        L->GetGroesse(c, F);
        R->GetGroesse(c, F);
        const int sign = c.TextWidth(op == QLatin1String("parallel") ? QStringLiteral("\u2225")
                                                                     : QStringLiteral("\u22A5"));
        size = QSize(sign + L->Width() + R->Width(), std::max(L->Height(), R->Height()));
        return true;
    }
    if (op == QLatin1String("add")) { // Add
        if (!L || !R)
            return false;
        L->GetGroesse(c, F);
        R->GetGroesse(c, F);
        size = QSize(L->Width() + R->Width(), std::max(L->Height(), R->Height()));
        return true;
    }
    if (op == QLatin1String("binom")) { // Binom
        if (!L || !R)
            return false;
        L->GetGroesse(c, truncTimes(F, cTwoThirds));
        R->GetGroesse(c, truncTimes(F, cTwoThirds));
        size = QSize(std::max(L->Width(), R->Width()), L->Height() + R->Height());
        return true;
    }
    return false;
}

bool TFormelSize::Vorzeichen(const QString& sign, QSize& size)
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    if (!L)
        return false;
    L->GetGroesse(*fCanvas, fFontSize);
    size = QSize(fCanvas->TextWidth(sign) + L->Width(), L->Height());
    return true;
}

bool TFormelSize::BinaerOperator(const QString& sign, QSize& size)
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    TFormelKnoten* R = fFormelKnoten->RechtesKind();
    if (!L || !R)
        return false;
    const int text = fCanvas->TextWidth(sign);
    L->GetGroesse(*fCanvas, fFontSize);
    R->GetGroesse(*fCanvas, fFontSize);
    size = QSize(text + L->Width() + R->Width(), std::max(L->Height(), R->Height()));
    return true;
}

bool TFormelSize::Hochgestellt(QSize& size)
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    TFormelKnoten* R = fFormelKnoten->RechtesKind();
    if (!L || !R)
        return false;
    L->GetGroesse(*fCanvas, fFontSize);
    R->GetGroesse(*fCanvas, truncTimes(fFontSize, static_cast<long double>(fSupScriptSize)));
    size = QSize(L->Width() + R->Width(), L->Height() + truncTimes(R->Height(), cTwoFifths));
    return true;
}

bool TFormelSize::Tiefgestellt(QSize& size)
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    TFormelKnoten* R = fFormelKnoten->RechtesKind();
    if (!L || !R)
        return false;
    L->GetGroesse(*fCanvas, fFontSize);
    R->GetGroesse(*fCanvas, truncTimes(fFontSize, static_cast<long double>(fSubScriptSize)));
    if (L->Operator_() == QLatin1String("^") && L->LinkesKind() && L->RechtesKind()) {
        // An index under an exponent: the power grows only when the index is the wider.
        const int width =
            R->Width() > L->RechtesKind()->Width() ? L->LinkesKind()->Width() + R->Width() : L->Width();
        size = QSize(width, L->Height());
        return true;
    }
    size = QSize(L->Width() + R->Width(), L->Height() + truncTimes(R->Height(), cTwoFifths));
    return true;
}

bool TFormelSize::Summe(QSize& size)
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    if (!L)
        return false;
    L->GetGroesse(*fCanvas, fFontSize);
    // The sign is one and a half times the size; the canvas keeps that size.
    fCanvas->Font().size = truncTimes(fFontSize, cOneAndAHalf);
    const QSize sigma = fCanvas->TextExtent(QStringLiteral("\u03A3"));
    size = QSize(sigma.width() + L->Width(), std::max(sigma.height(), L->Height()));
    return true;
}

bool TFormelSize::Wurzel(QSize& size)
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    if (!L)
        return false;
    L->GetGroesse(*fCanvas, fFontSize);
    const int first = fCanvas->TextWidth(L->Operator_().left(1));
    size = QSize(first / 3 + truncTimes(L->Width(), cOneFifth) + L->Width(),
                 L->Height() + roundTimes(L->Height(), cOneTenth));
    return true;
}

bool TFormelSize::nWurzel(QSize& size)
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    TFormelKnoten* R = fFormelKnoten->RechtesKind();
    if (!L || !R)
        return false;
    L->GetGroesse(*fCanvas, truncTimes(fFontSize, cTwoThirds));
    R->GetGroesse(*fCanvas, fFontSize);
    int height = L->Height() + R->Height();
    if (L->Operator_() == QLatin1String("over") && L->LinkesKind())
        height += L->LinkesKind()->Height();
    // As the root is drawn: the index, the radical's stroke down and up, the radicand a third of
    // its first character in, and the square end of the pen past the bar. The strokes are measured
    // at the node's size, as drawing takes them; the canvas keeps the size its children left.
    const int kept = fCanvas->Font().size;
    fCanvas->Font().size = fFontSize;
    const int g = fCanvas->TextWidth(L->Operator_().left(1)) / 2;
    const int c = fCanvas->TextWidth(R->Operator_().left(1)) / 3;
    fCanvas->Font().size = kept;
    size = QSize(L->Width() + 2 * (g / 2) + R->Width() + c + rootPenCap(fFontSize), height);
    return true;
}

} // namespace app::formula
