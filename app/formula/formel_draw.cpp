// The drawing rules of the formula tree: every node drawn inside its measured box.
#include "app/formula/formel_baum.h"
#include "app/formula/formel_utils.h"

#include <algorithm>
#include <cmath>

namespace app::formula {

void TFormelDraw::Initialize(FormelCanvas& canvas, QPoint position, bool greekSymbols, bool drawBorder,
                             TFormelKnoten* formelknoten, double subScriptSize, double supScriptSize)
{
    fCanvas = &canvas;
    fPosition = position;
    fGreekSymbols = greekSymbols;
    fDrawBorder = drawBorder;
    fFormelKnoten = formelknoten;
    fOperator = formelknoten->Operator_();
    fSize = formelknoten->Size();
    fSubScriptSize = subScriptSize;
    fSupScriptSize = supScriptSize;
}

void TFormelDraw::draw(TFormelKnoten* child)
{
    child->DrawKnoten(*fCanvas, fPosition, fDrawBorder);
}

void TFormelDraw::sign(const QString& text)
{
    // With Greek letters set apart, signs are written in the Greek letters' font; the advance is
    // measured in the canvas font.
    if (fGreekSymbols) {
        const QString family = fCanvas->Font().family;
        fCanvas->Font().family = QStringLiteral("Times New Roman");
        fCanvas->TextOut(fPosition.x(), fPosition.y(), text);
        fCanvas->Font().family = family;
    } else {
        fCanvas->TextOut(fPosition.x(), fPosition.y(), text);
    }
    fPosition.rx() += fCanvas->TextWidth(text);
}

void TFormelDraw::putSign(const QString& op, const QString& text)
{
    static const QStringList plain = {QStringLiteral("+"), QStringLiteral("-"),  QStringLiteral("<"),
                                      QStringLiteral(">"), QStringLiteral("<="), QStringLiteral(">="),
                                      QStringLiteral(".")};
    if (plain.contains(op)) {
        fCanvas->TextOut(fPosition.x(), fPosition.y(), text);
        fPosition.rx() += fCanvas->TextWidth(text);
    } else {
        sign(text);
    }
}

void TFormelDraw::Draw()
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    TFormelKnoten* R = fFormelKnoten->RechtesKind();
    const QString& op = fOperator;
    auto is = [&op](const char* text) { return op == QLatin1String(text); };

    // The rules in the order in which they are tried; each draws nothing when a child it needs is missing.
    if (is("(")) {
        if (L)
            RundeKlammer(QStringLiteral("("), QStringLiteral(")"));
    } else if (is("+-") || is("-+")) {
        if (L)
            Vorzeichen(QStringLiteral("\u00B1"));
    } else if ((is("+") || is("-")) && !R) {
        if (L)
            Vorzeichen(op);
    } else if (is("[")) {
        if (L)
            EckigeKlammer();
    } else if (is("Min(") || is("Max(")) {
        if (L)
            MinMax();
    } else if (!infixSignText(op).isEmpty()) {
        if (L && R)
            BinaerOperator();
    } else if (is("over")) {
        if (L && R)
            Bruchstrich();
    } else if (is("parallel")) {
        if (L && R)
            ParallelSenkrecht(QStringLiteral("\u2225"));
    } else if (is("abs")) {
        if (L)
            RundeKlammer(QStringLiteral("|"), QStringLiteral("|"));
    } else if (is("ortho")) {
        if (L && R)
            ParallelSenkrecht(QStringLiteral("\u22A5"));
    } else if (is("_")) {
        if (L && R)
            Tiefgestellt();
    } else if (is("^")) {
        if (L && R)
            Hochgestellt();
    } else if (is("sum")) {
        if (L)
            Summe();
    } else if (is("sqrt")) {
        if (L)
            Wurzel();
    } else if (is("nroot")) {
        if (L && R)
            nWurzel();
    } else if (is("add")) {
        if (L && R)
            Add();
    } else if (is("binom")) {
        if (L && R)
            Binom();
    } else {
        Text();
    }
}

// Rule 1: a sign before its argument, centred on it.
void TFormelDraw::Vorzeichen(const QString& text)
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    fCanvas->TextOut(fPosition.x(), fPosition.y() + (L->Height() - fCanvas->TextHeight(text)) / 2, text);
    fPosition.rx() += fCanvas->TextWidth(text);
    draw(L);
}

