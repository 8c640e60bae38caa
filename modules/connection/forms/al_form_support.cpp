// What the main forms of both general connection modules share.
#include "modules/connection/forms/al_form_support.h"

#include "model/dm_skarvel.h"

namespace modules::connection {

std::unique_ptr<frame::TModuleGraphic> MakeALGraphic(std::unique_ptr<TALGraphicBase> aGraphic,
                                                     app::TSkarvelGraphic*& aDrawing)
{
    aDrawing = aGraphic.get();
    // Codes 18, 19 and 20 show the 3D, the side and the front view.
    return frame::MakeGraphic(std::move(aGraphic), std::array{giBauteile, giBelastung, giFastener},
                              std::array{gv3D, gv2DSeite, gv2DVorn});
}

calculation::Catalogue ALCatalogue()
{
    return model::dmSkarvel != nullptr ? calculation::Catalogue::of(*model::dmSkarvel)
                                       : calculation::Catalogue{};
}

} // namespace modules::connection
