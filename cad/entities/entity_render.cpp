// The render pass every entity shares: polygon mode, pick name, draw colour and material, line
// width, multi-pass materials, the line-type dash list and the thickness walls.
#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_layer.h"
#include "cad/document/cad_ltype.h"
#include "cad/document/krv_cad_colors.h"
#include "cad/entities/cad_entity.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/line.h"
#include "cad/entities/point.h"
#include "cad/geometry/tolerance.h"
#include "cad/gl/gl_functions.h"
#include "cad/gl/gl_state_cache.h"
#include "cad/gl/material.h"
#include "core/objectstore/number_list.h"

#include <algorithm>

namespace cad {

namespace {

// Index of the entity's own colour object in GetDrawColorIndex.
constexpr int cOwnColor = -2;
// Colour-table index of the standard colour: the fallback for a layer that does not exist.
constexpr int cStandardColor = -1;

// A nil document counts as fill mode 1. Mode 0 draws outlines (see GetPolygonMode), and only mode
// 1 lets a brush colour or texture the entity.
std::int16_t Fillmode(const TCAD_Document* doc)
{
    return doc != nullptr ? doc->Globals()->Fillmode() : 1;
}

// These are the two styles that mix the selection colour into the entity's own colour; for them
// ApplyMaterial also applies the material, so a texture stays under the colour.
bool IsBlendedStyle(TCADFang_Style s)
{
    return s == fsBlendedAndBold || s == fsBlendedAndBold_OnlyBlendTextures;
}

// A list tints its entities only with a positive intensity and a real blend colour; a nil list
// never tints.
bool ListBlends(const TCAD_EntityList* list)
{
    return list != nullptr && list->BlendIntensity() > 0 && list->BlendColor() != cNoBlendColor;
}

} // namespace

// ---- material binding

void TCAD_Entity::BindMaterial() const
{
    // Without a document or a library, the earlier binding stays as it was. An empty brush name
    // binds the library with a nil material. The generation is recorded so that MaterialInfo can
    // tell when the library has changed since this lookup.
    const TCAD_Document* doc = Document();
    TGLMaterialLibrary* library = doc != nullptr ? doc->MaterialLibrary() : nullptr;
    if (library == nullptr)
        return;
    FMaterialInfo = {library, FPrivateBrush.isEmpty() ? nullptr : library->LibMaterialByName(FPrivateBrush)};
    FMaterialGeneration = library->Generation();
}

// The binding is looked up again by name when the library's generation differs from the one
// recorded at binding. With no library bound, the stored value is returned unchanged.
const TMaterialInfo& TCAD_Entity::MaterialInfo() const
{
    if (FMaterialInfo.MaterialLibrary != nullptr &&
        FMaterialInfo.MaterialLibrary->Generation() != FMaterialGeneration)
        BindMaterial();
    return FMaterialInfo;
}

// Recording the library's current generation makes the given binding count as fresh. With a nil
// library the generation is 0, and MaterialInfo never rebinds.
void TCAD_Entity::SetMaterialInfo(const TMaterialInfo& Value)
{
    FMaterialInfo = Value;
    FMaterialGeneration = Value.MaterialLibrary != nullptr ? Value.MaterialLibrary->Generation() : 0;
}

// Inside a block list, the block's material overrides the entity's own whenever the block has one.
TGLLibMaterial* TCAD_Entity::GetLibMaterial() const
{
    if (FParentEntityList != nullptr && FParentEntityList->ListType() == eltBlock &&
        FParentEntityList->BlockMaterialInfo().LibMaterial != nullptr)
        return FParentEntityList->BlockMaterialInfo().LibMaterial;
    return MaterialInfo().LibMaterial;
}

// Only a blended material whose front diffuse alpha is below 1 counts. A blended material with
// alpha 1 is treated as opaque.
bool TCAD_Entity::IsBlended() const
{
    const TGLLibMaterial* m = GetLibMaterial();
    return m != nullptr && m->Material().Blended() &&
           m->Material().FrontProperties().Diffuse().Alpha() < 1.0f;
}

// Only fill mode 0 gives outlines. Any other value, including the 1 assumed without a document,
// fills.
GLenum TCAD_Entity::GetPolygonMode() const
{
    return Fillmode(Document()) == 0 ? GL_LINE : GL_FILL;
}

// ---- draw colour

TColor TCAD_Entity::OwnColor() const
{
    // With a material in fill mode 1, the colour is the material's front emission; otherwise it is
    // the standard table colour of FColIndex.
    const TGLLibMaterial* m = GetLibMaterial();
    if (m != nullptr && Fillmode(Document()) == 1)
        return m->Material().FrontProperties().Emission().AsWinColor();
    return TKRVCADColors::StandardColor(FColIndex);
}

// Returns a colour-table index, or cOwnColor when the entity draws with its own colour object or
// material. aLit is only ever set to false, when a selection or grey colour must look flat;
// otherwise it keeps the caller's value.
int TCAD_Entity::GetDrawColorIndex(bool& aLit)
{
    TCAD_Document* doc = Document();
    if (doc == nullptr)
        return cOwnColor;
    const TCAD_EntityList* list = FParentEntityList;
    const bool inBlock = list != nullptr && list->ListType() == eltBlock;
    const TCAD_Fang& fang = *doc->Fang();
    TKRVCADColors& colors = *doc->ColorLibrary();

    // A layer ID without a layer falls back to cStandardColor (-1).
    auto layerColor = [&]() -> int {
        const TCAD_Layer* layer = doc->Layers()->GetLayer_ByID(FLayerID);
        return layer != nullptr ? layer->ColIndex() : cStandardColor;
    };
    // A brush draws itself where the colour comes from the layer or the block, so that a textured
    // face keeps its texture; only a colour of the entity's own or of the selection looks covers it.
    const bool brushed = GetLibMaterial() != nullptr && Fillmode(doc) == 1;
    // Colour 256 means by layer and colour 0 inside a block means by block; anything else is the
    // entity's own. For example, 256 on a layer with ColIndex 3 gives 3, unless a brush is drawn,
    // which gives -2. Colour 0 outside a block gives -2.
    auto baseRule = [&]() -> int {
        if (FColIndex == 256)
            return brushed ? cOwnColor : layerColor();
        if (FColIndex == 0 && inBlock)
            return brushed ? cOwnColor : list->BlockColInx();
        return cOwnColor;
    };
    // Mixes the own colour towards the standard colour of c by the fang's selection blend
    // intensity. AddOrGetColor stores the mix in the colour library and returns its index.
    auto blend = [&](int c) {
        const TColor target = TKRVCADColors::StandardColor(c);
        return colors.AddOrGetColor(
            TKRVCADColors::BlendColors(OwnColor(), target, fang.SelectionColorBlendIntensity), false);
    };
    // Blends only over an enabled texture; otherwise the plain selection or highlight index is
    // used.
    auto blendTexturesOnly = [&](int c) {
        const TGLLibMaterial* m = GetLibMaterial();
        return m != nullptr && m->Material().Texture().Enabled() ? blend(c) : c;
    };

    // An entity without a list is coloured as sdLayer.
    const TSelectDrawStyle style = list != nullptr ? list->DrawStyle() : sdLayer;
    int result = cOwnColor;
    switch (fang.FangStyle()) {
    case fsFangBold:
        result = baseRule();
        break;
    // With anything selected, unselected entities are greyed with NotSelectionColor. Own colours
    // other than 0 and 256 remain cOwnColor.
    case fsRedAndGrey:
        if (style == sdSelected) {
            result = fang.SelectionColor;
            aLit = false;
        } else if (style == sdHighlighted) {
            result = fang.HighlightColor;
            aLit = false;
        } else if (fang.SelectedConstr().Count() > 0) {
            result = fang.NotSelectionColor;
            aLit = false;
        } else if (FColIndex == 256) {
            result = brushed ? cOwnColor : layerColor();
        } else if (FColIndex == 0) {
            // Colour 0 outside a block draws with table index 7 in this style.
            result = brushed ? cOwnColor : inBlock ? list->BlockColInx() : 7;
        }
        break;
    // Blinking leaves the entity's own colour.
    case fsBlinking:
        break;
    case fsRed_and_Bold:
        result = style == sdLayer      ? baseRule()
                 : style == sdSelected ? fang.SelectionColor
                                       : fang.HighlightColor;
        break;
    case fsBlendedAndBold:
        result = style == sdLayer ? baseRule()
                                  : blend(style == sdSelected ? fang.SelectionColor : fang.HighlightColor);
        break;
    case fsBlendedAndBold_OnlyBlendTextures:
        result = style == sdLayer
                     ? baseRule()
                     : blendTexturesOnly(style == sdSelected ? fang.SelectionColor : fang.HighlightColor);
        break;
    }

    // The list's tint goes on top of whatever the style chose, so even cOwnColor ends up as a
    // table index here. The base colour is read from the table entry between BeginUse and EndUse,
    // or taken from OwnColor.
    if (ListBlends(list)) {
        TColor base = 0;
        if (result != cOwnColor) {
            TKRVCADColor* c = colors.BeginUse(result);
            base = c->AsWinColor();
            colors.EndUse(c);
        } else {
            base = OwnColor();
        }
        result = colors.AddOrGetColor(
            TKRVCADColors::BlendColors(base, TColor(list->BlendColor()), list->BlendIntensity()), false);
    }
    return result;
}

// ---- colour and material

namespace {
// Returns a copy of c with its alpha replaced.
TVector4f WithAlpha(TVector4f c, float alpha)
{
    c.w = alpha;
    return c;
}
} // namespace

// Sets the front and back GL material colours only through the state cache; without a colour or a
// state cache nothing is set. aAlphaFrom, when given, replaces all four alphas.
void TCAD_Entity::ApplyColorObject(TRenderContextInfo& rci, const TKRVCADColor* aColor, bool aLit,
                                   const TGLKRVFaceProperties* aAlphaFrom) const
{
    if (aColor == nullptr || rci.GLStates == nullptr)
        return;
    const TGLKRVFaceProperties& front = aColor->FrontProperties();
    const TGLKRVFaceProperties& back = aColor->BackProperties();
    // A material's alphas go into this draw's colours only; the shared table entry stays.
    TVector4f emission = front.Emission().Color(), ambient = front.Ambient().Color();
    TVector4f diffuse = front.Diffuse().Color(), specular = front.Specular().Color();
    if (aAlphaFrom != nullptr) {
        emission.w = aAlphaFrom->Emission().Alpha();
        ambient.w = aAlphaFrom->Ambient().Alpha();
        diffuse.w = aAlphaFrom->Diffuse().Alpha();
        specular.w = aAlphaFrom->Specular().Alpha();
    }
    TGLStateCache& states = *rci.GLStates;
    // The back face (shown by two-sided lighting) takes the material's alphas as well: a
    // translucent face is as translucent from behind.
    const auto backAlpha = [&](TVector4f c, float frontAlpha) {
        return aAlphaFrom != nullptr ? WithAlpha(c, frontAlpha) : c;
    };
    // Lit: every component counts, so the light shades the colour.
    if (aLit) {
        states.SetGLMaterialColors(cmFront, emission, ambient, diffuse, specular, front.Shininess());
        states.SetGLMaterialColors(cmBack, backAlpha(back.Emission().Color(), emission.w),
                                   backAlpha(back.Ambient().Color(), ambient.w),
                                   backAlpha(back.Diffuse().Color(), diffuse.w),
                                   backAlpha(back.Specular().Color(), specular.w), back.Shininess());
        return;
    }
    // Unlit: only the emission is kept and the other components are black, so the light adds
    // nothing and the colour looks flat. The alphas are kept, so translucency survives.
    const TVector4f black{0, 0, 0, 1};
    states.SetGLMaterialColors(cmFront, emission, WithAlpha(black, ambient.w), WithAlpha(black, diffuse.w),
                               WithAlpha(black, specular.w), front.Shininess());
    states.SetGLMaterialColors(cmBack, backAlpha(back.Emission().Color(), emission.w),
                               backAlpha(black, ambient.w), backAlpha(black, diffuse.w),
                               backAlpha(black, specular.w), back.Shininess());
}

// FMaterialWithColor is reset first, so that UnApplyMaterial sees only what this call applied.
void TCAD_Entity::ApplyMaterial(TRenderContextInfo& rci)
{
    FMaterialWithColor = false;
    if (rci.ignoreMaterials)
        return;
    TGLLibMaterial* material = GetLibMaterial();
    bool lit = (FEntityOptions & eoNoLightning) == 0;
    const int index = GetDrawColorIndex(lit);
    // With an own colour, the material applies itself; without one, the entity's GL colour object
    // is used.
    if (index == cOwnColor) {
        if (material != nullptr)
            material->Apply(rci);
        else
            ApplyColorObject(rci, FEntityGLColor, lit, nullptr);
        return;
    }
    TCAD_Document* doc = Document();
    TKRVCADColors& colors = *doc->ColorLibrary();
    // Every BeginUse needs its EndUse; TEndUse runs it on each of the returns below.
    TKRVCADColor* color = colors.BeginUse(index);
    struct TEndUse
    {
        TKRVCADColors& colors;
        TKRVCADColor* color;
        ~TEndUse() { colors.EndUse(color); }
    } endUse{colors, color};
    // Without a material, or in outline mode, the table colour alone is used.
    if (material == nullptr || Fillmode(doc) != 1) {
        ApplyColorObject(rci, color, lit, nullptr);
        return;
    }
    // The material's blending mode sets blend and alpha-test state unless the context forbids
    // blending requests. Other modes leave the state as it is.
    if (!rci.ignoreBlendingRequests && rci.GLStates != nullptr) {
        TGLStateCache& states = *rci.GLStates;
        switch (material->Material().BlendingMode()) {
        case bmOpaque:
            states.Disable(GL_BLEND);
            states.Disable(GL_ALPHA_TEST);
            break;
        case bmTransparency:
            states.Enable(GL_BLEND);
            states.Enable(GL_ALPHA_TEST);
            states.SetBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case bmAdditive:
            states.Enable(GL_BLEND);
            states.Enable(GL_ALPHA_TEST);
            states.SetBlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
        default:
            break;
        }
    }
    // Otherwise the material is not applied at all, and only its front alphas reach the colour
    // below.
    if (ListBlends(FParentEntityList) || IsBlendedStyle(doc->Fang()->FangStyle())) {
        // Its texture stays bound; the colour below overrides its colours.
        material->Apply(rci);
        FMaterialWithColor = true;
    }
    // The material's front alphas keep a translucent material translucent under the replacing
    // colour.
    ApplyColorObject(rci, color, lit, &material->Material().FrontProperties());
}

// The result drives DoRender's loop: true from UnApply asks for one more pass of a multi-pass
// material. It recomputes the colour index with the same inputs as ApplyMaterial, so that it
// unapplies only what was applied; the table-colour case unapplies only when FMaterialWithColor is
// set.
bool TCAD_Entity::UnApplyMaterial(TRenderContextInfo& rci)
{
    if (rci.ignoreMaterials)
        return false;
    TGLLibMaterial* material = GetLibMaterial();
    bool lit = (FEntityOptions & eoNoLightning) == 0;
    const int index = GetDrawColorIndex(lit);
    if (index == cOwnColor)
        return material != nullptr && material->UnApply(rci);
    return material != nullptr && Fillmode(Document()) == 1 && FMaterialWithColor && material->UnApply(rci);
}

// The list's draw width may depend on the parent draw states; without a list the entity's own
// width is used. For example, width 2 with pixelScale 3 sets 6.
void TCAD_Entity::ApplyLineWidth(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates)
{
    const std::uint8_t width = FParentEntityList != nullptr
                                   ? FParentEntityList->GetDrawLineWidth(*this, ParentDrawStates)
                                   : FLineWidth;
    // Screen pixels; a picture at print resolution draws them as wide as on the screen.
    const float pixels = float(width) * rci.pixelScale;
    if (rci.GLStates != nullptr)
        rci.GLStates->SetLineWidth(pixels);
    else
        rci.gl().glLineWidth(pixels);
}

// 0 means not yet assigned. Without a document it stays 0 and is asked for again on the next call.
std::uint32_t TCAD_Entity::PickName()
{
    if (FPickName == 0) {
        if (TCAD_Document* doc = Document())
            FPickName = doc->PickName(this);
    }
    return FPickName;
}

// The order matters: polygon mode, pick name, material, pushed line attributes, line width, then
// the render passes. The line width is pushed so that PopAttrib restores the caller's.
void TCAD_Entity::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                           TParentDrawStates ParentDrawStates)
{
    GLFunctions& gl = rci.gl();
    if (rci.GLStates != nullptr)
        rci.GLStates->SetPolygonMode(GL_FRONT_AND_BACK, GetPolygonMode());
    else
        gl.glPolygonMode(GL_FRONT_AND_BACK, GetPolygonMode());
    // Dash entities name themselves too: their list is a standard list.
    if (rci.drawState == dsPicking && FParentEntityList != nullptr &&
        FParentEntityList->ListType() == eltStandard)
        gl.glLoadName(PickName());
    ApplyMaterial(rci);
    if (rci.GLStates != nullptr)
        rci.GLStates->PushAttrib(GL_LINE_BIT);
    else
        gl.glPushAttrib(GL_LINE_BIT);
    ApplyLineWidth(rci, ParentDrawStates);
    // Each pass draws the geometry again, for as long as the material asks for another pass.
    do {
        TGLKRVSceneObject::DoRender(rci, renderSelf, renderChildren, ParentDrawStates);
    } while (UnApplyMaterial(rci));
    // With materials ignored the entity changed no blending: the caller's stays (a shadow pass
    // draws every entity translucent).
    const bool resetBlending = !rci.ignoreMaterials;
    if (rci.GLStates != nullptr) {
        rci.GLStates->PopAttrib();
        if (resetBlending) {
            rci.GLStates->Disable(GL_BLEND);
            rci.GLStates->Disable(GL_ALPHA_TEST);
        }
    } else {
        gl.glPopAttrib();
        if (resetBlending) {
            gl.glDisable(GL_BLEND);
            gl.glDisable(GL_ALPHA_TEST);
        }
    }
}

