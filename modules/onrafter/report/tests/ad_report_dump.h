// Test helpers of the on-rafter reports, shared with every report writer's tests
// (app/report/tests/report_dump.h): a writer whose proof formulas stay text, and the pipe data
// written out as text.
#pragma once

#include "app/report/tests/report_dump.h"
#include "modules/onrafter/report/ad_nail_report.h"
#include "modules/onrafter/report/ad_report.h"

#include <QStringList>

namespace modules::onrafter::testing {

using app::testing::Dump;
using app::testing::TTextFormulaWriter;

} // namespace modules::onrafter::testing
