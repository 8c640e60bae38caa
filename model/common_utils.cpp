// Conditional values, rounding, natural text order, white-border cropping and grid heights.
#include "model/common_utils.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace model {

double RoundUpToMultiple(std::int32_t step, double value)
{
    return step * std::ceil(value / step);
}

double RoundDownToMultiple(std::int32_t step, double value)
{
    // A quotient within rounding noise of a whole number is that number: 100 × 1.15 is
    // 114.99999999999999 in binary, and 115 / 5 must give 23, not 22.
    double quotient = value / step;
    const double whole = std::round(quotient);
    if (std::fabs(quotient - whole) <= 1e-9 * std::max(1.0, std::fabs(whole)))
        quotient = whole;
    return step * std::trunc(quotient);
}

QString FoldAsciiCase(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(char16_t(c.unicode() + (u'a' - u'A')));
    }
    return folded;
}

namespace {

char16_t foldedUnit(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
}

} // namespace

int CompareTextIgnoringAsciiCase(const QString& left, const QString& right)
{
    // Unit by unit, without folded copies: the same order as comparing FoldAsciiCase of both.
    const qsizetype common = std::min(left.size(), right.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t l = foldedUnit(left[i]);
        const char16_t r = foldedUnit(right[i]);
        if (l != r)
            return l < r ? -1 : 1;
    }
    return (left.size() > right.size()) - (left.size() < right.size());
}

bool SameTextIgnoringAsciiCase(const QString& left, const QString& right)
{
    return left.size() == right.size() && CompareTextIgnoringAsciiCase(left, right) == 0;
}

std::size_t HashIgnoringAsciiCase(const QString& text)
{
    // FNV-1a over the folded units.
    std::size_t hash = 14695981039346656037ull;
    for (const QChar c : text) {
        hash ^= foldedUnit(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

namespace {

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

int Sign(qsizetype value)
{
    return (value > 0) - (value < 0);
}

// Compares the digit runs at the starts of a and b by value and advances both past them. The
// runs are compared as digit strings (leading zeros dropped, then length, then digits), so
// numbers of any length keep their order.
int CompareNumberRuns(QStringView& a, QStringView& b)
{
    auto cut = [](QStringView& text) {
        qsizetype end = 0;
        while (end < text.size() && IsDigit(text[end].unicode()))
            ++end;
        QStringView run = text.first(end);
        text = text.sliced(end);
        while (run.size() > 1 && run.front() == u'0')
            run = run.sliced(1);
        return run;
    };
    const QStringView runA = cut(a);
    const QStringView runB = cut(b);
    if (runA.size() != runB.size())
        return Sign(runA.size() - runB.size());
    for (qsizetype i = 0; i < runA.size(); ++i) {
        if (runA[i] != runB[i])
            return Sign(runA[i].unicode() - runB[i].unicode());
    }
    return 0;
}

} // namespace

int CompareTextNatural(const QString& text1, const QString& text2)
{
    const QString folded1 = FoldAsciiCase(text1);
    const QString folded2 = FoldAsciiCase(text2);
    QStringView a(folded1);
    QStringView b(folded2);
    // Characters and numbers are compared from the front until one text runs out; the rest is
    // decided by what is left, so a text that is a start of the other comes first.
    while (!a.isEmpty() && !b.isEmpty()) {
        int result = 0;
        if (IsDigit(a.front().unicode()) && IsDigit(b.front().unicode())) {
            result = CompareNumberRuns(a, b);
        } else {
            result = Sign(a.front().unicode() - b.front().unicode());
            a = a.sliced(1);
            b = b.sliced(1);
        }
        if (result != 0)
            return result;
    }
    return Sign(a.size() - b.size());
}

void CropBitmapWhiteBorder(TBitmap24& bitmap)
{
    const int width = bitmap.width;
    const int height = bitmap.height;
    if (width <= 0 || height <= 0 || bitmap.bits.size() < std::size_t(width) * std::size_t(height) * 3)
        return;
    int left = width - 1;
    int right = 0;
    int top = height - 1;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = bitmap.bits.data() + std::size_t(y) * std::size_t(width) * 3;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* pixel = row + std::size_t(x) * 3;
            if (std::min({pixel[0], pixel[1], pixel[2]}) == 255)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left || bottom < top)
        return;
    const int newWidth = right - left + 1;
    const int newHeight = bottom - top + 1;
    // Row by row to the top-left corner; the target row never lies after its source row, so each
    // copy reads bytes that are not yet overwritten (memmove handles the overlap within a row).
    for (int y = 0; y < newHeight; ++y) {
        const std::size_t from = (std::size_t(y + top) * std::size_t(width) + std::size_t(left)) * 3;
        const std::size_t to = std::size_t(y) * std::size_t(newWidth) * 3;
        std::memmove(bitmap.bits.data() + to, bitmap.bits.data() + from, std::size_t(newWidth) * 3);
    }
    bitmap.width = newWidth;
    bitmap.height = newHeight;
    bitmap.bits.resize(std::size_t(newWidth) * std::size_t(newHeight) * 3);
}

int GetGridViewHeight(const TGridViewMetrics& view, int rowCount)
{
    const int rows = std::min<qsizetype>(rowCount, qsizetype(view.rowHeights.size()));
    int height = 0;
    for (int i = 0; i < rows; ++i) {
        height += view.rowHeights[std::size_t(i)];
        if (i < rowCount - 1)
            height += view.gridLineWidth;
    }
    if (view.groupByBoxVisible)
        height += view.groupByBoxHeight;
    return height + view.headerHeight;
}

} // namespace model
