// Tests of the JSON number texts, escaping and the strict parser.
#include "core/persistence/json_parser.h"
#include "core/persistence/json_text.h"
#include "core/persistence/json_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace persistence {
namespace {

TEST(JsonNumberText, FifteenSignificantDigitsAndShortExponent)
{
    struct Case
    {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"}, // fifteen threes
        {2.0 / 3.0, "0.666666666666667"}, // rounded at the fifteenth digit
        {1e20, "1E20"},
        {-0.00001, "-1E-5"},
        {0.00001, "1E-5"},
        {0.0001, "0.0001"},                     // exponent -4: still fixed
        {1e15, "1E15"},                         // exponent 15: scientific
        {123456789012345.0, "123456789012345"}, // exponent 14: fixed
        {1234567890123456.0, "1.23456789012346E15"},
        {0.00000015, "1.5E-7"},
        {0.0, "0"},
        {-0.0, "0"},
        {100.0, "100"},
        {-2.5, "-2.5"},
        {1.5e300, "1.5E300"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToJsonText(c.value), QString::fromLatin1(c.text)) << c.text;
}

// The C library's %.15g with the exponent as the writers shape it: "E", no plus sign, no leading
// zeros.
std::string printfText(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    const std::string printed(text);
    const std::size_t e = printed.find('e');
    if (e == std::string::npos)
        return printed;
    return printed.substr(0, e) + "E" + std::to_string(std::stoi(printed.substr(e + 1)));
}

TEST(JsonNumberText, EveryDoubleAsPrintfHasIt)
{
    // Bit patterns of every magnitude, decimals of a few digits as inputs hold them, and the
    // values next to the bounds of the fixed form and of fifteen digits.
    std::mt19937_64 random(20261214);
    std::vector<double> values = {
        1e15,          999999999999999.0, 999999999999999.5, 0.0001, 0.00009999999999999999,
        1e-5,          0.1 + 0.2,         1.0 / 3.0,         5e-324, 1.7976931348623157e308,
        123456.789e-20};
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value) && value != 0)
            values.push_back(value);
        const double decimal = double(random() % 100000000) / std::pow(10.0, double(random() % 12));
        values.push_back((random() % 2 ? -1 : 1) * decimal * std::pow(10.0, double(int(random() % 41) - 20)));
    }
    for (const double value : values) {
        if (value == 0)
            continue;
        ASSERT_EQ(FloatToJsonText(value).toStdString(), printfText(value)) << std::hexfloat << value;
    }
}

TEST(JsonNumberText, NumbersKeepTheirTextAndReadBack)
{
    EXPECT_EQ(TJSONNumber(std::int64_t(-9007199254740993)).Value(), QStringLiteral("-9007199254740993"));
    auto kept = TJSONNumber::FromText(QStringLiteral("1.50"));
    EXPECT_EQ(kept->Value(), QStringLiteral("1.50"));
    double d = 0;
    ASSERT_TRUE(kept->ToDouble(d));
    EXPECT_EQ(d, 1.5);
    std::int64_t i = 0;
    EXPECT_FALSE(kept->ToInt64(i));
    EXPECT_TRUE(TJSONNumber::FromText(QStringLiteral("-12"))->ToInt64(i));
    EXPECT_EQ(i, -12);
    EXPECT_FALSE(TJSONNumber::FromText(QStringLiteral("99999999999999999999"))->ToInt64(i));
    EXPECT_FALSE(TJSONNumber::FromText(QStringLiteral("1e999"))->ToDouble(d));
    ASSERT_TRUE(TJSONNumber::FromText(QStringLiteral("1e-999"))->ToDouble(d));
    EXPECT_EQ(d, 0.0);
    // A text longer than any the writers make (38 characters) is kept as it is, also by a copy.
    const QString longText = QStringLiteral("0.000000000000000000000000000000000015");
    const auto copy = TJSONNumber::FromText(longText)->Clone();
    EXPECT_EQ(copy->Value(), longText);
    ASSERT_TRUE(copy->AsNumber()->ToDouble(d));
    EXPECT_EQ(d, 1.5e-35);
}

