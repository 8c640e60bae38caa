// The base of every module drawing: the product's look (white, selection colour, texts facing the
// camera, hover highlight), the in-place value editor on a clicked construction, the coordinate
// axes, and the drawing vocabulary the module graphics share: constructions, faces, outlines,
// strips, break lines, dimensions, screws and nails from catalogue data, load arrows, labels, light.
#pragma once

#include "app/graphics/custom_graphic.h"
#include "cad/geometry/points.h"

#include <QPointer>
#include <QRandomGenerator>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

namespace model {
class TNail;
class TNailArticle;
class TScrew;
class TScrewArticle;
class TSkarvelPosition;
} // namespace model

namespace cad {
class TPoint3DList;
class TCAD_View;
class TMouseInteraction;
enum TGLCameraStyle : std::uint8_t;
enum TArtRotation : std::uint8_t;
class TArc_;
class TLight_;
class TLWPolyline_;
class TSolid_;
class TXLine_;
struct TRenderContextInfo;
} // namespace cad

namespace app {

class TCoordinateAxes;
class TNumberEdit;

// The jagged cut lines of one part of a build-up drawing, each a pair: a line and the same line moved
// across the part (TSkarvelGraphic::GetBreakLinePoints). Which edge each pair runs along is the
// drawing's own convention; O lines bound the face that AddLayerBands closes.
struct TCutLines
{
    cad::TPointList VO, VU, RO, RU, HO, HU, LO, LU, R, L;
};

// A length in metres as the spacing plans print it: two decimals, ties rounded away from zero as in
// a hand calculation (2.625 gives 2.63, not the binary value's 2.62), the decimal separator of the
// program's format settings, then " m " (an m and a blank).
QString FormatPlanLength(double aMetres);

class TSkarvelGraphic : public TCustomGraphic
{
public:
    // The corners of a face, in order.
    struct TQuad
    {
        cad::TPoint3D p1, p2, p3, p4;
    };

    // Colour indices of the CAD colour table used by the drawings.
    enum : int
    {
        cColorBlack = 7,
        cColorGrey = 8,
        cColorSelection = 152,
        cColorEdge = 253
    };

    // The module graphic sets the material library, Scale and ScaleDim afterwards.
    explicit TSkarvelGraphic(QWidget* aParent);
    ~TSkarvelGraphic() override;

    // The in-place value editor, hidden until a construction is clicked.
    TNumberEdit* Edit() const;
    // Model length (mm of catalogue and inputs) to drawing units.
    double Scale() const { return FScale; }
    void SetScale(double aValue) { FScale = aValue; }
    // The factor of every dimension and label size (SD).
    double ScaleDim() const { return FScaleDim; }
    void SetScaleDim(double aValue) { FScaleDim = aValue; }
    // Nil until CreateCoordinateAxes.
    TCoordinateAxes* CoordinateAxes() const { return FCoordinateAxes.get(); }
    TCoordinateAxes& CreateCoordinateAxes();
    // The break lines' jitter draws from this generator; a seed makes the drawing repeatable.
    void SetJitterSeed(quint32 aSeed) { FJitter.seed(aSeed); }

    // Highlights the first object of the sort order and its companion (its name followed by "_").
    void HighLight(int aSortOrder);
    // Places the editor centred on the pointer, shows it and gives it the focus. Escape in the
    // editor puts back the value it had here and hides it.
    void ShowEdit();
    void HideEdit();

    using TCustomGraphic::SetTextLooksAtCamera;
    // Also turns the letters of the coordinate axes.
    void SetTextLooksAtCamera() override;

protected:
    // Adds the companion of the clicked construction to the selection, hides the editor and hands
    // the construction on.
    void DoConstructionSelected(cad::TUniversalCADObject* aConstruction) override;

