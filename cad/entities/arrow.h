// The solid arrows: the straight arrow (kind 25) of loads, forces and axes, and the curved arrow
// (kind 24), a tube bent along an arc with a cone tip.
#pragma once

#include "cad/entities/point.h"
#include "cad/gl/gl_functions.h"
#include "cad/gl/list_handle.h"

#include <optional>

namespace cad {

// Along +Z of its own frame, tail at the origin: a shaft closed by a disk at its tail and a cone
// tip closed by an annulus where it meets the shaft.
class TArrow_ : public TQuadricPoint_
{
public:
    // Segments, stacks and loops all take ASegments.
    TArrow_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, std::int32_t ASegments,
            double ALengthSchaft, double ARadiusSchaft, double ARadiusSpitze, double ALengthSpitze,
            const TPoint3D& P1_, std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
            TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle);

    double LengthSchaft() const { return FLengthSchaft; }
    void SetLengthSchaft(double Value);
    double LengthSpitze() const { return FLengthSpitze; }
    void SetLengthSpitze(double Value);
    double RadiusSchaft() const { return FRadiusSchaft; }
    void SetRadiusSchaft(double Value);
    double RadiusSpitze() const { return FRadiusSpitze; }
    void SetRadiusSpitze(double Value);
    std::int32_t Segments() const { return FSegments; }
    void SetSegments(std::int32_t Value);
    std::int32_t Stacks() const { return FArrowStacks; }
    void SetStacks(std::int32_t Value);
    std::int32_t Loops() const { return FLoops; }
    void SetLoops(std::int32_t Value);

    // The quadrics are compiled into a display list of the context once and called on every frame
    // until a size, the segments, the normals or the texture change (a rotating view draws the same
    // arrow hundreds of times).
    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    // How often the quadrics were built (compiled or drawn without a list) since the arrow was made.
    int QuadricBuilds() const { return FQuadricBuilds; }
    // The box of the tip radius over the whole length.
    void RebuildExtents() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    void DestroyListHandle() override;
    // A candidate only; an arrow offers no snap point.
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
    bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                        const QPoint& RectP2) override;
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    bool Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext) override;
    void Move_(const TPoint3D& Relativ_dPoint) override;
    int SortOrder() const override { return 100; }

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

private:
    // What the compiled quadrics were built from.
    struct TQuadricShape
    {
        double lengthSchaft = 0, lengthSpitze = 0, radiusSchaft = 0, radiusSpitze = 0;
        std::int32_t segments = 0, stacks = 0, loops = 0;
        TGLQuadricParams quadric;
        bool operator==(const TQuadricShape&) const = default;
    };
    TQuadricShape Shape() const;
    void BuildQuadrics(GLFunctions& gl, const TQuadricShape& aShape);

    double FLengthSchaft = 0;
    double FLengthSpitze = 0;
    double FRadiusSchaft = 0;
    double FRadiusSpitze = 0;
    std::int32_t FSegments = 0;
    std::int32_t FArrowStacks = 0;
    std::int32_t FLoops = 0;
    TGLListHandle FQuadricList;
    // What the compiled list holds; none while there is no list.
    std::optional<TQuadricShape> FCompiledShape;
    int FQuadricBuilds = 0;
};

// A tube of radius RadiusSchaft along the arc of Radius about the origin from the start to the
// end angle (degrees; an end below the start means one turn more), with a cone tip at the end.
class TRoundArrow_ : public TPoint_
{
public:
    TRoundArrow_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, std::int32_t ASegments,
                 double AStartAngle, double AEndAngle, double ARadius, double ARadiusSchaft,
                 double ARadiusSpitze, double ALengthSpitze, const TPoint3D& P1_, std::int16_t ColIndex,
                 std::int32_t LayerID, std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_,
                 std::uint8_t EntityKind_, const QString& Entityhandle);

    double SchaftStartAngle() const { return FStartAngle; }
    void SetSchaftStartAngle(double Value);
    double SchaftEndAngle() const { return FEndAngle; }
    void SetSchaftEndAngle(double Value);
    double Radius() const { return FRadius; }
    void SetRadius(double Value);
    double RadiusSchaft() const { return FRadiusSchaft; }
    void SetRadiusSchaft(double Value);
    double RadiusSpitze() const { return FRadiusSpitze; }
    void SetRadiusSpitze(double Value);
    double LengthSpitze() const { return FLengthSpitze; }
    void SetLengthSpitze(double Value);
    std::int32_t Segments() const { return FSegments; }
    void SetSegments(std::int32_t Value);
    // The path of the tube: nodes on the arc from the start to the end angle.
    const TPointList& Nodes() const { return FNodes; }

    // Rebuilds the nodes.
    void NotifyChange(TGLNotifyAble* Sender) override;
    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    // The box of the full circle, whatever the sweep.
    void RebuildExtents() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
    bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                        const QPoint& RectP2) override;
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    void Move_(const TPoint3D& Relativ_dPoint) override;
    int SortOrder() const override { return 101; }

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

private:
    void RebuildNodes();
    // The direction of the tip: the arc's tangent at the end angle.
    TPoint3D TipDirection() const;

    double FStartAngle = 0;
    double FLengthSpitze = 0;
    double FEndAngle = 0;
    double FRadius = 0;
    double FRadiusSchaft = 0;
    double FRadiusSpitze = 0;
    std::int32_t FSegments = 0;
    TPointList FNodes;
};

} // namespace cad
