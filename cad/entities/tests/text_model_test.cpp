// Tests of the formatted-text model without fonts: line spacing, descriptions and their binary
// record, items and lists, and the format-code parser.
#include "cad/entities/gl_text_ac_text_parser.h"
#include "cad/entities/glkrv_text.h"
#include "core/objectstore/store_stream.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace cad {
namespace {

// Each value setter picks the matching style and each style setter fills in the matching value.
// Every call that alters the pair raises OnChange once. The count is traced below: four values,
// then four style or value calls, then two calls that the test expects to stay silent.
TEST(TextLineSpace, EachSetterDerivesTheOther)
{
    TGLTextLineSpace s;
    int changes = 0;
    s.OnChange = [&] { ++changes; };
    EXPECT_EQ(s.SpaceValue(), 1.0);
    EXPECT_EQ(s.SpaceStyle(), lssOne);

    struct ValueCase
    {
        double value;
        TGLTextLineSpaceStyle style;
    };
    // Each value differs from the one before it, starting from the default 1.0, so all four calls
    // notify. 1.2 has no named style and maps to lssAsDefinied.
    for (const ValueCase& c : {ValueCase{1.5, lssOneAndAHalf}, ValueCase{1.2, lssAsDefinied},
                               ValueCase{2.0, lssTwo}, ValueCase{1.0, lssOne}}) {
        s.SetSpaceValue(c.value);
        EXPECT_EQ(s.SpaceStyle(), c.style) << c.value;
    }
    EXPECT_EQ(changes, 4);

    // This call is change 5 and sets the value to 2.0. SetSpaceValue(1.2) is change 6,
    // lssOneAndAHalf is change 7 and the final lssAsDefinied is change 8.
    s.SetSpaceStyle(lssTwo);
    EXPECT_EQ(s.SpaceValue(), 2.0);
    s.SetSpaceValue(1.2);
    s.SetSpaceStyle(lssAsDefinied); // already so: nothing
    s.SetSpaceStyle(lssOneAndAHalf);
    // Returning to lssAsDefinied keeps the value that lssOneAndAHalf set (1.5); it does not
    // restore the earlier 1.2.
    s.SetSpaceStyle(lssAsDefinied);
    EXPECT_EQ(s.SpaceValue(), 1.5); // kept
    EXPECT_EQ(changes, 8);
    // The value is already 1.5, and the test expects neither this call nor the type change to
    // raise OnChange.
    s.SetSpaceValue(1.5);
    s.SetSpaceType(lstExact);
    EXPECT_EQ(changes, 8);

    TGLTextLineSpace copy;
    copy.SetSpaceType(lstMinimum);
    // Assign copies the value and the style into a target whose type was set beforehand, so the
    // kept type can be seen.
    copy.Assign(s);
    EXPECT_EQ(copy.SpaceValue(), 1.5);
    EXPECT_EQ(copy.SpaceStyle(), lssAsDefinied);
    EXPECT_EQ(copy.SpaceType(), lstMinimum); // the type is not copied
}

// Assign takes the font name, style, height and vertical offset from a, while b keeps its own
// green colour 0x00FF00 instead of a's 0x0000FF.
TEST(TextDescription, AssignKeepsTheOwnColour)
{
    TGLTextDescription a, b;
    // These are the defaults of a fresh description, which the record and parser tests rely on.
    EXPECT_EQ(a.Fontname(), "Arial");
    EXPECT_EQ(a.TextHeight(), 8.0);
    EXPECT_EQ(a.VertAdjust(), vaBaseLine);
    a.SetFontname("Times New Roman");
    a.SetTextStyle({fsItalic});
    a.SetTextHeight(2.5);
    a.SetVerticalOffset(0.6);
    a.SetFontColor(0x0000FF);
    b.SetFontColor(0x00FF00);
    b.Assign(a);
    EXPECT_EQ(b.Fontname(), "Times New Roman");
    EXPECT_EQ(b.TextStyle(), TFontStyles({fsItalic}));
    EXPECT_EQ(b.TextHeight(), 2.5);
    EXPECT_EQ(b.VerticalOffset(), 0.6);
    EXPECT_EQ(b.FontColor(), TColor(0x00FF00));
}

// Serialises one description through WriteData into a fresh byte array, for comparison with the
// golden record.
QByteArray DescriptionRecord(const TGLTextDescription& d)
{
    QByteArray bytes;
    objectstore::TStoreWriter w(bytes);
    d.WriteData(w);
    return bytes;
}

// Bold and italic "Arial", height 2.5, vertical adjustment centre, red.
const unsigned char cGoldenRecord[] = {
    0x01, 0x00, 0x00, 0x00,                                 // version 1
    0x03,                                                   // bold | italic
    0x0A, 0x00, 0x00, 0x00,                                 // 10 bytes of name
    'A',  0,    'r',  0,    'i',  0,    'a',  0,    'l', 0, // UTF-16LE
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x40,         // 2.5
    0x01,                                                   // vaCenter
    0xFF, 0x00, 0x00, 0x00,                                 // 0x0000FF
};

// The written bytes must equal the golden record exactly. Reading them back must then overwrite a
// description preset to another font name.
TEST(TextDescription, RecordBytesAndRoundTrip)
{
    TGLTextDescription d;
    d.SetTextStyle({fsBold, fsItalic});
    d.SetTextHeight(2.5);
    d.SetVertAdjust(vaCenter);
    d.SetFontColor(0x0000FF);
    // The vertical offset is not written, so the description read back keeps offset 0 at the end
    // of the test.
    d.SetVerticalOffset(-0.6); // not part of the record
    const QByteArray bytes = DescriptionRecord(d);
    EXPECT_EQ(bytes, QByteArray(reinterpret_cast<const char*>(cGoldenRecord), sizeof cGoldenRecord));

    TGLTextDescription back;
    // The preset name proves that ReadData replaces the font name rather than leaving it as it
    // was.
    back.SetFontname("Times New Roman");
    objectstore::TStoreReader r(bytes);
    QString error;
    ASSERT_TRUE(back.ReadData(r, &error)) << error.toStdString();
    // atEnd shows that the reader consumed exactly the record and nothing more.
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back.Fontname(), "Arial");
    EXPECT_EQ(back.TextStyle(), TFontStyles({fsBold, fsItalic}));
    EXPECT_EQ(back.TextHeight(), 2.5);
    EXPECT_EQ(back.VertAdjust(), vaCenter);
    EXPECT_EQ(back.FontColor(), TColor(0x0000FF));
    EXPECT_EQ(back.VerticalOffset(), 0);
}

