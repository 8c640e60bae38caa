// The lens flare: visibility and occlusion of its anchor point, the screen-space elements and
// the pre-rendered ray texture.
#include "cad/entities/lens_flare.h"

#include "cad/document/cad_document.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/entity_xml.h"
#include "cad/geometry/matrix.h"
#include "cad/geometry/points.h"
#include "cad/geometry/xml_values.h"
#include "cad/gl/camera.h"
#include "cad/gl/gl_functions.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/vector_geometry.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cad {

namespace {

// Shared by the angle tables, the streak angles and the conversion of FStreakAngle from degrees.
constexpr double cPi = std::numbers::pi;

void Color(GLFunctions& gl, const TVector4f& c)
{
    gl.glColor4f(c.x, c.y, c.z, c.w);
}

// Additive blending over the picture, without lighting, depth, fog or culling.
void BeginFlareState(GLFunctions& gl)
{
    // GL_ENABLE_BIT saves and restores only the enable flags; the depth mask is outside it, which
    // is why EndFlareState sets it back by hand before popping.
    gl.glPushAttrib(GL_ENABLE_BIT);
    gl.glDisable(GL_LIGHTING);
    gl.glDisable(GL_DEPTH_TEST);
    gl.glDisable(GL_FOG);
    gl.glDisable(GL_COLOR_MATERIAL);
    gl.glDisable(GL_CULL_FACE);
    gl.glDepthMask(GL_FALSE);
    gl.glEnable(GL_BLEND);
    // Source scaled by its alpha and added to what is already drawn, so a colour with alpha 0
    // leaves the picture unchanged.
    gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE);
}

void EndFlareState(GLFunctions& gl)
{
    gl.glDepthMask(GL_TRUE);
    gl.glPopAttrib();
}

// Sine and cosine of count + 1 angles evenly spaced from 0 to 360 degrees, both included.
void FillTable(std::vector<float>& aSin, std::vector<float>& aCos, int count)
{
    // One extra entry repeats the first angle so fans and rings close: count 3 gives 0, 120, 240
    // and 360 degrees. The division needs count above 0, which SetResolution and the loader keep
    // at 3 or more.
    aSin.resize(std::size_t(count) + 1);
    aCos.resize(std::size_t(count) + 1);
    for (int i = 0; i <= count; ++i) {
        const double a = 2 * cPi * i / count;
        aSin[std::size_t(i)] = float(std::sin(a));
        aCos[std::size_t(i)] = float(std::cos(a));
    }
}

// Index i names the same gradient as index i of the pointer arrays in SaveKindValuesToXML and
// LoadKindValuesFromXML.
const QString cGradientNames[] = {QStringLiteral("FGlowGradient"), QStringLiteral("FRingGradient"),
                                  QStringLiteral("FStreaksGradient"), QStringLiteral("FRaysGradient"),
                                  QStringLiteral("FSecondariesGradient")};

// "r;g;b;a;r;g;b;a": from-colour then to-colour, each float written exactly.
QString GradientText(const TGLFlareGradient& g)
{
    QStringList parts;
    for (const TVector4f& c : {g.FromColor(), g.ToColor()})
        for (float v : {c.x, c.y, c.z, c.w})
            parts << QString::number(v, 'g', 9);
    return parts.join(QLatin1Char(';'));
}

bool ReadGradient(const QString& aText, TGLFlareGradient& g)
{
    const QStringList parts = aText.split(QLatin1Char(';'));
    // Anything other than eight parts, or any part that fails to parse or is not finite, returns
    // false before g is touched.
    if (parts.size() != 8)
        return false;
    float v[8];
    for (int i = 0; i < 8; ++i) {
        bool ok = false;
        v[i] = parts[i].toFloat(&ok);
        if (!ok || !std::isfinite(v[i]))
            return false;
    }
    g = TGLFlareGradient({v[0], v[1], v[2], v[3]}, {v[4], v[5], v[6], v[7]});
    return true;
}

} // namespace

