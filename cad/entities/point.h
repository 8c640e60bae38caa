// The point entity (kind 1), base of every entity placed at one point, and the quadric base of
// the entities that GLU quadrics draw.
#pragma once

#include "cad/entities/cad_entity.h"

namespace cad {

struct TGLQuadricParams;

// A point drawn as a marker of the document's point display mode (PDMode) and size (PDSize).
// P1 is in the object coordinate system; the matrix includes it, so point-placed kinds draw
// round their local origin.
class TPoint_ : public TCAD_Entity
{
public:
    TPoint_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
            const TPoint3D& p, std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
            TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle);

    const TPoint3D& P1() const { return Fp1; }
    // Nothing when every coordinate differs by at most 1e-10.
    void SetP1(const TPoint3D& Value);
    // Rotation about the OCS Z axis in degrees.
    double Angle() const { return FAngle; }
    virtual void SetAngle(double x);

    // The marker size in drawing units: PDSize when positive; otherwise that percentage (5 % for
    // 0) of the smaller visible extent of the document's view, measured by projecting 100 units
    // through the entity's matrix. 0 without a view.
    double MarkerSize(double aPDSize);

    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    void RebuildExtents() override;
    void RebuildOCS_WCS() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
    bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                        const QPoint& RectP2) override;
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    void Move_(const TPoint3D& Relativ_dPoint) override;
    int SortOrder() const override { return 11; }

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;
    // The point display mode and size that apply in the owning list.
    void DisplayModeAndSize(std::int16_t& aMode, double& aSize) const;

    TPoint3D Fp1;
    double FAngle = 0;
};

enum TNormalSmoothing : std::uint8_t
{
    nsFlat,
    nsSmooth,
    nsNone
};

enum TNormalDirection : std::uint8_t
{
    ndInside,
    ndOutside
};

// The base of circles, arcs, ellipses, lightweight circles, discs, spheres and the straight
// arrow: how their quadrics build normals and which side faces outward.
class TQuadricPoint_ : public TPoint_
{
public:
    // Outward, smooth normals.
    TQuadricPoint_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                   double Angle_, const TPoint3D& p, std::int16_t ColIndex, std::int32_t LayerID,
                   std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                   const QString& Entityhandle);

    TNormalSmoothing Normals() const { return FNormals; }
    void SetNormals(TNormalSmoothing Value);
    TNormalDirection NormalDirection() const { return FNormalDirection; }
    void SetNormalDirection(TNormalDirection Value);

    // Filled quadric with the normals and orientation of the entity, and texture coordinates
    // when asked.
    void SetupQuadric(TGLQuadricParams& aQuadric, bool aTexture) const;
    void SetNormalOrientation(TGLQuadricParams& aQuadric) const;
    // The other side, for caps that must face the other way.
    void SetInvertedOrientation(TGLQuadricParams& aQuadric) const;

    void Assign(const TGLKRVSceneObject& Source) override;
    int SortOrder() const override { return 10; }

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

    TNormalSmoothing FNormals = nsSmooth;
    TNormalDirection FNormalDirection = ndOutside;
};

} // namespace cad
