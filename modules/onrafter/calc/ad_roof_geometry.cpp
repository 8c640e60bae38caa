// The geometry of the on-rafter drawings: building overview, build-up boxes and roof-area points.
#include "modules/onrafter/calc/ad_roof_geometry.h"

#include "cad/geometry/matrix_utils.h"
#include "model/positions/onrafter/ad_position.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace modules::onrafter {

using cad::TPoint3D;
using cad::TPointList;
using engineering::gdPult;
using engineering::gdSattel;
using engineering::gdWalm;

namespace {

double roofRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// The value within [lo, hi]; lo for a value that is not a number.
double within(double value, double lo, double hi)
{
    return value >= lo ? std::min(value, hi) : lo;
}

// a / b, 0 where b is not positive (a building of zero width).
double ratio(double a, double b)
{
    return b > 0 ? a / b : 0.0;
}

// The building's inputs, scaled, with the slopes' tangents.
struct Inputs
{
    engineering::TGebaeude roof;
    double L, B, H, uT, uG, uF, t, tW;
};

Inputs inputsOf(const model::TADCommonGebaeude& g, double s)
{
    return {g.FGebaeude,
            g.FLaenge * s,
            g.FBreite * s,
            g.FHoehe * s,
            g.FUeberstandTraufe * s,
            g.FUeberstandGiebelWalm * s,
            g.FUeberstandFirst * s,
            std::tan(roofRadians(TADRoofGeometry::NeigungTraufe(g))),
            std::tan(roofRadians(TADRoofGeometry::NeigungWalm(g)))};
}

// The hip's run in plan: from the hip eaves to the ridge end, where the hip face reaches ridge height.
double hipRun(const Inputs& in)
{
    return (in.B / 2 + in.uT) * in.t / in.tW;
}

TPointList lifted(TPointList aList, double dz)
{
    for (TPoint3D& p : aList)
        p.z += dz;
    return aList;
}

void appendLifted(TPointList& aList, std::size_t aFrom, std::size_t aTo, double dz)
{
    for (std::size_t i = aFrom; i < aTo; ++i)
        aList.push_back(aList[i].IncZ(dz));
}

// ---- build-up boxes ----------------------------------------------------------------------------

struct Detail
{
    double h, b, e, ds, di, kh, kb, l;
};

Detail detailOf(const model::TADCommonPosition& p, double s)
{
    return {p.Sparren().FHoehe * s,        p.Sparren().FBreite * s,           p.Sparren().FAbstand * s,
            p.Schalung().GetDicke() * s,   p.Daemmstoff().FDicke * s,         p.Konterlattung().FHoehe * s,
            p.Konterlattung().FBreite * s, TADRoofGeometry::cDetailLaenge * s};
}

TPointList box(double x0, double x1, double z0, double z1, double l, TADGraphicView aView)
{
    TPointList r{{x0, -l / 2, z0}, {x1, -l / 2, z0}, {x1, l / 2, z0}, {x0, l / 2, z0},
                 {x0, -l / 2, z1}, {x1, -l / 2, z1}, {x1, l / 2, z1}, {x0, l / 2, z1}};
    if (aView != gv2DVorn) {
        // The legacy rotation turns row vectors by minus its angle: built from -15° it lifts +y.
        const double a = roofRadians(-TADRoofGeometry::cDetailNeigung);
        const cad::Matrix m = cad::TMatrixUtilsLegacy::XRotateMatrix(std::cos(a), std::sin(a));
        for (TPoint3D& p : r)
            p = p.Transform(m);
    }
    return r;
}

TPointList moved(TPointList aList, double dx)
{
    for (TPoint3D& p : aList)
        p.x += dx;
    return aList;
}

TADBoxRow row(TPointList aLinks, double e)
{
    TADBoxRow r;
    r.Mitte = moved(aLinks, e);
    r.Rechts = moved(aLinks, 2 * e);
    r.Links = std::move(aLinks);
    return r;
}

// ---- roof areas --------------------------------------------------------------------------------

// A corner of the outline moved in plan by (dx, dy) and in height by dz.
TPoint3D at(const TPoint3D& p, double dx, double dy, double dz = 0)
{
    return {p.x + dx, p.y + dy, p.z + dz};
}

// The 24 points of the eaves and gable strips of a mono-pitch or gable roof. E0, E1 are the front
// and back corners of the eaves at +x, F0, F1 those at -x; kE and kF the rise per unit of plan
// distance moved inwards from the +x and the -x side.
void appendStrips(TPointList& r, const TPoint3D& E0, const TPoint3D& E1, const TPoint3D& F0,
                  const TPoint3D& F1, double kE, double kF, const RoofAreaLengths& m)
{
    const double sL = m.stripL;
    const double sB = m.stripB;
    const double aL = m.endL;
    const double aB = m.endB;
    r.insert(r.end(), {
                          at(E0, 0, aL),
                          at(E1, 0, -aL),
                          at(E1, -sL, -aL, sL * kE),
                          at(E0, -sL, aL, sL * kE),
                          at(F0, 0, aL),
                          at(F1, 0, -aL),
                          at(F1, sL, -aL, sL * kF),
                          at(F0, sL, aL, sL * kF),
                          at(E0, -sL, 0, sL * kE),
                          at(E0, -aB, 0, aB * kE),
                          at(E0, -aB, sB, aB * kE),
                          at(E0, -sL, sB, sL * kE),
                          at(F0, sL, 0, sL * kF),
                          at(F0, aB, 0, aB * kF),
                          at(F0, aB, sB, aB * kF),
                          at(F0, sL, sB, sL * kF),
                          at(E1, -sL, 0, sL * kE),
                          at(E1, -aB, 0, aB * kE),
                          at(E1, -aB, -sB, aB * kE),
                          at(E1, -sL, -sB, sL * kE),
                          at(F1, sL, 0, sL * kF),
                          at(F1, aB, 0, aB * kF),
                          at(F1, aB, -sB, aB * kF),
                          at(F1, sL, -sB, sL * kF),
                      });
}

// The 44 points of a hip roof. The points where the strips meet the hip lines and the ridge band are
// computed in the plan from the construction and lifted onto the face they lie on: the eaves faces
// rise by tT from the eaves, the hip faces by tW from the hip eaves, and on a hip line both agree.
void appendHip(TPointList& r, const TPointList& R, const RoofAreaLengths& m)
{
    const TPoint3D& R6 = R[6];
    const TPoint3D& R7 = R[7];
    const TPoint3D& R8 = R[8];
    const TPoint3D& R9 = R[9];
    const TPoint3D& R10 = R[10];
    const TPoint3D& R11 = R[11];
    const double d = m.stripL;
    const double sB = m.stripB;
    const double aL = m.endL;
    const double aB = m.endB;
    const double xE = m.xE;
    const double y0 = -m.yG;
    const double y1 = m.yG;
    const double r0 = m.dH;
    const double zE = R7.z;
    // Along the hip line from the corner (fraction 0) to the ridge end (fraction 1) the plan distance
    // from the eaves line grows from 0 to xE and the height from zE to the ridge's.
    const double zRidge = R10.z;
    const auto onHip = [&](double aFraction) { return zE + (zRidge - zE) * aFraction; };
    const double fBand = 1 - ratio(d / 2, xE); // where the ridge band's sides meet the hip lines
    const double fStrip = ratio(d, xE);        // where the eaves strips' inner lines meet them
    const double yBand = r0 * fBand;
    const double yStrip = r0 * fStrip;
    const double zBand = onHip(fBand);
    const double zStrip = onHip(fStrip);
    const double zHipStrip = zE + sB * m.tW; // the hip face at the hip strip's inner line
    r.insert(r.end(), {
                          at(R7, 0, aL),
                          at(R8, 0, -aL),
                          at(R8, -d, -aL, d * m.tT),
                          at(R7, -d, aL, d * m.tT),
                          at(R6, 0, aL),
                          at(R9, 0, -aL),
                          at(R9, d, -aL, d * m.tT),
                          at(R6, d, aL, d * m.tT),
                          at(R7, -d, 0),
                          at(R6, d, 0),
                          at(R8, -d, 0),
                          at(R9, d, 0),
                          at(R10, -d, 0),
                          at(R10, d, 0),
                          {-d / 2, y0 + yBand, zBand},
                          {d / 2, y0 + yBand, zBand},
                          {-d / 2, y0 + sB, zHipStrip},
                          {d / 2, y0 + sB, zHipStrip},
                          at(R11, -d, 0),
                          at(R11, d, 0),
                          {-d / 2, y1 - yBand, zBand},
                          {d / 2, y1 - yBand, zBand},
                          {-d / 2, y1 - sB, zHipStrip},
                          {d / 2, y1 - sB, zHipStrip},
                          // The band's sides run level at the height where they meet the hips.
                          {-d / 2, y1 - aL, zBand},
                          {-d / 2, y0 + aL, zBand},
                          {d / 2, y1 - aL, zBand},
                          {d / 2, y0 + aL, zBand},
                          at(R7, -aB, 0),
                          at(R6, aB, 0),
                          at(R6, aB, sB, sB * m.tW),
                          at(R7, -aB, sB, sB * m.tW),
                          at(R9, aB, 0),
                          at(R8, -aB, 0),
                          at(R8, -aB, -sB, sB * m.tW),
                          at(R9, aB, -sB, sB * m.tW),
                          {xE - d, y0 + yStrip, zStrip},
                          {xE - d, y0 + sB, zHipStrip},
                          {-xE + d, y0 + yStrip, zStrip},
                          {-xE + d, y0 + sB, zHipStrip},
                          {-xE + d, y1 - yStrip, zStrip},
                          {-xE + d, y1 - sB, zHipStrip},
                          {xE - d, y1 - yStrip, zStrip},
                          {xE - d, y1 - sB, zHipStrip},
                      });
}

} // namespace