TLensFlare_::TLensFlare_(bool Visi, const TPoint3D& Position_, std::int16_t ColIndex, std::int32_t LayerID,
                         std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_,
                         std::uint8_t EntityKind_, const QString& Entityhandle)
    : TPoint_(1, 1, Visi, cZAxis, 0, 0, Position_, ColIndex, LayerID, LinetypeID, ParentEntityList_,
              EntityKind_, Entityhandle),
      FGlowGradient({1, 1, 0.8f, 0.3f}, {1, 0.2f, 0, 0}),
      FRingGradient({0.5f, 0.2f, 0, 0.1f}, {0.5f, 0.4f, 0, 0.1f}),
      FStreaksGradient({1, 1, 1, 0.2f}, {0.2f, 0, 1, 0}),
      FRaysGradient({1, 0.8f, 0.5f, 0.05f}, {0.5f, 0.2f, 0, 0}),
      FSecondariesGradient({0, 0.2f, 1, 0}, {0, 0.8f, 0.2f, 0.15f})
{
    TGLObjectStyles style = ObjectStyle();
    style.Include(osDirectDraw);
    style.Include(osNoVisibilityCulling);
    SetObjectStyle(style);
    // The draw loops iterate over the table sizes, so the tables must be filled before the first
    // BuildList.
    BuildTables();
}

TLensFlare_::~TLensFlare_() = default;

void TLensFlare_::BuildTables()
{
    // The ray table has 20 × FResolution + 1 entries; glow, ring and secondaries use the
    // FResolution + 1 table.
    FillTable(FSin20Res, FCos20Res, 20 * FResolution);
    FillTable(FSinRes, FCosRes, FResolution);
}

void TLensFlare_::SetGlowGradient(const TGLFlareGradient& Value)
{
    FGlowGradient.Assign(Value);
    // Size, seed, squeeze, streak and secondary setters notify even when the value is unchanged;
    // resolution, z-test and element setters return early on equality.
    StructureChanged();
}

void TLensFlare_::SetSize(int Value)
{
    FSize = Value;
    StructureChanged();
}

void TLensFlare_::SetSeed(int Value)
{
    FSeed = Value;
    StructureChanged();
}

void TLensFlare_::SetSqueeze(float Value)
{
    FSqueeze = Value;
    StructureChanged();
}

void TLensFlare_::SetNumStreaks(int Value)
{
    FNumStreaks = Value;
    StructureChanged();
}

void TLensFlare_::SetStreakWidth(float Value)
{
    FStreakWidth = Value;
    StructureChanged();
}

void TLensFlare_::SetStreakAngle(float Value)
{
    FStreakAngle = Value;
    StructureChanged();
}

void TLensFlare_::SetNumSecs(int Value)
{
    FNumSecs = Value;
    StructureChanged();
}

void TLensFlare_::SetResolution(int Value)
{
    // A circle of fewer than three segments has no inside, and 0 would divide by zero.
    Value = std::max(Value, 3);
    // Compared after the clamp, so asking for 1 while the resolution is already 3 changes nothing.
    if (Value == FResolution)
        return;
    FResolution = Value;
    // Tables rebuilt before notifying, so the redraw that follows already uses the new resolution.
    BuildTables();
    StructureChanged();
}

void TLensFlare_::SetAutoZTest(bool Value)
{
    if (Value == FAutoZTest)
        return;
    FAutoZTest = Value;
    StructureChanged();
}

void TLensFlare_::SetElements(TFlareElements Value)
{
    if (Value == FElements)
        return;
    FElements = Value;
    StructureChanged();
}

int TLensFlare_::RayTextureSize(int aSize, int aMaxTextureSize)
{
    // Smallest power of two at least aSize, doubled once more when it leaves less than half a size
    // of margin. Example: 50 gives 64, and 64 < 75 makes it 128; 40 gives 64, and 64 ≥ 60 keeps
    // it. Size 0 gives 1. The 2^30 bound stops the doubling before int overflows.
    int t = 1;
    while (t < aSize && t < (1 << 30))
        t *= 2;
    if (t < 1.5 * aSize && t < (1 << 30))
        t *= 2;
    // GL guarantees at least 64; a context that reports nothing sets no limit.
    if (aMaxTextureSize > 0)
        t = std::min(t, aMaxTextureSize);
    return t;
}