TEST(JsonEscaping, OnlyTheListedCharactersAreEscaped)
{
    const QString text = QStringLiteral("a\\b\"c/d\be\ff\ng\rh\ti") + QChar(1) + QStringLiteral("ä");
    EXPECT_EQ(EscapeJsonText(text, true),
              QStringLiteral("a\\\\b\\\"c\\/d\\be\\ff\\ng\\rh\\ti") + QChar(1) + QStringLiteral("ä"));
    EXPECT_EQ(EscapeJsonText(QStringLiteral("1/2"), false), QStringLiteral("1/2"));
}

// A document of every kind of value, with texts that need escapes, characters beyond ASCII (two
// bytes, three bytes, a pair of surrogates for four bytes) and surrogates without their partner.
std::unique_ptr<TJSONObject> everyKindOfValue()
{
    auto root = std::make_unique<TJSONObject>();
    const QString strange = QStringLiteral("a/b\\\"\b\f\n\r\t") + QChar(1) + QStringLiteral("äé€") +
                            QString::fromUtf16(u"\U0001F600") + QChar(0xD800) + QStringLiteral("x") +
                            QChar(0xDC00);
    root->AddPair(QStringLiteral("text"), std::make_unique<TJSONString>(strange));
    root->AddPair(strange, std::make_unique<TJSONNumber>(0.1)); // a key that needs escapes
    root->AddPair(QStringLiteral("empty"), std::make_unique<TJSONObject>());
    auto* list = root->AddPair(QStringLiteral("list"), std::make_unique<TJSONArray>())->AsArray();
    list->Add(std::make_unique<TJSONArray>());
    list->Add(std::make_unique<TJSONTrue>());
    list->Add(std::make_unique<TJSONFalse>());
    list->Add(std::make_unique<TJSONNull>());
    list->Add(std::make_unique<TJSONNumber>(std::int64_t(-42)));
    list->Add(TJSONNumber::FromText(QStringLiteral("12345678901234567890123456789012345")));
    auto* nested = list->Add(std::make_unique<TJSONObject>())->AsObject();
    nested->AddPair(QStringLiteral("ä"), std::make_unique<TJSONString>(QString()));
    return root;
}

QByteArray printedUtf8(const TJSONValue* root, bool pretty, bool escapeSlash, bool escapeKeys,
                       qsizetype* largestPiece = nullptr)
{
    QByteArray bytes;
    const bool ok =
        detail::PrintJsonDocumentUtf8(root, pretty, escapeSlash, escapeKeys, [&](QByteArrayView piece) {
            if (largestPiece)
                *largestPiece = qMax(*largestPiece, piece.size());
            bytes += piece;
            return true;
        });
    EXPECT_TRUE(ok);
    return bytes;
}

TEST(JsonUtf8Printer, GivesTheBytesOfTheText)
{
    const auto root = everyKindOfValue();
    for (const bool pretty : {false, true}) {
        for (const bool escapeSlash : {false, true}) {
            for (const bool escapeKeys : {false, true}) {
                EXPECT_EQ(printedUtf8(root.get(), pretty, escapeSlash, escapeKeys),
                          detail::PrintJsonDocument(root.get(), pretty, escapeSlash, escapeKeys).toUtf8())
                    << pretty << escapeSlash << escapeKeys;
            }
        }
    }
    EXPECT_TRUE(printedUtf8(nullptr, false, true, false).isEmpty());
}