double TADRoofGeometry::NeigungTraufe(const model::TADCommonGebaeude& g)
{
    // 0° is a level roof and divides nothing, so it stays.
    return within(g.FNeigungTraufe, 0, 75);
}

double TADRoofGeometry::NeigungWalm(const model::TADCommonGebaeude& g)
{
    // The hip's run divides by its tangent.
    return within(g.FNeigungWalm, 5, 75);
}

double TADRoofGeometry::CalcHoeheDach(const model::TADCommonPosition& p)
{
    return (p.Sparren().FHoehe + p.Schalung().GetDicke() + p.Daemmstoff().FDicke +
            2 * p.Konterlattung().FHoehe + 20) /
           1000;
}

TPointList TADRoofGeometry::CalcGebaeude(const model::TADCommonPosition& p, double s)
{
    const Inputs in = inputsOf(p.Gebaeude(), s);
    const double hD = CalcHoeheDach(p) * s;
    const double x = in.B / 2;
    const double y = in.L / 2;
    double zHigh = 0; // wall tops at -x
    double zLow = 0;  // wall tops at +x
    switch (in.roof) {
    case gdPult:
        zHigh = in.H - hD;
        zLow = in.H - in.t * in.B - hD;
        break;
    case gdSattel:
    case gdWalm:
        zHigh = zLow = in.H - in.t * in.B / 2 - hD;
        break;
    default:
        return {};
    }
    TPointList r{{-x, -y, 0},     {x, -y, 0},    {x, y, 0},    {-x, y, 0},
                 {-x, -y, zHigh}, {x, -y, zLow}, {x, y, zLow}, {-x, y, zHigh}};
    if (in.roof == gdSattel) {
        r.push_back({0, -y, in.H - hD});
        r.push_back({0, y, in.H - hD});
    }
    return r;
}

