// The product's identifiers in the usage statistics: the interface language, the design code and
// the module, as numbers of the statistics service.
#pragma once

#include "engineering/timber/design_types.h"

#include <cstdint>

namespace model {
enum class TSkarvelApplication : std::uint8_t;
}

namespace app {

struct TBrandingStats
{
    // 2 for the user's language 2057 (English, United Kingdom), else 1 (also without a value).
    static int GetLanguageID();
    static int GetLanguageID(std::int32_t aLanguage);
    // The design code of the project's program options: AT 2, CH 3, FR 4, IT 5, every other 1.
    static int GetDesignMethodID();
    static int GetDesignMethodID(engineering::TTCD aDesign);
    // The module of the project's current position: AD 2, AL 3, ALNail 4; any other module, and no
    // current position, 1.
    static int GetModuleID();
    static int GetModuleID(model::TSkarvelApplication aApplication);
};

} // namespace app
