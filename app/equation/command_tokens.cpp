// Command tokens of the equation markup: recognition, argument counts, own parsing rules and gap spaces.
#include "app/equation/command_tokens.h"

#include "app/equation/literal_tokens.h"
#include "app/equation/pcre_regex.h"

namespace app::equation {

namespace {

struct TokenClassEntry
{
    QString (*symbol)();
    TokenPtr (*create)(TCustomToken* aParent, const QString& aText);
};

template <class T> TokenPtr createToken(TCustomToken* aParent, const QString& aText)
{
    return std::make_unique<T>(aParent, aText);
}

template <class T> TokenClassEntry entry()
{
    return {&T::Symbol, &createToken<T>};
}

// The command classes in the order in which they are tried.
const std::vector<TokenClassEntry>& commandClasses()
{
    static const std::vector<TokenClassEntry> classes = {
        entry<TLeftOperationToken>(),    entry<TParenthesisCommand>(),    entry<TSuperScriptCommandToken>(),
        entry<TSubScriptCommandToken>(), entry<TSqrtOperationToken>(),    entry<TFracOperationToken>(),
        entry<TOverOperationToken>(),    entry<TBinomOperationToken>(),   entry<TTextCommandToken>(),
        entry<TMathCommandToken>(),      entry<TNormalCommandToken>(),    entry<TBoldCommandToken>(),
        entry<TItalicCommandToken>(),    entry<TUnderlineCommandToken>(),
    };
    return classes;
}

} // namespace

TokenPtr TCustomCommandToken::GetToken(const QString& aFormula, TCustomToken* aParent)
{
    for (const TokenClassEntry& e : commandClasses()) {
        const qsizetype length = cachedRegex(e.symbol(), PcreRegex::CaseInsensitive).matchAtStart(aFormula);
        if (length > 0)
            return e.create(aParent, aFormula.left(length));
    }
    return nullptr;
}

int TCustomCommandToken::GetArgumentCount() const
{
    const int count = GetAttributeArgumentCount();
    return count < 0 ? 1 : count;
}

bool TCustomCommandToken::IsParsingFinished(const QString& aFormula)
{
    if (TCustomToken::IsParsingFinished(aFormula))
        return true;
    int optional = 0;
    for (const TokenPtr& child : FChildList)
        if (child->IsOptional())
            ++optional;
    const long long given = static_cast<long long>(GetOptionalArgumentCount()) +
                            static_cast<long long>(FChildList.size()) - optional;
    return given == GetArgumentCount();
}

QString TCustomCommandToken::UnfinishedReason() const
{
    const int needed = GetArgumentCount();
    if (needed == cUnboundedArguments)
        return QString();
    int given = GetOptionalArgumentCount();
    for (const TokenPtr& child : FChildList)
        if (!child->IsOptional())
            ++given;
    if (given >= needed)
        return QString();
    // A script's argument is parsed by a token without text of its own: the script names it.
    const QString name = !Text().isEmpty() ? Text() : Parent() ? Parent()->Text() : QString();
    return QStringLiteral("\"%1\" needs %2 %3 but has %4")
        .arg(name.trimmed())
        .arg(needed)
        .arg(needed == 1 ? QStringLiteral("argument") : QStringLiteral("arguments"))
        .arg(given);
}

bool TCustomCommandToken::ParseChildToken(QString& aFormula)
{
    int optional = 0;
    for (const TokenPtr& child : FChildList)
        if (child->IsOptional())
            ++optional;
    if (optional < GetOptionalArgumentCount()) {
        if (TokenPtr token = TOptionalArgumentToken::GetToken(aFormula, this)) {
            aFormula = AddTokenAndParseFormula(std::move(token), aFormula);
            return true;
        }
    }
    return TCustomToken::ParseChildToken(aFormula);
}

TGapSpace TCustomCommandToken::GetGapToken(TCustomToken* aLeftToken)
{
    if (dynamic_cast<TCommandToken*>(aLeftToken) || dynamic_cast<TLiteralToken*>(aLeftToken))
        return TGapSpace::FiveEighteenth;
    return TCustomToken::GetGapToken(aLeftToken);
}

int TCommandToken::GetArgumentCount() const
{
    const int count = GetAttributeArgumentCount();
    return count < 0 ? 2 : count;
}

// Arguments.

TArgumentToken::TArgumentToken(TCustomToken* aParent, const QString& aText)
    : TCustomCommandToken(aParent, aText)
{
    FEndTokenClass = TClosingDelimiterTokenClass::TRightBraceToken;
}

TokenPtr TArgumentToken::GetToken(const QString& aFormula, TCustomToken* aParent)
{
    const qsizetype length = cachedRegex(Symbol(), PcreRegex::NoOption).matchAtStart(aFormula);
    return length > 0 ? std::make_unique<TArgumentToken>(aParent, aFormula.left(length)) : nullptr;
}

TGapSpace TArgumentToken::GetGapToken(TCustomToken* aLeftToken)
{
    return FChildList.empty() ? TGapSpace::None : FChildList.front()->GetGapToken(aLeftToken);
}

TCustomToken* TArgumentToken::GetOuterRightToken()
{
    return TCustomToken::GetOuterRightToken();
}

TOptionalArgumentToken::TOptionalArgumentToken(TCustomToken* aParent, const QString& aText)
    : TArgumentToken(aParent, aText)
{
    FIsOptional = true;
    FEndTokenClass = TClosingDelimiterTokenClass::TRightBracketToken;
}

TokenPtr TOptionalArgumentToken::GetToken(const QString& aFormula, TCustomToken* aParent)
{
    const qsizetype length = cachedRegex(Symbol(), PcreRegex::NoOption).matchAtStart(aFormula);
    return length > 0 ? std::make_unique<TOptionalArgumentToken>(aParent, aFormula.left(length)) : nullptr;
}

// Scripts.

namespace {

// Scripts inside scripts deeper than this are no formula. The layout of each level depends on the
// size of the one above it, so that the size of a formula grows geometrically with this depth; and
// a chain of scripts on one base ("x^a^b^c") nests without deepening the token tree itself.
constexpr int cMaxScriptNesting = 12;

int scriptNesting(const TCustomToken* aToken)
{
    int nesting = 0;
    for (const TCustomToken* t = aToken; t != nullptr; t = t->Parent())
        if (dynamic_cast<const TScriptCommandToken*>(t) != nullptr)
            ++nesting;
    return nesting;
}

} // namespace

QString TScriptCommandToken::ParseFormula(const QString& aFormula)
{
    TCustomToken* parent = FParent;
    const qsizetype at = parent->indexOfChild(this);
    TCustomToken* base = nullptr;
    if (at > 0) {
        base = parent->FChildList[static_cast<size_t>(at - 1)].get();
    } else {
        // A script at the start of a group carries an empty base of no size.
        parent->FChildList.push_back(std::make_unique<TTextLiteral>(parent, QString()));
        base = parent->FChildList.back().get();
    }
    attach(base, parent->takeChild(this));
    // Refused as the parser refuses any other markup it cannot read; the root then shows the text.
    if (scriptNesting(this) > cMaxScriptNesting)
        throw ESyntaxError(1, QString(), aFormula);
    return AddTokenAndParseFormula(std::make_unique<TExponentToken>(this, QString()), aFormula);
}

int TSuperScriptCommandToken::GetSuperScriptLevel() const
{
    return TCustomToken::GetSuperScriptLevel() + 1;
}

int TSubScriptCommandToken::GetSubScriptLevel() const
{
    return TCustomToken::GetSubScriptLevel() + 1;
}

int TExponentToken::GetScriptLevel() const
{
    return TCustomToken::GetScriptLevel() + 1;
}

int TSqrtExponentToken::GetScriptLevel() const
{
    return TCustomToken::GetScriptLevel() + 2;
}

TCustomToken* TSqrtExponentToken::GetOuterLeftToken(TCustomToken* aRightToken)
{
    if (FChildList.empty() || FChildList.front().get() == aRightToken)
        return nullptr;
    return FChildList.front().get();
}

// Fractions and roots.

int TFracOperationToken::GetSuperScriptLevel() const
{
    return FParent ? FParent->GetSuperScriptLevel() : 0;
}

TCustomToken* TFracOperationToken::GetOuterLeftToken(TCustomToken* aRightToken)
{
    if (FChildList.empty() || FChildList.front().get() == aRightToken)
        return nullptr;
    return FChildList.front().get();
}

QString TOverOperationToken::ParseFormula(const QString& aFormula)
{
    TCustomToken* parent = FParent;
    // Everything before \over in its group becomes the numerator.
    auto numerator = std::make_unique<TArgumentToken>(this, QString());
    while (!parent->FChildList.empty() && parent->FChildList.front().get() != this) {
        TokenPtr sibling = std::move(parent->FChildList.front());
        parent->FChildList.erase(parent->FChildList.begin());
        sibling->setParent(numerator.get());
        numerator->FChildList.push_back(std::move(sibling));
    }
    FChildList.push_back(std::move(numerator));
    // The rest of the group, up to the group's own closing delimiter, is the denominator.
    auto denominator = std::make_unique<TArgumentToken>(this, QString());
    denominator->setEndTokenClass(parent->EndTokenClass());
    TArgumentToken* den = denominator.get();
    FChildList.push_back(std::move(denominator));
    const QString rest = den->ParseFormula(aFormula);
    parent->StopParsing();
    parent->FEndTokenText = den->EndTokenText();
    return rest;
}

QString TSqrtOperationToken::ParseFormula(const QString& aFormula)
{
    const QString rest = TCustomToken::ParseFormula(aFormula);
    if (FChildList.size() > 1) {
        auto container = std::make_unique<TSqrtExponentToken>(this, QString());
        TokenPtr first = std::move(FChildList.front());
        FChildList.erase(FChildList.begin());
        first->setParent(container.get());
        container->FChildList.push_back(std::move(first));
        FChildList.insert(FChildList.begin(), std::move(container));
    }
    return rest;
}

TCustomToken* TSqrtOperationToken::GetOuterLeftToken(TCustomToken* aRightToken)
{
    if (FChildList.empty() || FChildList.front().get() == aRightToken)
        return nullptr;
    return FChildList.front().get();
}

// Delimiters.

TParenthesisCommand::TParenthesisCommand(TCustomToken* aParent, const QString& aText)
    : TOpeningDelimiterToken(aParent, aText)
{
    FEndTokenClass = TClosingDelimiterTokenClass::TRightParenthesisToken;
}

QString TParenthesisCommand::ParseFormula(const QString& aFormula)
{
    FChildList.push_back(std::make_unique<TSimpleGroupLiteral>(this, FText));
    const QString rest = TCustomToken::ParseFormula(aFormula);
    FChildList.push_back(std::make_unique<TSimpleGroupLiteral>(this, FEndTokenText));
    return rest.trimmed();
}

TCustomToken* TParenthesisCommand::GetOuterRightToken()
{
    return FChildList.empty() ? this : FChildList.back().get();
}

TCustomToken* TParenthesisCommand::GetOuterLeftToken(TCustomToken* aRightToken)
{
    if (FChildList.empty() || FChildList.front().get() == aRightToken)
        return nullptr;
    return FChildList.front().get();
}

TLeftOperationToken::TLeftOperationToken(TCustomToken* aParent, const QString& aText)
    : TOpeningDelimiterToken(aParent, aText)
{
    FEndTokenClass = TClosingDelimiterTokenClass::TRightOperationToken;
}

QString TLeftOperationToken::ParseFormula(const QString& aFormula)
{
    const QString rest = TCustomToken::ParseFormula(aFormula).trimmed();
    FStartText = FText.right(1);
    FEndText = FEndTokenText.right(1);
    return rest;
}

TCustomToken* TLeftOperationToken::GetOuterLeftToken(TCustomToken* aRightToken)
{
    if (FChildList.empty() || FChildList.front().get() == aRightToken)
        return nullptr;
    return FChildList.front().get();
}

// Text and functions.

QString TTextCommandToken::ParseFormula(const QString& aFormula)
{
    const qsizetype length = cachedRegex(TTextLiteral::Symbol(), PcreRegex::NoOption).matchAtStart(aFormula);
    QString text;
    QString rest;
    if (length > 0) {
        text = aFormula.mid(1, length - 2);
        rest = aFormula.mid(length);
    } else {
        // Without braces the text is the one character that follows.
        text = aFormula.left(1);
        rest = aFormula.mid(1);
    }
    FChildList.push_back(std::make_unique<TTextLiteral>(this, text));
    return rest;
}

TCustomToken* TTextCommandToken::GetOuterRightToken()
{
    return FChildList.empty() ? this : FChildList.back()->GetOuterRightToken();
}

TCustomToken* TTextCommandToken::GetOuterLeftToken(TCustomToken* aRightToken)
{
    if (FChildList.empty() || FChildList.front().get() == aRightToken)
        return nullptr;
    return FChildList.front()->GetOuterLeftToken(this);
}

QString TMathCommandToken::ParseFormula(const QString& aFormula)
{
    FChildList.push_back(std::make_unique<TMathFunctionLiteral>(this, FText.mid(1)));
    return aFormula;
}

} // namespace app::equation
