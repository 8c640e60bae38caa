// Atomic saves that fail as a user's disk fails: the old file stays, and the text says what happened.
#include "core/fileio/atomic_file.h"
#include "core/fileio/temporary_file.h"
#include "testsupport/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fileio {
namespace {

QByteArray contents(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

ino_t inodeOf(const QString& path)
{
    struct stat info;
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// The sync of the tests: records what it syncs, and fails for files or for folders when asked.
struct SyncRecord
{
    std::vector<ino_t> files;
    std::vector<ino_t> folders;
    bool failFiles = false;
    bool failFolders = false;
};
SyncRecord gSync;

int recordingSync(int fd)
{
    struct stat info;
    if (fstat(fd, &info) != 0)
        return -1;
    const bool folder = S_ISDIR(info.st_mode);
    (folder ? gSync.folders : gSync.files).push_back(info.st_ino);
    if (folder ? gSync.failFolders : gSync.failFiles) {
        errno = EIO;
        return -1;
    }
    return ::fsync(fd);
}

// Runs check in a child process with a tmpfs of 16 KB mounted on folder: the child takes its own user
// and mount namespaces, where any user may mount, so that the mount is its alone and ends with it.
// The child's exit status is check's answer, or kNoFullDisk where the system allows no namespaces.
constexpr int kNoFullDisk = 77;

bool writeProcFile(const char* name, const std::string& text)
{
    const int fd = ::open(name, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return written;
}

int onAFullDisk(const QString& folder, int (*check)(const QString& folder))
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return kNoFullDisk;
    if (child == 0) {
        const std::string uid = std::to_string(getuid());
        const std::string gid = std::to_string(getgid());
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !writeProcFile("/proc/self/setgroups", "deny") ||
            !writeProcFile("/proc/self/uid_map", "0 " + uid + " 1") ||
            !writeProcFile("/proc/self/gid_map", "0 " + gid + " 1") ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=16k") != 0)
            _exit(kNoFullDisk);
        _exit(check(folder));
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

class AtomicFile : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        gSync = {};
        previous = SetSyncFunction(recordingSync);
        ASSERT_TRUE(SaveFileAtomically(name, QByteArrayView("old")));
    }
    void TearDown() override { SetSyncFunction(previous); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    QString name = dir.filePath(QStringLiteral("file.db"));
    TSyncFunction previous = nullptr;
};

TEST_F(AtomicFile, WritesSyncsAndReplaces)
{
    gSync = {};
    QString error;
    ASSERT_TRUE(SaveFileAtomically(name, QByteArrayView("new"), &error)) << error.toStdString();
    EXPECT_EQ(contents(name), "new");
    EXPECT_EQ(files(), QStringList{QStringLiteral("file.db")});
    // The file was synced before it took the old one's place (so its inode is the file's now), and
    // then the folder.
    EXPECT_EQ(gSync.files, std::vector<ino_t>{inodeOf(name)});
    EXPECT_EQ(gSync.folders, std::vector<ino_t>{inodeOf(dir.path())});
}

TEST_F(AtomicFile, AFileSizeLimitKeepsTheOldFileAndSaysSo)
{
    // Below Qt's 16 KB write buffer the disk refuses only the final flush; above it, the write itself
    // stops short, which Qt reports as no error at all. A writer that ignores what its writes return
    // (as QPdfWriter does) must not get a cut-off file through either.
    struct Case
    {
        qsizetype size;
        bool writerChecks;
    } const cases[] = {{1000, true}, {40000, true}, {1000, false}, {40000, false}};
    for (const Case& c : cases) {
        const QByteArray data(c.size, 'x');
        const auto write = [&](QIODevice& file) {
            if (c.writerChecks)
                return file.write(data) == data.size();
            for (qsizetype at = 0; at < data.size(); at += 100)
                file.write(data.mid(at, 100));
            return true;
        };
        QString error;
        {
            const testsupport::TFileSizeLimit limit(100);
            EXPECT_FALSE(SaveFileAtomically(name, write, &error)) << c.size << c.writerChecks;
        }
        EXPECT_EQ(error, QStringLiteral("the file is too large for the file system or the file-size limit"))
            << c.size << c.writerChecks;
        EXPECT_EQ(contents(name), "old") << c.size << c.writerChecks;
        EXPECT_EQ(files(), QStringList{QStringLiteral("file.db")}) << c.size << c.writerChecks;
    }
}

TEST_F(AtomicFile, AFailingSyncKeepsTheOldFile)
{
    gSync = {};
    gSync.failFiles = true;
    QString error;
    EXPECT_FALSE(SaveFileAtomically(name, QByteArrayView("new"), &error));
    EXPECT_EQ(error, QStringLiteral("the disk reported an input/output error"));
    EXPECT_EQ(contents(name), "old");
    EXPECT_EQ(files(), QStringList{QStringLiteral("file.db")});
    EXPECT_TRUE(gSync.folders.empty());

    // A folder that cannot be synced leaves the new file in place, but the save is not reported as
    // done: the rename may not survive a power loss.
    gSync = {};
    gSync.failFolders = true;
    EXPECT_FALSE(SaveFileAtomically(name, QByteArrayView("new"), &error));
    EXPECT_EQ(error, QStringLiteral("the file was saved, but its folder could not be synced to the disk: "
                                    "the disk reported an input/output error"));
    EXPECT_EQ(contents(name), "new");
}

TEST_F(AtomicFile, ALinkedFileIsReplacedAndItsOwnFolderSynced)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("project.vyx"));
    ASSERT_TRUE(SaveFileAtomically(target, QByteArrayView("old")));
    const QString link = dir.filePath(QStringLiteral("link.vyx"));
    ASSERT_TRUE(QFile::link(target, link));
    gSync = {};
    ASSERT_TRUE(SaveFileAtomically(link, QByteArrayView("new")));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contents(target), "new");
    EXPECT_EQ(gSync.folders, std::vector<ino_t>{inodeOf(elsewhere.path())});
}

TEST_F(AtomicFile, AWriterThatFailsKeepsTheOldFile)
{
    QString error;
    EXPECT_FALSE(SaveFileAtomically(
        name, [](QIODevice& file) { return file.write("half") == 4 && false; }, &error));
    EXPECT_EQ(error, QStringLiteral("the data could not be written completely"));
    EXPECT_EQ(contents(name), "old");
    EXPECT_EQ(files(), QStringList{QStringLiteral("file.db")});
}

TEST_F(AtomicFile, AFileInThePlaceOfTheFolderFails)
{
    QString error;
    EXPECT_FALSE(
        SaveFileAtomically(dir.filePath(QStringLiteral("file.db/inner.db")), QByteArrayView("x"), &error));
    EXPECT_EQ(error, QStringLiteral("the folder %1 cannot be created").arg(name)) << error.toStdString();
    EXPECT_EQ(contents(name), "old");
}

TEST_F(AtomicFile, ANewPrivateFileIsTheOwnersAloneAnExistingOneKeepsItsPermissions)
{
    // The owner's, the group's and the others' bits (Qt's "user" bits are the owner's for root).
    const auto permissions = [](const QString& file) { return QFile::permissions(file) & 0x7077; };
    const QString created = dir.filePath(QStringLiteral("settings.ini"));
    ASSERT_TRUE(SaveFileAtomically(created, QByteArrayView("a=1"), nullptr, TNewFileAccess::OwnerOnly));
    EXPECT_EQ(permissions(created), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    const auto shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(created, shared));
    ASSERT_TRUE(SaveFileAtomically(created, QByteArrayView("a=2"), nullptr, TNewFileAccess::OwnerOnly));
    EXPECT_EQ(permissions(created), shared);
}

// A save killed while it writes: the child process saves and is killed in the middle of its write.
// Returns the child's process number once it has ended by the signal; 0 when it did not.
pid_t saveKilledWhileWriting(const QString& name)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        SaveFileAtomically(name, [](QIODevice& file) {
            file.write("the first half");
            ::raise(SIGKILL);
            return true;
        });
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFSIGNALED(status))
        return 0;
    return child;
}

