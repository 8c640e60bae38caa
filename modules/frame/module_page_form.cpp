// The input page base of the module frame.
#include "modules/frame/module_page_form.h"

namespace modules::frame {

void TfrmModulePage::CadSelected(cad::TUniversalCADObject*) {}

void TfrmModulePage::InitAbstaende() {}

} // namespace modules::frame
