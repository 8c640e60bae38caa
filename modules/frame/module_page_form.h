// The base of the input pages of the modules on the module frame: a form that the frame places in
// its input panel and that answers clicks on the drawing's constructions.
#pragma once

#include "app/frame/custom_form.h"

namespace cad {
class TUniversalCADObject;
}

namespace modules::frame {

// The frame creates a page without a parent through the module's factory, which also hands it the
// module's drawing; then it calls Init. The page gets its parent when it is first shown. Every
// change code reaches NotifyChange; after a change of language the frame calls LoadResStrings and
// InitEditors.
class TfrmModulePage : public app::TfrmCustom
{
public:
    using app::TfrmCustom::TfrmCustom;

    // A construction of the drawing was clicked (never null); a page acts only on the
    // constructions of its own editors. Nothing here.
    virtual void CadSelected(cad::TUniversalCADObject* aConstruction);
    // Refills the spacing table from the current result; the frame calls it on the screws page
    // while the position has a current result. Nothing here.
    virtual void InitAbstaende();
};

} // namespace modules::frame
