// What the input pages of the beam strengthening module share beside the frame's page base: the
// header look, the current position and the design code.
#pragma once

#include "engineering/timber/design_types.h"
#include "modules/frame/page_layout.h"

namespace model {
class TBAPosition;
}

namespace modules::strengthening {

using frame::AddPageHeading;
using frame::AddPageRow;
using frame::QueueUserChange;

// The header panel at the top of the form in the form's font scaled by the screen's pixels per inch.
QLabel* AddPageHeader(app::TfrmCustom& aForm);
// The project's current position when it is a beam strengthening position; null otherwise.
model::TBAPosition* CurrentBAPosition();
// The program's design code (the project's options; tcdEC without a project).
engineering::TTCD CurrentDesign();

} // namespace modules::strengthening
