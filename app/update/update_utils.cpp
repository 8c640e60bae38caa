// The update utilities in their Linux form.
#include "app/update/update_utils.h"

#include "core/persistence/value_types.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStringDecoder>
#include <QUuid>

namespace app {

void TFileVersion::Update(const QString& aVersion)
{
    Clear();
    const QStringList parts = aVersion.split(QLatin1Char('.'));
    int* fields[] = {&Major, &Minor, &Release, &Build};
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        bool ok = false;
        const int value = parts[i].trimmed().toInt(&ok);
        *fields[i] = ok ? value : 0;
    }
}

QString TFileVersion::AsString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(Major).arg(Minor).arg(Release).arg(Build);
}

int TUpdateUtils::CompareFileVersion(const TFileVersion& aLeft, const TFileVersion& aRight)
{
    const int left[] = {aLeft.Major, aLeft.Minor, aLeft.Release, aLeft.Build};
    const int right[] = {aRight.Major, aRight.Minor, aRight.Release, aRight.Build};
    for (int i = 0; i < 4; ++i) {
        if (left[i] != right[i])
            return left[i] < right[i] ? -1 : 1;
    }
    return 0;
}

QString TUpdateUtils::DateTimeToStr(const persistence::TDateTime& aDateTime)
{
    const QDate date = aDateTime.Date();
    const QTime time = aDateTime.Time();
    QString text = date.toString(QStringLiteral("yyyy-MM-dd"));
    // QTime(0, 0) is exactly 00:00:00.000, so only a timestamp at exact midnight prints the date
    // alone.
    if (time != QTime(0, 0))
        text += QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm:ss"));
    return text;
}

QString TUpdateUtils::FormatFileSize(std::int64_t aSizeInBytes, bool aLongFormat)
{
    QLocale locale;
    // Clearing OmitGroupSeparator makes the default locale print group separators even when it is
    // set to leave them out.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    // Each unit is 1024 of the unit below it. A negative size stays below 1 KB and takes the byte
    // branch.
    const double kb = double(aSizeInBytes) / 1024;
    const double mb = kb / 1024;
    const double gb = mb / 1024;
    auto number = [&locale](double aValue, int aDecimals) { return locale.toString(aValue, 'f', aDecimals); };
    QString text;
    // The first unit whose next larger unit would be below 1 is chosen, and the decimals drop as
    // the value grows, which keeps about three digits. For example, 1536 bytes gives kb = 1.5, so
    // "1.50 KB". 150000 bytes gives kb ≈ 146.5 and mb ≈ 0.14, so "146 KB". Exactly 1024 bytes
    // gives "1.00 KB".
    if (kb < 1)
        text = number(double(aSizeInBytes), 0) + QStringLiteral(" Bytes");
    else if (kb < 10)
        text = number(kb, 2) + QStringLiteral(" KB");
    else if (kb < 100)
        text = number(kb, 1) + QStringLiteral(" KB");
    else if (mb < 1)
        text = number(kb, 0) + QStringLiteral(" KB");
    else if (mb < 10)
        text = number(mb, 2) + QStringLiteral(" MB");
    else if (mb < 100)
        text = number(mb, 1) + QStringLiteral(" MB");
    else if (gb < 1)
        text = number(mb, 0) + QStringLiteral(" MB");
    else if (gb < 10)
        text = number(gb, 2) + QStringLiteral(" GB");
    else if (gb < 100)
        text = number(gb, 1) + QStringLiteral(" GB");
    else
        text = number(gb, 0) + QStringLiteral(" GB");
    // The exact count uses the same locale and grouping. In an English locale, 1536 with
    // aLongFormat gives "1.50 KB (1,536 Bytes)".
    if (aLongFormat)
        text += QStringLiteral(" (") + number(double(aSizeInBytes), 0) + QStringLiteral(" Bytes)");
    return text;
}

