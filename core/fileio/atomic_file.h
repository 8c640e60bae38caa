// The one routine by which the program saves a file: the old file stays as it was unless the new
// one is complete on the disk.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>

class QIODevice;

namespace fileio {

// Who may read a file that the save creates; a file that exists keeps its permissions.
enum class TNewFileAccess : std::uint8_t
{
    AsTheUserSets, // the permissions the user's umask leaves
    OwnerOnly      // read and write for the owner alone, as for the user's settings
};

// Creates the missing folders of the path, lets write fill a temporary file beside the file (beside
// the file a symbolic link points to), syncs that file and renames it over the old one only when
// write returned true, every byte written reached the file and the sync succeeded; then syncs the
// folder the rename happened in, so that a power loss cannot leave neither file. The temporary file
// has no name while it is written where the file system allows it (O_TMPFILE), so that a save that
// is cut off leaves nothing; a temporary file that a cut-off save of the same file left under the
// program's own naming is removed once this save has succeeded. A write that stops
// short counts as a failure even when the writer ignores it (as QPdfWriter does). On failure error
// (when given) receives the text of the first failure: what happened to the disk (full, file too
// large, no permission, ...) where the system says so.
bool SaveFileAtomically(const QString& fileName, const std::function<bool(QIODevice&)>& write,
                        QString* error = nullptr, TNewFileAccess access = TNewFileAccess::AsTheUserSets);
bool SaveFileAtomically(const QString& fileName, QByteArrayView data, QString* error = nullptr,
                        TNewFileAccess access = TNewFileAccess::AsTheUserSets);

// The call that brings a file's or a folder's data to the disk: fsync, unless a test puts a failing
// one in its place. Returns the call it replaces; nullptr restores fsync.
using TSyncFunction = int (*)(int fd);
TSyncFunction SetSyncFunction(TSyncFunction sync);

// The failures the texts name. Each reads in English until the program gives the texts of the
// user's language (SetFailureTextProvider).
enum class TFailureText : std::uint8_t
{
    DiskFull,             // "the disk is full"
    QuotaUsedUp,          // "the disk quota is used up"
    FileTooLarge,         // "the file is too large for the file system or the file-size limit"
    NoWritePermission,    // "no permission to write there"
    ReadOnlyFileSystem,   // "the file system is read-only"
    InputOutputError,     // "the disk reported an input/output error"
    FolderNotCreated,     // "the folder %1 cannot be created"
    FileNotCreated,       // "no file can be created in the folder %1"
    NotWrittenCompletely, // "the data could not be written completely"
    NotReplaced,          // "the old file could not be replaced"
    FolderNotSynced,      // "the file was saved, but its folder could not be synced to the disk"
    FileMissing,          // "the file does not exist"
    IsAFolder,            // "it is a folder, not a file"
    NoReadPermission,     // "no permission to read the file"
    NotReadable,          // "the file cannot be read"
};

// The text, with %1 replaced by the argument where it has one.
QString FailureText(TFailureText text, const QString& argument = QString());
// Where the texts come from in the user's language; a provider that answers "" (or none) leaves
// the English text.
void SetFailureTextProvider(std::function<QString(TFailureText)> provider);

// The text of a failed write for the system's error number; empty for 0.
QString WriteFailureText(int errorNumber);
// Why the file cannot be opened for reading: missing, a folder, no permission; empty when it can.
QString ReadFailureText(const QString& fileName);

} // namespace fileio
