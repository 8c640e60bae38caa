// The token tree of the equation markup: parsing, gap spaces and the root.
#include "app/equation/token.h"

#include "app/equation/command_tokens.h"
#include "app/equation/equation_preprocessors.h"
#include "app/equation/literal_tokens.h"
#include "app/equation/pcre_regex.h"

#include <algorithm>

namespace app::equation {

namespace {

// Deeper nesting than this is no formula; it ends parsing with a syntax error instead of the stack.
constexpr int cMaxNesting = 200;

// The text without leading and trailing characters of code 32 or less.
QString trimmedFormula(const QString& s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s[begin].unicode() <= 32)
        ++begin;
    while (end > begin && s[end - 1].unicode() <= 32)
        --end;
    return s.mid(begin, end - begin);
}

} // namespace

ESyntaxError::ESyntaxError(int aPosition, const QString& aParsedText, const QString& aUnparsedText)
    : FPosition(aPosition), FParsedText(aParsedText), FUnparsedText(aUnparsedText), FWhat(Message().toUtf8())
{}

QString ESyntaxError::Message() const
{
    return QStringLiteral("Parsing: Error: Syntax Error at Position %1 (marked with \u21D2): %2 \u21D2%3")
        .arg(FPosition)
        .arg(FParsedText, FUnparsedText);
}

QString closingDelimiterSymbol(TClosingDelimiterTokenClass c)
{
    switch (c) {
    case TClosingDelimiterTokenClass::TRightBracketToken:
        return QStringLiteral("^\\]");
    case TClosingDelimiterTokenClass::TRightBraceToken:
        return QStringLiteral("^\\}");
    case TClosingDelimiterTokenClass::TRightParenthesisToken:
        return QStringLiteral("^([\\)]|[\\]]|[\\}])");
    case TClosingDelimiterTokenClass::TRightOperationToken:
        return QStringLiteral("^\\\\right[\\s]*([\\)\\]]|(\\\\}))");
    case TClosingDelimiterTokenClass::None:
        break;
    }
    return QString();
}

TCustomToken::TCustomToken(TCustomToken* aParent, const QString& aText) : FText(aText), FParent(aParent)
{
    if (aParent) {
        FSettings = aParent->FSettings;
        FFont = aParent->FFont;
        FDepth = aParent->FDepth + 1;
    }
}

TCustomToken::~TCustomToken() = default;

bool TCustomToken::IsParsingFinished(const QString& aFormula)
{
    if (FStopParsing || aFormula.isEmpty())
        return true;
    if (FEndTokenClass != TClosingDelimiterTokenClass::None)
        return cachedRegex(closingDelimiterSymbol(FEndTokenClass), PcreRegex::NoOption)
                   .matchAtStart(aFormula) > 0;
    return false;
}

bool TCustomToken::ParseChildToken(QString& aFormula)
{
    TokenPtr token = TArgumentToken::GetToken(aFormula, this);
    if (!token)
        token = TCustomCommandToken::GetToken(aFormula, this);
    if (!token)
        token = TLiteralToken::GetToken(aFormula, this);
    if (!token)
        return false;
    aFormula = AddTokenAndParseFormula(std::move(token), aFormula);
    return true;
}

QString TCustomToken::ParseFormula(const QString& aFormula)
{
    FStopParsing = false;
    const QString given = trimmedFormula(aFormula);
    QString text = given;
    if (FDepth > cMaxNesting)
        throw ESyntaxError(1, QString(), text);
    for (;;) {
        if (IsParsingFinished(text)) {
            if (FStopParsing)
                return text;
            if (text.isEmpty())
                warnUnfinished(given);
            if (FEndTokenClass != TClosingDelimiterTokenClass::None) {
                const qsizetype length =
                    cachedRegex(closingDelimiterSymbol(FEndTokenClass), PcreRegex::NoOption)
                        .matchAtStart(text);
                FEndTokenText = text.left(length);
                return text.mid(length);
            }
            return text;
        }
        if (!ParseChildToken(text)) {
            const qsizetype parsed = given.size() - text.size();
            throw ESyntaxError(static_cast<int>(parsed + 1), given.left(parsed), text);
        }
        text = trimmedFormula(text);
    }
}

void TCustomToken::warnUnfinished(const QString& aContent)
{
    QString reason;
    if (FEndTokenClass != TClosingDelimiterTokenClass::None) {
        // The denominator of \over closes with the group around it: that group's opening names it.
        QString opening = FText;
        for (const TCustomToken* t = FParent; opening.isEmpty() && t; t = t->FParent)
            if (t->FEndTokenClass == FEndTokenClass)
                opening = t->FText;
        reason = opening.isEmpty() ? QStringLiteral("a group is not closed")
                                   : QStringLiteral("\"%1\" is not closed").arg(opening.trimmed());
    } else {
        reason = UnfinishedReason();
    }
    if (reason.isEmpty())
        return;
    TCustomToken* top = this;
    while (top->FParent)
        top = top->FParent;
    if (auto* root = dynamic_cast<TRootToken*>(top)) {
        root->AddWarning(QStringLiteral("Parsing: Warning: %1: the formula ends inside it (after \"%2\")")
                             .arg(reason, aContent));
    }
}

QString TCustomToken::AddTokenAndParseFormula(TokenPtr aWorkToken, const QString& aFormula)
{
    TCustomToken* work = aWorkToken.get();
    FChildList.push_back(std::move(aWorkToken));
    // The token may move itself elsewhere while parsing (scripts); it stays alive there.
    return work->ParseFormula(aFormula.mid(work->Text().size()));
}

