// The ribbon form of the beam strengthening module, TfrmBARibbon, on the module frame: the members,
// loads and screws pages, the multiple design with the members' utilisation, the print preview, the
// price inquiry and the documents menu.
#pragma once

#include "modules/frame/module_choice.h"
#include "modules/frame/module_ribbon_form.h"

namespace modules::strengthening {

// The choice over the project's current position; null when it is not a beam strengthening position.
std::unique_ptr<frame::TModuleChoice> BAChoice();
frame::TRibbonValues BARibbonValues();

class TfrmBARibbon : public frame::TfrmModuleRibbon
{
public:
    TfrmBARibbon();
};

} // namespace modules::strengthening
