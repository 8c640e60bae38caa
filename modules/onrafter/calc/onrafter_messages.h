// The message numbers of the module calculations, by their names inside the on-rafter calculations.
#pragma once

#include "calculation/calc_messages.h"

namespace modules::onrafter {

using enum calculation::TCalcMessage;

} // namespace modules::onrafter
