// Materials, textures, multi-pass library materials and the material library,
// through the recording GL.
#include "cad/gl/material.h"
#include "cad/tests/recorded_calls.h"

#include <QImage>

#include <gtest/gtest.h>

namespace cad {
namespace {

using test::CallsMatch;
using test::Only;
using test::RecordingContext;

TEST(Material, BlendingModes)
{
    struct Case
    {
        TBlendingMode mode;
        std::vector<test::ExpectedCall> calls;
    };
    const std::vector<Case> cases = {
        {bmOpaque, {{"glDisable", {GL_BLEND}}, {"glDisable", {GL_ALPHA_TEST}}}},
        {bmTransparency,
         {{"glEnable", {GL_BLEND}},
          {"glEnable", {GL_ALPHA_TEST}},
          {"glBlendFunc", {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}},
          {"glAlphaFunc", {GL_GREATER, 0}}}},
        {bmAdditive,
         {{"glEnable", {GL_BLEND}},
          {"glEnable", {GL_ALPHA_TEST}},
          {"glBlendFunc", {GL_SRC_ALPHA, GL_ONE}},
          {"glAlphaFunc", {GL_GREATER, 0}}}},
        {bmAlphaTest50,
         {{"glDisable", {GL_BLEND}}, {"glEnable", {GL_ALPHA_TEST}}, {"glAlphaFunc", {GL_GEQUAL, 0.5}}}},
    };
    for (const Case& c : cases) {
        RecordingContext rc;
        TGLMaterial m;
        m.SetBlendingMode(c.mode);
        m.Apply(rc.rci);
        EXPECT_TRUE(
            CallsMatch(Only(rc.gl.calls(), {"glEnable", "glDisable", "glBlendFunc", "glAlphaFunc"}), c.calls))
            << int(c.mode);
        EXPECT_EQ(m.Blended(), c.mode == bmTransparency || c.mode == bmAdditive);

        // A pass that ignores blending requests leaves blending alone.
        RecordingContext ignoring;
        ignoring.rci.ignoreBlendingRequests = true;
        m.Apply(ignoring.rci);
        EXPECT_TRUE(
            Only(ignoring.gl.calls(), {"glEnable", "glDisable", "glBlendFunc", "glAlphaFunc"}).empty());
    }
}

TEST(Material, FrontAndBackPropertiesAndTheLightingSwitch)
{
    RecordingContext rc;
    TGLMaterial m;
    m.FrontProperties().MvxSetColor(clRed);
    m.BackProperties().MvxSetColor(clBlue);
    m.SetMaterialOptions({moNoLighting});
    rc.states.Enable(GL_LIGHTING);
    m.Apply(rc.rci);
    EXPECT_FALSE(rc.gl.enabled(GL_LIGHTING));
    // Emission first for each face: the front's red, then the back's blue.
    const auto materials = rc.gl.callsNamed("glMaterialfv");
    ASSERT_EQ(materials.size(), 8u);
    EXPECT_TRUE(
        CallsMatch({materials[0], materials[4]}, {{"glMaterialfv", {GL_FRONT, GL_EMISSION, 1, 0, 0, 1}},
                                                  {"glMaterialfv", {GL_BACK, GL_EMISSION, 0, 0, 1, 1}}}));
    EXPECT_FALSE(m.UnApply(rc.rci));
    EXPECT_TRUE(rc.gl.enabled(GL_LIGHTING));
}

TEST(Material, TextureUploadsOncePerContextAndAgainForANewImage)
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    TGLLibMaterial lib(QStringLiteral("Brick"));
    TGLTexture& t = lib.Material().Texture();
    t.SetImage(image);
    RecordingContext rc;
    lib.Apply(rc.rci);
    EXPECT_EQ(rc.gl.count("glTexImage2D"), 0); // not enabled yet
    t.SetEnabled(true);
    lib.Apply(rc.rci);
    EXPECT_TRUE(rc.gl.enabled(GL_TEXTURE_2D));
    lib.UnApply(rc.rci);
    EXPECT_FALSE(rc.gl.enabled(GL_TEXTURE_2D));
    lib.Apply(rc.rci);
    EXPECT_TRUE(
        CallsMatch(rc.gl.callsNamed("glTexImage2D"),
                   {{"glTexImage2D", {GL_TEXTURE_2D, 0, GL_RGBA8, 4, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE}}}));
    EXPECT_EQ(rc.gl.count("glBindTexture"), 2);
    t.SetImage(image.scaled(8, 8));
    lib.Apply(rc.rci);
    EXPECT_EQ(rc.gl.count("glTexImage2D"), 2);
    // Another context gets its own texture name and upload.
    RecordingContext other;
    lib.Apply(other.rci);
    EXPECT_EQ(other.gl.count("glGenTextures"), 1);
    EXPECT_EQ(other.gl.count("glTexImage2D"), 1);
}

TEST(Material, TextureScaleAndOffsetUseTheTextureMatrixUntilTheLastPass)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    TGLLibMaterial lib(QStringLiteral("Tiles"));
    lib.Material().Texture().SetImage(image);
    lib.Material().Texture().SetEnabled(true);
    lib.TextureScale = {2, 3, 1};
    RecordingContext rc;
    lib.Apply(rc.rci);
    EXPECT_EQ(rc.gl.matrixDepth(GL_TEXTURE), 2);
    EXPECT_FLOAT_EQ(rc.gl.currentMatrix(GL_TEXTURE)[5], 3);
    EXPECT_FALSE(lib.UnApply(rc.rci));
    EXPECT_EQ(rc.gl.matrixDepth(GL_TEXTURE), 1);
    EXPECT_EQ(rc.gl.firstError(), GLenum(0));
}

