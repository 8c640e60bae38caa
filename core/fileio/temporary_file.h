// The temporary file of an atomic save: unnamed where the file system allows it, so that a save that
// is cut off (the program killed, the power lost) leaves nothing beside the file.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace fileio::detail {

// A file in the folder of the file it will replace. Where the file system supports O_TMPFILE it has
// no name until ReplaceFile links it under a name of its own and renames that over the file in one
// step each; elsewhere it is created under that name at once. Either name is the program's own
// (TemporaryName), so that the next successful save of the file can tell a stale one and remove it.
class TTemporaryFile
{
public:
    TTemporaryFile() = default;
    // Closes the file; a named file that replaced nothing is removed.
    ~TTemporaryFile();
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    // Creates the file in aFolder for the file aFileName (a name without folder) with the permissions
    // aMode (less the user's umask). False with errno set when no file can be created.
    bool Create(const QString& aFolder, const QString& aFileName, mode_t aMode);
    int Handle() const { return FHandle; }
    // Puts the file in the place of aTarget (a path in the same folder) by a rename. False with errno
    // set when it cannot; then no name of it is left.
    bool ReplaceFile(const QByteArray& aTarget);

private:
    // Links the unnamed file under a new name of its own.
    bool giveName();

    int FHandle = -1;
    bool FUnnamed = false;
    QString FFolder;
    QString FFileName;
    QByteArray FNamed; // the path while the file has a name that replaced nothing yet
};

// The name of a temporary file of a save of aFileName by the process aProcess: the file name, then
// ".vyxtmp-", the process number, "-" and six letters or digits.
QString TemporaryName(const QString& aFileName, qint64 aProcess, const QString& aLetters);
// Removes the temporary files of aFileName in aFolder that a process left which no longer runs (a
// save that was cut off between naming its file and the rename). Files of running processes, of
// other names and of other kinds stay.
void RemoveStaleTemporaries(const QString& aFolder, const QString& aFileName);

// Whether saves may use unnamed files; tests turn it off to take the path of file systems without
// O_TMPFILE. Returns the former setting.
bool SetUnnamedTemporaries(bool aAllowed);

} // namespace fileio::detail
