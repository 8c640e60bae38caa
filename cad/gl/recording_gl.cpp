// GLFunctions that log every call, with a small model of the GL state.
#include "cad/gl/recording_gl.h"

#include "cad/gl/gl_state_cache.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace cad {

namespace {

using Matrix16 = std::array<float, 16>;

// Column-major identity. It holds the same sixteen values in either memory order and is the base
// of every fresh matrix stack.
Matrix16 identity16()
{
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

// a x b in GL's column-vector sense; both in GL's memory order.
Matrix16 mul16(const Matrix16& a, const Matrix16& b)
{
    Matrix16 r{};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            // Each entry is summed in double and rounded to float once, so the four terms lose
            // less precision than a float sum would.
            double s = 0;
            for (int k = 0; k < 4; ++k)
                s += double(a[std::size_t(k * 4 + row)]) * b[std::size_t(col * 4 + k)];
            r[std::size_t(col * 4 + row)] = float(s);
        }
    return r;
}

// Narrows sixteen floats or doubles into a float matrix with the order unchanged; m must point to
// at least 16 elements.
template <typename T> Matrix16 toMatrix16(const T* m)
{
    Matrix16 r;
    for (std::size_t i = 0; i < 16; ++i)
        r[i] = float(m[i]);
    return r;
}

// A null pointer yields an empty vector, so the log entry simply has no values. Otherwise exactly
// n elements are read and widened to double.
template <typename T> std::vector<double> values(const T* p, int n)
{
    std::vector<double> r;
    if (p)
        r.assign(p, p + n);
    return r;
}

// Gives how many floats the pointer-taking light, material, light-model, texture-environment and
// texture-generation calls read for pname. It is 4 for colours, positions and planes, 3 for
// GL_SPOT_DIRECTION and GL_COLOR_INDEXES, and 1 for any other name.
int lightValueCount(GLenum pname)
{
    switch (pname) {
    case GL_AMBIENT:
    case GL_DIFFUSE:
    case GL_SPECULAR:
    case GL_POSITION:
    case GL_EMISSION:
    case GL_AMBIENT_AND_DIFFUSE:
    case GL_LIGHT_MODEL_AMBIENT:
    case GL_TEXTURE_ENV_COLOR:
    case GL_OBJECT_PLANE:
    case GL_EYE_PLANE:
        return 4;
    case GL_SPOT_DIRECTION:
    case GL_COLOR_INDEXES:
        return 3;
    default:
        return 1;
    }
}

} // namespace

RecordingGL::RecordingGL()
{
    // Each of the three modes starts with a one-entry stack holding the identity, so the depth is
    // 1 and popping that entry is an underflow, as in GL. GL_DITHER is the capability GL enables
    // by default.
    for (GLenum mode : {GLenum(GL_MODELVIEW), GLenum(GL_PROJECTION), GLenum(GL_TEXTURE)})
        FStacks[mode] = {identity16()};
    FEnabled = {GL_DITHER};
}

// Copies matching calls in recorded order. The match is on the exact name, so glTranslatef and
// glTranslated are counted apart.
std::vector<GLCall> RecordingGL::callsNamed(std::string_view name) const
{
    std::vector<GLCall> r;
    for (const GLCall& c : FCalls)
        if (c.name == name)
            r.push_back(c);
    return r;
}

// Uses the same exact-name match as callsNamed, without copying the calls.
int RecordingGL::count(std::string_view name) const
{
    int n = 0;
    for (const GLCall& c : FCalls)
        n += c.name == name ? 1 : 0;
    return n;
}

// Writes one call per line, each with a trailing newline; an empty log gives an empty string.
std::string RecordingGL::text() const
{
    std::string s;
    for (const GLCall& c : FCalls)
        s += c.text() + "\n";
    return s;
}

int RecordingGL::matrixDepth(GLenum mode) const
{
    // find rather than operator[] keeps a const query from adding a stack, so an unknown mode
    // gives 0. The three seeded modes never drop below 1.
    auto it = FStacks.find(mode);
    return it == FStacks.end() ? 0 : int(it->second.size());
}

std::array<float, 16> RecordingGL::currentMatrix(GLenum mode) const
{
    auto it = FStacks.find(mode);
    // Returns the top of the stack, or the identity for a mode with no stack.
    return it == FStacks.end() ? identity16() : it->second.back();
}

void RecordingGL::log(const char* name, std::vector<double> args, const char* kinds)
{
    FCalls.push_back(GLCall{name, std::move(args), kinds});
}

void RecordingGL::error(GLenum code)
{
    // Keeps only the first error until glGetError reads and clears it; any error raised in between
    // is dropped.
    if (FFirstError == 0)
        FFirstError = code;
}

std::vector<std::array<float, 16>>& RecordingGL::stack(GLenum mode)
{
    // mode must be one of the three modes seeded in the constructor, since callers use back() and
    // operator[] gives an unseeded mode an empty stack. Callers pass FMatrixMode, which
    // glMatrixMode only ever sets to a seeded mode.
    return FStacks[mode];
}

