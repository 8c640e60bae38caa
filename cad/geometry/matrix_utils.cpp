// Matrix builders and the conversions to and from the scene layer's types.
#include "cad/geometry/matrix_utils.h"

#include <algorithm>
#include <cmath>

namespace cad {

Matrix TMatrixUtils::TransformationMatrix(const TPoint3D& aAxisx, const TPoint3D& aAxisy,
                                          const TPoint3D& aAxisz)
{
    Matrix m;
    const TPoint3D* axes[3] = {&aAxisx, &aAxisy, &aAxisz};
    for (int c = 0; c < 3; ++c) {
        m.val[0][c] = axes[c]->x;
        m.val[1][c] = axes[c]->y;
        m.val[2][c] = axes[c]->z;
    }
    return m;
}

Matrix TMatrixUtils::RotateMatrix(long double AngleInRad, const TPoint3D& aAxis)
{
    // The transpose of the textbook column-vector rotation, so that p x M turns
    // p counter-clockwise about k.
    const TPoint3D k = aAxis.Normalize();
    const double c = double(std::cos(AngleInRad));
    const double s = double(std::sin(AngleInRad));
    const double t = 1 - c;
    Matrix m;
    m.val[0][0] = c + k.x * k.x * t;
    m.val[0][1] = k.x * k.y * t + k.z * s;
    m.val[0][2] = k.x * k.z * t - k.y * s;
    m.val[1][0] = k.x * k.y * t - k.z * s;
    m.val[1][1] = c + k.y * k.y * t;
    m.val[1][2] = k.y * k.z * t + k.x * s;
    m.val[2][0] = k.x * k.z * t + k.y * s;
    m.val[2][1] = k.y * k.z * t - k.x * s;
    m.val[2][2] = c + k.z * k.z * t;
    return m;
}

Matrix TMatrixUtils::ScaleMatrix(const TPoint3D& p)
{
    Matrix m;
    m.val[0][0] = p.x;
    m.val[1][1] = p.y;
    m.val[2][2] = p.z;
    return m;
}

Matrix TMatrixUtils::ScaleMatrix(double aFactor)
{
    return ScaleMatrix(TPoint3D{aFactor, aFactor, aFactor});
}

Matrix TMatrixUtils::TranslateMatrix(const TPoint3D& aDirection)
{
    Matrix m;
    m.val[3][0] = aDirection.x;
    m.val[3][1] = aDirection.y;
    m.val[3][2] = aDirection.z;
    return m;
}

Matrix TMatrixUtilsLegacy::CreateTransformation(const TPoint3D& aAxisx, const TPoint3D& aAxisy,
                                                const TPoint3D& aAxisz)
{
    Matrix m;
    const TPoint3D* axes[3] = {&aAxisx, &aAxisy, &aAxisz};
    for (int r = 0; r < 3; ++r) {
        m.val[r][0] = axes[r]->x;
        m.val[r][1] = axes[r]->y;
        m.val[r][2] = axes[r]->z;
    }
    return m;
}

namespace {
// The rotation in the plane of the axes i and j, turning row vectors by -a.
Matrix legacyRotation(int i, int j, double cos_a, double sin_a)
{
    Matrix m;
    m.val[i][i] = cos_a;
    m.val[i][j] = -sin_a;
    m.val[j][i] = sin_a;
    m.val[j][j] = cos_a;
    return m;
}
} // namespace

Matrix TMatrixUtilsLegacy::XRotateMatrix(double cos_a, double sin_a)
{
    return legacyRotation(1, 2, cos_a, sin_a);
}

Matrix TMatrixUtilsLegacy::YRotateMatrix(double cos_a, double sin_a)
{
    return legacyRotation(2, 0, cos_a, sin_a);
}

Matrix TMatrixUtilsLegacy::ZRotateMatrix(double cos_a, double sin_a)
{
    return legacyRotation(0, 1, cos_a, sin_a);
}

std::optional<Matrix> MatrixCombine(pMatrix M1, pMatrix M2)
{
    if (M1 && M2)
        return M1->MatrixMultiply(*M2);
    if (M1)
        return *M1;
    if (M2)
        return *M2;
    return std::nullopt;
}

TMatrix4f MatrixToGLMatrix(const Matrix& M)
{
    TMatrix4f m;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            m.m[i][j] = float(M.val[i][j]);
    return m;
}

TMatrix4d MatrixToGLDblMatrix(const Matrix& M)
{
    TMatrix4d m;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            m.m[i][j] = M.val[i][j];
    return m;
}

Matrix GLMatrixToMatrix(const TMatrix4f& m)
{
    Matrix M;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            M.val[i][j] = m.m[i][j];
    return M;
}

TAffineVector Point3DToAffineVector(const TPoint3D& p)
{
    return {float(p.x), float(p.y), float(p.z)};
}

TPoint3D GLVectorToPoint3D(const TVector4f& v)
{
    return {v.x, v.y, v.z};
}

namespace {
TPoint3D axisThroughInverse(const Matrix& M, const TPoint3D& axis)
{
    // The scene layer inverts in single precision: the elements are rounded first.
    Matrix inverse = GLMatrixToMatrix(MatrixToGLMatrix(M));
    (void)inverse.CADInvert(1e-40f); // a singular matrix gives the identity
    const TPoint3D d = Point3DTransform(axis, inverse);
    const double length = d.VectorLength();
    if (!std::isfinite(length) || length == 0)
        return axis;
    return d / length;
}
} // namespace

TPoint3D MatrixExtrusionDirection(const Matrix& M)
{
    return axisThroughInverse(M, cZAxis);
}

TPoint3D MatrixXAxisDirection(const Matrix& M)
{
    return axisThroughInverse(M, cXAxis);
}

namespace detail {
bool ArbitraryAxes(const TPoint3D& n, TPoint3D& ax, TPoint3D& ay)
{
    if (n.Equals(cZAxis))
        return false;
    // The arbitrary-axis rule: a value exactly at 1/64 takes the world Z axis.
    const TPoint3D w = (std::fabs(n.x) >= 1.0 / 64 || std::fabs(n.y) >= 1.0 / 64) ? cZAxis : cYAxis;
    ax = w.Cross(n).Normalize();
    ay = n.Cross(ax).Normalize();
    return true;
}
} // namespace detail

TPoint3D Point3DWcsToOcs(const TPoint3D& aOcsAxis, const TPoint3D& P)
{
    TPoint3D ax, ay;
    if (!detail::ArbitraryAxes(aOcsAxis, ax, ay))
        return P;
    Matrix inverse = TMatrixUtilsLegacy::CreateTransformation(ax, ay, aOcsAxis);
    (void)inverse.CADInvert(1e-40f); // a singular frame gives the identity
    return Point3DTransform(P, inverse);
}

void CopyPoint3D(const TPoint3D& src, TPoint3D& dst)
{
    dst = src;
}

void ScreenPointMax(QPoint& P, const QPoint& Q)
{
    P.setX(std::max(P.x(), Q.x()));
    P.setY(std::max(P.y(), Q.y()));
}

void ScreenPointMin(QPoint& P, const QPoint& Q)
{
    P.setX(std::min(P.x(), Q.x()));
    P.setY(std::min(P.y(), Q.y()));
}

} // namespace cad