// Rule 2: two sides with a centred sign between them; the lower side is centred on the taller.
void TFormelDraw::BinaerOperator()
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    TFormelKnoten* R = fFormelKnoten->RechtesKind();
    const QString text = infixSignText(fOperator);
    const int hL = L->Height();
    const int hR = R->Height();
    if (hR > hL) {
        const int e = (hR - hL) / 2;
        fPosition.ry() += e;
        draw(L);
        fPosition.ry() -= e;
        fPosition.rx() += L->Width();
        const int d = (std::max(hL, hR) - fCanvas->TextHeight(text)) / 2;
        fPosition.ry() += d;
        putSign(fOperator, text);
        fPosition.ry() -= d;
        draw(R);
    } else {
        draw(L);
        fPosition.rx() += L->Width();
        const int d = (std::max(hL, hR) - fCanvas->TextHeight(text)) / 2;
        fPosition.ry() += d;
        putSign(fOperator, text);
        fPosition.ry() -= d;
        const int e = (hL - hR) / 2;
        fPosition.ry() += e;
        draw(R);
        fPosition.ry() -= e;
    }
}

// Rule 3: "parallel" and "ortho": the sign at the top of the shorter side, which is centred.
void TFormelDraw::ParallelSenkrecht(const QString& text)
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    TFormelKnoten* R = fFormelKnoten->RechtesKind();
    const int hL = L->Height();
    const int hR = R->Height();
    if (hR < hL) {
        draw(L);
        fPosition.rx() += L->Width();
        const int e = (hL - hR) / 2;
        fPosition.ry() += e;
        fCanvas->TextOut(fPosition.x(), fPosition.y(), text);
        fPosition.rx() += fCanvas->TextWidth(text);
        draw(R);
        fPosition.ry() -= e;
    } else if (hR > hL) {
        const int e = (hR - hL) / 2;
        fPosition.ry() += e;
        draw(L);
        fPosition.rx() += L->Width();
        fCanvas->TextOut(fPosition.x(), fPosition.y(), text);
        fPosition.rx() += fCanvas->TextWidth(text);
        fPosition.ry() -= e;
        draw(R);
    } else {
        draw(L);
        fPosition.rx() += L->Width();
        fCanvas->TextOut(fPosition.x(), fPosition.y(), text);
        fPosition.rx() += fCanvas->TextWidth(text);
        draw(R);
    }
}

// Rule 4: the fraction bar, a line of the canvas pen.
void TFormelDraw::Bruchstrich()
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    TFormelKnoten* R = fFormelKnoten->RechtesKind();
    const int wL = L->Width();
    const int wR = R->Width();
    const int hL = L->Height();
    auto bar = [this](int length) {
        fCanvas->MoveTo(fPosition);
        fCanvas->LineTo(QPoint(fPosition.x() + length, fPosition.y()));
    };
    if (wL > wR) {
        if (hL < fSize.height() / 2)
            fPosition.ry() += fSize.height() / 2 - hL;
        draw(L);
        fPosition.ry() += hL;
        bar(wL);
        const int k = (wL - wR) / 2;
        fPosition.rx() += k;
        draw(R);
        fPosition.rx() -= k;
    } else if (wL < wR) {
        const int k = (wR - wL) / 2;
        fPosition.rx() += k;
        draw(L);
        fPosition.rx() -= k;
        fPosition.ry() += hL;
        bar(wR);
        fPosition.ry() += fCanvas->PenWidth();
        draw(R);
    } else if (L->Operator_() == QLatin1String("over") || R->Operator_() == QLatin1String("over")) {
        // A fraction of fractions: the bar is a fifth wider than the box.
        const int q = wL / 5;
        fPosition.rx() += q / 2;
        draw(L);
        fPosition.rx() -= q / 2;
        fPosition.ry() += hL;
        bar(wR + q);
        fPosition.ry() += fCanvas->PenWidth();
        fPosition.rx() += q / 2;
        draw(R);
        fPosition.rx() -= q / 2;
    } else {
        draw(L);
        fPosition.ry() += hL;
        bar(wR);
        fPosition.ry() += fCanvas->PenWidth();
        draw(R);
    }
}

// Rule 5: the exponent at its own size, then the size found before it.
void TFormelDraw::Hochgestellt()
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    TFormelKnoten* R = fFormelKnoten->RechtesKind();
    const int shift = R->Height() / 5;
    fPosition.ry() += shift;
    draw(L);
    fPosition.ry() -= shift;
    fPosition.rx() += L->Width();
    const int kept = fCanvas->Font().size;
    draw(R);
    fCanvas->Font().size = kept;
}

