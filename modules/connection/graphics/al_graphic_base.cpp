// The general connection drawing: its views, the scale, the boxes of beam and side plates with their
// edges and faces, the origin axes, the order of the scene build and the hints.
#include "modules/connection/graphics/al_graphic_base.h"

#include "app/graphics/coordinate_axes.h"
#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_view.h"
#include "model/get_resources.h"
#include "model/positions/connection/al_position.h"
#include "model/positions/control_tags.h"
#include "modules/connection/calc/al_plates.h"

#include <algorithm>
#include <cmath>

namespace modules::connection {

using cad::TPoint3D;

TALGraphicBase::TALGraphicBase(QWidget* aParent) : app::TSkarvelGraphic(aParent)
{
    SetUpMaterialsAndAxes();
}

TALGraphicBase::~TALGraphicBase() = default;

// The view decides the scale in ComputeScale, so a view change needs a full rebuild and not only a
// new camera.
void TALGraphicBase::ChangeView(TALGraphicView aView)
{
    FGraphicView = aView;
    Rebuild_ResetView_ZoomAll();
}

// The front view turns a further 90 degrees about z after the side view's tilt, so it looks along
// x while the side view looks along y; the 3D view is a perspective tilted 75 degrees about x and
// 30 about z.
void TALGraphicBase::SetupView()
{
    switch (FGraphicView) {
    case gv3D:
        SetUpView(cad::csPerspective, {{cad::rotX, 75}, {cad::rotZ, 30}});
        break;
    case gv2DVorn:
        SetUpView(cad::csOrthogonal, {{cad::rotX, 90}, {cad::rotZ, 90}});
        break;
    case gv2DSeite:
        SetUpView(cad::csOrthogonal, {{cad::rotX, 90}});
        break;
    }
}

void TALGraphicBase::BuildScene()
{
    // All corner and fastener lists are emptied first, so a build without a position leaves the
    // accessors empty rather than showing the last build's corners.
    FplTraeger.Clear();
    FplSeitenlaschenLinks.Clear();
    FplSeitenlaschenRechts.Clear();
    FplFastenersLeft.Clear();
    FplFastenersRight.Clear();
    const model::TALCommonPosition* position = GetPosition();
    if (position == nullptr)
        return;
    // The field is read once and passed on; a null Spacings leaves out the fasteners, their
    // spacing dimensions and the loads further down.
    const TALFastenerField field = CurrentField(*position);
    // ComputeScale leaves the corner lists built at scale 1, so they are built again at its final
    // scale below.
    ComputeScale(*position);
    BuildTraegerPoints(*position);
    BuildSeitenlaschenPoints(*position);
    AddLights(0, 0, 5000);
    AddEdges(*position);
    // AddFasteners has to come before AddLoads, which centres its axes and arrows on the fastener
    // points it fills.
    AddFasteners(*position, field);
    AddAxes();
    AddDimensions(*position, field);
    // The Loads group is begun even without a result, so it is simply empty then; AddLoads itself
    // draws only on the loads page.
    BeginGroup(QStringLiteral("Loads"), true);
    if (field.Spacings != nullptr)
        AddLoads(*position);
    AddTraegerFaces();
    AddSeitenlaschenFaces(*position);
}

// Measures the boxes at scale 1 (millimetres) and sets the dimension scale from the largest extent
// seen in the current view, then switches to the drawing scale of 0.5.
void TALGraphicBase::ComputeScale(const model::TALCommonPosition& aPosition)
{
    SetScale(1);
    BuildTraegerPoints(aPosition);
    BuildSeitenlaschenPoints(aPosition);
    const cad::TPoint3DList* boxes[] = {&FplTraeger, &FplSeitenlaschenLinks, &FplSeitenlaschenRechts};
    double minX = 0, minY = 0, minZ = 0, maxX = 0, maxY = 0, maxZ = 0;
    bool first = true;
    for (const cad::TPoint3DList* box : boxes) {
        // An empty list counts as 0 in every direction.
        const double x0 = box->MinX(), y0 = box->MinY(), z0 = box->MinZ();
        const double x1 = box->MaxX(), y1 = box->MaxY(), z1 = box->MaxZ();
        if (first) {
            minX = x0, minY = y0, minZ = z0, maxX = x1, maxY = y1, maxZ = z1;
            first = false;
            continue;
        }
        minX = std::min(minX, x0), minY = std::min(minY, y0), minZ = std::min(minZ, z0);
        maxX = std::max(maxX, x1), maxY = std::max(maxY, y1), maxZ = std::max(maxZ, z1);
    }
    // |min| + |max| is the span from min to max while the origin lies between them; a beam 100
    // wide gives x from -50 to 50 and ex = 100.
    const double ex = std::fabs(minX) + std::fabs(maxX);
    const double ey = std::fabs(minY) + std::fabs(maxY);
    const double ez = std::fabs(minZ) + std::fabs(maxZ);
    // The front view looks along x, the side view along y.
    switch (FGraphicView) {
    case gv3D:
        // Example: a span of 600 along z against 100 and 240 across gives a dimension scale of 600
        // / 1000 = 0.6.
        SetScaleDim(std::max({ex, ey, ez}) / 1000);
        break;
    case gv2DVorn:
        SetScaleDim(std::max(ey, ez) / 1000);
        break;
    case gv2DSeite:
        SetScaleDim(std::max(ex, ez) / 1000);
        break;
    }
    SetScale(0.5);
    SetCameraDistance(1000);
}

void TALGraphicBase::BuildTraegerPoints(const model::TALCommonPosition& aPosition)
{
    const double s = Scale();
    // h and b are half sizes because the beam is centred on x = 0 and y = 0; along z it runs from
    // +FAbstandOben down to -FAbstandUnten.
    const double h = aPosition.Traeger().FHoehe * s / 2;
    const double b = aPosition.Traeger().FBreite * s / 2;
    const double ao = aPosition.Traeger().FAbstandOben * s;
    const double au = aPosition.Traeger().FAbstandUnten * s;
    FplTraeger.Clear();
    FplTraeger.Add(-b, -h, ao);
    FplTraeger.Add(b, -h, ao);
    FplTraeger.Add(b, h, ao);
    FplTraeger.Add(-b, h, ao);
    // Example at scale 0.5 with FAbstandOben = FAbstandUnten = 300: the upper face lies at z =
    // 150, and each lower corner is moved down by 300 to z = -150.
    for (int i = 0; i < 4; ++i)
        FplTraeger.Add(FplTraeger[i] - TPoint3D{0, 0, ao + au});
}

void TALGraphicBase::BuildSeitenlaschenPoints(const model::TALCommonPosition& aPosition)
{
    const model::TALCommonSeitenlaschen& sl = aPosition.Seitenlaschen();
    const double s = Scale();
    const double h = aPosition.Traeger().FHoehe * s / 2;
    const double t = sl.FHoehe * s;
    const double b = sl.FBreite * s;
    FplSeitenlaschenLinks.Clear();
    FplSeitenlaschenRechts.Clear();
    // Corners 0-3 on the upper end face from x0 to x1 and y0 to y1 at z, then 4-7 moved down by aLength.
    const auto box = [](cad::TPoint3DList& aList, double x0, double x1, double y0, double y1, double z,
                        double aLength) {
        aList.Add(x0, y0, z);
        aList.Add(x1, y0, z);
        aList.Add(x1, y1, z);
        aList.Add(x0, y1, z);
        for (int i = 0; i < 4; ++i)
            aList.Add(aList[i] - TPoint3D{0, 0, aLength});
    };
    // The right list is filled only with two plates; otherwise it stays empty after the clear
    // above.
    const bool two = ALTwoPlates(aPosition.Seitenlaschen());
    // A horizontal plate runs along x from -FAbstandLinks to +FAbstandRechts and is centred on z =
    // 0 across its width; a vertical one is centred on x = 0 and runs along z from +FAbstandOben
    // down to -FAbstandUnten. Either lies outside the beam's face, from y = -h - t to -h, or from
    // h to h + t.
    if (ALHorizontal(sl)) {
        const double l = sl.FAbstandLinks * s;
        const double r = sl.FAbstandRechts * s;
        box(FplSeitenlaschenLinks, -l, r, -h - t, -h, b / 2, b);
        if (two)
            box(FplSeitenlaschenRechts, -l, r, h, h + t, b / 2, b);
    } else {
        const double o = sl.FAbstandOben * s;
        const double u = sl.FAbstandUnten * s;
        box(FplSeitenlaschenLinks, -b / 2, b / 2, -h - t, -h, o, o + u);
        if (two)
            box(FplSeitenlaschenRechts, -b / 2, b / 2, h, h + t, o, o + u);
    }
}

void TALGraphicBase::AddEdges(const model::TALCommonPosition& aPosition)
{
    BeginGroup(QStringLiteral("Raender"), false);
    // The right plate's corners are left out with one plate, since that list is empty then.
    std::vector<const cad::TPoint3DList*> boxes = {&FplTraeger, &FplSeitenlaschenLinks};
    if (ALTwoPlates(aPosition.Seitenlaschen()))
        boxes.push_back(&FplSeitenlaschenRechts);
    for (const cad::TPoint3DList* box : boxes)
        AddBoxEdges(*box);
}

void TALGraphicBase::AddAxes()
{
    // The group is taken before the early return, so it exists on every page even where the axes
    // are not drawn there.
    GetOrCreateGroup(QStringLiteral("Axes"), 0, true);
    // The loads page draws its axes through the fastener groups instead.
    if (FGraphicInput == giBelastung)
        return;
    const std::pair<const char*, TPoint3D> axes[] = {
        {"X-Achse", cPlusX}, {"Y-Achse", cPlusY}, {"Z-Achse", cPlusZ}};
    for (const auto& [name, direction] : axes) {
        // Each axis starts at the origin, the centre of the connection on the beam's axis.
        AddConstruction(QString::fromLatin1(name), 0, true);
        AddAxisLine({}, direction);
    }
}

void TALGraphicBase::FillFacePoints(const cad::TPoint3DList& aBox, int a, int b, int c, int d)
{
    // FplTmp is overwritten on every call and holds only the last face.
    FplTmp.Clear();
    for (const int i : {a, b, c, d})
        FplTmp.Add(aBox[i]);
}

void TALGraphicBase::AddBoxFaces(const cad::TPoint3DList& aBox, bool aPlate, bool aHorizontal,
                                 const QString& aMaterial)
{
    struct Face
    {
        int corners[4];
        TPoint3D normal;
    };
    // A beam closes its ends at +z and -z after its sides, a plate before its x faces.
    static constexpr Face cBeam[6] = {{{0, 1, 5, 4}, cMinusY}, {{3, 2, 6, 7}, cPlusY},
                                      {{1, 2, 6, 5}, cPlusX},  {{0, 3, 7, 4}, cMinusX},
                                      {{0, 1, 2, 3}, cPlusZ},  {{4, 5, 6, 7}, cMinusZ}};
    // The horizontal plate's +x face has the same four corners as the vertical plate's, only in
    // reverse order.
    static constexpr Face cPlateHorizontal[6] = {{{0, 1, 5, 4}, cMinusY}, {{3, 2, 6, 7}, cPlusY},
                                                 {{4, 5, 6, 7}, cMinusZ}, {{0, 1, 2, 3}, cPlusZ},
                                                 {{5, 6, 2, 1}, cPlusX},  {{0, 3, 7, 4}, cMinusX}};
    static constexpr Face cPlateVertical[6] = {{{0, 1, 5, 4}, cMinusY}, {{3, 2, 6, 7}, cPlusY},
                                               {{4, 5, 6, 7}, cMinusZ}, {{0, 1, 2, 3}, cPlusZ},
                                               {{1, 2, 6, 5}, cPlusX},  {{0, 3, 7, 4}, cMinusX}};
    // aHorizontal matters only for a plate; a beam always takes cBeam.
    const Face* faces = !aPlate ? cBeam : aHorizontal ? cPlateHorizontal : cPlateVertical;
    for (int i = 0; i < 6; ++i) {
        const Face& face = faces[i];
        FillFacePoints(aBox, face.corners[0], face.corners[1], face.corners[2], face.corners[3]);
        // Each face is passed as a copy of FplTmp's four corners together with the outward normal
        // from its table.
        AddClosedPolyline(face.normal, cad::TPointList(FplTmp.begin(), FplTmp.end()), 0, aMaterial);
    }
}

void TALGraphicBase::AddTraegerFaces()
{
    BeginGroup(QStringLiteral("Traeger"), false);
    AddBoxFaces(FplTraeger, false, false, QStringLiteral("HolzVertikal"));
}

void TALGraphicBase::AddSeitenlaschenFaces(const model::TALCommonPosition& aPosition)
{
    BeginGroup(QStringLiteral("Seitenlaschen"), false);
    const model::TALCommonSeitenlaschen& sl = aPosition.Seitenlaschen();
    const bool horizontal = ALHorizontal(sl);
    // Horizontal timber plates show their grain across the beam, vertical ones along it.
    const QString material = sl.FMaterial == engineering::Steel ? QStringLiteral("Stahl")
                             : horizontal                       ? QStringLiteral("HolzHorizontal")
                                                                : QStringLiteral("HolzVertikal");
    AddBoxFaces(FplSeitenlaschenLinks, true, horizontal, material);
    if (ALTwoPlates(aPosition.Seitenlaschen()))
        AddBoxFaces(FplSeitenlaschenRechts, true, horizontal, material);
}

QString TALGraphicBase::GetHintText(cad::TUniversalCADObject* aConstruction)
{
    if (aConstruction == nullptr)
        return QString();
    using namespace model::al;
    // The edge distances and installation dimensions of the fastener field are 501 to 510 but for
    // the spacings 503 and 508.
    static constexpr THint cALHints[] = {
        {tagTraegerHoehe, 20000045},
        {tagTraegerBreite, 20000046},
        {tagTraegerAbstandOben, 20000770},
        {tagTraegerAbstandUnten, 20000771},
        {tagSeitenlaschenHoehe, 20000772},
        {tagSeitenlaschenBreite, 20000773},
        {tagSeitenlaschenAbstandOben, 20000774},
        {tagSeitenlaschenAbstandUnten, 20000775},
        {tagSeitenlaschenAbstandLinks, 20000776},
        {tagSeitenlaschenAbstandRechts, 20000777},
        {tagStaendigeLastX, 20000027},
        {tagStaendigeLastY, 20000027},
        {tagStaendigeLastZ, 20000027},
        {tagVeraenderlicheLastX, 20000029},
        {tagVeraenderlicheLastY, 20000029},
        {tagVeraenderlicheLastZ, 20000029},
        {501, 20000066},
        {502, 20000066},
        {504, 20000066},
        {505, 20000066},
        {506, 20000066},
        {507, 20000066},
        {509, 20000066},
        {510, 20000066},
    };
    // The hint is chosen by the construction's sort order, the id its dimension or load was added
    // with.
    const int id = aConstruction->SortOrder();
    // The spacings 503 and 508 take the module's own text, while the edge distances share 20000066
    // and the loads share one text for each kind (permanent or variable) along all three axes.
    if (id == 503 || id == 508)
        return model::GetLanguageText(SpacingHintTextId());
    return HintText(aConstruction, cALHints);
}

} // namespace modules::connection