bool TUpdateUtils::GetFileVersion(const QString& aFileName, TFileVersion& aVersion)
{
    // Cleared first, so every false return leaves an empty version.
    aVersion.Clear();
    const QString program = QCoreApplication::applicationFilePath();
    // Both paths are canonicalised so a link or a ".." part still matches the running program's
    // file. If the program's path is unknown, nothing matches.
    if (program.isEmpty() || GetLongPathName(aFileName) != GetLongPathName(program))
        return false;
    // The version is taken from VYX_PROGRAM_VERSION at compile time and is not read from the file
    // itself.
    aVersion.Update(QStringLiteral(VYX_PROGRAM_VERSION));
    return true;
}

QString TUpdateUtils::GetFileVersion_AsString(const QString& aFileName)
{
    TFileVersion version;
    return GetFileVersion(aFileName, version) ? version.AsString() : QString();
}

std::int64_t TUpdateUtils::GetFileSize(const QString& aFileName)
{
    const QFileInfo info(aFileName);
    // Returns -1 both for a path that does not exist and for one that is not a regular file, such
    // as a folder.
    return info.exists() && info.isFile() ? info.size() : -1;
}

bool TUpdateUtils::GetFileInfo(const QString& aFileName, QFileInfo& aInfo)
{
    const QFileInfo info(aFileName);
    // On false, aInfo is left as the caller passed it.
    if (!info.exists() || info.isDir())
        return false;
    aInfo = info;
    return true;
}

QString TUpdateUtils::GetDirectoryName(const QString& aDirectoryPath)
{
    QString path = aDirectoryPath;
    // Trailing slashes are stripped, but a lone "/" is kept. For example, "/a/b//" becomes "/a/b",
    // whose name is "b", while "/" stays "/" and its name is empty.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return QFileInfo(path).fileName();
}

QString TUpdateUtils::GetLongPathName(const QString& aPathName)
{
    // canonicalFilePath resolves links, "." and "..", but is empty for a path that does not exist.
    // That path is then returned exactly as given, without being cleaned.
    const QString canonical = QFileInfo(aPathName).canonicalFilePath();
    return canonical.isEmpty() ? aPathName : canonical;
}

bool TUpdateUtils::IsAppRunning(const QString& aExePath)
{
    const QString wanted = GetLongPathName(aExePath);
    // Only an empty aExePath gives an empty result here.
    if (wanted.isEmpty())
        return false;
    const QDir proc(QStringLiteral("/proc"));
    // Only entries with numeric names are processes. Entries such as "self" fail toInt and are
    // skipped.
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        entry.toInt(&isPid);
        if (!isPid)
            continue;
        // The link names the running program file; processes of other users cannot be read.
        const QString exe = QFileInfo(proc.filePath(entry + QStringLiteral("/exe"))).symLinkTarget();
        // An exe link that cannot be read gives an empty target and is passed over. Otherwise the
        // target is compared with the canonical form of the requested path.
        if (!exe.isEmpty() && exe == wanted)
            return true;
    }
    return false;
}

bool TUpdateUtils::DeleteDirectory(const QString& aPath, const QString& aInsideFolder)
{
    // If the enclosing folder does not exist, base is empty and the call is refused.
    // MakePathAbsolute accepts only paths strictly below base, which refuses the folder itself and
    // anything outside it.
    const QString base = QFileInfo(aInsideFolder).canonicalFilePath();
    const QString path = base.isEmpty() ? QString() : MakePathAbsolute(base, aPath);
    if (path.isEmpty())
        return false;
    const QFileInfo target(path);
    // A path that exists neither as a file nor as a link counts as already deleted. A dangling
    // link fails exists() but is a link, so it reaches the refusal below.
    if (!target.exists() && !target.isSymLink())
        return true;
    // A link is not followed out of the folder; removeRecursively deletes links, not their targets.
    if (!target.isDir() || target.isSymLink() ||
        !target.canonicalFilePath().startsWith(base + QLatin1Char('/')))
        return false;
    // removeRecursively reports false when anything could not be removed.
    return QDir(path).removeRecursively();
}