// Each faulty variant must be refused with error text. The reader may not move beyond the field at
// fault, and the preset name and height must survive. The one accepted case, version 2, reads
// nothing past the version.
TEST(TextDescription, FaultyRecordsAreRefusedWithoutReadingOn)
{
    const QByteArray good(reinterpret_cast<const char*>(cGoldenRecord), sizeof cGoldenRecord);
    // Overwrites the name length, whose four bytes start at offset 5 (four version bytes plus one
    // style byte). The name itself therefore starts at 9.
    auto withNameLength = [&](std::int32_t n) {
        QByteArray b = good;
        objectstore::TStoreWriter w(b);
        w.seek(5);
        w.writeI32(n);
        return b;
    };
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool accepted;
        // Where the reader stands afterwards: nothing past the faulty field is read.
        qsizetype position;
    };
    // The golden record is 32 bytes. "name past the end" claims 23 + 2 = 25 bytes where only 23
    // follow offset 9. "cut before the colour" keeps 30 bytes, so the colour at 28 is incomplete.
    const Case cases[] = {
        {"huge name length", withNameLength(0x7FFFFFFF), false, 9},
        {"negative name length", withNameLength(-2), false, 9},
        {"odd name length", withNameLength(3), false, 9},
        {"name past the end", withNameLength(good.size() - 9 + 2), false, 9},
        {"cut before the colour", good.left(good.size() - 2), false, good.size() - 2},
        {"cut in the version", good.left(3), false, 3},
        {"vertical adjustment 9",
         [&] {
             QByteArray b = good;
             // Offset size - 5 is the vertical-adjustment byte, just before the four colour bytes;
             // 9 is outside the adjustments the reader accepts.
             b[good.size() - 5] = 9;
             return b;
         }(),
         false, good.size()},
        {"version 2: nothing more is read",
         [&] {
             QByteArray b = good;
             // With version 2 the reader accepts the record after the 4-byte version and reads on
             // no further, so the description keeps its preset values.
             b[0] = 2;
             return b;
         }(),
         true, 4},
    };
    for (const Case& c : cases) {
        TGLTextDescription d;
        d.SetFontname("Liberation");
        d.SetTextHeight(3);
        objectstore::TStoreReader r(c.bytes);
        QString error;
        EXPECT_EQ(d.ReadData(r, &error), c.accepted) << c.name;
        EXPECT_EQ(error.isEmpty(), c.accepted) << c.name;
        // EXPECT_LE allows the reader to stop before the limit; it may not stand past it.
        EXPECT_LE(r.pos(), c.position) << c.name;
        EXPECT_EQ(d.Fontname(), "Liberation") << c.name;
        EXPECT_EQ(d.TextHeight(), 3) << c.name;
    }
}

