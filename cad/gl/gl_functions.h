// The OpenGL 1.x and GLU calls the CAD engine draws with, as one interface with
// two forms: OpenGLFunctions sends them to a real context, RecordingGL logs them
// so that geometry can be tested without a display.
#pragma once

#include "cad/gl/gl_types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace cad {

// How a GLU quadric draws: the parameters of gluQuadricDrawStyle,
// gluQuadricNormals, gluQuadricOrientation and gluQuadricTexture.
struct TGLQuadricParams
{
    // The defaults are those of a newly made GLU quadric: filled, smooth normals, outward facing,
    // no texture coordinates.
    GLenum drawStyle = GLU_FILL;
    GLenum normals = GLU_SMOOTH;
    GLenum orientation = GLU_OUTSIDE;
    bool texture = false;

    // Defaulted, so two sets are equal exactly when all four fields are equal.
    bool operator==(const TGLQuadricParams&) const = default;
};

// The names one context has handed out and the ones waiting to be deleted in
// it. Display-list and texture handles keep a weak reference: when the context
// is lost its resources go, and every handle made in it allocates and compiles
// afresh in the next context.
class GLContextResources
{
public:
    // Each object gets its own serial, so a holder that stored the serial can compare it with the
    // current resources' serial to tell whether its names come from a context that has since been
    // lost.
    std::uint64_t serial() const { return FSerial; }
    // Only queues, with no GL call, so a handle may release its names while no context is current;
    // the range must be the count the names were generated with, since collectGarbage passes it to
    // glDeleteLists unchanged.
    void queueListDeletion(GLuint name, GLsizei range = 1);
    // Waits for the next collectGarbage, which deletes all queued textures in one call.
    void queueTextureDeletion(GLuint name);
    // Same as queueTextureDeletion, for occlusion query names.
    void queueQueryDeletion(GLuint name);

private:
    // The friend lets collectGarbage take and empty the three private queues.
    friend class GLFunctions;
    static std::uint64_t nextSerial();

    // Set once at construction from the shared counter.
    std::uint64_t FSerial = nextSerial();
    // Pairs of first list name and range, in the order they were queued.
    std::vector<std::pair<GLuint, GLsizei>> FPendingLists;
    std::vector<GLuint> FPendingTextures;
    std::vector<GLuint> FPendingQueries;
};

// An abstract table of the GL and GLU calls, each pure virtual, plus the resources of the current
// context, which the class itself manages.
class GLFunctions
{
public:
    // Starts with a fresh resources object, so the first context already has a serial and empty
    // queues.
    GLFunctions();
    // Virtual so deleting a derived form through this base runs its own destructor.
    virtual ~GLFunctions();
    // Not copyable: a copy would share the resources object with the original.
    GLFunctions(const GLFunctions&) = delete;
    GLFunctions& operator=(const GLFunctions&) = delete;

    // The resources of the current context; replaced when the context is lost.
    const std::shared_ptr<GLContextResources>& resources() const { return FResources; }
    // Forgets every name of the current context (its lists and textures are gone).
    void contextLost();
    // Deletes the names that handles released since the last call; run at the
    // start of each frame, while the context is current.
    void collectGarbage();
    // Occlusion queries are offered by the context (GL 1.5 or ARB_occlusion_query).
    virtual bool hasOcclusionQueries() const { return false; }