    // The unit vectors of the drawing axes.
    static constexpr cad::TPoint3D cPlusX{1, 0, 0};
    static constexpr cad::TPoint3D cMinusX{-1, 0, 0};
    static constexpr cad::TPoint3D cPlusY{0, 1, 0};
    static constexpr cad::TPoint3D cMinusY{0, -1, 0};
    static constexpr cad::TPoint3D cPlusZ{0, 0, 1};
    static constexpr cad::TPoint3D cMinusZ{0, 0, -1};
    // Dimension texts in the number format of objectstore::StoreLocale: building values in metres
    // with two decimals, members in millimetres and angles in degrees without ("40 °").
    static QString MetresText(double aValue);
    static QString MillimetresText(double aValue);
    static QString DegreesText(double aValue);

    // ---- view set-up and scale
    // Holds the paint lock of a view while its set-up runs: BeginUpdate now, EndUpdate when the scope
    // ends, also when a step throws.
    class TViewUpdate
    {
    public:
        explicit TViewUpdate(cad::TCAD_View& aView);
        ~TViewUpdate();
        TViewUpdate(const TViewUpdate&) = delete;
        TViewUpdate& operator=(const TViewUpdate&) = delete;

    private:
        cad::TCAD_View& FView;
    };
    // The mouse bindings of the document's view.
    cad::TMouseInteraction& MouseInteraction();
    // Projection and distance of the view's camera; nothing without a view or camera.
    void SetCameraStyle(cad::TGLCameraStyle aStyle);
    void SetCameraDistance(double aDistance);
    // One turn of a view about an axis, degrees.
    struct TViewTurn
    {
        cad::TArtRotation axis;
        double angle;
    };
    // Sets up the view under its paint lock: pan on the left button; a perspective view turns on the
    // right button about x within half a turn either way and about z (aRotateXY: y) within ten turns,
    // an orthogonal one does not turn; then the camera's style and the turns in their order. Nothing
    // without a view.
    void SetUpView(cad::TGLCameraStyle aStyle, std::initializer_list<TViewTurn> aTurns,
                   bool aRotateXY = false);
    // The three views of the module drawings (perspective 3D, front, side); each module's view
    // enumeration lists them in this order.
    enum class TViewKind : std::uint8_t
    {
        Perspective,
        Front,
        Side
    };
    // The largest extent that a view shows of a body: all three in perspective, aFront and aBoth in
    // the front view, aSide and aBoth in the side view. ScaleDim follows it.
    static double LargestSeen(TViewKind aView, double aFront, double aSide, double aBoth);

    // Point i of a list; the origin beyond its end, so that a short list draws degenerate faces at
    // the origin and never fails.
    static cad::TPoint3D PointAt(const cad::TPointList& aList, std::size_t aIndex)
    {
        return aIndex < aList.size() ? aList[aIndex] : cad::TPoint3D{};
    }

    // A construction's sort order and the text id of its hint.
    struct THint
    {
        int id;
        std::int32_t textId;
    };
    // The hint of the construction's sort order from the table; empty for none and an unknown one.
    static QString HintText(const cad::TUniversalCADObject* aConstruction, std::span<const THint> aHints);

    // The open project's current position; null without a project or position. Every build reads
    // it: a drawing shows the position when it is one of its module's.
    static model::TSkarvelPosition* CurrentPosition();
    // The product's material library (when the branding is loaded) in the document, and the
    // coordinate axes with the arrow colours x 92, y 172 and z 12 and without lighting, built in that
    // look.
    TCoordinateAxes& SetUpMaterialsAndAxes();

    // ---- constructions and points
    cad::TUniversalCADObject* AddConstruction(const QString& aName, int aSortOrder, bool aShellFang);
    // The group, current and with a construction to draw into.
    void BeginGroup(const QString& aName, bool aShellFang);
    static TQuad MakeQuad(const cad::TPoint3D& p1, const cad::TPoint3D& p2, const cad::TPoint3D& p3,
                          const cad::TPoint3D& p4);
    // The jagged line of a cut-off face from corner 1 to corner 4 with ceil(|p4 - p1|) div
    // aSegmentLength inner points (0: 15) offset along aJitterDirection by up to +-aAmplitude;
    // aMoved is the same line shifted by p2 - p1.
    void GetBreakLinePoints(const TQuad& aQuad, const cad::TPoint3D& aJitterDirection, double aAmplitude,
                            cad::TPointList& aPoints, cad::TPointList& aMoved, int aSegmentLength = 0);
    // The generator of the break lines (seeded by SetJitterSeed), for other jagged lines of a drawing
    // that must repeat with it.
    QRandomGenerator* JitterGenerator() { return &FJitter; }

