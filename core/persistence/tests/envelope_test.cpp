// Tests of the JSON file envelope, zlib, strict UTF-8, atomic saving and Base64 lines.
#include "core/persistence/envelope.h"

#include "core/persistence/gen1/persist_utils.h"
#include "core/persistence/gen2/persist_json.h"
#include "core/persistence/json_value.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

namespace persistence {
namespace {

// "{}" in the compressed envelope, worked out by hand:
//   marker DC 7F 41 02;
//   zlib header 78 9C (deflate, 32K window, default level; 0x789C = 31 * 995 + 31);
//   one final block with fixed codes: bits 1,1,0 then '{' = 0x30 + 123 = 10101011,
//   '}' = 0x30 + 125 = 10101101, end of block 0000000, packed from the low bit: AB AE 05 00;
//   Adler-32: a = 1 + 123 + 125 = 0xF9, b = 124 + 249 = 0x175, so 01 75 00 F9.
const QByteArray cCompressedEmptyObject = QByteArray::fromHex("DC7F4102789CABAE0500017500F9");

TEST(JsonEnvelope, CompressedEmptyObjectByteForByte)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteJsonEnvelope(buffer, QStringLiteral("{}"), cEnvelopeCompressed));
    EXPECT_EQ(bytes, cCompressedEmptyObject);
}

TEST(JsonEnvelope, PlainIsUtf8WithoutMarkOrTerminator)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteJsonEnvelope(buffer, QStringLiteral("{\"ä\":1}"), cEnvelopeUncompressed));
    EXPECT_EQ(bytes, QByteArray("{\"\xC3\xA4\":1}"));
}

TEST(JsonEnvelope, InvalidCompressionWritesNothing)
{
    QByteArray bytes("old");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    buffer.seek(3);
    EXPECT_FALSE(WriteJsonEnvelope(buffer, QStringLiteral("{}"), 2));
    EXPECT_EQ(bytes, QByteArray("old"));
}

TEST(JsonEnvelope, LargeTextsRoundTripThroughPieces)
{
    // Three pieces of 32768 bytes and a rest.
    QString text = QStringLiteral("[");
    for (int i = 0; i < 20000; ++i)
        text += QString::number(i) + QLatin1Char(',');
    text += QStringLiteral("0]");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    ASSERT_TRUE(WriteJsonEnvelope(buffer, text, cEnvelopeCompressed));
    buffer.seek(0);
    ASSERT_TRUE(ReadMarker(buffer));
    EXPECT_EQ(InflateRestToText(buffer), text);
}

// zlib's own one-call compression at the default level, the reference of the envelope's bytes.
QByteArray zlibDefaultLevel(const QByteArray& data)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                        reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()), 6),
              Z_OK);
    out.resize(qsizetype(size));
    return out;
}

TEST(JsonEnvelope, WriterGivesZlibsBytesHoweverTheTextIsCut)
{
    // Texts of no byte, a few, and several windows of zlib (repeated parts and varying ones).
    QByteArray large;
    for (int i = 0; i < 9000; ++i)
        large += "{\"FHoehe\":" + QByteArray::number(i % 37) + ",\"FText\":\"x" +
                 QByteArray::number(i * 7919) + "\"},";
    for (const QByteArray& text : {QByteArray(), QByteArray("{}"), large}) {
        for (const qsizetype piece : {qsizetype(1), qsizetype(7000), qsizetype(32768), qsizetype(100000)}) {
            if (piece == 1 && text.size() > 1000)
                continue; // byte by byte only for the short texts
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            TJsonEnvelopeWriter writer(buffer, cEnvelopeCompressed);
            for (qsizetype at = 0; at < text.size(); at += piece)
                ASSERT_TRUE(writer.Write(QByteArrayView(text).sliced(at, qMin(piece, text.size() - at))));
            ASSERT_TRUE(writer.Finish());
            EXPECT_EQ(bytes, QByteArray("\xDC\x7F\x41\x02", 4) + zlibDefaultLevel(text))
                << text.size() << " bytes in pieces of " << piece;
        }
        QByteArray plain;
        QBuffer buffer(&plain);
        buffer.open(QIODevice::WriteOnly);
        TJsonEnvelopeWriter writer(buffer, cEnvelopeUncompressed);
        ASSERT_TRUE(writer.Write(text) && writer.Finish());
        EXPECT_EQ(plain, text);
    }
}

TEST(JsonEnvelope, WriterOfAFullDeviceFails)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly); // takes no byte
    TJsonEnvelopeWriter writer(buffer, cEnvelopeCompressed);
    EXPECT_FALSE(writer.Write("{}"));
    EXPECT_FALSE(writer.Finish());
    TJsonEnvelopeWriter invalid(buffer, 2);
    EXPECT_FALSE(invalid.Write("{}"));
}

TEST(JsonEnvelope, DamagedStreamsAndBadTextGiveNothing)
{
    const QByteArray packed = DeflateZlib(QByteArrayView("{\"a\":\"some text to pack\"}"));
    QByteArray out;
    EXPECT_TRUE(InflateZlib(packed, out));
    EXPECT_FALSE(InflateZlib(packed.left(packed.size() - 5), out)); // ends before its end marker
    EXPECT_TRUE(out.isEmpty());
    QByteArray corrupt = packed;
    corrupt[2] = char(0xFF);
    EXPECT_FALSE(InflateZlib(corrupt, out));
    EXPECT_FALSE(InflateZlib(packed, out, 10)); // more than the cap
    QString text;
    EXPECT_FALSE(DecodeUtf8(QByteArrayView("a\xC3"), text));
    EXPECT_FALSE(DecodeUtf8(QByteArrayView("\xFF"), text));
    QByteArray bytes(100, 'x');
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QByteArray rest;
    EXPECT_FALSE(ReadRest(buffer, rest, 99));
    EXPECT_TRUE(ReadRest(buffer, rest, 100));
    EXPECT_EQ(rest.size(), 100);
}

