// Nodes of the scene tree.
#include "cad/gl/scene_object.h"

#include "cad/gl/gl_functions.h"
#include "cad/gl/scene.h"

#include <cmath>
#include <numbers>

namespace cad {

namespace {

constexpr float degToRad(float deg)
{
    return deg * float(std::numbers::pi / 180);
}

TVector4f vector4(const TAffineVector& v, float w)
{
    return {v.x, v.y, v.z, w};
}

} // namespace

TGLBaseSceneObject::TGLBaseSceneObject() = default;

TGLBaseSceneObject::~TGLBaseSceneObject()
{
    for (auto& child : FChildren)
        child->FParent = nullptr;
    FChildren.clear();
    if (FScene)
        SetScene(nullptr);
}

void TGLBaseSceneObject::addChild(std::unique_ptr<TGLBaseSceneObject> child)
{
    if (!child)
        return;
    // A unique_ptr cannot be owned by another node: the child has no parent.
    child->FParent = this;
    TGLBaseSceneObject* raw = child.get();
    FChildren.push_back(std::move(child));
    if (raw->FScene != FScene)
        raw->SetScene(FScene);
    raw->TransformationChanged();
    NotifyChange(this);
}

std::unique_ptr<TGLBaseSceneObject> TGLBaseSceneObject::Remove(TGLBaseSceneObject* child, bool keepChildren)
{
    const int index = IndexOfChild(child);
    if (index < 0)
        return nullptr;
    std::unique_ptr<TGLBaseSceneObject> result = std::move(FChildren[std::size_t(index)]);
    FChildren.erase(FChildren.begin() + index);
    result->FParent = nullptr;
    result->SetScene(nullptr);
    if (keepChildren)
        while (result->Count() > 0)
            addChild(result->Remove(result->Child(0), false));
    NotifyChange(this);
    return result;
}

int TGLBaseSceneObject::IndexOfChild(const TGLBaseSceneObject* child) const
{
    for (std::size_t i = 0; i < FChildren.size(); ++i)
        if (FChildren[i].get() == child)
            return int(i);
    return -1;
}

void TGLBaseSceneObject::SetScene(TGLScene* scene)
{
    if (FScene && FScene != scene)
        FScene->unregisterObject(this);
    const bool changed = FScene != scene;
    FScene = scene;
    if (changed && FScene)
        FScene->registerObject(this);
    for (auto& child : FChildren)
        child->SetScene(scene);
}

void TGLBaseSceneObject::SetPosition(const TVector4f& value)
{
    FPosition = value;
    TransformationChanged();
}

void TGLBaseSceneObject::SetDirection(const TVector4f& value)
{
    FDirection = value;
    coordinateChanged(true);
}

void TGLBaseSceneObject::SetUp(const TVector4f& value)
{
    FUp = value;
    coordinateChanged(false);
}

void TGLBaseSceneObject::coordinateChanged(bool directionChanged)
{
    TAffineVector dir = FDirection.xyz(), up = FUp.xyz();
    if (directionChanged) {
        if (VectorLength(dir) == 0)
            dir = {0, 0, 1};
        dir = VectorNormalize(dir);
        TAffineVector right = VectorCrossProduct(dir, up);
        // A direction along the old up vector leaves no right vector: take a default.
        if (VectorLength(right) == 0)
            right = {dir.x + 1, dir.y + 2, dir.z + 3};
        up = VectorNormalize(VectorCrossProduct(right, dir));
    } else {
        if (VectorLength(up) == 0)
            up = {0, 1, 0};
        up = VectorNormalize(up);
        TAffineVector right = VectorCrossProduct(dir, up);
        if (VectorLength(right) == 0)
            right = {up.x + 1, up.y + 2, up.z + 3};
        dir = VectorNormalize(VectorCrossProduct(up, right));
    }
    FDirection = vector4(dir, 0);
    FUp = vector4(up, 0);
    TransformationChanged();
}

void TGLBaseSceneObject::SetScale(const TAffineVector& value)
{
    FScale = value;
    TransformationChanged();
}

void TGLBaseSceneObject::SetVisible(bool value)
{
    if (FVisible == value)
        return;
    FVisible = value;
    NotifyChange(this);
}

const TMatrix4f& TGLBaseSceneObject::LocalMatrix() const
{
    if (FLocalMatrixDirty || FChanges.Contains(ocTransformation)) {
        const TAffineVector up = FUp.xyz(), dir = FDirection.xyz();
        const TAffineVector left = VectorNormalize(VectorCrossProduct(up, dir));
        const TAffineVector rows[3] = {left * FScale.x, up * FScale.y, dir * FScale.z};
        for (int r = 0; r < 3; ++r) {
            FLocalMatrix.m[r][0] = rows[r].x;
            FLocalMatrix.m[r][1] = rows[r].y;
            FLocalMatrix.m[r][2] = rows[r].z;
            FLocalMatrix.m[r][3] = 0;
        }
        FLocalMatrix.m[3][0] = FPosition.x;
        FLocalMatrix.m[3][1] = FPosition.y;
        FLocalMatrix.m[3][2] = FPosition.z;
        FLocalMatrix.m[3][3] = 1;
        FLocalMatrixDirty = false;
        const_cast<TGLBaseSceneObject*>(this)->FChanges.Exclude(ocTransformation);
    }
    return FLocalMatrix;
}

void TGLBaseSceneObject::SetMatrix(const TMatrix4f& m)
{
    const TAffineVector x{m.m[0][0], m.m[0][1], m.m[0][2]};
    const TAffineVector y{m.m[1][0], m.m[1][1], m.m[1][2]};
    const TAffineVector z{m.m[2][0], m.m[2][1], m.m[2][2]};
    FDirection = vector4(VectorNormalize(z), 0);
    FUp = vector4(VectorNormalize(y), 0);
    FScale = {VectorLength(x), VectorLength(y), VectorLength(z)};
    FPosition = {m.m[3][0], m.m[3][1], m.m[3][2], 1};
    TransformationChanged();
}

TMatrix4f TGLBaseSceneObject::AbsoluteMatrix() const
{
    return FParent ? MatrixMultiply(LocalMatrix(), FParent->AbsoluteMatrix()) : LocalMatrix();
}

TVector4f TGLBaseSceneObject::AbsolutePosition() const
{
    return FParent ? VectorTransform(FPosition, FParent->AbsoluteMatrix()) : FPosition;
}

TVector4f TGLBaseSceneObject::AbsoluteDirection() const
{
    if (!FParent)
        return FDirection;
    return vector4(VectorNormalize(VectorTransformDirection(FDirection.xyz(), FParent->AbsoluteMatrix())), 0);
}

TVector4f TGLBaseSceneObject::AbsoluteUp() const
{
    if (!FParent)
        return FUp;
    return vector4(VectorNormalize(VectorTransformDirection(FUp.xyz(), FParent->AbsoluteMatrix())), 0);
}

void TGLBaseSceneObject::Pitch(float angle)
{
    const TAffineVector right = VectorCrossProduct(FDirection.xyz(), FUp.xyz());
    const float a = degToRad(angle);
    FUp = vector4(VectorNormalize(RotateAroundAxis(FUp.xyz(), right, a)), 0);
    FDirection = vector4(VectorNormalize(RotateAroundAxis(FDirection.xyz(), right, a)), 0);
    TransformationChanged();
}

void TGLBaseSceneObject::Turn(float angle)
{
    const TAffineVector up = FUp.xyz();
    const float a = -degToRad(angle);
    FDirection = vector4(VectorNormalize(RotateAroundAxis(FDirection.xyz(), up, a)), 0);
    TransformationChanged();
}

void TGLBaseSceneObject::Roll(float angle)
{
    const TAffineVector dir = FDirection.xyz();
    const float a = -degToRad(angle);
    FUp = vector4(VectorNormalize(RotateAroundAxis(FUp.xyz(), dir, a)), 0);
    TransformationChanged();
}

void TGLBaseSceneObject::ResetRotations()
{
    FDirection = {0, 0, 1, 0};
    FUp = {0, 1, 0, 0};
    TransformationChanged();
}

void TGLBaseSceneObject::RotateAbsolute(const TAffineVector& axis, float angle)
{
    if (angle == 0 || VectorLength(axis) == 0)
        return;
    const float a = degToRad(angle);
    FUp = vector4(VectorNormalize(RotateAroundAxis(FUp.xyz(), axis, a)), 0);
    FDirection = vector4(VectorNormalize(RotateAroundAxis(FDirection.xyz(), axis, a)), 0);
    TransformationChanged();
}

void TGLBaseSceneObject::Translate(float dx, float dy, float dz)
{
    FPosition.x += dx;
    FPosition.y += dy;
    FPosition.z += dz;
    TransformationChanged();
}

void TGLBaseSceneObject::TransformationChanged()
{
    FLocalMatrixDirty = true;
    if (!FChanges.Contains(ocTransformation)) {
        FChanges.Include(ocTransformation);
        NotifyChange(this);
    }
}

void TGLBaseSceneObject::StructureChanged()
{
    if (!FChanges.Contains(ocStructure)) {
        FChanges.Include(ocStructure);
        NotifyChange(this);
    }
}

void TGLBaseSceneObject::NotifyChange(TGLNotifyAble*)
{
    if (FParent)
        FParent->NotifyChange(this);
    else if (FScene)
        FScene->NotifyChange(this);
}

void TGLBaseSceneObject::Render(TRenderContextInfo& rci)
{
    if (!FVisible)
        return;
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    struct PopMatrix
    {
        GLFunctions& gl;
        ~PopMatrix() { gl.glPopMatrix(); }
    } pop{gl};
    gl.glMultMatrixf(LocalMatrix().data());
    DoRender(rci, true, Count() > 0);
}

void TGLBaseSceneObject::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren)
{
    if (renderSelf) {
        if (FObjectStyle.Contains(osDirectDraw))
            BuildList(rci);
        else if (const GLuint list = GetHandle(rci))
            rci.gl().glCallList(list);
    }
    if (renderChildren)
        RenderChildren(rci);
}

void TGLBaseSceneObject::BuildList(TRenderContextInfo&) {}

void TGLBaseSceneObject::RenderChildren(TRenderContextInfo& rci)
{
    for (auto& child : FChildren)
        child->Render(rci);
}

GLuint TGLBaseSceneObject::GetHandle(TRenderContextInfo& rci)
{
    const GLuint name =
        FListHandle.Compile(rci.gl(), FChanges.Contains(ocStructure), [&] { BuildList(rci); });
    if (name != 0)
        FChanges.Exclude(ocStructure);
    return name;
}

void TGLBaseSceneObject::Assign(const TGLBaseSceneObject& Source)
{
    FPosition = Source.FPosition;
    FDirection = Source.FDirection;
    FUp = Source.FUp;
    FScale = Source.FScale;
    FVisible = Source.FVisible;
    FObjectStyle = Source.FObjectStyle;
    TransformationChanged();
    StructureChanged();
}

} // namespace cad