TPointList TADRoofGeometry::CalcDachAussen(const model::TADCommonPosition& p, double s)
{
    const Inputs in = inputsOf(p.Gebaeude(), s);
    const double hD = CalcHoeheDach(p) * s;
    const double yG = in.L / 2 + in.uG;
    TPointList r;
    switch (in.roof) {
    case gdPult: {
        // The high edge overhangs by the ridge overhang and rises along the slope; the eaves
        // overhang and fall.
        const double xF = in.B / 2 + in.uF;
        const double xE = in.B / 2 + in.uT;
        const double zF = in.H - hD + in.uF * in.t;
        const double zE = in.H - hD - in.t * (in.B + in.uT);
        r = {{-xF, -yG, zF}, {xE, -yG, zE}, {xE, yG, zE}, {-xF, yG, zF}};
        appendLifted(r, 0, 4, hD);
        break;
    }
    case gdSattel:
    case gdWalm: {
        const double xE = in.B / 2 + in.uT;
        const double zE = in.H - hD - in.t * xE;
        const double yR = in.roof == gdWalm ? yG - hipRun(in) : yG;
        r = {{-xE, -yG, zE}, {xE, -yG, zE},       {xE, yG, zE},
             {-xE, yG, zE},  {0, -yR, in.H - hD}, {0, yR, in.H - hD}};
        appendLifted(r, 0, 6, hD);
        break;
    }
    default:
        break;
    }
    return r;
}

TPointList TADRoofGeometry::CalcDachInnen(const model::TADCommonPosition& p, double s)
{
    const TPointList P = CalcGebaeude(p, s);
    const double hD = CalcHoeheDach(p) * s;
    switch (p.Gebaeude().FGebaeude) {
    case gdPult:
    case gdWalm:
        return lifted({P[4], P[5], P[6], P[7]}, hD);
    case gdSattel:
        return lifted({P[4], P[8], P[9], P[7], P[5], P[6], P[9], P[8]}, hD);
    default:
        return {};
    }
}

