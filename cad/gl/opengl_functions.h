// GLFunctions over a real OpenGL context: Qt's 2.1 function table and libGLU.
#pragma once

#include "cad/gl/gl_functions.h"

// Forward declarations let this header name the Qt and GLU types without including their headers.
class QOpenGLContext;
class QString;
class QOpenGLFunctions_2_1;
struct GLUquadric;

namespace cad {

// Implements GLFunctions against a live OpenGL context. It is final and its constructor is
// private, so every instance comes from create(). The glu* overrides take their quadric settings
// as a TGLQuadricParams, so callers never hold a GLU object of their own.
class OpenGLFunctions final : public GLFunctions
{
public:
    // Binds to the context, which must be current; null when the context
    // offers no OpenGL 2.1 compatibility functions (the reason goes to error).
    static std::unique_ptr<OpenGLFunctions> create(QOpenGLContext* context, QString* error);
    ~OpenGLFunctions() override;

    // Returns FOcclusionQueries, which starts false; callers can test it before using glGenQueries
    // and the other query methods.
    bool hasOcclusionQueries() const override { return FOcclusionQueries; }

    // Immediate-mode calls. Vertices are given between glBegin and glEnd, while the colour, normal
    // and texture-coordinate setters also change current state outside such a pair.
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

    // The matrix calls act on the stack chosen by the last glMatrixMode and, as in OpenGL,
    // right-multiply its top entry.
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

    // glGetError reports errors raised by the calls here. The string from glGetString belongs to
    // the GL, not to the caller.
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
    // As in OpenGL, equation points to four doubles.
    void glClipPlane(GLenum plane, const GLdouble* equation) override;

    // The fv variants read a number of floats that depends on pname, for example four for
    // GL_POSITION and three for GL_SPOT_DIRECTION.
    void glLightf(GLenum light, GLenum pname, GLfloat param) override;
    void glLightfv(GLenum light, GLenum pname, const GLfloat* params) override;
    void glLightModeli(GLenum pname, GLint param) override;
    void glLightModelfv(GLenum pname, const GLfloat* params) override;
    void glMaterialf(GLenum face, GLenum pname, GLfloat param) override;
    void glMaterialfv(GLenum face, GLenum pname, const GLfloat* params) override;
    void glColorMaterial(GLenum face, GLenum mode) override;

    // As in OpenGL, glGenLists returns the first of range consecutive names, or 0 when it cannot.
    // Calls made between glNewList and glEndList go into that list.
    GLuint glGenLists(GLsizei range) override;
    void glNewList(GLuint list, GLenum mode) override;
    void glEndList() override;
    void glCallList(GLuint list) override;
    void glCallLists(GLsizei n, GLenum type, const GLvoid* lists) override;
    void glListBase(GLuint base) override;
    void glDeleteLists(GLuint list, GLsizei range) override;

    // As in OpenGL, glSelectBuffer must come before glRenderMode switches to GL_SELECT. The buffer
    // must stay valid until glRenderMode returns the hit count.
    void glSelectBuffer(GLsizei size, GLuint* buffer) override;
    GLint glRenderMode(GLenum mode) override;
    void glInitNames() override;
    void glLoadName(GLuint name) override;
    void glPushName(GLuint name) override;
    void glPopName() override;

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

    // Occlusion queries count the samples that pass between glBeginQuery and glEndQuery. Reading
    // GL_QUERY_RESULT waits for the count, while GL_QUERY_RESULT_AVAILABLE does not.
    void glGenQueries(GLsizei n, GLuint* ids) override;
    void glDeleteQueries(GLsizei n, const GLuint* ids) override;
    void glBeginQuery(GLenum target, GLuint id) override;
    void glEndQuery(GLenum target) override;
    void glGetQueryObjectuiv(GLuint id, GLenum pname, GLuint* params) override;

    void gluCylinder(const TGLQuadricParams& q, GLdouble base, GLdouble top, GLdouble height, GLint slices,
                     GLint stacks) override;
    void gluDisk(const TGLQuadricParams& q, GLdouble inner, GLdouble outer, GLint slices,
                 GLint loops) override;
    void gluPartialDisk(const TGLQuadricParams& q, GLdouble inner, GLdouble outer, GLint slices, GLint loops,
                        GLdouble start, GLdouble sweep) override;
    void gluSphere(const TGLQuadricParams& q, GLdouble radius, GLint slices, GLint stacks) override;

private:
    // Private, so create() can return null instead of an unusable object.
    explicit OpenGLFunctions(QOpenGLFunctions_2_1* f);
    GLUquadric* quadric(const TGLQuadricParams& q);

    QOpenGLFunctions_2_1* F;
    GLUquadric* FQuadric = nullptr;
    // Starts false, so hasOcclusionQueries() reports no support unless construction or create()
    // sets it.
    bool FOcclusionQueries = false;
};

} // namespace cad
