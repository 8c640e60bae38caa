// Tests of the binary list image: byte-exact layouts, older versions, the
// packed container, the entry points with their status codes and messages.
#include "core/objectstore/list_packer.h"
#include "core/objectstore/pr_number.h"
#include "core/objectstore/pr_text.h"
#include "core/objectstore/property_list.h"
#include "core/objectstore/property_list_short.h"
#include "core/objectstore/tests/message_capture.h"
#include "core/objectstore/tests/sample_tree.h"
#include "core/objectstore/tests/stream_bytes.h"
#include "core/objectstore/universal_list.h"
#include "core/objectstore/universal_object.h"
#include "testsupport/file_size_limit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace objectstore {
namespace {

using testing::Bytes;
using testing::MessageCapture;

// The 12 header bytes of an image without password, then the list start tag.
Bytes header(int version)
{
    return Bytes().u8(1).i32(0x4EF4AD45).u8(0).i32(0).i16(std::int16_t(version)).u8(1);
}

// The list fields of a new list with the given object count.
Bytes newListFields(int count)
{
    return Bytes().f64(36526).i16(0).u8(0).i32(0).i32(count);
}

TEST(ListImage, EmptyListIs33Bytes)
{
    MessageCapture capture;
    TUniversalList list;
    const QByteArray image = list.SaveTo_OleVariant(false, QString(), 0);
    const QByteArray expected = header(17).bytes(newListFields(0)).u8(2);
    EXPECT_EQ(image, expected);
    EXPECT_EQ(image.size(), 33);
    EXPECT_EQ(image.left(12), QByteArray::fromHex("0145ADF44E00000000001100"));
    EXPECT_TRUE(capture.shown.empty());
}

TEST(ListImage, ObjectRecordAndStringsByVersion)
{
    MessageCapture capture;
    TUniversalList list;
    TUniversalObject* o = list.NewItem(-2, 1, 7, QStringLiteral("Ä"));
    o->SetImageIndex(3);
    // Fields in record order; the status bits of a new object are 8 (changed).
    auto record = [](bool unicode) {
        Bytes b;
        b.u8(3).i32(1);
        if (unicode)
            b.u16(0xC4);
        else
            b.u8(0xC4);
        return b.i32(-2)
            .u8(1)
            .i32(7)
            .i32(0)
            .i32(0)
            .u16(3)
            .u16(0)
            .f64(36526)
            .i16(0)
            .i32(0)
            .i32(0)
            .i32(8)
            .i32(0)
            .u8(0)
            .u8(0)
            .u8(4);
    };
    EXPECT_EQ(list.SaveTo_OleVariant(false, QString(), 17),
              QByteArray(header(17).bytes(newListFields(1)).bytes(record(true)).u8(2)));
    EXPECT_EQ(list.SaveTo_OleVariant(false, QString(), 16),
              QByteArray(header(16).bytes(newListFields(1)).bytes(record(false)).u8(2)));
    EXPECT_EQ(o->GetSaveSize(), 1 + 55);
    EXPECT_EQ(list.GetSaveSize(), 21 + 56);

    // Collections that exist are written even when empty, in their order.
    o->PrepareChildList();
    o->PreparePropertyListShort();
    o->SetRefs(new TPropertyList_Short(nullptr));
    const QByteArray withSections = list.SaveTo_OleVariant(false, QString(), 0);
    const QByteArray sections = Bytes()
                                    .u8(18)
                                    .u8(9)
                                    .i32(0)
                                    .u8(10)
                                    .u8(1)
                                    .bytes(newListFields(0))
                                    .u8(2)
                                    .u8(9)
                                    .i32(0)
                                    .u8(10)
                                    .u8(4)
                                    .u8(2);
    EXPECT_TRUE(withSections.endsWith(sections));
}

TEST(ListImage, SaveVersions)
{
    MessageCapture capture;
    TUniversalList list;
    EXPECT_TRUE(list.SaveTo_OleVariant(false, QString(), 14).isEmpty());
    EXPECT_EQ(capture.texts(),
              QStringList{QStringLiteral("Die angegebene Version 14, unter der die Liste gespeichert werden "
                                         "soll, wird nicht unterstützt.")});
    capture.shown.clear();
    // No reader takes a version after 17, so none is written.
    EXPECT_TRUE(list.SaveTo_OleVariant(false, QString(), 18).isEmpty());
    EXPECT_EQ(capture.shown.size(), 1u);
    EXPECT_EQ(std::uint8_t(list.SaveTo_OleVariant(false, QString(), 0).at(10)), 17);
    EXPECT_EQ(std::uint8_t(list.SaveTo_OleVariant(false, QString(), 15).at(10)), 15);
}

TEST(ListImage, HeaderRefusalsAndStatusCodes)
{
    const QString notRead = QStringLiteral("\r\nDie Datei wird nicht eingelesen.");
    struct Case
    {
        const char* what;
        QByteArray image;
        int status;
        QString message;
    };
    const Case cases[] = {
        {"version 1", header(1).bytes(newListFields(0)).u8(2), ulsOlderVersion,
         QStringLiteral("Die zu öffnende UniList-Datei (Version: 1) hat ein älteres Format als benötigt wird "
                        "(Version: 17).") +
             notRead},
        {"version 18", header(18).bytes(newListFields(0)).u8(2), ulsNewerVersion,
         QStringLiteral("Die zu öffnende UniList-Datei (Version: 18) hat ein nicht bekanntes Format "
                        "(MaxVersion: 17).") +
             notRead},
        {"not an image", QByteArray("Dies ist keine Liste, sondern Text."), ulsNoUniList,
         QStringLiteral("Diese Datei ist keine gültige UniversalListe !")},
        {"too short", QByteArray::fromHex("0145AD"), ulsNoUniList,
         QStringLiteral("Diese Datei ist keine gültige UniversalListe !")},
        {"password flag", Bytes().u8(1).i32(0x4EF4AD45).u8(1).i32(0).i16(17).u8(1), ulsWrongPassword,
         QStringLiteral("Das angegebene Passwort ist falsch!")},
        {"no list start", Bytes().u8(1).i32(0x4EF4AD45).u8(0).i32(0).i16(17).u8(3), ulsNoListStart,
         QStringLiteral("Die zu öffnende Datei ist keine gültige Uniliste!")},
        {"broken list section", header(17).i32(5), ulsReadError,
         QStringLiteral("Beim Laden des Memory-Streams ist im Unilistenabschnitt ein Fehler aufgetreten.")},
        {"broken object", header(17).bytes(newListFields(1)).u8(3).i32(1), ulsReadError,
         QStringLiteral("Beim Einlesen des Memory-Streams eines Objektes ist ein Fehler aufgetreten.")},
        {"to-do section", header(17).bytes(newListFields(1)).u8(3).str17("x").bytes(QByteArray(49, 0)).u8(15),
         ulsReadError, QStringLiteral("ToDoListe wird nicht mehr unterstützt!")},
        {"appointment section",
         header(17).bytes(newListFields(1)).u8(3).str17("x").bytes(QByteArray(49, 0)).u8(12), ulsReadError,
         QStringLiteral("TerminListe wird nicht mehr unterstützt!")},
    };
    for (const auto& c : cases) {
        MessageCapture capture;
        TUniversalList list;
        list.NewItem(-1, 0, 0, QStringLiteral("vorher"));
        EXPECT_EQ(list.LoadFrom_OleVariant(c.image, QString()), c.status) << c.what;
        EXPECT_EQ(list.Count(), 0) << c.what;
        EXPECT_EQ(list.ListStatus(), lsReady) << c.what;
        EXPECT_EQ(capture.texts(), QStringList{c.message}) << c.what;
    }

    // With list messages off: a version too new raises the version error.
    MessageCapture capture;
    UniListErrorsAsMessage = false;
    TUniversalList list;
    EXPECT_THROW(list.LoadFrom_OleVariant(cases[1].image, QString()), EUniListVersionError);
    EXPECT_THROW(list.LoadFrom_OleVariant(cases[6].image, QString()), EUniListReadError);
}

TEST(ListImage, OlderVersionEightWithLegacySection)
{
    MessageCapture capture;
    // Version 8: no ObjectStatus, a one-byte status field, ANSI strings; a
    // legacy section (tag 20) of two entries of 13 bytes is skipped.
    const QByteArray image = header(8)
                                 .bytes(newListFields(1))
                                 .u8(3)
                                 .str16(QStringLiteral("Dach"))
                                 .i32(12)
                                 .u8(0)
                                 .i32(3)
                                 .i32(9)
                                 .u16(1)
                                 .u16(2)
                                 .f64(40000)
                                 .i16(4)
                                 .i32(5)
                                 .i32(6)
                                 .u8(0x41)
                                 .i32(0)
                                 .u8(0)
                                 .u8(0)
                                 .u8(20)
                                 .i32(2)
                                 .bytes(QByteArray(26, 0x55))
                                 .u8(4)
                                 .u8(2);
    TUniversalList list;
    ASSERT_EQ(list.LoadFrom_OleVariant(image, QString()), ulsOk);
    ASSERT_EQ(list.Count(), 1);
    const TUniversalObject* o = list.Get(0);
    EXPECT_EQ(o->Name(), QStringLiteral("Dach"));
    EXPECT_EQ(o->ID(), 12);
    EXPECT_EQ(o->SortOrder(), 9);
    EXPECT_EQ(o->ObjectStatus_AsInteger(), 0);
    EXPECT_EQ(o->StatusDef(), 0x41);
    EXPECT_EQ(o->SelectedIndex(), 2);
    EXPECT_EQ(o->UpdateNr(), 4);
    EXPECT_EQ(o->ParentList(), &list);
    EXPECT_TRUE(capture.shown.empty());
}

void buildTree(TUniversalList& list)
{
    testing::BuildSampleTree(list);
}

TEST(ListImage, RoundTripsThroughEveryForm)
{
    MessageCapture capture;
    TUniversalList list;
    buildTree(list);
    const QByteArray plain = list.SaveTo_OleVariant(false, QString(), 0);
    const QByteArray packed = list.SaveTo_OleVariant(true, QString(), 0);
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_EQ(packed.left(4), QByteArray("WRZL"));

    for (const QByteArray& image : {plain, packed}) {
        TUniversalList back;
        ASSERT_EQ(back.LoadFrom_OleVariant(image, QString()), ulsOk);
        EXPECT_EQ(back.CountOfAllObjects(), 5);
        EXPECT_EQ(back.ZuordnungNr(), 44);
        EXPECT_EQ(back.Get(0)->ChildList()->Get(2)->ParentList(), back.Get(0)->ChildList());
        EXPECT_EQ(back.SaveTo_OleVariant(false, QString(), 0), plain);
    }

    // Trailing bytes after the top list are ignored.
    TUniversalList trailing;
    EXPECT_EQ(trailing.LoadFrom_OleVariant(plain + QByteArray("\0\0\0\0\0", 5), QString()), ulsOk);

    // Files: written through a temporary file, read back with the version.
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("daten/Timber.db"));
    int eventCalls = 0;
    list.BeforeDirectSaveToFile = [&](TUniversalList* sender) {
        ++eventCalls;
        EXPECT_EQ(sender->ListStatus(), lsSaving);
    };
    ASSERT_TRUE(list.SaveTo_File(name, true, QString(), true, 0));
    EXPECT_EQ(eventCalls, 1);
    EXPECT_EQ(list.FileName(), name);
    TUniversalList fromFile;
    int version = 0;
    ASSERT_TRUE(fromFile.LoadFrom_FileEx(name, QString(), version, false));
    EXPECT_EQ(version, 17);
    EXPECT_EQ(fromFile.SaveTo_OleVariant(false, QString(), 0), plain);
    int error = 1;
    EXPECT_EQ(fromFile.CopyUniListFile_ToOleVariant(name, error), packed);
    EXPECT_EQ(error, 0);
    fromFile.CopyUniListFile_ToOleVariant(name + QStringLiteral(".x"), error);
    EXPECT_EQ(error, -1);

