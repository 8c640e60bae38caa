// The catalogue document generator, run by the build:
//   vyx_docgen <data folder> <language table> <shared folder>
#include "tools/docgen/catalogue_documents.h"

#include <QGuiApplication>
#include <QHashSeed>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // The PDF writer keeps its fonts in a hash and writes them in its order: a fixed seed gives the
    // same order, and so the same bytes, in every run.
    QHashSeed::setDeterministicGlobalSeed();
    // Fonts and pictures need a GUI application, never a display: a build may run without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: vyx_docgen <data folder> <language table> <shared folder>\n";
        return 2;
    }
    QStringList errors;
    if (docgen::WriteCatalogueDocuments(args[0], args[1], args[2], errors))
        return 0;
    for (const QString& line : errors)
        err << line << '\n';
    return 1;
}