void RecordingGL::multiply(const std::array<float, 16>& m)
{
    if (FCompiling)
        return; // a list only records its matrix calls
    // Right-multiplies the top, as GL does. After glTranslated then glScaled the top is T x S, so
    // a vertex is scaled first and translated after.
    auto& s = stack(FMatrixMode);
    s.back() = mul16(s.back(), m);
}

// ---- primitives

void RecordingGL::glBegin(GLenum mode)
{
    // A nested glBegin records GL_INVALID_OPERATION but is still logged and leaves the flag set.
    if (FInBegin)
        error(GL_INVALID_OPERATION);
    FInBegin = true;
    log("glBegin", {double(mode)}, "p");
}

void RecordingGL::glEnd()
{
    // glEnd without glBegin records the error; the flag is cleared either way.
    if (!FInBegin)
        error(GL_INVALID_OPERATION);
    FInBegin = false;
    log("glEnd", {}, "");
}

void RecordingGL::glVertex2f(GLfloat x, GLfloat y)
{
    log("glVertex2f", {x, y}, "nn");
}

void RecordingGL::glVertex2d(GLdouble x, GLdouble y)
{
    log("glVertex2d", {x, y}, "nn");
}

void RecordingGL::glVertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    log("glVertex3f", {x, y, z}, "nnn");
}

void RecordingGL::glVertex3d(GLdouble x, GLdouble y, GLdouble z)
{
    log("glVertex3d", {x, y, z}, "nnn");
}

void RecordingGL::glVertex3fv(const GLfloat* v)
{
    // values() reads three elements; a null v is logged with no values.
    log("glVertex3fv", values(v, 3), "nnn");
}

void RecordingGL::glVertex3dv(const GLdouble* v)
{
    log("glVertex3dv", values(v, 3), "nnn");
}

void RecordingGL::glVertex4f(GLfloat x, GLfloat y, GLfloat z, GLfloat w)
{
    log("glVertex4f", {x, y, z, w}, "nnnn");
}

void RecordingGL::glNormal3f(GLfloat x, GLfloat y, GLfloat z)
{
    log("glNormal3f", {x, y, z}, "nnn");
}

void RecordingGL::glNormal3d(GLdouble x, GLdouble y, GLdouble z)
{
    log("glNormal3d", {x, y, z}, "nnn");
}

void RecordingGL::glNormal3fv(const GLfloat* v)
{
    log("glNormal3fv", values(v, 3), "nnn");
}

void RecordingGL::glTexCoord2f(GLfloat s, GLfloat t)
{
    log("glTexCoord2f", {s, t}, "nn");
}

void RecordingGL::glTexCoord2d(GLdouble s, GLdouble t)
{
    log("glTexCoord2d", {s, t}, "nn");
}

void RecordingGL::glColor3f(GLfloat r, GLfloat g, GLfloat b)
{
    // The three-component form sets alpha to 1, as GL's current colour does.
    FColor = {r, g, b, 1};
    log("glColor3f", {r, g, b}, "nnn");
}

void RecordingGL::glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
    FColor = {r, g, b, a};
    log("glColor4f", {r, g, b, a}, "nnnn");
}

void RecordingGL::glColor4fv(const GLfloat* v)
{
    // A null v leaves the current colour unchanged but is still logged, with no values.
    if (v)
        FColor = {v[0], v[1], v[2], v[3]};
    log("glColor4fv", values(v, 4), "nnnn");
}

void RecordingGL::glColor3ub(GLubyte r, GLubyte g, GLubyte b)
{
    // Bytes map to [0, 1] by dividing by 255, so 255 gives 1.0 and 128 about 0.502. The log keeps
    // the raw byte values.
    FColor = {r / 255.0f, g / 255.0f, b / 255.0f, 1};
    log("glColor3ub", {double(r), double(g), double(b)}, "nnn");
}

void RecordingGL::glColor4ub(GLubyte r, GLubyte g, GLubyte b, GLubyte a)
{
    FColor = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    log("glColor4ub", {double(r), double(g), double(b), double(a)}, "nnnn");
}

void RecordingGL::glEdgeFlag(GLboolean flag)
{
    log("glEdgeFlag", {double(flag)}, "b");
}

void RecordingGL::glRectf(GLfloat x1, GLfloat y1, GLfloat x2, GLfloat y2)
{
    log("glRectf", {x1, y1, x2, y2}, "nnnn");
}

// ---- matrices

void RecordingGL::glMatrixMode(GLenum mode)
{
    // An unknown mode records GL_INVALID_ENUM and keeps the old mode. While a list is compiling,
    // the mode is logged but not applied, just as multiply() skips state during compilation.
    if (mode != GL_MODELVIEW && mode != GL_PROJECTION && mode != GL_TEXTURE)
        error(GL_INVALID_ENUM);
    else if (!FCompiling)
        FMatrixMode = mode;
    log("glMatrixMode", {double(mode)}, "e");
}

