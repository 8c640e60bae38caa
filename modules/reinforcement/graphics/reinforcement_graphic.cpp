// What the drawings of the reinforcement modules share.
#include "modules/reinforcement/graphics/reinforcement_graphic.h"

#include "app/graphics/coordinate_axes.h"
#include "cad/document/cad_document.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_view.h"
#include "core/objectstore/store_locale.h"

namespace modules::reinforcement {

using cad::TPoint3D;

namespace {

// A load arrow of factor 1 is this long (mm), its label stands 2/3 of it above the arrow's start.
constexpr double cReinforcementArrowLength = 70;
// Arrows and labels below the support are measured down from M: the arrow starts at -(25 + 70) =
// -95 and the label stands at -(2/3 x 70 + 25) ≈ -71.7, both in mm before scaling.
constexpr double cReinforcementArrowBelowSupport = 25;

} // namespace

TReinforcementGraphic::TReinforcementGraphic(QWidget* aParent) : app::TSkarvelGraphic(aParent)
{
    // Materials and axes are set up here in the constructor, so they exist before the first build.
    SetUpMaterialsAndAxes();
}

TReinforcementGraphic::~TReinforcementGraphic() = default;

void TReinforcementGraphic::ChangeView(TReinforcementGraphicView aView)
{
    // The view is stored first because SetupView, called by the rebuild, reads FGraphicView to
    // pick the camera.
    FGraphicView = aView;
    Rebuild_ResetView_ZoomAll();
}

void TReinforcementGraphic::SetupView()
{
    switch (FGraphicView) {
    case gv3D:
        SetUpView(cad::csPerspective, {{cad::rotX, 75}, {cad::rotZ, -60}});
        break;
    case gv2DVorn:
        SetUpView(cad::csOrthogonal, {{cad::rotX, 90}});
        break;
    case gv2DSeite:
        SetUpView(cad::csOrthogonal, {{cad::rotX, 90}, {cad::rotZ, -90}});
        break;
    }
}

// Passes the arguments on in AddDimensionConstruction's order: text, attachment, level, extra
// offset, count.
void TReinforcementGraphic::Dimension(int aId, const TPoint3D& aFrom, const TPoint3D& aTo,
                                      const TPoint3D& aDirection, double aLevel, int aAttachment,
                                      const QString& aText, int aCount, double aExtraOffset)
{
    AddDimensionConstruction(aId, aFrom, aTo, aDirection, aText, aAttachment, aLevel, aExtraOffset, aCount,
                             true);
}

QString TReinforcementGraphic::Mm(double aValue)
{
    // "%.0f" rounds to whole millimetres, e.g. 49.6 gives "50".
    return QString::asprintf("%.0f", aValue);
}

QString TReinforcementGraphic::Kn(double aValue)
{
    // The separator comes from the store's locale, so 5 reads "5.00" or "5,00".
    return objectstore::StoreLocale().toString(aValue, 'f', 2);
}

void TReinforcementGraphic::DrawLoadScheme(const TPoint3D& aAxisPoint, const TPoint3D& aDistanceArrow,
                                           const TPoint3D& M, int aTagG, double aG, int aTagQ, double aQ)
{
    // Every offset in mm is multiplied by the scale, e.g. at(30, …) at Scale 0.5 lies 15 units
    // from M.
    const double u = Scale();
    const bool front = FGraphicView == gv2DVorn;
    const auto at = [&](double aAlong, double aUp) {
        // The front view sets the loads off along -x, across the beam; the other views set them
        // off along y.
        return front ? M + TPoint3D{-aAlong * u, 0, aUp * u} : M + TPoint3D{0, aAlong * u, aUp * u};
    };

    AddConstruction(QStringLiteral("Last Achse Z"), 0, true);
    AddAxisLine(aAxisPoint, cPlusZ);

    AddConstruction(QStringLiteral("Abstand Einwirkung"), 0, true);
    // An arrow 20 long that ends on the top face where the load acts.
    AddLoadArrow(cColorBlack, aDistanceArrow, cMinusZ, 20 / cReinforcementArrowLength);

    const double labelUp = -(2.0 / 3.0 * cReinforcementArrowLength + cReinforcementArrowBelowSupport);
    const double arrowUp = -(cReinforcementArrowBelowSupport + cReinforcementArrowLength);
    AddConstruction(QStringLiteral("Staendige Last"), aTagG, true);
    AddLabel(cColorBlack, at(30, labelUp), Kn(aG), 6);
    // At factor 1 the 70 long arrow runs upwards from -95 and ends 25 below M.
    AddLoadArrow(cColorBlack, at(20, arrowUp), cPlusZ, 1.0);

    AddConstruction(QStringLiteral("Veraenderliche Last"), aTagQ, true);
    // The variable load mirrors the permanent one, on the other side of M (-30 and -20).
    AddLabel(cColorGrey, at(-30, labelUp), Kn(aQ), 4);
    AddLoadArrow(cColorGrey, at(-20, arrowUp), cPlusZ, 1.0);
}

} // namespace modules::reinforcement
