// The drawing of the notch reinforcement module: the end of a beam notched at its underside resting
// on a support, the zone at risk of tension perpendicular to the grain behind the notch corner, the
// screws of the current result, and by the input shown the member dimensions, the load distance and
// loads, or the dimensions of the screw row.
#pragma once

#include "cad/geometry/point3d_list.h"
#include "modules/reinforcement/graphics/reinforcement_graphic.h"

namespace model {
class TAKPosition;
namespace ak {
struct TAKResult;
}
} // namespace model

namespace modules::reinforcement {

using TAKGraphicInput = TReinforcementGraphicInput;
using TAKGraphicView = TReinforcementGraphicView;

// Every build reads the project's current position; a position of another module, or none, leaves
// the scene empty. Drawing units are half millimetres (Scale 0.5); x runs across the beam (centre
// line x = 0), y along it (y = 0 the face of the notch, positive towards the beam end over the
// support), z up (z = 0 the underside of the notched part, which rests on the support).
class TAKGraphic : public TReinforcementGraphic
{
public:
    // Sort orders of the constructions of result values without an editor; the input quantities use
    // the tags of their editors (model::ak::TAKControlTag).
    enum TResultId : int
    {
        idAbstandE0 = 501,
        idRandabstand = 502,
        idSchraubenabstand = 503,
        idQuerzugbereich = 601
    };

    explicit TAKGraphic(QWidget* aParent);
    ~TAKGraphic() override;

    // The beam corners T0 to T13 and the support corners A0 to A7 of the last build.
    const cad::TPoint3DList& TraegerPoints() const { return FplTraeger; }
    const cad::TPoint3DList& AuflagerPoints() const { return FplAuflager; }

protected:
    void BuildScene() override;
    // The text of the construction's sort order; empty for none and for an unknown one.
    QString GetHintText(cad::TUniversalCADObject* aConstruction) override;

private:
    model::TAKPosition* GetPosition() const;
    // The position's current result, when it has one; the screws and their dimensions need it.
    static const model::ak::TAKResult* CurrentResult(const model::TAKPosition& aPosition);

    void CalcScale(const model::TAKPosition& aPosition);
    void CalcTraeger(const model::TAKPosition& aPosition);
    void CalcAuflager(const model::TAKPosition& aPosition);
    void DrawQuerzugbereich(const model::TAKPosition& aPosition);
    void DrawRaender();
    void DrawSchrauben(const model::TAKPosition& aPosition);
    void DrawDimensions(const model::TAKPosition& aPosition);
    void DrawLoads(const model::TAKPosition& aPosition);
    void DrawTraeger();
    void DrawAuflager();

    // The drawn height of the support block below the bearing face.
    double AuflagerHoehe(const model::TAKPosition& aPosition) const;

    cad::TPoint3DList FplTraeger;
    cad::TPointList FplTraeger_O;
    cad::TPointList FplTraeger_U;
    cad::TPointList FplTraeger_RO;
    cad::TPointList FplTraeger_RU;
    cad::TPoint3DList FplAuflager;
    double FAuflagerHoehe = 0;
};

} // namespace modules::reinforcement
