// The ribbon form of the general connection with screws: the frame's module ribbon with the
// module's values.
#pragma once

#include "modules/frame/module_ribbon_form.h"

namespace modules::connection {

// The caption of the multiple design is the branding's "Alle Produkte bemessen"; the print preview
// and the price inquiry are enabled only for a plausible current result; the multiple design hides
// the members' column (the frame's TfrmModuleMultipleResult without it); counts are those of the
// whole connection (AnzahlSchraubenGesamt).
frame::TRibbonValues ALRibbonValues();

class TfrmALRibbon : public frame::TfrmModuleRibbon
{
public:
    TfrmALRibbon();
};

} // namespace modules::connection