// ---- thickness walls

namespace {

// While a wall is drawn, texture coordinates of the wall's own in place of the ones a material
// generates from the drawing plane (object-linear mapping): on a wall standing on that plane they
// would repeat one row of the picture over the whole wall, as streaks. The generation is restored
// afterwards as the material left it.
class TWallTexture
{
public:
    // Records whether the material left texture-coordinate generation on for S or T.
    explicit TWallTexture(TRenderContextInfo& rci) : FRci(rci)
    {
        FGenerated = isEnabled(GL_TEXTURE_GEN_S) || isEnabled(GL_TEXTURE_GEN_T);
    }
    // Nothing is restored unless UseExplicitCoordinates or UseWallPlane changed the generation.
    ~TWallTexture()
    {
        if (!FChanged)
            return;
        GLFunctions& gl = FRci.gl();
        if (FGenerated) {
            // The material's mode (its planes were not touched).
            gl.glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
            gl.glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
            setEnabled(true);
        } else {
            // GL's initial mode, which the faces rely on.
            gl.glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
            gl.glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
            setEnabled(false);
        }
    }
    TWallTexture(const TWallTexture&) = delete;
    TWallTexture& operator=(const TWallTexture&) = delete;

    // The strip's explicit coordinates.
    void UseExplicitCoordinates()
    {
        // Without generation, the strip's glTexCoord values are already in use.
        if (!FGenerated)
            return;
        FChanged = true;
        setEnabled(false);
    }
    // Coordinates along two axes of the wall's plane (eye planes given now, under the entity's
    // matrix, act as planes of the entity's coordinates).
    void UseWallPlane(const GLfloat (&aS)[4], const GLfloat (&aT)[4])
    {
        FChanged = true;
        GLFunctions& gl = FRci.gl();
        gl.glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
        gl.glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
        gl.glTexGenfv(GL_S, GL_EYE_PLANE, aS);
        gl.glTexGenfv(GL_T, GL_EYE_PLANE, aT);
        setEnabled(true);
    }

private:
    // The state cache is asked when present, otherwise GL itself.
    bool isEnabled(GLenum cap)
    {
        return FRci.GLStates != nullptr ? FRci.GLStates->IsEnabled(cap) : FRci.gl().glIsEnabled(cap) != 0;
    }
    void setEnabled(bool aOn)
    {
        for (const GLenum cap : {GLenum(GL_TEXTURE_GEN_S), GLenum(GL_TEXTURE_GEN_T)}) {
            if (FRci.GLStates != nullptr)
                FRci.GLStates->SetEnabled(cap, aOn);
            else if (aOn)
                FRci.gl().glEnable(cap);
            else
                FRci.gl().glDisable(cap);
        }
    }

