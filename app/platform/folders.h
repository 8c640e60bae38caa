// The folders of the frame: the user's own files of the program and the user's documents. The
// shared data folder and its subfolders are model::GetSharedFolder() and its siblings.
#pragma once

#include <QString>

namespace app {

// The folder of the user's own files of the program (the recent-file list, the statistics and the
// update settings), ending with '/': "Vyx/" below the user's data folder (the XDG data home,
// ~/.local/share/Vyx/ by default). It is not created here.
QString UserDataFolder();

// The user's documents folder as the desktop names it (XDG_DOCUMENTS_DIR, ~/Documents by default),
// ending with '/'; the home folder when that folder does not exist.
QString DocumentsFolder();

// The folder the file dialogs open in: the folder of the file last chosen in one of them while the
// program runs, as long as it exists; the documents folder before that.
QString FileDialogFolder();
// Takes the folder of a file chosen in a file dialog as the one the next dialog opens in.
void SetFileDialogFolderOf(const QString& aFile);

// Creates the folder with its missing parents; false when it does not exist afterwards.
bool EnsureFolder(const QString& folder);

} // namespace app
