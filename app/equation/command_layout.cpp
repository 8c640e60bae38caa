// Measuring and painting of fractions, roots and stretching delimiters.
#include "app/equation/command_tokens.h"
#include "app/equation/literal_tokens.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace app::equation {

namespace {

const QChar cMinusSign(0x2212);
const QChar cHyphenMinus(0x002D);

QPointF unit(QPointF from, QPointF to)
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    return length > 0 ? d / length : QPointF(0, 0);
}

} // namespace

int TCustomCommandToken::GetRuleThickness(EquationCanvas& c)
{
    return GetGlyphMetrics(c, cMinusSign).gmBlackBoxY;
}

// Fractions: numerator over denominator, the rule at the math axis (the height of the minus sign).

int TFracOperationToken::mathAxis(EquationCanvas& c)
{
    return GetGlyphMetrics(c, cMinusSign).gmptGlyphOrigin.y();
}

int TFracOperationToken::GetExtraWidth(EquationCanvas& c)
{
    return GetGlyphMetrics(c, cHyphenMinus).gmBlackBoxX;
}

QPoint TFracOperationToken::DoGetBaseAnchorPoint(EquationCanvas& c)
{
    if (FChildList.empty())
        return QPoint(0, mathAxis(c));
    return QPoint(0, FChildList.front()->GetSize(c).height() + mathAxis(c));
}

QSize TFracOperationToken::DoGetBaseExtents(EquationCanvas& c)
{
    if (FChildList.empty())
        return QSize(0, 0);
    const int t = GetLineThickness(c);
    const QSize n = FChildList.front()->GetSize(c);
    const QSize d = FChildList.back()->GetSize(c);
    return QSize(std::max(n.width(), d.width()) + GetExtraWidth(c), t + n.height() + t / 2 + d.height());
}

void TFracOperationToken::DoPaintBaseTo(EquationCanvas& c, QRect& Rect, QPoint& aAnchor)
{
    if (FChildList.empty())
        return;
    TCustomToken* numerator = FChildList.front().get();
    TCustomToken* denominator = FChildList.back().get();
    const int t = GetLineThickness(c);
    // The base box, not the box with the scripts, places the parts, so that scripts of a fraction
    // neither lift it off its baseline nor lengthen its rule.
    const int top = aAnchor.y() - DoGetBaseAnchorPoint(c).y();
    const int W = GetBaseSize(c).width();
    const QSize n = numerator->GetSize(c);
    const QSize d = denominator->GetSize(c);
    numerator->PaintTo(c, Rect,
                       QPoint(aAnchor.x() + W / 2 - n.width() / 2, top + numerator->GetAnchorPoint(c).y()));
    if (t > 0 && c.painter) {
        // A rule of t pixels centred on its line, as a geometric pen of width t draws it.
        c.painter->fillRect(QRect(aAnchor.x(), top + n.height() - t / 2, W, t), FFont.color);
    }
    denominator->PaintTo(c, Rect,
                         QPoint(aAnchor.x() + W / 2 - d.width() / 2,
                                top + n.height() + t + denominator->GetAnchorPoint(c).y()));
    aAnchor.setX(aAnchor.x() + W);
}

// Roots.

QSize TSqrtOperationToken::GetRadicalSize(EquationCanvas& c)
{
    TCustomToken* r = radicand();
    if (!r)
        return QSize(0, 0);
    const EquationFontMetrics m = GetFontMetrics(c);
    return QSize(2 * m.tmAveCharWidth, GetRuleThickness(c) + r->GetSize(c).height() - m.otmDescent);
}

QSize TSqrtOperationToken::DoGetBaseExtents(EquationCanvas& c)
{
    TCustomToken* r = radicand();
    if (!r)
        return QSize(0, 0);
    const EquationFontMetrics m = GetFontMetrics(c);
    const int t = GetRuleThickness(c);
    const QSize radical = GetRadicalSize(c);
    const QSize rs = r->GetSize(c);
    const int rAscent = r->GetAnchorPoint(c).y();
    int width = radical.width() + rs.width() + 2 * t;
    int height = radical.height();
    if (TCustomToken* i = index()) {
        const QSize is = i->GetSize(c);
        const int iAscent = i->GetAnchorPoint(c).y();
        if (is.height() > height)
            height =
                std::max(is.height(), iAscent + m.otmsCapEmHeight + rs.height() - rAscent - m.otmDescent);
        else
            height += std::max(0, iAscent + m.otmsCapEmHeight - rAscent);
        width += std::max(0, is.width() - m.tmAveCharWidth);
    }
    height = std::max(height, t + c.metrics.textHeight(FFont, QStringLiteral(" ")) - m.otmDescent);
    return QSize(width, height);
}

