// The pictures that the templates name as built in, drawn by the library itself: "ProductLogo"
// (the product mark of every page header) and "SummaryStatus" (the template picture of the summary,
// which data replaces).
#pragma once

#include "reportlib/engine/report_picture.h"

#include <QString>

namespace reportlib {

// A null picture for an unknown name.
TReportPicture BuiltinReportPicture(const QString& name);

} // namespace reportlib
