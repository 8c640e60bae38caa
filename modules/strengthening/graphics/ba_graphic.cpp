// The beam strengthening drawing: its views, the scale, the order of the scene build and the hints.
#include "modules/strengthening/graphics/ba_graphic.h"

#include "app/frame/dm_branding.h"
#include "app/graphics/coordinate_axes.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_zoom.h"
#include "cad/document/mouse_interaction.h"
#include "cad/document/universal_cad_list.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_view.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/positions/strengthening/ba_position.h"
#include "model/project/skarvel_project.h"

#include <algorithm>

namespace modules::strengthening {

namespace {

// Colour indices of the coordinate arrows x, y and z.
constexpr int cAxisColorX = 92;
constexpr int cAxisColorY = 172;
constexpr int cAxisColorZ = 12;

// The view's paint lock, released also when a step throws.
class ViewUpdate
{
public:
    explicit ViewUpdate(cad::TCAD_View* aView) : FView(aView)
    {
        if (FView != nullptr)
            FView->BeginUpdate();
    }
    ~ViewUpdate()
    {
        if (FView != nullptr)
            FView->EndUpdate();
    }
    ViewUpdate(const ViewUpdate&) = delete;
    ViewUpdate& operator=(const ViewUpdate&) = delete;

private:
    cad::TCAD_View* FView;
};

} // namespace

TBAGraphic::TBAGraphic(QWidget* aParent) : app::TSkarvelGraphic(aParent)
{
    if (app::dmBranding != nullptr)
        Document()->SetMaterialLibrary(&app::dmBranding->mlMain());
    app::TCoordinateAxes& axes = CreateCoordinateAxes();
    axes.SetColorsArrow(cAxisColorX, cAxisColorY, cAxisColorZ);
    axes.SetEnableLightning(false, false);
    axes.Build();
}

TBAGraphic::~TBAGraphic() = default;

void TBAGraphic::ChangeView(TBAGraphicView aView)
{
    FGraphicView = aView;
    Rebuild_ResetView_ZoomAll();
}

model::TBAPosition* TBAGraphic::GetPosition() const
{
    const model::TSkarvelProject* project =
        model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
    return project != nullptr ? dynamic_cast<model::TBAPosition*>(project->CurrentPosition()) : nullptr;
}

const model::ba::TBAResult* TBAGraphic::CurrentResult(const model::TBAPosition& aPosition) const
{
    const model::ba::TBAResult* result = aPosition.CurrentResult();
    return result != nullptr && result->Screw != nullptr && result->Article != nullptr ? result : nullptr;
}

void TBAGraphic::BeginGroup(const QString& aName, bool aShellFang)
{
    GetOrCreateGroup(aName, 0, aShellFang);
    // A group that existed before comes back without a current construction.
    if (Document()->CurrentConstruction() == nullptr)
        AddConstruction(aName, 0, aShellFang);
}

void TBAGraphic::SetupView()
{
    cad::TCAD_View* view = View();
    if (view == nullptr)
        return;
    const ViewUpdate update(view);
    cad::TMouseInteraction& mouse = Document()->Zoom()->MouseInteraction();
    mouse.EnablePan(Qt::LeftButton);
    cad::TCADCamera& camera = *view->ClientAreaCamera();
    switch (FGraphicView) {
    case gv3D:
        mouse.EnableRotateXZ(-180, 180, -3600, 3600, 1.0, Qt::RightButton);
        camera.SetCameraStyle(cad::csPerspective);
        view->RotateAxis(cad::rotX, 80);
        view->RotateAxis(cad::rotZ, -35);
        break;
    case gv2DSeite:
        mouse.DisableRotate();
        camera.SetCameraStyle(cad::csOrthogonal);
        view->RotateAxis(cad::rotX, 90);
        view->RotateAxis(cad::rotZ, -90);
        break;
    case gv2DVorn:
        mouse.DisableRotate();
        camera.SetCameraStyle(cad::csOrthogonal);
        view->RotateAxis(cad::rotX, 90);
        break;
    }
}

void TBAGraphic::SetScale(const model::TBAPosition& aPosition)
{
    const double hB = aPosition.Bestandstraeger().FHoehe;
    const double bB = aPosition.Bestandstraeger().FBreite;
    const double hV = aPosition.Verstaerkungstraeger().FHoehe;
    const double bV = aPosition.Verstaerkungstraeger().FBreite;
    const double span = 1000 * aPosition.Auflager().FStuetzweite;
    TSkarvelGraphic::SetScale(0.5);
    // The span never counts in the front view, which looks along the beam.
    if (FGraphicView == gv2DVorn)
        SetScaleDim(std::max({hB + hV, bB, bV}) / 850);
    else
        SetScaleDim(std::max({hB + hV, bB, bV, span}) / 1250);
    if (cad::TCAD_View* view = View())
        view->ClientAreaCamera()->SetCameraZDistance(1500);
}

void TBAGraphic::BuildScene()
{
    FplBestandstraeger.Clear();
    FplVerstaerkungstraeger.Clear();
    FplAuflagerLinks.Clear();
    FplAuflagerRechts.Clear();
    const model::TBAPosition* position = GetPosition();
    if (position == nullptr)
        return;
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
    if (aConstruction == nullptr)
        return QString();
    using namespace model::ba;
    struct Hint
    {
        int id;
        std::int32_t textId;
    };
    static constexpr Hint cHints[] = {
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
    for (const Hint& hint : cHints)
        if (hint.id == aConstruction->SortOrder())
            return model::GetLanguageText(hint.textId);
    return QString();
}

} // namespace modules::strengthening
