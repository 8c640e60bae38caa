// GLFunctions over a real OpenGL context: Qt's 2.1 function table and libGLU.
#include "cad/gl/opengl_functions.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_2_1>
#include <QOpenGLVersionFunctionsFactory>
#include <QString>

#include <GL/glu.h>

namespace cad {

// Builds the table for a context that must already be current, because the function entry points
// are resolved through it. On failure the reason goes to error, when given, and a null pointer is
// returned. F points to an object obtained from the context, so this table must not be used after
// the context is gone.
std::unique_ptr<OpenGLFunctions> OpenGLFunctions::create(QOpenGLContext* context, QString* error)
{
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return std::unique_ptr<OpenGLFunctions>();
    };
    if (!context)
        return fail(QStringLiteral("no OpenGL context"));
    // Comparing with currentContext, rather than calling makeCurrent, leaves the caller's current
    // context as it is.
    if (QOpenGLContext::currentContext() != context)
        return fail(QStringLiteral("the OpenGL context is not current"));
    auto* f = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_1>(context);
    // A context that cannot give the 2.1 functions fails here, and the message shows the version
    // it has, e.g. "(3.2)".
    if (!f || !f->initializeOpenGLFunctions())
        return fail(QStringLiteral("the OpenGL context (%1.%2) offers no 2.1 compatibility functions")
                        .arg(context->format().majorVersion())
                        .arg(context->format().minorVersion()));
    std::unique_ptr<OpenGLFunctions> result(new OpenGLFunctions(f));
    const QSurfaceFormat format = context->format();
    // qMakePair compares the major number first, then the minor, so 1.5 and every later version
    // count. A 1.4 context counts only with the ARB extension.
    result->FOcclusionQueries = format.version() >= qMakePair(1, 5) ||
                                context->hasExtension(QByteArrayLiteral("GL_ARB_occlusion_query"));
    return result;
}

// F is not owned: the destructor frees only the quadric.
OpenGLFunctions::OpenGLFunctions(QOpenGLFunctions_2_1* f) : F(f) {}

// The quadric exists only after a first glu call has made it through quadric().
OpenGLFunctions::~OpenGLFunctions()
{
    if (FQuadric)
        ::gluDeleteQuadric(FQuadric);
}

// A single quadric is shared by all glu calls and reset to q's settings on each call, so one
// shape's style never carries over to the next. When gluNewQuadric fails, null is returned,
// nothing is drawn, and the next call tries again.
GLUquadric* OpenGLFunctions::quadric(const TGLQuadricParams& q)
{
    if (!FQuadric)
        FQuadric = ::gluNewQuadric();
    if (FQuadric) {
        ::gluQuadricDrawStyle(FQuadric, q.drawStyle);
        ::gluQuadricNormals(FQuadric, q.normals);
        ::gluQuadricOrientation(FQuadric, q.orientation);
        ::gluQuadricTexture(FQuadric, q.texture ? GL_TRUE : GL_FALSE);
    }
    return FQuadric;
}

// libGLU draws quadrics with the process's GL entry points, which dispatch to
// the current context: the one this table belongs to.
void OpenGLFunctions::gluCylinder(const TGLQuadricParams& q, GLdouble base, GLdouble top, GLdouble height,
                                  GLint slices, GLint stacks)
{
    // Draws along +z, from radius base at z = 0 to radius top at z = height.
    if (GLUquadric* g = quadric(q))
        ::gluCylinder(g, base, top, height, slices, stacks);
}

void OpenGLFunctions::gluDisk(const TGLQuadricParams& q, GLdouble inner, GLdouble outer, GLint slices,
                              GLint loops)
{
    // A ring in the z = 0 plane between the two radii; inner 0 gives a full disc.
    if (GLUquadric* g = quadric(q))
        ::gluDisk(g, inner, outer, slices, loops);
}

void OpenGLFunctions::gluPartialDisk(const TGLQuadricParams& q, GLdouble inner, GLdouble outer, GLint slices,
                                     GLint loops, GLdouble start, GLdouble sweep)
{
    // start and sweep are in degrees, counted clockwise from +y, so start 0 with sweep 90 covers
    // the quarter towards +x.
    if (GLUquadric* g = quadric(q))
        ::gluPartialDisk(g, inner, outer, slices, loops, start, sweep);
}

