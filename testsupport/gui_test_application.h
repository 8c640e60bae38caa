// One QApplication for tests that measure fonts or paint: offscreen unless a platform is set, fonts pinned,
// modal dialogs guarded.
#pragma once

#include "testsupport/modal_dialogs.h"

#include <QApplication>
#include <QFont>

namespace testsupport {

// Creates the application on first use; later calls return the same one. The fonts the program
// substitutes at start-up (Times New Roman, Arial) are pinned to their metric-compatible
// Liberation fonts, so pictures do not depend on the fonts of the machine. A modal dialog that the
// test does not answer (testsupport::OnNextModal) fails the test.
inline QApplication& guiTestApplication()
{
    static int argc = 1;
    static char name[] = "vyx_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* application = new QApplication(argc, argv); // lives until the test program ends
        InstallModalGuard(*application);
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    }
    return *static_cast<QApplication*>(QApplication::instance());
}

} // namespace testsupport
