// The beam strengthening drawing: its views, the scale, the order of the scene build and the hints.
#include "modules/strengthening/graphics/ba_graphic.h"

#include "app/graphics/coordinate_axes.h"
#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_view.h"
#include "model/positions/control_tags.h"
#include "model/positions/strengthening/ba_position.h"

#include <algorithm>

namespace modules::strengthening {

TBAGraphic::TBAGraphic(QWidget* aParent) : app::TSkarvelGraphic(aParent)
{
    SetUpMaterialsAndAxes();
}

TBAGraphic::~TBAGraphic() = default;

void TBAGraphic::ChangeView(TBAGraphicView aView)
{
    // The view is stored before the rebuild, because SetupView and SetScale both read
    // FGraphicView.
    FGraphicView = aView;
    Rebuild_ResetView_ZoomAll();
}

model::TBAPosition* TBAGraphic::GetPosition() const
{
    return dynamic_cast<model::TBAPosition*>(CurrentPosition());
}

const model::ba::TBAResult* TBAGraphic::CurrentResult(const model::TBAPosition& aPosition) const
{
    // A result lacking either its screw or its article is handed out as null, so callers only ever
    // see complete results.
    const model::ba::TBAResult* result = aPosition.CurrentResult();
    return result != nullptr && result->Screw != nullptr && result->Article != nullptr ? result : nullptr;
}

void TBAGraphic::SetupView()
{
    // The 3D view is perspective, rotated 80 about X and -35 about Z; the side view is orthogonal,
    // 90 about X and -90 about Z; the front view is orthogonal and rotated only about X.
    switch (FGraphicView) {
    case gv3D:
        SetUpView(cad::csPerspective, {{cad::rotX, 80}, {cad::rotZ, -35}});
        break;
    case gv2DSeite:
        SetUpView(cad::csOrthogonal, {{cad::rotX, 90}, {cad::rotZ, -90}});
        break;
    case gv2DVorn:
        SetUpView(cad::csOrthogonal, {{cad::rotX, 90}});
        break;
    }
}

void TBAGraphic::SetScale(const model::TBAPosition& aPosition)
{
    const double hB = aPosition.Bestandstraeger().FHoehe;
    const double bB = aPosition.Bestandstraeger().FBreite;
    const double hV = aPosition.Verstaerkungstraeger().FHoehe;
    const double bV = aPosition.Verstaerkungstraeger().FBreite;
    // Example with heights 200 and 160, widths 120 and 100 and FStuetzweite 4: the span term is
    // 4000, so the side view uses 4000 / 1250 = 3.2, while the front view uses (200 + 160) / 850,
    // about 0.42.
    const double span = 1000 * aPosition.Auflager().FStuetzweite;
    TSkarvelGraphic::SetScale(0.5);
    // The span never counts in the front view, which looks along the beam.
    if (FGraphicView == gv2DVorn)
        SetScaleDim(std::max({hB + hV, bB, bV}) / 850);
    else
        SetScaleDim(std::max({hB + hV, bB, bV, span}) / 1250);
    // The camera distance is only set when a view exists; without one, only the scale is changed.
    if (cad::TCAD_View* view = View())
        view->ClientAreaCamera()->SetCameraZDistance(1500);
}

void TBAGraphic::BuildScene()
{
    // The four plates are cleared before the position check, so a rebuild with no position leaves
    // nothing from the previous scene.
    FplBestandstraeger.Clear();
    FplVerstaerkungstraeger.Clear();
    FplAuflagerLinks.Clear();
    FplAuflagerRechts.Clear();
    const model::TBAPosition* position = GetPosition();
    if (position == nullptr)
        return;
    // The scale is set and every Calc step runs before anything is drawn; the supports are drawn
    // last.
    SetScale(*position);
    CalcBestandstraeger(*position);
    CalcVerstaerkungstraeger(*position);
    CalcAuflager(*position);
    AddLights(0, 0, 1000);
    DrawRaender();
    DrawSchrauben(*position);
    DrawDimensions(*position);
    DrawLoads(*position);
    DrawBestandstraeger();
    DrawVerstaerkungstraeger();
    DrawAuflager(*position);
}

QString TBAGraphic::GetHintText(cad::TUniversalCADObject* aConstruction)
{
    using namespace model::ba;
    // Three spacing dimensions share the text 20000067, so several constructions can show the same
    // hint.
    static constexpr THint cHints[] = {
        {tagBestandstraegerHoehe, 20000338},
        {tagBestandstraegerBreite, 20000339},
        {tagVerstaerkungstraegerHoehe, 20000340},
        {tagVerstaerkungstraegerBreite, 20000341},
        {tagStuetzweite, 20000316},
        {tagStaendigeLast, 20000027},
        {tagVeraenderlicheLast, 20000029},
        {idMontagemass, 20000257},
        {idAbstandAuflagerbereich, 20000067},
        {idAbstandMittelbereich, 20000067},
        {idRandabstand, 20000066},
        {idAbstandReihen, 20000067},
    };
    return HintText(aConstruction, cHints);
}

} // namespace modules::strengthening
