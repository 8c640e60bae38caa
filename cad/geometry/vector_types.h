// The single- and double-precision vectors and 4 x 4 matrices that OpenGL and the scene layer
// take, shared by the geometry's conversions and the scene layer. Matrices transform row vectors,
// p' = p x M, with the translation in the fourth row; stored row after row, which is also OpenGL's
// memory order.
#pragma once

namespace cad {

struct TAffineVector
{
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const TAffineVector&) const = default;
};

struct TVector4f
{
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    TAffineVector xyz() const { return {x, y, z}; }
    bool operator==(const TVector4f&) const = default;
};

struct TMatrix4f
{
    // m[row][column]; a fresh matrix is the identity.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static TMatrix4f Identity() { return {}; }
    static TMatrix4f Zero() { return {{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}; }
    const float* data() const { return &m[0][0]; }
    float* data() { return &m[0][0]; }
    bool IsZero() const { return *this == Zero(); }
    bool operator==(const TMatrix4f&) const = default;
};

struct TMatrix4d
{
    // m[row][column]; a fresh matrix is the identity.
    double m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    const double* data() const { return &m[0][0]; }
    double* data() { return &m[0][0]; }
    bool operator==(const TMatrix4d&) const = default;
};

} // namespace cad