void OpenGLFunctions::gluSphere(const TGLQuadricParams& q, GLdouble radius, GLint slices, GLint stacks)
{
    // The sphere is centred at the origin; slices run around the z axis and stacks along it.
    if (GLUquadric* g = quadric(q))
        ::gluSphere(g, radius, slices, stacks);
}

// ---- the GL calls, forwarded unchanged

void OpenGLFunctions::glBegin(GLenum mode)
{
    // Between glBegin and glEnd only vertex, normal, colour, texture coordinate and edge flag
    // calls are allowed; other calls there set GL_INVALID_OPERATION.
    F->glBegin(mode);
}

void OpenGLFunctions::glEnd()
{
    F->glEnd();
}

void OpenGLFunctions::glVertex2f(GLfloat x, GLfloat y)
{
    F->glVertex2f(x, y);
}

void OpenGLFunctions::glVertex2d(GLdouble x, GLdouble y)
{
    F->glVertex2d(x, y);
}

void OpenGLFunctions::glVertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    F->glVertex3f(x, y, z);
}

void OpenGLFunctions::glVertex3d(GLdouble x, GLdouble y, GLdouble z)
{
    F->glVertex3d(x, y, z);
}

void OpenGLFunctions::glVertex3fv(const GLfloat* v)
{
    // v must point to three floats.
    F->glVertex3fv(v);
}

void OpenGLFunctions::glVertex3dv(const GLdouble* v)
{
    F->glVertex3dv(v);
}

// The point is (x/w, y/w, z/w) in homogeneous coordinates.
void OpenGLFunctions::glVertex4f(GLfloat x, GLfloat y, GLfloat z, GLfloat w)
{
    F->glVertex4f(x, y, z, w);
}

void OpenGLFunctions::glNormal3f(GLfloat x, GLfloat y, GLfloat z)
{
    F->glNormal3f(x, y, z);
}

void OpenGLFunctions::glNormal3d(GLdouble x, GLdouble y, GLdouble z)
{
    F->glNormal3d(x, y, z);
}

void OpenGLFunctions::glNormal3fv(const GLfloat* v)
{
    F->glNormal3fv(v);
}

void OpenGLFunctions::glTexCoord2f(GLfloat s, GLfloat t)
{
    F->glTexCoord2f(s, t);
}

void OpenGLFunctions::glTexCoord2d(GLdouble s, GLdouble t)
{
    F->glTexCoord2d(s, t);
}

// The three-component colour calls set alpha to 1.
void OpenGLFunctions::glColor3f(GLfloat r, GLfloat g, GLfloat b)
{
    F->glColor3f(r, g, b);
}

void OpenGLFunctions::glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
    F->glColor4f(r, g, b, a);
}

void OpenGLFunctions::glColor4fv(const GLfloat* v)
{
    F->glColor4fv(v);
}

// Bytes map 0..255 to 0..1, so 255 gives full intensity.
void OpenGLFunctions::glColor3ub(GLubyte r, GLubyte g, GLubyte b)
{
    F->glColor3ub(r, g, b);
}

void OpenGLFunctions::glColor4ub(GLubyte r, GLubyte g, GLubyte b, GLubyte a)
{
    F->glColor4ub(r, g, b, a);
}

// The flag marks whether the following vertices start boundary edges, which shows only in polygon
// modes GL_LINE and GL_POINT.
void OpenGLFunctions::glEdgeFlag(GLboolean flag)
{
    F->glEdgeFlag(flag);
}

void OpenGLFunctions::glRectf(GLfloat x1, GLfloat y1, GLfloat x2, GLfloat y2)
{
    F->glRectf(x1, y1, x2, y2);
}

void OpenGLFunctions::glMatrixMode(GLenum mode)
{
    F->glMatrixMode(mode);
}

// Pushes on the stack of the current matrix mode. Pushes and pops must pair within each mode, and
// a full stack sets GL_STACK_OVERFLOW.
void OpenGLFunctions::glPushMatrix()
{
    F->glPushMatrix();
}

void OpenGLFunctions::glPopMatrix()
{
    F->glPopMatrix();
}

void OpenGLFunctions::glLoadIdentity()
{
    F->glLoadIdentity();
}

// m holds 16 values in column-major order.
void OpenGLFunctions::glLoadMatrixf(const GLfloat* m)
{
    F->glLoadMatrixf(m);
}

