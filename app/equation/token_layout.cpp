// Fonts, measuring and painting of tokens: rows, scripts and the font rules of the script levels.
#include "app/equation/command_tokens.h"
#include "app/equation/token.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace app::equation {

// Fonts.

void TCustomToken::clearCaches()
{
    FSaveSize.reset();
    FSaveBaseSize.reset();
    FSaveAnchorpoint.reset();
}

void TCustomToken::InitFontSettings()
{
    clearCaches();
    if (FSettings)
        FSettings->CountFontSet();
    if (FParent)
        FFont = FParent->FFont;
    else if (FSettings)
        FFont = FSettings->SymbolFont();
    AdjustFontForChildren();
    InitChildFontSettings();
}

void TCustomToken::InitChildFontSettings()
{
    for (const TokenPtr& child : FChildList)
        child->InitFontSettings();
    if (FSubScriptToken)
        FSubScriptToken->InitFontSettings();
    if (FSuperScriptToken)
        FSuperScriptToken->InitFontSettings();
}

// The content takes the script size of its level.
void TExponentToken::AdjustFontForChildren()
{
    TCustomCommandToken::AdjustFontForChildren();
    if (FSettings)
        FFont.size = GetScriptLevel() < 2 ? FSettings->ScriptSize() : FSettings->ScriptScriptSize();
}

// The delimiters and the content stand upright unless they set a style of their own.
void TLeftOperationToken::AdjustFontForChildren()
{
    TOpeningDelimiterToken::AdjustFontForChildren();
    FFont.clearStyle();
}

void TFontStyleCommandToken::InitFontSettings()
{
    TCommandToken::InitFontSettings();
    applyToSubtree(this);
}

void TFontStyleCommandToken::applyToSubtree(TCustomToken* aToken) const
{
    ApplyFontStyle(aToken->Font());
    for (const TokenPtr& child : aToken->ChildList())
        applyToSubtree(child.get());
    if (aToken->SubScriptToken())
        applyToSubtree(aToken->SubScriptToken());
    if (aToken->SuperScriptToken())
        applyToSubtree(aToken->SuperScriptToken());
}

// Cached measures, computed once until the fonts change.

QSize TCustomToken::GetSize(EquationCanvas& c)
{
    if (!FSaveSize)
        FSaveSize = DoGetExtents(c);
    return *FSaveSize;
}

QSize TCustomToken::GetBaseSize(EquationCanvas& c)
{
    if (!FSaveBaseSize)
        FSaveBaseSize = DoGetBaseExtents(c);
    return *FSaveBaseSize;
}

QPoint TCustomToken::GetAnchorPoint(EquationCanvas& c)
{
    if (!FSaveAnchorpoint)
        FSaveAnchorpoint = DoGetAnchorPoint(c);
    return *FSaveAnchorpoint;
}

// Rows.

QPoint TCustomToken::rowAnchorPoint(EquationCanvas& c)
{
    QPoint anchor(0, 0);
    for (const TokenPtr& child : FChildList) {
        const QPoint a = child->GetAnchorPoint(c);
        anchor.setX(std::max(anchor.x(), a.x()));
        anchor.setY(std::max(anchor.y(), a.y()));
    }
    return anchor;
}

QSize TCustomToken::rowExtents(EquationCanvas& c)
{
    int width = 0;
    int ascent = 0;
    int descent = 0;
    for (const TokenPtr& child : FChildList) {
        const QSize size = child->GetSize(c);
        const int a = child->GetAnchorPoint(c).y();
        width += size.width();
        ascent = std::max(ascent, a);
        descent = std::max(descent, size.height() - a);
    }
    return QSize(width, ascent + descent);
}

void TCustomToken::paintRow(EquationCanvas& c, QRect& Rect, QPoint& aAnchor)
{
    for (const TokenPtr& child : FChildList) {
        child->PaintTo(c, Rect, aAnchor);
        aAnchor.rx() += child->GetSize(c).width();
    }
}

QPoint TCustomToken::DoGetBaseAnchorPoint(EquationCanvas& c)
{
    return rowAnchorPoint(c);
}

QSize TCustomToken::DoGetBaseExtents(EquationCanvas& c)
{
    return rowExtents(c);
}

void TCustomToken::DoPaintBaseTo(EquationCanvas& c, QRect& Rect, QPoint& aAnchor)
{
    paintRow(c, Rect, aAnchor);
}

// Scripts.

