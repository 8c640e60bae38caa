// Recorded GL calls grouped into primitives: the glBegin mode, the vertices up to glEnd and the
// last normal sent before or inside the primitive.
#pragma once

#include "cad/geometry/points.h"
#include "cad/gl/recording_gl.h"

#include <array>
#include <vector>

namespace cad::test {

// One glBegin/glEnd group as rebuilt from the recorded calls.
struct Primitive
{
    GLenum mode = 0;
    std::vector<TPoint3D> vertices;
    // Stays a default TPoint3D when no normal came before the primitive.
    TPoint3D normal;
};

inline std::vector<Primitive> Primitives(const std::vector<GLCall>& calls)
{
    std::vector<Primitive> result;
    // The last normal seen so far, carried over into every later primitive.
    TPoint3D normal;
    bool open = false;
    for (const GLCall& c : calls) {
        // Takes the double and float variants alike.
        if (c.name == "glNormal3d" || c.name == "glNormal3f") {
            normal = {c.args[0], c.args[1], c.args[2]};
            // A normal inside an open primitive replaces that primitive's normal, so the last one
            // wins.
            if (open)
                result.back().normal = normal;
        } else if (c.name == "glBegin") {
            result.push_back({GLenum(c.args[0]), {}, normal});
            open = true;
        } else if (c.name == "glEnd") {
            open = false;
        } else if (open && (c.name == "glVertex3d" || c.name == "glVertex3f")) {
            result.back().vertices.push_back({c.args[0], c.args[1], c.args[2]});
        }
    }
    return result;
}

// Keeps only the primitives drawn in the given mode, in their recorded order.
inline std::vector<Primitive> OfMode(const std::vector<Primitive>& all, GLenum mode)
{
    std::vector<Primitive> result;
    for (const Primitive& p : all)
        if (p.mode == mode)
            result.push_back(p);
    return result;
}

// The triangles of a triangle primitive, strips and fans unfolded.
inline std::vector<std::array<TPoint3D, 3>> Triangles(const Primitive& p)
{
    std::vector<std::array<TPoint3D, 3>> result;
    const auto& v = p.vertices;
    // Takes whole groups of three; any leftover vertices are ignored, so 7 vertices give 2
    // triangles.
    if (p.mode == GL_TRIANGLES)
        for (std::size_t i = 0; i + 2 < v.size(); i += 3)
            result.push_back({v[i], v[i + 1], v[i + 2]});
    // Each run of three consecutive vertices is taken in listed order, so n vertices give n - 2
    // triangles.
    if (p.mode == GL_TRIANGLE_STRIP)
        for (std::size_t i = 0; i + 2 < v.size(); ++i)
            result.push_back({v[i], v[i + 1], v[i + 2]});
    // The first vertex with each following pair, so 5 vertices give 3 triangles.
    if (p.mode == GL_TRIANGLE_FAN)
        for (std::size_t i = 1; i + 1 < v.size(); ++i)
            result.push_back({v[0], v[i], v[i + 1]});
    // Modes other than the three triangle modes give an empty list.
    return result;
}

} // namespace cad::test