// The packed stream fills the file to its end; whatever follows its end marker (a stray byte, a
// second stream, a plain copy of the text) makes the file damaged in both generations, with the
// reason, rather than a file read as if the bytes were not there.
TEST(JsonEnvelope, BytesAfterThePackedStreamRefuseTheFile)
{
    const QByteArray stream = cCompressedEmptyObject.mid(4);
    const struct
    {
        const char* what;
        QByteArray after;
    } cases[] = {
        {"one zero byte", QByteArray(1, '\0')},
        {"a line feed", QByteArray("\n")},
        {"the text again, plain", QByteArray("{}")},
        {"a second stream", stream},
    };
    for (const auto& c : cases) {
        QByteArray out;
        TInflateFailure failure = TInflateFailure::None;
        EXPECT_FALSE(InflateZlib(stream + c.after, out, cMaxJsonTextBytes, &failure)) << c.what;
        EXPECT_EQ(failure, TInflateFailure::BytesAfterEnd) << c.what;
        EXPECT_TRUE(out.isEmpty()) << c.what;

        QByteArray bytes = cCompressedEmptyObject + c.after;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        std::unique_ptr<TJSONObject> json;
        QString error;
        EXPECT_FALSE(gen1::TPersistUtils::Json_LoadFromStream(&buffer, json, &error)) << c.what;
        EXPECT_EQ(error, QStringLiteral("bytes follow the end of the compressed text")) << c.what;
        buffer.seek(0);
        EXPECT_FALSE(gen2::TPersist_Json::Json_LoadFromStream(&buffer, json)) << c.what;
    }
    // Without them the same stream reads.
    QByteArray out;
    TInflateFailure failure = TInflateFailure::Damaged;
    EXPECT_TRUE(InflateZlib(stream, out, cMaxJsonTextBytes, &failure));
    EXPECT_EQ(failure, TInflateFailure::None);
    EXPECT_EQ(out, QByteArray("{}"));
}

TEST(JsonEnvelope, TheInflatedSizeIsBoundWhateverTheRatio)
{
    const qint64 MiB = 1024 * 1024;
    const auto inflate = [](const QByteArray& text, QString* error) {
        QBuffer buffer;
        buffer.setData(QByteArray("\xDC\x7F\x41\x02", 4) + DeflateZlib(text));
        buffer.open(QIODevice::ReadOnly);
        EXPECT_TRUE(ReadMarker(buffer));
        return InflateRestToText(buffer, error);
    };
    // 9 MiB of one character pack more than 1000 times, far beyond what JSON text usually does: the
    // text is taken, since only its size counts.
    QString error;
    EXPECT_EQ(inflate(QByteArray(9 * MiB, ' '), &error).size(), 9 * MiB) << error.toStdString();
    // One byte beyond the bound is refused with the reason; a damaged stream says so.
    EXPECT_TRUE(inflate(QByteArray(64 * MiB, ' '), &error).size() == 64 * MiB);
    EXPECT_TRUE(inflate(QByteArray(64 * MiB + 1, ' '), &error).isEmpty());
    EXPECT_EQ(error, QStringLiteral("the compressed text unpacks to more than 67108864 bytes"));
    QByteArray damaged = QByteArray("\xDC\x7F\x41\x02", 4) + DeflateZlib(QByteArray(MiB, ' ')).left(40);
    QBuffer cut(&damaged);
    cut.open(QIODevice::ReadOnly);
    ASSERT_TRUE(ReadMarker(cut));
    EXPECT_TRUE(InflateRestToText(cut, &error).isEmpty());
    EXPECT_EQ(error, QStringLiteral("the compressed text is damaged or cut off"));
}

TEST(JsonEnvelope, FailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("sub/folder/file.json"));
    ASSERT_TRUE(SaveFileAtomically(name, [](QIODevice& d) { return d.write("old") == 3; }));
    QString error;
    EXPECT_FALSE(SaveFileAtomically(
        name, [](QIODevice& d) { return d.write("new") == 3 && false; }, &error));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
}

TEST(Base64Lines, SeventySixCharacterLinesJoinedByCrLf)
{
    // 100 bytes make 34 groups of four characters: 136 characters, lines of 76 and 60.
    const QByteArray bytes(100, 'a');
    const QString text = Base64Lines(bytes);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].size(), 76);
    EXPECT_EQ(lines[1].size(), 60);
    QByteArray back;
    ASSERT_TRUE(DecodeBase64Lines(text, back));
    EXPECT_EQ(back, bytes);
    EXPECT_EQ(Base64Lines(QByteArrayView("ab")), QStringLiteral("YWI="));
    EXPECT_FALSE(DecodeBase64Lines(u"YW*=", back));
    EXPECT_TRUE(Base64Lines(QByteArray()).isEmpty());
}

} // namespace
} // namespace persistence
