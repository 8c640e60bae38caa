// Small operations that many forms and calculations share: conditional values, rounding to a
// multiple of a step, the natural text order of grid columns, cropping of rendered bitmaps and the
// height of a grid that shows a given number of rows.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace model {

inline double IfThenFloat(bool condition, double whenTrue, double whenFalse)
{
    return condition ? whenTrue : whenFalse;
}

inline std::int32_t IfThenInt(bool condition, std::int32_t whenTrue, std::int32_t whenFalse)
{
    return condition ? whenTrue : whenFalse;
}

inline QString IfThenStr(bool condition, const QString& whenTrue, const QString& whenFalse)
{
    return condition ? whenTrue : whenFalse;
}

// step × the smallest integer not below value ÷ step. The step must not be 0.
double RoundUpToMultiple(std::int32_t step, double value);
// step × the integer part of value ÷ step, truncated towards zero (so -12.9 goes to -10 for step 5).
// A quotient within 1e-9 of a whole number counts as that number, so decimal values keep their
// multiple (100 × 1.15 gives 115, not 110). The step must not be 0.
double RoundDownToMultiple(std::int32_t step, double value);

// The text with the ASCII letters A to Z in lower case; every other character unchanged.
QString FoldAsciiCase(const QString& text);
// -1, 0 or 1: the two texts compared by UTF-16 code units after FoldAsciiCase.
int CompareTextIgnoringAsciiCase(const QString& left, const QString& right);
bool SameTextIgnoringAsciiCase(const QString& left, const QString& right);
// A hash that agrees with SameTextIgnoringAsciiCase.
std::size_t HashIgnoringAsciiCase(const QString& text);

// Natural order of two texts: -1, 0 or 1. ASCII letters compare without regard to case, other
// characters by their UTF-16 code units, and runs of decimal digits by their numeric value
// ("a9" before "a10"); a text that is a start of the other comes first.
int CompareTextNatural(const QString& text1, const QString& text2);

// A bitmap in 24-bit pixel format: rows of width × 3 bytes (blue, green, red), top row first,
// without padding.
struct TBitmap24
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bits;
};

// Crops the bitmap to the smallest rectangle that holds every pixel that is not pure white; an
// all-white or empty bitmap stays as it is.
void CropBitmapWhiteBorder(TBitmap24& bitmap);

// What the height of a grid view depends on: the data height of each of its rows, in pixels,
// the width of the grid line drawn between rows, the group-by box (when shown) and the column
// header.
struct TGridViewMetrics
{
    std::vector<int> rowHeights;
    int gridLineWidth = 0;
    bool groupByBoxVisible = false;
    int groupByBoxHeight = 0;
    int headerHeight = 0;
};

// The height in pixels the view needs to show rowCount rows with its header and, when shown, its
// group-by box. Rows beyond the view's data are not counted, but the grid line after the last
// data row is, when more rows were asked for.
int GetGridViewHeight(const TGridViewMetrics& view, int rowCount);

} // namespace model
