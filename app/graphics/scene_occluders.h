// The opaque faces of a drawing as a view shows them, and whether a point of the drawing lies behind
// one: the text layout keeps clear of the lines that show, not of those the members hide.
#pragma once

#include "app/graphics/screen_grid.h"
#include "app/graphics/view_projection.h"
#include "cad/geometry/matrix.h"
#include "cad/geometry/points.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <vector>

namespace cad {
class TCAD_Document;
class TGLSceneBuffer;
} // namespace cad

namespace app {

class TSceneOccluders
{
public:
    // The filled faces of the visible entities of the document's floors: solids and 3D faces (their
    // caps and walls where they have a thickness), and closed polylines with their filled caps and
    // walls; those that are not translucent hide what lies behind them. aOcs and aBuffer: the view's
    // transformation into the scene and its projection, as the view stands.
    TSceneOccluders(cad::TCAD_Document& aDocument, const cad::Matrix& aOcs,
                    const cad::TGLSceneBuffer& aBuffer);

    // Whether a face lies between the eye and the world point, nearer by more than a thousandth of the
    // point's distance from the near plane (a line drawn on a face, an edge of it, shows).
    bool Hidden(const cad::TPoint3D& aWorld) const;
    // The colour the view shows at the screen point (pixels, y downwards) without lines and texts: the
    // faces there from the farthest to the nearest laid over the white ground, each in the mean colour
    // of its material's texture, or without one in its material's or its own colour, as opaque as
    // its material; invalid where no face shows (the drawing's white ground).
    QColor ShownColour(const QPointF& aScreen) const;

    int FaceCount() const { return int(FFaces.size()); }

private:
    struct TFace
    {
        // The corners in the scene's coordinates, the plane's unit normal, the axis the polygon is
        // seen along for the inside test (the normal's largest component) and the box of the corners
        // on the screen (an empty box: one did not project, the face is tested everywhere).
        std::vector<cad::TPoint3D> corners;
        cad::TPoint3D normal;
        int axis = 2;
        QRectF screen;
        // The colour it shows (the mean of its texture, else its plain colour) and how much of what
        // lies behind it shows through (0 for an opaque face); whether it hides the lines behind it.
        QColor colour;
        double through = 0;
        bool hides = true;
    };

    void AddFace(const std::vector<cad::TPoint3D>& aWorld, const QColor& aColour, double aThrough,
                 bool aHides);
    // Whether the line of sight from e along d (d reaching the point's depth at 1) meets the face
    // between aFrom and aTo of that length; the share along it where it does.
    bool Meets(const TFace& aFace, const cad::TPoint3D& e, const cad::TPoint3D& d, double aFrom, double aTo,
               double& t) const;
    // The point in the scene's coordinates and on the screen (bottom-up, as the buffer has it).
    bool ToScreen(const cad::TPoint3D& aScene, cad::TPoint3D& aScreen) const;
    // The faces that may lie at a screen point (bottom-up), in the order they were added: those whose
    // screen box holds it and those without a box.
    const std::vector<int>& FacesAt(double x, double y) const;

    const TViewProjection FProjection;
    std::vector<TFace> FFaces;
    // The faces with a screen box, listed in the cells of a grid of the screen that their box covers
    // (widened by a pixel, as the tests ask), and those without one.
    TScreenGrid FGrid;
    std::vector<int> FEverywhere;
    mutable std::vector<int> FAt;
};

} // namespace app