// Rule 6: the index, under the exponent of a power at the bottom of the power's box.
void TFormelDraw::Tiefgestellt()
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    TFormelKnoten* R = fFormelKnoten->RechtesKind();
    if (L->Operator_() == QLatin1String("^") && L->RechtesKind()) {
        draw(L);
        fPosition.rx() += L->Width();
        const int kept = fCanvas->Font().size;
        fPosition.rx() -= L->RechtesKind()->Width();
        fPosition.ry() += L->Height() - R->Height();
        draw(R);
        fCanvas->Font().size = kept;
        fPosition.rx() += R->Width();
        return;
    }
    fPosition.ry() +=
        static_cast<int>(std::trunc(L->Height() * static_cast<long double>(fSubScriptSize) / 5.0L));
    draw(L);
    fPosition.rx() += L->Width();
    const int kept = fCanvas->Font().size;
    fPosition.ry() += L->Height() - truncTimes(R->Height(), 0.8L);
    draw(R);
    fCanvas->Font().size = kept;
    fPosition.rx() += R->Width();
}

// Rule 7: round brackets and bars as glyphs of the current font, centred on the content.
void TFormelDraw::RundeKlammer(const QString& open, const QString& close)
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    auto offset = [&](const QString& text) {
        const int b = fCanvas->TextHeight(text);
        if (L->Operator_() == QLatin1String("over") && L->LinkesKind())
            return L->LinkesKind()->Height() - b / 2;
        return L->Height() / 2 - b / 2;
    };
    int e = offset(open);
    fPosition.ry() += e;
    sign(open);
    fPosition.ry() -= e;
    draw(L);
    fPosition.rx() += L->Width();
    e = offset(close);
    fPosition.ry() += e;
    sign(close);
    fPosition.ry() -= e;
}

void TFormelDraw::MinMax()
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    const int t = fCanvas->TextHeight(fOperator);
    const int hL = L->Height();
    if (t <= hL) {
        int e = (hL - t) / 2;
        fPosition.ry() += e;
        fCanvas->TextOut(fPosition.x(), fPosition.y(), fOperator);
        fPosition.ry() -= e;
        fPosition.rx() += fCanvas->TextWidth(fOperator);
        draw(L);
        fPosition.rx() += L->Width();
        e = (hL - fCanvas->TextHeight(fOperator)) / 2;
        fPosition.ry() += e;
        fCanvas->TextOut(fPosition.x(), fPosition.y(), QStringLiteral(")"));
        fPosition.ry() -= e;
    } else {
        fCanvas->TextOut(fPosition.x(), fPosition.y(), fOperator);
        fPosition.rx() += fCanvas->TextWidth(fOperator);
        draw(L);
        fPosition.rx() += L->Width();
        fCanvas->TextOut(fPosition.x(), fPosition.y(), QStringLiteral(")"));
    }
}

// Rule 7: square brackets as filled black bars with ticks.
void TFormelDraw::EckigeKlammer()
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    const BracketMeasures b = bracketMeasures(fCanvas->Font().size);
    const int hL = L->Height();
    const bool keptSolid = fCanvas->BrushSolid();
    const QColor keptColor = fCanvas->BrushColor();
    int X = fPosition.x();
    const int Y = fPosition.y();
    fCanvas->SetBrush(true, Qt::black);
    fCanvas->Rectangle(X, Y + b.inset, X + b.thickness, Y + hL);
    fCanvas->Rectangle(X, Y + b.inset, X + b.tick, Y + b.inset + b.thickness);
    fCanvas->Rectangle(X, Y + hL, X + b.tick, Y + hL - b.thickness);
    fCanvas->SetBrush(keptSolid, keptColor);
    fPosition.rx() += b.advance;
    draw(L);
    fPosition.rx() += L->Width();
    X = fPosition.x();
    const int m = b.advance;
    fCanvas->SetBrush(true, Qt::black);
    fCanvas->Rectangle(X + m, Y + b.inset, X + m - b.thickness, Y + hL);
    fCanvas->Rectangle(X + m, Y + b.inset, X + m - b.tick, Y + b.inset + b.thickness);
    fCanvas->Rectangle(X + m, Y + hL, X + m - b.tick, Y + hL - b.thickness);
    fCanvas->SetBrush(keptSolid, keptColor);
}

// Rule 8: an enlarged sigma before the argument; the canvas keeps the larger size.
void TFormelDraw::Summe()
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    const QString sigma = QStringLiteral("\u03A3");
    fCanvas->Font().size = truncTimes(fCanvas->Font().size, cOneAndAHalf);
    const int s = fCanvas->TextHeight(sigma);
    const int hL = L->Height();
    if (s < hL)
        fCanvas->TextOut(fPosition.x(), fPosition.y() + hL / 2 - s / 2, sigma);
    else
        fCanvas->TextOut(fPosition.x(), fPosition.y(), sigma);
    fPosition.rx() += fCanvas->TextWidth(sigma);
    if (s > hL)
        fPosition.ry() += s / 2 - hL / 2;
    draw(L);
}

