// The camera of a CAD view: the scene layer's camera with the arcball of the
// interactive rotation, a memory of stored views for zoom previous, and the
// rules that put it above the drawing, looking down -Z.
#pragma once

#include "cad/geometry/points.h"
#include "cad/gl/camera.h"
#include "cad/view/arcball.h"

#include <functional>
#include <memory>
#include <vector>

namespace objectstore {
class TUniversalObject;
}

namespace cad {

class TCAD_ViewDimensions;
class TCubePoints;
class TGLKRVBaseRootClass;

// The standard views.
enum TViewDirection : std::uint8_t
{
    vdFront,
    vdBack,
    vdLeft,
    vdRight,
    vdTop,
    vdBottom
};

// Centred on the middle of the limits, or on a point the owner supplies.
enum TCenterMode : std::uint8_t
{
    cmMiddleExtents,
    cmPoint
};

// One stored view: camera, root-object orientation and arcball.
class TViewMemoryItem
{
public:
    TViewMemoryItem();
    ~TViewMemoryItem();

    float PositionX = 0, PositionY = 0, PositionZ = 0, PositionW = 0;
    float UpX = 0, UpY = 0, UpZ = 0, UpW = 0;
    float DirectionX = 0, DirectionY = 0, DirectionZ = 0, DirectionW = 0;
    float Focallength = 0, DepthOfView = 0, Scenescale = 0;
    TGLCameraStyle CameraStyle = csOrthogonal;
    float RootGLaobjectUpX = 0, RootGLaobjectUpY = 0, RootGLaobjectUpZ = 0, RootGLaobjectUpW = 0;
    float RootGLaobjectDirX = 0, RootGLaobjectDirY = 0, RootGLaobjectDirZ = 0, RootGLaobjectDirW = 0;
    // The arcball's state as short properties.
    objectstore::TUniversalObject& ArcballInfo() const { return *FAcrballInfo; }

private:
    std::unique_ptr<objectstore::TUniversalObject> FAcrballInfo;
};

// A stack of at most 100 stored views; the 101st drops the oldest.
class TViewMemory
{
public:
    static constexpr int Capacity = 100;

    TViewMemory();
    ~TViewMemory();

    void Add(const TGLCamera& Cam, const TGLKRVBaseRootClass& RootObject, const TArcball& Arcball);
    void Clear();
    int Count() const { return int(FList.size()); }
    // The newest item, taken from the stack; null when it is empty.
    std::unique_ptr<TViewMemoryItem> Pop();

private:
    std::vector<std::unique_ptr<TViewMemoryItem>> FList;
};

class TCADCamera : public TGLCamera
{
public:
    using TOnGetCenterPoint = std::function<TPoint3D()>;

    TCADCamera();
    ~TCADCamera() override;

    TArcball& Arcball() const { return *FArcball; }
    TViewMemory& Viewmemory() const { return *FViewMemory; }
    // Height of the camera above the drawing's top.
    float CameraZDistance() const { return FCameraZDistance; }
    void SetCameraZDistance(float value) { FCameraZDistance = value; }
    TCenterMode Centermode() const { return FCenterMode; }
    void SetCentermode(TCenterMode value) { FCenterMode = value; }
    TOnGetCenterPoint OnGetCenterPoint;

    // Depth of view 2000, focal length 1, orthogonal, at (0, 0, 1000) looking
    // down -Z with up (0, 1, 0).
    void Initialize();
    // Stores the view (camera, root object, arcball) in the view memory.
    void AddViewMemoryItem(const TGLKRVBaseRootClass& Root);
    // The depth of view reaches 100 units below the drawing's bottom; unless
    // only the depth changes, the camera moves to CameraZDistance above its top.
    void ReSetCameraWithLimits(const TCAD_ViewDimensions& Limits, bool aDepthOfViewOnly);
    // Above the middle of the limits (or the owner's centre point).
    void CenterCameraWithLimits(const TCAD_ViewDimensions& Limits);
    void CenterCameraWithCubePoints(const TCubePoints& CP);

    // The camera, its own settings and the arcball's state; not the view memory.
    void Assign(const TGLBaseSceneObject& Source) override;

private:
    void center(double xMin, double xMax, double yMin, double yMax, double zMin, double zMax);

    std::unique_ptr<TArcball> FArcball;
    std::unique_ptr<TViewMemory> FViewMemory;
    float FCameraZDistance = 1000;
    TCenterMode FCenterMode = cmMiddleExtents;
};

} // namespace cad
