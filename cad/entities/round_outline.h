// Shared pieces of the round entities (circle, arc, ellipse, lightweight circle, disc): the GLU
// stack count, the textured wall quad, the screen tests of an outline with its raised copy, and
// the snap offers of a circle.
#pragma once

#include "cad/entities/entity_types.h"
#include "cad/geometry/matrix.h"
#include "cad/geometry/points.h"

#include <QPoint>

#include <vector>

namespace cad {

// Bits of MvxFlag that the round kinds read.
constexpr std::int32_t cMvxFlagFilled = 1;
constexpr std::int32_t cMvxFlagRing = 2;
// In a hatch boundary list: the arc's angles are used as stored, not mirrored at the X axis.
constexpr std::int32_t cMvxFlagHatchAngles = 0x80;

class GLFunctions;
class TCAD_Entity;

namespace detail {

// The screen point lies in or on the polygon of screen corners.
bool PolygonHolds(const std::vector<QPoint>& aCorners, const QPoint& aPoint);
// The entity's matrix combined with the context's: object coordinates to the screen mapping.
Matrix ScreenMatrix(TCAD_Entity& aEntity, const TFangContextInfo& FCI);
// The points through the context's map_fn with aMatrix; empty without a map_fn.
std::vector<QPoint> ProjectAll(const TPointList& aPoints, const TFangContextInfo& FCI, const Matrix& aMatrix);
// Every point lies in the rectangle spanned by the corners (either order, borders included).
bool AllInRect(const std::vector<QPoint>& aPoints, const QPoint& RectP1, const QPoint& RectP2);

// The window test of an outline in the entity's frame: every point inside (none: true).
bool OutlineInsideRect(TCAD_Entity& aEntity, const TPointList& aPoints, const TFangContextInfo& FCI,
                       const QPoint& RectP1, const QPoint& RectP2);
// The point test of an outline raised by aThickness along its frame's Z axis: its polygon and
// the raised one when closed, then its wall quads.
bool OutlinePointInside(TCAD_Entity& aEntity, const TPointList& aPoints, double aThickness, bool aClosed,
                        const QPoint& aPoint, const TFangContextInfo& FCI);

// Stacks (or disk loops) of a thick round body: one per circumference of height,
// ceil(|thickness / (2 pi radius)|). A radius of 0 or a non-finite quotient gives 1, and the count
// is capped so that a hair-thin body stays drawable.
int QuadricStacks(double aThickness, double aRadius);

// Texture coordinates of one wall quad: s runs along the outline, t up the wall.
struct TSideQuadTexture
{
    double s = 0;
    double ds = 0;
    double t = 0;
    double dt = 0;
};

// One wall quad between the consecutive base points B0, B1 and the points T0, T1 above them, as a
// triangle strip with its normal (outward for a counter-clockwise base). Nothing for an edge of
// zero length or a quad folded onto a line. A wall that hangs down (aDownwards) swaps base and top
// and turns the normal. aBothSides adds the back face.
void DrawSideQuad(GLFunctions& gl, TPoint3D B0, TPoint3D B1, TPoint3D T0, TPoint3D T1, bool aDownwards,
                  const TSideQuadTexture& aTexture, bool aBothSides);

// A line strip through the points.
void DrawStrip(GLFunctions& gl, const TPointList& aPoints);
// aPoints each moved by aOffset.
TPointList Raised(const TPointList& aPoints, const TPoint3D& aOffset);

// The screen tests of an outline (the base) and, for a thick body, the outline above it (the top,
// as many points as the base), in the entity's own frame, projected through the context's map_fn
// with aMatrix. A closed outline is tested with its first point appended again.
class TOutlineBody
{
public:
    TOutlineBody(const TPointList& aBase, const TPointList* aTop, bool aClosed, const TFangContextInfo& aFCI,
                 const Matrix& aMatrix);

    // Some base edge, vertical edge or top edge touches the rectangle.
    bool TouchRect(const QPoint& RectP1, const QPoint& RectP2) const;
    // Every base and top point lies in the rectangle (corners in either order).
    bool InsideRect(const QPoint& RectP1, const QPoint& RectP2) const;
    // The screen point lies in or on a wall quad; with aCaps (a closed body) also in or on the base
    // polygon or the top polygon (each of more than two points) or the quad that closes an outline
    // whose last point is not its first.
    bool PointInside(const QPoint& aPoint, bool aCaps) const;

private:
    std::vector<QPoint> FBase;
    std::vector<QPoint> FTop;
    bool FClosed;
    bool FThick;
};

// Projects a snap point of the entity's own frame through the entity's screen matrix and records
// it as its world point; each nearer point makes the entity the result's Entity.
class TSnapOffer
{
public:
    TSnapOffer(TCAD_Entity& aEntity, const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult);

    void operator()(const TPoint3D& C, std::int32_t aMode);
    // The matrix that records: the entity's placement (with the context's in a block list).
    const Matrix& World() const { return FWorld; }

private:
    TCAD_Entity& FEntity;
    QPoint FP;
    const TFangContextInfo& FFCI;
    TFangResult& FResult;
    Matrix FScreen;
    Matrix FWorld;
};

// The centre, quadrant and perpendicular snaps of a circle of radius R round the origin of the
// entity's frame; a thick one (|t| above 1e-8) also offers the centre and the quadrants of its
// top, of radius Rt at height t. The perpendicular snap lies towards the snap object's last
// picked point; aFrameTurnDeg is the turn of the frame about its Z axis, taken off that direction.
void OfferCircleSnaps(TCAD_Entity& aEntity, TSnapOffer& aOffer, double R, double Rt, double t,
                      double aFrameTurnDeg);

} // namespace detail
} // namespace cad
