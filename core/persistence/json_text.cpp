// Number texts, string escaping and the layout of JSON text.
#include "core/persistence/json_text.h"

#include "core/persistence/json_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace persistence {

namespace {

// The text of a finite, normal value from its shortest round-trip digits, when they are 15 or
// fewer: the 15 significant digits of %.15g are then those digits and zeros (with 53 bits, a normal
// double is closer to its shortest text than half a unit of the 15th digit), so only the layout of
// %.15g is left to make. -1 for a value with more digits, and for a subnormal one, whose few bits
// may round-trip from a shorter text than its 15 digits (5E-324 for 4.94065645841247E-324).
qsizetype shortFloatText(double value, char* buffer)
{
    if (std::abs(value) < std::numeric_limits<double>::min())
        return -1;
    char shortest[32];
    const char* end =
        std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific).ptr;
    // [-]d[.ddd]e(+|-)xx
    const char* p = shortest;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    char digits[20];
    int n = 0;
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.')
            continue;
        if (n == 15)
            return -1;
        digits[n++] = *p;
    }
    int exponent = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
    char* out = buffer;
    if (negative)
        *out++ = '-';
    if (exponent < -4 || exponent >= 15) {
        *out++ = digits[0];
        if (n > 1) {
            *out++ = '.';
            out = std::copy(digits + 1, digits + n, out);
        }
        *out++ = 'E';
        out = std::to_chars(out, buffer + cJsonFloatChars, exponent).ptr;
    } else if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -exponent - 1, '0');
        out = std::copy(digits, digits + n, out);
    } else {
        const int whole = exponent + 1;
        out = std::copy(digits, digits + std::min(n, whole), out);
        if (n < whole)
            out = std::fill_n(out, whole - n, '0');
        if (n > whole) {
            *out++ = '.';
            out = std::copy(digits + whole, digits + n, out);
        }
    }
    return out - buffer;
}

} // namespace

qsizetype FloatToJsonChars(double value, char* buffer)
{
    const auto put = [buffer](const char* text) {
        const std::size_t n = std::strlen(text);
        std::memcpy(buffer, text, n);
        return qsizetype(n);
    };
    if (std::isnan(value))
        return put("NAN");
    if (std::isinf(value))
        return put(value > 0 ? "INF" : "-INF");
    if (value == 0)
        return put("0");
    if (const qsizetype n = shortFloatText(value, buffer); n >= 0)
        return n;
    // std::to_chars is the C library's %.15g without the locale: the fixed/scientific
    // choice and the trimming of zeros are those wanted; only the exponent is reshaped.
    const char* end =
        std::to_chars(buffer, buffer + cJsonFloatChars, value, std::chars_format::general, 15).ptr;
    char* e = std::find(buffer, const_cast<char*>(end), 'e');
    if (e == end)
        return end - buffer;
    const char* digits = e + 1;
    const bool negative = *digits == '-';
    if (*digits == '+' || *digits == '-')
        ++digits;
    while (digits + 1 < end && *digits == '0')
        ++digits;
    char* out = e;
    *out++ = 'E';
    if (negative)
        *out++ = '-';
    out = std::copy(digits, end, out);
    return out - buffer;
}

QString FloatToJsonText(double value)
{
    char buffer[cJsonFloatChars];
    return QString::fromLatin1(buffer, FloatToJsonChars(value, buffer));
}

QString EscapeJsonText(QStringView text, bool escapeSlash)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '/':
            out += escapeSlash ? QLatin1String("\\/") : QLatin1String("/");
            break;
        case 8:
            out += QLatin1String("\\b");
            break;
        case 12:
            out += QLatin1String("\\f");
            break;
        case 10:
            out += QLatin1String("\\n");
            break;
        case 13:
            out += QLatin1String("\\r");
            break;
        case 9:
            out += QLatin1String("\\t");
            break;
        default:
            out += c;
        }
    }
    return out;
}

