// Temporary files of atomic saves: O_TMPFILE where it works, a name of the program's own elsewhere,
// and the removal of those that a cut-off save left.
#include "core/fileio/temporary_file.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio::detail {

namespace {

std::atomic<bool> gUnnamedAllowed{true};

const QString cTemporaryMark = QStringLiteral(".vyxtmp-");
constexpr int cLetterCount = 6;
// Attempts at a name no file has yet.
constexpr int cNameAttempts = 100;

QString randomLetters()
{
    static const char cLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString letters;
    for (int i = 0; i < cLetterCount; ++i)
        letters += QLatin1Char(cLetters[QRandomGenerator::global()->bounded(int(sizeof(cLetters) - 1))]);
    return letters;
}

QByteArray newName(const QString& folder, const QString& fileName)
{
    return QFile::encodeName(
        QDir(folder).filePath(TemporaryName(fileName, qint64(::getpid()), randomLetters())));
}

// The file systems that know no O_TMPFILE, or not in this folder, say so by one of these.
bool unnamedUnsupported(int errorNumber)
{
    return errorNumber == EOPNOTSUPP || errorNumber == EISDIR || errorNumber == EINVAL ||
           errorNumber == ENOENT;
}

} // namespace

QString TemporaryName(const QString& aFileName, qint64 aProcess, const QString& aLetters)
{
    return aFileName + cTemporaryMark + QString::number(aProcess) + QLatin1Char('-') + aLetters;
}

bool SetUnnamedTemporaries(bool aAllowed)
{
    return gUnnamedAllowed.exchange(aAllowed);
}

TTemporaryFile::~TTemporaryFile()
{
    if (FHandle >= 0)
        ::close(FHandle);
    if (!FNamed.isEmpty())
        ::unlink(FNamed.constData());
}

bool TTemporaryFile::Create(const QString& aFolder, const QString& aFileName, mode_t aMode)
{
    FFolder = aFolder;
    FFileName = aFileName;
    if (gUnnamedAllowed.load()) {
        FHandle = ::open(QFile::encodeName(aFolder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, aMode);
        if (FHandle >= 0) {
            FUnnamed = true;
            return true;
        }
        if (!unnamedUnsupported(errno))
            return false;
    }
    for (int attempt = 0; attempt < cNameAttempts; ++attempt) {
        const QByteArray name = newName(aFolder, aFileName);
        FHandle = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, aMode);
        if (FHandle >= 0) {
            FNamed = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool TTemporaryFile::giveName()
{
    // The file's own entry under /proc links the open file; AT_EMPTY_PATH would need a privilege.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(FHandle);
    for (int attempt = 0; attempt < cNameAttempts; ++attempt) {
        const QByteArray name = newName(FFolder, FFileName);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            FNamed = name;
            FUnnamed = false;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool TTemporaryFile::ReplaceFile(const QByteArray& aTarget)
{
    if (FHandle < 0 || (FUnnamed && !giveName()))
        return false;
    // From here until the rename the file has a name: a save cut off just here leaves it, and the
    // next one removes it.
    if (::rename(FNamed.constData(), aTarget.constData()) != 0) {
        const int renameError = errno;
        ::unlink(FNamed.constData());
        FNamed.clear();
        errno = renameError;
        return false;
    }
    FNamed.clear();
    return true;
}

void RemoveStaleTemporaries(const QString& aFolder, const QString& aFileName)
{
    const QRegularExpression pattern(
        QStringLiteral("^%1%2([0-9]{1,10})-[A-Za-z0-9]{%3}$")
            .arg(QRegularExpression::escape(aFileName), QRegularExpression::escape(cTemporaryMark))
            .arg(cLetterCount));
    const QDir folder(aFolder);
    const QStringList candidates = folder.entryList({aFileName + cTemporaryMark + QLatin1Char('*')},
                                                    QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& candidate : candidates) {
        const QRegularExpressionMatch match = pattern.match(candidate);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const qint64 process = match.captured(1).toLongLong(&ok);
        // A save of this process may be under way on another thread; one of a running process too.
        if (!ok || process <= 0 || process == qint64(::getpid()) ||
            process > qint64(std::numeric_limits<pid_t>::max()))
            continue;
        if (::kill(pid_t(process), 0) == 0 || errno != ESRCH)
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(candidate));
        struct stat info = {};
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(path.constData());
    }
}

} // namespace fileio::detail
