// The node collection that the outline and surface kinds fill while they draw: nodes with a start
// and an end width, handed to the polygon tessellator or walked as a line strip.
#pragma once

#include "cad/geometry/points.h"

#include <memory>
#include <vector>

namespace cad {

class GLFunctions;
class TGLKRVSceneObject;
class TGLPolyLineNodes;

// One node of an outline (single precision, as the scene layer keeps nodes). The widths belong to
// the segment that starts at the node; a new node has both at 1.
class TGLPolyLineNode
{
public:
    explicit TGLPolyLineNode(TGLPolyLineNodes* Collection) : FCollection(Collection) {}

    float X = 0, Y = 0, Z = 0;

    double StartWidth() const { return FStartWidth; }
    double EndWidth() const { return FEndWidth; }
    // A different value is stored and the owning collection told.
    void SetStartWidth(double Value);
    void SetEndWidth(double Value);
    // The widths and the coordinates of Source.
    void Assign(const TGLPolyLineNode& Source);
    TPoint3D AsPoint() const { return {X, Y, Z}; }

private:
    TGLPolyLineNodes* FCollection;
    double FStartWidth = 1;
    double FEndWidth = 1;
};

// An owned collection of nodes. A change of a node's width tells the owner (StructureChanged).
class TGLPolyLineNodes
{
public:
    explicit TGLPolyLineNodes(TGLKRVSceneObject* AOwner) : FOwner(AOwner) {}

    int Count() const { return int(FItems.size()); }
    TGLPolyLineNode& Items(int aIndex) { return *FItems.at(std::size_t(aIndex)); }
    const TGLPolyLineNode& Items(int aIndex) const { return *FItems.at(std::size_t(aIndex)); }
    TGLPolyLineNode& Add();
    void AddNode(double x, double y, double z);
    void NotifyChange();

    // The outline as a filled polygon through the tessellator, with aNormal as the polygon's and
    // the vertices' normal; textured: each vertex also gets (x, y) as texture coordinates.
    // aInvertNormals walks the nodes backwards, so the faces turn the other way. Fewer than three nodes draw
    // nothing. Curves are not subdivided.
    void RenderTesselatedPolygon(GLFunctions& gl, bool aTextured, const TPoint3D& aNormal,
                                 bool aInvertNormals) const;
    // One line strip through the nodes.
    void RenderLineStrip(GLFunctions& gl) const;

private:
    TGLKRVSceneObject* FOwner;
    std::vector<std::unique_ptr<TGLPolyLineNode>> FItems;
};

} // namespace cad