bool TLensFlare_::ScreenPoint(const TRenderContextInfo& rci, double& x, double& y)
{
    // The origin of the entity's object-to-world matrix is the flare's anchor in world
    // coordinates.
    const Matrix& m = GetOCS_WCS();
    const TPoint3D world = Point3DTransform(cOrigin3D, m);
    const TAffineVector w{float(world.x), float(world.y), float(world.z)};
    // In front of the camera: eye coordinates look down -Z.
    if (rci.camera != nullptr && VectorTransformPoint(w, rci.camera->ViewMatrix()).z >= 0)
        return false;
    const TCAD_Document* doc = Document();
    const TCAD_ViewInfo* view = doc != nullptr ? doc->ViewInfo() : nullptr;
    // The document's view mapping takes precedence; the scene buffer's projection serves only
    // without one, and without either the point counts as off screen.
    if (view != nullptr) {
        const QPoint p = view->CAD_to_Screen(cOrigin3D, &m);
        x = p.x();
        y = p.y();
    } else if (rci.buffer != nullptr && rci.buffer->HasMatrices()) {
        TAffineVector s;
        if (!rci.buffer->WorldToScreen(w, s))
            return false;
        x = s.x;
        // The buffer's window y counts up from the bottom, screen rows count down, hence the flip.
        y = rci.viewPortHeight - s.y;
    } else {
        return false;
    }
    // Half-open on both axes: in an 800-pixel-wide viewport x runs from 0 to 799.999. x and y may
    // already be written when this returns false.
    return x >= 0 && x < rci.viewPortWidth && y >= 0 && y < rci.viewPortHeight;
}