bool unnamedFilesWork(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// Where the file system has O_TMPFILE the file being written has no name: a kill leaves nothing.
TEST_F(AtomicFile, AKilledSaveLeavesNothingBesideTheFile)
{
    if (!unnamedFilesWork(dir.path()))
        GTEST_SKIP() << "the file system here has no unnamed files";
    ASSERT_NE(saveKilledWhileWriting(name), 0);
    EXPECT_EQ(contents(name), "old");
    EXPECT_EQ(files(), QStringList{QStringLiteral("file.db")});
}

// Without O_TMPFILE a kill leaves the temporary file under the program's own naming; the next save
// of the same file that succeeds removes it, and leaves the files of other names, of other saved
// files and of running processes.
TEST_F(AtomicFile, TheNextSaveRemovesWhatAKilledSaveLeft)
{
    const bool previousUnnamed = detail::SetUnnamedTemporaries(false);
    const pid_t killed = saveKilledWhileWriting(name);
    detail::SetUnnamedTemporaries(previousUnnamed);
    ASSERT_NE(killed, 0);
    EXPECT_EQ(contents(name), "old");
    const QStringList left = files();
    ASSERT_EQ(left.size(), 2) << left.join(u' ').toStdString();
    EXPECT_EQ(left.filter(QStringLiteral("file.db.vyxtmp-%1-").arg(killed)).size(), 1);

    const QStringList kept = {
        detail::TemporaryName(QStringLiteral("file.db"), qint64(getppid()), QStringLiteral("abc123")),
        detail::TemporaryName(QStringLiteral("other.db"), qint64(killed), QStringLiteral("abc123")),
        QStringLiteral("file.db.vyxtmp-notes"),
        QStringLiteral("file.db.backup"),
    };
    for (const QString& keep : kept)
        ASSERT_TRUE(SaveFileAtomically(dir.filePath(keep), QByteArrayView("x")));
    ASSERT_TRUE(SaveFileAtomically(name, QByteArrayView("new")));
    EXPECT_EQ(contents(name), "new");
    QStringList expected = kept;
    expected << QStringLiteral("file.db");
    expected.sort();
    EXPECT_EQ(files(), expected);
}

TEST(AtomicFileOnAFullDisk, TheOldFileStaysAndTheTextSaysTheDiskIsFull)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each answer of the child names the first check that failed.
    const int answer = onAFullDisk(dir.path(), [](const QString& folder) {
        const QString name = folder + QStringLiteral("/file.db");
        if (!SaveFileAtomically(name, QByteArrayView("old")))
            return 1;
        // Larger and smaller than Qt's write buffer: the write or the final flush meets the full disk.
        for (const qsizetype size : {qsizetype(64 * 1024), qsizetype(14 * 1024)}) {
            QString error;
            if (SaveFileAtomically(name, QByteArray(size, 'x'), &error))
                return 2;
            if (error != QStringLiteral("the disk is full")) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 3;
            }
            QFile file(name);
            if (!file.open(QIODevice::ReadOnly) || file.readAll() != "old")
                return 4;
            if (QDir(folder).entryList(QDir::Files | QDir::Hidden) != QStringList{QStringLiteral("file.db")})
                return 5;
        }
        return 0;
    });
    if (answer == kNoFullDisk)
        GTEST_SKIP() << "no user namespaces here to mount a small disk in";
    EXPECT_EQ(answer, 0);
}

