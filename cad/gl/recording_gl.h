// GLFunctions that log every call instead of drawing, with a small model of
// the GL state (matrix and attribute stacks, capabilities, viewport, list and
// texture names), so geometry and render passes are tested without a context.
#pragma once

#include "cad/gl/gl_functions.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace cad {

// One logged call: the function's name and its arguments as numbers (arrays
// flattened in order; enumerations by value).
struct GLCall
{
    std::string name;
    std::vector<double> args;
    // How each argument prints: n number, e enumeration, p primitive mode,
    // f blend factor, x bit mask, b boolean.
    std::string kinds;

    // "glBegin(GL_LINES)", "glVertex3f(1, 2.5, 0)".
    std::string text() const;
};

// The name of a GL or GLU enumeration value ("GL_DEPTH_TEST"), or its
// hexadecimal form when it has none here.
std::string glEnumName(GLenum value);

class RecordingGL final : public GLFunctions
{
public:
    RecordingGL();

    const std::vector<GLCall>& calls() const { return FCalls; }
    void clear() { FCalls.clear(); }
    // The calls of one function, in order.
    std::vector<GLCall> callsNamed(std::string_view name) const;
    int count(std::string_view name) const;
    // Every call's text, one a line.
    std::string text() const;

    // ---- the modelled state
    // The first error a real context would have raised (stack under- or
    // overflow, glEnd without glBegin, nested or unopened lists); 0 for none.
    GLenum firstError() const { return FFirstError; }
    int matrixDepth(GLenum mode) const;
    int attribDepth() const { return int(FAttribStack.size()); }
    // The current matrix of that mode, in GL's memory order.
    std::array<float, 16> currentMatrix(GLenum mode) const;
    bool enabled(GLenum cap) const { return FEnabled.count(cap) != 0; }
    bool insideBeginEnd() const { return FInBegin; }
    bool compilingList() const { return FCompiling != 0; }
    void setOcclusionQueries(bool offered) { FOcclusionQueries = offered; }
    bool hasOcclusionQueries() const override { return FOcclusionQueries; }
    // What every occlusion query counts (0 unless set).
    void setQuerySamples(GLuint samples) { FQuerySamples = samples; }
    // What GL_MAX_TEXTURE_SIZE reports; 1024 unless set.
    void setMaxTextureSize(GLint size) { FMaxTextureSize = size; }