    TRenderContextInfo& FRci;
    bool FGenerated = false;
    bool FChanged = false;
};

} // namespace

// Draws the wall that the edge P1–P2 sweeps when raised by FThickness along Z. It skips a
// zero-length edge, a zero thickness, or an edge pointing the same way as the rise.
void TCAD_Entity::DrawThicknessFace(TRenderContextInfo& rci, const TPoint3D& P1, const TPoint3D& P2,
                                    bool BothSides)
{
    TPoint3D p1 = P1, p2 = P2;
    TPoint3D t1 = P1.IncZ(FThickness), t2 = P2.IncZ(FThickness);
    const TPoint3D e = p2 - p1, h = t1 - p1;
    if (IsZero(e.VectorLength()) || IsZero(h.VectorLength()) || e.Normalize() == h.Normalize())
        return;
    // Example: P1 (0,0,0), P2 (1,0,0) and thickness 2 give e (1,0,0), h (0,0,2) and n (0,-1,0).
    TPoint3D n = e.Cross(h).Normalize();
    // A negative thickness also flips the cross product, so negating it keeps n on the same side
    // as for a positive thickness. The swap makes the strip still start at the lower edge.
    if (FThickness < 0) {
        std::swap(p1, t1);
        std::swap(p2, t2);
        n = n.Negate();
    }
    GLFunctions& gl = rci.gl();
    TWallTexture texture(rci);
    // Only a brushed, filled wall gets planes. These are the x and y axes of the coordinate system
    // whose Z is the wall normal, given as planes through the origin (w 0).
    if (!FPrivateBrush.isEmpty() && GetPolygonMode() == GL_FILL) {
        const TPoint3D s = cXAxis.FromOcsToWcs(n), t = cYAxis.FromOcsToWcs(n);
        const GLfloat sPlane[4] = {GLfloat(s.x), GLfloat(s.y), GLfloat(s.z), 0};
        const GLfloat tPlane[4] = {GLfloat(t.x), GLfloat(t.y), GLfloat(t.z), 0};
        texture.UseWallPlane(sPlane, tPlane);
    }
    // The strip p1, p2, t1, t2 makes two triangles covering the wall.
    gl.glBegin(GL_TRIANGLE_STRIP);
    gl.glNormal3d(n.x, n.y, n.z);
    for (const TPoint3D& p : {p1, p2, t1, t2})
        gl.glVertex3d(p.x, p.y, p.z);
    gl.glEnd();
    if (BothSides) {
        // The same two triangles the other way round (the strip backwards): another diagonal would
        // fight the first face for the depth buffer.
        gl.glBegin(GL_TRIANGLE_STRIP);
        gl.glNormal3d(-n.x, -n.y, -n.z);
        for (const TPoint3D& p : {t2, t1, p2, p1})
            gl.glVertex3d(p.x, p.y, p.z);
        gl.glEnd();
    }
}