void OpenGLFunctions::glLoadMatrixd(const GLdouble* m)
{
    F->glLoadMatrixd(m);
}

void OpenGLFunctions::glMultMatrixf(const GLfloat* m)
{
    F->glMultMatrixf(m);
}

void OpenGLFunctions::glMultMatrixd(const GLdouble* m)
{
    F->glMultMatrixd(m);
}

void OpenGLFunctions::glTranslatef(GLfloat x, GLfloat y, GLfloat z)
{
    F->glTranslatef(x, y, z);
}

void OpenGLFunctions::glTranslated(GLdouble x, GLdouble y, GLdouble z)
{
    F->glTranslated(x, y, z);
}

// angle is in degrees, about the axis (x, y, z).
void OpenGLFunctions::glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z)
{
    F->glRotatef(angle, x, y, z);
}

void OpenGLFunctions::glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z)
{
    F->glRotated(angle, x, y, z);
}

void OpenGLFunctions::glScalef(GLfloat x, GLfloat y, GLfloat z)
{
    F->glScalef(x, y, z);
}

void OpenGLFunctions::glScaled(GLdouble x, GLdouble y, GLdouble z)
{
    F->glScaled(x, y, z);
}

void OpenGLFunctions::glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f)
{
    F->glOrtho(l, r, b, t, n, f);
}

// n and f must both be positive.
void OpenGLFunctions::glFrustum(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f)
{
    F->glFrustum(l, r, b, t, n, f);
}

void OpenGLFunctions::glPushAttrib(GLbitfield mask)
{
    F->glPushAttrib(mask);
}

void OpenGLFunctions::glPopAttrib()
{
    F->glPopAttrib();
}

void OpenGLFunctions::glEnable(GLenum cap)
{
    F->glEnable(cap);
}

void OpenGLFunctions::glDisable(GLenum cap)
{
    F->glDisable(cap);
}

GLboolean OpenGLFunctions::glIsEnabled(GLenum cap)
{
    return F->glIsEnabled(cap);
}

// params needs room for every value pname returns, e.g. four for GL_VIEWPORT.
void OpenGLFunctions::glGetIntegerv(GLenum pname, GLint* params)
{
    F->glGetIntegerv(pname, params);
}

void OpenGLFunctions::glGetFloatv(GLenum pname, GLfloat* params)
{
    F->glGetFloatv(pname, params);
}

void OpenGLFunctions::glGetDoublev(GLenum pname, GLdouble* params)
{
    F->glGetDoublev(pname, params);
}

const GLubyte* OpenGLFunctions::glGetString(GLenum name)
{
    return F->glGetString(name);
}

// Returns and clears one error flag. GL_NO_ERROR means none is set, so calling until it appears
// empties all the flags.
GLenum OpenGLFunctions::glGetError()
{
    return F->glGetError();
}

void OpenGLFunctions::glFlush()
{
    F->glFlush();
}

// Blocks until every earlier command has finished, unlike glFlush, which only starts them.
void OpenGLFunctions::glFinish()
{
    F->glFinish();
}

void OpenGLFunctions::glPolygonMode(GLenum face, GLenum mode)
{
    F->glPolygonMode(face, mode);
}

void OpenGLFunctions::glPolygonOffset(GLfloat factor, GLfloat units)
{
    F->glPolygonOffset(factor, units);
}

void OpenGLFunctions::glLineWidth(GLfloat width)
{
    F->glLineWidth(width);
}

void OpenGLFunctions::glPointSize(GLfloat size)
{
    F->glPointSize(size);
}

// The pattern's bits are used from the lowest upward, each repeated factor times; factor is
// clamped to 1..256.
void OpenGLFunctions::glLineStipple(GLint factor, GLushort pattern)
{
    F->glLineStipple(factor, pattern);
}

// mask is a 32 x 32 bit pattern, 128 bytes.
void OpenGLFunctions::glPolygonStipple(const GLubyte* mask)
{
    F->glPolygonStipple(mask);
}

void OpenGLFunctions::glShadeModel(GLenum mode)
{
    F->glShadeModel(mode);
}

void OpenGLFunctions::glCullFace(GLenum mode)
{
    F->glCullFace(mode);
}

void OpenGLFunctions::glFrontFace(GLenum mode)
{
    F->glFrontFace(mode);
}

