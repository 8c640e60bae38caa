// The drawing shared by the general connection modules with screws and with nails: a beam with side
// plates on one or both faces, horizontal or vertical, of timber or steel, in three views, with the
// fasteners of the current result laid out in rows on the plates, the dimensions of the inputs and of
// the fastener spacings, and the loads as arrows through the fastener groups.
#pragma once

#include "app/graphics/skarvel_graphic.h"
#include "cad/geometry/point3d_list.h"

#include <cstdint>

class QWidget;

namespace model {
class TALCommonPosition;
namespace al {
struct TALAbstaende;
}
} // namespace model

namespace modules::connection {

// Which input page the drawing serves.
enum TALGraphicInput : std::uint8_t
{
    giBauteile,  // members
    giBelastung, // loads
    giSchrauben, // fasteners
    giFastener = giSchrauben
};

enum TALGraphicView : std::uint8_t
{
    gv3D,     // perspective
    gv2DVorn, // orthogonal front view
    gv2DSeite // orthogonal side view
};

// The fastener field of the current result: its spacings, end and edge distances and installation
// dimensions, and the counts along (N0) and across (N90) the plates' grain.
struct TALFastenerField
{
    const model::al::TALAbstaende* Spacings = nullptr; // null without a current result
    int N0 = 0;
    int N90 = 0;
};

// Every build reads the project's current position. The origin is the centre of the connection on
// the beam's axis: x across the beam's width, y across its height (the left plate lies on the face
// y = -H/2, the right one on y = +H/2), z along the beam towards its upper end. Drawing units are
// half millimetres (Scale 0.5). Without a current result the fasteners, their spacing dimensions and
// the loads are left out: they stand where the result puts the fasteners.
class TALGraphicBase : public app::TSkarvelGraphic
{
public:
    explicit TALGraphicBase(QWidget* aParent);
    ~TALGraphicBase() override;

    // Written without a rebuild; the owner rebuilds or changes the view afterwards.
    TALGraphicInput GraphicInput() const { return FGraphicInput; }
    void SetGraphicInput(TALGraphicInput aValue) { FGraphicInput = aValue; }
    TALGraphicView GraphicView() const { return FGraphicView; }
    // Stores the view, rebuilds, resets the view and zooms to the whole drawing.
    void ChangeView(TALGraphicView aView);

    // The corners of the last build: beam T0-T7, left plate L0-L7, right plate R0-R7 (empty with one
    // plate); corners 0-3 on the upper end face (+z), corner k + 4 below corner k.
    const cad::TPoint3DList& TraegerPoints() const { return FplTraeger; }
    const cad::TPoint3DList& SeitenlaschenLinksPoints() const { return FplSeitenlaschenLinks; }
    const cad::TPoint3DList& SeitenlaschenRechtsPoints() const { return FplSeitenlaschenRechts; }
    // One point per fastener of the left and the right plate: the head point of a straight fastener,
    // where the axis of an inclined one meets the plate's inner face.
    const cad::TPoint3DList& FastenerPointsLeft() const { return FplFastenersLeft; }
    const cad::TPoint3DList& FastenerPointsRight() const { return FplFastenersRight; }

protected:
    void SetupView() override;
    void BuildScene() override;
    // The text of the construction's id; empty for none and for an unknown id.
    QString GetHintText(cad::TUniversalCADObject* aConstruction) override;

    // ---- what a module's drawing adds
    // The project's current position when it is one of the module's.
    virtual model::TALCommonPosition* GetPosition() const = 0;
    virtual TALFastenerField CurrentField(const model::TALCommonPosition& aPosition) const = 0;
    // Draws one fastener of the current result with its head at aHead, its axis along aDirection.
    virtual void AddFastener(const model::TALCommonPosition& aPosition, const cad::TPoint3D& aHead,
                             const cad::TPoint3D& aDirection) = 0;
    // The group of the fasteners and the hint text of the spacings 503 and 508.
    virtual QString FastenerGroupName() const = 0;
    virtual std::int32_t SpacingHintTextId() const = 0;
    // Whether inclined fasteners at aAngle degrees to the plate are drawn: their points lie t / sin of
    // the angle along the axis, so an angle of no inclination draws none.
    virtual bool InclinationDrawn(int aAngle) const { return aAngle > 0 && aAngle < 180; }

private:
    void ComputeScale(const model::TALCommonPosition& aPosition);
    void BuildTraegerPoints(const model::TALCommonPosition& aPosition);
    void BuildSeitenlaschenPoints(const model::TALCommonPosition& aPosition);
    void AddEdges(const model::TALCommonPosition& aPosition);
    void AddFasteners(const model::TALCommonPosition& aPosition, const TALFastenerField& aField);
    void AddAxes();
    void AddDimensions(const model::TALCommonPosition& aPosition, const TALFastenerField& aField);
    void AddMemberDimensions(const model::TALCommonPosition& aPosition);
    void AddSpacingDimensions(const model::TALCommonPosition& aPosition, const TALFastenerField& aField);
    void AddLoads(const model::TALCommonPosition& aPosition);
    void AddTraegerFaces();
    void AddSeitenlaschenFaces(const model::TALCommonPosition& aPosition);
    // The six faces of a box in FplTmp order; aHorizontal picks the +x face of a horizontal plate.
    void AddBoxFaces(const cad::TPoint3DList& aBox, bool aPlate, bool aHorizontal, const QString& aMaterial);
    void FillFacePoints(const cad::TPoint3DList& aBox, int a, int b, int c, int d);

    TALGraphicInput FGraphicInput = giBauteile;
    TALGraphicView FGraphicView = gv3D;
    cad::TPoint3DList FplTmp;
    cad::TPoint3DList FplFastenersLeft;
    cad::TPoint3DList FplFastenersRight;
    cad::TPoint3DList FplTraeger;
    cad::TPoint3DList FplSeitenlaschenLinks;
    cad::TPoint3DList FplSeitenlaschenRechts;
};

} // namespace modules::connection
