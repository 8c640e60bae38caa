// Builders of transformation matrices, their combination, and the conversions
// between Matrix and the scene layer's single- and double-precision types.
#pragma once

#include "cad/geometry/matrix.h"
#include "cad/geometry/points.h"
#include "cad/geometry/vector_types.h"

#include <QPoint>

#include <memory>
#include <optional>

namespace cad {

// Builders; every result starts from the identity.
class TMatrixUtils
{
public:
    static std::unique_ptr<Matrix> Allocate_Matrix() { return std::make_unique<Matrix>(); }
    static void Deallocate_Matrix(std::unique_ptr<Matrix>& m) { m.reset(); }
    // The axes as the first three COLUMNS: p x M gives p's coordinates along the axes.
    static Matrix TransformationMatrix(const TPoint3D& aAxisx, const TPoint3D& aAxisy,
                                       const TPoint3D& aAxisz);
    // Counter-clockwise about Normalize(aAxis) for row vectors, as TPoint3D::Rotate.
    static Matrix RotateMatrix(long double AngleInRad, const TPoint3D& aAxis);
    static Matrix ScaleMatrix(const TPoint3D& p);
    static Matrix ScaleMatrix(double aFactor);
    static Matrix TranslateMatrix(const TPoint3D& aDirection);
};

// The older builders. Their rotations take the cosine and the sine and turn
// row vectors by -a (clockwise), unlike every other rotation of the engine.
class TMatrixUtilsLegacy : public TMatrixUtils
{
public:
    // The axes as the first three ROWS (the transpose of TransformationMatrix).
    static Matrix CreateTransformation(const TPoint3D& aAxisx, const TPoint3D& aAxisy,
                                       const TPoint3D& aAxisz);
    static Matrix XRotateMatrix(double cos_a, double sin_a);
    static Matrix YRotateMatrix(double cos_a, double sin_a);
    static Matrix ZRotateMatrix(double cos_a, double sin_a);
};

// M1 x M2 (M1 applied first) when both are given, else the one given, else none.
std::optional<Matrix> MatrixCombine(pMatrix M1, pMatrix M2);

TMatrix4f MatrixToGLMatrix(const Matrix& M);
TMatrix4d MatrixToGLDblMatrix(const Matrix& M);
Matrix GLMatrixToMatrix(const TMatrix4f& m);
TAffineVector Point3DToAffineVector(const TPoint3D& p);
TPoint3D GLVectorToPoint3D(const TVector4f& v);
// (0, 0, 1), respectively (1, 0, 0), passed as a point through the
// single-precision inverse of M and normalised; the axis itself on failure.
TPoint3D MatrixExtrusionDirection(const Matrix& M);
TPoint3D MatrixXAxisDirection(const Matrix& M);
// World to object coordinates of P by the arbitrary-axis rule, through the
// inverse of the frame's rows.
TPoint3D Point3DWcsToOcs(const TPoint3D& aOcsAxis, const TPoint3D& P);
void CopyPoint3D(const TPoint3D& src, TPoint3D& dst);
// Raise (lower) P's coordinates to Q's where Q's are larger (smaller).
void ScreenPointMax(QPoint& P, const QPoint& Q);
void ScreenPointMin(QPoint& P, const QPoint& Q);

namespace detail {
// Ax and Ay of the object coordinate system of the extrusion n by the
// arbitrary-axis rule (threshold 1/64). False for n = (0, 0, 1), whose frame
// is the identity.
bool ArbitraryAxes(const TPoint3D& n, TPoint3D& ax, TPoint3D& ay);
} // namespace detail

} // namespace cad
