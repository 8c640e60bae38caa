// Single-precision vectors, quaternions and 4 x 4 matrices of the scene layer,
// with the routines its objects, camera and arcball compute with. Matrices
// transform row vectors, p' = p x M, with the translation in the fourth row;
// stored row after row, which is also OpenGL's memory order.
#pragma once

#include "cad/geometry/vector_types.h"

namespace cad {

// Imaginary part x, y, z and real part w.
struct TQuaternion
{
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    bool operator==(const TQuaternion&) const = default;
};

TAffineVector operator+(const TAffineVector& a, const TAffineVector& b);
TAffineVector operator-(const TAffineVector& a, const TAffineVector& b);
TAffineVector operator*(const TAffineVector& a, float f);
float VectorDot(const TAffineVector& a, const TAffineVector& b);
TAffineVector VectorCrossProduct(const TAffineVector& a, const TAffineVector& b);
float VectorLength(const TAffineVector& v);
// v / |v|; the zero vector stays zero.
TAffineVector VectorNormalize(const TAffineVector& v);

// a x b: with row vectors p x (a x b) applies a first, then b.
TMatrix4f MatrixMultiply(const TMatrix4f& a, const TMatrix4f& b);
// (x, y, z, w) x M.
TVector4f VectorTransform(const TVector4f& v, const TMatrix4f& m);
// (x, y, z, 1) x M without the division by w.
TAffineVector VectorTransformPoint(const TAffineVector& v, const TMatrix4f& m);
// (x, y, z, 0) x M: directions, no translation.
TAffineVector VectorTransformDirection(const TAffineVector& v, const TMatrix4f& m);
// The inverse; false (and the identity) when |determinant| < epsilon.
bool MatrixInvert(const TMatrix4f& m, TMatrix4f& inverse, float epsilon = 1e-40f);
// The right-handed rotation through angle radians about the axis (normalised
// here), for row vectors.
TMatrix4f RotationMatrix(const TAffineVector& axis, float angle);
// Right-handed rotation of v through angle radians about the axis.
TAffineVector RotateAroundAxis(const TAffineVector& v, const TAffineVector& axis, float angle);

// The three routines the text layout finds the screen extents of laid-out text with.
// (x, y, z, 1) x m, then x, y and z divided by the computed w.
void Vec3TransformProjective(const TAffineVector& v, const TMatrix4f& m, TAffineVector& out);
// Each component of a becomes the larger of a's and b's.
void Vec3Max(TAffineVector& a, const TAffineVector& b);
// Each component of a becomes the smaller of a's and b's.
void Vec3Min(TAffineVector& a, const TAffineVector& b);

} // namespace cad