namespace detail {

namespace {
const QLatin1String cLineEnd("\r\n");
const QLatin1String cIndentUnit("  ");
} // namespace

void TJsonTextLayout::OpenContainer(QChar bracket, bool hasItems)
{
    fText += bracket;
    if (fPretty) {
        fIndent += cIndentUnit;
        if (hasItems)
            fText += cLineEnd;
    }
}

void TJsonTextLayout::CloseContainer(QChar bracket, bool hadItems)
{
    if (fPretty) {
        fIndent.chop(2);
        if (hadItems)
            fText += fIndent;
    }
    fText += bracket;
}

void TJsonTextLayout::BeginItem()
{
    if (fPretty)
        fText += fIndent;
}

void TJsonTextLayout::Key(const QString& key)
{
    AppendQuoted(key);
    fText += fPretty ? QLatin1String(" : ") : QLatin1String(":");
}

void TJsonTextLayout::EndItem(bool last)
{
    if (!last)
        fText += QLatin1Char(',');
    if (fPretty)
        fText += cLineEnd;
}

void TJsonTextLayout::AppendQuoted(const QString& escaped)
{
    fText += QLatin1Char('"');
    fText += escaped;
    fText += QLatin1Char('"');
}

namespace {

struct TDocumentPrinter
{
    TJsonTextLayout layout;
    bool escapeSlash;
    bool escapeKeys;

    void print(const TJSONValue& value)
    {
        if (const TJSONObject* object = value.AsObject()) {
            const int n = object->Count();
            layout.OpenContainer(QLatin1Char('{'), n > 0);
            for (int i = 0; i < n; ++i) {
                const TJSONPair& pair = object->Pair(i);
                layout.BeginItem();
                layout.Key(escapeKeys ? EscapeJsonText(pair.key, escapeSlash) : pair.key);
                print(*pair.value);
                layout.EndItem(i == n - 1);
            }
            layout.CloseContainer(QLatin1Char('}'), n > 0);
        } else if (const TJSONArray* array = value.AsArray()) {
            const int n = array->Count();
            layout.OpenContainer(QLatin1Char('['), n > 0);
            for (int i = 0; i < n; ++i) {
                layout.BeginItem();
                print(*array->Get(i));
                layout.EndItem(i == n - 1);
            }
            layout.CloseContainer(QLatin1Char(']'), n > 0);
        } else if (value.IsString()) {
            layout.AppendQuoted(EscapeJsonText(value.Value(), escapeSlash));
        } else {
            layout.Append(value.Value());
        }
    }
};

} // namespace

QString PrintJsonDocument(const TJSONValue* root, bool pretty, bool escapeSlash, bool escapeKeys)
{
    if (!root)
        return QString();
    TDocumentPrinter printer{TJsonTextLayout(pretty), escapeSlash, escapeKeys};
    printer.print(*root);
    return printer.layout.Take();
}

namespace {

// The UTF-8 printer: the same layout as TJsonTextLayout, written into a buffer of its own that is
// handed on whenever it fills.
class TUtf8Printer
{
public:
    TUtf8Printer(bool pretty, bool escapeSlash, bool escapeKeys,
                 const std::function<bool(QByteArrayView)>& write)
        : fPretty(pretty), fEscapeSlash(escapeSlash), fEscapeKeys(escapeKeys), fWrite(write)
    {
        fillPlainTables();
    }

    void print(const TJSONValue& value)
    {
        switch (value.Kind()) {
        case TJSONKind::jkObject: {
            const TJSONObject& object = *value.AsObject();
            const int n = object.Count();
            open('{', n > 0);
            for (int i = 0; i < n; ++i) {
                const TJSONPair& pair = object.Pair(i);
                beginItem();
                string(pair.key, fEscapeKeys);
                if (fPretty)
                    ascii(" : ", 3);
                else
                    byte(':');
                print(*pair.value);
                endItem(i == n - 1);
            }
            close('}', n > 0);
            break;
        }
        case TJSONKind::jkArray: {
            const TJSONArray& array = *value.AsArray();
            const int n = array.Count();
            open('[', n > 0);
            for (int i = 0; i < n; ++i) {
                beginItem();
                print(*array.Get(i));
                endItem(i == n - 1);
            }
            close(']', n > 0);
            break;
        }
        case TJSONKind::jkString:
            string(static_cast<const TJSONString&>(value).Text(), true);
            break;
        case TJSONKind::jkNumber: {
            const QLatin1StringView text = value.AsNumber()->Text();
            ascii(text.data(), text.size());
            break;
        }
        case TJSONKind::jkTrue:
            ascii("true", 4);
            break;
        case TJSONKind::jkFalse:
            ascii("false", 5);
            break;
        case TJSONKind::jkNull:
            ascii("null", 4);
            break;
        }
    }

    bool finish() { return flush(); }

private:
    static constexpr qsizetype cPiece = 32768;
    // The longest piece put in one step: an escape, a line end or four bytes of one character.
    static constexpr qsizetype cStep = 8;