    // ---- lines
    cad::TLine_* AddEdgeLine(const cad::TPoint3D& aStart, const cad::TPoint3D& aEnd, int aLineWeight);
    // The twelve edges of a box of eight corners, 0-3 on one face and corner k + 4 beside k: the
    // face 0-3, the face 4-7, then 0-4, 1-5, 2-6 and 3-7; line weight 1.
    void AddBoxEdges(const cad::TPoint3DList& aBox);
    void AddOutlineLines(const cad::TPointList& aPointsA, const cad::TPointList& aPointsB);
    void AddOutlineLinesColored(const cad::TPointList& aPointsA, const cad::TPointList& aPointsB,
                                int aColorIndex);
    void AddPolylineLines(const cad::TPointList& aPoints, int aColorIndex);
    cad::TXLine_* AddAxisLine(const cad::TPoint3D& aPoint, const cad::TPoint3D& aDirection);

    // ---- faces; a brush names a material of the document's library
    cad::TSolid_* AddQuadSolid(const cad::TPoint3D& aExtrusion, const cad::TPoint3D& p1,
                               const cad::TPoint3D& p2, const cad::TPoint3D& p3, const cad::TPoint3D& p4,
                               const QString& aBrush);
    // Nil for an empty list; closed, drawn as a prism with a thickness.
    cad::TLWPolyline_* AddClosedPolyline(const cad::TPoint3D& aExtrusion, const cad::TPointList& aPoints,
                                         double aThickness, const QString& aBrush);
    cad::TLWPolyline_* AddQuadPolyline(const cad::TPoint3D& aExtrusion, const cad::TPoint3D& p1,
                                       const cad::TPoint3D& p2, const cad::TPoint3D& p3,
                                       const cad::TPoint3D& p4, const QString& aBrush);
    // One solid between each pair of neighbours of A and of B (B has at least as many points).
    void AddStripSolids(int aColorIndex, const cad::TPointList& aPointsA, const cad::TPointList& aPointsB,
                        const cad::TPoint3D& aExtrusion, const QString& aBrush);
    // Turns the object-linear mapping of the document's material aMaterialName so that its grain
    // (the texture's s direction) runs along aDirection on faces whose extrusion is aAxis: s is
    // aDirection in the object coordinates of aAxis, t a quarter turn from it about their z. Returns
    // the name, the brush of those faces; a name the library lacks changes nothing. The mapping
    // belongs to the shared material: the last alignment before a frame holds for all its faces.
    QString AlignTexture(const cad::TPoint3D& aDirection, const cad::TPoint3D& aAxis,
                         const QString& aMaterialName);

