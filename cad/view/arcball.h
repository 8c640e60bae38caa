// The arcball: mouse drags turned into a rotation of the drawing (Shoemake's
// quaternion arcball on an elliptic view, the whole viewer mapped onto the
// unit disc), the rotations of successive drags gathered in a matrix.
#pragma once

#include "cad/gl/vector_geometry.h"

namespace objectstore {
class TUniversalObject;
}

namespace cad {

struct TRenderContextInfo;

// A point of integer coordinates.
struct Point3D
{
    int x = 0;
    int y = 0;
    int z = 0;
};

// The routines of the arcball, in single precision.
TQuaternion ArcballIdentity();
// The point of the unit sphere (w 0) under a normalised mouse point.
TQuaternion MouseToSphere(const TQuaternion& v);
// The rotation carrying one sphere point to another: cross product and dot product.
TQuaternion ArcballQuaternionFromPoints(const TQuaternion& from, const TQuaternion& to);
TQuaternion ArcballVector(float x, float y, float z);
// Two sphere points whose arc represents q.
void ArcballQuaternionToPoints(const TQuaternion& q, TQuaternion& from, TQuaternion& to);
TQuaternion ArcballQuaternionProduct(const TQuaternion& left, const TQuaternion& right);
TMatrix4f ArcballQuaternionToMatrix(const TQuaternion& q);
// The unit vector half-way between a and b; zero for opposite vectors.
TQuaternion ArcballBisect(const TQuaternion& a, const TQuaternion& b);

class TArcball
{
public:
    TArcball() { Init(1); }

    // Back to no rotation; the radius has no effect.
    void Init(float radius);
    void BeginDrag();
    // Folds the drag's rotation into the ended drags' matrix.
    void EndDrag();
    void Update();
    // Viewer pixels, y from the top: the centre maps to (0, 0), the right
    // edge to x 1, the top edge to y 1.
    void MouseMove(int x, int y);
    // The rim, the two drag points and the arc between them, in normalised
    // device coordinates; only while dragging.
    void Render(TRenderContextInfo& rci);
    // Turns the point by the current matrix, each coordinate rounded to an integer.
    void PointRotateArcball(Point3D& lPoint3D) const;
    // The state as single values under ids 1000 ... 1039; nothing for nil.
    void SaveToUniObject(objectstore::TUniversalObject* aobject) const;
    // Reads that state (absent values read 0), then recomputes the rotation;
    // with nil it only recomputes.
    void LoadFromUniobject(const objectstore::TUniversalObject* aobject);

    // Half the viewer's width and height in pixels; a change resets the arcball.
    float XRadius() const { return FXRadius; }
    void SetXRadius(float value);
    float YRadius() const { return FYRadius; }
    void SetYRadius(float value);
    const TMatrix4f& Matrix() const { return FmNow; }
    bool Dragging() const { return FDragging; }

    // The state, for tests and the view memory.
    const TQuaternion& vNow() const { return FvNow; }
    const TQuaternion& vFrom() const { return FvFrom; }
    const TQuaternion& vTo() const { return FvTo; }
    const TQuaternion& qDrag() const { return FqDrag; }
    const TQuaternion& qNow() const { return FqNow; }
    const TMatrix4f& mDown() const { return FmDown; }

private:
    void DrawArc(TRenderContextInfo& rci, const TQuaternion& from, const TQuaternion& to) const;

    Point3D FCenter;
    TQuaternion FqNow;
    TQuaternion FqDown;
    TQuaternion FqDrag;
    TQuaternion FvNow;
    TQuaternion FvDown;
    TQuaternion FvFrom{0, 0, 0, 0};
    TQuaternion FvTo{0, 0, 0, 0};
    TQuaternion FvrFrom{0, 0, 0, 0};
    TQuaternion FvrTo{0, 0, 0, 0};
    TMatrix4f FmNow;
    TMatrix4f FmDown;
    bool FDragging = false;
    float FYRadius = 0;
    float FXRadius = 0;
};

} // namespace cad