void TLensFlare_::TestOcclusion(GLFunctions& gl, double fx, double fy)
{
    // Without queries the picture would have to be read back every frame: the flare shows.
    if (!gl.hasOcclusionQueries()) {
        FFlareIsNotOccluded = true;
        return;
    }
    // Colour and depth writes off: the probe only counts samples and leaves no pixels behind.
    gl.glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    gl.glDepthMask(GL_FALSE);
    // The count of the previous frame decides; the first frame shows the flare.
    if (const GLuint query = FOcclusionQuery.Handle(gl)) {
        GLuint samples = 0;
        // Reading GL_QUERY_RESULT waits for the previous frame's count before the same query
        // object is restarted.
        gl.glGetQueryObjectuiv(query, GL_QUERY_RESULT, &samples);
        FFlareIsNotOccluded = samples > 0;
        gl.glBeginQuery(GL_SAMPLES_PASSED, query);
    } else {
        FFlareIsNotOccluded = true;
        gl.glBeginQuery(GL_SAMPLES_PASSED, FOcclusionQuery.AllocateHandle(gl));
    }
    // A small diamond on the far plane: it passes wherever the model left the depth clear.
    gl.glDepthFunc(GL_LEQUAL);
    // Vertices are 2 units from the centre in the pixel projection BuildList has already loaded,
    // so the probe is a diamond about 4 pixels across at the anchor.
    gl.glBegin(GL_QUADS);
    gl.glVertex3f(float(fx + 2), float(fy), 1);
    gl.glVertex3f(float(fx), float(fy + 2), 1);
    gl.glVertex3f(float(fx - 2), float(fy), 1);
    gl.glVertex3f(float(fx), float(fy - 2), 1);
    gl.glEnd();
    // Set back to GL_LESS once the probe is drawn.
    gl.glDepthFunc(GL_LESS);
    gl.glEndQuery(GL_SAMPLES_PASSED);
    gl.glDepthMask(GL_TRUE);
    gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void TLensFlare_::BuildList(TRenderContextInfo& rci, TParentDrawStates)
{
    // Picking, no GL context and an empty viewport draw nothing and leave the current size and the
    // occlusion result as they were.
    if (rci.drawState == dsPicking || rci.GL == nullptr || rci.viewPortWidth <= 0 || rci.viewPortHeight <= 0)
        return;
    GLFunctions& gl = rci.gl();
    double x = 0;
    double y = 0;
    const bool onScreen = ScreenPoint(rci, x, y);
    // FFlareIsNotOccluded comes from the probe of the previous call, since this call's probe runs
    // further down.
    const bool shows = onScreen && FFlareIsNotOccluded;
    if (FDynamic) {
        // The step is FDeltaTime × 10 × FSize per call, clamped to [0, FSize]: with FSize 50 and
        // FDeltaTime 0.01 the step is 5, and the flare reaches full size in 10 calls.
        const float step = FDeltaTime * 10 * float(FSize);
        FCurrSize = shows ? std::min(FCurrSize + step, float(FSize)) : std::max(FCurrSize - step, 0.0f);
    } else {
        FCurrSize = shows ? float(FSize) : 0;
    }

    // One unit is one pixel from the viewport's centre.
    gl.glPushMatrix();
    gl.glLoadIdentity();
    gl.glMatrixMode(GL_PROJECTION);
    gl.glPushMatrix();
    TMatrix4f projection;
    // Only the x and y scales are set, to 2 / width and 2 / height, so one unit spans one pixel
    // and (0,0) is the viewport centre.
    projection.m[0][0] = 2.0f / float(rci.viewPortWidth);
    projection.m[1][1] = 2.0f / float(rci.viewPortHeight);
    gl.glLoadMatrixf(projection.data());
    // Screen rows count down, the flare's y up.
    const double fx = x - rci.viewPortWidth / 2.0;
    const double fy = rci.viewPortHeight / 2.0 - y;

    if (FAutoZTest && onScreen)
        TestOcclusion(gl, fx, fy);

    // Restarted from FSeed on every call, as in PreRender. Rays drawn as lines take 20 ×
    // FResolution + 1 numbers first, so the secondaries draw from a later part of the sequence
    // than when the ray texture is used.
    TFlareRandom random{std::uint32_t(FSeed)};
    const float s = FCurrSize;
    BeginFlareState(gl);
    if (FElements.Contains(feGlow) || FElements.Contains(feRing) || FElements.Contains(feStreaks) ||
        FElements.Contains(feRays)) {
        // The current matrix is still the projection, so the translation goes into it; the reload
        // at the end of this block removes it again before the secondaries, which place themselves
        // with fx and fy.
        gl.glTranslated(fx, fy, 0);
        if (FElements.Contains(feGlow)) {
            // Fan from the from-colour at the centre to the to-colour on an ellipse whose vertical
            // radius is scaled by FSqueeze; the repeated last table entry closes it.
            gl.glBegin(GL_TRIANGLE_FAN);
            Color(gl, FGlowGradient.FromColor());
            gl.glVertex2f(0, 0);
            Color(gl, FGlowGradient.ToColor());
            for (std::size_t i = 0; i < FSinRes.size(); ++i)
                gl.glVertex2f(s * FCosRes[i], FSqueeze * s * FSinRes[i]);
            gl.glEnd();
        }
        if (FElements.Contains(feStreaks))
            RenderStreaks(gl, s);
        if (FElements.Contains(feRays)) {
            // The texture exists only after PreRender made it; GL_REPLACE takes its texels as they
            // are, and the blending still adds them to the picture.
            if (const GLuint texture = FTexRays.Handle(gl)) {
                gl.glEnable(GL_TEXTURE_2D);
                gl.glBindTexture(GL_TEXTURE_2D, texture);
                gl.glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
                gl.glBegin(GL_QUADS);
                gl.glTexCoord2f(0, 0);
                gl.glVertex2f(-s, -s);
                gl.glTexCoord2f(1, 0);
                gl.glVertex2f(s, -s);
                gl.glTexCoord2f(1, 1);
                gl.glVertex2f(s, s);
                gl.glTexCoord2f(0, 1);
                gl.glVertex2f(-s, s);
                gl.glEnd();
                gl.glDisable(GL_TEXTURE_2D);
            } else {
                // Without the texture the rays are drawn as lines, which also advances the random
                // sequence.
                RenderRays(gl, random, s);
            }
        }
        if (FElements.Contains(feRing))
            RenderRing(gl, s);
        gl.glLoadMatrixf(projection.data());
    }
    if (FElements.Contains(feSecondaries))
        RenderSecondaries(gl, random, fx, fy, s);
    EndFlareState(gl);
    gl.glPopMatrix();
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glPopMatrix();
}

void TLensFlare_::RenderRays(GLFunctions& gl, TFlareRandom& random, float size) const
{
    gl.glLineWidth(1);
    gl.glBegin(GL_LINES);
    // One line per entry of the 20-fold table; odd-indexed rays can reach 1.5 × size, even ones
    // size, each scaled by its own random number.
    for (std::size_t i = 0; i < FSin20Res.size(); ++i) {
        const double r = random.Next();
        const float length = float(i % 2 == 1 ? size * 1.5 * r : size * r);
        Color(gl, FRaysGradient.FromColor());
        gl.glVertex2f(0, 0);
        Color(gl, FRaysGradient.ToColor());
        gl.glVertex2f(length * FCos20Res[i], FSqueeze * length * FSin20Res[i]);
    }
    gl.glEnd();
}

void TLensFlare_::RenderStreaks(GLFunctions& gl, float size) const
{
    gl.glEnable(GL_LINE_SMOOTH);
    gl.glLineWidth(FStreakWidth);
    gl.glBegin(GL_LINES);
    // FNumStreaks of 0 skips the loop and its division. Example: 4 streaks at FStreakAngle 0 point
    // at 0, 90, 180 and 270 degrees.
    for (int k = 0; k < FNumStreaks; ++k) {
        const double a = FStreakAngle * cPi / 180 + k * 2 * cPi / FNumStreaks;
        Color(gl, FStreaksGradient.FromColor());
        gl.glVertex2f(0, 0);
        Color(gl, FStreaksGradient.ToColor());
        gl.glVertex2f(float(1.5 * size * std::cos(a)), float(FSqueeze * 1.5 * size * std::sin(a)));
    }
    gl.glEnd();
    gl.glDisable(GL_LINE_SMOOTH);
}

void TLensFlare_::RenderRing(GLFunctions& gl, float size) const
{
    // Example: size 30 gives w = 2, inner 28 and outer 32; every position is also scaled by 0.6,
    // so the band spans radii 16.8, 18 and 19.2.
    const float w = size / 15;
    const float inner = size - w;
    const float outer = size + w;
    // (c, d) starts at angle 0 and each step spans the previous angle to the current one; the
    // first step, both at angle 0, draws quads without area.
    float c = 0.6f;
    float d = 0;
    gl.glBegin(GL_QUADS);
    for (std::size_t i = 0; i < FSinRes.size(); ++i) {
        const float c1 = 0.6f * FCosRes[i];
        const float d1 = 0.6f * FSqueeze * FSinRes[i];
        // Two quads per step: the inner one fades from the glow's to-colour to the ring colour,
        // the outer one back out to it.
        Color(gl, FGlowGradient.ToColor());
        gl.glVertex2f(inner * c, inner * d);
        Color(gl, FRingGradient.FromColor());
        gl.glVertex2f(size * c, FSqueeze * size * d);
        gl.glVertex2f(size * c1, size * d1);
        Color(gl, FGlowGradient.ToColor());
        gl.glVertex2f(inner * c1, inner * d1);

        Color(gl, FRingGradient.FromColor());
        gl.glVertex2f(size * c, size * d);
        gl.glVertex2f(size * c1, size * d1);
        Color(gl, FGlowGradient.ToColor());
        gl.glVertex2f(outer * c1, outer * d1);
        gl.glVertex2f(outer * c, outer * d);
        c = c1;
        d = d1;
    }
    gl.glEnd();
}

void TLensFlare_::RenderSecondaries(GLFunctions& gl, TFlareRandom& random, double fx, double fy,
                                    float size) const
{
    for (int n = 1; n <= FNumSecs; ++n) {
        // a = 2·Next − 1; negative a puts the disc on the far side of the viewport centre at a
        // fraction of the flare's offset, positive a toward the flare at 0.8 · a of it.
        const double a = 2 * random.Next() - 1;
        const double k = a < 0 ? a : 0.8 * a;
        const float cx = float(fx * k);
        const float cy = float(fy * k);
        // Every third disc uses the glow gradient. Discs are round, without FSqueeze, and each
        // uses two random numbers.
        const TGLFlareGradient& g = n % 3 == 0 ? FGlowGradient : FSecondariesGradient;
        const float radius = float((random.Next() + 0.1) * size * 0.25);
        gl.glBegin(GL_TRIANGLE_FAN);
        Color(gl, g.FromColor());
        gl.glVertex2f(cx, cy);
        Color(gl, g.ToColor());
        for (std::size_t i = 0; i < FSinRes.size(); ++i)
            gl.glVertex2f(cx + radius * FCosRes[i], cy + radius * FSinRes[i]);
        gl.glEnd();
    }
}

void TLensFlare_::PreRender(TRenderContextInfo& rci)
{
    if (rci.GL == nullptr)
        return;
    GLFunctions& gl = rci.gl();
    // Runs only while no ray texture exists; once made it is reused on every later call.
    if (FTexRays.Handle(gl) != 0)
        return;
    // A multisampled framebuffer cannot be copied into a texture: the rays stay lines then.
    GLint sampleBuffers = 0;
    gl.glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
    if (sampleBuffers > 0)
        return;
    const int width = rci.viewPortWidth > 0 ? rci.viewPortWidth : 1;
    const int height = rci.viewPortHeight > 0 ? rci.viewPortHeight : 1;
    gl.glMatrixMode(GL_PROJECTION);
    gl.glPushMatrix();
    gl.glLoadIdentity();
    // Window-pixel coordinates with the origin at the lower left, the corner the texture is copied
    // from.
    gl.glOrtho(0, width, 0, height, -1, 1);
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glPushMatrix();
    gl.glLoadIdentity();
    BeginFlareState(gl);

    GLint maxSize = 0;
    gl.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    const int t = RayTextureSize(FSize, maxSize);
    // Clear the corner the rays are drawn into.
    gl.glDisable(GL_BLEND);
    gl.glColor4f(0, 0, 0, 0);
    gl.glBegin(GL_QUADS);
    gl.glVertex2f(0, 0);
    gl.glVertex2f(float(t + 4), 0);
    gl.glVertex2f(float(t + 4), float(t + 4));
    gl.glVertex2f(0, float(t + 4));
    gl.glEnd();
    gl.glEnable(GL_BLEND);
    // Rays of radius t/2 centred at t/2 + 2 fill the t × t square at (2,2), inside the cleared (t
    // + 4) square with a 2-pixel border.
    gl.glTranslatef(t / 2.0f + 2, t / 2.0f + 2, 0);
    TFlareRandom random{std::uint32_t(FSeed)};
    RenderRays(gl, random, t / 2.0f);

    if (const GLuint texture = FTexRays.AllocateHandle(gl)) {
        gl.glBindTexture(GL_TEXTURE_2D, texture);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Copies the t × t square starting at pixel (2,2) into the texture as RGBA.
        gl.glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, t, t, 0);
        gl.glBindTexture(GL_TEXTURE_2D, 0);
    }
    // Attributes restored before the matrices, reverse of the order they were set up in.
    EndFlareState(gl);
    gl.glMatrixMode(GL_PROJECTION);
    gl.glPopMatrix();
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glPopMatrix();
}