    void room(qsizetype n)
    {
        if (fUsed + n > cPiece)
            flush();
    }
    bool flush()
    {
        if (fUsed > 0 && fOk)
            fOk = fWrite(QByteArrayView(fBuffer, fUsed));
        fUsed = 0;
        return fOk;
    }
    void byte(char c)
    {
        room(1);
        fBuffer[fUsed++] = c;
    }
    void ascii(const char* text, qsizetype n)
    {
        while (n > 0) {
            room(qMin(n, cPiece));
            const qsizetype part = qMin(n, cPiece - fUsed);
            std::memcpy(fBuffer + fUsed, text, std::size_t(part));
            fUsed += part;
            text += part;
            n -= part;
        }
    }
    void lineEnd()
    {
        if (fPretty)
            ascii("\r\n", 2);
    }
    void indent()
    {
        for (int i = 0; i < fDepth; ++i)
            ascii("  ", 2);
    }
    void open(char bracket, bool hasItems)
    {
        byte(bracket);
        ++fDepth;
        if (hasItems)
            lineEnd();
    }
    void close(char bracket, bool hadItems)
    {
        --fDepth;
        if (fPretty && hadItems)
            indent();
        byte(bracket);
    }
    void beginItem()
    {
        if (fPretty)
            indent();
    }
    void endItem(bool last)
    {
        if (!last)
            byte(',');
        lineEnd();
    }

    // A quoted string, escaped when asked: runs of characters that stay as they are go in one loop.
    // Characters beyond ASCII are encoded by Qt's UTF-8 codec a run at a time (a run ends only at
    // an ASCII character, so no surrogate pair is cut).
    void string(QStringView text, bool escape)
    {
        byte('"');
        const bool* plain = escape ? fPlainEscaped : fPlainAll;
        const char16_t* p = text.utf16();
        const char16_t* const end = p + text.size();
        while (p < end) {
            // Room for at least one plain character and then one escape.
            if (cPiece - fUsed <= cStep)
                flush();
            const char16_t* const stop = p + qMin<qsizetype>(end - p, cPiece - fUsed - cStep);
            char* out = fBuffer + fUsed;
            while (p < stop && *p < 0x80 && plain[*p])
                *out++ = char(*p++);
            fUsed = out - fBuffer;
            if (p == stop)
                continue;
            if (*p >= 0x80) {
                const char16_t* run = p;
                while (p < end && *p >= 0x80)
                    ++p;
                const QByteArray utf8 = QStringView(run, p - run).toUtf8();
                ascii(utf8.constData(), utf8.size());
                continue;
            }
            fBuffer[fUsed++] = '\\';
            fBuffer[fUsed++] = escapeLetter(*p++);
        }
        byte('"');
    }
    // The letter after the backslash of an escaped character, as EscapeJsonText has it.
    static char escapeLetter(char16_t c)
    {
        switch (c) {
        case 8:
            return 'b';
        case 12:
            return 'f';
        case 10:
            return 'n';
        case 13:
            return 'r';
        case 9:
            return 't';
        default:
            return char(c); // backslash, quote, slash
        }
    }
    void fillPlainTables()
    {
        for (int c = 0; c < 128; ++c) {
            fPlainAll[c] = true;
            fPlainEscaped[c] = true;
        }
        for (const char c : {'\\', '"', '\b', '\f', '\n', '\r', '\t'})
            fPlainEscaped[int(c)] = false;
        fPlainEscaped[int('/')] = !fEscapeSlash;
    }

    const bool fPretty;
    const bool fEscapeSlash;
    const bool fEscapeKeys;
    const std::function<bool(QByteArrayView)>& fWrite;
    bool fPlainAll[128];
    bool fPlainEscaped[128]; // ASCII characters that stay as they are in an escaped text
    int fDepth = 0;
    bool fOk = true;
    qsizetype fUsed = 0;
    char fBuffer[cPiece];
};

} // namespace

bool PrintJsonDocumentUtf8(const TJSONValue* root, bool pretty, bool escapeSlash, bool escapeKeys,
                           const std::function<bool(QByteArrayView)>& write)
{
    if (!root)
        return true;
    TUtf8Printer printer(pretty, escapeSlash, escapeKeys, write);
    printer.print(*root);
    return printer.finish();
}

} // namespace detail

} // namespace persistence