    // ---- primitives
    void glBegin(GLenum mode) override;
    void glEnd() override;
    void glVertex2f(GLfloat x, GLfloat y) override;
    void glVertex2d(GLdouble x, GLdouble y) override;
    void glVertex3f(GLfloat x, GLfloat y, GLfloat z) override;
    void glVertex3d(GLdouble x, GLdouble y, GLdouble z) override;
    void glVertex3fv(const GLfloat* v) override;
    void glVertex3dv(const GLdouble* v) override;
    void glVertex4f(GLfloat x, GLfloat y, GLfloat z, GLfloat w) override;
    void glNormal3f(GLfloat x, GLfloat y, GLfloat z) override;
    void glNormal3d(GLdouble x, GLdouble y, GLdouble z) override;
    void glNormal3fv(const GLfloat* v) override;
    void glTexCoord2f(GLfloat s, GLfloat t) override;
    void glTexCoord2d(GLdouble s, GLdouble t) override;
    void glColor3f(GLfloat r, GLfloat g, GLfloat b) override;
    void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) override;
    void glColor4fv(const GLfloat* v) override;
    void glColor3ub(GLubyte r, GLubyte g, GLubyte b) override;
    void glColor4ub(GLubyte r, GLubyte g, GLubyte b, GLubyte a) override;
    void glEdgeFlag(GLboolean flag) override;
    void glRectf(GLfloat x1, GLfloat y1, GLfloat x2, GLfloat y2) override;

    // ---- matrices
    void glMatrixMode(GLenum mode) override;
    void glPushMatrix() override;
    void glPopMatrix() override;
    void glLoadIdentity() override;
    void glLoadMatrixf(const GLfloat* m) override;
    void glLoadMatrixd(const GLdouble* m) override;
    void glMultMatrixf(const GLfloat* m) override;
    void glMultMatrixd(const GLdouble* m) override;
    void glTranslatef(GLfloat x, GLfloat y, GLfloat z) override;
    void glTranslated(GLdouble x, GLdouble y, GLdouble z) override;
    void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) override;
    void glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) override;
    void glScalef(GLfloat x, GLfloat y, GLfloat z) override;
    void glScaled(GLdouble x, GLdouble y, GLdouble z) override;
    void glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) override;
    void glFrustum(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) override;

    // ---- attributes, capabilities and queries
    void glPushAttrib(GLbitfield mask) override;
    void glPopAttrib() override;
    void glEnable(GLenum cap) override;
    void glDisable(GLenum cap) override;
    GLboolean glIsEnabled(GLenum cap) override;
    void glGetIntegerv(GLenum pname, GLint* params) override;
    void glGetFloatv(GLenum pname, GLfloat* params) override;
    void glGetDoublev(GLenum pname, GLdouble* params) override;
    const GLubyte* glGetString(GLenum name) override;
    GLenum glGetError() override;
    void glFlush() override;
    void glFinish() override;

    // ---- rasterisation state
    void glPolygonMode(GLenum face, GLenum mode) override;
    void glPolygonOffset(GLfloat factor, GLfloat units) override;
    void glLineWidth(GLfloat width) override;
    void glPointSize(GLfloat size) override;
    void glLineStipple(GLint factor, GLushort pattern) override;
    void glPolygonStipple(const GLubyte* mask) override;
    void glShadeModel(GLenum mode) override;
    void glCullFace(GLenum mode) override;
    void glFrontFace(GLenum mode) override;
    void glHint(GLenum target, GLenum mode) override;

    // ---- fragment operations and buffers
    void glBlendFunc(GLenum sfactor, GLenum dfactor) override;
    void glAlphaFunc(GLenum func, GLclampf ref) override;
    void glDepthFunc(GLenum func) override;
    void glDepthMask(GLboolean flag) override;
    void glDepthRange(GLclampd zNear, GLclampd zFar) override;
    void glColorMask(GLboolean r, GLboolean g, GLboolean b, GLboolean a) override;
    void glStencilFunc(GLenum func, GLint ref, GLuint mask) override;
    void glStencilOp(GLenum fail, GLenum zfail, GLenum zpass) override;
    void glStencilMask(GLuint mask) override;
    void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) override;
    void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) override;
    void glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) override;
    void glClearDepth(GLclampd depth) override;
    void glClearStencil(GLint s) override;
    void glClear(GLbitfield mask) override;
    void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                      GLvoid* pixels) override;
    void glPixelStorei(GLenum pname, GLint param) override;
    void glRasterPos3f(GLfloat x, GLfloat y, GLfloat z) override;
    void glDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type,
                      const GLvoid* pixels) override;
    void glClipPlane(GLenum plane, const GLdouble* equation) override;

    // ---- lighting and materials
    void glLightf(GLenum light, GLenum pname, GLfloat param) override;
    void glLightfv(GLenum light, GLenum pname, const GLfloat* params) override;
    void glLightModeli(GLenum pname, GLint param) override;
    void glLightModelfv(GLenum pname, const GLfloat* params) override;
    void glMaterialf(GLenum face, GLenum pname, GLfloat param) override;
    void glMaterialfv(GLenum face, GLenum pname, const GLfloat* params) override;
    void glColorMaterial(GLenum face, GLenum mode) override;

    // ---- display lists
    GLuint glGenLists(GLsizei range) override;
    void glNewList(GLuint list, GLenum mode) override;
    void glEndList() override;
    void glCallList(GLuint list) override;
    void glCallLists(GLsizei n, GLenum type, const GLvoid* lists) override;
    void glListBase(GLuint base) override;
    void glDeleteLists(GLuint list, GLsizei range) override;

    // ---- selection (picking names)
    void glSelectBuffer(GLsizei size, GLuint* buffer) override;
    GLint glRenderMode(GLenum mode) override;
    void glInitNames() override;
    void glLoadName(GLuint name) override;
    void glPushName(GLuint name) override;
    void glPopName() override;

    // ---- textures
    void glGenTextures(GLsizei n, GLuint* textures) override;
    void glDeleteTextures(GLsizei n, const GLuint* textures) override;
    void glBindTexture(GLenum target, GLuint texture) override;
    void glTexImage2D(GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height,
                      GLint border, GLenum format, GLenum type, const GLvoid* pixels) override;
    void glCopyTexImage2D(GLenum target, GLint level, GLenum internalformat, GLint x, GLint y, GLsizei width,
                          GLsizei height, GLint border) override;
    void glTexParameteri(GLenum target, GLenum pname, GLint param) override;
    void glTexEnvi(GLenum target, GLenum pname, GLint param) override;
    void glTexEnvfv(GLenum target, GLenum pname, const GLfloat* params) override;
    void glTexGeni(GLenum coord, GLenum pname, GLint param) override;
    void glTexGenfv(GLenum coord, GLenum pname, const GLfloat* params) override;

    // ---- occlusion queries (only when hasOcclusionQueries())
    void glGenQueries(GLsizei n, GLuint* ids) override;
    void glDeleteQueries(GLsizei n, const GLuint* ids) override;
    void glBeginQuery(GLenum target, GLuint id) override;
    void glEndQuery(GLenum target) override;
    void glGetQueryObjectuiv(GLuint id, GLenum pname, GLuint* params) override;

    // ---- GLU quadrics, drawn with the given parameters
    void gluCylinder(const TGLQuadricParams& q, GLdouble base, GLdouble top, GLdouble height, GLint slices,
                     GLint stacks) override;
    void gluDisk(const TGLQuadricParams& q, GLdouble inner, GLdouble outer, GLint slices,
                 GLint loops) override;
    void gluPartialDisk(const TGLQuadricParams& q, GLdouble inner, GLdouble outer, GLint slices, GLint loops,
                        GLdouble start, GLdouble sweep) override;
    void gluSphere(const TGLQuadricParams& q, GLdouble radius, GLint slices, GLint stacks) override;

private:
    void log(const char* name, std::vector<double> args, const char* kinds);
    void error(GLenum code);
    std::vector<std::array<float, 16>>& stack(GLenum mode);
    void multiply(const std::array<float, 16>& m);

    std::vector<GLCall> FCalls;
    GLenum FFirstError = 0;
    GLenum FMatrixMode = GL_MODELVIEW;
    std::map<GLenum, std::vector<std::array<float, 16>>> FStacks;
    std::vector<std::pair<GLbitfield, std::set<GLenum>>> FAttribStack;
    std::set<GLenum> FEnabled;
    bool FInBegin = false;
    GLuint FCompiling = 0;
    GLuint FNextList = 1;
    GLuint FNextTexture = 1;
    GLuint FNextQuery = 1;
    std::array<GLint, 4> FViewport{0, 0, 0, 0};
    std::array<GLfloat, 4> FColor{1, 1, 1, 1};
    GLfloat FLineWidth = 1;
    bool FOcclusionQueries = false;
    GLuint FQuerySamples = 0;
    GLint FMaxTextureSize = 1024;
};

} // namespace cad
