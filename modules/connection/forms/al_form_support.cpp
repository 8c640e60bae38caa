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

calc::Catalogue ALCatalogue()
{
    return model::dmSkarvel != nullptr ? calc::Catalogue::of(*model::dmSkarvel) : calc::Catalogue{};
}

} // namespace modules::connection