TEST(Material, ObjectLinearMappingGeneratesCoordinatesFromXAndYUntilUnApply)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    TGLMaterial m;
    m.Texture().SetImage(image);
    m.Texture().SetEnabled(true);
    RecordingContext user;
    m.Apply(user.rci);
    EXPECT_EQ(user.gl.count("glTexGeni"), 0);
    EXPECT_FALSE(user.gl.enabled(GL_TEXTURE_GEN_S));

    m.Texture().SetMappingMode(tmmObjectLinear);
    RecordingContext rc;
    m.Apply(rc.rci);
    EXPECT_TRUE(CallsMatch(Only(rc.gl.calls(), {"glTexGeni", "glTexGenfv"}),
                           {{"glTexGeni", {GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR}},
                            {"glTexGeni", {GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR}},
                            {"glTexGenfv", {GL_S, GL_OBJECT_PLANE, 1, 0, 0, 0}},
                            {"glTexGenfv", {GL_T, GL_OBJECT_PLANE, 0, 1, 0, 0}}}));
    EXPECT_TRUE(rc.gl.enabled(GL_TEXTURE_GEN_S));
    EXPECT_TRUE(rc.gl.enabled(GL_TEXTURE_GEN_T));
    m.UnApply(rc.rci);
    EXPECT_FALSE(rc.gl.enabled(GL_TEXTURE_GEN_S));
    EXPECT_FALSE(rc.gl.enabled(GL_TEXTURE_GEN_T));
    // Faces that generate their own eye-linear coordinates find GL's initial mode again.
    const auto modes = rc.gl.callsNamed("glTexGeni");
    ASSERT_EQ(modes.size(), 4u);
    EXPECT_TRUE(
        CallsMatch({modes[2], modes[3]}, {{"glTexGeni", {GL_S, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR}},
                                          {"glTexGeni", {GL_T, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR}}}));

    TGLMaterial copy;
    copy.Assign(m);
    EXPECT_EQ(copy.Texture().MappingMode(), tmmObjectLinear);
}

// Asks for a fixed number of passes and records them.
struct PassShader : TGLShader
{
    int passes;
    int applied = 0;
    int done = 0;
    explicit PassShader(int n) : passes(n) {}
    void DoApply(TRenderContextInfo& rci, TGLLibMaterial&) override
    {
        ++applied;
        rci.gl().glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    }
    bool DoUnApply(TRenderContextInfo& rci, TGLLibMaterial&) override
    {
        if (++done >= passes)
            return false;
        rci.gl().glPolygonMode(GL_FRONT_AND_BACK, GL_LINE); // the next pass draws outlines
        return true;
    }
};

TEST(LibMaterial, MultiPassRendersUntilTheShaderIsDone)
{
    RecordingContext rc;
    TGLLibMaterial lib(QStringLiteral("Outline"));
    PassShader shader(2);
    lib.SetShader(&shader);
    int drawn = 0;
    lib.Apply(rc.rci);
    do {
        ++drawn;
    } while (lib.UnApply(rc.rci));
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(shader.applied, 1);
    // A disabled shader means one pass.
    shader.Enabled = false;
    drawn = 0;
    lib.Apply(rc.rci);
    do {
        ++drawn;
    } while (lib.UnApply(rc.rci));
    EXPECT_EQ(drawn, 1);
}

struct User : TGLNotifyAble
{
    std::vector<TGLNotifyAble*> senders;
    void NotifyChange(TGLNotifyAble* Sender) override { senders.push_back(Sender); }
};

TEST(LibMaterial, UsersHearOfChangesWithTheMaterialAsSender)
{
    TGLLibMaterial lib(QStringLiteral("Glass"));
    User a, b;
    lib.RegisterUser(&a);
    lib.RegisterUser(&a);
    lib.RegisterUser(&b);
    EXPECT_EQ(lib.UserCount(), 2);
    lib.Material().FrontProperties().Diffuse().SetAlpha(0.5f);
    lib.Material().SetBlendingMode(bmTransparency);
    EXPECT_EQ(a.senders, (std::vector<TGLNotifyAble*>{&lib, &lib}));
    lib.UnregisterUser(&a);
    lib.Material().SetBlendingMode(bmOpaque);
    EXPECT_EQ(a.senders.size(), 2u);
    EXPECT_EQ(b.senders.size(), 3u);
}

TEST(MaterialLibrary, NamesCompareWithoutCase)
{
    TGLMaterialLibrary library;
    TGLLibMaterial* wood = library.Add(QStringLiteral("Holz"));
    EXPECT_EQ(library.Add(QStringLiteral("HOLZ")), wood);
    EXPECT_EQ(library.LibMaterialByName(QStringLiteral("holz")), wood);
    EXPECT_EQ(library.LibMaterialByName(QStringLiteral("Stahl")), nullptr);
    QImage image(2, 2, QImage::Format_RGB32);
    TGLLibMaterial* steel = library.AddTextureMaterial(QStringLiteral("Stahl"), image);
    EXPECT_TRUE(steel->Material().Texture().Enabled());
    EXPECT_EQ(library.Count(), 2);
    EXPECT_TRUE(library.Delete(QStringLiteral("holz")));
    EXPECT_FALSE(library.Delete(QStringLiteral("holz")));
    EXPECT_EQ(library.Item(0), steel);
}

} // namespace
} // namespace cad