    // The default file is the top list's.
    fromFile.SetFileName(dir.filePath(QStringLiteral("default.db")));
    EXPECT_TRUE(fromFile.Get(0)->ChildList()->SaveTo_DefaultFile(false, QString()));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("default.db"))));
    EXPECT_TRUE(capture.shown.empty());
}

TEST(ListImage, ExternMemoryStreams)
{
    MessageCapture capture;
    TUniversalList list;
    buildTree(list);
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    stream.write("alter Inhalt");
    ASSERT_TRUE(list.SaveTo_ExternMemoryStream(stream, true, QString(), 17));
    EXPECT_EQ(stream.pos(), stream.size());
    const QByteArray packed = stream.data();
    EXPECT_EQ(packed.left(4), QByteArray("WRZL"));

    TUniversalList back;
    ASSERT_TRUE(back.LoadFrom_ExternMemoryStream(stream, QString(), false));
    EXPECT_EQ(stream.data(), packed); // the caller's stream stays packed
    EXPECT_EQ(back.CountOfAllObjects(), 5);
    ASSERT_TRUE(back.LoadFrom_ExternMemoryStream(stream, QString(), true));
    EXPECT_EQ(stream.data(), list.SaveTo_OleVariant(false, QString(), 0)); // unpacked in place
    EXPECT_TRUE(capture.shown.empty());
}

