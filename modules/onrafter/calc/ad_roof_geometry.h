// The geometry of the on-rafter drawings as point lists: the building overview (outline, roof body,
// wall tops), the boxes of the build-up detail and the roof-area points of the spacing plan.
#pragma once

#include "cad/geometry/points.h"

#include <cstdint>

namespace model {
class TADCommonPosition;
class TADCommonGebaeude;
} // namespace model

namespace modules::onrafter {

// The views of the build-up drawing. The detail is tilted in gv3D and gv2DSeite, never in gv2DVorn.
enum TADGraphicView : std::uint8_t
{
    gv3D,
    gv2DVorn,
    gv2DSeite
};

// Three parts of the build-up detail side by side, one rafter spacing apart (left at x = -e).
struct TADBoxRow
{
    cad::TPointList Links;
    cad::TPointList Mitte;
    cad::TPointList Rechts;
};

// The lengths the roof areas are built from, in drawing units (metres times the scale). The slopes
// are taken within the building page's range before their tangents are used (see TADRoofGeometry).
// The depths and end lengths are those of EN 1991-1-4's edge zones, e/10 and e/4, limited so that no
// region crosses another; the limits are those the roof-area sizes of the calculation imply
// (TADCommonCalculation::CalcDachbereiche takes each of its bracketed lengths at least 0):
// - stripL, the eaves strips (and the mono-pitch roof's high-edge strip): eL/10, at most half the
//   plan width (mono-pitch), the face depth xE (gable) or 2·xE/3 (hip, whose eaves strip and half
//   the ridge band must fit into the face);
// - stripB, the gable or hip strips: eB/10, at most half the plan length yG;
// - endL, the eaves strips' end pieces: eL/4; on a hip roof, as in the calculation, max(eL/4, eB/2)
//   where the hip slope is steeper than the eaves slope, else the hip's run; at most yG;
// - endB, the gable or hip strips' corner pieces: eB/4, at most half the plan width.
// All zero for a flat roof.
struct RoofAreaLengths
{
    double xE = 0; // x of the eaves (+x side): B/2 + uT
    double xF = 0; // x of the opposite edge (-x side): B/2 + uF on a mono-pitch roof, else xE
    double yG = 0; // y of the gable or hip eaves: L/2 + uG
    double eL = 0; // reference length of the eaves sides: min(2H, 2·yG)
    double eB = 0; // reference length of the gable or hip sides: min(2H, xE + xF)
    double tT = 0; // tangent of the eaves slope
    double tW = 0; // tangent of the hip slope
    double dH = 0; // hip roof: plan run of a hip face, xE·tT/tW (0 otherwise)
    double yR = 0; // hip roof: y of the back ridge end, yG - dH (yG on a gable roof)
    double stripL = 0;
    double stripB = 0;
    double endL = 0;
    double endB = 0;
};

// One static function per step of the drawings; each reads the position's shared records and
// returns its list, so no step depends on an earlier call. Coordinates: x across the building (the
// width FBreite), y along it (the length FLaenge), z up; the origin is the centre of the ground
// plan. Every length is multiplied by aScale (1 in the building overview, 25 in the spacing plan:
// metres times the scale; the build-up detail is in millimetres times 0.5).
//
// Slopes: the eaves slope is taken within 0 to 75°, the hip slope within 5 to 75° (the building page
// admits 5 to 75°, a project file 0 to 90°), so that no tangent is infinite and none divides by 0.
// A mono-pitch or gable roof at 0° keeps its level roof. The hip overhang is the stored
// FUeberstandGiebelWalm, the value the calculation writes back (TADCommonCalculation::CalcHipOverhang).
class TADRoofGeometry
{
public:
    // Length of the build-up detail along the rafters, mm, and the tilt of the detail in gv3D and
    // gv2DSeite, degrees: it rises towards the back end (+y).
    static constexpr double cDetailLaenge = 2750;
    static constexpr double cDetailNeigung = 15;

    // The slopes in degrees as the geometry takes them.
    static double NeigungTraufe(const model::TADCommonGebaeude& aGebaeude);
    static double NeigungWalm(const model::TADCommonGebaeude& aGebaeude);