void RecordingGL::glPushMatrix()
{
    if (!FCompiling) {
        auto& s = stack(FMatrixMode);
        // The model's depth limits are 32 entries for model-view and 2 for projection and texture.
        // At the limit the push records GL_STACK_OVERFLOW and leaves the stack as it was.
        const std::size_t limit = FMatrixMode == GL_MODELVIEW ? 32 : 2;
        if (s.size() >= limit)
            error(GL_STACK_OVERFLOW);
        else
            s.push_back(s.back());
    }
    log("glPushMatrix", {}, "");
}

void RecordingGL::glPopMatrix()
{
    if (!FCompiling) {
        auto& s = stack(FMatrixMode);
        // The base entry is never popped, so the depth stays at least 1.
        if (s.size() <= 1)
            error(GL_STACK_UNDERFLOW);
        else
            s.pop_back();
    }
    log("glPopMatrix", {}, "");
}

void RecordingGL::glLoadIdentity()
{
    if (!FCompiling)
        stack(FMatrixMode).back() = identity16();
    log("glLoadIdentity", {}, "");
}

void RecordingGL::glLoadMatrixf(const GLfloat* m)
{
    // A null m changes nothing and is logged with no values.
    if (!FCompiling && m)
        stack(FMatrixMode).back() = toMatrix16(m);
    log("glLoadMatrixf", values(m, 16), "");
}

void RecordingGL::glLoadMatrixd(const GLdouble* m)
{
    if (!FCompiling && m)
        stack(FMatrixMode).back() = toMatrix16(m);
    log("glLoadMatrixd", values(m, 16), "");
}

void RecordingGL::glMultMatrixf(const GLfloat* m)
{
    // multiply() itself skips the state change while a list compiles; the call is logged either
    // way.
    if (m)
        multiply(toMatrix16(m));
    log("glMultMatrixf", values(m, 16), "");
}

void RecordingGL::glMultMatrixd(const GLdouble* m)
{
    if (m)
        multiply(toMatrix16(m));
    log("glMultMatrixd", values(m, 16), "");
}

void RecordingGL::glTranslatef(GLfloat x, GLfloat y, GLfloat z)
{
    // Reuses glTranslated's matrix work, then renames the entry glTranslated just appended
    // (logging is always its last step). The log therefore shows the float form, with the
    // arguments widened to double.
    glTranslated(x, y, z);
    FCalls.back().name = "glTranslatef";
}

void RecordingGL::glTranslated(GLdouble x, GLdouble y, GLdouble z)
{
    Matrix16 m = identity16();
    // The translation sits in elements 12 to 14, the fourth column in GL order. Translating the
    // identity by (1, 2, 3) leaves m[12..14] = 1, 2, 3.
    m[12] = float(x), m[13] = float(y), m[14] = float(z);
    multiply(m);
    log("glTranslated", {x, y, z}, "nnn");
}

void RecordingGL::glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z)
{
    glRotated(angle, x, y, z);
    FCalls.back().name = "glRotatef";
}

void RecordingGL::glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z)
{
    const double len = std::sqrt(x * x + y * y + z * z);
    // A zero-length axis leaves the matrix unchanged, but the call is still logged.
    if (len > 0) {
        const double ux = x / len, uy = y / len, uz = z / len;
        // Converts degrees to radians. For 90 degrees about z, c = 0 and s = 1, so column 0
        // becomes (0, 1, 0) and column 1 becomes (-1, 0, 0): x turns into y.
        const double a = angle * M_PI / 180, c = std::cos(a), s = std::sin(a), t = 1 - c;
        // The rotation matrix of the GL reference, stored column by column.
        const double m[16] = {t * ux * ux + c,
                              t * ux * uy + s * uz,
                              t * ux * uz - s * uy,
                              0,
                              t * ux * uy - s * uz,
                              t * uy * uy + c,
                              t * uy * uz + s * ux,
                              0,
                              t * ux * uz + s * uy,
                              t * uy * uz - s * ux,
                              t * uz * uz + c,
                              0,
                              0,
                              0,
                              0,
                              1};
        multiply(toMatrix16(m));
    }
    log("glRotated", {angle, x, y, z}, "nnnn");
}

void RecordingGL::glScalef(GLfloat x, GLfloat y, GLfloat z)
{
    glScaled(x, y, z);
    FCalls.back().name = "glScalef";
}

void RecordingGL::glScaled(GLdouble x, GLdouble y, GLdouble z)
{
    Matrix16 m = identity16();
    // Scale factors go on the diagonal, so glScaled(2, 1, 1) doubles x only.
    m[0] = float(x), m[5] = float(y), m[10] = float(z);
    multiply(m);
    log("glScaled", {x, y, z}, "nnn");
}

