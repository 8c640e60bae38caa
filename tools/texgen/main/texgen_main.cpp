// The texture generator, run by the build:
//   vyx_texgen <output folder>
#include "tools/texgen/texture_set.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    // Exactly one argument, the output folder; anything else prints the usage line and exits with
    // 2.
    if (args.size() != 1) {
        err << "usage: vyx_texgen <output folder>\n";
        return 2;
    }
    QStringList errors;
    // Exit 0 on success; otherwise each collected error goes to stderr on its own line and the
    // exit code is 1.
    if (texgen::WriteTextures(args[0], errors))
        return 0;
    for (const QString& line : errors)
        err << line << '\n';
    return 1;
}