    // Height of the roof build-up, m: rafter, boarding (0 without), insulation, twice the counter
    // batten and 20 mm, not scaled. hD below is this times the scale.
    static double CalcHoeheDach(const model::TADCommonPosition& aPosition);

    // ---- building overview (flat roof: every list empty) ----------------------------------------
    // With L, B, H the building's length, width and ridge height, uT, uG, uF the eaves, gable/hip and
    // ridge overhangs (all scaled) and t = tan of the eaves slope.

    // The building outline. 0-3 the ground corners (-B/2, -L/2), (B/2, -L/2), (B/2, L/2), (-B/2, L/2)
    // at z 0; 4-7 the same corners at the wall tops:
    // - mono-pitch (high side at -x), 8 points: z = H - hD at x = -B/2, H - t·B - hD at x = B/2;
    // - gable, 10 points: z = H - t·B/2 - hD; 8 and 9 the gable tops (0, -L/2) and (0, L/2) at H - hD;
    // - hip, 8 points: z = H - t·B/2 - hD (the eaves of all four faces at one height).
    static cad::TPointList CalcGebaeude(const model::TADCommonPosition& aPosition, double aScale);

    // The roof body with its overhangs: first the underside, then the top side hD higher, in the
    // same order. Corners in the order (-x, -y), (+x, -y), (+x, +y), (-x, +y):
    // - mono-pitch, 8 points: 0-3 (-B/2 - uF, ∓(L/2 + uG)) at H - hD + uF·t on the high edge and
    //   (B/2 + uT, ∓(L/2 + uG)) at H - hD - t·(B + uT) on the eaves; 4-7 the top side;
    // - gable, 12 points: 0-3 the eaves corners (±(B/2 + uT), ∓(L/2 + uG)) at H - hD - t·(B/2 + uT),
    //   4 and 5 the ridge ends (0, -(L/2 + uG)) and (0, L/2 + uG) at H - hD; 6-11 the top side;
    // - hip, 12 points: as gable, but the ridge ends lie the hip's run r = (B/2 + uT)·t/tan(hip
    //   slope) inside the hip eaves, at y = ∓(L/2 + uG - r).
    // The top side's eaves lie at H - t·(B/2 + uT), its ridge at H (mono-pitch: high edge H + uF·t).
    static cad::TPointList CalcDachAussen(const model::TADCommonPosition& aPosition, double aScale);

    // The wall tops lifted by hD (points n of CalcGebaeude written Pn):
    // - mono-pitch and hip, 4 points: P4, P5, P6, P7;
    // - gable, 8 points: P4, P8, P9, P7 (the face at x < 0), then P5, P6, P9, P8 (the face at x > 0).
    static cad::TPointList CalcDachInnen(const model::TADCommonPosition& aPosition, double aScale);

    // ---- build-up detail --------------------------------------------------------------------------
    // A box is eight points: 0 (x0, -l/2, z0), 1 (x1, -l/2, z0), 2 (x1, l/2, z0), 3 (x0, l/2, z0) and
    // 4-7 the same four at z1, with l = cDetailLaenge·scale; the side of point 0 is the front end.
    // With h, b, e the rafter's height, width and spacing, ds the boarding (0 without), di the
    // insulation, kh, kb the counter batten's height and width, all scaled:
    // - rafters: x -e ∓ b/2, z 0 to h; Mitte and Rechts one and two spacings further in +x;
    // - boarding: x ∓(1.5·e + b/2), z h to h + ds (a flat box without boarding);
    // - insulation: the same x, z h + ds to h + ds + di;
    // - counter battens: x -e ∓ kb/2, z h + ds + di to h + ds + di + kh; Mitte and Rechts as above.
    // In gv3D and gv2DSeite every box is turned about x by cDetailNeigung so that the back end rises:
    // (x, y, z) becomes (x, y·cos - z·sin, y·sin + z·cos).
    static TADBoxRow CalcSparren(const model::TADCommonPosition& aPosition, double aScale,
                                 TADGraphicView aView);
    static cad::TPointList CalcSchalung(const model::TADCommonPosition& aPosition, double aScale,
                                        TADGraphicView aView);
    static cad::TPointList CalcDaemmstoff(const model::TADCommonPosition& aPosition, double aScale,
                                          TADGraphicView aView);
    static TADBoxRow CalcKonterlattung(const model::TADCommonPosition& aPosition, double aScale,
                                       TADGraphicView aView);

