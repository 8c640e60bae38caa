// The lens flare (kind 33): a glow, a ring, streaks, rays and secondary reflections drawn in
// screen space around the screen point of a 3D position, so the flare keeps its size in pixels.
#pragma once

#include "cad/entities/point.h"
#include "cad/gl/enum_set.h"
#include "cad/gl/list_handle.h"

#include <cstdint>
#include <vector>

namespace cad {

// The colours an element of the flare runs between: from its centre (or start) to its rim.
class TGLFlareGradient
{
public:
    TGLFlareGradient() = default;
    TGLFlareGradient(const TVector4f& aFromColor, const TVector4f& aToColor)
        : FFromColor(aFromColor), FToColor(aToColor)
    {}

    const TVector4f& FromColor() const { return FFromColor; }
    void SetFromColor(const TVector4f& Value) { FFromColor = Value; }
    const TVector4f& ToColor() const { return FToColor; }
    void SetToColor(const TVector4f& Value) { FToColor = Value; }
    // Copies both colours.
    void Assign(const TGLFlareGradient& Source) { *this = Source; }

    bool operator==(const TGLFlareGradient&) const = default;

private:
    TVector4f FFromColor;
    TVector4f FToColor;
};

enum TFlareElement : std::uint8_t
{
    feGlow,
    feRing,
    feStreaks,
    feRays,
    feSecondaries
};
using TFlareElements = TEnumSet<TFlareElement>;

// The generator of the flare's ray lengths and secondaries: seed := seed x 134775813 + 1
// (mod 2^32), each value the new seed / 2^32 in [0, 1). Each draw starts its own from the
// flare's seed, so every frame looks the same and no other random sequence moves.
class TFlareRandom
{
public:
    explicit TFlareRandom(std::uint32_t aSeed) : FSeed(aSeed) {}
    double Next()
    {
        FSeed = FSeed * 134775813u + 1u;
        return FSeed / 4294967296.0;
    }

private:
    std::uint32_t FSeed;
};

// Drawn with additive blending and without depth test, after the model. The position is P1; the
// flare shows only when that point lies in front of the camera and inside the viewport, and,
// with AutoZTest, is not hidden behind the model (an occlusion query of the previous frame; a
// driver without queries never hides it).
class TLensFlare_ : public TPoint_
{
public:
    // Size 50 pixels, seed 1465, squeeze 1, 4 streaks 2 pixels wide at 0 degrees, 8 secondaries,
    // resolution 64, occlusion test on, every element, the default gradients.
    TLensFlare_(bool Visi, const TPoint3D& Position_, std::int16_t ColIndex, std::int32_t LayerID,
                std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                const QString& Entityhandle);
    ~TLensFlare_() override;

    const TGLFlareGradient& GlowGradient() const { return FGlowGradient; }
    void SetGlowGradient(const TGLFlareGradient& Value);
    TGLFlareGradient& RingGradient() { return FRingGradient; }
    TGLFlareGradient& StreaksGradient() { return FStreaksGradient; }
    TGLFlareGradient& RaysGradient() { return FRaysGradient; }
    TGLFlareGradient& SecondariesGradient() { return FSecondariesGradient; }

    // Radius in pixels.
    int Size() const { return FSize; }
    void SetSize(int Value);
    int Seed() const { return FSeed; }
    void SetSeed(int Value);
    // Vertical squeeze of glow, streaks, rays and ring.
    float Squeeze() const { return FSqueeze; }
    void SetSqueeze(float Value);
    int NumStreaks() const { return FNumStreaks; }
    void SetNumStreaks(int Value);
    float StreakWidth() const { return FStreakWidth; }
    void SetStreakWidth(float Value);
    // Degrees.
    float StreakAngle() const { return FStreakAngle; }
    void SetStreakAngle(float Value);
    int NumSecs() const { return FNumSecs; }
    void SetNumSecs(int Value);
    // Segments of the round elements; values below 3 are stored as 3.
    int Resolution() const { return FResolution; }
    void SetResolution(int Value);
    bool AutoZTest() const { return FAutoZTest; }
    void SetAutoZTest(bool Value);
    TFlareElements Elements() const { return FElements; }
    void SetElements(TFlareElements Value);
    bool FlareIsNotOccluded() const { return FFlareIsNotOccluded; }
    void SetFlareIsNotOccluded(bool Value) { FFlareIsNotOccluded = Value; }
    // The size follows visibility by DeltaTime x 10 x Size a draw instead of at once.
    bool Dynamic() const { return FDynamic; }
    void SetDynamic(bool Value) { FDynamic = Value; }
    float DeltaTime() const { return FDeltaTime; }
    void SetDeltaTime(float Value) { FDeltaTime = Value; }
    float FlareInstantaneousSize() const { return FCurrSize; }
    void SetFlareInstantaneousSize(float Value) { FCurrSize = Value; }

    // The side of the square ray texture for this size: the smallest power of two at or above
    // Size, doubled when below 1.5 x Size, at most the GL limit.
    static int RayTextureSize(int aSize, int aMaxTextureSize);
    // Renders the rays once into the corner of the frame buffer and copies them into the ray
    // texture, which the flare draws from then on; nothing when the texture exists in this
    // context. Run before the scene is drawn (it overwrites that corner).
    void PreRender(TRenderContextInfo& rci);
    // The ray texture's name in gl's context; 0 when the rays are drawn as lines.
    GLuint RayTexture(const GLFunctions& gl) const { return FTexRays.Handle(gl); }

    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    void Assign(const TGLKRVSceneObject& Source) override;
    int SortOrder() const override { return 11; }

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

private:
    void BuildTables();
    // The flare's point on the screen (x right, y down from the top); false when it is behind
    // the camera or outside the viewport.
    bool ScreenPoint(const TRenderContextInfo& rci, double& x, double& y);
    void TestOcclusion(GLFunctions& gl, double fx, double fy);
    void RenderRays(GLFunctions& gl, TFlareRandom& random, float size) const;
    void RenderStreaks(GLFunctions& gl, float size) const;
    void RenderRing(GLFunctions& gl, float size) const;
    void RenderSecondaries(GLFunctions& gl, TFlareRandom& random, double fx, double fy, float size) const;

    int FSize = 50;
    float FDeltaTime = 0;
    float FCurrSize = 0;
    int FSeed = 1465;
    float FSqueeze = 1;
    int FNumStreaks = 4;
    float FStreakWidth = 2;
    float FStreakAngle = 0;
    int FNumSecs = 8;
    int FResolution = 64;
    bool FAutoZTest = true;
    TFlareElements FElements{feGlow, feRing, feStreaks, feRays, feSecondaries};
    std::vector<float> FSin20Res, FCos20Res;
    std::vector<float> FSinRes, FCosRes;
    TGLTextureHandle FTexRays;
    bool FFlareIsNotOccluded = true;
    TGLOcclusionQueryHandle FOcclusionQuery;
    TGLFlareGradient FGlowGradient;
    TGLFlareGradient FRingGradient;
    TGLFlareGradient FStreaksGradient;
    TGLFlareGradient FRaysGradient;
    TGLFlareGradient FSecondariesGradient;
    bool FDynamic = false;
};

} // namespace cad
