// The test program of the report library: a QGuiApplication on the offscreen platform, as the
// program's own application object is what the library relies on for fonts; or, with one argument,
// a program without it.
#include "reportlib/tests/kw_print_library.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstring>

int main(int argc, char** argv)
{
    // Run again by a test as a program that has no application object.
    if (argc == 2 && std::strcmp(argv[1], reportlib::testing::cNoGuiApplicationArgument) == 0)
        return reportlib::testing::ReportWithoutGuiApplication();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