    // ---- spacing plan -----------------------------------------------------------------------------
    static RoofAreaLengths CalcRoofAreaLengths(const model::TADCommonGebaeude& aGebaeude, double aScale);

    // The corners of the roof areas, on the top side of the roof (z of the face each point is built
    // on). Rk is point k of CalcDachAussen; with the lengths of RoofAreaLengths, sL = stripL,
    // sB = stripB, aL = endL, aB = endB:
    //
    // Mono-pitch, 24 points, six quadrilaterals (R5, R6 on the eaves at +x, R4, R7 on the high edge):
    //   0-3   eaves strip: R5 + (0, aL), R6 + (0, -aL), R6 + (-sL, -aL), R5 + (-sL, aL);
    //   4-7   high-edge strip: R4 + (0, aL), R7 + (0, -aL), R7 + (sL, -aL), R4 + (sL, aL);
    //   8-11  front corner at R5: R5 + (-sL, 0), R5 + (-aB, 0), R5 + (-aB, sB), R5 + (-sL, sB);
    //   12-15 front corner at R4: R4 + (sL, 0), R4 + (aB, 0), R4 + (aB, sB), R4 + (sL, sB);
    //   16-19 back corner at R6: as 8-11 from R6 with -sB;
    //   20-23 back corner at R7: as 12-15 from R7 with -sB.
    // Gable, 26 points: 0-23 as mono-pitch with R7, R8, R6, R9 in place of R5, R6, R4, R7; then
    //   24 R10 + (0, sB) and 25 R11 + (0, -sB), the ridge on the inner lines of the gable strips.
    // Hip, 44 points, with d = sL, y0 = -yG, y1 = yG, r = dH:
    //   0-3   +x eaves strip: R7 + (0, aL), R8 + (0, -aL), R8 + (-d, -aL), R7 + (-d, aL);
    //   4-7   -x eaves strip: R6 + (0, aL), R9 + (0, -aL), R9 + (d, -aL), R6 + (d, aL);
    //   8-11  on the hip eaves: R7 + (-d, 0), R6 + (d, 0), R8 + (-d, 0), R9 + (d, 0);
    //   12-13 R10 ∓ (d, 0), 18-19 R11 ∓ (d, 0): construction points at ridge height;
    //   14-15 on the front hip lines: (∓d/2, y0 + r·(1 - d/(2·xE)));
    //   16-17 (∓d/2, y0 + sB); 20-21 (∓d/2, y1 - r·(1 - d/(2·xE))); 22-23 (∓d/2, y1 - sB);
    //   24 (-d/2, y1 - aL), 25 (-d/2, y0 + aL), 26 (d/2, y1 - aL), 27 (d/2, y0 + aL);
    //   28-31 front hip strip: R7 + (-aB, 0), R6 + (aB, 0), R6 + (aB, sB), R7 + (-aB, sB);
    //   32-35 back hip strip: R9 + (aB, 0), R8 + (-aB, 0), R8 + (-aB, -sB), R9 + (aB, -sB);
    //   36-37 (xE - d, y0 + r·d/xE) on the hip line, (xE - d, y0 + sB);
    //   38-39 (-xE + d, y0 + r·d/xE), (-xE + d, y0 + sB);
    //   40-41 (-xE + d, y1 - r·d/xE), (-xE + d, y1 - sB);
    //   42-43 (xE - d, y1 - r·d/xE), (xE - d, y1 - sB).
    // Flat roof: no points.
    static cad::TPointList CalcDachbereiche(const model::TADCommonPosition& aPosition, double aScale);
};

} // namespace modules::onrafter
