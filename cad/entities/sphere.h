// The sphere (kind 36), made only by its factory.
#pragma once

#include "cad/entities/point.h"

namespace cad {

// A sphere of Radius round P1, drawn by GLU with Segments slices and stacks. It is selected,
// moved and snapped (at its centre, as a point) like the point entity.
class TSphere_ : public TQuadricPoint_
{
public:
    TSphere_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extrusion_, const TPoint3D& p,
             std::int32_t segments, double radius, std::int16_t ColIndex, std::int32_t LayerID,
             TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle);

    std::int32_t Segments() const { return FSegments; }
    void SetSegments(std::int32_t Value);
    double Radius() const { return FRadius; }
    // Nothing when equal within a relative 1e-12.
    void SetRadius(double Value);

    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    void RebuildExtents() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    int SortOrder() const override { return 12; }

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

    std::int32_t FSegments;
    double FRadius;
};

} // namespace cad