// An empty item's range starts inverted (INT_MAX, -INT_MAX) so the first character sets both ends.
// For "bA~" the lowest code is 'A' (65) and the highest is '~' (126).
TEST(TextItems, CharRangeAndListPattern)
{
    TGLTextItem item;
    EXPECT_EQ(item.CharRange().FirstChar, INT_MAX);
    EXPECT_EQ(item.CharRange().LastChar, -INT_MAX);
    item.SetText("bA~");
    EXPECT_EQ(item.CharRange().FirstChar, 'A');
    EXPECT_EQ(item.CharRange().LastChar, '~');

    TGLTextLines lines;
    int changes = 0;
    lines.OnChange = [&] { ++changes; };
    // The four calls from AddNew to SetTextHeight are expected to raise four notifications in all,
    // including the one from the nested description.
    TGLTextItemList* line = lines.AddNew();
    TGLTextItem* a = line->AddNew();
    a->SetText("a");
    a->TextDescription().SetTextHeight(3); // the description's change reaches the lines
    EXPECT_EQ(changes, 4);
    // Adding null returns -1, and GetItem outside 0..Count-1 returns null. Deleting a nonexistent
    // index leaves the count of changes at 4.
    EXPECT_EQ(line->Add(nullptr), -1);
    EXPECT_EQ(line->GetItem(-1), nullptr);
    EXPECT_EQ(line->GetItem(1), nullptr);
    line->Delete(5);
    EXPECT_EQ(changes, 4);

    TGLTextLines copy;
    // Assign builds new lines and items, so later deletions in the source leave the copy whole.
    copy.Assign(lines);
    ASSERT_EQ(copy.Count(), 1);
    ASSERT_EQ(copy.GetItem(0)->Count(), 1);
    EXPECT_EQ(copy.GetItem(0)->GetItem(0)->Text(), "a");
    EXPECT_EQ(copy.GetItem(0)->GetItem(0)->TextDescription().TextHeight(), 3);
    EXPECT_NE(copy.GetItem(0)->GetItem(0), a); // a deep copy
    line->Delete(a);
    EXPECT_EQ(line->Count(), 0);
    EXPECT_EQ(copy.GetItem(0)->Count(), 1);
}

// The lines of a parse as texts of their items.
std::vector<std::vector<QString>> ItemTexts(const TGLTextLines& lines)
{
    std::vector<std::vector<QString>> result;
    // Each line of the parse becomes one vector of item texts, so an empty line shows as an empty
    // vector.
    for (const auto& line : lines) {
        result.emplace_back();
        for (const auto& item : *line)
            result.back().push_back(item->Text());
    }
    return result;
}

// The parser fills fresh lines from the given start height; a start of 0 yields the default height
// 8, as the height cases show.
std::unique_ptr<TGLTextLines> Parse(const QString& text, double startHeight = 0)
{
    auto lines = std::make_unique<TGLTextLines>();
    TGLTextACTextParser parser;
    parser.Parse(text, startHeight, lines.get());
    return lines;
}

