// The token tree of the equation markup: the base token, the root and the syntax error.
#pragma once

#include "app/equation/equation_font.h"
#include "app/equation/equation_metrics.h"
#include "app/equation/equation_settings.h"

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace app::equation {

class TCustomToken;
using TokenPtr = std::unique_ptr<TCustomToken>;

// A formula the parser cannot read. Position (1-based), parsed and unparsed text are relative
// to the text handed to the token whose content failed.
class ESyntaxError : public std::exception
{
public:
    ESyntaxError(int aPosition, const QString& aParsedText, const QString& aUnparsedText);
    int Position() const { return FPosition; }
    QString ParsedText() const { return FParsedText; }
    QString UnparsedText() const { return FUnparsedText; }
    QString Message() const;
    const char* what() const noexcept override { return FWhat.constData(); }

private:
    int FPosition;
    QString FParsedText;
    QString FUnparsedText;
    QByteArray FWhat;
};

// The closing delimiter that ends a token's content; each is known only by its symbol.
enum class TClosingDelimiterTokenClass
{
    None,
    TRightBracketToken,
    TRightBraceToken,
    TRightParenthesisToken,
    TRightOperationToken
};
QString closingDelimiterSymbol(TClosingDelimiterTokenClass c);

// The gap space the spacing rules ask for between two tokens, in eighteenths of an en quad.
enum class TGapSpace
{
    None,
    ThreeEighteenth,
    FourEighteenth,
    FiveEighteenth
};

// A node of the token tree. It owns its children and its scripts, knows the text it was
// recognised from, parses its own content, and measures and paints itself (anchor = left end
// of its baseline, relative to its top-left corner).
class TCustomToken
{
public:
    TCustomToken(TCustomToken* aParent, const QString& aText);
    virtual ~TCustomToken();
    TCustomToken(const TCustomToken&) = delete;
    TCustomToken& operator=(const TCustomToken&) = delete;

    const std::vector<TokenPtr>& ChildList() const { return FChildList; }
    TCustomToken* Parent() const { return FParent; }
    TCustomToken* SubScriptToken() const { return FSubScriptToken.get(); }
    TCustomToken* SuperScriptToken() const { return FSuperScriptToken.get(); }
    const QString& Text() const { return FText; }
    const QString& EndTokenText() const { return FEndTokenText; }
    TEquationSettings* Settings() const { return FSettings; }
    const EquationFont& Font() const { return FFont; }
    EquationFont& Font() { return FFont; }
    bool IsOptional() const { return FIsOptional; }
    TClosingDelimiterTokenClass EndTokenClass() const { return FEndTokenClass; }
    bool ShowDebugRect() const { return FSettings && FSettings->ShowDebugRect(); }

    // Parsing.
    virtual bool IsParsingFinished(const QString& aFormula);
    virtual bool ParseChildToken(QString& aFormula);
    virtual QString ParseFormula(const QString& aFormula);
    virtual TGapSpace GetGapToken(TCustomToken* aLeftToken);
    virtual TCustomToken* GetOuterLeftToken(TCustomToken* aRightToken);
    virtual TCustomToken* GetOuterRightToken();
    virtual int GetScriptLevel() const;
    virtual int GetSubScriptLevel() const;
    virtual int GetSuperScriptLevel() const;
    void AddSubScriptToken(TokenPtr aSubScriptToken);
    void AddSuperScriptToken(TokenPtr aSuperScriptToken);
    QString AddTokenAndParseFormula(TokenPtr aWorkToken, const QString& aFormula);
    void AdjustGapToken();
    void StopParsing() { FStopParsing = true; }
    // Why the token is incomplete when the formula ends inside it (arguments it still needs);
    // empty when nothing is missing. An open group is told by its closing delimiter.
    virtual QString UnfinishedReason() const { return QString(); }

    // Fonts and layout. InitFontSettings sets the font of the token (its parent's, or the symbol font
    // of the settings at the root), lets AdjustFontForChildren change it and then sets the fonts of the
    // children and scripts from it, each token once; a token that changes its own font afterwards (the
    // literals) leaves its children with the font it had before.
    virtual void InitFontSettings();
    void InitChildFontSettings();
    QSize GetSize(EquationCanvas& c);
    QSize GetBaseSize(EquationCanvas& c);
    QPoint GetAnchorPoint(EquationCanvas& c);
    QPoint GetBaseAnchorPoint(EquationCanvas& c) { return DoGetBaseAnchorPoint(c); }
    EquationFontMetrics GetFontMetrics(EquationCanvas& c) { return c.metrics.fontMetrics(FFont); }
    EquationGlyphMetrics GetGlyphMetrics(EquationCanvas& c, QChar aChar)
    {
        return c.metrics.glyphMetrics(FFont, aChar);
    }
    // Paints with the left end of the baseline at `aAnchor`; the caller's anchor does not move.
    void PaintTo(EquationCanvas& c, QRect Rect, QPoint aAnchor);
    QPoint GetSubScriptOffsetOf(EquationCanvas& c) { return GetSubScriptOffset(c); }
    QPoint GetSuperScriptOffsetOf(EquationCanvas& c) { return GetSuperScriptOffset(c); }

protected:
    // The tokens that move tokens between lists while parsing.
    friend class TScriptCommandToken;
    friend class TOverOperationToken;
    friend class TSqrtOperationToken;

    // The font of the token as its children and scripts take it; by default the inherited one.
    virtual void AdjustFontForChildren() {}
    virtual void DoPaintBaseTo(EquationCanvas& c, QRect& Rect, QPoint& aAnchor);
    virtual void DoPaintScriptsTo(EquationCanvas& c, QRect& Rect, QPoint& aAnchor);
    virtual void DoPaintSubScriptTo(EquationCanvas& c, QRect& Rect, QPoint& aAnchor);
    virtual void DoPaintSuperScriptTo(EquationCanvas& c, QRect& Rect, QPoint& aAnchor);
    virtual QPoint DoGetAnchorPoint(EquationCanvas& c);
    virtual QPoint DoGetBaseAnchorPoint(EquationCanvas& c);
    virtual QSize DoGetBaseExtents(EquationCanvas& c);
    virtual QSize DoGetExtents(EquationCanvas& c);
    virtual QPoint GetSubScriptOffset(EquationCanvas& c);
    virtual QPoint GetSuperScriptOffset(EquationCanvas& c);
    virtual void DoPaintTo(EquationCanvas& c, QRect& Rect, QPoint& aAnchor);

    // The row rules: children side by side on one baseline.
    QPoint rowAnchorPoint(EquationCanvas& c);
    QSize rowExtents(EquationCanvas& c);
    void paintRow(EquationCanvas& c, QRect& Rect, QPoint& aAnchor);

    // Takes a child out of the list without destroying it.
    TokenPtr takeChild(TCustomToken* aChild);
    qsizetype indexOfChild(const TCustomToken* aChild) const;
    void setParent(TCustomToken* aParent) { FParent = aParent; }
    void clearCaches();
    // Tells the root, when the formula ended inside this token, what was left open or missing;
    // aContent is what the token holds.
    void warnUnfinished(const QString& aContent);

    std::vector<TokenPtr> FChildList;
    TokenPtr FSubScriptToken;
    TokenPtr FSuperScriptToken;
    EquationFont FFont;
    bool FStopParsing = false;
    QString FText;
    QString FEndTokenText;
    // The measures once computed (a token of no size, such as the empty base of a script, included):
    // every token is measured once, so that the layout takes time linear in the formula's length.
    std::optional<QSize> FSaveSize;
    std::optional<QPoint> FSaveAnchorpoint;
    TEquationSettings* FSettings = nullptr;
    TCustomToken* FParent = nullptr;
    std::optional<QSize> FSaveBaseSize;
    bool FIsOptional = false;
    TClosingDelimiterTokenClass FEndTokenClass = TClosingDelimiterTokenClass::None;
    int FDepth = 0; // nesting depth in the tree, bounded while parsing
};

// The root of a tree. It keeps its own copy of the settings, observes it, and re-parses when the
// formula or the syntax mode changes. A formula that does not parse leaves no partial tree: the
// root then holds the formula text as one plain text literal and records the error.
class TRootToken : public TCustomToken, public ISettingsObserver
{
public:
    static std::unique_ptr<TRootToken> CreateRootnode(const TEquationSettings& aEquationSettings);
    ~TRootToken() override;

    QString ParseFormula(const QString& aFormula) override;
    void NotifySettingsChanged(TSettingProperties ChangedProperties) override;
    const std::optional<ESyntaxError>& SyntaxError() const { return FSyntaxError; }
    // What the parser read differently from what was written without failing: a group the formula
    // ends inside ("\frac{a}{b"), a command left without its arguments. The tree is drawn as read.
    const QStringList& Warnings() const { return FWarnings; }
    void AddWarning(const QString& aWarning) { FWarnings.append(aWarning); }

private:
    TRootToken();
    std::unique_ptr<TEquationSettings> FOwnSettings;
    std::optional<ESyntaxError> FSyntaxError;
    QStringList FWarnings;
};

} // namespace app::equation
