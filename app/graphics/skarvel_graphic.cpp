// The product drawing base: look, in-place editor, coordinate axes, companions, render hooks, and
// the construction, line and face operations.
#include "app/graphics/skarvel_graphic.h"

#include "app/graphics/coordinate_axes.h"
#include "app/widgets/number_edit.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/document/krv_cad_colors.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/arrow.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/face.h"
#include "cad/entities/light.h"
#include "cad/entities/line.h"
#include "cad/entities/lw_polyline.h"
#include "cad/entities/text.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/geometry/point3d_list.h"
#include "cad/gl/glkrv_color.h"
#include "cad/gl/material.h"
#include "cad/view/cad_main_form.h"
#include "cad/view/cad_view.h"
#include "core/objectstore/number_list.h"

#include <QCursor>
#include <QKeyEvent>

#include <cmath>

namespace app {

using cad::TPoint3D;
using cad::TPointList;
using cad::TUniversalCADObject;

namespace {
// The extrusion of the axis lines and the labels.
constexpr TPoint3D cSkarvelGraphicZAxis{0, 0, 1};
// A construction named N may have a companion named N followed by this suffix. HighLight and
// DoConstructionSelected look it up so that the two are treated together.
const QString cCompanionSuffix = QStringLiteral("_");
// Fill the top, the bottom and the walls of a polyline.
constexpr std::int32_t cFillAll = 7;
// The letters of a variable load's label (a platform colour value, red in the low byte).
constexpr cad::TColor cLabelDarkGrey = 0x404040;
// The twelve edges of a box as pairs of corners.
constexpr int cBoxEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                  {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
} // namespace

// Escape in the editor puts back the value it had when it was shown.
class TSkarvelGraphic::EditKeys : public QObject
{
public:
    explicit EditKeys(TSkarvelGraphic& aGraphic) : FGraphic(aGraphic) {}

    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        // Only Escape is handled, and only while the editor exists. FEdit is a QPointer, so it
        // reads null once the editor has been deleted.
        if (aEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(aEvent)->key() == Qt::Key_Escape &&
            FGraphic.FEdit != nullptr) {
            // Puts back the value that ShowEdit captured. Returning true afterwards consumes the
            // key, so the editor never handles this Escape itself.
            FGraphic.FEdit->SetValue(FGraphic.FEditValue);
            FGraphic.HideEdit();
            return true;
        }
        // Every other event goes on to the editor as usual.
        return QObject::eventFilter(aWatched, aEvent);
    }

private:
    TSkarvelGraphic& FGraphic;
};

TSkarvelGraphic::TSkarvelGraphic(QWidget* aParent) : TCustomGraphic(aParent, nullptr)
{
    if (cad::TCAD_View* view = View())
        view->SetClientAreaColor(cad::clWhite);
    // Selection and hover highlight share one colour index, cColorSelection (152).
    cad::TCAD_Fang& fang = *Document()->Fang();
    fang.SelectionColor = cColorSelection;
    fang.HighlightColor = cColorSelection;
    SetHighlightConstructions(true);
    SetTextLooksAtCameraFlag(true);
    // The editor floats over the panel that holds the drawing.
    QWidget* panel = CadMainForm() != nullptr ? CadMainForm()->parentWidget() : nullptr;
    // The editor's parent is the panel rather than this graphic, so the destructor has to delete
    // it explicitly. Without a main form, the editor has no parent and becomes a top-level widget.
    FEdit = new TNumberEdit(panel);
    FEdit->setObjectName(QStringLiteral("GraphicEdit"));
    FEdit->setFixedWidth(50);
    FEdit->hide();
    FEditKeys = std::make_unique<EditKeys>(*this);
    // The filter exists before it is installed, and it lives as long as the graphic, in FEditKeys.
    FEdit->installEventFilter(FEditKeys.get());
    // Draws the coordinate axes before the scene. Until CreateCoordinateAxes has been called, this
    // handler does nothing.
    Document()->OnBeforeRender = [this](cad::TRenderContextInfo& rci, bool renderSelf, bool renderChildren) {
        if (FCoordinateAxes != nullptr)
            FCoordinateAxes->Render(rci, renderSelf, renderChildren);
    };
    // The frame composes itself (QOpenGLWidget): no copy to the window; the handler chain stays.
    FOnAfterRender = Document()->OnAfterRender;
    // The previous handler keeps running on every frame through FOnAfterRender.
    Document()->OnAfterRender = [this](cad::TRenderContextInfo& rci, bool renderSelf, bool renderChildren) {
        if (FOnAfterRender)
            FOnAfterRender(rci, renderSelf, renderChildren);
    };
}

TSkarvelGraphic::~TSkarvelGraphic()
{
    // Both handlers capture this. They are removed, and the earlier after-render handler is
    // restored, so the document never calls into a destroyed graphic.
    Document()->OnBeforeRender = nullptr;
    Document()->OnAfterRender = FOnAfterRender;
    // data() is null if the editor has already been deleted, and deleting null does nothing.
    delete FEdit.data();
    // The axes are released only after the before-render handler that draws them has been
    // unhooked.
    FCoordinateAxes.reset();
}

TNumberEdit* TSkarvelGraphic::Edit() const
{
    return FEdit.data();
}

TCoordinateAxes& TSkarvelGraphic::CreateCoordinateAxes()
{
    // The axes are created lazily, and later calls return the same ones.
    if (FCoordinateAxes == nullptr)
        FCoordinateAxes = std::make_unique<TCoordinateAxes>(Document());
    return *FCoordinateAxes;
}

// ---- selection and editing

void TSkarvelGraphic::HighLight(int aSortOrder)
{
    const TUniversalCADObject* found = Document()->Floors()->SearchObjectBySortOrder(aSortOrder, false);
    // If no object has this sort order, nothing is highlighted.
    if (found == nullptr)
        return;
    const QString name = found->Name();
    // The companion is searched for across the floors, the same way the object itself was found.
    if (Document()->Floors()->SearchObjectByName(name + cCompanionSuffix, false, false) != nullptr)
        HighlightConstruction(name, name + cCompanionSuffix);
    else
        HighlightConstruction(name);
}

void TSkarvelGraphic::DoConstructionSelected(TUniversalCADObject* aConstruction)
{
    if (aConstruction != nullptr && aConstruction->ParentList() != nullptr) {
        // The companion is looked up only in the clicked construction's own parent list. If found,
        // its ID joins the selected constructions.
        if (const TUniversalCADObject* companion = aConstruction->ParentList()->SearchObjectByName(
                aConstruction->Name() + cCompanionSuffix, true, false))
            Document()->Fang()->SelectedConstr().NewItem(companion->ID());
    }
    HideEdit();
    DoCadSelected(aConstruction);
}

void TSkarvelGraphic::ShowEdit()
{
    if (FEdit == nullptr)
        return;
    QWidget* parent = FEdit->parentWidget();
    // move() expects coordinates in the parent's frame, so the cursor is mapped into it. For a
    // top-level editor, global coordinates are already correct.
    const QPoint p = parent != nullptr ? parent->mapFromGlobal(QCursor::pos()) : QCursor::pos();
    // Centres the editor on the pointer. With a width of 50, its left edge sits 25 pixels left of
    // the cursor.
    FEdit->move(p.x() - FEdit->width() / 2, p.y() - FEdit->height() / 2);
    // This value is the one the Escape filter restores.
    FEditValue = FEdit->Value();
    FEdit->show();
    // Raising keeps the editor above the panel's other children. The focus sends keys to it, and
    // so to the Escape filter.
    FEdit->raise();
    FEdit->setFocus();
}

void TSkarvelGraphic::HideEdit()
{
    if (FEdit != nullptr && FEdit->isVisible())
        FEdit->hide();
}

void TSkarvelGraphic::SetTextLooksAtCamera()
{
    TCustomGraphic::SetTextLooksAtCamera();
    if (FCoordinateAxes != nullptr)
        FCoordinateAxes->RotateTextToCamera();
}

// ---- constructions and points

TUniversalCADObject* TSkarvelGraphic::AddConstruction(const QString& aName, int aSortOrder, bool aShellFang)
{
    TUniversalCADObject* group = Document()->CurrentGroup();
    // Without a current group there is nowhere to add the construction, so the result is null.
    if (group == nullptr)
        return nullptr;
    TUniversalCADObject* construction = group->PrepareChildList()->NewConstruction(aName);
    construction->SetSortOrder(aSortOrder);
    construction->SetShellFang(aShellFang);
    return construction;
}

TSkarvelGraphic::TQuad TSkarvelGraphic::MakeQuad(const TPoint3D& p1, const TPoint3D& p2, const TPoint3D& p3,
                                                 const TPoint3D& p4)
{
    return {p1, p2, p3, p4};
}

void TSkarvelGraphic::GetBreakLinePoints(const TQuad& aQuad, const TPoint3D& aJitterDirection,
                                         double aAmplitude, TPointList& aPoints, TPointList& aMoved,
                                         int aSegmentLength)
{
    aPoints.clear();
    aMoved.clear();
    // A segment length of 0 means 15. The count uses integer division: a distance of 100.2 gives
    // ceil = 101, and 101 / 15 = 6. Any distance under 15 gives 0.
    const int segment = aSegmentLength == 0 ? 15 : aSegmentLength;
    const int count = int(std::ceil(aQuad.p4.Distance(aQuad.p1))) / segment;
    // Drawing from FJitter is what makes the line depend on SetJitterSeed.
    aPoints = cad::GetJitterLinePoints(aQuad.p1, aQuad.p4, aJitterDirection, aAmplitude, count, 2, &FJitter);
    // For example, if p2 is p1 plus (0, 0, 20), every moved point is 20 higher in z than its
    // partner.
    const TPoint3D shift = aQuad.p2 - aQuad.p1;
    aMoved.reserve(aPoints.size());
    for (const TPoint3D& p : aPoints)
        aMoved.push_back(p + shift);
}

// ---- lines

cad::TLine_* TSkarvelGraphic::AddEdgeLine(const TPoint3D& aStart, const TPoint3D& aEnd, int aLineWeight)
{
    return AddLineEntity(cColorEdge, aStart, aEnd, aLineWeight);
}

void TSkarvelGraphic::AddBoxEdges(const cad::TPoint3DList& aBox)
{
    // Each row of cBoxEdges holds the indices of two corners to join.
    for (const auto& edge : cBoxEdges)
        AddEdgeLine(aBox[edge[0]], aBox[edge[1]], 1);
}

void TSkarvelGraphic::AddOutlineLinesColored(const TPointList& aPointsA, const TPointList& aPointsB,
                                             int aColorIndex)
{
    const auto add = [&](const TPoint3D& a, const TPoint3D& b) {
        // A negative index leaves the edge colour that AddEdgeLine gave the line, which is why
        // AddOutlineLines passes -1.
        if (cad::TLine_* line = AddEdgeLine(a, b, 1); line != nullptr && aColorIndex >= 0)
            line->SetColIndex(std::int16_t(aColorIndex));
    };
    // Each list is drawn as an open polyline. For example, two lists of 3 points give 2 + 2
    // segments, plus 2 closing lines at the ends.
    for (const TPointList* points : {&aPointsA, &aPointsB})
        for (std::size_t i = 1; i < points->size(); ++i)
            add((*points)[i - 1], (*points)[i]);
    // The ends are joined only when both lists have points. Otherwise, only the non-empty list's
    // polyline is drawn.
    if (!aPointsA.empty() && !aPointsB.empty()) {
        add(aPointsA.front(), aPointsB.front());
        add(aPointsA.back(), aPointsB.back());
    }
}

void TSkarvelGraphic::AddOutlineLines(const TPointList& aPointsA, const TPointList& aPointsB)
{
    AddOutlineLinesColored(aPointsA, aPointsB, -1);
}

void TSkarvelGraphic::AddPolylineLines(const TPointList& aPoints, int aColorIndex)
{
    // A list of n points gives n - 1 lines. Here the colour index is applied to every line without
    // a sign check.
    for (std::size_t i = 1; i < aPoints.size(); ++i)
        if (cad::TLine_* line = AddEdgeLine(aPoints[i - 1], aPoints[i], 1))
            line->SetColIndex(std::int16_t(aColorIndex));
}

cad::TXLine_* TSkarvelGraphic::AddAxisLine(const TPoint3D& aPoint, const TPoint3D& aDirection)
{
    TUniversalCADObject* construction = Document()->CurrentConstruction();
    if (construction == nullptr)
        return nullptr;
    // The grey remains the document's current colour after this call.
    Document()->SetCurrentColIndex(cColorGrey);
    cad::TXLine_* line =
        construction->PrepareEntityList()->AddXLine(1, 1, 0, cSkarvelGraphicZAxis, 0, aPoint, aDirection);
    line->EnableLightning(false);
    line->SetLineTypeID(1);
    line->SetLength(FScale * 5000);
    // Drawn over its length centred on the point.
    const TPoint3D half = aDirection.NormalizeOrOrigin().Scale(FScale * 2500);
    AddTextLineObstacle(aPoint - half, aPoint + half);
    return line;
}

// ---- faces

cad::TSolid_* TSkarvelGraphic::AddQuadSolid(const TPoint3D& aExtrusion, const TPoint3D& p1,
                                            const TPoint3D& p2, const TPoint3D& p3, const TPoint3D& p4,
                                            const QString& aBrush)
{
    TUniversalCADObject* construction = Document()->CurrentConstruction();
    if (construction == nullptr)
        return nullptr;
    // The corners are converted from world coordinates into the object coordinates of aExtrusion
    // and passed in the order p1, p2, p3, p4.
    cad::TSolid_* solid = construction->PrepareEntityList()->AddSolid(
        1, 1, 0, p1.FromWcsToOcs(aExtrusion), p2.FromWcsToOcs(aExtrusion), p3.FromWcsToOcs(aExtrusion),
        p4.FromWcsToOcs(aExtrusion), aExtrusion, 0);
    // By layer, whatever colour the drawing set last: a brush draws itself.
    solid->SetColIndex(256);
    solid->EnableLightning(false);
    // An empty brush leaves the solid without a private brush.
    if (!aBrush.isEmpty())
        solid->SetPrivateBrush(aBrush);
    return solid;
}

cad::TLWPolyline_* TSkarvelGraphic::AddClosedPolyline(const TPoint3D& aExtrusion, const TPointList& aPoints,
                                                      double aThickness, const QString& aBrush)
{
    TUniversalCADObject* construction = Document()->CurrentConstruction();
    if (aPoints.empty() || construction == nullptr)
        return nullptr;
    TPointList closed = aPoints;
    const TPoint3D& first = closed.front();
    const TPoint3D& last = closed.back();
    // The outline is closed only if the first and last points differ by more than 1e-10 in some
    // coordinate. For example, a square of 4 distinct corners gains a fifth point equal to the
    // first, while a list that is already closed is left as it is.
    if (std::fabs(first.x - last.x) > 1e-10 || std::fabs(first.y - last.y) > 1e-10 ||
        std::fabs(first.z - last.z) > 1e-10)
        closed.push_back(first);
    cad::TPointList2D plane;
    plane.reserve(closed.size());
    double elevation = 0;
    // The elevation comes from the first point's object z. The later points keep only x and y, so
    // all of them are taken to lie at that elevation.
    for (std::size_t i = 0; i < closed.size(); ++i) {
        const TPoint3D p = closed[i].FromWcsToOcs(aExtrusion);
        if (i == 0)
            elevation = p.z;
        plane.push_back({p.x, p.y});
    }
    cad::TLWPolyline_* polyline = construction->PrepareEntityList()->AddLWPolyLine(
        1, 1, 0, aExtrusion, aThickness, plane, {}, 1, elevation, 1.0);
    polyline->SetMvxFlag(cFillAll);
    // Unlike AddQuadSolid, the brush is set here even when it is empty.
    polyline->SetPrivateBrush(aBrush);
    return polyline;
}

cad::TLWPolyline_* TSkarvelGraphic::AddQuadPolyline(const TPoint3D& aExtrusion, const TPoint3D& p1,
                                                    const TPoint3D& p2, const TPoint3D& p3,
                                                    const TPoint3D& p4, const QString& aBrush)
{
    // The thickness is 0, so the result is a flat face, closed by AddClosedPolyline.
    return AddClosedPolyline(aExtrusion, {p1, p2, p3, p4}, 0, aBrush);
}

void TSkarvelGraphic::AddStripSolids(int aColorIndex, const TPointList& aPointsA, const TPointList& aPointsB,
                                     const TPoint3D& aExtrusion, const QString& aBrush)
{
    TUniversalCADObject* construction = Document()->CurrentConstruction();
    // If B is shorter than A, nothing is drawn. For example, 4 points in A and 5 in B give 3
    // solids, and B's last point is left unused.
    if (construction == nullptr || aPointsB.size() < aPointsA.size())
        return;
    // The colour is set before the solids are added, and it remains the document's current colour
    // afterwards.
    Document()->SetCurrentColIndex(std::int16_t(aColorIndex));
    cad::TCAD_EntityList& entities = *construction->PrepareEntityList();
    // Each solid has the corners A[i], B[i], B[i + 1], A[i + 1] in that order, so neighbouring
    // solids share an edge.
    for (std::size_t i = 0; i + 1 < aPointsA.size(); ++i) {
        cad::TSolid_* solid =
            entities.AddSolid(1, 1, 0, aPointsA[i].FromWcsToOcs(aExtrusion),
                              aPointsB[i].FromWcsToOcs(aExtrusion), aPointsB[i + 1].FromWcsToOcs(aExtrusion),
                              aPointsA[i + 1].FromWcsToOcs(aExtrusion), aExtrusion, 0);
        solid->EnableLightning(false);
        if (!aBrush.isEmpty())
            solid->SetPrivateBrush(aBrush);
    }
}

QString TSkarvelGraphic::AlignTexture(const TPoint3D& aDirection, const TPoint3D& aAxis,
                                      const QString& aMaterialName)
{
    const cad::TGLMaterialLibrary* library = Document()->MaterialLibrary();
    cad::TGLLibMaterial* material = library != nullptr ? library->LibMaterialByName(aMaterialName) : nullptr;
    // With no library, or no material of that name, nothing changes and the name is returned as
    // is.
    if (material == nullptr)
        return aMaterialName;
    const TPoint3D s = aDirection.FromWcsToOcs(aAxis);
    // s turned by the z rotation of cosine 0 and sine 1, as a row vector.
    const TPoint3D t{s.y, -s.x, s.z};
    cad::TGLTexture& texture = material->Material().Texture();
    // The planes' fourth coordinates, their offsets, stay.
    texture.SetMappingSCoordinates({float(s.x), float(s.y), float(s.z), texture.MappingSCoordinates().w});
    texture.SetMappingTCoordinates({float(t.x), float(t.y), float(t.z), texture.MappingTCoordinates().w});
    return aMaterialName;
}

// ---- arrows and labels

cad::TArrow_* TSkarvelGraphic::AddLoadArrow(int aColorIndex, const TPoint3D& aPosition,
                                            const TPoint3D& aDirection, double aFactor)
{
    // Every size scales with s = FScale * aFactor. For example, FScale 0.1 with factor 1 gives a
    // shaft of 4, and a text obstacle 7 long with 1 as its last argument.
    const double s = FScale * aFactor;
    cad::TArrow_* arrow = AddArrowEntity(aDirection, aColorIndex, aPosition.FromWcsToOcs(aDirection), 3.2 * s,
                                         10 * s, 40 * s, 30 * s, 16, QString());
    if (arrow != nullptr) {
        arrow->EnableLightning(true);
        AddTextObstacle(aPosition, aPosition + aDirection.Normalize().Scale(70 * s), 10 * s);
    }
    return arrow;
}

void TSkarvelGraphic::AddHatchedEdge(int aColorIndex, const TPoint3D& aStart, const TPoint3D& aEnd,
                                     const TPoint3D& aDirection)
{
    // The second line runs parallel to the edge, offset by 70 * FScale along aDirection. The
    // arrows at both ends are sized like those of AddLoadArrow with a factor of 1.
    const double a = 70 * FScale;
    const TPoint3D offset = aDirection.Scale(a);
    AddLineEntity(aColorIndex, aStart, aEnd, 1);
    AddLineEntity(aColorIndex, aStart + offset, aEnd + offset, 1);
    for (const TPoint3D& at : {aStart, aEnd})
        if (cad::TArrow_* arrow =
                AddArrowEntity(aDirection, aColorIndex, at.FromWcsToOcs(aDirection), 3.2 * FScale,
                               10 * FScale, 40 * FScale, 30 * FScale, 16, QString())) {
            arrow->EnableLightning(true);
            AddTextObstacle(at, at + aDirection.Normalize().Scale(70 * FScale), 10 * FScale);
        }
    // The strokes step down along -y whatever the edge's direction.
    const double step = aStart.Distance(aEnd) / 25;
    TPoint3D p = aStart;
    for (int i = 0; i < 24; ++i) {
        p.y -= step;
        AddLineEntity(aColorIndex, p, p + offset, 1);
    }
}

cad::TMText_* TSkarvelGraphic::AddLabel(int aColorIndex, const TPoint3D& aPosition, const QString& aText,
                                        int aAttachment)
{
    // The grey of a variable load is too pale for letters: #808080 reaches 3.95:1 against white and
    // some 2.2:1 against timber, below the 4.5:1 that small text needs (WCAG 2.1, 1.4.3). Its label
    // is written in a dark grey, #404040 (10.4:1 on white, 5.7:1 on timber), still apart from black.
    int ink = aColorIndex;
    // Without a colour library, the grey index is kept as is. Otherwise, AddOrGetColor supplies
    // the index of the dark grey.
    if (aColorIndex == cColorGrey && Document()->ColorLibrary() != nullptr)
        ink = Document()->ColorLibrary()->AddOrGetColor(cLabelDarkGrey, false);
    cad::TMText_* text =
        AddTextEntity(cSkarvelGraphicZAxis, ink, aPosition, aText, 20 * FScaleDim, aAttachment, 0);
    if (text != nullptr)
        text->SetThickness(5);
    return text;
}

cad::TLight_* TSkarvelGraphic::AddLights(double x, double y, double z)
{
    GetOrCreateGroup(QStringLiteral("Lights"), 0, false);
    // The construction goes into the document's current group. If there is none, no light is added
    // and the result is null.
    TUniversalCADObject* base = AddConstruction(QStringLiteral("Light Base"), 0, true);
    if (base == nullptr)
        return nullptr;
    const TPoint3D position{x * FScale, y * FScale, z * FScale};
    constexpr cad::TColor cLightGrey = 0xC0C0C0;
    // The light shines from its position towards the origin. For example, a position of (0, 0, 10)
    // gives the direction (0, 0, -1).
    return base->PrepareEntityList()->AddLight(1, 1, 0, position, true, 0, 0, 180, 0, 1, cad::clWhite,
                                               cLightGrey, cad::clBlack, cad::lsSpot,
                                               position.Negate().NormalizeOrOrigin());
}

} // namespace app