TADBoxRow TADRoofGeometry::CalcSparren(const model::TADCommonPosition& p, double s, TADGraphicView aView)
{
    const Detail d = detailOf(p, s);
    return row(box(-d.e - d.b / 2, -d.e + d.b / 2, 0, d.h, d.l, aView), d.e);
}

TPointList TADRoofGeometry::CalcSchalung(const model::TADCommonPosition& p, double s, TADGraphicView aView)
{
    // Boarding and insulation reach half a spacing beyond the outer rafters' outer faces.
    const Detail d = detailOf(p, s);
    const double x = 1.5 * d.e + d.b / 2;
    return box(-x, x, d.h, d.h + d.ds, d.l, aView);
}

TPointList TADRoofGeometry::CalcDaemmstoff(const model::TADCommonPosition& p, double s, TADGraphicView aView)
{
    const Detail d = detailOf(p, s);
    const double x = 1.5 * d.e + d.b / 2;
    return box(-x, x, d.h + d.ds, d.h + d.ds + d.di, d.l, aView);
}

TADBoxRow TADRoofGeometry::CalcKonterlattung(const model::TADCommonPosition& p, double s,
                                             TADGraphicView aView)
{
    const Detail d = detailOf(p, s);
    const double z0 = d.h + d.ds + d.di;
    return row(box(-d.e - d.kb / 2, -d.e + d.kb / 2, z0, z0 + d.kh, d.l, aView), d.e);
}

RoofAreaLengths TADRoofGeometry::CalcRoofAreaLengths(const model::TADCommonGebaeude& g, double s)
{
    const Inputs in = inputsOf(g, s);
    RoofAreaLengths m;
    if (in.roof != gdPult && in.roof != gdSattel && in.roof != gdWalm)
        return m;
    m.tT = in.t;
    m.tW = in.tW;
    m.xE = in.B / 2 + in.uT;
    m.xF = in.roof == gdPult ? in.B / 2 + in.uF : m.xE;
    m.yG = in.L / 2 + in.uG;
    m.eL = std::min(2 * in.H, 2 * m.yG);
    m.eB = std::min(2 * in.H, m.xE + m.xF);
    m.yR = m.yG;
    m.stripB = std::min(m.eB / 10, m.yG);
    m.endB = std::min(m.eB / 4, (m.xE + m.xF) / 2);
    switch (in.roof) {
    case gdPult:
        m.stripL = std::min(m.eL / 10, (m.xE + m.xF) / 2);
        m.endL = std::min(m.eL / 4, m.yG);
        break;
    case gdSattel:
        m.stripL = std::min(m.eL / 10, m.xE);
        m.endL = std::min(m.eL / 4, m.yG);
        break;
    default: {
        m.dH = hipRun(in);
        m.yR = m.yG - m.dH;
        m.stripL = std::min(m.eL / 10, 2 * m.xE / 3);
        // The end length of the calculation's roof areas (TADCommonCalculation::CalcDachbereiche):
        // max(eL/4, eB/2) where the hips are steeper than the eaves faces, else the hip's run, so
        // that the plan shows the areas the design used.
        const double end = NeigungWalm(g) > NeigungTraufe(g) ? std::max(m.eL / 4, m.eB / 2) : m.dH;
        m.endL = std::min(end, m.yG);
        break;
    }
    }
    return m;
}

TPointList TADRoofGeometry::CalcDachbereiche(const model::TADCommonPosition& p, double s)
{
    const RoofAreaLengths m = CalcRoofAreaLengths(p.Gebaeude(), s);
    const TPointList R = CalcDachAussen(p, s);
    TPointList r;
    switch (p.Gebaeude().FGebaeude) {
    case gdPult:
        // The roof falls from the high edge (R4, R7) to the eaves (R5, R6).
        appendStrips(r, R[5], R[6], R[4], R[7], m.tT, -m.tT, m);
        break;
    case gdSattel:
        appendStrips(r, R[7], R[8], R[6], R[9], m.tT, m.tT, m);
        r.push_back(at(R[10], 0, m.stripB));
        r.push_back(at(R[11], 0, -m.stripB));
        break;
    case gdWalm:
        appendHip(r, R, m);
        break;
    default:
        break;
    }
    return r;
}

} // namespace modules::onrafter
