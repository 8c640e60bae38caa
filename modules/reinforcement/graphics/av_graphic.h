// The drawing of the support reinforcement module: a beam on a support with a steel load-distribution
// plate between them, the screws of the current result driven upwards into the beam from its
// underside, and by the input shown the member dimensions, the load distance and loads, or the
// distances and spacings of the screws.
#pragma once

#include "cad/geometry/point3d_list.h"
#include "modules/reinforcement/graphics/reinforcement_graphic.h"

namespace model {
class TAVPosition;
}

namespace modules::reinforcement {

using TAVGraphicInput = TReinforcementGraphicInput;
using TAVGraphicView = TReinforcementGraphicView;

// Every build reads the project's current position; a position of another module, or none, leaves
// the scene empty. Drawing units are half millimetres (Scale 0.5); x runs across the beam (centre
// line x = 0), y along it (y = 0 the middle of the support length), z up (z = 0 the beam's
// underside, the top of the plate). An intermediate support draws the beam 250 mm beyond both
// support edges, an end support its straight end the overhang beyond the support.
class TAVGraphic : public TReinforcementGraphic
{
public:
    // Sort orders of the constructions of result values without an editor; the input quantities use
    // the tags of their editors (model::av::TAVControlTag).
    enum TResultId : int
    {
        idAbstandAuflager = 601,
        idAbstandE0 = 602,
        idSchraubenabstand0 = 603,
        idRandabstand90 = 604,
        idSchraubenabstand90 = 605
    };

    explicit TAVGraphic(QWidget* aParent);
    ~TAVGraphic() override;

    // The beam corners T0 to T7, the plate corners P0 to P7 and the support corners A0 to A7 of the
    // last build.
    const cad::TPoint3DList& TraegerPoints() const { return FplTraeger; }
    const cad::TPoint3DList& PlattePoints() const { return FplDruckverteilungsplatte; }
    const cad::TPoint3DList& AuflagerPoints() const { return FplAuflager; }

protected:
    void BuildScene() override;
    QString GetHintText(cad::TUniversalCADObject* aConstruction) override;

private:
    void CalcScale(const model::TAVPosition& aPosition);
    void CalcTraeger(const model::TAVPosition& aPosition);
    void CalcPlatteUndAuflager(const model::TAVPosition& aPosition);
    void DrawRaender(bool aEnd);
    void DrawSchrauben(const model::TAVPosition& aPosition);
    void DrawDimensions(const model::TAVPosition& aPosition);
    void DrawScrewDimensions(const model::TAVPosition& aPosition);
    void DrawLoads(const model::TAVPosition& aPosition);
    void DrawTraeger(bool aEnd);
    void DrawPlatteUndAuflager(const model::TAVPosition& aPosition);

    cad::TPoint3DList FplTraeger;
    cad::TPointList FplTraeger_LO;
    cad::TPointList FplTraeger_LU;
    cad::TPointList FplTraeger_RO;
    cad::TPointList FplTraeger_RU;
    cad::TPointList FplTraeger_L;
    cad::TPointList FplTraeger_R;
    cad::TPoint3DList FplDruckverteilungsplatte;
    cad::TPoint3DList FplAuflager;
};

} // namespace modules::reinforcement