TEST(ListImage, EntryPointRefusals)
{
    MessageCapture capture;
    QTemporaryDir dir;
    TUniversalList list;
    buildTree(list);
    const QString missing = dir.filePath(QStringLiteral("fehlt.db"));
    EXPECT_FALSE(list.LoadFrom_File(missing, QString(), false));
    EXPECT_EQ(capture.texts(),
              QStringList{QStringLiteral("Die Datei >%1< wurde nicht gefunden!").arg(missing)});
    EXPECT_EQ(list.CountOfAllObjects(), 5); // a missing file leaves the list alone

    capture.shown.clear();
    EXPECT_FALSE(list.SaveTo_File(QString(), false, QString(), false, 0));
    EXPECT_EQ(capture.texts(),
              QStringList{QStringLiteral("Ein Dateiname muß mindestens aus einem Buchstaben bestehen!")});

    // No image is written or read with a password.
    const QString password = QStringLiteral("Mit einem Passwort geschützte Listen werden nicht unterstützt.");
    capture.shown.clear();
    EXPECT_TRUE(list.SaveTo_OleVariant(false, QStringLiteral("geheim"), 0).isEmpty());
    EXPECT_EQ(capture.texts(), QStringList{password});
    capture.shown.clear();
    const QByteArray image = list.SaveTo_OleVariant(false, QString(), 0);
    TUniversalList other;
    EXPECT_EQ(other.LoadFrom_OleVariant(image, QStringLiteral("geheim")), ulsPasswordProtected);
    EXPECT_EQ(capture.texts(), QStringList{password});

    // Saving while the list is being saved is refused.
    capture.shown.clear();
    const QString name = dir.filePath(QStringLiteral("a.db"));
    bool inner = true;
    list.BeforeDirectSaveToFile = [&](TUniversalList* sender) {
        QByteArray again;
        inner = sender->SaveTo_OleVariantEx(again, false, QString(), 0);
    };
    EXPECT_TRUE(list.SaveTo_File(name, false, QString(), false, 0));
    EXPECT_FALSE(inner);
    EXPECT_EQ(capture.texts(),
              QStringList{
                  QStringLiteral("Diese Aktion ist zur Zeit nicht möglich, da die Liste beschäftigt ist!")});

    // A read-only file is not overwritten.
    QFile::setPermissions(name, QFileDevice::ReadOwner);
    capture.shown.clear();
    list.BeforeDirectSaveToFile = nullptr;
    EXPECT_FALSE(list.SaveTo_File(name, false, QString(), false, 0));
    EXPECT_EQ(
        capture.texts(),
        QStringList{QStringLiteral(
                        "Die Datei >%1< ist schreibgeschützt vorhanden und kann nicht überschrieben werden.")
                        .arg(name)});
}

