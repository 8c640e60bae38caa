// The product drawing base: linear and angle dimensions, drawn from lines, arrowheads, arcs and
// texts in multiples of ScaleDim (SD).
#include "app/graphics/skarvel_graphic.h"

#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/arrow.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/circle.h"
#include "cad/geometry/matrix.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/geometry/point3d_list.h"

#include <algorithm>

namespace app {

using cad::TPoint3D;

namespace {
// Normal of the plane every dimension text is written in.
constexpr TPoint3D cSkarvelGraphicDimensionsZAxis{0, 0, 1};

// Which axis a direction equals exactly: 0, 1, 2 for x, y, z with its sign; -1 for none.
int AxisOf(const TPoint3D& d, double& aSign)
{
    const TPoint3D axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        for (double sign : {1.0, -1.0}) {
            if (d.x == axes[i].x * sign && d.y == axes[i].y * sign && d.z == axes[i].z * sign) {
                aSign = sign;
                return i;
            }
        }
    }
    return -1;
}

double& Coordinate(TPoint3D& p, int aAxis)
{
    // Any axis other than 0 or 1 selects z.
    return aAxis == 0 ? p.x : aAxis == 1 ? p.y : p.z;
}
} // namespace

void TSkarvelGraphic::AddDimensionArrowhead(const TPoint3D& aTip, const TPoint3D& aAxis)
{
    const double sd = FScaleDim;
    // The base lies 10 SD behind the tip, so the cone is 10 SD long and 2.5 SD in radius. This
    // length holds only for a unit aAxis.
    const TPoint3D base = aTip - aAxis.Scale(10 * sd);
    // The obstacle is added only when the arrow entity was actually created.
    if (AddArrowEntity(aAxis, cColorBlack, base.FromWcsToOcs(aAxis), 0, 2.5 * sd, 0, 10 * sd, 32, QString()))
        // The texts of the other dimensions keep clear of it, a chain's neighbours too.
        AddTextObstacle(base, aTip, 2.5 * sd);
}

void TSkarvelGraphic::AddDimension(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& aDirection,
                                   const QString& aText, int aAttachment, double aLevel, double aExtraOffset,
                                   int aCount, bool aArrows)
{
    const double sd = FScaleDim;
    // s is the gap between a measured point and its dimension line, 20 SD.
    const double s = 20 * sd;
    TPoint3D A = P1 + aDirection.Scale(s);
    TPoint3D B = P2 + aDirection.Scale(s);
    // On an axis direction both ends of the dimension line stand on one level, at least s beyond it.
    double sign = 1;
    // For an axis direction, both ends move to the farthest of a, b and aLevel ± s along that
    // axis. With +z, SD 1, P1.z 0, P2.z 100 and aLevel 0, this gives max(20, 120, 20) = 120 for
    // both. Other directions keep their own ends.
    if (const int axis = AxisOf(aDirection, sign); axis >= 0) {
        double& a = Coordinate(A, axis);
        double& b = Coordinate(B, axis);
        const double level = sign > 0 ? std::max({a, b, aLevel + s}) : std::min({a, b, aLevel - s});
        a = b = level;
    }
    // Only a positive extra offset moves the line further out.
    if (aExtraOffset > 0) {
        A = A + aDirection.Scale(aExtraOffset);
        B = B + aDirection.Scale(aExtraOffset);
    }
    // With aCount 3 and text "600", the label reads "3 x 600".
    const QString text = aCount >= 2 ? QString::asprintf("%d x %s", aCount, qUtf8Printable(aText)) : aText;
    // The text sits 9 SD beyond the midpoint of the line, 15 SD high. It is linked to its line
    // only when the text entity exists.
    if (cad::TMText_* entity =
            AddTextEntity(cSkarvelGraphicDimensionsZAxis, cColorBlack, A.Middle(B) + aDirection.Scale(9 * sd),
                          text, 15 * sd, aAttachment, 0))
        SetDimensionLine(entity, A, B);
    // A zero-length line gets no arrowheads, whatever aArrows says.
    const bool arrows = aArrows && !A.Equals(B);
    // Two 10 SD arrowheads need 20 SD plus a small margin. With SD 1 and a distance of 15, the
    // arrows go outside and the line runs 20 SD past each end.
    const bool outside = arrows && 2 * 10 * sd + 0.1 * sd > A.Distance(B);
    TPoint3D lineA = A, lineB = B;
    if (outside) {
        // Too short for the arrowheads between the ends: the line runs on beyond both.
        lineA = A + (A - B).Normalize().Scale(s);
        lineB = B + (B - A).Normalize().Scale(s);
    }
    // Extension lines run from each measured point to its end of the dimension line.
    AddLineEntity(cColorBlack, P1, A, 1);
    AddLineEntity(cColorBlack, P2, B, 1);
    AddLineEntity(cColorBlack, lineA, lineB, 1);
    if (!arrows)
        return;
    const TPoint3D towardsB = (B - A).Normalize();
    // Outside arrows have their tips on A and B pointing at each other. Inside arrows have their
    // tips on A and B pointing away, with their bases between the ends.
    if (outside) {
        AddDimensionArrowhead(A, towardsB);
        AddDimensionArrowhead(B, towardsB.Negate());
    } else {
        AddDimensionArrowhead(A, towardsB.Negate());
        AddDimensionArrowhead(B, towardsB);
    }
}

