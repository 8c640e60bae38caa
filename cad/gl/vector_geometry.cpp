// Single-precision vector, quaternion and matrix routines of the scene layer.
#include "cad/gl/vector_geometry.h"

#include <algorithm>
#include <cmath>

namespace cad {

TAffineVector operator+(const TAffineVector& a, const TAffineVector& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

TAffineVector operator-(const TAffineVector& a, const TAffineVector& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

TAffineVector operator*(const TAffineVector& a, float f)
{
    return {a.x * f, a.y * f, a.z * f};
}

float VectorDot(const TAffineVector& a, const TAffineVector& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

TAffineVector VectorCrossProduct(const TAffineVector& a, const TAffineVector& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float VectorLength(const TAffineVector& v)
{
    return std::sqrt(VectorDot(v, v));
}

TAffineVector VectorNormalize(const TAffineVector& v)
{
    const float l = VectorLength(v);
    return l > 0 ? v * (1 / l) : v;
}

TMatrix4f MatrixMultiply(const TMatrix4f& a, const TMatrix4f& b)
{
    TMatrix4f r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k)
                s += a.m[i][k] * b.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

TVector4f VectorTransform(const TVector4f& v, const TMatrix4f& m)
{
    const float in[4] = {v.x, v.y, v.z, v.w};
    float out[4];
    for (int c = 0; c < 4; ++c)
        out[c] = in[0] * m.m[0][c] + in[1] * m.m[1][c] + in[2] * m.m[2][c] + in[3] * m.m[3][c];
    return {out[0], out[1], out[2], out[3]};
}

TAffineVector VectorTransformPoint(const TAffineVector& v, const TMatrix4f& m)
{
    return VectorTransform({v.x, v.y, v.z, 1}, m).xyz();
}

TAffineVector VectorTransformDirection(const TAffineVector& v, const TMatrix4f& m)
{
    return VectorTransform({v.x, v.y, v.z, 0}, m).xyz();
}

bool MatrixInvert(const TMatrix4f& m, TMatrix4f& inverse, float epsilon)
{
    // Gauss-Jordan in double precision with partial pivoting.
    double a[4][8];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            a[i][j] = m.m[i][j];
            a[i][j + 4] = i == j ? 1 : 0;
        }
    double det = 1;
    for (int c = 0; c < 4; ++c) {
        int p = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[p][c]))
                p = r;
        if (p != c) {
            std::swap(a[p], a[c]);
            det = -det;
        }
        det *= a[c][c];
        if (a[c][c] == 0)
            break;
        const double inv = 1 / a[c][c];
        for (double& v : a[c])
            v *= inv;
        for (int r = 0; r < 4; ++r)
            if (r != c) {
                const double f = a[r][c];
                for (int k = 0; k < 8; ++k)
                    a[r][k] -= f * a[c][k];
            }
    }
    if (!(std::fabs(det) >= double(epsilon)) || det == 0) {
        inverse = TMatrix4f::Identity();
        return false;
    }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            inverse.m[i][j] = float(a[i][j + 4]);
    return true;
}

TMatrix4f RotationMatrix(const TAffineVector& axis, float angle)
{
    const TAffineVector u = VectorNormalize(axis);
    const float c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    TMatrix4f r;
    // Rows are the images of the unit vectors (row-vector convention).
    r.m[0][0] = t * u.x * u.x + c;
    r.m[0][1] = t * u.x * u.y + s * u.z;
    r.m[0][2] = t * u.x * u.z - s * u.y;
    r.m[1][0] = t * u.x * u.y - s * u.z;
    r.m[1][1] = t * u.y * u.y + c;
    r.m[1][2] = t * u.y * u.z + s * u.x;
    r.m[2][0] = t * u.x * u.z + s * u.y;
    r.m[2][1] = t * u.y * u.z - s * u.x;
    r.m[2][2] = t * u.z * u.z + c;
    return r;
}

TAffineVector RotateAroundAxis(const TAffineVector& v, const TAffineVector& axis, float angle)
{
    return VectorTransformDirection(v, RotationMatrix(axis, angle));
}

void Vec3TransformProjective(const TAffineVector& v, const TMatrix4f& m, TAffineVector& out)
{
    const TVector4f t = VectorTransform({v.x, v.y, v.z, 1}, m);
    out = {t.x / t.w, t.y / t.w, t.z / t.w};
}

void Vec3Max(TAffineVector& a, const TAffineVector& b)
{
    a = {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

void Vec3Min(TAffineVector& a, const TAffineVector& b)
{
    a = {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

} // namespace cad
