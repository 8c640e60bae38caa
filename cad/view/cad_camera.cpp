// The CAD camera and its view memory.
#include "cad/view/cad_camera.h"

#include "cad/gl/glkrv_scene_object.h"
#include "cad/view/cad_limits.h"
#include "core/objectstore/universal_object.h"

namespace cad {

// ---- TViewMemoryItem

TViewMemoryItem::TViewMemoryItem()
    : FAcrballInfo(std::make_unique<objectstore::TUniversalObject>(0, 0, 0, 0, 0, QString(), nullptr))
{}

// Defaulted here rather than in the header, because the header only forward-declares
// objectstore::TUniversalObject and the unique_ptr member needs the complete type to delete it.
TViewMemoryItem::~TViewMemoryItem() = default;

// ---- TViewMemory

TViewMemory::TViewMemory() = default;

TViewMemory::~TViewMemory()
{
    // Each stored item is a unique_ptr, so clearing frees every item, newest first.
    Clear();
}

void TViewMemory::Add(const TGLCamera& Cam, const TGLKRVBaseRootClass& RootObject, const TArcball& Arcball)
{
    auto item = std::make_unique<TViewMemoryItem>();
    // The arcball's state goes into the item's own universal object, the same form
    // LoadFromUniobject reads back.
    Arcball.SaveToUniObject(&item->ArcballInfo());
    const TVector4f p = Cam.Position(), u = Cam.Up(), d = Cam.Direction();
    // Each comma-separated assignment copies one component, including w, so a restored view gets
    // back the exact vectors.
    item->PositionX = p.x, item->PositionY = p.y, item->PositionZ = p.z, item->PositionW = p.w;
    item->UpX = u.x, item->UpY = u.y, item->UpZ = u.z, item->UpW = u.w;
    item->DirectionX = d.x, item->DirectionY = d.y, item->DirectionZ = d.z, item->DirectionW = d.w;
    item->Focallength = Cam.FocalLength();
    item->DepthOfView = Cam.DepthOfView();
    item->Scenescale = Cam.SceneScale();
    item->CameraStyle = Cam.CameraStyle();
    const TVector4f ru = RootObject.Up(), rd = RootObject.Direction();
    item->RootGLaobjectUpX = ru.x, item->RootGLaobjectUpY = ru.y, item->RootGLaobjectUpZ = ru.z;
    item->RootGLaobjectUpW = ru.w;
    item->RootGLaobjectDirX = rd.x, item->RootGLaobjectDirY = rd.y, item->RootGLaobjectDirZ = rd.z;
    item->RootGLaobjectDirW = rd.w;
    FList.push_back(std::move(item));
    // Once the 101st item is pushed, the oldest item (the front) is dropped, so the newest 100
    // remain; erasing at the front shifts every remaining pointer by one.
    if (int(FList.size()) > Capacity)
        FList.erase(FList.begin());
}

void TViewMemory::Clear()
{
    // Pops from the back, so items are destroyed newest first.
    while (!FList.empty())
        FList.pop_back();
}

std::unique_ptr<TViewMemoryItem> TViewMemory::Pop()
{
    // Callers must check for null; an empty memory has nothing to restore.
    if (FList.empty())
        return nullptr;
    // Ownership is moved out before pop_back, so pop_back destroys only the emptied pointer and
    // not the item.
    std::unique_ptr<TViewMemoryItem> item = std::move(FList.back());
    FList.pop_back();
    return item;
}

// ---- TCADCamera

TCADCamera::TCADCamera()
    : FArcball(std::make_unique<TArcball>()), FViewMemory(std::make_unique<TViewMemory>())
{
    // Starts with no rotation and an identity matrix before the camera is used.
    FArcball->Init(1);
}

TCADCamera::~TCADCamera() = default;

void TCADCamera::Initialize()
{
    SetDepthOfView(2000);
    SetFocalLength(1);
    SetCameraStyle(csOrthogonal);
    SetPosition({0, 0, 1000, 1});
    SetUp({0, 1, 0, 0});
    SetDirection({0, 0, -1, 0});
}

void TCADCamera::AddViewMemoryItem(const TGLKRVBaseRootClass& Root)
{
    // The camera passes itself, with the given root object and its own arcball, so one item holds
    // all three states.
    FViewMemory->Add(*this, Root, *FArcball);
}

void TCADCamera::ReSetCameraWithLimits(const TCAD_ViewDimensions& Limits, bool aDepthOfViewOnly)
{
    // h is the Z span plus 100. Example: Z from 0 to 50 gives h = 150.
    const float h = float((Limits.Z().Max() - Limits.Z().Min()) + 100);
    const float zMax = float(Limits.Z().Max());
    if (aDepthOfViewOnly) {
        // Only the far limit changes. Example: camera z 1000, Z from 0 to 50: depth = 1000 - 50 +
        // 150 = 1100, so the view reaches z = -100, 100 below the bottom.
        SetDepthOfView(Position().z - zMax + h);
    } else {
        // Example with the default distance 1000 and Z from 0 to 50: depth 1150, camera at z 1050,
        // so the view again ends at z = -100.
        SetDepthOfView(h + FCameraZDistance);
        TVector4f p = Position();
        // Only z is replaced; x, y and w keep the camera's current values.
        p.z = zMax + FCameraZDistance;
        SetPosition(p);
    }
}

void TCADCamera::center(double xMin, double xMax, double yMin, double yMax, double zMin, double zMax)
{
    // Midpoint of the span. Example: xMin -10, xMax 30 gives cx = -10 + 20 = 10.
    float cx = float(xMin + (xMax - xMin) / 2);
    float cy = float(yMin + (yMax - yMin) / 2);
    const float h = float((zMax - zMin) + 100);
    // The same depth rule as ReSetCameraWithLimits: 100 units below zMin.
    SetDepthOfView(h + FCameraZDistance);
    // The owner's point replaces only x and y, and only in cmPoint mode with a callback set; z
    // still comes from the limits.
    if (FCenterMode == cmPoint && OnGetCenterPoint) {
        const TPoint3D c = OnGetCenterPoint();
        cx = float(c.x);
        cy = float(c.y);
    }
    // w 1 marks a position rather than a direction.
    SetPosition({cx, cy, float(zMax) + FCameraZDistance, 1});
}

void TCADCamera::CenterCameraWithLimits(const TCAD_ViewDimensions& Limits)
{
    // The limits' extended-precision values are narrowed to double for center.
    center(double(Limits.X().Min()), double(Limits.X().Max()), double(Limits.Y().Min()),
           double(Limits.Y().Max()), double(Limits.Z().Min()), double(Limits.Z().Max()));
}

void TCADCamera::CenterCameraWithCubePoints(const TCubePoints& CP)
{
    center(CP.MinX(), CP.MaxX(), CP.MinY(), CP.MaxY(), CP.MinZ(), CP.MaxZ());
}

void TCADCamera::Assign(const TGLBaseSceneObject& Source)
{
    // The base camera state is copied first; the CAD-specific settings follow only when the source
    // really is a TCADCamera.
    TGLCamera::Assign(Source);
    const auto* source = dynamic_cast<const TCADCamera*>(&Source);
    if (!source)
        return;
    FCameraZDistance = source->FCameraZDistance;
    FCenterMode = source->FCenterMode;
    OnGetCenterPoint = source->OnGetCenterPoint;
    // The arcball is copied through a temporary universal object by the same save and load as the
    // view memory; loading also recomputes the rotation. The view memory is not copied.
    objectstore::TUniversalObject state(0, 0, 0, 0, 0, QString(), nullptr);
    source->FArcball->SaveToUniObject(&state);
    FArcball->LoadFromUniobject(&state);
}

} // namespace cad