void RecordingGL::glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f)
{
    // Equal bounds would divide by zero, so the call records GL_INVALID_VALUE and leaves the
    // matrix as it was.
    if (l == r || b == t || n == f) {
        error(GL_INVALID_VALUE);
    } else {
        Matrix16 m{};
        // Maps [l, r] onto [-1, 1]. With l = 0 and r = 2, m[0] = 1 and m[12] = -1, so x = 0 goes
        // to -1 and x = 2 to 1.
        m[0] = float(2 / (r - l));
        m[5] = float(2 / (t - b));
        m[10] = float(-2 / (f - n));
        m[12] = float(-(r + l) / (r - l));
        m[13] = float(-(t + b) / (t - b));
        m[14] = float(-(f + n) / (f - n));
        m[15] = 1;
        multiply(m);
    }
    log("glOrtho", {l, r, b, t, n, f}, "nnnnnn");
}

void RecordingGL::glFrustum(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f)
{
    // Near and far must both be positive and each pair of bounds distinct; otherwise the call
    // records GL_INVALID_VALUE and changes nothing.
    if (n <= 0 || f <= 0 || l == r || b == t || n == f) {
        error(GL_INVALID_VALUE);
    } else {
        Matrix16 m{};
        m[0] = float(2 * n / (r - l));
        m[5] = float(2 * n / (t - b));
        m[8] = float((r + l) / (r - l));
        m[9] = float((t + b) / (t - b));
        m[10] = float(-(f + n) / (f - n));
        // m[11] = -1 with m[15] left at 0 puts -z into w for the perspective divide. With n = 1
        // and f = 3, m[10] = -2 and m[14] = -3, so eye z = -1 maps to -1 and z = -3 maps to 3/3 =
        // 1.
        m[11] = -1;
        m[14] = float(-2 * f * n / (f - n));
        multiply(m);
    }
    log("glFrustum", {l, r, b, t, n, f}, "nnnnnn");
}

// ---- attributes, capabilities and queries (queries are not logged)

void RecordingGL::glPushAttrib(GLbitfield mask)
{
    if (!FCompiling) {
        // The depth limit is 16. Each entry keeps the mask together with a full copy of the
        // enabled set, whatever groups the mask names.
        if (FAttribStack.size() >= 16)
            error(GL_STACK_OVERFLOW);
        else
            FAttribStack.emplace_back(mask, FEnabled);
    }
    log("glPushAttrib", {double(mask)}, "x");
}

void RecordingGL::glPopAttrib()
{
    if (!FCompiling) {
        if (FAttribStack.empty()) {
            error(GL_STACK_UNDERFLOW);
        } else {
            // The structured binding copies the pair, which must happen before pop_back destroys
            // it.
            auto [mask, saved] = FAttribStack.back();
            FAttribStack.pop_back();
            // The union of saved and current caps catches a cap enabled after the push. Each cap
            // for which AttribGroupCovers(mask, cap) holds goes back to its saved state, so a
            // covered cap enabled since the push is erased. Caps the mask does not cover keep
            // their current state.
            std::set<GLenum> caps = saved;
            caps.insert(FEnabled.begin(), FEnabled.end());
            for (GLenum cap : caps)
                if (AttribGroupCovers(mask, cap)) {
                    if (saved.count(cap))
                        FEnabled.insert(cap);
                    else
                        FEnabled.erase(cap);
                }
        }
    }
    log("glPopAttrib", {}, "");
}

void RecordingGL::glEnable(GLenum cap)
{
    // Capability changes are logged but not applied while a list is compiling.
    if (!FCompiling)
        FEnabled.insert(cap);
    log("glEnable", {double(cap)}, "e");
}

void RecordingGL::glDisable(GLenum cap)
{
    if (!FCompiling)
        FEnabled.erase(cap);
    log("glDisable", {double(cap)}, "e");
}

GLboolean RecordingGL::glIsEnabled(GLenum cap)
{
    return enabled(cap) ? GL_TRUE : GL_FALSE;
}

void RecordingGL::glGetIntegerv(GLenum pname, GLint* params)
{
    // A null params is ignored, and a name not handled here writes a single 0.
    if (!params)
        return;
    switch (pname) {
    case GL_VIEWPORT:
        std::memcpy(params, FViewport.data(), sizeof FViewport);
        break;
    case GL_MATRIX_MODE:
        *params = GLint(FMatrixMode);
        break;
    case GL_MODELVIEW_STACK_DEPTH:
        *params = matrixDepth(GL_MODELVIEW);
        break;
    case GL_PROJECTION_STACK_DEPTH:
        *params = matrixDepth(GL_PROJECTION);
        break;
    case GL_ATTRIB_STACK_DEPTH:
        *params = attribDepth();
        break;
    // Reports the list being compiled, or 0 when none is, since FCompiling holds that list's name.
    case GL_LIST_INDEX:
        *params = GLint(FCompiling);
        break;
    case GL_MAX_TEXTURE_SIZE:
        *params = FMaxTextureSize;
        break;
    default:
        *params = 0;
    }
}

