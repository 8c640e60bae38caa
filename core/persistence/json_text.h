// Text forms shared by the JSON printers of both generations: number texts,
// string escaping, the pretty and compact layout, and the printer of the
// JSON document model.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>

namespace persistence {

class TJSONValue;

// A finite double with 15 significant digits, "." as decimal separator, no
// grouping and trailing zeros of the fraction removed. Fixed notation for decimal
// exponents -4 to 14, otherwise "d.dddE-x" / "dE x" without plus sign or leading
// zeros in the exponent (1E20, 1.5E-7). Zero, also negative zero, is "0".
// Not-a-number and the infinities give "NAN", "INF" and "-INF".
QString FloatToJsonText(double value);
// The same text as ASCII into buffer, which has room for cJsonFloatChars; returns its length.
constexpr qsizetype cJsonFloatChars = 32;
qsizetype FloatToJsonChars(double value, char* buffer);

// Escapes backslash, double quote, backspace, form feed, line feed, carriage
// return and tab; the slash too when asked. Nothing else: other control
// characters and all non-ASCII characters stay as they are.
QString EscapeJsonText(QStringView text, bool escapeSlash);

namespace detail {

// Writes the layout of JSON text: pretty (two blanks per level, " : " between key
// and value, CR LF line ends, no line end after the root) or compact (no white space).
class TJsonTextLayout
{
public:
    explicit TJsonTextLayout(bool pretty) : fPretty(pretty) {}

    void OpenContainer(QChar bracket, bool hasItems);
    void CloseContainer(QChar bracket, bool hadItems);
    // Starts an element line: the indentation in the pretty layout.
    void BeginItem();
    // A quoted key (already escaped as wanted) and the separator before the value.
    void Key(const QString& key);
    void EndItem(bool last);
    void Append(const QString& text) { fText += text; }
    void AppendQuoted(const QString& escaped);

    QString Take() { return std::move(fText); }

private:
    bool fPretty;
    QString fText;
    QString fIndent;
};

// Prints a JSON document value in stored pair order. Numbers print their text,
// strings quoted and escaped; keys escaped only when asked. A missing root gives
// the empty string.
QString PrintJsonDocument(const TJSONValue* root, bool pretty, bool escapeSlash, bool escapeKeys);
// The same text as UTF-8 (the bytes of toUtf8() of that text), handed to write in pieces of at
// most 32 KB as it is made; false as soon as write returns false.
bool PrintJsonDocumentUtf8(const TJSONValue* root, bool pretty, bool escapeSlash, bool escapeKeys,
                           const std::function<bool(QByteArrayView)>& write);

} // namespace detail

} // namespace persistence
