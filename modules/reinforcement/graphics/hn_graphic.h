// The drawing of the main and secondary beam joint module: a secondary beam hung against the side
// face of a main beam by pairs of crossing screws, both members cut off with jagged ends, the screws
// of the current result, and by the input shown the member dimensions with the connection angle, the
// loads, or the installation dimension and the spacings of the screws.
#pragma once

#include "cad/geometry/point3d_list.h"
#include "modules/reinforcement/calc/hn_geometry.h"
#include "modules/reinforcement/graphics/reinforcement_graphic.h"

#include <cstdint>

class QWidget;

namespace model {
class THNPosition;
namespace hn {
struct THNResult;
}
} // namespace model

namespace modules::reinforcement {

// Every build reads the project's current position; a position of another module, or none, leaves
// the scene empty. The outlines, insertion directions and head points come from the joint's geometry
// (BuildHNGeometry at Scale 0.5), the one the calculation checks; the drawing computes none of them
// again and writes nothing back. Without a current result, or with a result without article, the
// members are drawn at the fallback length of the geometry and no screw is drawn.
class THNGraphic : public TReinforcementGraphic
{
public:
    // The inputs of the reinforcement drawings.
    using THNGraphicInput = TReinforcementGraphicInput;
    static constexpr THNGraphicInput giBauteile = modules::reinforcement::giBauteile;
    static constexpr THNGraphicInput giBelastung = modules::reinforcement::giBelastung;
    static constexpr THNGraphicInput giSchrauben = modules::reinforcement::giSchrauben;

    // The joint has a view from above in place of the front view.
    enum THNGraphicView : std::uint8_t
    {
        gv3D,      // perspective
        gv2DSeite, // orthogonal side view, along the main beam
        gv2DOben   // orthogonal view from above
    };

    // Sort orders of the constructions of result values without an editor; the input quantities use
    // the tags of their editors (model::hn::THNControlTag).
    enum TResultId : int
    {
        idMontagemass = 501,
        idRandabstandNT = 502,
        idSchraubenabstandSC = 503,
        idSchraubenabstandNT = 504,
        idSchraubenabstandHT = 505
    };

    explicit THNGraphic(QWidget* aParent);
    ~THNGraphic() override;

    THNGraphicView GraphicView() const { return FHNView; }
    // Stores the view, rebuilds, resets the view and zooms to the whole drawing.
    void ChangeView(THNGraphicView aView);

    // The geometry of the last build, in drawing units.
    const THNGeometry& Geometry() const { return FGeometry; }

protected:
    void SetupView() override;
    void BuildScene() override;
    // The text of the construction's sort order; empty for none and for an unknown one.
    QString GetHintText(cad::TUniversalCADObject* aConstruction) override;

private:
    static model::THNPosition* GetPosition();

    void CalcScale(const model::THNPosition& aPosition);
    void CalcBreakLines();
    void DrawRaender();
    void DrawSchrauben(const model::hn::THNResult* aResult);
    void DrawDimensions(const model::THNPosition& aPosition, const model::hn::THNResult* aResult);
    void DrawScrewDimensions(const model::hn::THNResult& aResult);
    void DrawLoads(const model::THNPosition& aPosition);
    void DrawHaupttraeger();
    void DrawNebentraeger();

    THNGraphicView FHNView = gv3D;
    THNGeometry FGeometry;
    cad::TPointList FplHaupttraeger_VO;
    cad::TPointList FplHaupttraeger_VU;
    cad::TPointList FplHaupttraeger_HO;
    cad::TPointList FplHaupttraeger_HU;
    cad::TPointList FplNebentraeger_O;
    cad::TPointList FplNebentraeger_U;
    cad::TPointList FplNebentraeger_S;
};

} // namespace modules::reinforcement