    // ---- build-up faces; a box has eight corners, 0-3 on one face in the order (x min, y min),
    // (x max, y min), (x max, y max), (x min, y max), corner k + 4 beside k across the part
    // The normal of a face along the difference of two corners; a degenerate part (a zero
    // thickness) faces +z, so that its object coordinates stay defined.
    static cad::TPoint3D FaceDirection(const cad::TPoint3D& aTo, const cad::TPoint3D& aFrom);
    // Makes the group of a face layer current, emptied; a face whose material the library lacks is
    // drawn plain grey.
    void BeginFaceLayer(const QString& aName);
    // The two long sides (+x through corners 1, 2 and -x through 0, 3) with the grain along y.
    void AddMemberSides(const cad::TPointList& aBox, const QString& aMaterialPlusX,
                        const QString& aMaterialMinusX);
    // A timber member cut off at both ends along y: the jagged ends (VO/VU at corners 0, 1, HO/HU at
    // 3, 2), the sides, and the faces through corner 0 and corner 4 between the jagged ends.
    void AddCutMember(const cad::TPointList& aBox, const TCutLines& aCut, const QString& aMaterialEnds,
                      const QString& aMaterialFaces, const QString& aMaterialPlusX,
                      const QString& aMaterialMinusX);
    // The section of a member seen from -x: the strip between the cut lines R and L, its grain along
    // the member.
    void AddSideSection(const cad::TPointList& aBox, const TCutLines& aCut, const QString& aMaterial);
    // A layer cut on all four edges: the jagged bands VO/VU, RO/RU, HO/HU, LO/LU with their normals,
    // then the face through the O lines, facing from corner 0 to corner 4.
    void AddLayerBands(const cad::TPointList& aBox, const TCutLines& aCut, const QString& aMaterial,
                       const std::array<cad::TPoint3D, 4>& aBandNormals);
    // The band normals of the boarding (its lower, right, upper and left edge) and of the insulation
    // that lies on it: the same directions, taken over other corners.
    static std::array<cad::TPoint3D, 4> BoardingBandNormals(const cad::TPointList& aBox);
    static std::array<cad::TPoint3D, 4> InsulationBandNormals(const cad::TPointList& aBox);

    // ---- the schematic fastener rows of the build-up drawings: on each counter batten, from the
    // middle of its edge through corners 4 and 5, a suction, a shear, a suction and a shear fastener
    // at 250, 750, 1500 and 2000 mm (times Scale) along the batten, whatever the spacings of the
    // design.
    static cad::TPoint3D FastenerRowStart(const cad::TPointList& aBatten);
    std::array<cad::TPoint3D, 4> FastenerRow(const cad::TPoint3D& aStart, const cad::TPoint3D& aReihe) const;
    // The axis of a shear fastener at aAngle degrees to the member's surface: (0, 0, -1) turned about
    // x by aAngle - 90, that is (0, cos aAngle, -sin aAngle); at 90 it is (0, 0, -1).
    static cad::TPoint3D ShearFastenerAxis(double aAngle);

    // ---- dimensions, sizes in multiples of ScaleDim
    // The distance P1-P2 dimensioned on the side of aDirection; aLevel aligns both ends on an axis
    // direction; aCount >= 2 writes "count x text".
    void AddDimension(const cad::TPoint3D& P1, const cad::TPoint3D& P2, const cad::TPoint3D& aDirection,
                      const QString& aText, int aAttachment, double aLevel, double aExtraOffset, int aCount,
                      bool aArrows);
    // The same in a construction named and sorted by aId that reacts to hover and click.
    void AddDimensionConstruction(int aId, const cad::TPoint3D& P1, const cad::TPoint3D& P2,
                                  const cad::TPoint3D& aDirection, const QString& aText, int aAttachment,
                                  double aLevel, double aExtraOffset, int aCount, bool aArrows);
    // The vertex 20 SD from A along aDirection, legs towards B - A and along aDirection.
    void AddAngleDimension(const cad::TPoint3D& A, const cad::TPoint3D& B, const cad::TPoint3D& aExtrusion,
                           const cad::TPoint3D& aDirection, const QString& aText, int aAttachment);
    void AddArcDimensionConstruction(int aId, const cad::TPoint3D& aVertex, const cad::TPoint3D& A,
                                     const cad::TPoint3D& B, const cad::TPoint3D& aExtrusion,
                                     const QString& aText, int aAttachment);
    void AddAngleDimensionByPoints(const cad::TPoint3D& aVertex, const cad::TPoint3D& A,
                                   const cad::TPoint3D& B, const cad::TPoint3D& aExtrusion,
                                   const QString& aText, int aAttachment);