// GetItem returns null out of range, so callers assert the shape of the parse before using this.
const TGLTextItem& Item(const TGLTextLines& lines, int line, int item)
{
    return *lines.GetItem(line)->GetItem(item);
}

TEST(TextParser, LinesAndItems)
{
    using Lines = std::vector<std::vector<QString>>;
    struct Case
    {
        QString text;
        Lines lines;
    };
    const Case cases[] = {
        {"ab cd", {{"ab ", "cd"}}},
        {"a\\Pb", {{"a"}, {"b"}}},
        {"a\\{b", {{"a{", "b"}}},
        {"a\\\\b", {{"a\\", "b"}}},
        {"a\\}b\\P", {{"a}", "b"}, {}}},
        {"", {{}}},
        {"\\Q12;a", {{"a"}}},
        {"\\A1;a", {{"a"}}},
        // Tracking and width factor read their argument and ignore it.
        {"\\T1.2;\\W0.8;a", {{"a"}}},
        {"a\\~b", {{"a", " ", "b"}}},
        {"}a{b}c", {{"a", "b", "c"}}},
        {"%%c12 %%d", {{QString(QChar(0x00D8)), "12 ", QString(QChar(0x00B0))}}},
        {"5% %%p1 %%%", {{"5%", " ", QString(QChar(0x00B1)), "1 ", "%"}}},
        {"a\\Lb\\lc", {{"a", "b", "c"}}},
        {"x\\Q", {{"x"}}},
        {"x\\", {{"x"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemTexts(*Parse(c.text)), c.lines) << c.text.toStdString();
}

// \H3; sets 3. \H0.5x; multiplies the current 4 to give 2. An unreadable argument such as "abc" or
// an empty one gives 8, while "x" alone keeps 4. "2,5" reads as 2.5. \H1.5;\H2x; gives 1.5 × 2 =
// 3.
TEST(TextParser, HeightCodes)
{
    struct Case
    {
        QString text;
        double start;
        double height; // of the item "a"
    };
    const Case cases[] = {
        {"\\H3;a", 0, 3}, {"\\H0.5x;a", 4, 2}, {"\\Habc;a", 4, 8},
        {"\\Hx;a", 4, 4}, {"\\H;a", 4, 8},     {"\\H2,5;a", 0, 2.5},
        {"a", 0, 8},      {"a", 2.5, 2.5},     {"\\H1.5;\\H2x;a", 0, 3},
    };
    for (const Case& c : cases) {
        const auto lines = Parse(c.text, c.start);
        EXPECT_DOUBLE_EQ(Item(*lines, 0, 0).TextDescription().TextHeight(), c.height) << c.text.toStdString();
    }

    // The height of a section ends with it.
    const auto section = Parse("{\\H2x;w1} w2", 2.5);
    const TGLTextLines& lines = *section;
    ASSERT_EQ(ItemTexts(lines), (std::vector<std::vector<QString>>{{"w1", " ", "w2"}}));
    EXPECT_EQ(Item(lines, 0, 0).TextDescription().TextHeight(), 5.0);
    EXPECT_EQ(Item(lines, 0, 2).TextDescription().TextHeight(), 2.5);
}

// \C reads a palette index, so 1 gives 0x0000FF, 5 gives 0xFF0000, 7 gives black and 8 gives
// 0x808080. 300, -3 and "red" all give 0xFFFFFF, and a text with no colour code is black.
TEST(TextParser, ColourFontStyleAndStackCodes)
{
    struct ColourCase
    {
        const char* text;
        TColor colour; // 0x00BBGGRR
    };
    for (const ColourCase& c :
         {ColourCase{"\\C1;a", 0x0000FF}, ColourCase{"\\C300;a", 0xFFFFFF}, ColourCase{"\\C-3;a", 0xFFFFFF},
          ColourCase{"\\Cred;a", 0xFFFFFF}, ColourCase{"\\C7;a", 0x000000}, ColourCase{"\\C8;a", 0x808080},
          ColourCase{"\\C5;a", 0xFF0000}, ColourCase{"a", 0x000000}})
        EXPECT_EQ(Item(*Parse(c.text), 0, 0).TextDescription().FontColor(), c.colour) << c.text;

    // The first \F sets the name with bold on and italic off. "\F|i1;" keeps the name and the bold
    // and adds italic. "\f|b0;" turns bold off and leaves italic.
    const auto fontsLines = Parse("\\FTimes New Roman|b1|i0;a\\F|i1;b\\f|b0;c");
    const TGLTextLines& fonts = *fontsLines;
    const TGLTextDescription& a = Item(fonts, 0, 0).TextDescription();
    EXPECT_EQ(a.Fontname(), "Times New Roman");
    EXPECT_EQ(a.TextStyle(), TFontStyles({fsBold}));
    EXPECT_EQ(Item(fonts, 0, 1).TextDescription().TextStyle(), TFontStyles({fsBold, fsItalic}));
    EXPECT_EQ(Item(fonts, 0, 1).TextDescription().Fontname(), "Times New Roman");
    EXPECT_EQ(Item(fonts, 0, 2).TextDescription().TextStyle(), TFontStyles({fsItalic}));

    // \L/\l and \O/\o switch underline and strike-out on and off. After both are off, %%u and then
    // %%o turn them on again one after the other.
    const auto stylesLines = Parse("\\La\\Ob\\l\\oc%%ud%%oe");
    const TGLTextLines& styles = *stylesLines;
    EXPECT_EQ(Item(styles, 0, 0).TextDescription().TextStyle(), TFontStyles({fsUnderline}));
    EXPECT_EQ(Item(styles, 0, 1).TextDescription().TextStyle(), TFontStyles({fsUnderline, fsStrikeOut}));
    EXPECT_TRUE(Item(styles, 0, 2).TextDescription().TextStyle().Empty());
    EXPECT_EQ(Item(styles, 0, 3).TextDescription().TextStyle(), TFontStyles({fsUnderline}));
    EXPECT_EQ(Item(styles, 0, 4).TextDescription().TextStyle(), TFontStyles({fsUnderline, fsStrikeOut}));

    // "\S^ 2;" yields the item "2" lowered by 0.6. "\S3^ ^ 4;" yields one item "3^ 4" raised by
    // 0.6. Items after a stack return to offset 0.
    const auto stackedLines = Parse("x{\\S^ 2;} y{\\S3^ ^ 4;}z");
    const TGLTextLines& stacked = *stackedLines;
    ASSERT_EQ(ItemTexts(stacked), (std::vector<std::vector<QString>>{{"x", "2", " ", "y", "3^ 4", "z"}}));
    EXPECT_EQ(Item(stacked, 0, 0).TextDescription().VerticalOffset(), 0);
    EXPECT_EQ(Item(stacked, 0, 1).TextDescription().VerticalOffset(), -0.6);
    EXPECT_EQ(Item(stacked, 0, 2).TextDescription().VerticalOffset(), 0);
    EXPECT_EQ(Item(stacked, 0, 4).TextDescription().VerticalOffset(), 0.6);
    EXPECT_EQ(Item(stacked, 0, 5).TextDescription().VerticalOffset(), 0);
}

// BeginAbschnitt keeps the current description, including its colour. EndAbschnitt restores the
// height saved at the start (8). An EndAbschnitt with no open section is ignored.
TEST(TextParser, SectionsSaveAndRestoreTheDescription)
{
    TGLTextCurrentParseResult state;
    // PaletteColor(1) yields 0x0000FF, the same colour as the code \C1.
    state.TextDescription().SetFontColor(TGLTextACTextParser::PaletteColor(1));
    state.BeginAbschnitt();
    EXPECT_EQ(state.TextDescription().FontColor(), TColor(0x0000FF));
    state.TextDescription().SetTextHeight(1);
    state.EndAbschnitt();
    state.EndAbschnitt(); // none open: nothing
    EXPECT_EQ(state.TextDescription().TextHeight(), 8.0);
    EXPECT_EQ(state.OpenSections(), 0);
}

} // namespace
} // namespace cad