void OpenGLFunctions::glHint(GLenum target, GLenum mode)
{
    F->glHint(target, mode);
}

void OpenGLFunctions::glBlendFunc(GLenum sfactor, GLenum dfactor)
{
    F->glBlendFunc(sfactor, dfactor);
}

void OpenGLFunctions::glAlphaFunc(GLenum func, GLclampf ref)
{
    F->glAlphaFunc(func, ref);
}

void OpenGLFunctions::glDepthFunc(GLenum func)
{
    F->glDepthFunc(func);
}

void OpenGLFunctions::glDepthMask(GLboolean flag)
{
    F->glDepthMask(flag);
}

void OpenGLFunctions::glDepthRange(GLclampd zNear, GLclampd zFar)
{
    F->glDepthRange(zNear, zFar);
}

// Channels masked off are left untouched by drawing and by glClear.
void OpenGLFunctions::glColorMask(GLboolean r, GLboolean g, GLboolean b, GLboolean a)
{
    F->glColorMask(r, g, b, a);
}

void OpenGLFunctions::glStencilFunc(GLenum func, GLint ref, GLuint mask)
{
    F->glStencilFunc(func, ref, mask);
}

void OpenGLFunctions::glStencilOp(GLenum fail, GLenum zfail, GLenum zpass)
{
    F->glStencilOp(fail, zfail, zpass);
}

void OpenGLFunctions::glStencilMask(GLuint mask)
{
    F->glStencilMask(mask);
}

void OpenGLFunctions::glScissor(GLint x, GLint y, GLsizei width, GLsizei height)
{
    F->glScissor(x, y, width, height);
}

void OpenGLFunctions::glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    F->glViewport(x, y, width, height);
}

void OpenGLFunctions::glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a)
{
    F->glClearColor(r, g, b, a);
}

void OpenGLFunctions::glClearDepth(GLclampd depth)
{
    F->glClearDepth(depth);
}

void OpenGLFunctions::glClearStencil(GLint s)
{
    F->glClearStencil(s);
}

void OpenGLFunctions::glClear(GLbitfield mask)
{
    F->glClear(mask);
}

// Rows are written starting from the bottom of the rectangle, each padded to GL_PACK_ALIGNMENT;
// pixels must hold width*height pixels of the given format and type.
void OpenGLFunctions::glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                                   GLenum type, GLvoid* pixels)
{
    F->glReadPixels(x, y, width, height, format, type, pixels);
}

void OpenGLFunctions::glPixelStorei(GLenum pname, GLint param)
{
    F->glPixelStorei(pname, param);
}

void OpenGLFunctions::glRasterPos3f(GLfloat x, GLfloat y, GLfloat z)
{
    F->glRasterPos3f(x, y, z);
}

void OpenGLFunctions::glDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type,
                                   const GLvoid* pixels)
{
    F->glDrawPixels(width, height, format, type, pixels);
}

// The equation's four values are transformed by the modelview matrix at the time of this call.
void OpenGLFunctions::glClipPlane(GLenum plane, const GLdouble* equation)
{
    F->glClipPlane(plane, equation);
}

void OpenGLFunctions::glLightf(GLenum light, GLenum pname, GLfloat param)
{
    F->glLightf(light, pname, param);
}

void OpenGLFunctions::glLightfv(GLenum light, GLenum pname, const GLfloat* params)
{
    F->glLightfv(light, pname, params);
}

void OpenGLFunctions::glLightModeli(GLenum pname, GLint param)
{
    F->glLightModeli(pname, param);
}

void OpenGLFunctions::glLightModelfv(GLenum pname, const GLfloat* params)
{
    F->glLightModelfv(pname, params);
}

void OpenGLFunctions::glMaterialf(GLenum face, GLenum pname, GLfloat param)
{
    F->glMaterialf(face, pname, param);
}

void OpenGLFunctions::glMaterialfv(GLenum face, GLenum pname, const GLfloat* params)
{
    F->glMaterialfv(face, pname, params);
}

void OpenGLFunctions::glColorMaterial(GLenum face, GLenum mode)
{
    F->glColorMaterial(face, mode);
}

// Returns the first of range consecutive unused list names, or 0 when they cannot be given.
GLuint OpenGLFunctions::glGenLists(GLsizei range)
{
    return F->glGenLists(range);
}

void OpenGLFunctions::glNewList(GLuint list, GLenum mode)
{
    F->glNewList(list, mode);
}