    // ---- fasteners: aPosition where the head meets the surface, aDirection into the member
    cad::TPoint3D AddScrew(const model::TScrew* aScrew, const model::TScrewArticle* aArticle,
                           const cad::TPoint3D& aPosition, const cad::TPoint3D& aDirection);
    cad::TPoint3D AddNail(const model::TNail* aNail, const model::TNailArticle* aArticle,
                          const cad::TPoint3D& aPosition, const cad::TPoint3D& aDirection);
    void AddScrewCountersunk(const model::TScrew& aScrew, const model::TScrewArticle& aArticle,
                             const cad::TPoint3D& aPosition, const cad::TPoint3D& aDirection);
    void AddScrewWafer(const model::TScrew& aScrew, const model::TScrewArticle& aArticle,
                       const cad::TPoint3D& aPosition, const cad::TPoint3D& aDirection);
    void AddScrewPan(const model::TScrew& aScrew, const model::TScrewArticle& aArticle,
                     const cad::TPoint3D& aPosition, const cad::TPoint3D& aDirection);
    void AddScrewCylinder(const model::TScrew& aScrew, const model::TScrewArticle& aArticle,
                          const cad::TPoint3D& aPosition, const cad::TPoint3D& aDirection);
    void AddNailCountersunk(const model::TNail& aNail, const model::TNailArticle& aArticle,
                            const cad::TPoint3D& aPosition, const cad::TPoint3D& aDirection);
    void AddNailRound(const model::TNail& aNail, const model::TNailArticle& aArticle,
                      const cad::TPoint3D& aPosition, const cad::TPoint3D& aDirection);

    // ---- arrows, labels, light
    cad::TArrow_* AddLoadArrow(int aColorIndex, const cad::TPoint3D& aPosition,
                               const cad::TPoint3D& aDirection, double aFactor);
    // The distributed-load symbol along a member edge running downwards from start to end.
    void AddHatchedEdge(int aColorIndex, const cad::TPoint3D& aStart, const cad::TPoint3D& aEnd,
                        const cad::TPoint3D& aDirection);
    cad::TMText_* AddLabel(int aColorIndex, const cad::TPoint3D& aPosition, const QString& aText,
                           int aAttachment);
    // The group "Lights" with one spot light at (x, y, z) x Scale shining towards the origin.
    cad::TLight_* AddLights(double x, double y, double z);

private:
    class EditKeys;

    // Entities of the fasteners: a cone (an arrow without shaft) and a cylinder along aAxis, based
    // at aBase (world); colour 7, flag word 7.
    void AddCone(const cad::TPoint3D& aBase, const cad::TPoint3D& aAxis, double aRadius, double aLength,
                 int aSegments);
    cad::TCircle_* AddCylinder(const cad::TPoint3D& aBase, const cad::TPoint3D& aAxis, double aRadius,
                               double aThickness, int aSegments);
    // The shank (a cylinder of diameter d) from aStart and the tip cone at its end.
    void AddShankAndTip(const cad::TPoint3D& aStart, const cad::TPoint3D& aAxis, double d, double aShank,
                        double aTip);
    // An arrowhead of a dimension with its tip on aTip, pointing along aAxis.
    void AddDimensionArrowhead(const cad::TPoint3D& aTip, const cad::TPoint3D& aAxis);
    cad::TArc_* AddDimensionArc(const cad::TPoint3D& aVertex, const cad::TPoint3D& aFrom,
                                const cad::TPoint3D& aTo, const cad::TPoint3D& aExtrusion);

    QPointer<TNumberEdit> FEdit;
    double FScale = 0;
    double FScaleDim = 0;
    // The after-render handler the document had before; called first on every frame.
    std::function<void(cad::TRenderContextInfo&, bool, bool)> FOnAfterRender;
    std::unique_ptr<TCoordinateAxes> FCoordinateAxes;
    std::unique_ptr<EditKeys> FEditKeys;
    double FEditValue = 0;
    QRandomGenerator FJitter{1};
};

} // namespace app
