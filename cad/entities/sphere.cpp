// The sphere.
#include "cad/entities/sphere.h"

#include "cad/entities/cad_entity_list.h"
#include "cad/entities/entity_xml.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/tolerance.h"
#include "cad/geometry/xml_values.h"
#include "cad/gl/gl_functions.h"

#include <limits>

namespace cad {

// The base receives the centre p, while the segment count and radius are stored exactly as given,
// without checks.
TSphere_::TSphere_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extrusion_, const TPoint3D& p,
                   std::int32_t segments, double radius, std::int16_t ColIndex, std::int32_t LayerID,
                   TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle)
    : TQuadricPoint_(LW, LTS, Visi, Extrusion_, 0, 0, p, ColIndex, LayerID, 0, ParentEntityList_, EntityKind_,
                     Entityhandle),
      FSegments(segments), FRadius(radius)
{}

void TSphere_::SetSegments(std::int32_t Value)
{
    // Both setters notify the change and the entity data change only when the value actually
    // differs.
    if (Value == FSegments)
        return;
    FSegments = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TSphere_::SetRadius(double Value)
{
    if (SameValue(Value, FRadius))
        return;
    FRadius = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TSphere_::Assign(const TGLKRVSceneObject& Source)
{
    TQuadricPoint_::Assign(Source);
    // A source that is not a sphere leaves the segment count and radius as they are. Assigning
    // from itself skips the copy.
    if (const auto* s = dynamic_cast<const TSphere_*>(&Source); s != nullptr && s != this) {
        FSegments = s->FSegments;
        FRadius = s->FRadius;
    }
}

void TSphere_::BuildList(TRenderContextInfo& rci, TParentDrawStates /*ParentDrawStates*/)
{
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    // The sphere is built round the origin of its frame, and the placement matrix moves it to its
    // centre.
    gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
    TGLQuadricParams q;
    // The second argument is true only when a private brush is set.
    SetupQuadric(q, !FPrivateBrush.isEmpty());
    // The segment count serves as both the slices and the stacks.
    gl.gluSphere(q, FRadius, FSegments, FSegments);
    gl.glPopMatrix();
}

void TSphere_::RebuildExtents()
{
    const TPoint3D c = Point3DTransform(cOrigin3D, GetOCS_WCS());
    // The box spans the radius on each axis round the placed centre.
    const TPoint3D r{FRadius, FRadius, FRadius};
    WidenExtents(c - r);
    WidenExtents(c + r);
    SetEntityOption(eoExtentsDirty, false);
}

void TSphere_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    TQuadricPoint_::SaveKindValuesToXML(aNode);
    XMLWriteInt(FSegments, aNode, QStringLiteral("FSegments"));
    XMLWriteFloat(aNode, QStringLiteral("FRadius"), FRadius);
}

bool TSphere_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    bool ok = TQuadricPoint_::LoadKindValuesFromXML(aNode);
    // The range covers the whole int32, so only a value that cannot be read fails. A missing child
    // keeps the current segment count.
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FSegments")))
        ok = XMLReadIntInRange(c, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max(), FSegments) &&
             ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FRadius")))
        FRadius = XMLReadFloat(c, 0);
    return ok;
}

TSphere_* TCAD_EntityList::AddSphere(std::uint8_t Visibility_, const TPoint3D& Extrusion_,
                                     const TPoint3D& P1_, double Radius_)
{
    return AddNew<TSphere_>([&](std::int16_t col, std::int32_t layer, std::int32_t, const QString& handle) {
        // The linetype argument of the callback is unused. The sphere is visible when Visibility_
        // is 0, gets 32 segments and is of kind 36.
        return std::make_unique<TSphere_>(1, 1, Visibility_ == 0, Extrusion_, P1_, 32, Radius_, col, layer,
                                          this, 36, handle);
    });
}

} // namespace cad
