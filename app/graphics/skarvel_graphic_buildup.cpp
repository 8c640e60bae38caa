// The parts the module drawings share beyond the drawing vocabulary: view set-up and scale, the
// material library and axes, groups, hints and the current position, the faces of a build-up's cut
// members and layers, the places of the schematic fastener rows, and the lengths of the spacing
// plans.
#include "app/graphics/skarvel_graphic.h"

#include "app/frame/dm_branding.h"
#include "app/graphics/coordinate_axes.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_zoom.h"
#include "cad/document/mouse_interaction.h"
#include "cad/document/universal_cad_list.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_view.h"
#include "core/objectstore/store_locale.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace app {

using cad::TPoint3D;
using cad::TPointList;

namespace {
// The distances of the schematic fasteners of a row from its start and from each other, mm.
constexpr double cRowStart = 250;
constexpr double cRowShort = 500;
constexpr double cRowLong = 750;
// Colour indices of the coordinate arrows x, y and z.
constexpr int cAxisColorX = 92;
constexpr int cAxisColorY = 172;
constexpr int cAxisColorZ = 12;
} // namespace

// ---- texts

QString FormatPlanLength(double aMetres)
{
    // The shortest decimal that reads back as the value is the number a hand calculation has; it
    // is rounded half away from zero at the third decimal.
    char buffer[400];
    // Fixed notation with no precision gives the shortest decimal that reads back as the value,
    // with every digit spelled out, so a very large or very small magnitude needs hundreds of
    // characters. The absolute value is formatted and the sign is added at the end.
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof buffer, std::abs(aMetres), std::chars_format::fixed);
    // Infinity and NaN are caught by the isfinite test, not by the error code. In that case, and
    // whenever to_chars fails, the plain number is shown with the unit and no rounding.
    if (r.ec != std::errc() || !std::isfinite(aMetres))
        return QString::number(aMetres) + QStringLiteral(" m ");
    const std::string digits(buffer, r.ptr);
    const std::size_t point = digits.find('.');
    const std::string whole = digits.substr(0, point);
    // Splits the digits at the point. A whole number such as "2" has no point and so gets an empty
    // fraction.
    std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
    // Pads the fraction to at least three digits so that indices 0 to 2 below always exist: "2"
    // becomes 2 and "000", and "1.5" becomes 1 and "500".
    fraction.resize(std::max<std::size_t>(fraction.size(), 3), '0');
    // Rounding works on the decimal digits, not the binary value. Only the third decimal is looked
    // at: 1.235 gives 123 then 124, reading "1,24" or "1.24" by locale. 1.2349 gives 123, because
    // its third digit is 4.
    long long cents = std::stoll(whole) * 100 + (fraction[0] - '0') * 10 + (fraction[1] - '0');
    if (fraction[2] >= '5')
        ++cents;
    // The whole part and the two-digit remainder are joined with the store locale's decimal point.
    // The unit keeps a space on both sides.
    QString text = QString::number(cents / 100) + objectstore::StoreLocale().decimalPoint() +
                   QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0')) + QStringLiteral(" m ");
    // The minus sign is added only when the rounded value is non-zero, so -0.004 reads "0.00 m "
    // rather than "-0.00 m ".
    if (aMetres < 0 && cents != 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

// Unlike FormatPlanLength, the metre and millimetre texts carry no unit. Only DegreesText appends
// one.
QString TSkarvelGraphic::MetresText(double aValue)
{
    return objectstore::FormatFixed(aValue, 2);
}

QString TSkarvelGraphic::MillimetresText(double aValue)
{
    return objectstore::FormatFixed(aValue, 0);
}

QString TSkarvelGraphic::DegreesText(double aValue)
{
    return objectstore::FormatFixed(aValue, 0) + QStringLiteral(" °");
}

// ---- view set-up and scale

TSkarvelGraphic::TViewUpdate::TViewUpdate(cad::TCAD_View& aView) : FView(aView)
{
    // The view's update is opened here and closed in the destructor. Every way out of the scope
    // that holds a TViewUpdate therefore ends the update.
    FView.BeginUpdate();
}

TSkarvelGraphic::TViewUpdate::~TViewUpdate()
{
    FView.EndUpdate();
}

cad::TMouseInteraction& TSkarvelGraphic::MouseInteraction()
{
    // Reaches the interaction through the document's zoom object, so it needs a document with a
    // zoom.
    return Document()->Zoom()->MouseInteraction();
}

void TSkarvelGraphic::SetCameraStyle(cad::TGLCameraStyle aStyle)
{
    // Does nothing when there is no view or no client-area camera. SetCameraDistance below does
    // the same.
    if (cad::TCAD_View* view = View(); view != nullptr && view->ClientAreaCamera() != nullptr)
        view->ClientAreaCamera()->SetCameraStyle(aStyle);
}

void TSkarvelGraphic::SetCameraDistance(double aDistance)
{
    // The camera takes its distance as a float, so the double is narrowed here.
    if (cad::TCAD_View* view = View(); view != nullptr && view->ClientAreaCamera() != nullptr)
        view->ClientAreaCamera()->SetCameraZDistance(float(aDistance));
}

void TSkarvelGraphic::SetUpView(cad::TGLCameraStyle aStyle, std::initializer_list<TViewTurn> aTurns,
                                bool aRotateXY)
{
    cad::TCAD_View* view = View();
    if (view == nullptr)
        return;
    // Every change below, including the turns, happens inside one begin/end update of the view,
    // which closes when the function returns.
    const TViewUpdate update(*view);
    cad::TMouseInteraction& mouse = MouseInteraction();
    // Panning is always on the left button. Rotation with the right button is enabled only for a
    // perspective camera, about XY or XZ as aRotateXY chooses; other styles lose rotation.
    mouse.EnablePan(Qt::LeftButton);
    if (aStyle != cad::csPerspective)
        mouse.DisableRotate();
    else if (aRotateXY)
        mouse.EnableRotateXY(-180, 180, -3600, 3600, 1.0, Qt::RightButton);
    else
        mouse.EnableRotateXZ(-180, 180, -3600, 3600, 1.0, Qt::RightButton);
    SetCameraStyle(aStyle);
    // The turns are applied one after the other in list order.
    for (const TViewTurn& turn : aTurns)
        view->RotateAxis(turn.axis, turn.angle);
}

// Picks the largest extent visible in the given view. For example, Front with aFront 2, aSide 5
// and aBoth 3 gives 3, and Perspective takes all three and gives 5.
double TSkarvelGraphic::LargestSeen(TViewKind aView, double aFront, double aSide, double aBoth)
{
    switch (aView) {
    case TViewKind::Front:
        return std::max(aFront, aBoth);
    case TViewKind::Side:
        return std::max(aSide, aBoth);
    case TViewKind::Perspective:
        break;
    }
    return std::max({aFront, aSide, aBoth});
}

QString TSkarvelGraphic::HintText(const cad::TUniversalCADObject* aConstruction,
                                  std::span<const THint> aHints)
{
    if (aConstruction == nullptr)
        return QString();
    // A hint matches when its id equals the construction's SortOrder, and the first match wins. A
    // null construction or no match gives an empty text.
    for (const THint& hint : aHints)
        if (hint.id == aConstruction->SortOrder())
            return model::GetLanguageText(hint.textId);
    return QString();
}

model::TSkarvelPosition* TSkarvelGraphic::CurrentPosition()
{
    // Returns null when there is no dmSkarvel module or no project.
    const model::TSkarvelProject* project =
        model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
    return project != nullptr ? project->CurrentPosition() : nullptr;
}

TCoordinateAxes& TSkarvelGraphic::SetUpMaterialsAndAxes()
{
    // The material library is set only when the branding module exists. The axes are built in
    // either case.
    if (dmBranding != nullptr)
        Document()->SetMaterialLibrary(&dmBranding->mlMain());
    TCoordinateAxes& axes = CreateCoordinateAxes();
    // Colours and lighting are set before Build is called.
    axes.SetColorsArrow(cAxisColorX, cAxisColorY, cAxisColorZ);
    axes.SetEnableLightning(false, false);
    axes.Build();
    return axes;
}

void TSkarvelGraphic::BeginGroup(const QString& aName, bool aShellFang)
{
    // Group and construction both get id 0 here, unlike the dimension constructions, which are
    // named and numbered by their id.
    GetOrCreateGroup(aName, 0, aShellFang);
    // A group that existed before comes back without a current construction.
    if (Document()->CurrentConstruction() == nullptr)
        AddConstruction(aName, 0, aShellFang);
}

// ---- build-up faces

TPoint3D TSkarvelGraphic::FaceDirection(const TPoint3D& aTo, const TPoint3D& aFrom)
{
    // Gives the unit direction from aFrom to aTo. When the points coincide the length is zero, and
    // cPlusZ is used instead so a face never gets a zero normal.
    const TPoint3D d = (aTo - aFrom).NormalizeOrOrigin();
    return d.Norm() > 0 ? d : cPlusZ;
}

void TSkarvelGraphic::BeginFaceLayer(const QString& aName)
{
    // Unlike BeginGroup, this opens no construction. It only selects the group and makes grey the
    // current colour.
    GetOrCreateGroup(aName, 0, false);
    Document()->SetCurrentColIndex(cColorGrey);
}

void TSkarvelGraphic::AddMemberSides(const TPointList& aBox, const QString& aMaterialPlusX,
                                     const QString& aMaterialMinusX)
{
    // Box corners are taken by index. The +X side is drawn through corners 1, 2, 6, 5 with its
    // texture along 1→2, and the -X side through 0, 3, 7, 4 with its texture along 0→3.
    const auto p = [&aBox](std::size_t i) { return PointAt(aBox, i); };
    QString brush = AlignTexture(FaceDirection(p(2), p(1)), cPlusX, aMaterialPlusX);
    AddClosedPolyline(cPlusX, {p(1), p(2), p(6), p(5)}, 0, brush);
    brush = AlignTexture(FaceDirection(p(3), p(0)), cMinusX, aMaterialMinusX);
    AddClosedPolyline(cMinusX, {p(0), p(3), p(7), p(4)}, 0, brush);
}

void TSkarvelGraphic::AddCutMember(const TPointList& aBox, const TCutLines& aCut,
                                   const QString& aMaterialEnds, const QString& aMaterialFaces,
                                   const QString& aMaterialPlusX, const QString& aMaterialMinusX)
{
    const auto p = [&aBox](std::size_t i) { return PointAt(aBox, i); };
    // The V strip (VO to VU) faces from corner 3 towards 0 and the H strip faces the opposite way.
    // Both use the end material.
    AddStripSolids(cColorEdge, aCut.VO, aCut.VU, FaceDirection(p(0), p(3)), aMaterialEnds);
    AddStripSolids(cColorEdge, aCut.HO, aCut.HU, FaceDirection(p(3), p(0)), aMaterialEnds);
    AddMemberSides(aBox, aMaterialPlusX, aMaterialMinusX);
    // The face from the one jagged end to the other and back.
    const auto between = [](const TPointList& aStart, const TPointList& aEnd) {
        TPointList face = aStart;
        face.insert(face.end(), aEnd.rbegin(), aEnd.rend());
        return face;
    };
    // The O face has its normal from corner 0 towards 4 and the U face the reverse, so the two
    // faces point away from each other.
    AddClosedPolyline(FaceDirection(p(4), p(0)), between(aCut.VO, aCut.HO), 0, aMaterialFaces);
    AddClosedPolyline(FaceDirection(p(0), p(4)), between(aCut.VU, aCut.HU), 0, aMaterialFaces);
}

void TSkarvelGraphic::AddSideSection(const TPointList& aBox, const TCutLines& aCut, const QString& aMaterial)
{
    // The strip between R and L always faces -X. Its texture is aligned along corner 1→2, like the
    // +X side in AddMemberSides.
    const QString brush = AlignTexture(FaceDirection(PointAt(aBox, 2), PointAt(aBox, 1)), cMinusX, aMaterial);
    AddStripSolids(cColorEdge, aCut.R, aCut.L, cMinusX, brush);
}

void TSkarvelGraphic::AddLayerBands(const TPointList& aBox, const TCutLines& aCut, const QString& aMaterial,
                                    const std::array<TPoint3D, 4>& aBandNormals)
{
    // Bands are paired O with U in the order V, R, H, L. aBandNormals must follow the same order.
    const std::array<std::pair<const TPointList*, const TPointList*>, 4> bands{
        {{&aCut.VO, &aCut.VU}, {&aCut.RO, &aCut.RU}, {&aCut.HO, &aCut.HU}, {&aCut.LO, &aCut.LU}}};
    for (std::size_t i = 0; i < bands.size(); ++i)
        AddStripSolids(cColorEdge, *bands[i].first, *bands[i].second, aBandNormals[i], aMaterial);
    // The top face joins VO, RO, HO and LO end to end, so these four lines have to run around the
    // outline in that order. Only the O face is closed; no U face is drawn.
    TPointList face;
    for (const TPointList* line : {&aCut.VO, &aCut.RO, &aCut.HO, &aCut.LO})
        face.insert(face.end(), line->begin(), line->end());
    AddClosedPolyline(FaceDirection(PointAt(aBox, 4), PointAt(aBox, 0)), face, 0, aMaterial);
}

std::array<TPoint3D, 4> TSkarvelGraphic::BoardingBandNormals(const TPointList& aBox)
{
    const auto p = [&aBox](std::size_t i) { return PointAt(aBox, i); };
    // For boarding, the H and L normals are exact opposites of the V and R normals (3→0 and 0→1
    // reversed).
    return {FaceDirection(p(0), p(3)), FaceDirection(p(1), p(0)), FaceDirection(p(3), p(0)),
            FaceDirection(p(0), p(1))};
}

std::array<TPoint3D, 4> TSkarvelGraphic::InsulationBandNormals(const TPointList& aBox)
{
    const auto p = [&aBox](std::size_t i) { return PointAt(aBox, i); };
    // For insulation, H and L come from the edges 1→2 and 2→3 instead. This differs from the
    // boarding normals when the footprint is not a parallelogram.
    return {FaceDirection(p(0), p(3)), FaceDirection(p(1), p(0)), FaceDirection(p(2), p(1)),
            FaceDirection(p(3), p(2))};
}

// ---- schematic fastener rows

TPoint3D TSkarvelGraphic::FastenerRowStart(const TPointList& aBatten)
{
    // The row starts midway between corners 4 and 5 of the batten.
    return PointAt(aBatten, 4).Middle(PointAt(aBatten, 5));
}

// Fasteners fall at 250, 750, 1500 and 2000 mm from aStart. With Scale 0.1 these are 25, 75, 150
// and 200 drawing units. The distances hold only when aReihe has length one.
std::array<TPoint3D, 4> TSkarvelGraphic::FastenerRow(const TPoint3D& aStart, const TPoint3D& aReihe) const
{
    const double k = Scale();
    const TPoint3D p1 = aStart + aReihe.Scale(cRowStart * k);
    const TPoint3D p2 = p1 + aReihe.Scale(cRowShort * k);
    const TPoint3D p3 = p2 + aReihe.Scale(cRowLong * k);
    const TPoint3D p4 = p3 + aReihe.Scale(cRowShort * k);
    return {p1, p2, p3, p4};
}

TPoint3D TSkarvelGraphic::ShearFastenerAxis(double aAngle)
{
    // The angle is shifted by 90° and turned into radians, and the result lies in the y-z plane
    // with length one. 90° gives e = 0 and (0, 0, -1), straight down. 45° gives e = -45° and (0,
    // 0.707, -0.707).
    const double e = (aAngle - 90) * std::numbers::pi / 180;
    return {0, -std::sin(e), -std::cos(e)};
}

} // namespace app
