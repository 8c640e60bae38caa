// Strict recursive-descent JSON parser over UTF-16 text.
#include "core/persistence/json_parser.h"

#include "core/persistence/json_value.h"

#include <string_view>
#include <unordered_map>

namespace persistence {

namespace {

class TParser
{
public:
    explicit TParser(QStringView text) : fText(text) {}

    std::unique_ptr<TJSONValue> parseDocument()
    {
        skipWhite();
        auto value = parseValue(0);
        if (!value)
            return nullptr;
        skipWhite();
        if (fPos != fText.size())
            return fail(QStringLiteral("text after the JSON value"));
        return value;
    }

    QString error() const { return fError; }

private:
    QStringView fText;
    qsizetype fPos = 0;
    int fValues = 0;
    QString fError;
    // The texts of keys and short strings read so far: a file repeats the same keys and values for
    // every position, and a repeated text then costs no memory of its own.
    std::unordered_map<std::u16string_view, QString> fShared;

    QString shared(QStringView text)
    {
        if (text.size() > 64)
            return text.toString();
        const std::u16string_view key(text.utf16(), std::size_t(text.size()));
        const auto found = fShared.find(key);
        if (found != fShared.end())
            return found->second;
        return fShared.emplace(key, text.toString()).first->second;
    }

    std::nullptr_t fail(const QString& reason)
    {
        if (fError.isEmpty())
            fError = QStringLiteral("%1 at offset %2").arg(reason).arg(fPos);
        return nullptr;
    }

    bool atEnd() const { return fPos >= fText.size(); }
    char16_t peek() const { return atEnd() ? u'\0' : fText[fPos].unicode(); }

    void skipWhite()
    {
        while (!atEnd()) {
            const char16_t c = peek();
            if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
                break;
            ++fPos;
        }
    }

    bool consumeWord(QStringView word)
    {
        if (fText.mid(fPos, word.size()) != word)
            return false;
        fPos += word.size();
        return true;
    }

    std::unique_ptr<TJSONValue> parseValue(int depth)
    {
        if (atEnd())
            return fail(QStringLiteral("unexpected end of text"));
        if (++fValues > cMaxJsonValues)
            return fail(QStringLiteral("more than %1 values").arg(cMaxJsonValues));
        switch (peek()) {
        case u'{':
            return parseObject(depth + 1);
        case u'[':
            return parseArray(depth + 1);
        case u'"': {
            QString text;
            if (!parseString(text))
                return nullptr;
            return std::make_unique<TJSONString>(std::move(text));
        }
        case u't':
            if (consumeWord(u"true"))
                return std::make_unique<TJSONTrue>();
            break;
        case u'f':
            if (consumeWord(u"false"))
                return std::make_unique<TJSONFalse>();
            break;
        case u'n':
            if (consumeWord(u"null"))
                return std::make_unique<TJSONNull>();
            break;
        default:
            if (peek() == u'-' || (peek() >= u'0' && peek() <= u'9'))
                return parseNumber();
        }
        return fail(QStringLiteral("invalid value"));
    }

    // Opens a container: false when nesting too deep; empty when it closes at once.
    bool open(int depth, char16_t close, bool& empty)
    {
        if (depth > cMaxJsonDepth)
            return fail(QStringLiteral("nesting too deep")), false;
        ++fPos;
        skipWhite();
        empty = !atEnd() && peek() == close;
        if (empty)
            ++fPos;
        return true;
    }

    enum class TNext
    {
        nMore,
        nClosed,
        nError
    };

    // After a member or element: a comma for more, or the closing bracket.
    TNext next(char16_t close)
    {
        skipWhite();
        if (!atEnd() && peek() == u',') {
            ++fPos;
            return TNext::nMore;
        }
        if (!atEnd() && peek() == close) {
            ++fPos;
            return TNext::nClosed;
        }
        fail(atEnd() ? QStringLiteral("unexpected end of text")
                     : QStringLiteral("',' or '%1' expected").arg(QChar(close)));
        return TNext::nError;
    }

    std::unique_ptr<TJSONValue> parseObject(int depth)
    {
        bool empty = false;
        if (!open(depth, u'}', empty))
            return nullptr;
        auto object = std::make_unique<TJSONObject>();
        for (TNext more = empty ? TNext::nClosed : TNext::nMore; more == TNext::nMore; more = next(u'}')) {
            skipWhite();
            if (atEnd() || peek() != u'"')
                return fail(QStringLiteral("key expected"));
            QString key;
            if (!parseString(key))
                return nullptr;
            skipWhite();
            if (atEnd() || peek() != u':')
                return fail(QStringLiteral("':' expected"));
            ++fPos;
            skipWhite();
            auto value = parseValue(depth);
            if (!value)
                return nullptr;
            object->AddPair(key, std::move(value));
        }
        return fError.isEmpty() ? std::move(object) : nullptr;
    }