QPoint TSqrtOperationToken::DoGetBaseAnchorPoint(EquationCanvas& c)
{
    TCustomToken* r = radicand();
    if (!r)
        return QPoint(0, 0);
    const int t = GetRuleThickness(c);
    const QSize base = GetBaseSize(c);
    TCustomToken* first = FChildList.front().get();
    if (base.height() == first->GetSize(c).height()) {
        const int firstAscent = c.metrics.fontMetrics(first->Font()).tmAscent;
        return QPoint(0, first->GetAnchorPoint(c).y() + firstAscent + 2 * t);
    }
    return QPoint(0, base.height() - GetRadicalSize(c).height() + r->GetAnchorPoint(c).y() + mulDiv(t, 5, 4));
}

void TSqrtOperationToken::DoPaintBaseTo(EquationCanvas& c, QRect& Rect, QPoint& aAnchor)
{
    TCustomToken* r = radicand();
    if (!r)
        return;
    const EquationFontMetrics m = GetFontMetrics(c);
    const int t = GetRuleThickness(c);
    const int X0 = aAnchor.x();
    const int Y0 = aAnchor.y();
    QPoint a(X0, Y0 - m.otmsCapEmHeight);
    if (TCustomToken* i = index()) {
        // The index ends one average character width after the radical's left edge.
        const int iw = i->GetSize(c).width();
        a.rx() += std::max(0, m.tmAveCharWidth - iw);
        i->PaintTo(c, Rect, a);
        a.rx() += iw - m.tmAveCharWidth;
    }
    a.ry() -= c.metrics.fontMetrics(r->Font()).otmDescent / 2;
    QRect box;
    box.setTop(Y0 - r->GetAnchorPoint(c).y() - t);
    box.setBottom(std::max(box.top() + r->GetSize(c).height() + t,
                           box.top() + t + c.metrics.textHeight(FFont, QStringLiteral(" "))));
    box.setLeft(a.x());
    box.setRight(a.x() + 2 * m.tmAveCharWidth);
    Rect = box;
    PaintRadical(c, box, a);
    r->PaintTo(c, Rect, QPoint(a.x() + GetRadicalSize(c).width(), Y0));
    aAnchor.setX(X0 + GetBaseSize(c).width());
}

void TSqrtOperationToken::PaintRadical(EquationCanvas& c, const QRect& box, QPoint a)
{
    if (!c.painter)
        return;
    TCustomToken* r = radicand();
    const double t = GetRuleThickness(c);
    const QPointF A(a.x() + 4 * t, a.y());
    const QPointF B(A.x() + (box.right() - A.x()) / 3.0, box.bottom());
    const QPointF u = unit(A, B);
    const QPointF n(u.y(), -u.x());
    const QPointF C = A + t * n;
    const QPointF E = A - 4 * t * n;
    const QPointF F(box.right(), box.top());
    const QPointF G = B + t * unit(B, F);
    const QPointF J(box.right() + r->GetSize(c).width() + 2 * t, box.top());

    QPainter& p = *c.painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The short stroke E-A, the thick down-stroke A-B, the thin up-stroke B-F and the bar F-J.
    QPainterPath stroke;
    stroke.moveTo(B);
    for (const QPointF& point : {G, C, A, E, A, B, B, F, J})
        stroke.lineTo(point);
    QPen pen(FFont.color, t);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(stroke);
    QPainterPath thick;
    thick.moveTo(B);
    thick.lineTo(G);
    thick.lineTo(C);
    thick.lineTo(A);
    thick.closeSubpath();
    p.fillPath(thick, FFont.color);
    p.restore();
}

// Stretching delimiters.

namespace {

// The literal whose ink ends a row at its left (aLeft) or right end, aToken being the row's first or
// last token: a letter, at the right the last letter of its scripts when it has any; groups of
// arguments and scripts are looked into, other commands (a fraction, a root, a nested delimiter)
// end the row with ink of their own.
const TLiteralToken* endLiteral(const TCustomToken* aToken, bool aLeft)
{
    constexpr int cMaxDepth = 64;
    for (int depth = 0; aToken != nullptr && depth < cMaxDepth; ++depth) {
        const TCustomToken* script =
            aToken->SuperScriptToken() != nullptr ? aToken->SuperScriptToken() : aToken->SubScriptToken();
        if (!aLeft && script != nullptr) {
            aToken = script;
            continue;
        }
        if (const auto* literal = dynamic_cast<const TLiteralToken*>(aToken))
            return literal;
        const bool group = dynamic_cast<const TArgumentToken*>(aToken) != nullptr ||
                           dynamic_cast<const TExponentToken*>(aToken) != nullptr ||
                           dynamic_cast<const TScriptCommandToken*>(aToken) != nullptr;
        if (!group || aToken->ChildList().empty())
            return nullptr;
        aToken = aLeft ? aToken->ChildList().front().get() : aToken->ChildList().back().get();
    }
    return nullptr;
}

} // namespace