TEST(ListImage, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    MessageCapture capture;
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Timber.db"));
    TUniversalList list;
    buildTree(list);
    ASSERT_TRUE(list.SaveTo_File(name, false, QString(), false, 0));
    const QByteArray old = list.SaveTo_OleVariant(false, QString(), 0);

    // An image far below Qt's 16 KB write buffer: only the final flush meets the full disk.
    list.NewItem(-99, 0, 0, QString());
    ASSERT_LT(list.SaveTo_OleVariant(false, QString(), 0).size(), 4096);
    {
        const testsupport::TFileSizeLimit limit(64);
        EXPECT_FALSE(list.SaveTo_File(name, false, QString(), false, 0));
    }
    EXPECT_EQ(
        capture.texts(),
        QStringList{QStringLiteral("Die Daten der Universalliste wurden nicht ordnungsgemäß in die Datei %1 "
                                   "gespeichert.\r\nthe file is too large for the file system or the "
                                   "file-size limit")
                        .arg(name)});
    TUniversalList back;
    ASSERT_TRUE(back.LoadFrom_File(name, QString(), false));
    EXPECT_EQ(back.SaveTo_OleVariant(false, QString(), 0), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Timber.db")});
}

TEST(ListImage, NestingIsCapped)
{
    MessageCapture capture;
    TUniversalList list;
    TUniversalList* level = &list;
    for (int i = 0; i < 150; ++i)
        level = level->NewItem(-1 - i, 0, 0, QString())->PrepareChildList();
    const QByteArray image = list.SaveTo_OleVariant(false, QString(), 0);
    TUniversalList back;
    EXPECT_EQ(back.LoadFrom_OleVariant(image, QString()), ulsReadError);
    EXPECT_EQ(back.Count(), 0);
    EXPECT_EQ(capture.shown.size(), 1u);

    // Within the cap the deep tree reads back.
    TUniversalList shallow;
    level = &shallow;
    for (int i = 0; i < 40; ++i)
        level = level->NewItem(-1 - i, 0, 0, QString())->PrepareChildList();
    EXPECT_EQ(back.LoadFrom_OleVariant(shallow.SaveTo_OleVariant(true, QString(), 0), QString()), ulsOk);
    EXPECT_EQ(back.CountOfAllObjects(), 40);
}

// ---------------------------------------------------------------- the packer

QByteArray payload(qsizetype size)
{
    // Half text-like repetition, half pseudo-random bytes, so that both
    // coded and stored chunks occur.
    std::mt19937 rng(7);
    QByteArray out;
    out.reserve(size);
    while (out.size() < size) {
        if ((out.size() / 5000) % 2 == 0)
            out.append("Holz-Beton-Verbund ");
        else
            out.append(char(rng()));
    }
    out.resize(size);
    return out;
}

TEST(ListPacker, RoundTripsOfChunkSizes)
{
    for (qsizetype size :
         {qsizetype(0), qsizetype(1), qsizetype(32767), qsizetype(32768), qsizetype(65537)}) {
        const QByteArray data = payload(size);
        const QByteArray packed = detail::PackImage(data);
        QByteArray back;
        QString error;
        ASSERT_TRUE(detail::UnpackImage(packed, back, error)) << size << " " << error.toStdString();
        EXPECT_EQ(back, data) << size;
    }
    // A run of one byte packs to a few items.
    const QByteArray zeros(32767, '\0');
    EXPECT_LT(detail::PackImage(zeros).size(), 100);
    // Random bytes are stored: 0x80, then the bytes unchanged.
    std::mt19937 rng(3);
    QByteArray noise;
    for (int i = 0; i < 1000; ++i)
        noise.append(char(rng()));
    const QByteArray block = detail::CompressChunk(noise);
    EXPECT_EQ(std::uint8_t(block.at(0)), 0x80);
    EXPECT_EQ(block.mid(1), noise);
}

TEST(ListPacker, ExactChunkEndsWithAnEmptyBlock)
{
    const QByteArray data = payload(32768);
    const QByteArray packed = detail::PackImage(data);
    ASSERT_EQ(packed.left(8), QByteArray(Bytes().bytes("WRZL").i32(32768)));
    const auto first = qsizetype(std::uint8_t(packed.at(8)) | (std::uint8_t(packed.at(9)) << 8));
    // The second block codes an empty chunk: one flag byte.
    EXPECT_EQ(packed.size(), 8 + 2 + first + 3);
    EXPECT_EQ(packed.right(3), QByteArray::fromHex("010040"));
}

TEST(ListPacker, HandCodedBlocks)
{
    struct Case
    {
        const char* what;
        QByteArray block;
        bool ok;
        QByteArray expected;
    };
    // Control word 0x1800: three literals, then two commands: a copy reaching
    // 3 back for 6 bytes (00 33) and a run of 4 + 16 = 20 'x' (00 00 04 78).
    const Case cases[] = {
        {"literals, copy and run", QByteArray::fromHex("4018006162630033000004") + "x", true,
         "abcabcabc" + QByteArray(20, 'x')},
        {"stored", QByteArray::fromHex("80") + "abc", true, "abc"},
        {"fewer than two bytes", QByteArray::fromHex("40"), true, ""},
        {"reference before the start", QByteArray::fromHex("4080000010"), false, ""},
        {"copy cut off", QByteArray::fromHex("40800000"), false, ""},
        {"run cut off", QByteArray::fromHex("408000000004"), false, ""},
        {"unknown flag", QByteArray::fromHex("1000006162"), false, ""},
        // Nine runs of 4095 bytes: the ninth passes the 32768 bytes of a chunk.
        {"run beyond the chunk", QByteArray::fromHex("40FFFF") + QByteArray::fromHex("000FEF41").repeated(9),
         false, ""},
    };
    for (const auto& c : cases) {
        QByteArray out;
        QString error;
        EXPECT_EQ(detail::DecompressBlock(c.block, out, error), c.ok) << c.what;
        if (c.ok)
            EXPECT_EQ(out, c.expected) << c.what;
        else
            EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}

// Copies that overlap what they write (a pattern of the distance, repeated) and runs, each once in
// the fast loop of the unpacker (followed by 80 literals, so that the rest of the block holds a whole
// control word's items) and once at the end of a block, where the items are checked one by one.
TEST(ListPacker, OverlappingCopiesAndRunsInBothLoops)
{
    struct Case
    {
        int distance; // 0: a run of 20 'r', or of 100 with the length 100
        int length;
        QByteArray expected; // the literals "abc..." (distance of them), then the copy or run
    };
    const Case cases[] = {
        {1, 18,
         "a"
         "aaaaaaaaaaaaaaaaaa"},
        {1, 3,
         "a"
         "aaa"},
        {2, 18,
         "ab"
         "ababababababababab"},
        {3, 18,
         "abc"
         "abcabcabcabcabcabc"},
        {3, 4,
         "abc"
         "abca"},
        {4, 18,
         "abcd"
         "abcdabcdabcdabcdab"},
        {5, 18,
         "abcde"
         "abcdeabcdeabcdeabc"},
        {6, 18,
         "abcdef"
         "abcdefabcdefabcdef"},
        {7, 18,
         "abcdefg"
         "abcdefgabcdefgabcd"},
        {7, 9,
         "abcdefg"
         "abcdefgab"},
        {8, 18,
         "abcdefgh"
         "abcdefghabcdefghab"},
        {12, 18,
         "abcdefghijkl"
         "abcdefghijklabcdef"},
        {15, 18,
         "abcdefghijklmno"
         "abcdefghijklmnoabc"},
        {15, 10,
         "abcdefghijklmno"
         "abcdefghij"},
        {0, 20, QByteArray(20, 'r')},
        {0, 100, QByteArray(100, 'r')},
    };
    const QByteArray letters = "abcdefghijklmno";
    for (const auto& c : cases) {
        // One control word: the literals (as many as the distance), the command, then literals up
        // to 16 items.
        const int literals = c.distance;
        QByteArray items = letters.left(literals);
        if (c.distance == 0)
            items +=
                QByteArray::fromHex("00") + char((c.length - 16) >> 8) + char((c.length - 16) & 0xFF) + 'r';
        else
            items += char(c.distance >> 4) + QByteArray(1, char(((c.distance & 0x0F) << 4) | (c.length - 3)));
        const int after = 16 - literals - 1;
        const std::uint16_t control = std::uint16_t(0x8000u >> literals);
        const QByteArray word = QByteArray(1, char(control >> 8)) + char(control & 0xFF) + items;
        for (const bool fast : {true, false}) {
            QByteArray block = QByteArray::fromHex("40") + word + QByteArray(after, 'x');
            QByteArray expected = c.expected + QByteArray(after, 'x');
            if (fast) {
                // Five control words of 16 literals each.
                for (int w = 0; w < 5; ++w)
                    block += QByteArray::fromHex("0000") + QByteArray(16, 'y');
                expected += QByteArray(80, 'y');
            }
            QByteArray out;
            QString error;
            ASSERT_TRUE(detail::DecompressBlock(block, out, error)) << c.distance << " " << c.length;
            EXPECT_EQ(out, expected) << "distance " << c.distance << ", length " << c.length
                                     << (fast ? ", fast" : ", careful");
        }
    }
}

TEST(ListPacker, BrokenContainersAreRefused)
{
    MessageCapture capture;
    TUniversalList list;
    buildTree(list);
    QByteArray packed = list.SaveTo_OleVariant(true, QString(), 0);
    const QString prefix =
        QStringLiteral("Beim Entschlüsseln bzw. Entpacken des Streams ist ein Fehler aufgetreten.\r\n");

    QByteArray wrongSize = packed;
    wrongSize[4] = char(wrongSize[4] + 1);
    TUniversalList back;
    EXPECT_EQ(back.LoadFrom_OleVariant(wrongSize, QString()), ulsUnpackError);
    EXPECT_EQ(capture.texts(),
              QStringList{prefix +
                          QStringLiteral("Packer - Orginalgröße und gepackte Größe stimmen nicht überein!")});

    capture.shown.clear();
    const QByteArray lzhuf = Bytes().bytes("!HZL").i32(10).u8(0);
    EXPECT_EQ(back.LoadFrom_OleVariant(lzhuf, QString()), ulsUnpackError);
    EXPECT_EQ(
        capture.texts(),
        QStringList{prefix + QStringLiteral("Packer - Mit LZHUF gepackte Listen werden nicht unterstützt.")});

    // A stated size far beyond what the blocks can hold is refused before unpacking.
    capture.shown.clear();
    const QByteArray huge = Bytes().bytes("WRZL").i32(0x7FFFFFFF).u16(1).u8(0x40);
    EXPECT_EQ(back.LoadFrom_OleVariant(huge, QString()), ulsUnpackError);
    EXPECT_EQ(capture.shown.size(), 1u);
}

} // namespace
} // namespace objectstore