TEST(JsonUtf8Printer, LongTextsComeInPiecesAndAFailedWriteStops)
{
    // Some 200 KB, with strings longer than a piece.
    TJSONArray root;
    for (int i = 0; i < 2000; ++i)
        root.Add(std::make_unique<TJSONString>(QString(i % 100 == 0 ? 40000 : 20, QChar(u'a' + i % 26))));
    qsizetype largest = 0;
    EXPECT_EQ(printedUtf8(&root, true, true, false, &largest),
              detail::PrintJsonDocument(&root, true, true, false).toUtf8());
    EXPECT_LE(largest, 32768);
    int calls = 0;
    EXPECT_FALSE(detail::PrintJsonDocumentUtf8(&root, false, true, false, [&](QByteArrayView) {
        ++calls;
        return false;
    }));
    EXPECT_EQ(calls, 1);
}

TEST(JsonObject, LookupInManyPairsFindsTheFirstOfRepeatedKeys)
{
    // Enough pairs for the lookup's index, a repeated key, and pairs added after a lookup.
    TJSONObject object;
    for (int i = 0; i < 40; ++i)
        object.AddPair(QStringLiteral("k%1").arg(i % 30), std::make_unique<TJSONNumber>(i));
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(object.GetValue(QStringLiteral("k%1").arg(i))->Value(), QString::number(i));
    EXPECT_EQ(object.GetValue(QStringLiteral("k30")), nullptr);
    object.AddPair(QStringLiteral("k30"), std::make_unique<TJSONNumber>(99));
    object.AddPair(QStringLiteral("k5"), std::make_unique<TJSONNumber>(98));
    EXPECT_EQ(object.GetValue(QStringLiteral("k30"))->Value(), QStringLiteral("99"));
    EXPECT_EQ(object.GetValue(QStringLiteral("k5"))->Value(), QStringLiteral("5"));
    EXPECT_EQ(std::as_const(object).GetValue(QStringLiteral("k5"))->Value(), QStringLiteral("5"));
}

TEST(JsonParser, AcceptsJsonAndKeepsOrderDuplicatesAndNumberText)
{
    auto object = ParseJsonObject(uR"( {"b" : 1.50, "a" : [true, false, null, "x\u00e4\/"], "b" : {}} )");
    ASSERT_TRUE(object);
    ASSERT_EQ(object->Count(), 3);
    EXPECT_EQ(object->Pair(0).key, QStringLiteral("b"));
    EXPECT_EQ(object->Pair(0).value->Value(), QStringLiteral("1.50"));
    EXPECT_EQ(object->Pair(1).key, QStringLiteral("a"));
    EXPECT_EQ(object->Pair(2).key, QStringLiteral("b"));
    EXPECT_TRUE(object->GetValue(QStringLiteral("b"))->IsNumber()); // the first of repeated keys
    const TJSONArray* array = object->GetValue(QStringLiteral("a"))->AsArray();
    ASSERT_TRUE(array);
    EXPECT_EQ(array->Get(0)->Kind(), TJSONKind::jkTrue);
    EXPECT_EQ(array->Get(2)->Kind(), TJSONKind::jkNull);
    EXPECT_EQ(array->Get(3)->Value(), QStringLiteral("xä/"));
}