void TSkarvelGraphic::AddDimensionConstruction(int aId, const TPoint3D& P1, const TPoint3D& P2,
                                               const TPoint3D& aDirection, const QString& aText,
                                               int aAttachment, double aLevel, double aExtraOffset,
                                               int aCount, bool aArrows)
{
    // The construction is named and sorted by aId. If it cannot be added, nothing is drawn.
    if (AddConstruction(QString::number(aId), aId, true) == nullptr)
        return;
    AddDimension(P1, P2, aDirection, aText, aAttachment, aLevel, aExtraOffset, aCount, aArrows);
}

cad::TArc_* TSkarvelGraphic::AddDimensionArc(const TPoint3D& aVertex, const TPoint3D& aFrom,
                                             const TPoint3D& aTo, const TPoint3D& aExtrusion)
{
    // Returns null without a current construction. Otherwise the arc joins that construction.
    cad::TUniversalCADObject* construction = Document()->CurrentConstruction();
    if (construction == nullptr)
        return nullptr;
    // Vertex, start and end are taken into the OCS of aExtrusion, where the arc's angles are
    // measured. The radius is always 50 SD.
    const TPoint3D v = aVertex.FromWcsToOcs(aExtrusion);
    double start = 0, end = 0;
    cad::GetArcAnglesRad(v, aFrom.FromWcsToOcs(aExtrusion), aTo.FromWcsToOcs(aExtrusion), start, end);
    Document()->SetCurrentColIndex(cColorBlack);
    cad::TArc_* arc =
        construction->PrepareEntityList()->AddArc(1, 1, 0, aExtrusion, 0, start, end, v, 50 * FScaleDim);
    arc->SetSegments(128);
    arc->EnableLightning(false);
    // The texts of other constructions keep clear of the arc, piece by piece.
    const cad::Matrix& m = arc->GetOCS_WCS();
    const cad::TPoint3DList& points = arc->VirtualPoints();
    for (int i = 1; i < points.Count(); ++i)
        AddTextLineObstacle(cad::Point3DTransformProjective(points[i - 1], m),
                            cad::Point3DTransformProjective(points[i], m));
    return arc;
}

void TSkarvelGraphic::AddAngleDimension(const TPoint3D& A, const TPoint3D& B, const TPoint3D& aExtrusion,
                                        const TPoint3D& aDirection, const QString& aText, int aAttachment)
{
    const double sd = FScaleDim;
    // The vertex sits 20 SD from A along aDirection. E1 lies 50 SD from it along A→B and E2 50 SD
    // along aDirection, so both arms match the arc radius.
    const TPoint3D V = A + aDirection.Scale(20 * sd);
    const TPoint3D E1 = V + (B - A).Normalize().Scale(50 * sd);
    const TPoint3D E2 = V + aDirection.Scale(50 * sd);
    // The text sits at the midpoint of the aDirection arm, raised 9 SD in z.
    AddTextEntity(cSkarvelGraphicDimensionsZAxis, cColorBlack,
                  V.Middle(E2) + cSkarvelGraphicDimensionsZAxis.Scale(9 * sd), aText, 15 * sd, aAttachment,
                  0);
    for (const TPoint3D& E : {E1, E2}) {
        const TPoint3D u = (E - V).Normalize();
        // Each arm is drawn 1 SD past its end and 1 SD behind the vertex.
        AddLineEntity(cColorBlack, E + u.Scale(sd), V - u.Scale(sd), 1);
    }
    AddDimensionArc(V, E2, E1, aExtrusion);
}

void TSkarvelGraphic::AddArcDimensionConstruction(int aId, const TPoint3D& aVertex, const TPoint3D& A,
                                                  const TPoint3D& B, const TPoint3D& aExtrusion,
                                                  const QString& aText, int aAttachment)
{
    // Nothing is drawn when the construction cannot be added.
    if (AddConstruction(QString::number(aId), aId, true) == nullptr)
        return;
    AddAngleDimensionByPoints(aVertex, A, B, aExtrusion, aText, aAttachment);
}

void TSkarvelGraphic::AddAngleDimensionByPoints(const TPoint3D& aVertex, const TPoint3D& A, const TPoint3D& B,
                                                const TPoint3D& aExtrusion, const QString& aText,
                                                int aAttachment)
{
    const double sd = FScaleDim;
    const TPoint3D middle = A.Middle(B);
    // The text stands 36 SD beyond the midpoint of A and B, on the side away from the vertex.
    const TPoint3D away = (middle - aVertex).Normalize();
    AddTextEntity(cSkarvelGraphicDimensionsZAxis, cColorBlack, middle + away.Scale(36 * sd), aText, 15 * sd,
                  aAttachment, 0);
    for (const TPoint3D& arm : {A, B}) {
        const TPoint3D u = (arm - aVertex).Normalize();
        // The arm lines overrun each point and the vertex by 10 SD. The arc keeps its fixed 50 SD
        // radius whatever the arm lengths are.
        AddLineEntity(cColorBlack, arm + u.Scale(10 * sd), aVertex - u.Scale(10 * sd), 1);
    }
    AddDimensionArc(aVertex, A, B, aExtrusion);
}

} // namespace app
