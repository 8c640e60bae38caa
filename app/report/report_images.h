// The report's own pictures: the status sign of the summary.
#pragma once

class QImage;

namespace app {

// Image 0 (all proofs met: a white tick on a green disc) or image 1 (not met: a white cross on a
// red disc) of the report image list, 64 x 64 pixels on transparent ground.
QImage ReportStatusImage(bool aAllProofsMet);

} // namespace app
