// The corners of the facade building, shared by the facade drawing's overview and the spacing plan.
#pragma once

#include "cad/geometry/points.h"

namespace model {
class TFDGebaeude;
}

namespace modules::facade {

// x across the width B, y along the length L, z up; the building centred on the origin in plan, its
// ground at z = 0, lengths times aScale. Ground corners 0-3 at (-B/2, -L/2), (B/2, -L/2), (B/2, L/2),
// (-B/2, L/2); 4-7 above them at the top of the walls; 8 and 9 the ridge ends of a gable or hip
// roof. A roof form outside TGebaeude has only the ground corners.
cad::TPointList FDBuildingOutline(const model::TFDGebaeude& aGebaeude, double aScale);

} // namespace modules::facade
