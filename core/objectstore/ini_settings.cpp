// INI text as QSettings reads it: lines, sections, %-escaped keys, quoted and escaped values.
#include "core/objectstore/ini_settings.h"

#include <QStringDecoder>
#include <QStringList>

namespace objectstore::detail {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isSpecial(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

bool isHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

constexpr char cHexDigits[] = "0123456789ABCDEF";

// UTF-8 bytes as text. A byte-order mark stays a character here: only the one at the very start of
// the file is no text, and Parse drops that one (QString::fromUtf8 would drop one at the start of
// every key and value piece, so that a key of it read back as none).
QString utf8Text(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

// One line of the file from pos: its start and length (leading white space and comment lines left
// out), and where its first '=' outside quotes stands (-1 for none). A line ends at a line break
// outside quotes or at a ';' that starts a comment; a backslash escapes the character after it.
// False at the end of the text.
bool readLine(QByteArrayView data, qsizetype& pos, qsizetype& lineStart, qsizetype& lineLength,
              qsizetype& equalsPos)
{
    const qsizetype n = data.size();
    bool inQuotes = false;
    equalsPos = -1;
    lineStart = pos;
    while (lineStart < n && isSpace(data[lineStart]))
        ++lineStart;
    qsizetype i = lineStart;
    while (i < n) {
        char c = data[i];
        while (!isSpecial(c)) {
            if (++i == n)
                goto end;
            c = data[i];
        }
        ++i;
        if (c == '=') {
            if (!inQuotes && equalsPos == -1)
                equalsPos = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                --i;
                goto end;
            }
        } else if (c == '\\') {
            if (i < n) {
                const char escaped = data[i++];
                if (i < n) {
                    const char next = data[i];
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            if (i == lineStart + 1) {
                while (i < n && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < n && isSpace(data[i]))
                    ++i;
                lineStart = i;
            } else if (!inQuotes) {
                --i;
                goto end;
            }
        }
    }
end:
    pos = i;
    lineLength = i - lineStart;
    return lineLength > 0;
}

// "\\" stands for '/', %XX and %UXXXX for the character of that code.
QString unescapedKey(QByteArrayView key)
{
    const QString decoded = utf8Text(key);
    QString result;
    result.reserve(decoded.size());
    const qsizetype n = decoded.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = decoded[i];
        if (c == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i == n - 1) {
            result += c;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        int digits = 2;
        if (decoded[i + 1] == u'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        const ushort code =
            first + digits <= n ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

bool namedEscape(char c, char16_t& out)
{
    static constexpr struct
    {
        char code;
        char16_t value;
    } cCodes[] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                  {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    for (const auto& code : cCodes) {
        if (code.code == c) {
            out = code.value;
            return true;
        }
    }
    return false;
}

void chopTrailingSpaces(QString& text, qsizetype limit)
{
    qsizetype n = text.size();
    while (n > limit && (text[n - 1] == u' ' || text[n - 1] == u'\t'))
        --n;
    text.truncate(n);
}

// The text of a value as QSettings reads it: white space around it dropped unless quoted, quotes
// removed, escapes replaced; none for a list (a comma outside quotes).
std::optional<QString> unescapedValue(QByteArrayView value)
{
    QString result;
    bool inQuotes = false;
    bool quoted = false;
    const qsizetype n = value.size();
    qsizetype i = 0;
    const auto skipSpaces = [&] {
        while (i < n && (value[i] == ' ' || value[i] == '\t'))
            ++i;
    };
    skipSpaces();
    qsizetype chopLimit = 0;
    // A value that ends inside an escape keeps its white space at the end, as QSettings reads it.
    bool endsInEscape = false;
    while (i < n) {
        const char c = value[i];
        if (c == '\\') {
            ++i;
            if (i >= n) {
                endsInEscape = true;
                break;
            }
            const char escaped = value[i++];
            char16_t named = 0;
            if (namedEscape(escaped, named)) {
                result += QChar(named);
            } else if (escaped == 'x' || (escaped >= '0' && escaped <= '7')) {
                // A hexadecimal escape takes every hex digit after it, an octal one every octal digit.
                const bool hex = escaped == 'x';
                char16_t code = hex ? 0 : char16_t(escaped - '0');
                if (hex && (i >= n || !isHexDigit(char16_t(value[i])))) {
                    if (i >= n) {
                        endsInEscape = true;
                        break;
                    }
                    chopLimit = result.size();
                    continue;
                }
                while (i < n &&
                       (hex ? isHexDigit(char16_t(value[i])) : (value[i] >= '0' && value[i] <= '7'))) {
                    code = char16_t(hex ? code * 16 + hexValue(value[i]) : code * 8 + (value[i] - '0'));
                    ++i;
                }
                result += QChar(code);
            } else if (escaped == '\n' || escaped == '\r') {
                if (i < n && (value[i] == '\n' || value[i] == '\r') && value[i] != escaped)
                    ++i;
            }
            chopLimit = result.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipSpaces();
                chopLimit = result.size();
            }
        } else if (c == ',' && !inQuotes) {
            return std::nullopt;
        } else {
            qsizetype j = i + 1;
            while (j < n && value[j] != '\\' && value[j] != '"' && value[j] != ',')
                ++j;
            result += utf8Text(value.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted && !endsInEscape)
        chopTrailingSpaces(result, chopLimit);
    // QSettings reads "@Type(...)" as a value of that type and "@@" as a text beginning with '@'.
    if (result.startsWith(u'@')) {
        if (result.startsWith(QLatin1String("@@")))
            return result.mid(1);
        if (result.startsWith(QLatin1String("@String(")) && result.endsWith(u')'))
            return result.sliced(8).chopped(1);
        for (const char* foreign :
             {"@ByteArray(", "@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("}) {
            if (result.startsWith(QLatin1String(foreign)) && result.endsWith(u')'))
                return std::nullopt;
        }
        if (result == QLatin1String("@Invalid()"))
            return std::nullopt;
    }
    return result;
}

void appendHexEscape(QByteArray& out, char16_t code)
{
    out += "\\x";
    out += QByteArray::number(uint(code), 16).toUpper();
}

} // namespace

QByteArray TIniSettings::EncodedKey(const QString& key)
{
    QByteArray out;
    out.reserve(key.size());
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (u == '/') {
            out += '\\';
        } else if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
                   u == '-' || u == '.') {
            out += char(u);
        } else if (u <= 0xFF) {
            out += '%';
            out += cHexDigits[u >> 4];
            out += cHexDigits[u & 0x0F];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += cHexDigits[(u >> shift) & 0x0F];
        }
    }
    return out;
}

QByteArray TIniSettings::EncodedValue(const QString& value)
{
    // A text that begins with '@' would be read as a typed value: "@@" stands for the '@'.
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    bool needsQuotes = !text.isEmpty() && (text.front() == u' ' || text.back() == u' ');
    QByteArray out;
    out.reserve(text.size() + 2);
    bool escapeHexDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // A hexadecimal escape would take a hex digit after it for its own.
        if (escapeHexDigit && isHexDigit(u)) {
            appendHexEscape(out, u);
            continue;
        }
        escapeHexDigit = false;
        switch (u) {
        case '\\':
            out += "\\\\";
            continue;
        case '"':
            out += "\\\"";
            continue;
        case '\a':
            out += "\\a";
            continue;
        case '\b':
            out += "\\b";
            continue;
        case '\f':
            out += "\\f";
            continue;
        case '\n':
            out += "\\n";
            continue;
        case '\r':
            out += "\\r";
            continue;
        case '\t':
            out += "\\t";
            continue;
        case '\v':
            out += "\\v";
            continue;
        case ';':
        case ',':
        case '=':
            needsQuotes = true;
            break;
        default:
            break;
        }
        if (u < 0x20 || u == 0x7F) {
            appendHexEscape(out, u);
            escapeHexDigit = true;
        } else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += QStringView(text).sliced(i, 2).toUtf8();
            ++i;
        } else if (QChar::isSurrogate(u)) {
            // A lone half of a pair has no UTF-8 form.
            appendHexEscape(out, u);
            escapeHexDigit = true;
        } else if (u < 0x80) {
            out += char(u);
        } else {
            out += QString(QChar(u)).toUtf8();
        }
    }
    return needsQuotes ? '"' + out + '"' : out;
}

bool TIniSettings::Parse(QByteArrayView text)
{
    fEntries.clear();
    fIndex.clear();
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    bool complete = true;
    QString section; // with its '/' at the end, "" at the top
    qsizetype pos = 0;
    qsizetype lineStart = 0;
    qsizetype lineLength = 0;
    qsizetype equalsPos = -1;
    while (readLine(text, pos, lineStart, lineLength, equalsPos)) {
        const QByteArrayView line = text.sliced(lineStart, lineLength);
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            if (close < 0)
                complete = false;
            const QByteArray name =
                (close < 0 ? line.sliced(1) : line.sliced(1, close - 1)).toByteArray().trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0) {
                section.clear();
            } else if (name.compare("%general", Qt::CaseInsensitive) == 0) {
                section = QString::fromLatin1(name.sliced(1)) + u'/';
            } else {
                section = unescapedKey(name) + u'/';
            }
            continue;
        }
        if (equalsPos < 0) {
            complete = false;
            continue;
        }
        const qsizetype equals = equalsPos - lineStart;
        const QByteArray key = line.first(equals).toByteArray().trimmed();
        if (key.isEmpty())
            continue;
        put(section + unescapedKey(key), line.sliced(equals + 1).toByteArray());
    }
    return complete;
}

QByteArray TIniSettings::FileText() const
{
    // Sections in the order their first key came, the top keys under "[General]" first.
    QStringList sections;
    QHash<QString, QByteArray> lines;
    for (const Entry& e : fEntries) {
        const qsizetype slash = e.key.indexOf(u'/');
        const QString section = slash < 0 ? QString() : e.key.first(slash);
        const QString name = slash < 0 ? e.key : e.key.sliced(slash + 1);
        if (!lines.contains(section))
            sections.append(section);
        QByteArray& text = lines[section];
        text += EncodedKey(name) + '=' + e.value + '\n';
    }
    if (lines.contains(QString())) {
        sections.removeOne(QString());
        sections.prepend(QString());
    }
    QByteArray out;
    for (const QString& section : sections) {
        if (!out.isEmpty())
            out += '\n';
        QByteArray name = EncodedKey(section);
        if (section.isEmpty()) {
            name = "General";
        } else if (section.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) {
            // Written plainly, the name would stand for the top: its first letter goes as %XX.
            name = '%' + QByteArray::number(section[0].unicode(), 16).toUpper() + name.sliced(1);
        }
        out += '[' + name + "]\n" + lines.value(section);
    }
    return out;
}

bool TIniSettings::Contains(const QString& key) const
{
    return fIndex.contains(key);
}

bool TIniSettings::HoldsKeysBelow(const QString& group) const
{
    if (group.isEmpty())
        return !fEntries.empty();
    const QString prefix = group + u'/';
    for (const Entry& e : fEntries) {
        if (e.key.startsWith(prefix))
            return true;
    }
    return false;
}

std::optional<QString> TIniSettings::Value(const QString& key) const
{
    const auto found = fIndex.constFind(key);
    if (found == fIndex.cend())
        return std::nullopt;
    return unescapedValue(fEntries[*found].value);
}

void TIniSettings::SetValue(const QString& key, const QString& value)
{
    put(key, EncodedValue(value));
}

bool TIniSettings::Remove(const QString& key)
{
    const QString prefix = key + u'/';
    const auto before = fEntries.size();
    std::erase_if(fEntries, [&](const Entry& e) { return e.key == key || e.key.startsWith(prefix); });
    if (fEntries.size() == before)
        return false;
    fIndex.clear();
    for (std::size_t i = 0; i < fEntries.size(); ++i)
        fIndex.insert(fEntries[i].key, i);
    return true;
}

void TIniSettings::put(const QString& key, QByteArray value)
{
    const auto found = fIndex.constFind(key);
    if (found != fIndex.cend()) {
        fEntries[*found].value = std::move(value);
        return;
    }
    fIndex.insert(key, fEntries.size());
    fEntries.push_back({key, std::move(value)});
}

} // namespace objectstore::detail
