// The node collection of the outline and surface kinds.
#include "cad/entities/cad_nodes.h"

#include "cad/gl/gl_functions.h"
#include "cad/gl/glkrv_scene_object.h"
#include "cad/gl/tessellator.h"

namespace cad {

// Values are compared exactly, so setting the current width again sends no notification; a node
// made without a collection only stores the value.
void TGLPolyLineNode::SetStartWidth(double Value)
{
    if (Value == FStartWidth)
        return;
    FStartWidth = Value;
    if (FCollection != nullptr)
        FCollection->NotifyChange();
}

void TGLPolyLineNode::SetEndWidth(double Value)
{
    if (Value == FEndWidth)
        return;
    FEndWidth = Value;
    if (FCollection != nullptr)
        FCollection->NotifyChange();
}

// Copies fields directly instead of going through the setters, so no change notification is sent
// and the node keeps its own collection pointer.
void TGLPolyLineNode::Assign(const TGLPolyLineNode& Source)
{
    FStartWidth = Source.FStartWidth;
    FEndWidth = Source.FEndWidth;
    X = Source.X;
    Y = Source.Y;
    Z = Source.Z;
}

TGLPolyLineNode& TGLPolyLineNodes::Add()
{
    // The collection owns every node, and each node keeps a pointer back to this collection so
    // that its width setters can reach NotifyChange.
    FItems.push_back(std::make_unique<TGLPolyLineNode>(this));
    return *FItems.back();
}

void TGLPolyLineNodes::AddNode(double x, double y, double z)
{
    TGLPolyLineNode& n = Add();
    // Coordinates are narrowed to float here, so doubles keep only about seven significant digits.
    n.X = float(x);
    n.Y = float(y);
    n.Z = float(z);
}

void TGLPolyLineNodes::NotifyChange()
{
    if (FOwner != nullptr)
        FOwner->StructureChanged();
}

void TGLPolyLineNodes::RenderTesselatedPolygon(GLFunctions& gl, bool aTextured, const TPoint3D& aNormal,
                                               bool aInvertNormals) const
{
    if (Count() < 3)
        return;
    const TPoint3D& n = aNormal;
    TGLTessellator tess;
    tess.SetNormal(n.x, n.y, n.z);
    tess.BeginPolygon();
    tess.BeginContour();
    for (int i = 0; i < Count(); ++i) {
        // With inversion the tessellator gets the nodes in reverse; for four nodes that is 3, 2,
        // 1, 0, which flips the winding while aNormal stays the same.
        const TGLPolyLineNode& node = Items(aInvertNormals ? Count() - 1 - i : i);
        tess.AddVertex(node.X, node.Y, node.Z);
    }
    tess.EndContour();
    // A failed tessellation draws nothing, not even the normal.
    if (!tess.EndPolygon())
        return;
    // One normal set before all primitives applies to every vertex, because no vertex sets its
    // own.
    gl.glNormal3d(n.x, n.y, n.z);
    for (const TGLTessellator::Primitive& p : tess.Primitives()) {
        gl.glBegin(p.mode);
        for (const TGLTessellator::Vertex& v : p.vertices) {
            if (aTextured)
                gl.glTexCoord2d(v[0], v[1]);
            gl.glVertex3d(v[0], v[1], v[2]);
        }
        gl.glEnd();
    }
}

void TGLPolyLineNodes::RenderLineStrip(GLFunctions& gl) const
{
    // An empty collection still emits an empty begin/end pair.
    gl.glBegin(GL_LINE_STRIP);
    for (const auto& node : FItems)
        gl.glVertex3d(node->X, node->Y, node->Z);
    gl.glEnd();
}

} // namespace cad
