// The geometry of the main and secondary beam joint: the member outlines, the crossing screws with
// their insertion directions and head points, and the three distances of the screws that the check
// chain verifies. One pure function of the position and the result under test, which the calculation
// and the drawing of the joint share, so that both always agree.
#pragma once

#include "cad/geometry/points.h"

#include <array>
#include <cstdint>
#include <vector>

namespace model {
class THNPosition;
namespace hn {
struct THNResult;
}
} // namespace model

namespace modules::reinforcement {

// What the geometry reads. Lengths in mm, the angle in degrees (90: the secondary beam square to the
// main beam).
struct THNGeometryInput
{
    double H = 0;       // main beam height
    double B = 0;       // main beam width
    double h = 0;       // secondary beam height
    double b = 0;       // secondary beam width
    double alpha = 0;   // connection angle
    double length = 0;  // screw length (of the article; 0 without one)
    std::int32_t n = 0; // screws; the joint has n / 2 pairs (whole pairs only), at least one drawn
    double l_adk = 0;   // anchorage on the head side: the screw crosses the joint face there
    double l_ads = 0;   // anchorage on the tip side
    double a_E90_NT = 0;
    double a_S90_NT = 0;
    double a_SC = 0;
    double a_MD = 0;

    static THNGeometryInput of(const model::THNPosition& aPosition, const model::hn::THNResult& aResult);
};

// Head points of one pair: the screw driven from the secondary beam (in compression) and the one driven
// from the main beam (in tension).
struct THNScrewPair
{
    cad::TPoint3D headNT;
    cad::TPoint3D headHT;
};

// In drawing units = mm x scale. x across the main beam, y along it, z up; the top faces in z = 0, the
// joint face in x = 0, the main beam at 0 <= x <= B, the secondary beam at x <= 0.
struct THNGeometry
{
    double laengeHaupttraeger = 0; // drawn lengths, mm
    double laengeNebentraeger = 0;
    std::array<cad::TPoint3D, 8> haupttraeger{}; // top face HT0..HT3, then the bottom face
    std::array<cad::TPoint3D, 8> nebentraeger{}; // top face NT0..NT3, then the bottom face
    cad::TPoint3D dirNT;                         // insertion directions, unit vectors
    cad::TPoint3D dirHT;
    std::vector<THNScrewPair> pairs; // in order across the secondary beam
    cad::TPoint3D pntNTScrew;        // head points of the first pair
    cad::TPoint3D pntHTScrew;
    // Of the last pair, in mm: the smaller plan distance from a screw's crossing of the joint face to
    // the middle of its part in the secondary beam (end distance there), the same for the parts in the
    // main beam (edge distance there), and the secondary beam's height less the depth the tip of the
    // main-beam screw reaches, lengthened by 5 mm (negative: the screws are too long).
    double a_E0_NT = 0;
    double a_E90_HT = 0;
    double min_z = 0;
};

// The whole geometry at a drawing scale (1 for millimetres).
THNGeometry BuildHNGeometry(const THNGeometryInput& aInput, double aScale);

// The geometry at scale 1 for the result under test; writes Abstand_a_E0_NT, Abstand_a_E90_HT and
// Min_z into it and returns the rest (the head points FPntNTScrew and FPntHTScrew of the drawing).
THNGeometry CalcSchwerpunkte(const model::THNPosition& aPosition, model::hn::THNResult& aResult);

} // namespace modules::reinforcement