bool TUpdateUtils::GetBoolFromBuffer(const QByteArray& aBuffer)
{
    // Only the first byte counts: any nonzero value is true, and an empty buffer is false.
    return !aBuffer.isEmpty() && aBuffer.front() != 0;
}

QString TUpdateUtils::GetStringFromBuffer(const QByteArray& aBuffer)
{
    QStringDecoder decoder(QStringConverter::Utf16LE);
    // An odd trailing byte is dropped so the decoder receives whole two-byte units. For example, 5
    // bytes become 4 bytes, which give two characters.
    return decoder.decode(aBuffer.left(aBuffer.size() / 2 * 2));
}

QString TUpdateUtils::CorrectUrl(const QString& aUrl, bool aIncludeSlash)
{
    // An empty address stays empty and never becomes "/". Removing the slash takes off only one,
    // so "a//" becomes "a/".
    if (aUrl.isEmpty())
        return aUrl;
    if (aIncludeSlash)
        return aUrl.endsWith(QLatin1Char('/')) ? aUrl : aUrl + QLatin1Char('/');
    return aUrl.endsWith(QLatin1Char('/')) ? aUrl.chopped(1) : aUrl;
}

bool TUpdateUtils::IsAbsoluteUrl(const QString& aUrl)
{
    const qsizetype scheme = aUrl.indexOf(QStringLiteral("://"));
    const qsizetype slash = aUrl.indexOf(QLatin1Char('/'));
    return scheme > 0 && slash >= scheme;
}

bool TUpdateUtils::IsRelativeUrlFromRoot(const QString& aUrl)
{
    // A leading "/" means the address is relative to the server's root.
    return aUrl.startsWith(QLatin1Char('/'));
}

bool TUpdateUtils::IsAbsolutePath(const QString& aPath)
{
    // An empty path is never absolute.
    return !aPath.isEmpty() && QDir::isAbsolutePath(aPath);
}

bool TUpdateUtils::IsRelativePathFromRoot(const QString&)
{
    return false;
}

QString TUpdateUtils::GetUrl(const QString& aMainUrl, const QString& aPath, bool aIsFile)
{
    // The feed is reached over https only; an address without a scheme is taken as https.
    const QString main = IsAbsoluteUrl(aMainUrl) ? aMainUrl : QStringLiteral("https://") + aMainUrl;
    return CorrectUrl(CorrectUrl(main, true) + aPath, !aIsFile);
}

QString TUpdateUtils::GetUrlWithCacheBusting(const QString& aUrl)
{
    // Id128 is 32 hex digits with no braces or dashes. A fresh value on every call gives every
    // request an address no cache has seen.
    return aUrl + QLatin1Char('?') + QUuid::createUuid().toString(QUuid::Id128).toLower();
}

QString TUpdateUtils::MakePathAbsolute(const QString& aBasePath, const QString& aPath)
{
    if (aPath.isEmpty())
        return aPath;
    // cleanPath resolves ".." and doubled slashes before the containment check. For example, base
    // "/u" with "a/../../etc" becomes "/etc", which is refused. "." becomes "/u" itself, which is
    // also refused. An empty base refuses everything.
    const QString base = QDir::cleanPath(aBasePath);
    const QString path = QDir::cleanPath(IsAbsolutePath(aPath) ? aPath : base + QLatin1Char('/') + aPath);
    if (base.isEmpty() || !path.startsWith(base + QLatin1Char('/')))
        return {};
    return path;
}

QString TUpdateUtils::MakePathRelative(const QString& aBasePath, const QString& aPath)
{
    if (aPath.isEmpty())
        return aPath;
    // Unlike MakePathAbsolute, nothing is refused here: a path outside the base gives a result
    // starting with "..".
    return QDir(aBasePath).relativeFilePath(aPath);
}

} // namespace app