void OpenGLFunctions::glEndList()
{
    F->glEndList();
}

void OpenGLFunctions::glCallList(GLuint list)
{
    F->glCallList(list);
}

// Each entry of lists is offset by the value last set with glListBase.
void OpenGLFunctions::glCallLists(GLsizei n, GLenum type, const GLvoid* lists)
{
    F->glCallLists(n, type, lists);
}

void OpenGLFunctions::glListBase(GLuint base)
{
    F->glListBase(base);
}

void OpenGLFunctions::glDeleteLists(GLuint list, GLsizei range)
{
    F->glDeleteLists(list, range);
}

// The buffer must be set before glRenderMode switches to GL_SELECT and stay alive until selection
// ends.
void OpenGLFunctions::glSelectBuffer(GLsizei size, GLuint* buffer)
{
    F->glSelectBuffer(size, buffer);
}

// On leaving GL_SELECT, the call returns the number of hit records, or a negative number when the
// buffer overflowed.
GLint OpenGLFunctions::glRenderMode(GLenum mode)
{
    return F->glRenderMode(mode);
}

void OpenGLFunctions::glInitNames()
{
    F->glInitNames();
}

void OpenGLFunctions::glLoadName(GLuint name)
{
    F->glLoadName(name);
}

void OpenGLFunctions::glPushName(GLuint name)
{
    F->glPushName(name);
}

void OpenGLFunctions::glPopName()
{
    F->glPopName();
}

void OpenGLFunctions::glGenTextures(GLsizei n, GLuint* textures)
{
    F->glGenTextures(n, textures);
}

void OpenGLFunctions::glDeleteTextures(GLsizei n, const GLuint* textures)
{
    F->glDeleteTextures(n, textures);
}

void OpenGLFunctions::glBindTexture(GLenum target, GLuint texture)
{
    F->glBindTexture(target, texture);
}

// The rows of pixels are read using the unpack alignment, and a null pointer only reserves the
// storage.
void OpenGLFunctions::glTexImage2D(GLenum target, GLint level, GLint internalformat, GLsizei width,
                                   GLsizei height, GLint border, GLenum format, GLenum type,
                                   const GLvoid* pixels)
{
    F->glTexImage2D(target, level, internalformat, width, height, border, format, type, pixels);
}

void OpenGLFunctions::glCopyTexImage2D(GLenum target, GLint level, GLenum internalformat, GLint x, GLint y,
                                       GLsizei width, GLsizei height, GLint border)
{
    F->glCopyTexImage2D(target, level, internalformat, x, y, width, height, border);
}

void OpenGLFunctions::glTexParameteri(GLenum target, GLenum pname, GLint param)
{
    F->glTexParameteri(target, pname, param);
}

void OpenGLFunctions::glTexEnvi(GLenum target, GLenum pname, GLint param)
{
    F->glTexEnvi(target, pname, param);
}

void OpenGLFunctions::glTexEnvfv(GLenum target, GLenum pname, const GLfloat* params)
{
    F->glTexEnvfv(target, pname, params);
}

void OpenGLFunctions::glTexGeni(GLenum coord, GLenum pname, GLint param)
{
    F->glTexGeni(coord, pname, param);
}

void OpenGLFunctions::glTexGenfv(GLenum coord, GLenum pname, const GLfloat* params)
{
    F->glTexGenfv(coord, pname, params);
}

// create records in FOcclusionQueries whether the context offers occlusion queries, which the
// query calls below need.
void OpenGLFunctions::glGenQueries(GLsizei n, GLuint* ids)
{
    F->glGenQueries(n, ids);
}

void OpenGLFunctions::glDeleteQueries(GLsizei n, const GLuint* ids)
{
    F->glDeleteQueries(n, ids);
}

void OpenGLFunctions::glBeginQuery(GLenum target, GLuint id)
{
    F->glBeginQuery(target, id);
}

void OpenGLFunctions::glEndQuery(GLenum target)
{
    F->glEndQuery(target);
}

// With GL_QUERY_RESULT this waits until the result is ready; GL_QUERY_RESULT_AVAILABLE returns at
// once.
void OpenGLFunctions::glGetQueryObjectuiv(GLuint id, GLenum pname, GLuint* params)
{
    F->glGetQueryObjectuiv(id, pname, params);
}

} // namespace cad