// Draws the wall in FStacks rows of FThickness/FStacks each, so FStacks must not be 0. The normal
// lies in the XY plane at right angles to a→b; for example, a (0,0), b (1,0) gives (0,-1,0).
// Reverse swaps the ends and so flips the normal.
void TCAD_Entity::DrawThicknessStrip(TRenderContextInfo& rci, const TPoint3D& A, const TPoint3D& B,
                                     bool Reverse)
{
    const double step = FThickness / FStacks;
    TPoint3D a = A, b = B;
    if (Reverse)
        std::swap(a, b);
    TPoint3D n = TPoint3D{b.y - a.y, a.x - b.x, 0}.Normalize();
    if (FThickness < 0)
        n = n.Negate();
    const TPoint3D d = (b - a).Normalize();
    // Texture s is the point's position along the edge direction and t is its height, both in
    // drawing units. For example, a (2,0,0) and b (5,0,0) give s 2 and 5.
    const double sa = a.Dot(d), sb = b.Dot(d);
    GLFunctions& gl = rci.gl();
    TWallTexture texture(rci);
    texture.UseExplicitCoordinates();
    gl.glBegin(GL_TRIANGLE_STRIP);
    auto vertex = [&](const TPoint3D& p, double s, double t) {
        gl.glNormal3d(n.x, n.y, n.z);
        gl.glTexCoord2d(s, t);
        gl.glVertex3d(p.x, p.y, p.z);
    };
    vertex(a, sa, a.z);
    vertex(b, sb, b.z);
    // Each row rises from the points' own height, the elevation of the outline.
    for (int i = 1; i <= FStacks; ++i) {
        const double rise = i * step;
        vertex(a.IncZ(rise), sa, a.z + rise);
        vertex(b.IncZ(rise), sb, b.z + rise);
    }
    gl.glEnd();
}

