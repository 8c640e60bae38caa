// The axis cross of the 3D views.
#include "app/graphics/coordinate_axes.h"

#include "app/graphics/custom_graphic.h"
#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/arrow.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/circle.h"
#include "cad/entities/text.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/gl/gl_functions.h"
#include "cad/gl/render_context.h"
#include "cad/view/cad_view.h"

namespace app {

using cad::TPoint3D;

namespace {
// The name of both the group and its construction in the cross's own document. Build looks the
// group up by this name and reuses it, so repeated builds do not add a second group.
const QString cAxesName = QStringLiteral("CoordinateAxes_");
// The cross spans 80 pixels at scale 1.
constexpr double cPixels = 80;
// Bit 1 of the circle's flag word: a filled circle, so the cap is a closed cone.
constexpr std::int32_t cFilled = 1;
} // namespace

// Starts a fresh own document with these defaults: x, y and z arrows along the axes, all three
// letters facing +z, lighting on for the arrows and off for the letters. SetVisibility passes
// false for aRebuild, so the cross is built only once, by the Build at the end.
TCoordinateAxes::TCoordinateAxes(cad::TCAD_Document* aCadDocument)
    : FParentCadDocument(aCadDocument), FCadDocument(std::make_unique<cad::TCAD_Document>())
{
    FCadDocument->New(true);
    SetDirectionsArrow({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    SetDirectionsText({0, 0, 1}, {0, 0, 1}, {0, 0, 1});
    SetColorsArrow(1, 3, 5);
    SetColorsText(7, 7, 7);
    SetTexts(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"));
    SetEnableLightning(true, false);
    SetVisibility(true, true, true, false);
    Build();
}

TCoordinateAxes::~TCoordinateAxes() = default;

void TCoordinateAxes::SetDirectionsArrow(const TPoint3D& aDirectionArrowX, const TPoint3D& aDirectionArrowY,
                                         const TPoint3D& aDirectionArrowZ)
{
    // Each direction is stored negated and scaled to unit length: (2, 0, 0) becomes (-1, 0, 0).
    FAxes[0].arrow = aDirectionArrowX.Negate().Normalize();
    FAxes[1].arrow = aDirectionArrowY.Negate().Normalize();
    FAxes[2].arrow = aDirectionArrowZ.Negate().Normalize();
}

void TCoordinateAxes::SetDirectionsText(const TPoint3D& aDirectionTextX, const TPoint3D& aDirectionTextY,
                                        const TPoint3D& aDirectionTextZ)
{
    // Letter normals are only normalised, not negated.
    FAxes[0].text = aDirectionTextX.Normalize();
    FAxes[1].text = aDirectionTextY.Normalize();
    FAxes[2].text = aDirectionTextZ.Normalize();
}

void TCoordinateAxes::SetColorsArrow(int aColorArrowX, int aColorArrowY, int aColorArrowZ)
{
    FAxes[0].arrowColor = aColorArrowX;
    FAxes[1].arrowColor = aColorArrowY;
    FAxes[2].arrowColor = aColorArrowZ;
}

void TCoordinateAxes::SetColorsText(int aColorTextX, int aColorTextY, int aColorTextZ)
{
    FAxes[0].textColor = aColorTextX;
    FAxes[1].textColor = aColorTextY;
    FAxes[2].textColor = aColorTextZ;
}

void TCoordinateAxes::SetTexts(const QString& aTextX, const QString& aTextY, const QString& aTextZ)
{
    FAxes[0].letter = aTextX;
    FAxes[1].letter = aTextY;
    FAxes[2].letter = aTextZ;
}

void TCoordinateAxes::SetEnableLightning(bool aEnableLightningArrows, bool aEnableLightningTexts)
{
    FEnableLightningArrows = aEnableLightningArrows;
    FEnableLightningTexts = aEnableLightningTexts;
}

// With aRebuild false, the flags are stored and take effect at the next Build.
void TCoordinateAxes::SetVisibility(bool aVisibleX, bool aVisibleY, bool aVisibleZ, bool aRebuild)
{
    FAxes[0].visible = aVisibleX;
    FAxes[1].visible = aVisibleY;
    FAxes[2].visible = aVisibleZ;
    if (aRebuild)
        Build();
}

// Returns without change when the own document has no current floor. Otherwise it empties the
// named group (or creates it on the first call) and adds one construction. For each visible axis,
// that construction holds an arrow, a cone cap at its tail and a letter.
void TCoordinateAxes::Build()
{
    cad::TCAD_Document& doc = *FCadDocument;
    cad::TUniversalCADObject* floor = doc.CurrentFloor();
    if (floor == nullptr)
        return;
    cad::TUniversalCADList& groups = *floor->PrepareChildList();
    cad::TUniversalCADObject* group = nullptr;
    if (const int index = groups.IndexOfName(cAxesName); index >= 0) {
        group = groups.Items(index);
        // Emptying the reused group keeps repeated builds from stacking copies of the cross.
        group->PrepareChildList()->Clear();
        doc.SetCurrentGroup(group);
    } else {
        group = groups.NewGroup(cAxesName);
    }
    group->SetShellFang(false);
    cad::TUniversalCADObject* construction = group->PrepareChildList()->NewConstruction(cAxesName);
    construction->SetShellFang(false);
    cad::TCAD_EntityList& entities = *construction->PrepareEntityList();
    const TPoint3D origin;
    for (const TAxis& axis : FAxes) {
        if (!axis.visible)
            continue;
        const TPoint3D d = axis.arrow;
        // The arrow starts 1/30 of a unit along its direction, and the cap starts at the same
        // point facing back. For d = (-1, 0, 0), start = (-1/30, 0, 0).
        const TPoint3D start = origin + d.Scale(1.0 / 30);
        // The document's current colour index is set before each set of entities is added: the
        // arrow colour for the arrow and cap, the text colour for the letter.
        doc.SetCurrentColIndex(std::int16_t(axis.arrowColor));
        cad::TArrow_* arrow =
            entities.AddArrow(1, 1, 0, d, 16, 1.0 / 30, 1.0 / 15, 1.0 / 6, 0.45, start.FromWcsToOcs(d));
        arrow->EnableLightning(FEnableLightningArrows);
        // The tail cap: a small cone pointing back.
        const TPoint3D back = d.Negate();
        cad::TCircle_* cap =
            entities.AddCircle(1, 1, 0, back, 1.0 / 30, 0, start.FromWcsToOcs(back), 1.0 / 30);
        // A top radius of 0 closes the circle into a cone.
        cap->SetTopRadius(0);
        cap->SetMvxFlag(cFilled);
        cap->EnableLightning(FEnableLightningArrows);
        doc.SetCurrentColIndex(std::int16_t(axis.textColor));
        // Each letter stands 0.85 of a unit along its arrow and is expressed in the coordinate
        // system of its own normal.
        const TPoint3D at = (origin + d.Scale(0.85)).FromWcsToOcs(axis.text);
        cad::TMText_* letter = entities.AddMText(1, 1, 0, axis.text, 0, 180, at, at,
                                                 TCustomGraphic::TextFontPrefix() + axis.letter, QString(),
                                                 0.4, 1000, 1.0, 1.0, 1.0, 0, 5, 0, 0);
        letter->EnableLightning(FEnableLightningTexts);
    }
}

// sx and sy are the cross's half size in normalised device coordinates. FPosition % 3 picks the
// column and FPosition / 3 picks the row. For example, dpBottomLeft (6) at 800 x 600 and scale 1
// gives sx = 0.1 and sy ≈ 0.133, so x = -0.9 and y ≈ -0.867. That places the centre 40 pixels from
// the left edge and the bottom edge.
QPointF TCoordinateAxes::NormalisedOffset(int aWidth, int aHeight) const
{
    const double sx = FScale * cPixels / aWidth, sy = FScale * cPixels / aHeight;
    double x = 0, y = 0;
    switch (FPosition % 3) {
    case 0:
        x = sx - 1;
        break;
    case 1:
        x = -sx / 2;
        break;
    default:
        x = 1 - sx;
        break;
    }
    switch (FPosition / 3) {
    case 0:
        y = 1 - sy;
        break;
    case 1:
        y = -sy / 2;
        break;
    default:
        y = sy - 1;
        break;
    }
    return {x, y};
}

// Pushes and resets both the projection and the modelview matrix, so the cross is placed in
// normalised device coordinates, independent of the parent's camera. It then translates to the
// corner offset, scales, turns half a turn about z, applies only the parent view's rotation and
// draws the own document. Finally it pops both matrices in the order they were pushed, so the
// parent's later drawing gets its own matrices back.
void TCoordinateAxes::Render(cad::TRenderContextInfo& RCI, bool RenderSelf, bool RenderChildren)
{
    const int w = RCI.viewPortWidth, h = RCI.viewPortHeight;
    // Nothing is drawn when the cross is hidden, the viewport is empty or there is no GL context.
    if (!FVisible || w <= 0 || h <= 0 || RCI.GL == nullptr)
        return;
    const double s = FScale * cPixels;
    const QPointF offset = NormalisedOffset(w, h);
    cad::GLFunctions& gl = RCI.gl();
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glPushMatrix();
    gl.glLoadIdentity();
    gl.glMatrixMode(GL_PROJECTION);
    gl.glPushMatrix();
    gl.glLoadIdentity();
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glTranslatef(GLfloat(offset.x()), GLfloat(offset.y()), 0);
    // One unit becomes s/w and s/h in device coordinates, which is s/2 pixels. A cross spanning -1
    // to 1 therefore covers s pixels, 80 at scale 1. Depth uses the mean of width and height.
    gl.glScalef(GLfloat(s / w), GLfloat(s / h), GLfloat(2 * s / (w + h)));
    gl.glRotatef(180, 0, 0, 1);
    if (FParentCadDocument != nullptr && FParentCadDocument->CurrentView() != nullptr) {
        // The rotation of the parent scene, without its translation.
        cad::Matrix rotation = FParentCadDocument->CurrentView()->GetCurrentOCS();
        // Zeroing the translation row keeps the cross at its corner while it still turns with the
        // view.
        rotation.val[3][0] = rotation.val[3][1] = rotation.val[3][2] = 0;
        gl.glMultMatrixd(cad::MatrixToGLDblMatrix(rotation).data());
    }
    FCadDocument->Render(RCI, RenderSelf, RenderChildren);
    gl.glMatrixMode(GL_PROJECTION);
    gl.glPopMatrix();
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glPopMatrix();
}

// Turns every text of the own document towards the parent view's camera. The extra 180 degrees
// matches the half turn in Render. Does nothing without a parent document or view.
void TCoordinateAxes::RotateTextToCamera()
{
    if (FParentCadDocument == nullptr || FParentCadDocument->CurrentView() == nullptr)
        return;
    const cad::Matrix ocs = FParentCadDocument->CurrentView()->GetCurrentOCS();
    FCadDocument->Floors()->ForEachObject([&](cad::TUniversalCADObject& o) {
        if (o.Entities() != nullptr)
            TCustomGraphic::TurnTextsToView(*o.Entities(), ocs, 180);
        return true;
    });
}

} // namespace app
