// Tests of the render pass on the recording GL: line widths and draw colours by selection look,
// list blending, materials, pick names, the render-mode filter and the thickness walls.
#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_layer.h"
#include "cad/document/krv_cad_colors.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/line.h"
#include "cad/gl/material.h"
#include "cad/tests/recorded_calls.h"
#include "core/objectstore/number_list.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cad {
namespace {

using test::CallsMatch;
using test::Only;
using test::RecordingContext;

constexpr TColor cRed = 0x0000FF;

class RenderPass : public ::testing::Test
{
protected:
    void SetUp() override { doc.New(true); }

    TLine_* line(std::int16_t colIndex = 3)
    {
        TLine_* l = list.AddLine(1, 1, 0, cZAxis, 0, {0, 0, 0}, {10, 0, 0});
        l->SetColIndex(colIndex);
        return l;
    }
    // The emission colour of the last front-face material call.
    static std::vector<double> lastFrontEmission(const std::vector<GLCall>& calls)
    {
        std::vector<double> e;
        for (const GLCall& c : calls)
            if (c.name == "glMaterialfv" && c.args[0] == GL_FRONT && c.args[1] == GL_EMISSION)
                e.assign(c.args.begin() + 2, c.args.end());
        return e;
    }
    static std::vector<double> lastFront(const std::vector<GLCall>& calls, GLenum what)
    {
        std::vector<double> e;
        for (const GLCall& c : calls)
            if (c.name == "glMaterialfv" && c.args[0] == GL_FRONT && c.args[1] == what)
                e.assign(c.args.begin() + 2, c.args.end());
        return e;
    }

