// Plane routines of the polylines.
#include "cad/geometry/plane_geometry.h"

#include "cad/geometry/tolerance.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cad {

namespace {
constexpr double cTwoPi = 2 * std::numbers::pi;
}

bool Point3DSameWithin(const TPoint3D& P1, const TPoint3D& P2, float aTolerance)
{
    return IsZeroExtended(P1.x - P2.x, aTolerance) && IsZeroExtended(P1.y - P2.y, aTolerance) &&
           IsZeroExtended(P1.z - P2.z, aTolerance);
}

double NormalizeAngleRad(double a)
{
    // The loops of the definition by whole turns at once (fmod is exact), so that
    // huge angles cost nothing; whole turns above 0 end on 2 pi as the loop does.
    if (a > cTwoPi) {
        a = std::fmod(a, cTwoPi);
        if (a == 0)
            a = cTwoPi;
    }
    if (a < 0) {
        a = std::fmod(a, cTwoPi);
        if (a < 0)
            a += cTwoPi;
    }
    return a;
}

double VertexAngleDeg(const TPoint3D& A, const TPoint3D& B, const TPoint3D& C)
{
    const double a = C.Distance(B);
    const double c = C.Distance(A);
    const double d = B.Distance(A);
    if (IsZero(a) || IsZero(c))
        return 0;
    const double cosine = std::clamp((a * a + c * c - d * d) / (2 * a * c), -1.0, 1.0);
    return std::acos(cosine) * 180 / std::numbers::pi;
}

double CircleRadiusFrom3Points(const TPoint3D& A, const TPoint3D& B, const TPoint3D& C)
{
    const double angle = VertexAngleDeg(A, B, C);
    if (angle == 0)
        return 0;
    return std::fabs(B.Distance(A) / (2 * std::sin(angle * cDegToRad)));
}

void ArcCenterFromBulge(const TPoint3D& P1, const TPoint3D& P2, TPoint3D& Center, double& Radius,
                        double Bulge)
{
    if (Bulge == 0)
        return;
    const double L = P1.Distance(P2);
    const double sagitta = L * Bulge / 2;
    const TPoint3D M = P1.Middle(P2);
    // Direction of the chord in degrees, then its left normal.
    double alpha = VertexAngleDeg({P1.x + L, P1.y, P1.z}, P2, P1);
    if (!(P2.y > P1.y))
        alpha = 360 - alpha;
    const double beta = alpha + 90;
    // The arc's midpoint lies right of the chord for a positive bulge, left for a negative one.
    const TPoint3D Q = M.NewPointPolar(-sagitta, beta);
    Radius = CircleRadiusFrom3Points(P1, P2, Q);
    Center = Q.NewPointPolar(Bulge > 0 ? Radius : -Radius, beta);
}

void GetArcAnglesRad(const TPoint3D& Center, const TPoint3D& Pa, const TPoint3D& Pb, double& StartAngle,
                     double& EndAngle)
{
    const TPoint3D R{Center.x + Pa.Distance(Pb), Center.y, Center.z};
    auto polar = [&](const TPoint3D& P) {
        const double angle = VertexAngleDeg(R, P, Center) * cDegToRad;
        return P.y < Center.y ? cTwoPi - angle : angle;
    };
    StartAngle = polar(Pa);
    EndAngle = polar(Pb);
    if (EndAngle < StartAngle)
        EndAngle += cTwoPi;
}

double VectorAngleXY(const TPoint3D& v)
{
    if (std::fabs(v.x) < 1e-8 && std::fabs(v.y) < 1e-8 && std::fabs(v.z) < 1e-8)
        return 0;
    double r = std::sqrt(v.x * v.x + v.y * v.y);
    if (r < 1e-5)
        r = 1;
    const double angle = VertexAngleDeg({r, 0, 0}, v, cOrigin3D);
    return v.y < 0 ? 360 - angle : angle;
}

TPoint3D Point3DRotateXY(const TPoint3D& Center, const TPoint3D& P, double aAngleInDeg)
{
    const TPoint3D d = P - Center;
    if (std::fabs(d.x) <= 1e-10 && std::fabs(d.y) <= 1e-10 && std::fabs(d.z) <= 1e-10)
        return Center;
    const double a = aAngleInDeg * cDegToRad;
    const double cs = std::cos(a);
    const double sn = std::sin(a);
    return {Center.x + d.x * cs - d.y * sn, Center.y + d.x * sn + d.y * cs, Center.z};
}

bool PointInPolygonXY(const TPoint3D& P, const TPointList& aPolygon)
{
    bool inside = false;
    const std::size_t n = aPolygon.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const TPoint3D& vi = aPolygon[i];
        const TPoint3D& vj = aPolygon[j];
        if (vi.y == vj.y || P.y < std::min(vi.y, vj.y) || P.y >= std::max(vi.y, vj.y))
            continue;
        // P left of the edge's crossing with the horizontal through P, without division.
        const double lhs = (vj.y - vi.y) * (P.x - vi.x);
        const double rhs = (P.y - vi.y) * (vj.x - vi.x);
        if (vj.y > vi.y ? lhs < rhs : lhs > rhs)
            inside = !inside;
    }
    return inside;
}

TPointList GetJitterLinePoints(const TPoint3D& aStart, const TPoint3D& aEnd, const TPoint3D& aDirection,
                               double aAmplitude, int aCount, int aJitterType, QRandomGenerator* aRandom)
{
    if (aStart.Equals(aEnd))
        return {aStart, aEnd};
    aCount = std::max(aCount, 0);
    const TPoint3D u = (aEnd - aStart).Normalize();
    const double step = aStart.Distance(aEnd) / (aCount + 1);
    const TPoint3D n = aDirection.Normalize();
    QRandomGenerator& random = aRandom != nullptr ? *aRandom : *QRandomGenerator::global();
    TPointList result;
    result.reserve(std::size_t(aCount) + 2);
    result.push_back(aStart);
    for (int k = 1; k <= aCount; ++k) {
        double offset = 0;
        switch (aJitterType) {
        case 0:
            offset = aAmplitude * random.bounded(0, 100) / 100;
            break;
        case 1:
            offset = -aAmplitude * random.bounded(0, 100) / 100;
            break;
        case 2:
            offset = random.bounded(-50, 50) / 100.0 * std::fabs(aAmplitude) * 2;
            break;
        default:
            break;
        }
        result.push_back(aStart + u * (step * k) + n * offset);
    }
    result.push_back(aEnd);
    return result;
}

namespace detail {

int ArcPointCount(double sweep, double aSegments, double aFullTolerance, int aFullCount)
{
    double n =
        std::fabs(sweep - cTwoPi) < aFullTolerance ? aFullCount : std::nearbyint(sweep / cTwoPi * aSegments);
    if (!(n >= 4)) // also NaN
        n = 4;
    return int(std::min(n, double(cMaxArcPoints)));
}

TPointList ArcPoints(const TPoint3D& Center, double Radius, double StartAngle, double sweep, int n)
{
    const double step = sweep / (n - 1);
    TPointList result;
    result.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        const double a = StartAngle + i * step;
        result.push_back({Center.x + Radius * std::cos(a), Center.y + Radius * std::sin(a), Center.z});
    }
    return result;
}

} // namespace detail

} // namespace cad
