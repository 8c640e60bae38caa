// Plane routines of the polylines: angles at vertices and of vectors, arcs
// from bulges, rotation in the XY plane, point in polygon and jittered lines.
#pragma once

#include "cad/geometry/points.h"

class QRandomGenerator;

namespace cad {

// Each coordinate difference passes the extended zero test (0 = 1e-16).
bool Point3DSameWithin(const TPoint3D& P1, const TPoint3D& P2, float aTolerance = 0);
// While a > 2 pi subtract 2 pi, then while a < 0 add 2 pi: [0, 2 pi], 2 pi stays.
double NormalizeAngleRad(double a);
// The angle at C between the directions to B and to A, degrees 0 ... 180
// (law of cosines); 0 when C coincides with A or with B.
double VertexAngleDeg(const TPoint3D& A, const TPoint3D& B, const TPoint3D& C);
// Radius of the circle through A, B and C; 0 when the angle at C is 0.
double CircleRadiusFrom3Points(const TPoint3D& A, const TPoint3D& B, const TPoint3D& C);
// Centre and radius of the bulged segment P1 -> P2 (bulge = tan(included
// angle / 4), positive counter-clockwise) in the XY plane at the chord's mid z.
// A bulge of 0 leaves Center and Radius untouched.
void ArcCenterFromBulge(const TPoint3D& P1, const TPoint3D& P2, TPoint3D& Center, double& Radius,
                        double Bulge);
// Polar angles (radians) of Pa and Pb about Center; EndAngle is raised by
// 2 pi when below StartAngle, so the arc runs counter-clockwise from Pa to Pb.
void GetArcAnglesRad(const TPoint3D& Center, const TPoint3D& Pa, const TPoint3D& Pb, double& StartAngle,
                     double& EndAngle);
// Direction of v in degrees 0 ... 360 from +X; 0 for a vector below 1e-8.
double VectorAngleXY(const TPoint3D& v);
// P turned counter-clockwise about Center in the XY plane; the result has Center's z.
TPoint3D Point3DRotateXY(const TPoint3D& Center, const TPoint3D& P, double aAngleInDeg);
// Even-odd rule in XY; the polygon is closed implicitly.
bool PointInPolygonXY(const TPoint3D& P, const TPointList& aPolygon);
// The line aStart -> aEnd with aCount inner points offset along aDirection by
// a random amount: type 0 in [0, a), type 1 in (-a, 0], type 2 in [-|a|, |a|),
// any other type on the line. The offsets come from aRandom, or from the global generator without one.
TPointList GetJitterLinePoints(const TPoint3D& aStart, const TPoint3D& aEnd, const TPoint3D& aDirection,
                               double aAmplitude, int aCount, int aJitterType,
                               QRandomGenerator* aRandom = nullptr);

namespace detail {
// Number of points of an arc of the sweep: aFullCount for a full turn (within
// aFullTolerance), else the nearest whole number to sweep / 2 pi x aSegments
// (halves to even), at least 4. Sweeps read from files can be anything, so
// the count is also capped at cMaxArcPoints.
constexpr int cMaxArcPoints = 1 << 20;
int ArcPointCount(double sweep, double aSegments, double aFullTolerance, int aFullCount);
// n points from start to start + sweep on the circle about Center (z of Center).
TPointList ArcPoints(const TPoint3D& Center, double Radius, double StartAngle, double sweep, int n);
} // namespace detail

} // namespace cad
