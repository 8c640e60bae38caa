// The message numbers of the module calculations, by their names inside the on-rafter calculations.
#pragma once

#include "modules/calc/calc_messages.h"

namespace modules::onrafter {

using enum calc::TCalcMessage;

} // namespace modules::onrafter