void TLensFlare_::Assign(const TGLKRVSceneObject& Source)
{
    // A source of another kind copies only the point's values; a flare's current size, occlusion
    // query and ray texture are never copied.
    TPoint_::Assign(Source);
    const auto* flare = dynamic_cast<const TLensFlare_*>(&Source);
    if (flare == nullptr)
        return;
    FSize = flare->FSize;
    FDeltaTime = flare->FDeltaTime;
    FSeed = flare->FSeed;
    FSqueeze = flare->FSqueeze;
    FNumStreaks = flare->FNumStreaks;
    FStreakWidth = flare->FStreakWidth;
    FStreakAngle = flare->FStreakAngle;
    FNumSecs = flare->FNumSecs;
    FResolution = flare->FResolution;
    FAutoZTest = flare->FAutoZTest;
    FElements = flare->FElements;
    FDynamic = flare->FDynamic;
    FGlowGradient = flare->FGlowGradient;
    FRingGradient = flare->FRingGradient;
    FStreaksGradient = flare->FStreaksGradient;
    FRaysGradient = flare->FRaysGradient;
    FSecondariesGradient = flare->FSecondariesGradient;
    // FResolution was copied directly, bypassing SetResolution, so the tables are rebuilt here.
    BuildTables();
    StructureChanged();
}

