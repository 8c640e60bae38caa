// The update tests' surroundings: the statistics tests' home folder and settings files, the update
// configuration made anew for it, and a Qt application for the network tests.
#pragma once

#include "app/stats/tests/stats_fixture.h"

namespace app::testing {

class UpdateTest : public StatsTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // The cipher key of the proxy strings, as an installation writes it.
    void InstallCipherKey();
};

} // namespace app::testing
