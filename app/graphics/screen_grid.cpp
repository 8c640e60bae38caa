// The grid of cells that indexes the boxes, segments and faces of a view's screen.
#include "app/graphics/screen_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

namespace {

// The most cells along a side, however small a cell is asked for.
constexpr int cMaxCellsPerSide = 1024;

// Gives the number of cells along one side as ceil(length / cell), clamped to 1..cMaxCellsPerSide.
// A NaN quotient fails both tests and gives 1, and an infinite one gives the maximum. For example,
// a length of 250 with a cell of 100 gives ceil(2.5) = 3, and a length of 0 gives 1.
int CellCount(double aLength, double aCell)
{
    const double n = std::ceil(aLength / aCell);
    return n >= 1 && n <= cMaxCellsPerSide ? int(n) : n > cMaxCellsPerSide ? cMaxCellsPerSide : 1;
}

} // namespace

void TScreenGrid::Reset(const QRectF& aArea, double aCell)
{
    const QRectF area = aArea.normalized();
    // A width or height that is not finite would make the cell counts meaningless, so the grid
    // falls back to a unit area at the origin.
    FArea = std::isfinite(area.width()) && std::isfinite(area.height()) ? area : QRectF(0, 0, 1, 1);
    // A cell that is zero, negative or not finite becomes the larger side of the area, with a
    // floor of 1, so the grid is a single cell. For example, a 300 x 200 area with aCell 0 gets
    // FCell 300, which gives 1 column and 1 row.
    FCell = aCell > 0 && std::isfinite(aCell) ? aCell : std::max({FArea.width(), FArea.height(), 1.0});
    FColumns = CellCount(FArea.width(), FCell);
    FRows = CellCount(FArea.height(), FCell);
    // One list per cell, stored row by row: cell (x, y) is at y * FColumns + x, the same index
    // that Insert and Items use.
    FCells.assign(std::size_t(FColumns) * std::size_t(FRows), {});
    // The marks are regrown by Insert up to the highest item number. With FMark at 0, the next
    // visit uses 1, which never equals a freshly zeroed mark.
    FMarks.clear();
    FMark = 0;
}

void TScreenGrid::Clear()
{
    // The marks are kept, because NextMark advances on every visit and a stale mark never equals
    // the next one.
    for (std::vector<int>& cell : FCells)
        cell.clear();
}

TScreenGrid::TCells TScreenGrid::Cells(const QRectF& aBox) const
{
    const QRectF box = aBox.normalized();
    const double left = box.left(), right = box.right(), top = box.top(), bottom = box.bottom();
    // A NaN edge cannot be placed in any cell, so the whole grid is returned. Infinite edges need
    // no special case here, because index clamps them to the border cells.
    if (std::isnan(left) || std::isnan(right) || std::isnan(top) || std::isnan(bottom))
        return {0, 0, FColumns - 1, FRows - 1};
    // The cell index of a coordinate, held to the grid (a coordinate beyond it is in its border).
    const auto index = [this](double v, double origin, int count) {
        const double at = std::floor((v - origin) / FCell);
        // The index is clamped to the grid. With origin 0, a cell of 100 and 3 columns, v = 250
        // gives 2, v = -40 gives floor(-0.4) = -1 and so 0, and v = 900 gives 9 and so 2.
        return at <= 0 ? 0 : at >= count - 1 ? count - 1 : int(at);
    };
    return {index(left, FArea.left(), FColumns), index(top, FArea.top(), FRows),
            index(right, FArea.left(), FColumns), index(bottom, FArea.top(), FRows)};
}

bool TScreenGrid::Cell(const QPointF& aPoint, int& aColumn, int& aRow) const
{
    if (std::isnan(aPoint.x()) || std::isnan(aPoint.y()))
        return false;
    // The point is taken as a box of zero size, so it lands in the same cell that Cells would give
    // for that point.
    const TCells cells = Cells(QRectF(aPoint, aPoint));
    aColumn = cells.x0;
    aRow = cells.y0;
    return true;
}

TScreenGrid::TEdges TScreenGrid::CellEdges(int aColumn, int aRow) const
{
    constexpr double cEndless = std::numeric_limits<double>::infinity();
    // The border cells reach to infinity because Cells clamps everything beyond the area into
    // them. With 3 columns, a cell of 100 and left 0, column 1 spans 100..200, while column 0
    // spans -inf..100. A grid with a single column spans -inf..inf.
    return {aColumn == 0 ? -cEndless : FArea.left() + aColumn * FCell,
            aRow == 0 ? -cEndless : FArea.top() + aRow * FCell,
            aColumn == FColumns - 1 ? cEndless : FArea.left() + (aColumn + 1) * FCell,
            aRow == FRows - 1 ? cEndless : FArea.top() + (aRow + 1) * FCell};
}

void TScreenGrid::Insert(int aItem, const TCells& aCells)
{
    if (aItem < 0)
        return;
    // FMarks must cover every inserted item, because ForEachNear indexes it without a bounds
    // check. A default TCells, with x1 and y1 at -1, lists nothing.
    if (std::size_t(aItem) >= FMarks.size())
        FMarks.resize(std::size_t(aItem) + 1, 0);
    for (int y = aCells.y0; y <= aCells.y1; ++y)
        for (int x = aCells.x0; x <= aCells.x1; ++x)
            FCells[std::size_t(y) * std::size_t(FColumns) + std::size_t(x)].push_back(aItem);
}

void TScreenGrid::Near(const QRectF& aBox, std::vector<int>& aItems) const
{
    aItems.clear();
    // The visitor never stops the walk. The marks make sure that an item listed in several cells
    // is pushed only once before the sort.
    ForEachNear(aBox, [&aItems](int aItem) {
        aItems.push_back(aItem);
        return true;
    });
    std::sort(aItems.begin(), aItems.end());
}

std::uint32_t TScreenGrid::NextMark() const
{
    // FMark is mutable, so a const query can still advance the visit counter.
    if (++FMark == 0) {
        // After four billion visits the marks start again from a clean slate.
        std::fill(FMarks.begin(), FMarks.end(), 0);
        // Without the refill, an item marked 1 long ago would match the new mark 1 and be skipped.
        FMark = 1;
    }
    return FMark;
}

} // namespace app