// ---- line types

void TCAD_Entity::SplitByLineType(TLTypeSplitter& /*aSplitter*/) {}

// Returns false without a patterned line type, so the caller draws the plain shape. aStacked
// repeats the dashes up the thickness.
bool TCAD_Entity::RenderDashes(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates, bool aStacked)
{
    TCAD_LType* ltype = FParentEntityList != nullptr ? FParentEntityList->GetEntityLType(*this) : nullptr;
    if (ltype == nullptr || !ltype->IsPatterned())
        return false;
    if (aStacked)
        RenderStackedLineTypeEntityList(*ltype, rci, ParentDrawStates);
    else
        RenderLineTypeEntityList(*ltype, rci, ParentDrawStates);
    return true;
}

// The dash list is built once from the line type and then cached in FLTypeElist; the pieces copy
// the entity's lighting option.
void TCAD_Entity::RenderLineTypeEntityList(TCAD_LType& LType, TRenderContextInfo& rci,
                                           TParentDrawStates ParentDrawStates)
{
    if (!FLTypeElist) {
        FLTypeElist = std::make_unique<TCAD_EntityList>(Document(), eltStandard);
        TWriteBracket bracket(*FLTypeElist);
        LType.GetLTypePoints(*this, FLTypeElist.get());
        for (const auto& piece : *FLTypeElist)
            piece->EnableLightning((FEntityOptions & eoNoLightning) == 0);
    }
    // The dashes take the entity's Choosed state unless the parent has already set it.
    if (!ParentDrawStates.ParentChoosed)
        ParentDrawStates.ParentChoosed = Choosed();
    const TSelectDrawStyle style = FParentEntityList != nullptr ? FParentEntityList->DrawStyle() : sdLayer;
    // The dashes render with the entity's list draw style, so they take its selection colours.
    FLTypeElist->Render_Primitives(rci, style, ParentDrawStates);
}

