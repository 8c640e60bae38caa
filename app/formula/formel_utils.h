// The size rules and the drawing rules of the formula tree, one per operator.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <algorithm>

namespace app::formula {

class FormelCanvas;
class TFormelKnoten;

// The fixed factors of the rules, as the nearest extended-precision values (slightly above the
// decimal ones), so that a product that is whole in exact arithmetic truncates to that number:
// trunc(12 * 2/3) = 8.
inline constexpr long double cTwoThirds = 2.0L / 3.0L;
inline constexpr long double cOneTenth = 0.1L;
inline constexpr long double cOneFifth = 0.2L;
inline constexpr long double cTwoFifths = 0.4L;
inline constexpr long double cOneAndAHalf = 1.5L;

// trunc(x * factor) and round(x * factor) (halves to even) in extended precision.
int truncTimes(long double x, long double factor);
int roundTimes(long double x, long double factor);

// The sign text of an infix operator, or empty when the operator is no centred sign.
QString infixSignText(const QString& op);

// The measures of the drawn square brackets at font size S: bar thickness, tick length, top
// inset and the advance of one bracket.
struct BracketMeasures
{
    int thickness;
    int tick;
    int inset;
    int advance;
};
BracketMeasures bracketMeasures(int S);

// The width of the geometric pen of the root signs at font size S.
inline int rootPenWidth(int S)
{
    return S / 20;
}

// How far the square end of that pen reaches past the end of a stroke (a pen of width 0 draws one
// pixel).
inline int rootPenCap(int S)
{
    return (std::max(1, rootPenWidth(S)) + 1) / 2;
}

// One measuring step: the box of a node by its operator's size rule.
struct TFormelSize
{
    TFormelKnoten* fFormelKnoten = nullptr;
    FormelCanvas* fCanvas = nullptr;
    int fFontSize = 0;
    QString fOperator;
    double fSubScriptSize = 0.6;
    double fSupScriptSize = 0.6;

    void Initialize(FormelCanvas& canvas, TFormelKnoten* formelknoten, int fontSize, double subScriptSize,
                    double supScriptSize);
    // The box by the operator's rule; false when the operator has no rule or a child it needs is
    // missing (the node then keeps the box of its text).
    bool Measure(QSize& size);

private:
    bool Vorzeichen(const QString& sign, QSize& size);
    bool BinaerOperator(const QString& sign, QSize& size);
    bool Hochgestellt(QSize& size);
    bool Tiefgestellt(QSize& size);
    bool Summe(QSize& size);
    bool Wurzel(QSize& size);
    bool nWurzel(QSize& size);
};

// One drawing step: the node drawn inside its measured box, its top-left corner at the cursor.
struct TFormelDraw
{
    FormelCanvas* fCanvas = nullptr;
    QPoint fPosition;
    TFormelKnoten* fFormelKnoten = nullptr;
    bool fDrawBorder = false;
    QString fOperator;
    QRect fSize;
    bool fGreekSymbols = false;
    double fSubScriptSize = 0.6;
    double fSupScriptSize = 0.6;

    void Initialize(FormelCanvas& canvas, QPoint position, bool greekSymbols, bool drawBorder,
                    TFormelKnoten* formelknoten, double subScriptSize, double supScriptSize);
    // Draws by the first matching rule, or as text when no rule matches.
    void Draw();

private:
    void draw(TFormelKnoten* child);
    void sign(const QString& text);
    void putSign(const QString& op, const QString& text);
    void Vorzeichen(const QString& text);
    void BinaerOperator();
    void ParallelSenkrecht(const QString& text);
    void Bruchstrich();
    void Hochgestellt();
    void Tiefgestellt();
    void RundeKlammer(const QString& open, const QString& close);
    void MinMax();
    void EckigeKlammer();
    void Summe();
    void Wurzel();
    void nWurzel();
    void Add();
    void Binom();
    void Text();
};

} // namespace app::formula
