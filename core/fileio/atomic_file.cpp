// Atomic saves: temporary file, checked writes, sync, rename, folder sync; the first failure's text.
#include "core/fileio/atomic_file.h"

#include "core/fileio/temporary_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio {

namespace {

std::atomic<TSyncFunction> gSync{nullptr};

int syncFile(int fd)
{
    const TSyncFunction sync = gSync.load();
    return sync != nullptr ? sync(fd) : ::fsync(fd);
}

struct TextProvider
{
    QMutex mutex;
    std::function<QString(TFailureText)> provider;
};

TextProvider& textProvider()
{
    static TextProvider provider;
    return provider;
}

QString englishText(TFailureText text)
{
    switch (text) {
    case TFailureText::DiskFull:
        return QStringLiteral("the disk is full");
    case TFailureText::QuotaUsedUp:
        return QStringLiteral("the disk quota is used up");
    case TFailureText::FileTooLarge:
        return QStringLiteral("the file is too large for the file system or the file-size limit");
    case TFailureText::NoWritePermission:
        return QStringLiteral("no permission to write there");
    case TFailureText::ReadOnlyFileSystem:
        return QStringLiteral("the file system is read-only");
    case TFailureText::InputOutputError:
        return QStringLiteral("the disk reported an input/output error");
    case TFailureText::FolderNotCreated:
        return QStringLiteral("the folder %1 cannot be created");
    case TFailureText::FileNotCreated:
        return QStringLiteral("no file can be created in the folder %1");
    case TFailureText::NotWrittenCompletely:
        return QStringLiteral("the data could not be written completely");
    case TFailureText::NotReplaced:
        return QStringLiteral("the old file could not be replaced");
    case TFailureText::FolderNotSynced:
        return QStringLiteral("the file was saved, but its folder could not be synced to the disk");
    case TFailureText::FileMissing:
        return QStringLiteral("the file does not exist");
    case TFailureText::IsAFolder:
        return QStringLiteral("it is a folder, not a file");
    case TFailureText::NoReadPermission:
        return QStringLiteral("no permission to read the file");
    case TFailureText::NotReadable:
        return QStringLiteral("the file cannot be read");
    }
    return {};
}

// The failure of the disk or the file system that the system's error number names, if it is one.
bool diskFailure(int errorNumber, TFailureText& text)
{
    switch (errorNumber) {
    case ENOSPC:
        text = TFailureText::DiskFull;
        return true;
    case EDQUOT:
        text = TFailureText::QuotaUsedUp;
        return true;
    case EFBIG:
        text = TFailureText::FileTooLarge;
        return true;
    case EACCES:
    case EPERM:
        text = TFailureText::NoWritePermission;
        return true;
    case EROFS:
        text = TFailureText::ReadOnlyFileSystem;
        return true;
    case EIO:
        text = TFailureText::InputOutputError;
        return true;
    default:
        return false;
    }
}

// The text of a failure after a call that set errorNumber (0 when none did): the disk's own failure
// where there is one, else the general text of the step.
QString failureText(int errorNumber, TFailureText step, const QString& argument = QString())
{
    TFailureText cause{};
    if (diskFailure(errorNumber, cause))
        return FailureText(cause);
    return FailureText(step, argument);
}

// The text of a step, followed by the disk's own failure where errorNumber names one.
QString withCause(const QString& text, int errorNumber)
{
    TFailureText cause{};
    return diskFailure(errorNumber, cause) ? text + QStringLiteral(": ") + FailureText(cause) : text;
}

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// The file a save really replaces: a save follows symbolic links and writes beside their target.
QString finalFileName(const QString& fileName)
{
    QFileInfo info(fileName);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? fileName : info.absoluteFilePath();
}

// Syncs the folder's entries, so that the rename is on the disk too. File systems that cannot sync a
// folder say EINVAL; there the rename is as durable as they make it.
bool syncFolder(const QString& folder, QString* error)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return fail(error, withCause(FailureText(TFailureText::FolderNotSynced), errno));
    const bool synced = syncFile(fd) == 0 || errno == EINVAL;
    const int syncError = errno;
    ::close(fd);
    if (!synced)
        return fail(error, withCause(FailureText(TFailureText::FolderNotSynced), syncError));
    return true;
}

// What a writer writes into: every byte goes on to the file, and a write that the file takes only
// in part (Qt reports a short write of a full disk as no error) fails this device and all writes
// after it, whether the writer looks at the result or not.
class CheckedWriter : public QIODevice
{
public:
    explicit CheckedWriter(QFileDevice& file) : fFile(file)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool failed() const { return fFailed; }
    int errorNumber() const { return fErrorNumber; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return fFile.size(); }
    bool seek(qint64 pos) override
    {
        if (fFailed || !fFile.seek(pos))
            return failNow();
        return QIODevice::seek(pos);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (fFailed)
            return -1;
        errno = 0;
        if (fFile.write(data, length) != length)
            return failNow();
        return length;
    }

private:
    qint64 failNow()
    {
        if (!fFailed)
            fErrorNumber = errno;
        fFailed = true;
        return -1;
    }