    TCAD_Document doc;
    TCAD_EntityList list{&doc, eltStandard};
};

TEST_F(RenderPass, LineWidthAndColourBySelectionLook)
{
    TLine_* l = line();
    l->SetChoosed(true);
    struct Case
    {
        TCADFang_Style style;
        TSelectDrawStyle drawStyle;
        double width;
        std::vector<double> emission; // of the front face
        bool unlit;
    };
    // Colour 3 is green; SelectionColor 1 is red, HighlightColor 11 is FF8080.
    const Case cases[] = {
        {fsFangBold, sdSelected, 3, {0, 1, 0, 1}, false},
        {fsFangBold, sdLayer, 2, {0, 1, 0, 1}, false},
        {fsRedAndGrey, sdSelected, 2, {1, 0, 0, 1}, true},
        {fsRedAndGrey, sdHighlighted, 2, {1, 128 / 255.0, 128 / 255.0, 1}, true},
        {fsRed_and_Bold, sdSelected, 3, {1, 0, 0, 1}, false},
    };
    for (const Case& c : cases) {
        doc.Fang()->SetFangStyle(c.style);
        RecordingContext rc;
        list.Render_Primitives(rc.rci, c.drawStyle, {});
        const auto widths = Only(rc.gl.calls(), {"glLineWidth"});
        ASSERT_EQ(widths.size(), 1u) << int(c.style);
        EXPECT_EQ(widths[0].args[0], c.width) << int(c.style);
        const auto emission = lastFrontEmission(rc.gl.calls());
        ASSERT_EQ(emission.size(), 4u);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(emission[std::size_t(k)], c.emission[std::size_t(k)], 1e-6) << int(c.style);
        // Unlit: ambient and diffuse black.
        const auto diffuse = lastFront(rc.gl.calls(), GL_DIFFUSE);
        EXPECT_EQ(diffuse[0] == 0 && diffuse[1] == 0 && diffuse[2] == 0, c.unlit) << int(c.style);
    }
}

TEST_F(RenderPass, WidthsAndDotsAreScreenPixelsAtEveryResolution)
{
    // A chosen line of width 1 in a selected list is 3 screen pixels wide; dots are one pixel.
    TLine_* l = line();
    l->SetChoosed(true);
    doc.Fang()->SetFangStyle(fsFangBold);
    list.AddPoint(1, 0, cZAxis, 0, 0, {5, 5, 0});
    for (const float scale : {1.0f, 3.125f}) {
        RecordingContext rc;
        rc.rci.pixelScale = scale;
        list.Render_Primitives(rc.rci, sdSelected, {});
        const auto widths = Only(rc.gl.calls(), {"glLineWidth"});
        ASSERT_FALSE(widths.empty());
        EXPECT_FLOAT_EQ(float(widths[0].args[0]), 3 * scale);
        const auto dots = Only(rc.gl.calls(), {"glPointSize"});
        ASSERT_FALSE(dots.empty());
        EXPECT_FLOAT_EQ(float(dots[0].args[0]), scale);
    }
}

TEST_F(RenderPass, DrawColourIndex)
{
    TCAD_Layer* layer = doc.Layers()->NewLayer("L");
    layer->SetColIndex(3);
    TLine_* l = line(256);
    l->SetLayerID(layer->ID());
    TCAD_EntityList block(&doc, eltBlock);
    block.SetBlockColInx(5);
    TLine_* inBlock = block.AddLine(1, 1, 0, cZAxis, 0, {}, {1, 0, 0});
    inBlock->SetColIndex(0);
    TLine_* own = line(4);
    TLine_* byBlockOutside = line(0);

    struct Case
    {
        TCADFang_Style style;
        TCAD_Entity* entity;
        TSelectDrawStyle drawStyle;
        int index;
        bool lit;
    };
    const Case cases[] = {
        {fsFangBold, l, sdSelected, 3, true},    // by layer
        {fsFangBold, inBlock, sdLayer, 5, true}, // by block
        {fsFangBold, own, sdLayer, -2, true},    // its own colour object
        {fsBlinking, l, sdLayer, -2, true},      // always the own colour
        {fsRedAndGrey, l, sdLayer, 3, true},     // nothing selected: the layer's colour
        {fsRedAndGrey, byBlockOutside, sdLayer, 7, true},
        {fsRedAndGrey, inBlock, sdLayer, 5, true},
        {fsRedAndGrey, own, sdLayer, -2, true},
        {fsRedAndGrey, own, sdSelected, 1, false},
        {fsRed_and_Bold, own, sdHighlighted, 11, true},
    };
    for (const Case& c : cases) {
        doc.Fang()->SetFangStyle(c.style);
        c.entity->ParentEntityList()->SetDrawStyle(c.drawStyle);
        bool lit = true;
        EXPECT_EQ(c.entity->GetDrawColorIndex(lit), c.index) << int(c.style) << " " << int(c.drawStyle);
        EXPECT_EQ(lit, c.lit);
    }
    // With a selection, every other construction draws in NotSelectionColor, unlit.
    doc.Fang()->SetFangStyle(fsRedAndGrey);
    list.SetDrawStyle(sdLayer);
    doc.Fang()->SelectedConstr().NewItem(4);
    bool lit = true;
    EXPECT_EQ(own->GetDrawColorIndex(lit), 9);
    EXPECT_FALSE(lit);
}

TEST_F(RenderPass, ListBlendingEntersTheBlendedColourInTheTable)
{
    TCAD_Layer* layer = doc.Layers()->NewLayer("L");
    layer->SetColIndex(3);
    TLine_* l = line(256);
    l->SetLayerID(layer->ID());
    doc.Fang()->SetFangStyle(fsFangBold);
    list.SetBlendColor(std::uint32_t(cRed));
    list.SetBlendIntensity(255);
    bool lit = true;
    // Green blended fully to red: red, which the table has at 1.
    EXPECT_EQ(l->GetDrawColorIndex(lit), 1);
    // Half way: (0, 255, 0) -> (255, 0, 0) at 128 = (128, 127, 0), a new entry, found again later.
    list.SetBlendIntensity(128);
    const int count = doc.ColorLibrary()->Count();
    const int blended = l->GetDrawColorIndex(lit);
    EXPECT_EQ(blended, count);
    EXPECT_EQ(doc.ColorLibrary()->Item(blended)->AsWinColor(), 128 | (127 << 8));
    EXPECT_EQ(l->GetDrawColorIndex(lit), blended);
    EXPECT_EQ(doc.ColorLibrary()->Count(), count + 1);
}

TEST_F(RenderPass, IgnoredMaterialsDrawTheGeometryOnceWithoutColour)
{
    line();
    RecordingContext rc;
    rc.rci.ignoreMaterials = true;
    list.Render_Primitives(rc.rci, sdLayer, {});
    EXPECT_TRUE(Only(rc.gl.calls(), {"glMaterialfv"}).empty());
    EXPECT_EQ(Only(rc.gl.calls(), {"glBegin"}).size(), 1u);
}

// A shader that asks for a second pass of the geometry.
struct TwoPasses : TGLShader
{
    int passes = 0;
    void DoApply(TRenderContextInfo&, TGLLibMaterial&) override { passes = 0; }
    bool DoUnApply(TRenderContextInfo&, TGLLibMaterial&) override { return ++passes < 2; }
};

TEST_F(RenderPass, MaterialsDrawEveryPassAndKeepTheTableColour)
{
    TGLLibMaterial* wood = doc.MaterialLibrary()->Add("Holz");
    wood->Material().FrontProperties().Diffuse().Initialize({0.5f, 0.4f, 0.3f, 0.5f});
    wood->Material().FrontProperties().Ambient().Initialize({0.5f, 0.4f, 0.3f, 0.5f});
    wood->Material().SetBlendingMode(bmTransparency);
    TwoPasses shader;
    wood->SetShader(&shader);
    TLine_* l = line(256);
    l->SetPrivateBrush("holz"); // names compare without regard to case
    EXPECT_EQ(l->GetLibMaterial(), wood);
    EXPECT_TRUE(l->IsBlended());
    doc.Fang()->SetFangStyle(fsFangBold);

    // Selected: the selection colour 1 with the material's alphas, in this draw only.
    doc.Fang()->SetFangStyle(fsRed_and_Bold);
    RecordingContext rc;
    list.Render_Primitives(rc.rci, sdSelected, {});
    EXPECT_EQ(lastFront(rc.gl.calls(), GL_DIFFUSE).at(3), 0.5);
    EXPECT_EQ(doc.ColorLibrary()->Item(doc.Fang()->SelectionColor)->FrontProperties().Diffuse().Alpha(),
              1.0f);
    EXPECT_EQ(Only(rc.gl.calls(), {"glBlendFunc"}).size(), 1u);
    EXPECT_EQ(Only(rc.gl.calls(), {"glBegin"}).size(), 1u);
    doc.Fang()->SetFangStyle(fsFangBold);

    // By layer as with its own colour: the material applies itself (a texture shows), in two passes
    // of the geometry.
    for (const std::int16_t colIndex : {256, 4}) {
        l->SetColIndex(colIndex);
        RecordingContext own;
        list.Render_Primitives(own.rci, sdLayer, {});
        EXPECT_EQ(Only(own.gl.calls(), {"glBegin"}).size(), 2u) << colIndex;
        EXPECT_EQ(lastFront(own.gl.calls(), GL_AMBIENT).at(0), 0.5) << colIndex;
    }

    // Transparent entities are drawn in the second pass only.
    RecordingContext solid, transparent;
    list.Render_Primitives(solid.rci, sdLayer, {false, rmSolidOnly});
    list.Render_Primitives(transparent.rci, sdLayer, {false, rmTransparentOnly});
    EXPECT_TRUE(Only(solid.gl.calls(), {"glBegin"}).empty());
    EXPECT_FALSE(Only(transparent.gl.calls(), {"glBegin"}).empty());
    RecordingContext none;
    list.Render_Primitives(none.rci, sdLayer, {false, TRenderMode(4)});
    EXPECT_TRUE(none.gl.calls().empty());

    // A material deleted from the library is never drawn with again.
    doc.MaterialLibrary()->Delete("Holz");
    EXPECT_EQ(l->GetLibMaterial(), nullptr);
    EXPECT_FALSE(l->IsBlended());
}

TEST_F(RenderPass, EntitiesInFrontAreLeftToTheirOwnLastPass)
{
    line();
    line()->SetInFront(true);
    struct Case
    {
        TRenderMode mode;
        std::size_t lines;
    };
    const Case cases[] = {{rmAll, 2}, {rmSolidOnly, 1}, {rmTransparentOnly, 0}, {rmInFrontOnly, 1}};
    for (const Case& c : cases) {
        RecordingContext rc;
        list.Render_Primitives(rc.rci, sdLayer, {false, c.mode});
        EXPECT_EQ(Only(rc.gl.calls(), {"glBegin"}).size(), c.lines) << int(c.mode);
    }
}

TEST_F(RenderPass, PickNamesLeadBackToTheEntity)
{
    TLine_* a = line();
    TLine_* b = line();
    RecordingContext rc;
    rc.rci.drawState = dsPicking;
    list.Render_Primitives(rc.rci, sdLayer, {});
    const auto names = Only(rc.gl.calls(), {"glLoadName"});
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(doc.EntityByPickName(std::uint32_t(names[0].args[0])), a);
    EXPECT_EQ(doc.EntityByPickName(std::uint32_t(names[1].args[0])), b);
    const std::uint32_t nameOfB = b->PickName();
    list.RemoveEntity(b, true);
    EXPECT_EQ(doc.EntityByPickName(nameOfB), nullptr);
    // Entities of block lists give no names of their own.
    TCAD_EntityList block(&doc, eltBlock);
    block.AddLine(1, 1, 0, cZAxis, 0, {}, {1, 0, 0});
    RecordingContext rb;
    rb.rci.drawState = dsPicking;
    block.Render_Primitives(rb.rci, sdLayer, {});
    EXPECT_TRUE(Only(rb.gl.calls(), {"glLoadName"}).empty());
}

TEST_F(RenderPass, HiddenLayersAndInvisibleEntitiesAreSkipped)
{
    TCAD_Layer* hidden = doc.Layers()->NewLayer("H");
    hidden->SetVisible(false);
    line()->SetLayerID(hidden->ID());
    line()->SetVisibility(false);
    line()->SetLayerID(99);
    RecordingContext rc;
    list.Render_Primitives(rc.rci, sdLayer, {});
    EXPECT_TRUE(rc.gl.calls().empty());
}

TEST_F(RenderPass, ThicknessStripRisesFromTheBaseHeight)
{
    TLine_* l = line();
    l->SetThickness(6);
    l->SetStacks(3);
    RecordingContext rc;
    l->DrawThicknessStrip(rc.rci, {0, 0, 10}, {4, 0, 10}, false);
    const auto vertices = Only(rc.gl.calls(), {"glVertex3d"});
    ASSERT_EQ(vertices.size(), 8u);
    const double z[] = {10, 10, 12, 12, 14, 14, 16, 16};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(vertices[i].args[2], z[i]) << i;
    // The normal points to the right of A -> B: (0, -1, 0).
    const auto normals = Only(rc.gl.calls(), {"glNormal3d"});
    EXPECT_EQ(normals[0].args, (std::vector<double>{0, -1, 0}));
}

TEST_F(RenderPass, ThicknessFace)
{
    TLine_* l = line();
    RecordingContext rc;
    l->DrawThicknessFace(rc.rci, {0, 0, 0}, {4, 0, 0}, true); // thickness 0: nothing
    l->SetThickness(2);
    l->DrawThicknessFace(rc.rci, {1, 1, 0}, {1, 1, 0}, true); // P1 = P2: nothing
    EXPECT_TRUE(rc.gl.calls().empty());
    // Below the edge: the strip runs from the lowered edge up to the edge itself. (4, 0, 0) x
    // (0, 0, -2) = (0, 8, 0), negated for the negative thickness.
    l->SetThickness(-2);
    l->DrawThicknessFace(rc.rci, {0, 0, 0}, {4, 0, 0}, false);
    EXPECT_TRUE(CallsMatch(Only(rc.gl.calls(), {"glBegin", "glNormal3d", "glVertex3d", "glEnd"}),
                           {{"glBegin", {GL_TRIANGLE_STRIP}},
                            {"glNormal3d", {0, -1, 0}},
                            {"glVertex3d", {0, 0, -2}},
                            {"glVertex3d", {4, 0, -2}},
                            {"glVertex3d", {0, 0, 0}},
                            {"glVertex3d", {4, 0, 0}},
                            {"glEnd", {}}}));
}

// A material that generates texture coordinates from the drawing plane (object-linear) would
// smear one row of its picture over a wall standing on that plane: walls take coordinates of their
// own, and the material's generation is back afterwards.
TEST_F(RenderPass, WallsTakeTextureCoordinatesOfTheirOwn)
{
    TLine_* l = line();
    l->SetThickness(2);
    l->SetPrivateBrush("Latte");
    // The index of the first call of that name whose first arguments are these, and of the first
    // glBegin.
    const auto around = [](const std::vector<GLCall>& calls, const std::string& name,
                           const std::vector<double>& args) {
        std::size_t call = calls.size(), begin = calls.size();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (call == calls.size() && calls[i].name == name && calls[i].args.size() >= args.size() &&
                std::equal(args.begin(), args.end(), calls[i].args.begin()))
                call = i;
            if (begin == calls.size() && calls[i].name == "glBegin")
                begin = i;
        }
        return std::pair{call, begin};
    };
    for (const bool strip : {true, false}) {
        RecordingContext rc;
        rc.states.Enable(GL_TEXTURE_GEN_S);
        rc.states.Enable(GL_TEXTURE_GEN_T);
        if (strip) {
            l->DrawThicknessStrip(rc.rci, {0, 0, 0}, {4, 0, 0}, false);
            // Explicit coordinates: the generation is off while the strip is drawn.
            const auto [off, begin] = around(rc.gl.calls(), "glDisable", {GL_TEXTURE_GEN_S});
            EXPECT_LT(off, begin);
        } else {
            l->DrawThicknessFace(rc.rci, {0, 0, 0}, {4, 0, 0}, false);
            // Planes of the wall: eye-linear generation while the face is drawn.
            const auto [mode, begin] = around(rc.gl.calls(), "glTexGeni", {GL_S, GL_TEXTURE_GEN_MODE});
            ASSERT_LT(mode, begin);
            EXPECT_EQ(rc.gl.calls()[mode].args[2], GL_EYE_LINEAR);
            const auto last = Only(rc.gl.calls(), {"glTexGeni"}).back();
            EXPECT_EQ(last.args[2], GL_OBJECT_LINEAR);
        }
        EXPECT_TRUE(rc.gl.enabled(GL_TEXTURE_GEN_S)) << strip;
        EXPECT_TRUE(rc.gl.enabled(GL_TEXTURE_GEN_T)) << strip;
    }
}

} // namespace
} // namespace cad
