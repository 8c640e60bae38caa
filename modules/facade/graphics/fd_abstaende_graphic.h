// The spacing plan of the facade module: the wide and the long wall of the building, which meet at
// one corner, in a fixed perspective, each divided into the wind zones of the calculation with a
// label per zone and, on request, the zone widths as dimensions. It shows where each wind area of
// the spacing tables lies; it draws no screws and no spacings.
#pragma once

#include "app/graphics/skarvel_graphic.h"
#include "cad/geometry/points.h"

#include <QFlags>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

class QWidget;

namespace model {
class TFDPosition;
}

namespace modules::facade {

// What a scene build adds besides outline and labels.
enum TFDAbstaendeGraphicView : std::uint8_t
{
    Dimensions = 0x1
};
using TFDAbstaendeGraphicViews = QFlags<TFDAbstaendeGraphicView>;

class TFDAbstaendeGraphic : public app::TSkarvelGraphic
{
public:
    // Nothing is drawn before the first ChangeView.
    explicit TFDAbstaendeGraphic(QWidget* aParent);
    ~TFDAbstaendeGraphic() override;

    // Rebuilds the scene, resets the view and zooms to the whole plan; the only way to redraw.
    void ChangeView();

    // Takes effect at the next ChangeView. Starts empty: no dimensions.
    TFDAbstaendeGraphicViews GraphicViews() const { return FGraphicViews; }
    void SetGraphicViews(TFDAbstaendeGraphicViews aValue) { FGraphicViews = aValue; }

    // The project's current position as a facade position; null otherwise, and the scene stays
    // empty.
    static const model::TFDPosition* GetPosition();

protected:
    // Neither pan nor rotation by mouse; a perspective camera turned 90° about x and 45° about z.
    void SetupView() override;
    // Scale, building outline, zone outlines, the light, then edges, labels and dimensions.
    void BuildScene() override;

    // Scale 1 (drawing units are metres); ScaleDim the largest of length, width and height / 500.
    void SetScale(const model::TFDPosition& aPosition);
    using app::TSkarvelGraphic::SetScale;
    // The building's corners G0 to G9 (FDBuildingOutline at scale 1).
    void CalcGebaeude(const model::TFDPosition& aPosition);
    // The zone outlines of the wide wall (G0 to G1) and the long wall (G1 to G2) from the detail
    // lengths of the calculation: point 0 at the start of the zone's base (towards G0 on the wide
    // wall, towards G1 on the long wall), 1 its end, 2 the top above 1, then the ridge end G8 when
    // the zone of a gable wall holds the ridge, and last the top above 0.
    void CalcBereiche(const model::TFDPosition& aPosition);
    // "Raender": the outline of the building and a line at the far end of every existing zone.
    void DrawRaender(const model::TFDPosition& aPosition);
    // "Beschriftung": "WA", "WB", "WC" and "LA", "LB", "LC" at every existing zone.
    void DrawBeschriftung(const model::TFDPosition& aPosition);
    // "Dimensions": the zone widths in metres below the walls, with Dimensions in GraphicViews.
    void DrawDimensions(const model::TFDPosition& aPosition);

    cad::TPointList FplGebaeude;
    // The zones A1, B1, C, B2, A2 of the wide (W) and the long (L) wall.
    cad::TPointList FplBereicheWA1, FplBereicheWB1, FplBereicheWC, FplBereicheWB2, FplBereicheWA2;
    cad::TPointList FplBereicheLA1, FplBereicheLB1, FplBereicheLC, FplBereicheLB2, FplBereicheLA2;

private:
    // The five zone lists of a wall in the order A1, B1, C, B2, A2.
    std::array<cad::TPointList*, 5> BereicheW();
    std::array<cad::TPointList*, 5> BereicheL();
    // Each zone that exists, the wide wall first, each wall in the order A1, B1, C, B2, A2: its
    // outline, whether it is on the wide wall, and its detail index.
    using TZoneVisitor = std::function<void(const cad::TPointList&, bool, std::size_t)>;
    void ForEachZone(const model::TFDPosition& aPosition, const TZoneVisitor& aVisit);

    TFDAbstaendeGraphicViews FGraphicViews;
};

} // namespace modules::facade
