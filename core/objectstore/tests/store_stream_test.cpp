// Tests of the store writer that grows an array of its own ahead of what it writes (the bytes it
// hands over are exactly those written, however it grew, sought or was looked at on the way), and
// of the reader's strings, which an equal string read shortly before may share.
#include "core/objectstore/store_stream.h"
#include "core/objectstore/tests/stream_bytes.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace objectstore {
namespace {

using testing::Bytes;

// Fields of every width and both string codings, enough of them to grow the array many times.
void writeSample(TStoreWriter& w, Bytes& expected, int from, int to)
{
    for (int i = from; i < to; ++i) {
        const QString text = QStringLiteral("Ä%1").arg(i);
        w.writeU8(std::uint8_t(i));
        w.writeFields(std::int16_t(-i), std::int32_t(7 * i), 0.5 * i);
        w.writeF32(0.25f * float(i));
        w.writeString(text);
        expected.u8(std::uint8_t(i)).i16(std::int16_t(-i)).i32(7 * i).f64(0.5 * i).f32(0.25f * float(i));
        if (w.version() <= 16)
            expected.str16(text);
        else
            expected.str17(text);
    }
}

TEST(StoreWriter, OwnArrayHandsOverExactlyTheBytesWritten)
{
    for (const int version : {16, 17}) {
        SCOPED_TRACE(version);
        TStoreWriter w(version);
        Bytes expected;
        writeSample(w, expected, 0, 3000);
        EXPECT_EQ(w.pos(), expected.data.size());
        const QByteArray bytes = w.take();
        EXPECT_EQ(bytes, expected.data);
        EXPECT_EQ(w.pos(), 0);
        EXPECT_TRUE(w.take().isEmpty());
    }
}

TEST(StoreWriter, OwnArrayOverwritesAfterSeekAndStaysExactWhenLookedAt)
{
    TStoreWriter w;
    w.reserve(64); // room ahead of the bytes, not bytes
    Bytes expected;
    writeSample(w, expected, 0, 10);
    EXPECT_EQ(w.buffer(), expected.data);

    // Overwriting inside leaves the length; seeking beyond the end stops at the end.
    w.seek(1);
    w.writeI32(-1);
    expected.data.replace(1, 4, QByteArray("\xff\xff\xff\xff", 4));
    w.seek(expected.data.size() + 100);
    EXPECT_EQ(w.pos(), expected.data.size());

    // A copy taken on the way keeps what it saw while the writer goes on.
    const QByteArray seen = w.buffer();
    const QByteArray seenExpected = expected.data;
    writeSample(w, expected, 10, 2000);
    EXPECT_EQ(seen, seenExpected);
    EXPECT_EQ(w.take(), expected.data);
}

TEST(StoreWriter, CallersArrayIsExactAfterEveryWrite)
{
    QByteArray target("head");
    TStoreWriter w(target);
    Bytes expected;
    expected.data = "head";
    for (int i = 0; i < 500; ++i) {
        w.writeI32(i);
        expected.i32(i);
        ASSERT_EQ(target, expected.data);
    }
    w.seek(0);
    w.writeU8('H');
    expected.data[0] = 'H';
    EXPECT_EQ(target, expected.data);
}

TEST(StoreReader, RecurringAndNearlyEqualStringsReadBackAsWritten)
{
    // Equal strings, strings that differ only in the middle or only in length, a string at the
    // longest that is shared and one beyond it; each read twice.
    const QString longest(64, u'x');
    const QStringList texts = {QStringLiteral("Länge"),
                               QStringLiteral("Länge"),
                               QStringLiteral("Bezeichnung der Schraube 0001 lang"),
                               QStringLiteral("Bezeichnung der Schraube 0002 lang"),
                               QStringLiteral("Bezeichnung der Schraube 0001 lang"),
                               QStringLiteral("Läng"),
                               longest,
                               longest + u'x',
                               longest};
    TStoreWriter w;
    for (int round = 0; round < 2; ++round)
        for (const QString& t : texts)
            w.writeString(t);
    const QByteArray bytes = w.take();

    TStoreReader r(bytes);
    QStringList read;
    for (int i = 0; i < 2 * texts.size(); ++i)
        read << r.readString();
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(read, texts + texts);

    // A string read is the reader's caller's own: changing it changes no other.
    read[0][0] = u'l';
    EXPECT_EQ(read[1], QStringLiteral("Länge"));
    EXPECT_EQ(read[texts.size()], QStringLiteral("Länge"));
}

} // namespace
} // namespace objectstore