int TLeftOperationToken::GetItalicOverhang(EquationCanvas& c, bool aLeft)
{
    if (FChildList.empty())
        return 0;
    const TLiteralToken* letter =
        endLiteral(aLeft ? FChildList.front().get() : FChildList.back().get(), aLeft);
    const QString caption = letter != nullptr ? letter->Caption() : QString();
    if (caption.isEmpty() || !letter->Font().italic)
        return 0;
    const QChar ch = aLeft ? caption.front() : caption.back();
    const EquationGlyphMetrics g = c.metrics.glyphMetrics(letter->Font(), ch);
    if (aLeft)
        return std::max(0, -g.gmptGlyphOrigin.x());
    return std::max(0,
                    g.gmptGlyphOrigin.x() + g.gmBlackBoxX - c.metrics.textWidth(letter->Font(), QString(ch)));
}

int TLeftOperationToken::GetDelimiterWidth(EquationCanvas& c, const QString& aDelimiter)
{
    if (aDelimiter.isEmpty())
        return 0;
    return GetGlyphMetrics(c, aDelimiter[0]).gmBlackBoxX + 1;
}

QSize TLeftOperationToken::DoGetBaseExtents(EquationCanvas& c)
{
    QSize size = rowExtents(c);
    size.rwidth() += GetDelimiterWidth(c, FStartText) + GetDelimiterWidth(c, FEndText) + 1;
    if (!FStartText.isEmpty())
        size.rwidth() += GetItalicOverhang(c, true);
    if (!FEndText.isEmpty())
        size.rwidth() += GetItalicOverhang(c, false);
    return size;
}

QPoint TLeftOperationToken::GetSuperScriptOffset(EquationCanvas& c)
{
    if (!FSuperScriptToken)
        return QPoint(0, 0);
    const EquationFontMetrics m = GetFontMetrics(c);
    const int A = DoGetBaseAnchorPoint(c).y();
    const int ascent = FSuperScriptToken->GetAnchorPoint(c).y();
    return QPoint(m.otmptSubscriptOffset.x(), -((A - ascent) + (m.otmAscent - m.otmsCapEmHeight)));
}

void TLeftOperationToken::DoPaintBaseTo(EquationCanvas& c, QRect& Rect, QPoint& aAnchor)
{
    if (FChildList.empty())
        return;
    const QSize content = rowExtents(c);
    PaintDelimiter(c, FStartText, aAnchor, content.height());
    aAnchor.rx() += GetDelimiterWidth(c, FStartText);
    if (!FStartText.isEmpty())
        aAnchor.rx() += GetItalicOverhang(c, true);
    QPoint contentAnchor = aAnchor;
    paintRow(c, Rect, contentAnchor);
    aAnchor.rx() += content.width();
    if (!FEndText.isEmpty()) {
        aAnchor.rx() += GetItalicOverhang(c, false);
        PaintDelimiter(c, FEndText, aAnchor, content.height());
        aAnchor.rx() += GetDelimiterWidth(c, FEndText);
    }
}

void TLeftOperationToken::PaintDelimiter(EquationCanvas& c, const QString& aDelimiter, QPoint aAnchor,
                                         int aContentHeight)
{
    if (aDelimiter.isEmpty() || !c.painter)
        return;
    const QChar ch = aDelimiter[0];
    const EquationGlyphMetrics g1 = GetGlyphMetrics(c, ch);
    EquationGlyphMetrics g2;
    const QPainterPath outline = c.metrics.glyphOutline(FFont, ch, g2);
    if (outline.isEmpty() || g2.gmBlackBoxX <= 0 || g2.gmBlackBoxY <= 0)
        return;
    // The delimiter keeps its normal width and spans the content height less 2 pixels, its top one
    // pixel below the top of the base box (the base anchor: a superscript does not move it).
    const double sx = static_cast<double>(g1.gmBlackBoxX) / g2.gmBlackBoxX;
    const double sy = static_cast<double>(aContentHeight - 2) / g2.gmBlackBoxY;
    const double y0 = aAnchor.y() - DoGetBaseAnchorPoint(c).y() + 1 + g2.gmptGlyphOrigin.y() * sy;
    // Outline y runs downwards here, so a point (x, y) goes to (x*sx + dx, y0 + y*sy).
    const QTransform transform(sx, 0, 0, sy, aAnchor.x() - g1.gmptGlyphOrigin.x(), y0);
    QPainterPath path = transform.map(outline);
    path.setFillRule(Qt::OddEvenFill);
    QPainter& p = *c.painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillPath(path, FFont.color);
    p.restore();
}

} // namespace app::equation
