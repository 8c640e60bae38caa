// The formula tree: nodes built from the markup by the parser, measured and drawn by the rules.
#include "app/formula/formel_baum.h"

#include "app/formula/formel_utils.h"

#include <algorithm>

namespace app::formula {

namespace {

const QString cGreek =
    QStringLiteral("\u03B1\u03B2\u03B3\u03B4\u03B5\u03B6\u03B7\u03B8\u03B9\u03BA\u03BB\u03BC"
                   "\u03BD\u03BE\u03C0\u03C1\u03C3\u03C4\u03C5\u03C6\u03C7\u03C8\u03C9"
                   "\u0393\u0394\u0398\u039B\u039E\u03A0\u03A3\u03A6\u03A8\u03A9");

// Deeper nesting is no formula; such a node is a markup error instead of a deep recursion.
constexpr int cMaxDepth = 200;
// A node measures at most this much each way (pixels), far beyond any formula that can be drawn:
// roots and fractions grow by a share of what they hold on every level, and without the bound the
// sizes of deeply nested ones would overflow before the depth above stops them.
constexpr int cMaxExtent = 10'000'000;

FormelFont greekFont()
{
    FormelFont font;
    font.family = QStringLiteral("Times New Roman");
    return font;
}

} // namespace

bool isGreek(QChar c)
{
    return cGreek.contains(c);
}

bool containsGreek(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return isGreek(c); });
}

TFormelKnoten::TFormelKnoten(const QString& formel, const QStringList* tags, bool doDrawGreekSymbols,
                             double subScriptSize, double supScriptSize, int depth)
    : fFontSonderzeichen(greekFont()), fGreekSymbols(doDrawGreekSymbols), fSubScriptSize(subScriptSize),
      fSupScriptSize(supScriptSize)
{
    fFormelParser.Start(formel, tags);
    if (depth >= cMaxDepth) {
        fTooDeep = true;
        fOperator = formel;
        return;
    }
    if (fFormelParser.isLeftChildValid())
        fLeft = std::make_unique<TFormelKnoten>(fFormelParser.fLeft, tags, doDrawGreekSymbols, subScriptSize,
                                                supScriptSize, depth + 1);
    if (fFormelParser.isRightChildValid())
        fRight = std::make_unique<TFormelKnoten>(fFormelParser.fRight, tags, doDrawGreekSymbols,
                                                 subScriptSize, supScriptSize, depth + 1);
    fOperator = fFormelParser.fOperator;
}

std::unique_ptr<TFormelKnoten> TFormelKnoten::CreateLeaf(const QString& text, bool doDrawGreekSymbols,
                                                         double subScriptSize, double supScriptSize)
{
    std::unique_ptr<TFormelKnoten> node(new TFormelKnoten());
    node->fFontSonderzeichen = greekFont();
    node->fGreekSymbols = doDrawGreekSymbols;
    node->fSubScriptSize = subScriptSize;
    node->fSupScriptSize = supScriptSize;
    node->fFormelParser.fFormel = text;
    node->fFormelParser.fOperator = text;
    node->fOperator = text;
    return node;
}

const TFormelKnoten* TFormelKnoten::FindMarkupError() const
{
    if (fTooDeep || fFormelParser.hasTrailingText())
        return this;
    if (fLeft)
        if (const TFormelKnoten* found = fLeft->FindMarkupError())
            return found;
    if (fRight)
        if (const TFormelKnoten* found = fRight->FindMarkupError())
            return found;
    return nullptr;
}

QSize TFormelKnoten::textBox(FormelCanvas& canvas, const QString& text) const
{
    if (!(fGreekSymbols && containsGreek(text)))
        return canvas.TextExtent(text);
    int width = 0;
    int height = 0;
    for (QChar c : text) {
        QSize box;
        if (isGreek(c)) {
            FormelFont greek = fFontSonderzeichen;
            greek.size = fFontSize;
            greek.color = canvas.Font().color;
            box = canvas.Metrics().textExtent(greek, QString(c));
        } else {
            box = canvas.TextExtent(QString(c));
        }
        width += box.width();
        height = std::max(height, box.height());
    }
    return QSize(width, height);
}

