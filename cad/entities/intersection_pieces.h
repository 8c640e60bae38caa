// Internal to the intersection routines: entities brought into world coordinates (block
// placement included) and cut into straight segments and bulge arcs.
#pragma once

#include "cad/geometry/points.h"

#include <vector>

namespace cad {

class T3DFace_;
class TCAD_Entity;
class TLWPolyline_;
class TPoint3DList;
class TPolyline_;
class TVertexList;

namespace detail {

// A point of the entity, world coordinates in, placed by the matrix of a block list.
TPoint3D Placed(const TCAD_Entity& aEntity, const TPoint3D& P);
// The entity's extrusion turned by the matrix of a block list (unit length).
TPoint3D PlacedNormal(const TCAD_Entity& aEntity);

// A straight segment S -> E (world coordinates) or a bulge arc, given to the curve routines by its
// centre C and its ends A, B in the object coordinates of its plane normal N, its radius r and its
// direction (counter-clockwise from A to B when ccw).
struct TPiece
{
    TPoint3D S, E;
    bool arc = false;
    TPoint3D C, N, A, B;
    double r = 0;
    bool ccw = true;
};

// The segments of a polyline, closing segment last when closed; the walk places every point and
// uses the placed plane normal for the arcs.
std::vector<TPiece> PolylinePieces(const TPolyline_& aPolyline);
std::vector<TPiece> PolylinePieces(const TLWPolyline_& aPolyline);
// The four edges P1-P2, P2-P3, P3-P4, P4-P1 of a face, placed; degenerate edges left out.
std::vector<TPiece> FaceEdges(const T3DFace_& aFace);

// The crossing points of two pieces appended (straight pieces within both segments).
bool PiecesMeet(const TPiece& a, const TPiece& b, TPoint3DList& aPoints);
// Every pair, a's pieces in the outer loop.
bool PieceListsMeet(const std::vector<TPiece>& a, const std::vector<TPiece>& b, TPoint3DList& aPoints);

} // namespace detail
} // namespace cad