QPoint TCustomToken::GetSubScriptOffset(EquationCanvas& c)
{
    if (!FSubScriptToken)
        return QPoint(0, 0);
    const EquationFontMetrics m = GetFontMetrics(c);
    const int ascent = FSubScriptToken->GetAnchorPoint(c).y();
    const int height = FSubScriptToken->GetSize(c).height();
    const int dy =
        std::max(m.otmptSubscriptOffset.y(), 2 * ascent - height - m.otmsXHeight + m.otmLineGap / 2);
    return QPoint(m.otmptSubscriptOffset.x(), dy);
}

QPoint TCustomToken::GetSuperScriptOffset(EquationCanvas& c)
{
    if (!FSuperScriptToken)
        return QPoint(0, 0);
    const EquationFontMetrics m = GetFontMetrics(c);
    const int A = DoGetBaseAnchorPoint(c).y();
    const int ascent = FSuperScriptToken->GetAnchorPoint(c).y();
    const int height = FSuperScriptToken->GetSize(c).height();
    const double r = m.tmAscent != 0 ? std::fabs(static_cast<double>(A) / m.tmAscent) : 0.0;
    const int e = std::min(roundHalfEven((m.tmAscent - m.otmptSuperscriptOffset.y()) * r),
                           (m.tmAscent - m.otmAscent) / 2 + ascent);
    const int dy = std::min(e - A, -(height - A + roundHalfEven(m.otmsXHeight * r) + m.otmLineGap / 2));
    return QPoint(m.otmptSubscriptOffset.x(), dy);
}

QSize TCustomToken::DoGetExtents(EquationCanvas& c)
{
    const QSize base = GetBaseSize(c);
    int width = base.width();
    int ascent = DoGetBaseAnchorPoint(c).y();
    int descent = base.height() - ascent;
    if (FSubScriptToken) {
        const QPoint offset = GetSubScriptOffset(c);
        const QSize sub = FSubScriptToken->GetSize(c);
        width = base.width() + offset.x() + sub.width();
        descent = std::max(descent, sub.height() - FSubScriptToken->GetAnchorPoint(c).y() + offset.y());
    }
    if (FSuperScriptToken) {
        const QPoint offset = GetSuperScriptOffset(c);
        width = std::max(width, base.width() + offset.x() + FSuperScriptToken->GetSize(c).width());
        ascent = std::max(ascent, std::abs(offset.y()) + FSuperScriptToken->GetAnchorPoint(c).y());
    }
    return QSize(width, std::max(base.height(), ascent + descent));
}

QPoint TCustomToken::DoGetAnchorPoint(EquationCanvas& c)
{
    QPoint anchor = DoGetBaseAnchorPoint(c);
    if (FSuperScriptToken) {
        const int raised = std::abs(GetSuperScriptOffset(c).y()) + FSuperScriptToken->GetAnchorPoint(c).y();
        anchor.setY(std::max(anchor.y(), raised));
    }
    return anchor;
}

void TCustomToken::DoPaintTo(EquationCanvas& c, QRect& Rect, QPoint& aAnchor)
{
    QPoint anchor = aAnchor;
    DoPaintBaseTo(c, Rect, anchor);
    // The base leaves the anchor at its right end, on the baseline.
    DoPaintScriptsTo(c, Rect, anchor);
}

void TCustomToken::DoPaintScriptsTo(EquationCanvas& c, QRect& Rect, QPoint& aAnchor)
{
    DoPaintSubScriptTo(c, Rect, aAnchor);
    DoPaintSuperScriptTo(c, Rect, aAnchor);
}

void TCustomToken::DoPaintSubScriptTo(EquationCanvas& c, QRect& Rect, QPoint& aAnchor)
{
    if (!FSubScriptToken)
        return;
    const QPoint offset = GetSubScriptOffset(c);
    FSubScriptToken->PaintTo(c, Rect.translated(offset), aAnchor + offset);
}

void TCustomToken::DoPaintSuperScriptTo(EquationCanvas& c, QRect& Rect, QPoint& aAnchor)
{
    if (!FSuperScriptToken)
        return;
    const QPoint offset = GetSuperScriptOffset(c);
    FSuperScriptToken->PaintTo(c, Rect.translated(offset), aAnchor + offset);
}

void TCustomToken::PaintTo(EquationCanvas& c, QRect Rect, QPoint aAnchor)
{
    const QPoint anchor = aAnchor;
    DoPaintTo(c, Rect, aAnchor);
    if (ShowDebugRect() && c.painter) {
        QPainter& p = *c.painter;
        p.save();
        p.setPen(QPen(Qt::red, 0));
        p.setBrush(Qt::NoBrush);
        const QSize size = GetSize(c);
        const int top = anchor.y() - GetAnchorPoint(c).y();
        p.drawRect(QRect(anchor.x(), top, size.width(), size.height()));
        p.drawLine(anchor, anchor + QPoint(5, 0));
        p.restore();
    }
}

} // namespace app::equation
