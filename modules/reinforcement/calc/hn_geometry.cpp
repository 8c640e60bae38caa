// The geometry of the main and secondary beam joint.
#include "modules/reinforcement/calc/hn_geometry.h"

#include "cad/geometry/curve_intersections.h"
#include "cad/geometry/matrix.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/plane_geometry.h"
#include "model/catalogue/screw.h"
#include "model/positions/reinforcement/hn_position.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace modules::reinforcement {

using cad::TPoint2D;
using cad::TPoint3D;

namespace {

constexpr double cDegToRad = std::numbers::pi / 180.0;
// The screws cross at 45 degrees; the rotations take 135 degrees as the single-precision value of
// 3 pi / 4, as the drawing always has.
constexpr float c135 = 2.3561945f;

// The point of the line through P1 and P2 at x = aX; P1 when the line is parallel to it.
TPoint2D pointAtX(const TPoint2D& P1, const TPoint2D& P2, double aX)
{
    TPoint2D result = P1;
    cad::IntersectLines2D(P1, P2, TPoint2D::Make(aX, P1.y), TPoint2D::Make(aX, P1.y - 5000.0), result, false);
    return result;
}

// The distance of two points in plan: the second taken at the height of the first.
double planDistance(const TPoint3D& a, const TPoint3D& b)
{
    return a.Distance(b.SetZ(a.z));
}

// (0, 0, 1) turned about y by the angle (radians) and then about z by 90 degrees less the connection
// angle, with the engine's legacy rotations (which turn by the negative angle).
TPoint3D insertionDirection(double aYAngle, double aAlpha)
{
    const double z = (90.0 - aAlpha) * cDegToRad;
    const cad::Matrix m =
        cad::TMatrixUtilsLegacy::YRotateMatrix(std::cos(aYAngle), std::sin(aYAngle))
            .MatrixMultiply(cad::TMatrixUtilsLegacy::ZRotateMatrix(std::cos(z), std::sin(z)));
    return cad::Point3DTransformProjective(cad::cZAxis, m);
}

} // namespace

THNGeometryInput THNGeometryInput::of(const model::THNPosition& aPosition,
                                      const model::hn::THNResult& aResult)
{
    THNGeometryInput in;
    in.H = aPosition.Haupttraeger().FHoehe;
    in.B = aPosition.Haupttraeger().FBreite;
    in.h = aPosition.Nebentraeger().FHoehe;
    in.b = aPosition.Nebentraeger().FBreite;
    in.alpha = aPosition.Nebentraeger().FAnschlusswinkel;
    in.length = aResult.Article ? aResult.Article->Length() : 0.0;
    in.n = aResult.AnzahlSchrauben;
    in.l_adk = aResult.Verankerungslaenge_l_adk;
    in.l_ads = aResult.Verankerungslaenge_l_ads;
    in.a_E90_NT = aResult.Abstand_a_E90_NT;
    in.a_S90_NT = aResult.Abstand_a_S90_NT;
    in.a_SC = aResult.Abstand_a_SC;
    in.a_MD = aResult.Montagemass_a_MD;
    return in;
}