// Rule 9: the square root as a polyline of a geometric pen.
void TFormelDraw::Wurzel()
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    const int X = fPosition.x();
    const int Y = fPosition.y();
    const int wL = L->Width();
    const int hL = L->Height();
    const int g = truncTimes(wL, cOneFifth);
    const int c = fCanvas->TextWidth(L->Operator_().left(1)) / 3;
    const int y0 = Y + truncTimes(hL, 0.5L);
    const int yt = Y + truncTimes(hL, cOneTenth);
    const int keptWidth = fCanvas->PenWidth();
    fCanvas->Polyline({QPoint(X, y0), QPoint(X + g / 3, y0),
                       QPoint(X + 2 * (g / 3), y0 + hL / 2 + truncTimes(hL, cOneTenth)), QPoint(X + g, yt),
                       QPoint(X + g + wL + c, yt)},
                      rootPenWidth(fCanvas->Font().size));
    fCanvas->SetPenWidth(keptWidth);
    fPosition = QPoint(X + g + c, yt);
    draw(L);
}

// Rule 9: the n-th root, the index left of the radical.
void TFormelDraw::nWurzel()
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    TFormelKnoten* R = fFormelKnoten->RechtesKind();
    const int X = fPosition.x();
    const int Y = fPosition.y();
    const int H = fSize.height();
    const int wL = L->Width();
    const int hL = L->Height();
    const int wR = R->Width();
    const int hR = R->Height();
    const int g = fCanvas->TextWidth(L->Operator_().left(1)) / 2;
    const int c = fCanvas->TextWidth(R->Operator_().left(1)) / 3;
    const int penWidth = rootPenWidth(fCanvas->Font().size);
    const bool indexIsFraction = L->Operator_() == QLatin1String("over") && L->LinkesKind();
    const int indexNumerator = indexIsFraction ? L->LinkesKind()->Height() : 0;
    QPoint p;
    if (hR < hL) {
        fPosition = QPoint(X, Y);
        draw(L);
        p = QPoint(X, Y + hL);
    } else {
        fPosition = QPoint(X, Y + H - hR / 2 - hL);
        draw(L);
        p = QPoint(X, Y + H - hR / 2);
    }
    const int yt = indexIsFraction ? Y + indexNumerator / 2 : Y + truncTimes(hR, cOneTenth);
    const int topX = p.x() + wL + 2 * (g / 2);
    // The foot stands on the box's bottom with the square end of the pen.
    const int foot = Y + H - rootPenCap(fCanvas->Font().size);
    const int keptWidth = fCanvas->PenWidth();
    fCanvas->Polyline({p, QPoint(p.x() + wL, p.y()), QPoint(p.x() + wL + g / 2, foot), QPoint(topX, yt),
                       QPoint(topX + wR + c, yt)},
                      penWidth);
    fCanvas->SetPenWidth(keptWidth);
    fPosition = indexIsFraction ? QPoint(topX + c, Y + indexNumerator)
                                : QPoint(topX + c, Y + truncTimes(hR, cOneTenth));
    draw(R);
}

// Rule 10: two sides next to each other, vertically centred.
void TFormelDraw::Add()
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    TFormelKnoten* R = fFormelKnoten->RechtesKind();
    const int hL = L->Height();
    const int hR = R->Height();
    if (hR > hL) {
        const int e = R->Operator_() == QLatin1String("binom") && R->LinkesKind()
                          ? R->LinkesKind()->Height() - hL / 2
                          : hR / 2 - hL / 2;
        fPosition.ry() += e;
        draw(L);
        fPosition.ry() -= e;
        fPosition.rx() += L->Width();
        draw(R);
        fPosition.rx() += R->Width();
    } else {
        draw(L);
        fPosition.rx() += L->Width();
        const int e = hL / 2 - hR / 2;
        fPosition.ry() += e;
        draw(R);
        fPosition.ry() -= e;
        fPosition.rx() += R->Width();
    }
}

// Rule 11: left above right, left-aligned, without brackets.
void TFormelDraw::Binom()
{
    TFormelKnoten* L = fFormelKnoten->LinkesKind();
    TFormelKnoten* R = fFormelKnoten->RechtesKind();
    draw(L);
    fPosition.ry() += L->Height();
    draw(R);
    fPosition.ry() -= L->Height();
    fPosition.rx() += fSize.width();
}

// Rule 12: a leaf, or an operator without rule, is written as its text.
void TFormelDraw::Text()
{
    fFormelKnoten->drawText(*fCanvas, fPosition, fOperator);
}

} // namespace app::formula
