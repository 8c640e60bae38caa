// Wind loads for every design code: the peak velocity pressure and the wind loads of the roof
// sections (EN 1991-1-4 and its national annexes).
#include "engineering/loads/common_windlasten.h"

#include "engineering/loads/peak_velocity_pressure.h"
#include "engineering/loads/roof_pressure_coefficients.h"
#include "engineering/loads/windlast.h"

#include <cmath>
#include <limits>

namespace engineering {

void TCommonWindlasten::CalcWindlastenRoof(TWindlast& aWindlast)
{
    CalcWindlastenFacade(aWindlast);
    detail::RoofWindLoads(aWindlast);
}

void TCommonWindlasten::CalcWindlastenFacade(TWindlast& aWindlast)
{
    aWindlast.FMessages.clear();
    double& q_p = aWindlast.FBoeengeschwindigkeitsdruck_q_p;
    if (!aWindlast.FDirektEingabe) {
        q_p = detail::PeakVelocityPressure(aWindlast);
    } else if (!(std::isfinite(q_p) && q_p >= 0.0)) {
        // An entered q_p that is negative or not a number is no load.
        aWindlast.FMessages.add(TLoadMessage::lmWindlastEingabeUngueltig);
        q_p = std::numeric_limits<double>::quiet_NaN();
    }
}

} // namespace engineering