void RecordingGL::glGetFloatv(GLenum pname, GLfloat* params)
{
    if (!params)
        return;
    switch (pname) {
    case GL_MODELVIEW_MATRIX:
    case GL_PROJECTION_MATRIX:
    case GL_TEXTURE_MATRIX: {
        // Matrices come out as 16 floats in column-major order.
        const GLenum mode = pname == GL_MODELVIEW_MATRIX    ? GL_MODELVIEW
                            : pname == GL_PROJECTION_MATRIX ? GL_PROJECTION
                                                            : GL_TEXTURE;
        const auto m = currentMatrix(mode);
        std::memcpy(params, m.data(), sizeof m);
        break;
    }
    case GL_CURRENT_COLOR:
        std::memcpy(params, FColor.data(), sizeof FColor);
        break;
    case GL_LINE_WIDTH:
        *params = FLineWidth;
        break;
    case GL_VIEWPORT:
        for (int i = 0; i < 4; ++i)
            params[i] = GLfloat(FViewport[std::size_t(i)]);
        break;
    default:
        *params = 0;
    }
}

void RecordingGL::glGetDoublev(GLenum pname, GLdouble* params)
{
    if (!params)
        return;
    // Reads through glGetFloatv, so values pass through float precision. f is zeroed, so unhandled
    // names still give 0.
    GLfloat f[16] = {};
    glGetFloatv(pname, f);
    // How many values to copy, matching what glGetFloatv wrote: 16 for a matrix, 4 for colour or
    // viewport, else 1. The caller's buffer must hold that many.
    const int n =
        (pname == GL_MODELVIEW_MATRIX || pname == GL_PROJECTION_MATRIX || pname == GL_TEXTURE_MATRIX) ? 16
        : (pname == GL_CURRENT_COLOR || pname == GL_VIEWPORT)                                         ? 4
                                                                                                      : 1;
    for (int i = 0; i < n; ++i)
        params[i] = f[i];
}

const GLubyte* RecordingGL::glGetString(GLenum name)
{
    // Static arrays keep the returned pointers valid for the program's life. Vendor and renderer
    // share one string, and any other name gets an empty one.
    static const GLubyte renderer[] = "RecordingGL";
    static const GLubyte version[] = "2.1 RecordingGL";
    static const GLubyte empty[] = "";
    switch (name) {
    case GL_RENDERER:
    case GL_VENDOR:
        return renderer;
    case GL_VERSION:
        return version;
    default:
        return empty;
    }
}

GLenum RecordingGL::glGetError()
{
    // Returns the first recorded error, or 0 when there is none, and clears it so later errors are
    // recorded afresh.
    const GLenum e = FFirstError;
    FFirstError = 0;
    return e;
}

void RecordingGL::glFlush()
{
    log("glFlush", {}, "");
}

void RecordingGL::glFinish()
{
    log("glFinish", {}, "");
}

// ---- rasterisation state

void RecordingGL::glPolygonMode(GLenum face, GLenum mode)
{
    log("glPolygonMode", {double(face), double(mode)}, "ee");
}

void RecordingGL::glPolygonOffset(GLfloat factor, GLfloat units)
{
    log("glPolygonOffset", {factor, units}, "nn");
}

void RecordingGL::glLineWidth(GLfloat width)
{
    // Like the capabilities, the line width is recorded only outside list compilation.
    if (!FCompiling)
        FLineWidth = width;
    log("glLineWidth", {width}, "n");
}

void RecordingGL::glPointSize(GLfloat size)
{
    log("glPointSize", {size}, "n");
}

void RecordingGL::glLineStipple(GLint factor, GLushort pattern)
{
    log("glLineStipple", {double(factor), double(pattern)}, "nx");
}

// Only the call is logged; the mask's contents are not copied.
void RecordingGL::glPolygonStipple(const GLubyte*)
{
    log("glPolygonStipple", {}, "");
}

void RecordingGL::glShadeModel(GLenum mode)
{
    log("glShadeModel", {double(mode)}, "e");
}

void RecordingGL::glCullFace(GLenum mode)
{
    log("glCullFace", {double(mode)}, "e");
}

void RecordingGL::glFrontFace(GLenum mode)
{
    log("glFrontFace", {double(mode)}, "e");
}

void RecordingGL::glHint(GLenum target, GLenum mode)
{
    log("glHint", {double(target), double(mode)}, "ee");
}

// ---- fragment operations and buffers

void RecordingGL::glBlendFunc(GLenum sfactor, GLenum dfactor)
{
    log("glBlendFunc", {double(sfactor), double(dfactor)}, "ff");
}

void RecordingGL::glAlphaFunc(GLenum func, GLclampf ref)
{
    log("glAlphaFunc", {double(func), ref}, "en");
}

void RecordingGL::glDepthFunc(GLenum func)
{
    log("glDepthFunc", {double(func)}, "e");
}

