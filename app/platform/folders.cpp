// The user's folders of the frame, from QStandardPaths.
#include "app/platform/folders.h"

#include "model/shared_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace app {

namespace {

QString WithSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString& LastDialogFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString UserDataFolder()
{
    return model::GetAppDataFolder() + QStringLiteral("Vyx/");
}

QString DocumentsFolder()
{
    // Qt names the folder whether or not it exists; a dialog given a missing folder would open in
    // the working directory.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return WithSlash(QDir::cleanPath(folder));
}

QString FileDialogFolder()
{
    const QString& last = LastDialogFolder();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return DocumentsFolder();
}

void SetFileDialogFolderOf(const QString& aFile)
{
    if (aFile.isEmpty())
        return;
    LastDialogFolder() = WithSlash(QFileInfo(aFile).absolutePath());
}

bool EnsureFolder(const QString& folder)
{
    return QDir().mkpath(folder) && QFileInfo(folder).isDir();
}

} // namespace app
