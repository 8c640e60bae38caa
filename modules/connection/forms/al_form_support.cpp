// What the main forms of both general connection modules share.
#include "modules/connection/forms/al_form_support.h"

#include "cad/view/cad_camera.h"
#include "cad/view/cad_view.h"

namespace modules::connection {

void TALBlankGraphic::ChangeView(model::TChangeCode aViewCode)
{
    FView = aViewCode;
    Rebuild_ResetView_ZoomAll();
}

void TALBlankGraphic::SetupView()
{
    View()->ClientAreaCamera()->SetCameraStyle(cad::csOrthogonal);
}

std::unique_ptr<frame::TModuleGraphic> MakeALBlankGraphic(QWidget* aParent, app::TSkarvelGraphic*& aDrawing)
{
    auto graphic = std::make_unique<TALBlankGraphic>(aParent);
    aDrawing = graphic.get();
    return frame::MakeGraphic(std::move(graphic),
                              std::array{frame::ipBauteile, frame::ipBelastung, frame::ipSchrauben},
                              std::array{model::ccView3D, model::ccViewSide, model::ccViewFront});
}

engineering::TTCD ALDesignCode()
{
    const model::TSkarvelProject* project =
        model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
    return project != nullptr ? project->ProgramOptions().Design() : engineering::tcdEC_DE;
}

calc::Catalogue ALCatalogue()
{
    return model::dmSkarvel != nullptr ? calc::Catalogue::of(*model::dmSkarvel) : calc::Catalogue{};
}

} // namespace modules::connection