void RecordingGL::glDepthMask(GLboolean flag)
{
    log("glDepthMask", {double(flag)}, "b");
}

void RecordingGL::glDepthRange(GLclampd zNear, GLclampd zFar)
{
    log("glDepthRange", {zNear, zFar}, "nn");
}

void RecordingGL::glColorMask(GLboolean r, GLboolean g, GLboolean b, GLboolean a)
{
    log("glColorMask", {double(r), double(g), double(b), double(a)}, "bbbb");
}

void RecordingGL::glStencilFunc(GLenum func, GLint ref, GLuint mask)
{
    log("glStencilFunc", {double(func), double(ref), double(mask)}, "enx");
}

void RecordingGL::glStencilOp(GLenum fail, GLenum zfail, GLenum zpass)
{
    log("glStencilOp", {double(fail), double(zfail), double(zpass)}, "eee");
}

void RecordingGL::glStencilMask(GLuint mask)
{
    log("glStencilMask", {double(mask)}, "x");
}

void RecordingGL::glScissor(GLint x, GLint y, GLsizei width, GLsizei height)
{
    log("glScissor", {double(x), double(y), double(width), double(height)}, "nnnn");
}

void RecordingGL::glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    // Negative sizes record GL_INVALID_VALUE and keep the old viewport; a size of zero is
    // accepted.
    if (width < 0 || height < 0)
        error(GL_INVALID_VALUE);
    else
        FViewport = {x, y, width, height};
    log("glViewport", {double(x), double(y), double(width), double(height)}, "nnnn");
}

void RecordingGL::glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a)
{
    log("glClearColor", {r, g, b, a}, "nnnn");
}

void RecordingGL::glClearDepth(GLclampd depth)
{
    log("glClearDepth", {depth}, "n");
}

void RecordingGL::glClearStencil(GLint s)
{
    log("glClearStencil", {double(s)}, "n");
}

void RecordingGL::glClear(GLbitfield mask)
{
    log("glClear", {double(mask)}, "x");
}

void RecordingGL::glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                               GLvoid* pixels)
{
    // Nothing is drawn here: the pixels read back are all zero.
    int components = 4;
    // Components per pixel: 3 for RGB and BGR, 1 for the single-channel formats listed, else 4.
    if (format == GL_RGB || format == GL_BGR)
        components = 3;
    else if (format == GL_DEPTH_COMPONENT || format == GL_STENCIL_INDEX || format == GL_RED ||
             format == GL_GREEN || format == GL_BLUE || format == GL_ALPHA || format == GL_LUMINANCE)
        components = 1;
    // Bytes per component: 4 for float and 32-bit integers, 2 for shorts, 1 otherwise.
    const int size = type == GL_FLOAT || type == GL_UNSIGNED_INT || type == GL_INT ? 4
                     : type == GL_UNSIGNED_SHORT || type == GL_SHORT               ? 2
                                                                                   : 1;
    // Zeroes width * height * components * size bytes, taking rows as tightly packed. A 10 x 5
    // GL_RGB, GL_UNSIGNED_BYTE read clears 150 bytes. Empty or null requests write nothing.
    if (pixels && width > 0 && height > 0)
        std::memset(pixels, 0, std::size_t(width) * std::size_t(height) * std::size_t(components * size));
    log("glReadPixels", {double(x), double(y), double(width), double(height), double(format), double(type)},
        "nnnnee");
}

void RecordingGL::glPixelStorei(GLenum pname, GLint param)
{
    log("glPixelStorei", {double(pname), double(param)}, "en");
}

void RecordingGL::glRasterPos3f(GLfloat x, GLfloat y, GLfloat z)
{
    log("glRasterPos3f", {x, y, z}, "nnn");
}

void RecordingGL::glDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type, const GLvoid*)
{
    log("glDrawPixels", {double(width), double(height), double(format), double(type)}, "nnee");
}

void RecordingGL::glClipPlane(GLenum plane, const GLdouble* equation)
{
    std::vector<double> args{double(plane)};
    // A null equation logs the plane alone.
    const auto eq = values(equation, 4);
    args.insert(args.end(), eq.begin(), eq.end());
    log("glClipPlane", std::move(args), "ennnn");
}

// ---- lighting and materials

void RecordingGL::glLightf(GLenum light, GLenum pname, GLfloat param)
{
    log("glLightf", {double(light), double(pname), param}, "een");
}

void RecordingGL::glLightfv(GLenum light, GLenum pname, const GLfloat* params)
{
    std::vector<double> args{double(light), double(pname)};
    // The values follow the two enums, so GL_POSITION logs the light, the pname and four floats.
    // kinds covers only the enums.
    const auto v = values(params, lightValueCount(pname));
    args.insert(args.end(), v.begin(), v.end());
    log("glLightfv", std::move(args), "ee");
}

void RecordingGL::glLightModeli(GLenum pname, GLint param)
{
    log("glLightModeli", {double(pname), double(param)}, "en");
}

