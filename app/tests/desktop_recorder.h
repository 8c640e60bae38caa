// A test's stand-in for the desktop: the program starts, URLs opened and the mail hand-over are
// recorded instead of run, with xdg-email "installed"; the real hooks come back when it goes.
#pragma once

#include "app/platform/desktop.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace app::testing {

class DesktopRecorder
{
public:
    DesktopRecorder() : FSaved(app::DesktopHooks())
    {
        app::DesktopHooks().findExecutable = [](const QString& aProgram) {
            return aProgram == u"xdg-email" ? QStringLiteral("/usr/bin/xdg-email") : QString();
        };
        app::DesktopHooks().startDetached = [this](const QString& aProgram, const QStringList& aArguments) {
            started << (QStringList{aProgram} + aArguments);
            return true;
        };
        app::DesktopHooks().openUrl = [this](const QUrl& aUrl) {
            opened << aUrl;
            return true;
        };
    }
    ~DesktopRecorder() { app::DesktopHooks() = FSaved; }
    DesktopRecorder(const DesktopRecorder&) = delete;
    DesktopRecorder& operator=(const DesktopRecorder&) = delete;

    // The value after an option of the first recorded call.
    QString argument(const QString& aOption) const
    {
        const QStringList& call = started.value(0);
        const qsizetype at = call.indexOf(aOption);
        return at >= 0 && at + 1 < call.size() ? call[at + 1] : QString();
    }

    QList<QStringList> started;
    QList<QUrl> opened;

private:
    app::TDesktopHooks FSaved;
};

} // namespace app::testing
