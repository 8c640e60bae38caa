// Test helpers of the on-rafter reports: the shared report dump over the two writers.
#pragma once

#include "app/report/tests/report_dump.h"
#include "modules/onrafter/report/ad_nail_report.h"
#include "modules/onrafter/report/ad_report.h"

namespace modules::onrafter::testing {

using app::testing::Dump;
using app::testing::TTextFormulaWriter;

} // namespace modules::onrafter::testing
