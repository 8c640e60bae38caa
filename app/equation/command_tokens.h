// Command tokens of the equation markup: arguments, scripts, fractions, roots, delimiters, text and font
// styles.
#pragma once

#include "app/equation/token.h"
#include "app/equation/token_descriptions.h"

#include <limits>

namespace app::equation {

// "Until the closing delimiter": the argument count of groups.
constexpr int cUnboundedArguments = std::numeric_limits<int>::max();

class TCustomCommandToken : public TCustomToken
{
public:
    using TCustomToken::TCustomToken;
    // Recognises one of the 14 command classes (case-insensitively) at the start of `aFormula`.
    static TokenPtr GetToken(const QString& aFormula, TCustomToken* aParent);
    static TTokenClassDescriptions GetTokenClassDescriptions() { return {}; }

    virtual int GetAttributeArgumentCount() const { return -1; }
    virtual int GetArgumentCount() const;
    virtual int GetOptionalArgumentCount() const { return 0; }
    bool IsParsingFinished(const QString& aFormula) override;
    bool ParseChildToken(QString& aFormula) override;
    QString UnfinishedReason() const override;
    TGapSpace GetGapToken(TCustomToken* aLeftToken) override;
    TCustomToken* GetOuterRightToken() override { return this; }
    // The thickness of rules: the ink height of the minus sign.
    int GetRuleThickness(EquationCanvas& c);
};

class TCommandToken : public TCustomCommandToken
{
public:
    using TCustomCommandToken::TCustomCommandToken;
    int GetArgumentCount() const override;
};

class TFontStyleCommandToken : public TCommandToken
{
public:
    using TCommandToken::TCommandToken;
    int GetArgumentCount() const override { return 1; }
    void InitFontSettings() override;
    virtual void ApplyFontStyle(EquationFont& aFont) const = 0;

private:
    void applyToSubtree(TCustomToken* aToken) const;
};

class TItalicCommandToken : public TFontStyleCommandToken
{
public:
    using TFontStyleCommandToken::TFontStyleCommandToken;
    static QString Symbol() { return QStringLiteral("^\\\\(mathit|it)"); }
    static TTokenClassDescriptions GetTokenClassDescriptions();
    void ApplyFontStyle(EquationFont& aFont) const override { aFont.italic = true; }
};

class TNormalCommandToken : public TFontStyleCommandToken
{
public:
    using TFontStyleCommandToken::TFontStyleCommandToken;
    static QString Symbol() { return QStringLiteral("^\\\\(mathnormal|normal)"); }
    static TTokenClassDescriptions GetTokenClassDescriptions();
    void ApplyFontStyle(EquationFont& aFont) const override { aFont.clearStyle(); }
};

class TBoldCommandToken : public TFontStyleCommandToken
{
public:
    using TFontStyleCommandToken::TFontStyleCommandToken;
    static QString Symbol() { return QStringLiteral("^\\\\(mathbold|bold)"); }
    static TTokenClassDescriptions GetTokenClassDescriptions();
    void ApplyFontStyle(EquationFont& aFont) const override { aFont.bold = true; }
};

class TUnderlineCommandToken : public TFontStyleCommandToken
{
public:
    using TFontStyleCommandToken::TFontStyleCommandToken;
    static QString Symbol() { return QStringLiteral("^\\\\(mathunderline|underline)"); }
    static TTokenClassDescriptions GetTokenClassDescriptions();
    void ApplyFontStyle(EquationFont& aFont) const override { aFont.underline = true; }
};

// \sqrt[index]{radicand}: children are the index container (when given) and the radicand.
class TSqrtOperationToken : public TCommandToken
{
public:
    using TCommandToken::TCommandToken;
    static QString Symbol() { return QStringLiteral("^\\\\sqrt"); }
    static TTokenClassDescriptions GetTokenClassDescriptions();
    int GetArgumentCount() const override { return 2; }
    int GetOptionalArgumentCount() const override { return 1; }
    QString ParseFormula(const QString& aFormula) override;
    TCustomToken* GetOuterLeftToken(TCustomToken* aRightToken) override;
    QSize GetRadicalSize(EquationCanvas& c);

protected:
    QPoint DoGetBaseAnchorPoint(EquationCanvas& c) override;
    QSize DoGetBaseExtents(EquationCanvas& c) override;
    void DoPaintBaseTo(EquationCanvas& c, QRect& Rect, QPoint& aAnchor) override;

private:
    TCustomToken* radicand() const { return FChildList.empty() ? nullptr : FChildList.back().get(); }
    TCustomToken* index() const { return FChildList.size() > 1 ? FChildList.front().get() : nullptr; }
    void PaintRadical(EquationCanvas& c, const QRect& box, QPoint a);
};

// \frac{numerator}{denominator}, drawn with a rule at the height of the math axis.
class TFracOperationToken : public TCommandToken
{
public:
    using TCommandToken::TCommandToken;
    static QString Symbol() { return QStringLiteral("^\\\\frac"); }
    static TTokenClassDescriptions GetTokenClassDescriptions();
    int GetArgumentCount() const override { return 2; }
    int GetSuperScriptLevel() const override;
    TCustomToken* GetOuterLeftToken(TCustomToken* aRightToken) override;
    virtual int GetLineThickness(EquationCanvas& c) { return GetRuleThickness(c); }
    int GetExtraWidth(EquationCanvas& c);

protected:
    QPoint DoGetBaseAnchorPoint(EquationCanvas& c) override;
    QSize DoGetBaseExtents(EquationCanvas& c) override;
    void DoPaintBaseTo(EquationCanvas& c, QRect& Rect, QPoint& aAnchor) override;
    int mathAxis(EquationCanvas& c);
};

// "a \over b": everything before it in its group is the numerator, everything after the denominator.
class TOverOperationToken : public TFracOperationToken
{
public:
    using TFracOperationToken::TFracOperationToken;
    static QString Symbol() { return QStringLiteral("^\\\\over"); }
    static TTokenClassDescriptions GetTokenClassDescriptions();
    QString ParseFormula(const QString& aFormula) override;
};

class TBinomOperationToken : public TFracOperationToken
{
public:
    using TFracOperationToken::TFracOperationToken;
    static QString Symbol() { return QStringLiteral("^\\\\binom"); }
    static TTokenClassDescriptions GetTokenClassDescriptions();
    int GetLineThickness(EquationCanvas&) override { return 0; }
};

// \text{...}: one text literal in the text font.
class TTextCommandToken : public TCommandToken
{
public:
    using TCommandToken::TCommandToken;
    static QString Symbol() { return QStringLiteral("^\\\\text"); }
    static TTokenClassDescriptions GetTokenClassDescriptions();
    int GetArgumentCount() const override { return 1; }
    QString ParseFormula(const QString& aFormula) override;
    TGapSpace GetGapToken(TCustomToken*) override { return TGapSpace::None; }
    TCustomToken* GetOuterRightToken() override;
    TCustomToken* GetOuterLeftToken(TCustomToken* aRightToken) override;
};

// \sin and the other function names: an upright literal, no argument.
class TMathCommandToken : public TCommandToken
{
public:
    using TCommandToken::TCommandToken;
    static QString Symbol() { return QStringLiteral("(^\\\\)(sin|cos|tan|arcsin|arccos|arctan|min|max)"); }
    static TTokenClassDescriptions GetTokenClassDescriptions();
    int GetArgumentCount() const override { return 1; }
    QString ParseFormula(const QString& aFormula) override;
};

// An invisible group {...}.
class TArgumentToken : public TCustomCommandToken
{
public:
    TArgumentToken(TCustomToken* aParent, const QString& aText);
    static QString Symbol() { return QStringLiteral("^\\{"); }
    static TokenPtr GetToken(const QString& aFormula, TCustomToken* aParent);
    int GetArgumentCount() const override { return cUnboundedArguments; }
    TGapSpace GetGapToken(TCustomToken* aLeftToken) override;
    TCustomToken* GetOuterRightToken() override;
    void setEndTokenClass(TClosingDelimiterTokenClass aClass) { FEndTokenClass = aClass; }
};

// The optional argument [...] of \sqrt.
class TOptionalArgumentToken : public TArgumentToken
{
public:
    TOptionalArgumentToken(TCustomToken* aParent, const QString& aText);
    static QString Symbol() { return QStringLiteral("^\\["); }
    static TokenPtr GetToken(const QString& aFormula, TCustomToken* aParent);
};

class TOpeningDelimiterToken : public TCustomCommandToken
{
public:
    using TCustomCommandToken::TCustomCommandToken;
    int GetArgumentCount() const override { return cUnboundedArguments; }
};

// A visible bracket group "(...)" or "[...]": the brackets keep the size of ordinary characters.
class TParenthesisCommand : public TOpeningDelimiterToken
{
public:
    TParenthesisCommand(TCustomToken* aParent, const QString& aText);
    static QString Symbol() { return QStringLiteral("^(\\(|\\[|\\{)"); }
    QString ParseFormula(const QString& aFormula) override;
    TCustomToken* GetOuterRightToken() override;
    TCustomToken* GetOuterLeftToken(TCustomToken* aRightToken) override;
};

// \left( ... \right): delimiters drawn from the glyph outlines, stretched to the content.
class TLeftOperationToken : public TOpeningDelimiterToken
{
public:
    TLeftOperationToken(TCustomToken* aParent, const QString& aText);
    static QString Symbol() { return QStringLiteral("^\\\\left[\\s]*(([\\(\\[])|(\\\\{))"); }
    static TTokenClassDescriptions GetTokenClassDescriptions();
    QString ParseFormula(const QString& aFormula) override;
    TCustomToken* GetOuterLeftToken(TCustomToken* aRightToken) override;
    int GetDelimiterWidth(EquationCanvas& c, const QString& aDelimiter);
    QString StartText() const { return FStartText; }
    QString EndText() const { return FEndText; }

protected:
    void AdjustFontForChildren() override;
    QSize DoGetBaseExtents(EquationCanvas& c) override;
    QPoint GetSuperScriptOffset(EquationCanvas& c) override;
    void DoPaintBaseTo(EquationCanvas& c, QRect& Rect, QPoint& aAnchor) override;

private:
    void PaintDelimiter(EquationCanvas& c, const QString& aDelimiter, QPoint aAnchor, int aContentHeight);
    // The pixels by which the italic letter at the content's left (aLeft) or right end reaches past
    // the content's box towards that delimiter: the foot of an italic letter leans left of its box,
    // its top right of it. 0 for an upright end. The delimiters keep that much further off (an
    // italic correction), so that they never touch the letters they enclose.
    int GetItalicOverhang(EquationCanvas& c, bool aLeft);
    QString FStartText;
    QString FEndText;
};

// The content of a script or of a root index; its fonts take the script sizes.
class TExponentToken : public TCustomCommandToken
{
public:
    using TCustomCommandToken::TCustomCommandToken;
    int GetArgumentCount() const override { return 1; }
    int GetScriptLevel() const override;
    TGapSpace GetGapToken(TCustomToken*) override { return TGapSpace::None; }

protected:
    void AdjustFontForChildren() override;
};

class TSqrtExponentToken : public TExponentToken
{
public:
    using TExponentToken::TExponentToken;
    int GetScriptLevel() const override;
    TCustomToken* GetOuterLeftToken(TCustomToken* aRightToken) override;
};

// "^" and "_": the script attaches to the token before it (an empty text literal when there is none).
class TScriptCommandToken : public TCustomCommandToken
{
public:
    using TCustomCommandToken::TCustomCommandToken;
    int GetArgumentCount() const override { return 1; }
    QString ParseFormula(const QString& aFormula) override;

protected:
    virtual void attach(TCustomToken* aBase, TokenPtr aSelf) = 0;
};

class TSuperScriptCommandToken : public TScriptCommandToken
{
public:
    using TScriptCommandToken::TScriptCommandToken;
    static QString Symbol() { return QStringLiteral("^\\^"); }
    static TTokenClassDescriptions GetTokenClassDescriptions();
    int GetSuperScriptLevel() const override;

protected:
    void attach(TCustomToken* aBase, TokenPtr aSelf) override
    {
        aBase->AddSuperScriptToken(std::move(aSelf));
    }
};

class TSubScriptCommandToken : public TScriptCommandToken
{
public:
    using TScriptCommandToken::TScriptCommandToken;
    static QString Symbol() { return QStringLiteral("^\\_"); }
    static TTokenClassDescriptions GetTokenClassDescriptions();
    int GetSubScriptLevel() const override;

protected:
    void attach(TCustomToken* aBase, TokenPtr aSelf) override { aBase->AddSubScriptToken(std::move(aSelf)); }
};

} // namespace app::equation