void TFormelKnoten::drawText(FormelCanvas& canvas, QPoint at, const QString& text) const
{
    if (!(fGreekSymbols && containsGreek(text))) {
        canvas.TextOut(at.x(), at.y(), text);
        return;
    }
    int x = at.x();
    for (QChar c : text) {
        if (isGreek(c)) {
            const FormelFont kept = canvas.Font();
            FormelFont greek = fFontSonderzeichen;
            greek.size = fFontSize;
            greek.color = kept.color;
            canvas.SetFont(greek);
            canvas.TextOut(x, at.y(), QString(c));
            x += canvas.TextWidth(QString(c));
            canvas.SetFont(kept);
        } else {
            canvas.TextOut(x, at.y(), QString(c));
            x += canvas.TextWidth(QString(c));
        }
    }
}

QRect TFormelKnoten::GetGroesse(FormelCanvas& canvas, int fontsize)
{
    fFontSize = fontsize;
    canvas.Font().size = fontsize;
    const QSize text = textBox(canvas, fOperator);
    QRect box(0, 0, text.width(), text.height());
    if (fLeft || fRight) {
        TFormelSize size;
        size.Initialize(canvas, this, fontsize, fSubScriptSize, fSupScriptSize);
        QSize measured;
        if (size.Measure(measured))
            box.setSize(measured.boundedTo(QSize(cMaxExtent, cMaxExtent)));
    }
    fSize = box;
    return fSize;
}

void TFormelKnoten::DrawKnoten(FormelCanvas& canvas, QPoint position, bool drawSizeRects)
{
    canvas.Font().size = fFontSize;
    canvas.SetBrush(false, canvas.BrushColor());
    TFormelDraw draw;
    draw.Initialize(canvas, position, fGreekSymbols, drawSizeRects, this, fSubScriptSize, fSupScriptSize);
    if (drawSizeRects)
        canvas.Rectangle(position.x(), position.y(), position.x() + Width(), position.y() + Height());
    draw.Draw();
}

TFormelBaum::TFormelBaum() : fTags(formelTags()) {}

TFormelBaum::~TFormelBaum() = default;

void TFormelBaum::Init(const QString& formel, const FormelFont& font, QPoint point, bool doDrawGreekSymbols,
                       double subScriptSize, double supScriptSize)
{
    fFont = font;
    fStartPoint = point;
    fMarkupError.clear();
    fWurzel =
        std::make_unique<TFormelKnoten>(formel, &fTags, doDrawGreekSymbols, subScriptSize, supScriptSize);
    if (const TFormelKnoten* wrong = fWurzel->FindMarkupError()) {
        const TFormelParser& parser = wrong->Parser();
        fMarkupError =
            parser.hasTrailingText()
                ? QStringLiteral("Text after the last group at position %1 of \u00AB%2\u00BB: \u00AB%3\u00BB")
                      .arg(parser.fTrailingTextAt)
                      .arg(parser.fFormel, parser.fFormel.mid(parser.fTrailingTextAt - 1))
                : QStringLiteral("Groups nested too deeply in \u00AB%1\u00BB").arg(formel);
        // The formula is shown as its plain text.
        fWurzel = TFormelKnoten::CreateLeaf(formel, doDrawGreekSymbols, subScriptSize, supScriptSize);
    }
}

QRect TFormelBaum::GetGroesse(FormelCanvas& canvas)
{
    if (!fWurzel)
        return QRect();
    canvas.SetFont(fFont);
    return fWurzel->GetGroesse(canvas, fFont.size);
}

void TFormelBaum::DrawBaum(FormelCanvas& canvas, const FormelFont& Font, bool DrawSizeRects, bool enabled)
{
    if (!fWurzel)
        return;
    canvas.SetFont(Font);
    if (!enabled) {
        // Embossed: a light copy one pixel right and down, then the formula in the shadow colour.
        canvas.Font().color = QColor(255, 255, 255);
        fWurzel->DrawKnoten(canvas, fStartPoint + QPoint(1, 1), DrawSizeRects);
        canvas.Font().color = QColor(160, 160, 160);
    }
    fWurzel->DrawKnoten(canvas, fStartPoint, DrawSizeRects);
}

} // namespace app::formula
