// The small axis cross (arrows x, y, z with their letters) in a corner of a module's 3D view: its own
// CAD document, drawn on every frame in normalised screen coordinates with the view's rotation.
#pragma once

#include "cad/geometry/points.h"

#include <QPointF>
#include <QString>

#include <memory>

namespace cad {
class TCAD_Document;
struct TRenderContextInfo;
} // namespace cad

namespace app {

class TCoordinateAxes
{
public:
    enum TDrawPosition
    {
        dpTopLeft,
        dpTopCenter,
        dpTopRight,
        dpCenterLeft,
        dpCenter,
        dpCenterRight,
        dpBottomLeft,
        dpBottomCenter,
        dpBottomRight
    };

    // aCadDocument: the document of the view that shows the cross (not owned). Builds the cross.
    explicit TCoordinateAxes(cad::TCAD_Document* aCadDocument);
    ~TCoordinateAxes();
    TCoordinateAxes(const TCoordinateAxes&) = delete;
    TCoordinateAxes& operator=(const TCoordinateAxes&) = delete;

    // The cross's own document.
    cad::TCAD_Document& CadDocument() const { return *FCadDocument; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool aValue) { FVisible = aValue; }
    // The size factor on screen: the cross spans about Scale x 80 pixels from the view's edge.
    double Scale() const { return FScale; }
    void SetScale(double aValue) { FScale = aValue; }
    TDrawPosition Position() const { return FPosition; }
    void SetPosition(TDrawPosition aValue) { FPosition = aValue; }

    // The setters below take effect with the next Build (SetVisibility with aRebuild builds).
    // Each arrow points along its direction (stored as the unit vector of the negation, which the
    // half turn of Render turns back).
    void SetDirectionsArrow(const cad::TPoint3D& aDirectionArrowX, const cad::TPoint3D& aDirectionArrowY,
                            const cad::TPoint3D& aDirectionArrowZ);
    // The normals of the letters.
    void SetDirectionsText(const cad::TPoint3D& aDirectionTextX, const cad::TPoint3D& aDirectionTextY,
                           const cad::TPoint3D& aDirectionTextZ);
    // Indices of the CAD colour table.
    void SetColorsArrow(int aColorArrowX, int aColorArrowY, int aColorArrowZ);
    void SetColorsText(int aColorTextX, int aColorTextY, int aColorTextZ);
    void SetTexts(const QString& aTextX, const QString& aTextY, const QString& aTextZ);
    void SetEnableLightning(bool aEnableLightningArrows, bool aEnableLightningTexts);
    void SetVisibility(bool aVisibleX, bool aVisibleY, bool aVisibleZ, bool aRebuild);

    // Rebuilds the content of the own document.
    void Build();
    // Draws the cross into the current frame of the parent view (nothing when not visible).
    void Render(cad::TRenderContextInfo& RCI, bool RenderSelf, bool RenderChildren);
    // Turns the letters towards the camera of the parent document's view.
    void RotateTextToCamera();

    // The centre of the cross in normalised device coordinates for a viewport of w x h pixels.
    QPointF NormalisedOffset(int aWidth, int aHeight) const;

private:
    struct TAxis
    {
        cad::TPoint3D arrow;
        cad::TPoint3D text;
        int arrowColor = 7;
        int textColor = 7;
        QString letter;
        bool visible = true;
    };

    cad::TCAD_Document* FParentCadDocument;
    std::unique_ptr<cad::TCAD_Document> FCadDocument;
    bool FVisible = true;
    double FScale = 1.0;
    TDrawPosition FPosition = dpBottomLeft;
    TAxis FAxes[3];
    bool FEnableLightningArrows = true;
    bool FEnableLightningTexts = false;
};

} // namespace app
