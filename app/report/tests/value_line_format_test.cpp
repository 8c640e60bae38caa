// Result patterns of reported values filled with their values.
#include "app/report/value_line_format.h"

#include "core/objectstore/store_locale.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace app {
namespace {

class ValueLine : public ::testing::Test
{
protected:
    void SetUp() override { saved = objectstore::StoreLocale(); }
    void TearDown() override { objectstore::SetStoreLocale(saved); }
    QLocale saved;
};

TEST_F(ValueLine, Conversions)
{
    objectstore::SetStoreLocale(QLocale::c());
    struct Case
    {
        const char* pattern;
        QList<double> values;
        const char* expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {R"(F_{ax,Rk}\;=\;%.2f\;kN)", {1.2345}, R"(F_{ax,Rk}\;=\;1.23\;kN)"},
        {"%f", {1.5}, "1.500000"},
        {"%8.3f|%-8.1f|%+.1f|%08.2f", {1.5, 2.25, 3, -1.5}, "   1.500|2.2     |+3.0|-0001.50"},
        {"%e", {12345.678}, "1.234568e+04"},
        {"%d and %i", {2.5, -7.6}, "3 and -8"},
        {"%s", {0.1}, "0.1"},
        {"%.1f %%", {95.04}, "95.0 %"},
        {"%.2f", {nan}, "NaN"},
        // LC1 and LC2 of a value per load case.
        {"LC1: %.1f, LC2: %.1f", {1, 2}, "LC1: 1.0, LC2: 2.0"},
        // A conversion without a value stays as written; extra values are ignored.
        {"%.2f / %.2f", {1}, "1.00 / %.2f"},
        {"%.2f", {1, 2, 3}, "1.00"},
        // What the formatter does not know is never read as a conversion.
        {"%*d %n %p %q", {1, 2}, "%*d %n %p %q"},
        {"100 %", {1}, "100 %"},
        {"%", {1}, "%"},
        {"%.200f", {1}, "%.200f"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatValueLine(QString::fromUtf8(c.pattern), c.values), QString::fromUtf8(c.expected))
            << c.pattern;
}

TEST_F(ValueLine, DecimalSeparatorOfTheProgramsFormatSettings)
{
    objectstore::SetStoreLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatValueLine(QStringLiteral("%.2f"), {1.2345}), "1,23");
    objectstore::SetStoreLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(FormatValueLine(QStringLiteral("%.2f"), {1.2345}), "1.23");
}

} // namespace
} // namespace app