// The parser keeps repeated keys; FindKeyTwice names the first object that holds one and where it
// stands, at any depth, also in objects large enough for the lookup's index.
TEST(JsonKeyTwice, NamesTheKeyAndThePlaceOfItsObject)
{
    QString many = QStringLiteral("{");
    for (int i = 0; i < 40; ++i)
        many += QStringLiteral("\"k%1\":%1,").arg(i);
    const struct
    {
        QString text;
        const char* key; // none: no key twice
        const char* path;
    } cases[] = {
        {QStringLiteral(R"({"a":1,"b":{"c":[1,{"d":2}]},"e":[]})"), nullptr, ""},
        {QStringLiteral(R"({"a":1,"a":1})"), "a", ""},
        // The values need not differ, nor be of one kind.
        {QStringLiteral(R"({"p":{"x":{"a":1}},"q":[0,{"b":true,"c":null,"b":"1"}]})"), "b", "q[1]"},
        {QStringLiteral(R"({"@SkarvelProject":{"FPositions":[{},{"FBelastung":{"F":3.75,"F":0}}]}})"), "F",
         "@SkarvelProject.FPositions[1].FBelastung"},
        // Of two objects the one first in the text; in it the key whose second pair comes first.
        {QStringLiteral(R"({"a":{"y":1,"x":1,"x":2,"y":2},"b":{"z":1,"z":2}})"), "x", "a"},
        {QStringLiteral(R"([[],[{"k":{"m":1,"m":2}}]])"), "m", "[1][0].k"},
        {many + QStringLiteral("\"k39\":0}"), "k39", ""},
        {many + QStringLiteral("\"k40\":0}"), nullptr, ""},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<TJSONValue> json = ParseJsonValue(c.text);
        ASSERT_TRUE(json) << c.text.toStdString();
        const std::optional<TKeyTwice> twice = FindKeyTwice(*json);
        ASSERT_EQ(twice.has_value(), c.key != nullptr) << c.text.toStdString();
        if (!twice)
            continue;
        EXPECT_EQ(twice->key, QLatin1String(c.key)) << c.text.toStdString();
        EXPECT_EQ(twice->path, QLatin1String(c.path)) << c.text.toStdString();
    }
    // A tree as deep as the parser admits is walked without recursion.
    const QString deep = QStringLiteral("{\"a\":").repeated(cMaxJsonDepth - 1) +
                         QStringLiteral("{\"b\":1,\"b\":2}") + QString(cMaxJsonDepth - 1, QLatin1Char('}'));
    const std::unique_ptr<TJSONValue> json = ParseJsonValue(deep);
    ASSERT_TRUE(json);
    const std::optional<TKeyTwice> twice = FindKeyTwice(*json);
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->key, QStringLiteral("b"));
    EXPECT_EQ(twice->path.count(QLatin1Char('.')), cMaxJsonDepth - 2);
}

TEST(JsonParser, RefusesWhatIsNoJson)
{
    const char16_t* bad[] = {u"",      u"{",      u"{\"a\":}",   u"{\"a\" 1}", u"{a:1}",
                             u"[1,]",  u"[01]",   u"[1.]",       u"[.5]",      u"[1e]",
                             u"[-]",   u"[+1]",   u"[tru]",      u"[\"\\x\"]", u"[\"\\u12\"]",
                             u"{} {}", u"[\"abc", u"{\"a\":1,}", u"[NaN]",     u"'a'"};
    for (const char16_t* text : bad)
        EXPECT_FALSE(ParseJsonValue(text)) << QString::fromUtf16(text).toStdString();
    EXPECT_TRUE(ParseJsonValue(u"[\"a\u0001b\"]")); // raw control characters, as the writers leave them
    EXPECT_FALSE(ParseJsonObject(u"[1]"));          // root is no object
}

TEST(JsonParser, CapsNesting)
{
    const QString deep = QString(cMaxJsonDepth, QLatin1Char('[')) + QString(cMaxJsonDepth, QLatin1Char(']'));
    EXPECT_TRUE(ParseJsonValue(deep));
    const QString tooDeep = QLatin1Char('[') + deep + QLatin1Char(']');
    QString error;
    EXPECT_FALSE(ParseJsonValue(tooDeep, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("nesting")));
}

TEST(JsonParser, RefusesMoreValuesThanItsBound)
{
    // An array of empty arrays: one value more than the bound (the outer array counts too).
    QString text = QStringLiteral("[");
    text += QStringLiteral("[],").repeated(cMaxJsonValues - 1);
    text += QStringLiteral("[]]");
    QString error;
    EXPECT_EQ(ParseJsonValue(text, &error), nullptr);
    EXPECT_TRUE(error.startsWith(QStringLiteral("more than 2000000 values at offset")))
        << error.toStdString();
    // One value fewer is a document.
    text.remove(1, 3);
    EXPECT_NE(ParseJsonValue(text, &error), nullptr) << error.toStdString();
}

} // namespace
} // namespace persistence