void RecordingGL::glLightModelfv(GLenum pname, const GLfloat* params)
{
    std::vector<double> args{double(pname)};
    const auto v = values(params, lightValueCount(pname));
    args.insert(args.end(), v.begin(), v.end());
    log("glLightModelfv", std::move(args), "e");
}

void RecordingGL::glMaterialf(GLenum face, GLenum pname, GLfloat param)
{
    log("glMaterialf", {double(face), double(pname), param}, "een");
}

void RecordingGL::glMaterialfv(GLenum face, GLenum pname, const GLfloat* params)
{
    std::vector<double> args{double(face), double(pname)};
    const auto v = values(params, lightValueCount(pname));
    args.insert(args.end(), v.begin(), v.end());
    log("glMaterialfv", std::move(args), "ee");
}

void RecordingGL::glColorMaterial(GLenum face, GLenum mode)
{
    log("glColorMaterial", {double(face), double(mode)}, "ee");
}

// ---- display lists

GLuint RecordingGL::glGenLists(GLsizei range)
{
    // Names are handed out consecutively from FNextList: if it is 5, glGenLists(3) returns 5 and
    // the next call starts at 8. A range of 0 or less returns 0 and reserves nothing.
    const GLuint first = range > 0 ? FNextList : 0;
    if (range > 0)
        FNextList += GLuint(range);
    log("glGenLists", {double(range)}, "n");
    return first;
}

void RecordingGL::glNewList(GLuint list, GLenum mode)
{
    // Nesting or list 0 records GL_INVALID_OPERATION. Otherwise FCompiling holds the list name,
    // and a non-zero value means a list is compiling. The mode is not checked.
    if (FCompiling || list == 0)
        error(GL_INVALID_OPERATION);
    else
        FCompiling = list;
    log("glNewList", {double(list), double(mode)}, "ne");
}

void RecordingGL::glEndList()
{
    if (!FCompiling)
        error(GL_INVALID_OPERATION);
    // Cleared even after an error, so a stray glEndList cannot leave compilation on.
    FCompiling = 0;
    log("glEndList", {}, "");
}

void RecordingGL::glCallList(GLuint list)
{
    // Lists are not replayed, so state changes made inside a compiled list never reach the model.
    log("glCallList", {double(list)}, "n");
}

void RecordingGL::glCallLists(GLsizei n, GLenum type, const GLvoid* lists)
{
    std::vector<double> args{double(n), double(type)};
    // Names are decoded only for the four integer types handled here. Other types, or a null
    // lists, log just n and type. The glListBase value is not added to the names.
    for (GLsizei i = 0; lists && i < n; ++i) {
        switch (type) {
        case GL_UNSIGNED_BYTE:
            args.push_back(static_cast<const GLubyte*>(lists)[i]);
            break;
        case GL_UNSIGNED_SHORT:
            args.push_back(static_cast<const GLushort*>(lists)[i]);
            break;
        case GL_UNSIGNED_INT:
            args.push_back(static_cast<const GLuint*>(lists)[i]);
            break;
        case GL_INT:
            args.push_back(static_cast<const GLint*>(lists)[i]);
            break;
        default:
            break;
        }
    }
    log("glCallLists", std::move(args), "ne");
}

void RecordingGL::glListBase(GLuint base)
{
    log("glListBase", {double(base)}, "n");
}

void RecordingGL::glDeleteLists(GLuint list, GLsizei range)
{
    log("glDeleteLists", {double(list), double(range)}, "nn");
}

// ---- selection

void RecordingGL::glSelectBuffer(GLsizei size, GLuint*)
{
    log("glSelectBuffer", {double(size)}, "n");
}

GLint RecordingGL::glRenderMode(GLenum mode)
{
    // Always returns 0, so leaving selection mode reports no hits, and the select buffer is never
    // written.
    log("glRenderMode", {double(mode)}, "e");
    return 0;
}

void RecordingGL::glInitNames()
{
    log("glInitNames", {}, "");
}

void RecordingGL::glLoadName(GLuint name)
{
    log("glLoadName", {double(name)}, "n");
}

void RecordingGL::glPushName(GLuint name)
{
    log("glPushName", {double(name)}, "n");
}

void RecordingGL::glPopName()
{
    log("glPopName", {}, "");
}

// ---- textures

void RecordingGL::glGenTextures(GLsizei n, GLuint* textures)
{
    // Hands out consecutive names from FNextTexture; the log keeps only n, not the names.
    for (GLsizei i = 0; textures && i < n; ++i)
        textures[i] = FNextTexture++;
    log("glGenTextures", {double(n)}, "n");
}

void RecordingGL::glDeleteTextures(GLsizei n, const GLuint* textures)
{
    std::vector<double> args{double(n)};
    // The deleted names are logged after n; nothing else is tracked.
    for (GLsizei i = 0; textures && i < n; ++i)
        args.push_back(textures[i]);
    log("glDeleteTextures", std::move(args), "n");
}