void TLensFlare_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    TPoint_::SaveKindValuesToXML(aNode);
    XMLWriteInt(FSize, aNode, QStringLiteral("FSize"));
    XMLWriteInt(FSeed, aNode, QStringLiteral("FSeed"));
    // Squeeze and streak width are written only when not 1 and 2; on load a missing entry keeps
    // whatever value the field holds.
    if (FSqueeze != 1)
        XMLWriteFloat(aNode, QStringLiteral("FSqueeze"), FSqueeze);
    XMLWriteInt(FNumStreaks, aNode, QStringLiteral("FNumStreaks"));
    if (FStreakWidth != 2)
        XMLWriteFloat(aNode, QStringLiteral("FStreakWidth"), FStreakWidth);
    XMLWriteFloat(aNode, QStringLiteral("FStreakAngle"), FStreakAngle);
    XMLWriteInt(FNumSecs, aNode, QStringLiteral("FNumSecs"));
    XMLWriteInt(FResolution, aNode, QStringLiteral("FResolution"));
    XMLWriteBool(FAutoZTest, aNode, QStringLiteral("FAutoZTest"));
    // The element set is stored as its bit mask.
    XMLWriteInt(int(FElements.Bits()), aNode, QStringLiteral("FElements"));
    XMLWriteBool(FDynamic, aNode, QStringLiteral("FDynamic"));
    const TGLFlareGradient* gradients[] = {&FGlowGradient, &FRingGradient, &FStreaksGradient, &FRaysGradient,
                                           &FSecondariesGradient};
    for (int i = 0; i < 5; ++i)
        XMLWriteStr(GradientText(*gradients[i]), aNode, cGradientNames[i]);
}

