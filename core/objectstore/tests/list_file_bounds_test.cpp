// List files that would take gigabytes: refused from their first bytes, before the rest is read or
// unpacked, and an allocation that fails is a read error like any other.
#include "core/objectstore/list_packer.h"
#include "core/objectstore/store_stream.h"
#include "core/objectstore/tests/message_capture.h"
#include "core/objectstore/universal_list.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace objectstore {
namespace {

using testing::MessageCapture;

// The processor time of this thread in seconds, so that other programs on a busy machine do not count.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// A packed container that states the size and holds blocks of one repeated byte for all of it: 37
// bytes per 32768-byte chunk, 819 times smaller than what it unpacks to.
QByteArray packedRuns(qint64 statedSize)
{
    QByteArray out;
    TStoreWriter w(out);
    w.writeI32(detail::cPackedLzrw1kh);
    w.writeI32(std::int32_t(statedSize));
    const QByteArray block = detail::CompressChunk(QByteArray(detail::cPackerChunkSize, 'x'));
    for (qint64 done = 0; done < statedSize; done += detail::cPackerChunkSize) {
        w.writeU16(std::uint16_t(block.size()));
        w.writeBytes(block.constData(), block.size());
    }
    return out;
}

void writeFile(const QString& name, const QByteArray& bytes, qint64 size = -1)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    // The rest of a larger file as a hole: it takes no room on the disk.
    if (size > bytes.size()) {
        ASSERT_TRUE(file.resize(size));
    }
}

TEST(ListFileBounds, FilesBeyondAnyListAreRefusedFromTheirFirstBytes)
{
    QTemporaryDir dir;
    const qint64 GiB = qint64(1) << 30;
    // The first bytes of an unpacked image of version 17: format byte, magic, no password, version.
    const QByteArray listHeader("\x01\x45\xAD\xF4\x4E\x00\x00\x00\x00\x00\x11\x00\x01", 13);
    const struct
    {
        const char* what;
        QByteArray start;
        qint64 size;
        QString reason; // the line after the store's own
    } cases[] = {
        {"a container of 1.2 MB that states 1 GiB", packedRuns(GiB), -1,
         QStringLiteral("Packer - Die entpackte Größe von 1073741824 Bytes übersteigt die größte Liste von "
                        "134217728 Bytes.")},
        {"an image of 4 GiB", listHeader, 4 * GiB,
         QStringLiteral(
             "Die Datei ist mit 4294967296 Bytes größer als die größte Liste von 134217728 Bytes.")},
        {"a container of 4 GiB", packedRuns(detail::cPackerChunkSize), 4 * GiB,
         QStringLiteral("Die Datei ist mit 4294967296 Bytes größer als die größte Liste von %1 Bytes.")
             .arg(detail::cMaxPackedImage)},
    };
    for (const auto& c : cases) {
        const QString name = dir.filePath(QStringLiteral("huge.db"));
        writeFile(name, c.start, c.size);
        MessageCapture capture;
        TUniversalList list;
        const double start = threadSeconds();
        EXPECT_FALSE(list.LoadFrom_File(name, QString(), false)) << c.what;
        EXPECT_LT(threadSeconds() - start, 0.5) << c.what;
        EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Die Daten der Datei >%1< wurden nicht "
                                                              "ordnungsgemäß geladen.\r\n%2")
                                                   .arg(name, c.reason)})
            << c.what;
        EXPECT_EQ(list.Count(), 0) << c.what;
        QFile::remove(name);
    }

    // A file of 4 GiB that is no list at all: its first bytes say so.
    const QString junk = dir.filePath(QStringLiteral("junk.db"));
    writeFile(junk, "no list", 4 * GiB);
    MessageCapture capture;
    TUniversalList list;
    const double start = threadSeconds();
    EXPECT_FALSE(list.LoadFrom_File(junk, QString(), false));
    EXPECT_LT(threadSeconds() - start, 0.5);
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Diese Datei ist keine gültige UniversalListe !")});
}

TEST(ListFileBounds, ARunOutOfMemoryIsAReadError)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("large.db"));
    // 100 MiB unpacked: within the bound, but not within the memory this test leaves.
    writeFile(name, packedRuns(100 << 20));
    long pages = 0;
    {
        QFile statm(QStringLiteral("/proc/self/statm"));
        ASSERT_TRUE(statm.open(QIODevice::ReadOnly));
        pages = statm.readLine().split(' ').first().toLong();
    }
    rlimit saved{};
    getrlimit(RLIMIT_AS, &saved);
    rlimit limited = saved;
    limited.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(48) << 20);
    MessageCapture capture;
    TUniversalList list;
    bool loaded = true;
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limited), 0);
    try {
        loaded = list.LoadFrom_File(name, QString(), false);
    } catch (...) {
        ADD_FAILURE() << "an exception left the reader";
    }
    setrlimit(RLIMIT_AS, &saved);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(capture.texts(),
              QStringList{QStringLiteral("Die Daten der Datei >%1< wurden nicht ordnungsgemäß "
                                         "geladen.\r\nFür die Daten ist nicht genug Arbeitsspeicher "
                                         "frei.")
                              .arg(name)});
    // With messages off the reader raises its own error, never std::bad_alloc.
    UniListErrorsAsMessage = false;
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limited), 0);
    bool raised = false;
    try {
        list.LoadFrom_File(name, QString(), false);
    } catch (const EUniListReadError&) {
        raised = true;
    } catch (...) {
    }
    setrlimit(RLIMIT_AS, &saved);
    EXPECT_TRUE(raised);
}

} // namespace
} // namespace objectstore
