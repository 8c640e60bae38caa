// Tests of the second generation's JSON back end: printers, the document conversion
// and the envelope entry points.
#include "core/persistence/gen2/persist.h"
#include "core/persistence/gen2/persist_json.h"
#include "core/persistence/json_value.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace persistence::gen2 {
namespace {

const TPersistSaveOptions cJsonCompact{pscUncompressed, psoCompact};
const TPersistSaveOptions cPretty{pscUncompressed, psoPrettyPrint};

TEST(Gen2Printers, SortedKeysOnlyWhenAsked)
{
    TPersist persist;
    TPersistValue_Object* root = persist.CreateRootObject();
    for (const char* key : {"b", "a", "B"})
        root->Add_Int64(QString::fromLatin1(key), 1);
    EXPECT_EQ(_TPersist_Json_Abstract::TCompactPrinter(root).Print(),
              QStringLiteral("{\"b\":1,\"a\":1,\"B\":1}"));
    root->Meta_Add(QStringLiteral("SortObjectKeys"), QStringLiteral("1"));
    EXPECT_EQ(_TPersist_Json_Abstract::TCompactPrinter(root).Print(),
              QStringLiteral("{\"B\":1,\"a\":1,\"b\":1}"));
    // The document conversion keeps the sorted order.
    TJSONObject json;
    TPersist_Json::PersistObjectToJsonObject(root, &json);
    EXPECT_EQ(TPersist_Json::TCompactPrinter(&json).Print(), QStringLiteral("{\"B\":1,\"a\":1,\"b\":1}"));
}

TEST(Gen2Printers, ValueForms)
{
    TPersist persist;
    TPersistValue_Object* root = persist.CreateRootObject();
    root->Add_String(QStringLiteral("s"), QStringLiteral("a/b"));
    root->Add_String(QStringLiteral("k\"ey"), QStringLiteral("x"));
    root->Add_Int64(QStringLiteral("three"), 3);
    root->Add_Number(QStringLiteral("tenth"), 0.1);
    root->Add_Number(QStringLiteral("big"), 1e20);
    root->Add_Int64(QStringLiteral("exact"), 9007199254740993);
    root->Add_Boolean(QStringLiteral("t"), true);
    root->Add_Null(QStringLiteral("n"));
    root->Add_Binary(QStringLiteral("bin"), QByteArray::fromHex("000102"));
    auto* nan = static_cast<TPersistValue_Number*>(root->Add_Number(QStringLiteral("nan"), 1));
    nan->SetValue(std::numeric_limits<double>::quiet_NaN());
    root->Add_Array(QStringLiteral("empty"));
    // 0, 1, 2 in Base64: 000000 000000 000100 000010 = "AAEC".
    EXPECT_EQ(_TPersist_Json_Abstract::TCompactPrinter(root).Print(),
              QStringLiteral("{\"s\":\"a/b\",\"k\\\"ey\":\"x\",\"three\":3,\"tenth\":0.1,\"big\":1E20,"
                             "\"exact\":9007199254740993,\"t\":true,\"n\":null,\"bin\":\"data:;base64,AAEC\","
                             "\"nan\":null,\"empty\":[]}"));
    TPersistValue_Object* small = persist.CreateRootObject();
    small->Add_Array(QStringLiteral("l"));
    EXPECT_EQ(_TPersist_Json_Abstract::TPrettyPrinter(small).Print(),
              QStringLiteral("{\r\n  \"l\" : []\r\n}"));
    EXPECT_EQ(
        _TPersist_Json_Abstract::PersistObject_SaveToJsonString(small, TPersistSaveOptions::FromWord(0x0200)),
        QString());
    EXPECT_EQ(_TPersist_Json_Abstract::EscapeString(QStringLiteral("1/2\t")), QStringLiteral("1/2\\t"));
}

TEST(Gen2Printers, DocumentsConvertBothWays)
{
    const auto json = TPersist_Json::TryParseJsonObject(QStringLiteral(
        "{\"bin\":\"data:;base64,AAEC\",\"n\":9007199254740993,\"f\":2.5,\"a\":[true,null,{}]}"));
    ASSERT_TRUE(json);
    TPersist persist;
    TPersistValue_Object* root = persist.CreateRootObject();
    TPersist_Json::JsonObjectToPersistObject(json.get(), root);
    ASSERT_NE(root->Get_Binary(QStringLiteral("bin")), nullptr);
    EXPECT_EQ(root->Get_Binary(QStringLiteral("bin"))->Value(), QByteArray::fromHex("000102"));
    EXPECT_EQ(root->Get_Number(QStringLiteral("n"))->AsInt64(), 9007199254740993);
    EXPECT_EQ(root->Get_Array(QStringLiteral("a"))->Count(), 3);
    TJSONObject back;
    TPersist_Json::PersistObjectToJsonObject(root, &back);
    EXPECT_EQ(TPersist_Json::Json_SaveToString(&back, cJsonCompact),
              QStringLiteral(
                  "{\"bin\":\"data:;base64,AAEC\",\"n\":9007199254740993,\"f\":2.5,\"a\":[true,null,{}]}"));
    EXPECT_EQ(TPersist_Json::Json_SaveToString(&back, TPersistSaveOptions::FromWord(0x0200)), QString());
    EXPECT_EQ(TPersist_Json::Json_SaveToString(nullptr, cJsonCompact), QString());
}

TEST(Gen2Envelope, StreamsAndFiles)
{
    TPersist persist;
    TPersistValue_Object* root = persist.CreateRootObject();
    root->Add_String(QStringLiteral("k"), QStringLiteral("v"));
    const TPersist_Json backEnd;
    for (const std::uint16_t word : {0x0000, 0x0001, 0x0101}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadWrite);
        ASSERT_TRUE(backEnd.PersistObject_SaveToStream(root, &buffer, TPersistSaveOptions::FromWord(word)));
        buffer.seek(0);
        TPersist reader;
        TPersistValue_Object* loaded = nullptr;
        ASSERT_TRUE(backEnd.PersistObject_LoadFromStream(&buffer, &reader, loaded)) << word;
        EXPECT_EQ(loaded->Get_String(QStringLiteral("k"))->Value(), QStringLiteral("v"));
    }
    // Four marker bytes alone: taken as compressed, not inflatable, not JSON.
    QByteArray marker = QByteArray::fromHex("DC7F4102");
    QBuffer markerBuffer(&marker);
    markerBuffer.open(QIODevice::ReadOnly);
    EXPECT_TRUE(_TPersist_Json_Abstract::IsCompressed(&markerBuffer, true));
    EXPECT_EQ(markerBuffer.pos(), 0);
    std::unique_ptr<TJSONObject> json;
    EXPECT_FALSE(TPersist_Json::Json_LoadFromStream(&markerBuffer, json));

    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("settings/update.json"));
    ASSERT_TRUE(backEnd.PersistObject_SaveToFile(root, name, cPretty));
    EXPECT_FALSE(backEnd.PersistObject_SaveToFile(root, name, TPersistSaveOptions::FromWord(0x0002)));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("{\r\n  \"k\" : \"v\"\r\n}"));
    file.close();
    const QString shortName = dir.filePath(QStringLiteral("short"));
    ASSERT_TRUE(TPersist_Abstract::SaveStringToFile(shortName, QStringLiteral("ab")));
    EXPECT_FALSE(_TPersist_Json_Abstract::IsCompressed(shortName));
    EXPECT_EQ(TPersist_Abstract::LoadStringFromFile(shortName), QStringLiteral("ab"));
    EXPECT_EQ(TPersist_Abstract::LoadStringFromFile(dir.filePath(QStringLiteral("none"))), QString());
    EXPECT_FALSE(TPersist_Json::Json_LoadFromFile(dir.filePath(QStringLiteral("none")), json));
    EXPECT_FALSE(TPersist_Json::Json_LoadFromString(QString(), json));
}

TEST(Gen2Envelope, StringsWithByteOrderMarks)
{
    QTemporaryDir dir;
    struct Case
    {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {{QByteArray("\xEF\xBB\xBF\xC3\xA4", 5), QStringLiteral("ä")},
                          {QByteArray("\xFF\xFE\xE4\x00", 4), QStringLiteral("ä")},
                          {QByteArray("\xC3\xA4"), QStringLiteral("ä")},
                          {QByteArray("\xE4"), QStringLiteral("ä")}}; // not UTF-8: Latin-1
    for (const Case& c : cases) {
        const QString name = dir.filePath(QStringLiteral("text"));
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        EXPECT_EQ(TPersist_Abstract::LoadStringFromFile(name), c.text) << c.bytes.toHex().toStdString();
    }
}

} // namespace
} // namespace persistence::gen2