bool TLensFlare_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    bool ok = TPoint_::LoadKindValuesFromXML(aNode);
    // A missing entry keeps the field; an entry out of range or unreadable sets the result to
    // false, and later entries are still read.
    auto readInt = [&](const char* aName, long long aMin, long long aMax, int& aField) {
        if (const TXMLNode* c = XMLNamedChild(aNode, QLatin1String(aName)))
            ok = XMLReadIntInRange(c, aMin, aMax, aField) && ok;
    };
    auto readFloat = [&](const char* aName, float& aField) {
        if (const TXMLNode* c = XMLNamedChild(aNode, QLatin1String(aName))) {
            const double v = XMLReadFloat(c, aField);
            if (std::isfinite(v))
                aField = float(v);
            else
                ok = false;
        }
    };
    readInt("FSize", 0, 1 << 20, FSize);
    readInt("FSeed", -2147483647LL - 1, 2147483647LL, FSeed);
    readFloat("FSqueeze", FSqueeze);
    readInt("FNumStreaks", 0, 1 << 16, FNumStreaks);
    readFloat("FStreakWidth", FStreakWidth);
    readFloat("FStreakAngle", FStreakAngle);
    readInt("FNumSecs", 0, 1 << 16, FNumSecs);
    // The lower bound of 3 matches SetResolution's minimum, so the tables never divide by zero.
    readInt("FResolution", 3, 1 << 16, FResolution);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FAutoZTest")))
        FAutoZTest = XMLReadBool(c, FAutoZTest);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FDynamic")))
        FDynamic = XMLReadBool(c, FDynamic);
    int elements = int(FElements.Bits());
    // The mask defaults to the current elements; only the bits of the five listed elements are
    // taken over.
    readInt("FElements", 0, 31, elements);
    FElements = {};
    for (TFlareElement e : {feGlow, feRing, feStreaks, feRays, feSecondaries})
        if (elements & (1 << e))
            FElements.Include(e);
    TGLFlareGradient* gradients[] = {&FGlowGradient, &FRingGradient, &FStreaksGradient, &FRaysGradient,
                                     &FSecondariesGradient};
    for (int i = 0; i < 5; ++i)
        if (const TXMLNode* c = XMLNamedChild(aNode, cGradientNames[i]))
            ok = ReadGradient(XMLReadStr(c, QString()), *gradients[i]) && ok;
    // FResolution may have been loaded directly, so the tables are rebuilt here.
    BuildTables();
    StructureChanged();
    return ok;
}

TLensFlare_* TCAD_EntityList::AddLensflare(std::uint8_t Visibility_, const TPoint3D& Position_)
{
    return AddNew<TLensFlare_>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            // A Visibility_ of 0 makes the flare visible; AddNew supplies colour, layer, linetype
            // and handle, and 33 is the kind.
            return std::make_unique<TLensFlare_>(Visibility_ == 0, Position_, col, layer, ltype, this, 33,
                                                 handle);
        });
}

} // namespace cad