    std::unique_ptr<TJSONValue> parseArray(int depth)
    {
        bool empty = false;
        if (!open(depth, u']', empty))
            return nullptr;
        auto array = std::make_unique<TJSONArray>();
        for (TNext more = empty ? TNext::nClosed : TNext::nMore; more == TNext::nMore; more = next(u']')) {
            skipWhite();
            auto value = parseValue(depth);
            if (!value)
                return nullptr;
            array->Add(std::move(value));
        }
        return fError.isEmpty() ? std::move(array) : nullptr;
    }

    static int hexValue(char16_t c)
    {
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
        return -1;
    }

    bool parseString(QString& out)
    {
        ++fPos; // opening quote
        const qsizetype start = fPos;
        // Fast path: a run without escapes is copied in one piece, or shared with the same text
        // met before.
        while (!atEnd() && peek() != u'"' && peek() != u'\\')
            ++fPos;
        const QStringView run = fText.mid(start, fPos - start);
        if (!atEnd() && peek() == u'"') {
            ++fPos;
            out = shared(run);
            return true;
        }
        out = run.toString();
        while (!atEnd()) {
            const char16_t c = peek();
            if (c == u'"') {
                ++fPos;
                return true;
            }
            if (c != u'\\') {
                out += QChar(c);
                ++fPos;
                continue;
            }
            ++fPos;
            if (atEnd())
                break;
            const char16_t e = peek();
            ++fPos;
            switch (e) {
            case u'"':
                out += QLatin1Char('"');
                break;
            case u'\\':
                out += QLatin1Char('\\');
                break;
            case u'/':
                out += QLatin1Char('/');
                break;
            case u'b':
                out += QChar(8);
                break;
            case u'f':
                out += QChar(12);
                break;
            case u'n':
                out += QChar(10);
                break;
            case u'r':
                out += QChar(13);
                break;
            case u't':
                out += QChar(9);
                break;
            case u'u': {
                if (fPos + 4 > fText.size())
                    return fail(QStringLiteral("incomplete \\u escape")), false;
                int code = 0;
                for (int i = 0; i < 4; ++i) {
                    const int h = hexValue(fText[fPos + i].unicode());
                    if (h < 0)
                        return fail(QStringLiteral("invalid \\u escape")), false;
                    code = code * 16 + h;
                }
                fPos += 4;
                out += QChar(char16_t(code));
                break;
            }
            default:
                return fail(QStringLiteral("invalid escape")), false;
            }
        }
        return fail(QStringLiteral("unterminated string")), false;
    }

    bool digitAt(qsizetype pos) const
    {
        return pos < fText.size() && fText[pos] >= u'0' && fText[pos] <= u'9';
    }

    std::unique_ptr<TJSONValue> parseNumber()
    {
        const qsizetype start = fPos;
        if (peek() == u'-')
            ++fPos;
        if (!digitAt(fPos))
            return fail(QStringLiteral("digit expected"));
        if (fText[fPos] == u'0') {
            ++fPos;
        } else {
            while (digitAt(fPos))
                ++fPos;
        }
        if (!atEnd() && peek() == u'.') {
            ++fPos;
            if (!digitAt(fPos))
                return fail(QStringLiteral("digit expected after '.'"));
            while (digitAt(fPos))
                ++fPos;
        }
        if (!atEnd() && (peek() == u'e' || peek() == u'E')) {
            ++fPos;
            if (!atEnd() && (peek() == u'+' || peek() == u'-'))
                ++fPos;
            if (!digitAt(fPos))
                return fail(QStringLiteral("digit expected in exponent"));
            while (digitAt(fPos))
                ++fPos;
        }
        return TJSONNumber::FromText(fText.mid(start, fPos - start).toString());
    }
};

} // namespace

std::unique_ptr<TJSONValue> ParseJsonValue(QStringView text, QString* error)
{
    TParser parser(text);
    auto value = parser.parseDocument();
    if (error)
        *error = value ? QString() : parser.error();
    return value;
}

std::unique_ptr<TJSONObject> ParseJsonObject(QStringView text, QString* error)
{
    auto value = ParseJsonValue(text, error);
    if (!value || !value->IsObject()) {
        if (value && error)
            *error = QStringLiteral("the root is no object");
        return nullptr;
    }
    return std::unique_ptr<TJSONObject>(static_cast<TJSONObject*>(value.release()));
}

} // namespace persistence
