// Helpers of the update files: versions, addresses, paths inside the update folder, file sizes and
// running programs.
#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <cstdint>

namespace persistence {
struct TDateTime;
}

namespace app {

// A version "major.minor.release.build".
struct TFileVersion
{
    int Major = 0;
    int Minor = 0;
    int Release = 0;
    int Build = 0;

    TFileVersion() = default;
    TFileVersion(int aMajor, int aMinor, int aRelease, int aBuild)
        : Major(aMajor), Minor(aMinor), Release(aRelease), Build(aBuild)
    {}
    // Up to four parts separated by "."; a part that is not an integer gives 0, missing parts 0.
    explicit TFileVersion(const QString& aVersion) { Update(aVersion); }
    void Clear() { *this = TFileVersion(); }
    void Update(const QString& aVersion);
    QString AsString() const;
    bool IsEmpty() const { return Major == 0 && Minor == 0 && Release == 0 && Build == 0; }
    bool operator==(const TFileVersion&) const = default;
};

struct TUpdateUtils
{
    // -1, 0 or 1: major, then minor, release and build.
    static int CompareFileVersion(const TFileVersion& aLeft, const TFileVersion& aRight);
    // "yyyy-MM-dd HH:mm:ss", the time left out at exactly midnight.
    static QString DateTimeToStr(const persistence::TDateTime& aDateTime);
    // "1.50 KB", with the user's separators; aLongFormat appends " (1,536 Bytes)".
    static QString FormatFileSize(std::int64_t aSizeInBytes, bool aLongFormat);
    // Only the program's own file has a version here: its build version. False, and an empty
    // version, for any other file.
    static bool GetFileVersion(const QString& aFileName, TFileVersion& aVersion);
    static QString GetFileVersion_AsString(const QString& aFileName);
    // -1 when the file cannot be read.
    static std::int64_t GetFileSize(const QString& aFileName);
    // True and the file's information for an existing file that is not a folder.
    static bool GetFileInfo(const QString& aFileName, QFileInfo& aInfo);
    static QString GetDirectoryName(const QString& aDirectoryPath);
    // The canonical path, the path unchanged when it does not exist.
    static QString GetLongPathName(const QString& aPathName);
    // Whether a running process of this user runs this program file (/proc/<pid>/exe).
    static bool IsAppRunning(const QString& aExePath);
    // Deletes the folder with its contents when it lies inside aInsideFolder (never the folder
    // itself, never through a link leading out of it). False when refused or not fully deleted.
    static bool DeleteDirectory(const QString& aPath, const QString& aInsideFolder);
    static bool GetBoolFromBuffer(const QByteArray& aBuffer);
    // The bytes as UTF-16 (little-endian) text.
    static QString GetStringFromBuffer(const QByteArray& aBuffer);
    static QString CorrectUrl(const QString& aUrl, bool aIncludeSlash);
    static bool IsAbsoluteUrl(const QString& aUrl);
    static bool IsRelativeUrlFromRoot(const QString& aUrl);
    static bool IsAbsolutePath(const QString& aPath);
    // A Linux path is either absolute or relative: none is relative to a drive's root.
    static bool IsRelativePathFromRoot(const QString& aPath);
    // The main address (https:// in front when it has no scheme) with one "/", then the path; a
    // final "/" ensured for a folder and removed for a file.
    static QString GetUrl(const QString& aMainUrl, const QString& aPath, bool aIsFile);
    static QString GetUrlWithCacheBusting(const QString& aUrl);
    // The path below the base. An empty path stays empty; a path that leaves the base (through
    // "..", or an absolute path outside it) is refused: the result is empty.
    static QString MakePathAbsolute(const QString& aBasePath, const QString& aPath);
    static QString MakePathRelative(const QString& aBasePath, const QString& aPath);
};

} // namespace app
