// The drawing of the beam strengthening module: the existing beam, the reinforcing beam on top of it or
// under it, the supports, the screws of the current result, and by the input shown the member
// dimensions, the load bands or the dimensions of the screw layout.
#pragma once

#include "app/graphics/skarvel_graphic.h"
#include "cad/geometry/point3d_list.h"

#include <cstdint>

class QWidget;

namespace model {
class TBAPosition;
namespace ba {
struct TBAResult;
}
} // namespace model

namespace modules::strengthening {

// Which input the drawing shows.
enum TBAGraphicInput : std::uint8_t
{
    giBauteile,  // members
    giBelastung, // loads
    giSchrauben  // screws
};

enum TBAGraphicView : std::uint8_t
{
    gv3D,      // perspective
    gv2DSeite, // orthogonal side view
    gv2DVorn   // orthogonal front view, along the beam
};

// Every build reads the project's current position; a position of another module, or none, leaves
// the scene empty. Drawing units are half millimetres (Scale 0.5); the frame has x across the beam,
// y along it with the span centred on y = 0, and z up from the top of the existing beam.
class TBAGraphic : public app::TSkarvelGraphic
{
public:
    // Sort orders of the constructions of result values without an editor; the input quantities use
    // the tags of their editors (model::ba::TBAControlTag).
    enum TResultId : int
    {
        idMontagemass = 601,
        idAbstandAuflagerbereich = 602,
        idAbstandMittelbereich = 603,
        idRandabstand = 604,
        idAbstandReihen = 605
    };

    explicit TBAGraphic(QWidget* aParent);
    ~TBAGraphic() override;

    // Written without a rebuild; the caller rebuilds or changes the view afterwards.
    TBAGraphicInput GraphicInput() const { return FGraphicInput; }
    void SetGraphicInput(TBAGraphicInput aValue) { FGraphicInput = aValue; }
    TBAGraphicView GraphicView() const { return FGraphicView; }
    // Stores the view, rebuilds, resets the view and zooms to the whole drawing.
    void ChangeView(TBAGraphicView aView);

protected:
    void SetupView() override;
    void BuildScene() override;
    // The text of the construction's sort order; empty for none and for an unknown one.
    QString GetHintText(cad::TUniversalCADObject* aConstruction) override;

private:
    model::TBAPosition* GetPosition() const;
    // The position's current result, when it has one with a screw and an article.
    const model::ba::TBAResult* CurrentResult(const model::TBAPosition& aPosition) const;

    void SetScale(const model::TBAPosition& aPosition);
    void CalcBestandstraeger(const model::TBAPosition& aPosition);
    void CalcVerstaerkungstraeger(const model::TBAPosition& aPosition);
    void CalcAuflager(const model::TBAPosition& aPosition);
    void DrawRaender();
    void DrawSchrauben(const model::TBAPosition& aPosition);
    void DrawDimensions(const model::TBAPosition& aPosition);
    void DrawLoads(const model::TBAPosition& aPosition);
    void DrawBestandstraeger();
    void DrawVerstaerkungstraeger();
    void DrawAuflager(const model::TBAPosition& aPosition);

    // The dimensions of the inputs and of the screw layout, by arrangement.
    void DrawMemberDimensions(const model::TBAPosition& aPosition);
    void DrawScrewDimensions(const model::TBAPosition& aPosition, const model::ba::TBAResult& aResult);

    TBAGraphicInput FGraphicInput = giBauteile;
    TBAGraphicView FGraphicView = gv3D;
    cad::TPoint3DList FplBestandstraeger;
    cad::TPoint3DList FplVerstaerkungstraeger;
    cad::TPoint3DList FplAuflagerLinks;
    cad::TPoint3DList FplAuflagerRechts;
};

} // namespace modules::strengthening
