// Documents, links, programs and mail through QDesktopServices, QProcess and xdg-email.
#include "app/platform/desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace app {

TDesktopHooks DefaultDesktopHooks()
{
    TDesktopHooks hooks;
    hooks.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    hooks.startDetached = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    hooks.findExecutable = [](const QString& program) { return QStandardPaths::findExecutable(program); };
    return hooks;
}

TDesktopHooks& DesktopHooks()
{
    static TDesktopHooks hooks = DefaultDesktopHooks();
    return hooks;
}

bool OpenDocument(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    return DesktopHooks().openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool OpenLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"https" && scheme != u"http" && scheme != u"mailto"))
        return false;
    return DesktopHooks().openUrl(url);
}

namespace {

bool IsPlainName(const QString& fileName, const QString& suffix)
{
    const QFileInfo name(fileName);
    return !fileName.isEmpty() && !fileName.contains(QLatin1Char('/')) &&
           !fileName.contains(QLatin1Char('\\')) && !fileName.startsWith(QLatin1Char('.')) &&
           name.suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}

} // namespace

bool OpenFolderDocument(const QString& folder, const QString& fileName, const QString& suffix)
{
    if (!IsPlainName(fileName, suffix))
        return false;
    return OpenDocument(QDir(folder).filePath(fileName));
}

bool IsFolderDocument(const QString& folder, const QString& fileName, const QString& suffix)
{
    return IsPlainName(fileName, suffix) && QFileInfo(QDir(folder).filePath(fileName)).isFile();
}

bool StartProgram(const QString& program, const QStringList& arguments)
{
    return DesktopHooks().startDetached(program, arguments);
}

QStringList XdgEmailArguments(const TMail& mail)
{
    QStringList arguments{QStringLiteral("--utf8")};
    if (!mail.subject.isEmpty())
        arguments << QStringLiteral("--subject") << mail.subject;
    if (!mail.body.isEmpty())
        arguments << QStringLiteral("--body") << mail.body;
    for (const QString& file : mail.attachments)
        arguments << QStringLiteral("--attach") << QFileInfo(file).absoluteFilePath();
    arguments << mail.to;
    return arguments;
}

QUrl MailtoUrl(const TMail& mail)
{
    // RFC 6068: addresses separated by commas, header fields as a query; every other character
    // percent-encoded, so a subject or body can never add fields of its own.
    QStringList addresses;
    for (const QString& address : mail.to)
        addresses << QString::fromLatin1(QUrl::toPercentEncoding(address.trimmed(), "@"));
    QStringList fields;
    if (!mail.subject.isEmpty())
        fields << QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(mail.subject));
    if (!mail.body.isEmpty())
        fields << QStringLiteral("body=") + QString::fromLatin1(QUrl::toPercentEncoding(mail.body));
    QString text = QStringLiteral("mailto:") + addresses.join(QLatin1Char(','));
    if (!fields.isEmpty())
        text += QLatin1Char('?') + fields.join(QLatin1Char('&'));
    return QUrl(text, QUrl::StrictMode);
}

bool SendMail(const TMail& mail, bool* aByLink)
{
    if (aByLink != nullptr)
        *aByLink = false;
    for (const QString& address : mail.to) {
        if (address.trimmed().startsWith(QLatin1Char('-')))
            return false;
    }
    const QString xdgEmail = DesktopHooks().findExecutable(QStringLiteral("xdg-email"));
    if (!xdgEmail.isEmpty() && DesktopHooks().startDetached(xdgEmail, XdgEmailArguments(mail)))
        return true;
    if (aByLink != nullptr)
        *aByLink = true;
    return DesktopHooks().openUrl(MailtoUrl(mail));
}

} // namespace app