void TCustomToken::AddSubScriptToken(TokenPtr aSubScriptToken)
{
    if (FSubScriptToken) {
        FSubScriptToken->AddSubScriptToken(std::move(aSubScriptToken));
        return;
    }
    aSubScriptToken->setParent(this);
    FSubScriptToken = std::move(aSubScriptToken);
}

void TCustomToken::AddSuperScriptToken(TokenPtr aSuperScriptToken)
{
    if (FSuperScriptToken) {
        FSuperScriptToken->AddSuperScriptToken(std::move(aSuperScriptToken));
        return;
    }
    aSuperScriptToken->setParent(this);
    FSuperScriptToken = std::move(aSuperScriptToken);
}

TokenPtr TCustomToken::takeChild(TCustomToken* aChild)
{
    const qsizetype i = indexOfChild(aChild);
    if (i < 0)
        return nullptr;
    TokenPtr token = std::move(FChildList[static_cast<size_t>(i)]);
    FChildList.erase(FChildList.begin() + i);
    return token;
}

qsizetype TCustomToken::indexOfChild(const TCustomToken* aChild) const
{
    for (size_t i = 0; i < FChildList.size(); ++i)
        if (FChildList[i].get() == aChild)
            return static_cast<qsizetype>(i);
    return -1;
}

void TCustomToken::AdjustGapToken()
{
    for (qsizetype i = static_cast<qsizetype>(FChildList.size()) - 1; i >= 0; --i) {
        TCustomToken* child = FChildList[static_cast<size_t>(i)].get();
        child->AdjustGapToken();
        if (i == 0)
            continue;
        TCustomToken* left = FChildList[static_cast<size_t>(i - 1)]->GetOuterRightToken();
        TokenPtr gap;
        switch (child->GetGapToken(left)) {
        case TGapSpace::ThreeEighteenth:
            gap = std::make_unique<TThreeEighteenthSpaceToken>(this);
            break;
        case TGapSpace::FourEighteenth:
            gap = std::make_unique<TFourEighteenthSpaceToken>(this);
            break;
        case TGapSpace::FiveEighteenth:
            gap = std::make_unique<TFiveEighteenthSpaceToken>(this);
            break;
        case TGapSpace::None:
            break;
        }
        if (gap)
            FChildList.insert(FChildList.begin() + i, std::move(gap));
    }
}

TGapSpace TCustomToken::GetGapToken(TCustomToken* aLeftToken)
{
    return dynamic_cast<TCommandToken*>(aLeftToken) ? TGapSpace::FourEighteenth : TGapSpace::None;
}

TCustomToken* TCustomToken::GetOuterLeftToken(TCustomToken* aRightToken)
{
    const qsizetype i = indexOfChild(aRightToken);
    if (i > 0)
        return FChildList[static_cast<size_t>(i - 1)]->GetOuterRightToken();
    return FParent ? FParent->GetOuterLeftToken(this) : nullptr;
}

TCustomToken* TCustomToken::GetOuterRightToken()
{
    return FChildList.empty() ? this : FChildList.back()->GetOuterRightToken();
}

int TCustomToken::GetScriptLevel() const
{
    return FParent ? FParent->GetScriptLevel() : 0;
}

int TCustomToken::GetSubScriptLevel() const
{
    return FParent ? FParent->GetSubScriptLevel() : 0;
}

int TCustomToken::GetSuperScriptLevel() const
{
    return FParent ? FParent->GetSuperScriptLevel() : 0;
}

// The root.

TRootToken::TRootToken() : TCustomToken(nullptr, QString()) {}

TRootToken::~TRootToken()
{
    // The children go before the settings they point to.
    FChildList.clear();
    FSubScriptToken.reset();
    FSuperScriptToken.reset();
}

std::unique_ptr<TRootToken> TRootToken::CreateRootnode(const TEquationSettings& aEquationSettings)
{
    std::unique_ptr<TRootToken> root(new TRootToken());
    root->FOwnSettings = std::make_unique<TEquationSettings>();
    root->FSettings = root->FOwnSettings.get();
    root->FOwnSettings->Assign(aEquationSettings);
    root->FFont = root->FOwnSettings->SymbolFont();
    root->FOwnSettings->SetObserver(root.get());
    if (!root->FOwnSettings->Formula().isEmpty())
        root->ParseFormula(root->FOwnSettings->Formula());
    return root;
}

QString TRootToken::ParseFormula(const QString& aFormula)
{
    FChildList.clear();
    FSyntaxError.reset();
    FWarnings.clear();
    QString text = TStandardPreprocessor().Preprocess(aFormula);
    if (!FSettings->StrictSyntax())
        text = TLooseSyntaxPreprocessor().Preprocess(text);
    try {
        const QString rest = TCustomToken::ParseFormula(text);
        if (rest.isEmpty())
            AdjustGapToken();
        return rest;
    } catch (const ESyntaxError& error) {
        // No partly built tree stays: the formula is shown as its plain text.
        FSyntaxError = error;
        FWarnings.clear();
        FChildList.clear();
        FStopParsing = false;
        FEndTokenText.clear();
        FChildList.push_back(std::make_unique<TTextLiteral>(this, aFormula));
        return QString();
    }
}

void TRootToken::NotifySettingsChanged(TSettingProperties ChangedProperties)
{
    if (ChangedProperties.contains(spFormula) || ChangedProperties.contains(spStrictSyntax))
        ParseFormula(FSettings->Formula());
}

} // namespace app::equation
