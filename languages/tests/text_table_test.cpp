// The reader of the text table refuses malformed tables with the line at fault.
#include "languages/lexpack.h"
#include "languages/text_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using languages::detail::ParseTextTable;
using languages::detail::TextTable;

bool Parse(const std::string& text, TextTable& table, std::string& error)
{
    std::istringstream in(text);
    return ParseTextTable(in, table, error);
}

TEST(TextTable, ReadsHeaderRowsAndUtf8)
{
    TextTable table;
    std::string error;
    ASSERT_TRUE(Parse("id\ten_gb\tes_ES\r\n20000001\tFully threaded\tRosca completa\r\n"
                      "20001208\t\xC2\xB5 \xE2\x89\xA4 0,4\t\n",
                      table, error))
        << error;
    ASSERT_EQ(table.languages.size(), 2u);
    EXPECT_EQ(table.languageIndex("es_es"), 1);
    EXPECT_EQ(table.languageIndex("it_it"), -1);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[1].id, 20001208);
    EXPECT_EQ(table.rows[1].texts[1], "");

    std::u16string decoded;
    ASSERT_TRUE(languages::detail::DecodeText(table.rows[1].texts[0], decoded));
    EXPECT_EQ(decoded, u"\u00B5 \u2264 0,4");
}

TEST(TextTable, RefusesMalformedTables)
{
    const std::string header = "id\ten\tde\n";
    const std::string afterLast = std::to_string(languages::kLastTextId + 1);
    const struct
    {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "line 0: the table is empty"},
        {"nr\ten\n", "line 1: the header must be \"id\" followed by the language columns"},
        {"id\n", "line 1: the header must be \"id\" followed by the language columns"},
        {"id\ten\tEN\n", "line 1: empty or repeated language column \"EN\""},
        {header + "20000001\tone\n", "line 2: expected 3 fields, found 2"},
        {header + "20000001\tone\ttwo\tthree\n", "line 2: expected 3 fields, found 4"},
        {header + "20000000\tone\ttwo\n", "line 2: id \"20000000\" is not a text id"},
        // The id after the last one.
        {header + afterLast + "\tone\ttwo\n", "line 2: id \"" + afterLast + "\" is not a text id"},
        {header + "-20000001\tone\ttwo\n", "line 2: id \"-20000001\" is not a text id"},
        {header + "2000000001\tone\ttwo\n", "line 2: id \"2000000001\" is not a text id"},
        {header + "20000002\ta\tb\n20000002\ta\tb\n", "line 3: id 20000002 does not follow 20000002"},
        {header + "20000002\ta\tb\n20000001\ta\tb\n", "line 3: id 20000001 does not follow 20000002"},
        {header + "20000001\ta\tb\n\n", "line 3: empty line"},
        {header + "20000001\ta\xFF\tb\n",
         "line 2: the en text is not valid UTF-8 or holds a control character"},
        {header + "20000001\ta\tb\xC3\n",
         "line 2: the de text is not valid UTF-8 or holds a control character"},
        {header + "20000001\t\xC0\xAF\tb\n",
         "line 2: the en text is not valid UTF-8 or holds a control character"},
        {header + "20000001\t\xED\xA0\x80\tb\n",
         "line 2: the en text is not valid UTF-8 or holds a control character"},
        {header + "20000001\ta\x01\tb\n",
         "line 2: the en text is not valid UTF-8 or holds a control character"},
        {header + "20000001\ta\tb\rc\n",
         "line 2: the de text is not valid UTF-8 or holds a control character"},
    };
    for (const auto& c : cases) {
        TextTable table;
        std::string error;
        EXPECT_FALSE(Parse(c.text, table, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_TRUE(table.rows.empty());
    }
}

} // namespace
