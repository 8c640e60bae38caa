// The opaque faces of a drawing on the screen of a view, and the points they hide.
#include "app/graphics/scene_occluders.h"

#include "cad/document/cad_document.h"
#include "cad/document/krv_cad_colors.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/face.h"
#include "cad/entities/lw_polyline.h"
#include "cad/gl/glkrv_color.h"
#include "cad/gl/material.h"
#include "cad/gl/scene_buffer.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_map>

namespace app {

using cad::TPoint3D;

namespace {

// How much nearer than the point a face must be, as a share of the point's distance from the near
// plane: a line on a face or along its edge is not hidden by it.
constexpr double cNearerShare = 1e-3;

// Whether the point, seen along aAxis, lies inside the polygon (even-odd rule).
bool InsidePolygon(const std::vector<TPoint3D>& aPolygon, const TPoint3D& aPoint, int aAxis)
{
    const auto u = [aAxis](const TPoint3D& p) { return aAxis == 0 ? p.y : p.x; };
    const auto v = [aAxis](const TPoint3D& p) { return aAxis == 2 ? p.y : p.z; };
    const double pu = u(aPoint), pv = v(aPoint);
    bool inside = false;
    for (std::size_t i = 0, j = aPolygon.size() - 1; i < aPolygon.size(); j = i++) {
        const double ui = u(aPolygon[i]), vi = v(aPolygon[i]), uj = u(aPolygon[j]), vj = v(aPolygon[j]);
        if ((vi > pv) != (vj > pv) && pu < (uj - ui) * (pv - vi) / (vj - vi) + ui)
            inside = !inside;
    }
    return inside;
}

// The mean colour of a texture image, from a grid of some 64 x 64 of its pixels; invalid for an image
// that is mostly see-through (its colour is not what the face shows).
QColor MeanColour(const QImage& aImage)
{
    if (aImage.isNull())
        return QColor();
    const int stepX = std::max(1, aImage.width() / 64), stepY = std::max(1, aImage.height() / 64);
    double r = 0, g = 0, b = 0;
    int n = 0, all = 0;
    for (int y = 0; y < aImage.height(); y += stepY)
        for (int x = 0; x < aImage.width(); x += stepX) {
            const QRgb p = aImage.pixel(x, y);
            ++all;
            if (qAlpha(p) < 128)
                continue;
            r += qRed(p), g += qGreen(p), b += qBlue(p);
            ++n;
        }
    if (2 * n < all)
        return QColor();
    return QColor(qRound(r / n), qRound(g / n), qRound(b / n));
}

// How opaque the entity's faces are: 1 without a blended material, else its material's alpha (0 for
// a blended entity without one).
double Opacity(const cad::TCAD_Entity& aEntity)
{
    if (!aEntity.IsBlended())
        return 1;
    const cad::TGLLibMaterial* material = aEntity.GetLibMaterial();
    return material != nullptr
               ? std::clamp(double(material->Material().FrontProperties().Diffuse().Alpha()), 0.0, 1.0)
               : 0.0;
}

// Whether faces of that opacity hide what lies behind them: those that let less than a fifth through
// (the timber of the drawings, 85 % opaque, leaves a faint trace of a line behind it that no text
// needs to keep clear of).
bool Hides(double aOpacity)
{
    constexpr double cOpaqueAlpha = 0.8;
    return aOpacity >= cOpaqueAlpha;
}

// The plain colour of an entity without a texture: its material's diffuse colour, else its entry of
// the document's colour table, else the fixed colour of its index.
QColor PlainColour(const cad::TCAD_Entity& aEntity)
{
    if (const cad::TGLLibMaterial* material = aEntity.GetLibMaterial(); material != nullptr) {
        const cad::TGLKRVColor& diffuse = material->Material().FrontProperties().Diffuse();
        return QColor::fromRgbF(std::clamp(diffuse.Red(), 0.0f, 1.0f),
                                std::clamp(diffuse.Green(), 0.0f, 1.0f),
                                std::clamp(diffuse.Blue(), 0.0f, 1.0f));
    }
    const cad::TColor c = aEntity.EntityGLColor() != nullptr
                              ? aEntity.EntityGLColor()->AsWinColor()
                              : cad::TKRVCADColors::StandardColor(aEntity.ColIndex());
    // A platform colour value: red in the low byte.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

} // namespace

TSceneOccluders::TSceneOccluders(cad::TCAD_Document& aDocument, const cad::Matrix& aOcs,
                                 const cad::TGLSceneBuffer& aBuffer)
    : FProjection(aBuffer, aOcs)
{
    // The mean colours of the textures, each worked out once.
    std::unordered_map<const cad::TGLLibMaterial*, QColor> colours;
    aDocument.Floors()->ForEachObject([this, &colours](cad::TUniversalCADObject& aObject) {
        if (!aObject.Visible() || aObject.Entities() == nullptr)
            return true;
        for (const auto& entity : *aObject.Entities()) {
            if (!entity->Visibility() || !entity->IsLayerVisible())
                continue;
            const double opacity = Opacity(*entity);
            if (!(opacity > 0))
                continue;
            const bool hides = Hides(opacity);
            const cad::Matrix& m = entity->GetOCS_WCS();
            const double thickness = entity->Thickness();
            // A texture that is mostly see-through shows what lies behind it.
            QColor colour;
            double through = 1 - opacity;
            if (const cad::TGLLibMaterial* material = entity->GetLibMaterial();
                material != nullptr && material->Material().Texture().IsUsable()) {
                const auto known = colours.find(material);
                colour = known != colours.end()
                             ? known->second
                             : (colours[material] = MeanColour(material->Material().Texture().Image()));
                if (!colour.isValid())
                    through = 1;
            } else {
                colour = PlainColour(*entity);
            }
            // A base polygon in the entity's own plane, its raised copy and the walls between them.
            const auto prism = [&](const std::vector<TPoint3D>& aBase, bool aCaps, bool aWalls) {
                std::vector<TPoint3D> base, raised;
                for (const TPoint3D& p : aBase) {
                    base.push_back(cad::Point3DTransform(p, m));
                    raised.push_back(cad::Point3DTransform(p.IncZ(thickness), m));
                }
                if (aCaps)
                    AddFace(base, colour, through, hides);
                if (thickness == 0)
                    return;
                if (aCaps)
                    AddFace(raised, colour, through, hides);
                if (aWalls)
                    for (std::size_t i = 0; i < base.size(); ++i) {
                        const std::size_t k = (i + 1) % base.size();
                        AddFace({base[i], base[k], raised[k], raised[i]}, colour, through, hides);
                    }
            };
            if (const auto* face = dynamic_cast<const cad::T3DFace_*>(entity.get())) {
                const bool filled = (face->MvxFlag() & (cad::cFaceFillFront | cad::cFaceFillBack)) != 0;
                prism({face->Corners().begin(), face->Corners().end()}, filled || thickness != 0, true);
            } else if (const auto* polyline = dynamic_cast<const cad::TLWPolyline_*>(entity.get())) {
                const int fill = polyline->MvxFlag();
                std::vector<TPoint3D> base;
                for (const TPoint3D& p : polyline->VirtualPoints())
                    base.push_back({p.x, p.y, 0});
                if (base.size() >= 3 && polyline->IsClosed())
                    prism(base, (fill & (cad::cLWFillTop | cad::cLWFillBottom)) != 0,
                          (fill & cad::cLWFillWalls) != 0);
            }
        }
        return true;
    });
    // A point asks only the faces whose screen box may hold it: cells of 32 pixels, a few faces each.
    constexpr double cCell = 32;
    FGrid.Reset(QRectF(0, 0, std::max(1, FProjection.Width()), std::max(1, FProjection.Height())), cCell);
    for (int i = 0; i < int(FFaces.size()); ++i) {
        const QRectF& screen = FFaces[std::size_t(i)].screen;
        if (screen.isEmpty())
            FEverywhere.push_back(i);
        else
            FGrid.Insert(i, screen.adjusted(-1, -1, 1, 1));
    }
}

const std::vector<int>& TSceneOccluders::FacesAt(double x, double y) const
{
    int column = 0, row = 0;
    if (!FGrid.Cell(QPointF(x, y), column, row))
        return FEverywhere;
    const std::vector<int>& listed = FGrid.Items(column, row);
    FAt.clear();
    std::merge(listed.begin(), listed.end(), FEverywhere.begin(), FEverywhere.end(), std::back_inserter(FAt));
    return FAt;
}

void TSceneOccluders::AddFace(const std::vector<TPoint3D>& aWorld, const QColor& aColour, double aThrough,
                              bool aHides)
{
    if (aWorld.size() < 3)
        return;
    TFace face;
    face.colour = aColour;
    face.through = aThrough;
    face.hides = aHides;
    for (const TPoint3D& p : aWorld)
        face.corners.push_back(cad::Point3DTransform(p, FProjection.Ocs()));
    // Newell's normal: sound for any simple polygon, also with corners in a line.
    TPoint3D n{};
    for (std::size_t i = 0; i < face.corners.size(); ++i) {
        const TPoint3D& a = face.corners[i];
        const TPoint3D& b = face.corners[(i + 1) % face.corners.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (!(length > 0))
        return;
    face.normal = {n.x / length, n.y / length, n.z / length};
    const double ax = std::fabs(face.normal.x), ay = std::fabs(face.normal.y), az = std::fabs(face.normal.z);
    face.axis = ax >= ay && ax >= az ? 0 : ay >= az ? 1 : 2;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool first = true, projected = true;
    for (const TPoint3D& c : face.corners) {
        TPoint3D s;
        if (!ToScreen(c, s)) {
            projected = false;
            break;
        }
        x0 = first ? s.x : std::min(x0, s.x), x1 = first ? s.x : std::max(x1, s.x);
        y0 = first ? s.y : std::min(y0, s.y), y1 = first ? s.y : std::max(y1, s.y);
        first = false;
    }
    if (projected)
        face.screen = QRectF(QPointF(x0, y0), QPointF(x1, y1));
    FFaces.push_back(std::move(face));
}

bool TSceneOccluders::ToScreen(const TPoint3D& aScene, TPoint3D& aScreen) const
{
    cad::TAffineVector s;
    if (!FProjection.SceneToWindow({float(aScene.x), float(aScene.y), float(aScene.z)}, s))
        return false;
    aScreen = {s.x, s.y, s.z};
    return true;
}

bool TSceneOccluders::Hidden(const TPoint3D& aWorld) const
{
    if (FFaces.empty())
        return false;
    const TPoint3D w = cad::Point3DTransform(aWorld, FProjection.Ocs());
    TPoint3D s;
    if (!ToScreen(w, s))
        return false;
    // From the near plane to the point, along the line of sight through its pixel.
    const cad::TAffineVector near = FProjection.WindowToScene(cad::TAffineVector{float(s.x), float(s.y), 0});
    const TPoint3D e{near.x, near.y, near.z};
    const TPoint3D d = w - e;
    for (const int i : FacesAt(s.x, s.y)) {
        const TFace& face = FFaces[std::size_t(i)];
        double t = 0;
        if (face.hides && (face.screen.isEmpty() || face.screen.adjusted(-1, -1, 1, 1).contains(s.x, s.y)) &&
            Meets(face, e, d, 0, 1 - cNearerShare, t))
            return true;
    }
    return false;
}

bool TSceneOccluders::Meets(const TFace& aFace, const TPoint3D& e, const TPoint3D& d, double aFrom,
                            double aTo, double& t) const
{
    const double across = d.Dot(aFace.normal);
    if (std::fabs(across) < 1e-12)
        return false;
    t = (aFace.corners[0] - e).Dot(aFace.normal) / across;
    return t > aFrom && t < aTo && InsidePolygon(aFace.corners, e + d.Scale(t), aFace.axis);
}

QColor TSceneOccluders::ShownColour(const QPointF& aScreen) const
{
    // The buffer counts its rows from the bottom.
    const double x = aScreen.x(), y = FProjection.Height() - aScreen.y();
    const cad::TAffineVector near = FProjection.WindowToScene(cad::TAffineVector{float(x), float(y), 0});
    const cad::TAffineVector far = FProjection.WindowToScene(cad::TAffineVector{float(x), float(y), 1});
    const TPoint3D e{near.x, near.y, near.z};
    const TPoint3D d = TPoint3D{far.x, far.y, far.z} - e;
    // The faces along the line of sight up to the nearest one that hides what lies behind it.
    std::vector<std::pair<double, const TFace*>> met;
    double nearestHiding = 2;
    for (const int i : FacesAt(x, y)) {
        const TFace& face = FFaces[std::size_t(i)];
        double t = 0;
        if ((face.screen.isEmpty() || face.screen.adjusted(-1, -1, 1, 1).contains(x, y)) &&
            Meets(face, e, d, 0, 2, t)) {
            met.push_back({t, &face});
            if (face.through <= 0)
                nearestHiding = std::min(nearestHiding, t);
        }
    }
    if (met.empty())
        return QColor();
    std::sort(met.begin(), met.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    double r = 255, g = 255, b = 255;
    bool shown = false;
    for (const auto& [t, face] : met) {
        if (t > nearestHiding || face->through >= 1)
            continue;
        shown = true;
        const double o = 1 - face->through;
        r = o * face->colour.red() + (1 - o) * r;
        g = o * face->colour.green() + (1 - o) * g;
        b = o * face->colour.blue() + (1 - o) * b;
    }
    return shown ? QColor(qRound(r), qRound(g), qRound(b)) : QColor();
}

} // namespace app
