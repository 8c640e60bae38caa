// Rounding to multiples, natural text order, white-border cropping and grid heights.
#include "model/common_utils.h"

#include <gtest/gtest.h>

namespace model {
namespace {

TEST(RoundToMultiple, UpAndDownTowardsZero)
{
    EXPECT_DOUBLE_EQ(RoundUpToMultiple(5, 12.0), 15.0);
    EXPECT_DOUBLE_EQ(RoundUpToMultiple(5, 15.0), 15.0);
    EXPECT_DOUBLE_EQ(RoundUpToMultiple(1, 2.01), 3.0);
    // 5 × trunc(12.9 / 5) = 5 × trunc(2.58) = 10; 5 × trunc(-2.58) = -10.
    EXPECT_DOUBLE_EQ(RoundDownToMultiple(5, 12.9), 10.0);
    EXPECT_DOUBLE_EQ(RoundDownToMultiple(5, -12.9), -10.0);
    // Spacings in whole centimetres: 100 × 1.15 is 114.99999999999999 in binary and stays 115; a
    // value really below a multiple still goes down.
    EXPECT_EQ(RoundDownToMultiple(5, 100 * 1.15), 115.0);
    EXPECT_EQ(RoundDownToMultiple(5, 100 * 0.35), 35.0);
    EXPECT_EQ(RoundDownToMultiple(5, 114.99), 110.0);
    // 5 × ceil(-2.58) = -10.
    EXPECT_DOUBLE_EQ(RoundUpToMultiple(5, -12.9), -10.0);
}

TEST(IfThen, PicksByCondition)
{
    EXPECT_DOUBLE_EQ(IfThenFloat(true, 1.5, 2.5), 1.5);
    EXPECT_EQ(IfThenInt(false, 1, 2), 2);
    EXPECT_EQ(IfThenStr(false, "a", "b"), "b");
}

struct NaturalCase
{
    const char* left;
    const char* right;
    int expected;
};

TEST(CompareTextNatural, OrdersNamesNaturally)
{
    const NaturalCase cases[] = {
        {"Screw 9", "Screw 10", -1},
        {"SCREW 9", "screw 10", -1},
        {"screw 9", "SCREW 10", -1},
        {"a10bx", "a10cx", -1}, // the character after equal numbers decides
        {"abc", "ABC", 0},
        {"a1", "a1x", -1},
        {"", "a", -1},
        {"", "", 0},
        {"Tegmo 20 mm", "Tegmo 35 - 60 mm", -1},
        {"Brisal 100 - 200 mm", "Brisal 35 - 80 mm", 1},
        {"8x100", "8x80", 1},
        // The last characters are compared too: a shorter text is not smaller for being short.
        {"ac", "abd", 1},
        {"az", "aya", 1},
        // Numbers longer than 64 bits keep their order.
        {"x123456789012345678901234", "x99", 1},
        {"x007", "x7", 0},
        // Non-ASCII letters compare by code unit, without case folding.
        {"Ä", "ä", -1},
    };
    for (const NaturalCase& c : cases) {
        const QString left = QString::fromUtf8(c.left);
        const QString right = QString::fromUtf8(c.right);
        EXPECT_EQ(CompareTextNatural(left, right), c.expected) << c.left << " | " << c.right;
        EXPECT_EQ(CompareTextNatural(right, left), -c.expected) << c.right << " | " << c.left;
    }
}

TBitmap24 WhiteBitmap(int width, int height)
{
    TBitmap24 bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.bits.assign(std::size_t(width) * std::size_t(height) * 3, 255);
    return bitmap;
}

void SetBgr(TBitmap24& bitmap, int x, int y, std::uint8_t b, std::uint8_t g, std::uint8_t r)
{
    std::uint8_t* pixel =
        bitmap.bits.data() + (std::size_t(y) * std::size_t(bitmap.width) + std::size_t(x)) * 3;
    pixel[0] = b;
    pixel[1] = g;
    pixel[2] = r;
}

TEST(TextIgnoringAsciiCase, ComparesAsTheFoldedTexts)
{
    const struct
    {
        const char* left;
        const char* right;
        int order;
    } cases[] = {
        {"abc", "ABC", 0}, {"a", "B", -1},          {"ab", "abc", -1},
        {"abc", "AB", 1},  {"[", "a", -1}, // '[' (0x5B) stands before the folded 'a' (0x61), though after 'A'
        {"_", "A", -1},    {"\u00e4", "\u00c4", 1}, // only A to Z fold
        {"", "", 0},
    };
    for (const auto& c : cases) {
        const QString left = QString::fromUtf8(c.left);
        const QString right = QString::fromUtf8(c.right);
        EXPECT_EQ(CompareTextIgnoringAsciiCase(left, right), c.order) << c.left << " " << c.right;
        EXPECT_EQ(CompareTextIgnoringAsciiCase(right, left), -c.order) << c.left << " " << c.right;
        EXPECT_EQ(SameTextIgnoringAsciiCase(left, right), c.order == 0) << c.left << " " << c.right;
        if (c.order == 0) {
            EXPECT_EQ(HashIgnoringAsciiCase(left), HashIgnoringAsciiCase(right)) << c.left;
        }
    }
}

TEST(CropBitmapWhiteBorder, AllWhiteStaysAsItIs)
{
    TBitmap24 bitmap = WhiteBitmap(4, 3);
    CropBitmapWhiteBorder(bitmap);
    EXPECT_EQ(bitmap.width, 4);
    EXPECT_EQ(bitmap.height, 3);
    EXPECT_EQ(bitmap.bits.size(), 36u);
}

TEST(CropBitmapWhiteBorder, OneBlackPixelGivesOnePixel)
{
    TBitmap24 bitmap = WhiteBitmap(4, 3);
    SetBgr(bitmap, 2, 1, 0, 0, 0);
    CropBitmapWhiteBorder(bitmap);
    EXPECT_EQ(bitmap.width, 1);
    EXPECT_EQ(bitmap.height, 1);
    EXPECT_EQ(bitmap.bits, (std::vector<std::uint8_t>{0, 0, 0}));
}

TEST(CropBitmapWhiteBorder, KeepsTheRectangleAroundEveryNonWhitePixel)
{
    // Non-white at (1, 0) (one channel below 255 is enough) and (2, 2): the rectangle is columns
    // 1..2, rows 0..2, moved to the top-left corner.
    TBitmap24 bitmap = WhiteBitmap(5, 4);
    SetBgr(bitmap, 1, 0, 255, 254, 255);
    SetBgr(bitmap, 2, 2, 10, 20, 30);
    CropBitmapWhiteBorder(bitmap);
    ASSERT_EQ(bitmap.width, 2);
    ASSERT_EQ(bitmap.height, 3);
    const std::vector<std::uint8_t> expected = {
        255, 254, 255, 255, 255, 255, // row 0
        255, 255, 255, 255, 255, 255, // row 1
        255, 255, 255, 10,  20,  30,  // row 2
    };
    EXPECT_EQ(bitmap.bits, expected);
}

TEST(GetGridViewHeight, RowsGridLinesGroupBoxAndHeader)
{
    TGridViewMetrics view;
    view.rowHeights = {20, 22, 20};
    view.gridLineWidth = 1;
    view.groupByBoxVisible = true;
    view.groupByBoxHeight = 30;
    view.headerHeight = 25;
    // Two rows: 20 + 1 + 22, then box and header: 43 + 30 + 25 = 98.
    EXPECT_EQ(GetGridViewHeight(view, 2), 98);
    // Five rows asked, three there: 20 + 1 + 22 + 1 + 20 + 1 (a line after the last row too) = 65,
    // + 55 = 120.
    EXPECT_EQ(GetGridViewHeight(view, 5), 120);
    view.groupByBoxVisible = false;
    EXPECT_EQ(GetGridViewHeight(view, 0), 25);
}

} // namespace
} // namespace model
