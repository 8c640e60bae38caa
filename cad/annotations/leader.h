// The leader (kind 31): a polyline or a smooth curve from an arrowhead to an annotation, ending
// in a hook line towards it, sized by a dimension style.
#pragma once

#include "cad/entities/cad_entity.h"
#include "cad/geometry/nurbs.h"

#include <cstdint>

namespace cad {

class TCAD_Block;
class TCAD_DimStyle;

// LeaderPoints are world points: the first is the arrowhead tip, the last the end at the
// annotation. A leader of fewer than two points draws nothing and has no extents.
class TLeader_ : public TCAD_Entity
{
public:
    enum TSplineOption : std::uint8_t
    {
        soPointsDirty = 1
    };
    using TSplineOptions = std::uint8_t;

    TLeader_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, std::int16_t ColIndex,
             std::int32_t LayerID, std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_,
             std::uint8_t EntityKind_, const QString& Entityhandle);
    ~TLeader_() override;

    // 0 straight segments, 1 spline.
    std::uint8_t PathType() const { return FPathType; }
    void SetPathType(std::uint8_t Value);
    std::uint8_t ArrowheadOn() const { return FArrowheadon; }
    void SetArrowheadOn(std::uint8_t Value);
    // 1: the hook line runs along XDir, otherwise against it.
    std::uint8_t HooklineOnXDir() const { return FHooklineonxdir; }
    void SetHooklineOnXDir(std::uint8_t Value);
    std::uint8_t HasHookLine() const { return Fhashookline; }
    void SetHasHookLine(std::uint8_t Value);
    // Stored only.
    std::int16_t AnnoType() const { return Fannotype; }
    void SetAnnoType(std::int16_t Value);
    std::int16_t ColorForByBlock() const { return FColorForByBlock; }
    void SetColorForByBlock(std::int16_t Value);
    double AnnoHeight() const { return FAnnoheight; }
    void SetAnnoHeight(double Value);
    // Part of the hook length.
    double Annowidth() const { return FAnnowidth; }
    void SetAnnowidth(double Value);
    // The horizontal direction of the annotation.
    const TPoint3D& XDir() const { return FXdir; }
    void SetXDir(const TPoint3D& Value);
    const TPoint3D& OffsetToBlockInsp() const { return FOffsetToBlockInsPt; }
    void SetOffsetToBlockInsp(const TPoint3D& Value);
    const QString& DimstyleObjHandle() const { return FDimstyleObjHandle; }
    void SetDimstyleObjHandle(const QString& Value);
    // "00" stands for none.
    const QString& AnnotationHandle() const { return FAnnotationhandle; }
    void SetAnnotationHandle(const QString& Value);
    TSplineOptions SplineOptions() const { return FSplineOptions; }
    void SetSplineOptions(TSplineOptions Value);
    const TPointList& LeaderPoints() const { return FLeaderPoints; }
    // Replaces the vertices and notifies.
    void SetLeaderPoints(const TPointList& Value);
    // The evaluated curve of a spline path (empty while it is out of date or falls back to the
    // straight path).
    const TPointList& SplinePoints() const { return FSplinePoints; }

    // The vertex drawn at index i: the tip moved back for arrowheads that need it, the last vertex
    // moved back against the hook direction for a steep last segment with an annotation.
    TPoint3D GetPathPoint(int i) const;
    // Arrow size (DIMASZ x DIMSCALE), path offset (DIMASZ) and gap (|DIMGAP x DIMSCALE|) from the
    // leader's style, else from the document's current style.
    double ArrowSize() const;
    double PathOffset() const;
    double Gap() const;
    // The last segment lies within 15 degrees of the horizontal.
    bool LastSegmentNearHorizontal() const;

    void NotifyChange(TGLNotifyAble* Sender) override;
    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    void RebuildExtents() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
    bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                        const QPoint& RectP2) override;
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    bool Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext) override;
    void Move_(const TPoint3D& Relativ_dPoint) override;
    int SortOrder() const override { return 42; }
    bool UsesDimStyle(const QString& aStyleHandle) const override;

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

private:
    TCAD_DimStyle* OwnStyle() const;
    TCAD_DimStyle* CurrentStyle() const;
    // The hook direction: XDir, or its opposite.
    TPoint3D HookDirection() const;
    // Knots, control points and the evaluated curve; false, leaving the curve empty, when the
    // system has no solution (repeated points, zero chords).
    bool RebuildSpline();
    void DrawArrowBlock(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates, TCAD_Block& aBlock);
    void DrawBuiltInArrow(TRenderContextInfo& rci, const TPoint3D& aBase, double A);
    Matrix SearchMatrix(const TFangContextInfo& FCI);

    std::uint8_t FPathType = 0;
    std::uint8_t FArrowheadon = 1;
    std::uint8_t FHooklineonxdir = 1;
    std::uint8_t Fhashookline = 0;
    std::int16_t Fannotype = 0;
    std::int16_t FColorForByBlock = 0;
    double FAnnoheight = 0;
    double FAnnowidth = 0;
    TPoint3D FXdir;
    TPoint3D FOffsetToBlockInsPt;
    QString FDimstyleObjHandle;
    QString FAnnotationhandle;
    TPointList FSplinePoints;
    TPointList4D FControlPoints;
    TDoubleArray FKnotValue;
    TSplineOptions FSplineOptions = soPointsDirty;
    TPointList FLeaderPoints;
};

} // namespace cad