void TCAD_Entity::RenderStackedLineTypeEntityList(TCAD_LType& LType, TRenderContextInfo& rci,
                                                  TParentDrawStates ParentDrawStates)
{
    GLFunctions& gl = rci.gl();
    // Draws FStacks+1 copies from 0 to FThickness along FExtrusion. For example, FStacks 2 and
    // thickness 4 give offsets 0, 2 and 4 times the extrusion. The first pass also builds
    // FLTypeElist, which the loop further down needs.
    for (int i = 0; i <= FStacks; ++i) {
        const TPoint3D offset = FExtrusion * (double(i) / FStacks * FThickness);
        gl.glPushMatrix();
        gl.glTranslated(offset.x, offset.y, offset.z);
        RenderLineTypeEntityList(LType, rci, ParentDrawStates);
        gl.glPopMatrix();
    }
    // The vertical edges at every dash end and dot.
    const TPoint3D T = FExtrusion * FThickness;
    auto edge = [&](const TPoint3D& p) {
        gl.glBegin(GL_LINE_STRIP);
        gl.glVertex3d(p.x, p.y, p.z);
        gl.glVertex3d(p.x + T.x, p.y + T.y, p.z + T.z);
        gl.glEnd();
    };
    // Lines give an edge at each end and points give one; other pieces get none.
    for (const auto& piece : *FLTypeElist) {
        if (const auto* line = dynamic_cast<const TLine_*>(piece.get())) {
            edge(line->P1());
            edge(line->P2());
        } else if (const auto* point = dynamic_cast<const TPoint_*>(piece.get())) {
            edge(point->P1());
        }
    }
}

} // namespace cad