void RecordingGL::glBindTexture(GLenum target, GLuint texture)
{
    log("glBindTexture", {double(target), double(texture)}, "en");
}

void RecordingGL::glTexImage2D(GLenum target, GLint level, GLint internalformat, GLsizei width,
                               GLsizei height, GLint border, GLenum format, GLenum type, const GLvoid*)
{
    log("glTexImage2D",
        {double(target), double(level), double(internalformat), double(width), double(height), double(border),
         double(format), double(type)},
        "enennnee");
}

void RecordingGL::glCopyTexImage2D(GLenum target, GLint level, GLenum internalformat, GLint x, GLint y,
                                   GLsizei width, GLsizei height, GLint border)
{
    log("glCopyTexImage2D",
        {double(target), double(level), double(internalformat), double(x), double(y), double(width),
         double(height), double(border)},
        "enennnnn");
}

void RecordingGL::glTexParameteri(GLenum target, GLenum pname, GLint param)
{
    log("glTexParameteri", {double(target), double(pname), double(param)}, "eee");
}

void RecordingGL::glTexEnvi(GLenum target, GLenum pname, GLint param)
{
    log("glTexEnvi", {double(target), double(pname), double(param)}, "eee");
}

void RecordingGL::glTexEnvfv(GLenum target, GLenum pname, const GLfloat* params)
{
    std::vector<double> args{double(target), double(pname)};
    const auto v = values(params, lightValueCount(pname));
    args.insert(args.end(), v.begin(), v.end());
    log("glTexEnvfv", std::move(args), "ee");
}

void RecordingGL::glTexGeni(GLenum coord, GLenum pname, GLint param)
{
    log("glTexGeni", {double(coord), double(pname), double(param)}, "eee");
}

void RecordingGL::glTexGenfv(GLenum coord, GLenum pname, const GLfloat* params)
{
    std::vector<double> args{double(coord), double(pname)};
    const auto v = values(params, lightValueCount(pname));
    args.insert(args.end(), v.begin(), v.end());
    log("glTexGenfv", std::move(args), "ee");
}

// ---- occlusion queries: no fragment is ever drawn here

void RecordingGL::glGenQueries(GLsizei n, GLuint* ids)
{
    // Uses the same consecutive scheme as textures, counting from FNextQuery.
    for (GLsizei i = 0; ids && i < n; ++i)
        ids[i] = FNextQuery++;
    log("glGenQueries", {double(n)}, "n");
}

void RecordingGL::glDeleteQueries(GLsizei n, const GLuint*)
{
    log("glDeleteQueries", {double(n)}, "n");
}

void RecordingGL::glBeginQuery(GLenum target, GLuint id)
{
    log("glBeginQuery", {double(target), double(id)}, "en");
}

void RecordingGL::glEndQuery(GLenum target)
{
    log("glEndQuery", {double(target)}, "e");
}

void RecordingGL::glGetQueryObjectuiv(GLuint, GLenum pname, GLuint* params)
{
    // Every query reports its result as available at once and returns FQuerySamples as its sample
    // count, whatever the id. Any other pname gives 0.
    if (params)
        *params = pname == GL_QUERY_RESULT_AVAILABLE ? 1 : pname == GL_QUERY_RESULT ? FQuerySamples : 0;
}

// ---- GLU quadrics, logged with their parameters

void RecordingGL::gluCylinder(const TGLQuadricParams& q, GLdouble base, GLdouble top, GLdouble height,
                              GLint slices, GLint stacks)
{
    // The four quadric settings lead the values, followed by the geometry; kinds covers only those
    // first four.
    log("gluCylinder",
        {double(q.drawStyle), double(q.normals), double(q.orientation), double(q.texture), base, top, height,
         double(slices), double(stacks)},
        "eeeb");
}

void RecordingGL::gluDisk(const TGLQuadricParams& q, GLdouble inner, GLdouble outer, GLint slices,
                          GLint loops)
{
    log("gluDisk",
        {double(q.drawStyle), double(q.normals), double(q.orientation), double(q.texture), inner, outer,
         double(slices), double(loops)},
        "eeeb");
}

void RecordingGL::gluPartialDisk(const TGLQuadricParams& q, GLdouble inner, GLdouble outer, GLint slices,
                                 GLint loops, GLdouble start, GLdouble sweep)
{
    log("gluPartialDisk",
        {double(q.drawStyle), double(q.normals), double(q.orientation), double(q.texture), inner, outer,
         double(slices), double(loops), start, sweep},
        "eeeb");
}

void RecordingGL::gluSphere(const TGLQuadricParams& q, GLdouble radius, GLint slices, GLint stacks)
{
    log("gluSphere",
        {double(q.drawStyle), double(q.normals), double(q.orientation), double(q.texture), radius,
         double(slices), double(stacks)},
        "eeeb");
}

} // namespace cad