    // ---- primitives
    virtual void glBegin(GLenum mode) = 0;
    virtual void glEnd() = 0;
    virtual void glVertex2f(GLfloat x, GLfloat y) = 0;
    virtual void glVertex2d(GLdouble x, GLdouble y) = 0;
    virtual void glVertex3f(GLfloat x, GLfloat y, GLfloat z) = 0;
    virtual void glVertex3d(GLdouble x, GLdouble y, GLdouble z) = 0;
    // Reads three values at v.
    virtual void glVertex3fv(const GLfloat* v) = 0;
    virtual void glVertex3dv(const GLdouble* v) = 0;
    virtual void glVertex4f(GLfloat x, GLfloat y, GLfloat z, GLfloat w) = 0;
    virtual void glNormal3f(GLfloat x, GLfloat y, GLfloat z) = 0;
    virtual void glNormal3d(GLdouble x, GLdouble y, GLdouble z) = 0;
    virtual void glNormal3fv(const GLfloat* v) = 0;
    virtual void glTexCoord2f(GLfloat s, GLfloat t) = 0;
    virtual void glTexCoord2d(GLdouble s, GLdouble t) = 0;
    virtual void glColor3f(GLfloat r, GLfloat g, GLfloat b) = 0;
    virtual void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) = 0;
    // Reads four values: red, green, blue, alpha.
    virtual void glColor4fv(const GLfloat* v) = 0;
    virtual void glColor3ub(GLubyte r, GLubyte g, GLubyte b) = 0;
    virtual void glColor4ub(GLubyte r, GLubyte g, GLubyte b, GLubyte a) = 0;
    virtual void glEdgeFlag(GLboolean flag) = 0;
    virtual void glRectf(GLfloat x1, GLfloat y1, GLfloat x2, GLfloat y2) = 0;

    // ---- matrices
    virtual void glMatrixMode(GLenum mode) = 0;
    virtual void glPushMatrix() = 0;
    virtual void glPopMatrix() = 0;
    virtual void glLoadIdentity() = 0;
    // Sixteen values in column-major order, as GL takes them.
    virtual void glLoadMatrixf(const GLfloat* m) = 0;
    virtual void glLoadMatrixd(const GLdouble* m) = 0;
    virtual void glMultMatrixf(const GLfloat* m) = 0;
    virtual void glMultMatrixd(const GLdouble* m) = 0;
    virtual void glTranslatef(GLfloat x, GLfloat y, GLfloat z) = 0;
    virtual void glTranslated(GLdouble x, GLdouble y, GLdouble z) = 0;
    virtual void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) = 0;
    virtual void glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) = 0;
    virtual void glScalef(GLfloat x, GLfloat y, GLfloat z) = 0;
    virtual void glScaled(GLdouble x, GLdouble y, GLdouble z) = 0;
    virtual void glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) = 0;
    virtual void glFrustum(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) = 0;

    // ---- attributes, capabilities and queries
    virtual void glPushAttrib(GLbitfield mask) = 0;
    virtual void glPopAttrib() = 0;
    virtual void glEnable(GLenum cap) = 0;
    virtual void glDisable(GLenum cap) = 0;
    // TGLStateCache::IsEnabled calls this only for a capability it has no cached value for.
    virtual GLboolean glIsEnabled(GLenum cap) = 0;
    virtual void glGetIntegerv(GLenum pname, GLint* params) = 0;
    virtual void glGetFloatv(GLenum pname, GLfloat* params) = 0;
    virtual void glGetDoublev(GLenum pname, GLdouble* params) = 0;
    // The returned string belongs to GL; it may be null when GL reports an error.
    virtual const GLubyte* glGetString(GLenum name) = 0;
    virtual GLenum glGetError() = 0;
    virtual void glFlush() = 0;
    virtual void glFinish() = 0;

    // ---- rasterisation state
    virtual void glPolygonMode(GLenum face, GLenum mode) = 0;
    virtual void glPolygonOffset(GLfloat factor, GLfloat units) = 0;
    virtual void glLineWidth(GLfloat width) = 0;
    virtual void glPointSize(GLfloat size) = 0;
    virtual void glLineStipple(GLint factor, GLushort pattern) = 0;
    // Reads a 32 by 32 bit mask, 128 bytes.
    virtual void glPolygonStipple(const GLubyte* mask) = 0;
    virtual void glShadeModel(GLenum mode) = 0;
    virtual void glCullFace(GLenum mode) = 0;
    virtual void glFrontFace(GLenum mode) = 0;
    virtual void glHint(GLenum target, GLenum mode) = 0;

    // ---- fragment operations and buffers
    virtual void glBlendFunc(GLenum sfactor, GLenum dfactor) = 0;
    virtual void glAlphaFunc(GLenum func, GLclampf ref) = 0;
    virtual void glDepthFunc(GLenum func) = 0;
    virtual void glDepthMask(GLboolean flag) = 0;
    virtual void glDepthRange(GLclampd zNear, GLclampd zFar) = 0;
    virtual void glColorMask(GLboolean r, GLboolean g, GLboolean b, GLboolean a) = 0;
    virtual void glStencilFunc(GLenum func, GLint ref, GLuint mask) = 0;
    virtual void glStencilOp(GLenum fail, GLenum zfail, GLenum zpass) = 0;
    virtual void glStencilMask(GLuint mask) = 0;
    virtual void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) = 0;
    virtual void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) = 0;
    virtual void glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) = 0;
    virtual void glClearDepth(GLclampd depth) = 0;
    virtual void glClearStencil(GLint s) = 0;
    virtual void glClear(GLbitfield mask) = 0;
    // Writes width times height pixels of the given format and type into pixels, laid out by the
    // pack settings set with glPixelStorei.
    virtual void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                              GLvoid* pixels) = 0;
    virtual void glPixelStorei(GLenum pname, GLint param) = 0;
    virtual void glRasterPos3f(GLfloat x, GLfloat y, GLfloat z) = 0;
    virtual void glDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type,
                              const GLvoid* pixels) = 0;
    // Reads four values, the plane's a, b, c and d.
    virtual void glClipPlane(GLenum plane, const GLdouble* equation) = 0;

    // ---- lighting and materials
    virtual void glLightf(GLenum light, GLenum pname, GLfloat param) = 0;
    virtual void glLightfv(GLenum light, GLenum pname, const GLfloat* params) = 0;
    virtual void glLightModeli(GLenum pname, GLint param) = 0;
    virtual void glLightModelfv(GLenum pname, const GLfloat* params) = 0;
    virtual void glMaterialf(GLenum face, GLenum pname, GLfloat param) = 0;
    virtual void glMaterialfv(GLenum face, GLenum pname, const GLfloat* params) = 0;
    virtual void glColorMaterial(GLenum face, GLenum mode) = 0;

    // ---- display lists
    virtual GLuint glGenLists(GLsizei range) = 0;
    virtual void glNewList(GLuint list, GLenum mode) = 0;
    virtual void glEndList() = 0;
    virtual void glCallList(GLuint list) = 0;
    virtual void glCallLists(GLsizei n, GLenum type, const GLvoid* lists) = 0;
    virtual void glListBase(GLuint base) = 0;
    // collectGarbage calls this once for each queued pair.
    virtual void glDeleteLists(GLuint list, GLsizei range) = 0;

    // ---- selection (picking names)
    virtual void glSelectBuffer(GLsizei size, GLuint* buffer) = 0;
    // On leaving GL_SELECT, GL returns the number of hit records, negative when the buffer
    // overflowed.
    virtual GLint glRenderMode(GLenum mode) = 0;
    virtual void glInitNames() = 0;
    virtual void glLoadName(GLuint name) = 0;
    virtual void glPushName(GLuint name) = 0;
    virtual void glPopName() = 0;

    // ---- textures
    virtual void glGenTextures(GLsizei n, GLuint* textures) = 0;
    // collectGarbage passes all queued texture names to one call.
    virtual void glDeleteTextures(GLsizei n, const GLuint* textures) = 0;
    virtual void glBindTexture(GLenum target, GLuint texture) = 0;
    virtual void glTexImage2D(GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height,
                              GLint border, GLenum format, GLenum type, const GLvoid* pixels) = 0;
    virtual void glCopyTexImage2D(GLenum target, GLint level, GLenum internalformat, GLint x, GLint y,
                                  GLsizei width, GLsizei height, GLint border) = 0;
    virtual void glTexParameteri(GLenum target, GLenum pname, GLint param) = 0;
    virtual void glTexEnvi(GLenum target, GLenum pname, GLint param) = 0;
    virtual void glTexEnvfv(GLenum target, GLenum pname, const GLfloat* params) = 0;
    virtual void glTexGeni(GLenum coord, GLenum pname, GLint param) = 0;
    virtual void glTexGenfv(GLenum coord, GLenum pname, const GLfloat* params) = 0;

    // ---- occlusion queries (only when hasOcclusionQueries())
    virtual void glGenQueries(GLsizei n, GLuint* ids) = 0;
    // collectGarbage passes all queued query names to one call whenever any are queued.
    virtual void glDeleteQueries(GLsizei n, const GLuint* ids) = 0;
    virtual void glBeginQuery(GLenum target, GLuint id) = 0;
    virtual void glEndQuery(GLenum target) = 0;
    // With GL_QUERY_RESULT_AVAILABLE the result can be polled; GL_QUERY_RESULT waits until the
    // query has finished.
    virtual void glGetQueryObjectuiv(GLuint id, GLenum pname, GLuint* params) = 0;

    // ---- GLU quadrics, drawn with the given parameters
    virtual void gluCylinder(const TGLQuadricParams& q, GLdouble base, GLdouble top, GLdouble height,
                             GLint slices, GLint stacks) = 0;
    // An inner radius of 0 gives a full disc without a hole.
    virtual void gluDisk(const TGLQuadricParams& q, GLdouble inner, GLdouble outer, GLint slices,
                         GLint loops) = 0;
    // Start and sweep are in degrees.
    virtual void gluPartialDisk(const TGLQuadricParams& q, GLdouble inner, GLdouble outer, GLint slices,
                                GLint loops, GLdouble start, GLdouble sweep) = 0;
    // The sphere is centred on the current origin.
    virtual void gluSphere(const TGLQuadricParams& q, GLdouble radius, GLint slices, GLint stacks) = 0;

private:
    // Assigned only by the constructor and contextLost, both with a new object, so it is never
    // null; resources() returns a reference to this pointer, so a caller keeping the reference
    // sees the replacement, while one keeping a copy keeps the old object alive.
    std::shared_ptr<GLContextResources> FResources;
};

} // namespace cad