TEST(FailureTexts, NameWhatHappenedInTheLanguageGiven)
{
    EXPECT_EQ(WriteFailureText(0), QString());
    EXPECT_EQ(WriteFailureText(ENOSPC), QStringLiteral("the disk is full"));
    EXPECT_EQ(WriteFailureText(EDQUOT), QStringLiteral("the disk quota is used up"));
    EXPECT_EQ(WriteFailureText(EACCES), QStringLiteral("no permission to write there"));
    EXPECT_EQ(WriteFailureText(EROFS), QStringLiteral("the file system is read-only"));
    EXPECT_FALSE(WriteFailureText(ENOENT).isEmpty());

    SetFailureTextProvider([](TFailureText text) {
        switch (text) {
        case TFailureText::DiskFull:
            return QStringLiteral("der Datenträger ist voll");
        case TFailureText::FolderNotCreated:
            return QStringLiteral("der Ordner %1 kann nicht angelegt werden");
        default:
            return QString();
        }
    });
    EXPECT_EQ(WriteFailureText(ENOSPC), QStringLiteral("der Datenträger ist voll"));
    EXPECT_EQ(FailureText(TFailureText::FolderNotCreated, QStringLiteral("/x")),
              QStringLiteral("der Ordner /x kann nicht angelegt werden"));
    EXPECT_EQ(WriteFailureText(EROFS), QStringLiteral("the file system is read-only"));
    SetFailureTextProvider({});
    EXPECT_EQ(WriteFailureText(ENOSPC), QStringLiteral("the disk is full"));
}

TEST(FailureTexts, AFileThatCannotBeReadSaysWhy)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.vyx"));
    ASSERT_TRUE(SaveFileAtomically(file, QByteArrayView("x")));
    EXPECT_EQ(ReadFailureText(file), QString());
    EXPECT_EQ(ReadFailureText(dir.filePath(QStringLiteral("missing.vyx"))),
              QStringLiteral("the file does not exist"));
    EXPECT_EQ(ReadFailureText(dir.path()), QStringLiteral("it is a folder, not a file"));
    // The tests may run as root, whom file permissions do not stop; a write-only kernel setting
    // refuses reading to root as well.
    const QString writeOnly = QStringLiteral("/proc/sys/vm/compact_memory");
    if (QFileInfo::exists(writeOnly)) {
        EXPECT_EQ(ReadFailureText(writeOnly), QStringLiteral("no permission to read the file"));
    }
}

} // namespace
} // namespace fileio
