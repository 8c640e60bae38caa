// What the drawings of the reinforcement modules share: the input shown and the view, the turns of
// the three views, the dimension calls and the load scheme.
#pragma once

#include "app/graphics/skarvel_graphic.h"

#include <cstdint>

class QWidget;

namespace model {
class TSkarvelPosition;
}

namespace modules::reinforcement {

// Which input the drawing shows.
enum TReinforcementGraphicInput : std::uint8_t
{
    giBauteile,  // members
    giBelastung, // loads
    giSchrauben  // screws
};

enum TReinforcementGraphicView : std::uint8_t
{
    gv3D,     // perspective
    gv2DVorn, // orthogonal front view, along the beam onto its cut end
    gv2DSeite // orthogonal side view
};

class TReinforcementGraphic : public app::TSkarvelGraphic
{
public:
    explicit TReinforcementGraphic(QWidget* aParent);
    ~TReinforcementGraphic() override;

    // Written without a rebuild; the caller rebuilds or changes the view afterwards.
    TReinforcementGraphicInput GraphicInput() const { return FGraphicInput; }
    void SetGraphicInput(TReinforcementGraphicInput aValue) { FGraphicInput = aValue; }
    TReinforcementGraphicView GraphicView() const { return FGraphicView; }
    // Stores the view, rebuilds, resets the view and zooms to the whole drawing.
    void ChangeView(TReinforcementGraphicView aView);

protected:
    // The load distance is drawn at most this long (mm); its text always shows the value.
    static constexpr double cMaxLoadDistance = 200;

    // 3D: pan on the left button, rotation on the right, perspective, turned 75 degrees about x and
    // -60 about z; front and side: orthogonal, turned 90 about x (and -90 about z for the side).
    void SetupView() override;

    // A dimension construction sorted by aId, with arrows; aExtraOffset moves it further out.
    void Dimension(int aId, const cad::TPoint3D& aFrom, const cad::TPoint3D& aTo,
                   const cad::TPoint3D& aDirection, double aLevel, int aAttachment, const QString& aText,
                   int aCount = 1, double aExtraOffset = 0);
    // Whole millimetres.
    static QString Mm(double aValue);
    // A load with two decimals in the program's number format.
    static QString Kn(double aValue);
    // The loads: the vertical load axis through aAxisPoint, the short arrow "Abstand Einwirkung"
    // based at aDistanceArrow, and the permanent (colour 7) and variable load (colour 8) with their
    // labels below M, the centre of the support's underside; the front view sets them off across the
    // beam, the other way round.
    void DrawLoadScheme(const cad::TPoint3D& aAxisPoint, const cad::TPoint3D& aDistanceArrow,
                        const cad::TPoint3D& M, int aTagG, double aG, int aTagQ, double aQ);

    TReinforcementGraphicInput FGraphicInput = giBauteile;
    TReinforcementGraphicView FGraphicView = gv3D;
};

} // namespace modules::reinforcement
