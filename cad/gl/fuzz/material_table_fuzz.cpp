// Fuzz target of the material table: any bytes read into a material library, with the pictures of
// an empty texture folder, add materials or refuse the table, never with harm.
#include "cad/gl/material.h"
#include "cad/gl/material_table.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "cad_material_table_fuzz";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv); // lives as long as the fuzzing
    }
    static QTemporaryDir textures;
    cad::TGLMaterialLibrary library;
    QStringList problems;
    cad::LoadMaterialTable(library, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                           textures.path(), problems);
    return 0;
}
