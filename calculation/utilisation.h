// How the module calculations combine utilisations (percent): a value that is not a number always
// wins, so that it can never be hidden by a comparison and never passes.
#pragma once

namespace calculation {

// The larger and the smaller of two utilisations; not a number when either is.
double MaxUtilisation(double a, double b);
double MinUtilisation(double a, double b);

} // namespace calculation
