// The notch reinforcement drawing: its views, the scale, the order of the scene build and the hints.
#include "modules/reinforcement/graphics/ak_graphic.h"

#include "app/frame/dm_branding.h"
#include "app/graphics/coordinate_axes.h"
#include "cad/document/cad_document.h"
#include "cad/document/mouse_interaction.h"
#include "cad/document/universal_cad_list.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_view.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/project/skarvel_project.h"

#include <algorithm>

namespace modules::reinforcement {

namespace {

// Colour indices of the coordinate arrows x, y and z.
constexpr int cAKAxisColorX = 92;
constexpr int cAKAxisColorY = 172;
constexpr int cAKAxisColorZ = 12;

} // namespace

TAKGraphic::TAKGraphic(QWidget* aParent) : app::TSkarvelGraphic(aParent)
{
    if (app::dmBranding != nullptr)
        Document()->SetMaterialLibrary(&app::dmBranding->mlMain());
    app::TCoordinateAxes& axes = CreateCoordinateAxes();
    axes.SetColorsArrow(cAKAxisColorX, cAKAxisColorY, cAKAxisColorZ);
    axes.SetEnableLightning(false, false);
    axes.Build();
}

TAKGraphic::~TAKGraphic() = default;

void TAKGraphic::ChangeView(TAKGraphicView aView)
{
    FGraphicView = aView;
    Rebuild_ResetView_ZoomAll();
}

model::TAKPosition* TAKGraphic::GetPosition() const
{
    const model::TSkarvelProject* project =
        model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
    return project != nullptr ? dynamic_cast<model::TAKPosition*>(project->CurrentPosition()) : nullptr;
}

const model::ak::TAKResult* TAKGraphic::CurrentResult(const model::TAKPosition& aPosition)
{
    return aPosition.CurrentResult();
}

void TAKGraphic::BeginGroup(const QString& aName, bool aShellFang)
{
    GetOrCreateGroup(aName, 0, aShellFang);
    // A group that existed before comes back without a current construction.
    if (Document()->CurrentConstruction() == nullptr)
        AddConstruction(aName, 0, aShellFang);
}

void TAKGraphic::SetupView()
{
    cad::TCAD_View* view = View();
    if (view == nullptr)
        return;
    const TViewUpdate update(*view);
    cad::TMouseInteraction& mouse = MouseInteraction();
    mouse.EnablePan(Qt::LeftButton);
    switch (FGraphicView) {
    case gv3D:
        mouse.EnableRotateXZ(-180, 180, -3600, 3600, 1.0, Qt::RightButton);
        SetCameraStyle(cad::csPerspective);
        view->RotateAxis(cad::rotX, 75);
        view->RotateAxis(cad::rotZ, -60);
        break;
    case gv2DVorn:
        mouse.DisableRotate();
        SetCameraStyle(cad::csOrthogonal);
        view->RotateAxis(cad::rotX, 90);
        break;
    case gv2DSeite:
        mouse.DisableRotate();
        SetCameraStyle(cad::csOrthogonal);
        view->RotateAxis(cad::rotX, 90);
        view->RotateAxis(cad::rotZ, -90);
        break;
    }
}

void TAKGraphic::CalcScale(const model::TAKPosition& aPosition)
{
    const double h = aPosition.Traeger().FHoehe;
    const double b = aPosition.Traeger().FBreite;
    const double bA = aPosition.Auflager().FBreite;
    const double length =
        aPosition.Auflager().FAbstand + aPosition.Auflager().FLaenge + aPosition.Auflager().FUeberstand + 275;
    SetScale(0.5);
    // The front view looks along the beam: its length does not count there.
    if (FGraphicView == gv2DVorn)
        SetScaleDim(std::max({h, b, bA}) / 750);
    else
        SetScaleDim(std::max({h, b, bA, length}) / 950);
    SetCameraDistance(1000);
}

void TAKGraphic::BuildScene()
{
    FplTraeger.Clear();
    FplAuflager.Clear();
    FplTraeger_O.clear();
    FplTraeger_U.clear();
    FplTraeger_RO.clear();
    FplTraeger_RU.clear();
    const model::TAKPosition* position = GetPosition();
    if (position == nullptr)
        return;
    CalcScale(*position);
    CalcTraeger(*position);
    CalcAuflager(*position);
    AddLights(0, 0, 5000);
    DrawQuerzugbereich(*position);
    DrawRaender();
    DrawSchrauben(*position);
    DrawDimensions(*position);
    DrawLoads(*position);
    DrawTraeger();
    DrawAuflager();
}

QString TAKGraphic::GetHintText(cad::TUniversalCADObject* aConstruction)
{
    if (aConstruction == nullptr)
        return QString();
    using namespace model::ak;
    struct Hint
    {
        int id;
        std::int32_t textId;
    };
    static constexpr Hint cAKHints[] = {
        {tagTraegerHoehe, 20000045},       {tagTraegerHoeheResttraeger, 20000017},
        {tagTraegerBreite, 20000046},      {tagAuflagerAbstand, 20000048},
        {tagAuflagerBreite, 20000049},     {tagAuflagerLaenge, 20000050},
        {tagAuflagerUeberstand, 20000051}, {tagAbstandEinwirkung, 20000026},
        {tagStaendigeLast, 20000027},      {tagVeraenderlicheLast, 20000029},
        {idAbstandE0, 20000066},           {idRandabstand, 20000066},
        {idSchraubenabstand, 20000067},    {idQuerzugbereich, 20000246},
    };
    for (const Hint& hint : cAKHints)
        if (hint.id == aConstruction->SortOrder())
            return model::GetLanguageText(hint.textId);
    return QString();
}

} // namespace modules::reinforcement
