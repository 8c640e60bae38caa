// The arcball.
#include "cad/view/arcball.h"

#include "cad/gl/gl_functions.h"
#include "cad/gl/render_context.h"
#include "cad/view/screen_overlay.h"
#include "core/objectstore/universal_object.h"

#include <cmath>
#include <numbers>

namespace cad {

namespace {

// The ids of the stored state.
constexpr int kvDown = 1000, kvNow = 1004, kqDrag = 1008, kqDown = 1012, kvrFrom = 1016, kvrTo = 1020,
              kmDown = 1024;

void save(objectstore::TUniversalObject* o, int id, const TQuaternion& q)
{
    o->SetShortValue_Single(q.x, id);
    o->SetShortValue_Single(q.y, id + 1);
    o->SetShortValue_Single(q.z, id + 2);
    o->SetShortValue_Single(q.w, id + 3);
}

float single(const objectstore::TUniversalObject* o, int id)
{
    float v = 0;
    if (!o->GetShortValue_Single(id, v))
        v = 0;
    return v;
}

TQuaternion load(const objectstore::TUniversalObject* o, int id)
{
    return {single(o, id), single(o, id + 1), single(o, id + 2), single(o, id + 3)};
}

} // namespace

TQuaternion ArcballIdentity()
{
    return {0, 0, 0, 1};
}

TQuaternion ArcballVector(float x, float y, float z)
{
    return {x, y, z, 0};
}

TQuaternion MouseToSphere(const TQuaternion& v)
{
    const float m = v.x * v.x + v.y * v.y;
    if (m > 1) {
        const float s = 1 / std::sqrt(m);
        return ArcballVector(v.x * s, v.y * s, 0);
    }
    return ArcballVector(v.x, v.y, std::sqrt(1 - m));
}

TQuaternion ArcballQuaternionFromPoints(const TQuaternion& f, const TQuaternion& t)
{
    return {f.y * t.z - f.z * t.y, f.z * t.x - f.x * t.z, f.x * t.y - f.y * t.x,
            f.x * t.x + f.y * t.y + f.z * t.z};
}

void ArcballQuaternionToPoints(const TQuaternion& q, TQuaternion& from, TQuaternion& to)
{
    const float s = std::sqrt(q.x * q.x + q.y * q.y);
    from = s != 0 ? ArcballVector(-q.y / s, q.x / s, 0) : ArcballVector(0, 1, 0);
    to = ArcballVector(q.w * from.x - q.z * from.y, q.w * from.y + q.z * from.x, q.x * from.y - q.y * from.x);
    if (q.w < 0)
        from = ArcballVector(-from.x, -from.y, 0);
}

TQuaternion ArcballQuaternionProduct(const TQuaternion& L, const TQuaternion& R)
{
    return {L.w * R.x + L.x * R.w + L.y * R.z - L.z * R.y, L.w * R.y + L.y * R.w + L.z * R.x - L.x * R.z,
            L.w * R.z + L.z * R.w + L.x * R.y - L.y * R.x, L.w * R.w - L.x * R.x - L.y * R.y - L.z * R.z};
}

TMatrix4f ArcballQuaternionToMatrix(const TQuaternion& q)
{
    const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    const float s = n > 0 ? 2 / n : 0;
    const float xs = q.x * s, ys = q.y * s, zs = q.z * s;
    const float wx = q.w * xs, wy = q.w * ys, wz = q.w * zs;
    const float xx = q.x * xs, xy = q.x * ys, xz = q.x * zs;
    const float yy = q.y * ys, yz = q.y * zs, zz = q.z * zs;
    TMatrix4f m;
    m.m[0][0] = 1 - (yy + zz);
    m.m[0][1] = xy + wz;
    m.m[0][2] = xz - wy;
    m.m[1][0] = xy - wz;
    m.m[1][1] = 1 - (xx + zz);
    m.m[1][2] = yz + wx;
    m.m[2][0] = xz + wy;
    m.m[2][1] = yz - wx;
    m.m[2][2] = 1 - (xx + yy);
    return m;
}

TQuaternion ArcballBisect(const TQuaternion& a, const TQuaternion& b)
{
    const TQuaternion v = ArcballVector(a.x + b.x, a.y + b.y, a.z + b.z);
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (l < 1e-5f)
        return ArcballVector(0, 0, 0);
    return ArcballVector(v.x / l, v.y / l, v.z / l);
}

void TArcball::Init(float)
{
    FCenter = {0, 0, 0};
    FvDown = FvNow = FqDown = FqNow = ArcballIdentity();
    FmNow = FmDown = TMatrix4f::Identity();
}

void TArcball::SetXRadius(float value)
{
    if (FXRadius != value) {
        FXRadius = value;
        Init(1);
    }
}

void TArcball::SetYRadius(float value)
{
    if (FYRadius != value) {
        FYRadius = value;
        Init(1);
    }
}

void TArcball::MouseMove(int x, int y)
{
    // A viewer without size has no disc: its points map to the centre.
    FvNow.x = FXRadius != 0 ? (float(x) - FXRadius) / FXRadius : 0;
    FvNow.y = FYRadius != 0 ? -(float(y) - FYRadius) / FYRadius : 0;
    FvNow.z = 0;
    if (FDragging)
        Update();
}

void TArcball::BeginDrag()
{
    FDragging = true;
    FvDown = FvNow;
}

void TArcball::EndDrag()
{
    FvDown = FvNow;
    FmDown = FmNow;
    FDragging = false;
}

void TArcball::Update()
{
    FvFrom = MouseToSphere(FvDown);
    FvTo = MouseToSphere(FvNow);
    if (FDragging) {
        FqDrag = ArcballQuaternionFromPoints(FvFrom, FvTo);
        FqNow = ArcballQuaternionProduct(FqDrag, FqDown);
    }
    ArcballQuaternionToPoints(FqDown, FvrFrom, FvrTo);
    const TQuaternion conjugate{-FqNow.x, -FqNow.y, -FqNow.z, FqNow.w};
    FmNow = MatrixMultiply(FmDown, ArcballQuaternionToMatrix(conjugate));
}

void TArcball::PointRotateArcball(Point3D& p) const
{
    const float x = float(p.x), y = float(p.y), z = float(p.z);
    const TMatrix4f& m = FmNow;
    const float rx = x * m.m[0][0] + y * m.m[1][0] + z * m.m[2][0];
    const float ry = x * m.m[0][1] + y * m.m[1][1] + z * m.m[2][1];
    const float rz = x * m.m[0][2] + y * m.m[1][2] + z * m.m[2][2];
    // Rounded to the nearest integer, ties to even.
    p = {int(std::lrint(rx)), int(std::lrint(ry)), int(std::lrint(rz))};
}

void TArcball::SaveToUniObject(objectstore::TUniversalObject* o) const
{
    if (!o)
        return;
    save(o, kvDown, FvDown);
    save(o, kvNow, FvNow);
    save(o, kqDrag, FqDrag);
    save(o, kqDown, FqDown);
    save(o, kvrFrom, FvrFrom);
    save(o, kvrTo, FvrTo);
    // Column by column: 1024 = m[0][0], 1025 = m[1][0], 1028 = m[0][1].
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            o->SetShortValue_Single(FmDown.m[r][c], kmDown + 4 * c + r);
}

void TArcball::LoadFromUniobject(const objectstore::TUniversalObject* o)
{
    if (o) {
        FvDown = load(o, kvDown);
        FvNow = load(o, kvNow);
        FqDrag = load(o, kqDrag);
        FqDown = load(o, kqDown);
        FvrFrom = load(o, kvrFrom);
        FvrTo = load(o, kvrTo);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                FmDown.m[r][c] = single(o, kmDown + 4 * c + r);
    }
    FDragging = true;
    Update();
    FDragging = false;
}

void TArcball::Render(TRenderContextInfo& rci)
{
    if (!FDragging)
        return;
    GLFunctions& gl = rci.gl();
    BeginScreenOverlay(rci);
    // The rim: with identity matrices, the ellipse touching the viewport's edges.
    gl.glBegin(GL_LINE_LOOP);
    for (int i = 0; i < 64; ++i) {
        const double a = 2 * std::numbers::pi * i / 64;
        gl.glVertex3f(float(std::cos(a)), float(std::sin(a)), 0);
    }
    gl.glEnd();
    gl.glBegin(GL_POINTS);
    gl.glVertex3f(FvFrom.x, FvFrom.y, FvFrom.z);
    gl.glVertex3f(FvTo.x, FvTo.y, FvTo.z);
    gl.glEnd();
    DrawArc(rci, FvFrom, FvTo);
    EndScreenOverlay(rci);
}

void TArcball::DrawArc(TRenderContextInfo& rci, const TQuaternion& from, const TQuaternion& to) const
{
    TQuaternion p[17];
    p[0] = from;
    p[1] = to;
    p[16] = to;
    for (int i = 0; i < 4; ++i)
        p[1] = ArcballBisect(p[0], p[1]);
    const float d = 2 * (p[0].x * p[1].x + p[0].y * p[1].y + p[0].z * p[1].z);
    for (int i = 2; i < 16; ++i)
        p[i] = ArcballVector(d * p[i - 1].x - p[i - 2].x, d * p[i - 1].y - p[i - 2].y,
                             d * p[i - 1].z - p[i - 2].z);
    GLFunctions& gl = rci.gl();
    gl.glBegin(GL_LINE_STRIP);
    for (const TQuaternion& v : p)
        gl.glVertex3f(v.x, v.y, v.z);
    gl.glEnd();
}

} // namespace cad
