// Helpers of the print modules that the exports do not show on their own: the padding of constant
// names and the base name of the constants file.
#include "reportlib/print/custom_print_module.h"

#include <gtest/gtest.h>

namespace reportlib {
namespace {

TEST(CustomPrintModule, PadConstNameFillsShortNamesToFortyOne)
{
    const struct
    {
        int length;
        int blanks; // appended
    } cases[] = {{1, 40}, {39, 2}, {40, 0}, {41, 0}, {60, 0}};
    for (const auto& c : cases) {
        const QString name(c.length, QLatin1Char('a'));
        EXPECT_EQ(TCustomPrintModule::PadConstName(name),
                  QStringLiteral("  ") + name + QString(c.blanks, QLatin1Char(' ')))
            << c.length;
    }
}

TEST(CustomPrintModule, FileBaseNameDropsFolderAndExtension)
{
    EXPECT_EQ(TCustomPrintModule::FileBaseName(QStringLiteral("/home/u/src/KonstantenCommon.pas")),
              QStringLiteral("KonstantenCommon"));
    EXPECT_EQ(TCustomPrintModule::FileBaseName(QStringLiteral("Konstanten")), QStringLiteral("Konstanten"));
    EXPECT_EQ(TCustomPrintModule::FileBaseName(QStringLiteral("a/b.c.pas")), QStringLiteral("b.c"));
}

} // namespace
} // namespace reportlib