    QFileDevice& fFile;
    bool fFailed = false;
    int fErrorNumber = 0;
};

} // namespace

QString FailureText(TFailureText text, const QString& argument)
{
    QString chosen;
    {
        TextProvider& provider = textProvider();
        QMutexLocker lock(&provider.mutex);
        if (provider.provider)
            chosen = provider.provider(text);
    }
    if (chosen.isEmpty())
        chosen = englishText(text);
    return chosen.contains(QStringLiteral("%1")) ? chosen.arg(argument) : chosen;
}

void SetFailureTextProvider(std::function<QString(TFailureText)> provider)
{
    TextProvider& texts = textProvider();
    QMutexLocker lock(&texts.mutex);
    texts.provider = std::move(provider);
}

QString WriteFailureText(int errorNumber)
{
    if (errorNumber == 0)
        return {};
    TFailureText cause{};
    if (diskFailure(errorNumber, cause))
        return FailureText(cause);
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

QString ReadFailureText(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return FailureText(TFailureText::FileMissing);
    if (info.isDir())
        return FailureText(TFailureText::IsAFolder);
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    switch (errno) {
    case ENOENT:
        return FailureText(TFailureText::FileMissing);
    case EACCES:
    case EPERM:
        return FailureText(TFailureText::NoReadPermission);
    default:
        return FailureText(TFailureText::NotReadable);
    }
}

TSyncFunction SetSyncFunction(TSyncFunction sync)
{
    return gSync.exchange(sync);
}

bool SaveFileAtomically(const QString& fileName, const std::function<bool(QIODevice&)>& write, QString* error,
                        TNewFileAccess access)
{
    const QString folder = QFileInfo(fileName).absolutePath();
    errno = 0;
    if (!QDir().mkpath(folder))
        return fail(
            error,
            withCause(FailureText(TFailureText::FolderNotCreated, QDir::toNativeSeparators(folder)), errno));
    const QString target = finalFileName(fileName);
    const QString targetFolder = QFileInfo(target).absolutePath();
    const QByteArray targetPath = QFile::encodeName(target);
    // A file that exists keeps its permissions; a new one gets what the user's umask leaves of
    // read and write for all, or the owner's alone.
    struct stat existing = {};
    const bool existed = ::stat(targetPath.constData(), &existing) == 0;
    const mode_t mode = existed                               ? mode_t(existing.st_mode & 07777)
                        : access == TNewFileAccess::OwnerOnly ? mode_t(0600)
                                                              : mode_t(0666);
    detail::TTemporaryFile temporary;
    errno = 0;
    if (!temporary.Create(targetFolder, QFileInfo(target).fileName(), mode))
        return fail(error,
                    failureText(errno, TFailureText::FileNotCreated, QDir::toNativeSeparators(targetFolder)));
    if (existed)
        (void)::fchmod(temporary.Handle(), mode);
    QFile file;
    if (!file.open(temporary.Handle(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return fail(error, FailureText(TFailureText::NotWrittenCompletely));
    // Every write and the final flush are checked here, so that a cut-off file (a full disk, a
    // file-size limit, a failed sync) never takes the old one's place.
    CheckedWriter writer(file);
    errno = 0;
    const bool written = write(writer);
    int errorNumber = writer.failed() ? writer.errorNumber() : errno;
    bool complete = written && !writer.failed();
    if (complete) {
        errno = 0;
        complete = file.flush();
        errorNumber = errno;
    }
    if (complete) {
        errno = 0;
        complete = syncFile(temporary.Handle()) == 0;
        errorNumber = errno;
    }
    file.close();
    if (!complete)
        return fail(error, failureText(errorNumber, TFailureText::NotWrittenCompletely));
    errno = 0;
    if (!temporary.ReplaceFile(targetPath))
        return fail(error, failureText(errno, TFailureText::NotReplaced));
    if (!syncFolder(targetFolder, error))
        return false;
    detail::RemoveStaleTemporaries(targetFolder, QFileInfo(target).fileName());
    return true;
}

bool SaveFileAtomically(const QString& fileName, QByteArrayView data, QString* error, TNewFileAccess access)
{
    return SaveFileAtomically(
        fileName, [data](QIODevice& file) { return file.write(data.data(), data.size()) == data.size(); },
        error, access);
}

} // namespace fileio
