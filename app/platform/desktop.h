// Documents, links, programs and mail handed to the desktop. Nothing goes through a shell: a
// program gets its arguments as a list, a document or link is opened by QDesktopServices.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QUrl;

namespace app {

// The three calls that reach outside the program; tests replace them to see what would be run.
struct TDesktopHooks
{
    std::function<bool(const QUrl& url)> openUrl;
    std::function<bool(const QString& program, const QStringList& arguments)> startDetached;
    // The full path of a program found on PATH, or "".
    std::function<QString(const QString& program)> findExecutable;
};

// The hooks in use; DefaultDesktopHooks() calls QDesktopServices::openUrl,
// QProcess::startDetached and QStandardPaths::findExecutable.
TDesktopHooks& DesktopHooks();
TDesktopHooks DefaultDesktopHooks();

// Opens a local file with the desktop's program for its type; false when the file does not exist
// or the desktop refuses it.
bool OpenDocument(const QString& path);

// Opens a web or mail link; only the schemes https, http and mailto are opened.
bool OpenLink(const QUrl& url);

// Opens a document of a shared folder whose name comes from data (the catalogue's PDF documents): the
// name must be a plain file name with the given suffix ("pdf"), no folder part, and the file must
// exist in the folder. Anything else opens nothing and returns false.
bool OpenFolderDocument(const QString& folder, const QString& fileName, const QString& suffix);
// Whether OpenFolderDocument would hand that file to the desktop: a plain name with the suffix that
// exists in the folder. Menus show an entry that fails this disabled.
bool IsFolderDocument(const QString& folder, const QString& fileName, const QString& suffix);

// Starts a program that runs on its own; the program does not wait for it.
bool StartProgram(const QString& program, const QStringList& arguments);

struct TMail
{
    QStringList to;
    QString subject;
    QString body;
    QStringList attachments; // full paths
};

// Opens a new mail in the user's mail program: through xdg-email with an argument list, or, when
// xdg-email is missing or does not start, through a mailto: link, which carries no attachments.
// False when an address could be taken for an option (it starts with '-') or nothing could be
// started. aByLink, when given, says whether the mail went by the mailto: link (so without its
// attachments).
bool SendMail(const TMail& mail, bool* aByLink = nullptr);

// The argument list of xdg-email for a mail (addresses last).
QStringList XdgEmailArguments(const TMail& mail);

// The mailto: link of a mail: the addresses, the subject and the body, without attachments.
QUrl MailtoUrl(const TMail& mail);

} // namespace app
