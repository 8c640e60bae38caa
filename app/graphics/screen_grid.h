// A uniform grid of cells over a part of the screen, each cell listing the items (boxes, segments,
// faces) that may lie in it: a box asks only the items of the cells it covers, so a text's layout
// meets only what lies near it.
#pragma once

#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <vector>

namespace app {

class TScreenGrid
{
public:
    // A cell range, inclusive at both ends.
    struct TCells
    {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    };

    // A grid over aArea in square cells of aCell pixels (at least one cell each way); forgets every
    // item. What lies beyond the area falls into the cells of its border, which reach out without end.
    void Reset(const QRectF& aArea, double aCell);
    // Forgets every item, keeps the cells.
    void Clear();
    bool IsSet() const { return FColumns > 0; }

    // The cells a box covers (its edges included); every cell for a box with a coordinate that is not
    // a number.
    TCells Cells(const QRectF& aBox) const;
    // The cell of a point; false for a point with a coordinate that is not a number.
    bool Cell(const QPointF& aPoint, int& aColumn, int& aRow) const;
    // The edges of a cell; those of the border reach out without end (infinite).
    struct TEdges
    {
        double left, top, right, bottom;
    };
    TEdges CellEdges(int aColumn, int aRow) const;

    // Lists the item in every cell of aCells; the items of a cell stay in the order they came.
    void Insert(int aItem, const TCells& aCells);
    void Insert(int aItem, const QRectF& aBox) { Insert(aItem, Cells(aBox)); }
    const std::vector<int>& Items(int aColumn, int aRow) const
    {
        return FCells[std::size_t(aRow) * std::size_t(FColumns) + std::size_t(aColumn)];
    }

    // Calls aVisit(item) once for each item listed in the cells of aBox, an item listed in several
    // of them once, until it returns false; false then.
    template <class Visit> bool ForEachNear(const QRectF& aBox, Visit&& aVisit) const
    {
        const TCells cells = Cells(aBox);
        const std::uint32_t mark = NextMark();
        for (int y = cells.y0; y <= cells.y1; ++y)
            for (int x = cells.x0; x <= cells.x1; ++x)
                for (const int item : Items(x, y)) {
                    if (FMarks[std::size_t(item)] == mark)
                        continue;
                    FMarks[std::size_t(item)] = mark;
                    if (!aVisit(item))
                        return false;
                }
        return true;
    }
    // The items listed in the cells of aBox, each once, in ascending order.
    void Near(const QRectF& aBox, std::vector<int>& aItems) const;

private:
    std::uint32_t NextMark() const;

    QRectF FArea;
    double FCell = 1;
    int FColumns = 0, FRows = 0;
    std::vector<std::vector<int>> FCells;
    // The last visit that met each item, so that one in several cells is visited once.
    mutable std::vector<std::uint32_t> FMarks;
    mutable std::uint32_t FMark = 0;
};

} // namespace app