THNGeometry BuildHNGeometry(const THNGeometryInput& in, double s)
{
    THNGeometry g;
    g.laengeHaupttraeger = in.b + 300.0;
    g.laengeNebentraeger = in.length / 2.0 + 150.0;
    const double L = g.laengeHaupttraeger, Ln = g.laengeNebentraeger;

    // The main beam, its side face in x = 0 the joint face.
    auto& ht = g.haupttraeger;
    ht[0] = {0, -L * s / 2, 0};
    ht[1] = {in.B * s, -L * s / 2, 0};
    ht[2] = {in.B * s, L * s / 2, 0};
    ht[3] = {0, L * s / 2, 0};
    for (int i = 0; i < 4; ++i)
        ht[i + 4] = ht[i].SetZ(-in.H * s);

    // The secondary beam along its axis turned by alpha - 90; its long edges end on the joint face.
    const double phi = in.alpha - 90.0;
    auto& nt = g.nebentraeger;
    nt[0] = cad::Point3DRotateXY(cad::cOrigin3D, {-Ln * s, -in.b * s / 2, 0}, phi);
    nt[1] = {0, -in.b * s / 2, 0};
    nt[2] = {0, in.b * s / 2, 0};
    nt[3] = cad::Point3DRotateXY(cad::cOrigin3D, {-Ln * s, in.b * s / 2, 0}, phi);
    const TPoint2D axis = TPoint2D::Make(std::cos(phi * cDegToRad), std::sin(phi * cDegToRad)) * 5000.0;
    const auto onJointFace = [&](const TPoint3D& from, TPoint3D& to) {
        const TPoint2D p = TPoint2D::Make(from.x, from.y);
        TPoint2D hit;
        if (cad::IntersectLines2D(p, p + axis, TPoint2D::Make(0, -in.b * s / 2 - 5000.0),
                                  TPoint2D::Make(0, in.b * s / 2 + 5000.0), hit, false))
            to = {hit.x, hit.y, 0};
    };
    onJointFace(nt[3], nt[2]);
    onJointFace(nt[0], nt[1]);
    for (int i = 0; i < 4; ++i)
        nt[i + 4] = nt[i].SetZ(-in.h * s);

    // Both screws go down at 45 degrees: in plan the one from the secondary beam towards the main
    // beam, the one from the main beam back into the secondary beam.
    g.dirNT = insertionDirection(-double(c135), in.alpha);
    g.dirHT = insertionDirection(double(c135), in.alpha);

    // The heads of the first pair lie at -a_MD and +a_MD from the joint face, on the long edge at
    // +y, moved across the beam by the edge distance and, for the main-beam screw, the distance of
    // the crossing screws.
    const double sinAlpha = std::sin(in.alpha * cDegToRad);
    const TPoint2D edgeFrom = TPoint2D::Make(nt[3].x, nt[3].y), edgeTo = TPoint2D::Make(nt[2].x, nt[2].y);
    const TPoint2D e1 = pointAtX(edgeFrom, edgeTo, nt[2].x - in.a_MD * s);
    const TPoint2D e2 = pointAtX(edgeFrom, edgeTo, nt[2].x + in.a_MD * s);
    const TPoint3D pNT{e1.x, e1.y - in.a_E90_NT * s / sinAlpha, 0};
    const TPoint3D pHT{e2.x, e2.y - (in.a_E90_NT + in.a_SC) * s / sinAlpha, 0};
    g.pntNTScrew = pNT;
    g.pntHTScrew = pHT;
    const std::int32_t pairs = std::max<std::int32_t>(1, in.n / 2);
    g.pairs.reserve(std::size_t(pairs));
    for (std::int32_t i = 0; i < pairs; ++i) {
        // The first pair stands where it is whatever the spacing (no 0 x infinity).
        const TPoint3D shift{0, i == 0 ? 0.0 : i * in.a_S90_NT * s / sinAlpha, 0};
        g.pairs.push_back({pNT - shift, pHT - shift});
    }

    // The distances of the last pair. A screw crosses the joint face at t = l_adk along its axis.
    const THNScrewPair& last = g.pairs.back();
    const auto along = [](const TPoint3D& head, const TPoint3D& dir, double t) { return head + dir * t; };
    const double l_adk = in.l_adk * s, l_ads = in.l_ads * s;
    const TPoint3D crossNT = along(last.headNT, g.dirNT, l_adk);
    const TPoint3D crossHT = along(last.headHT, g.dirHT, l_adk);
    // In the secondary beam: the head part of its own screw, the tip part of the main-beam screw.
    const double d1 = planDistance(along(last.headNT, g.dirNT, l_adk / 2), crossNT);
    const double d2 = planDistance(along(last.headHT, g.dirHT, l_adk + l_ads / 2), crossHT);
    g.a_E0_NT = d1 < d2 ? d1 : d2;
    // In the main beam: the tip part of the secondary-beam screw, the head part of its own screw.
    const double d3 = planDistance(along(last.headNT, g.dirNT, l_adk + l_ads / 2), crossNT);
    const double d4 = planDistance(along(last.headHT, g.dirHT, l_adk / 2), crossHT);
    g.a_E90_HT = d3 < d4 ? d3 : d4;
    // The 5 mm are not scaled.
    g.min_z = std::fabs(nt[4].z) - std::fabs(along(last.headHT, g.dirHT, in.length * s + 5.0).z);
    return g;
}

THNGeometry CalcSchwerpunkte(const model::THNPosition& aPosition, model::hn::THNResult& aResult)
{
    THNGeometry g = BuildHNGeometry(THNGeometryInput::of(aPosition, aResult), 1.0);
    aResult.Abstand_a_E0_NT = g.a_E0_NT;
    aResult.Abstand_a_E90_HT = g.a_E90_HT;
    aResult.Min_z = g.min_z;
    return g;
}

} // namespace modules::reinforcement
