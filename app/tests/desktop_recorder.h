// Test support of the forms that reach the desktop: its hands (app::DesktopHooks) replaced by
// recorders for the life of the recorder.
#pragma once

#include "app/platform/desktop.h"

#include <QList>
#include <QStringList>
#include <QUrl>

namespace app::testing {

// The desktop's hands replaced by recorders, xdg-email "installed".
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

    // The value after an option of the recorded xdg-email call.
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
