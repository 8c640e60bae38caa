// The spline (kind 19): a NURBS curve given by weighted control points and knots, or by fit
// points with end tangents, drawn and tested through a cached polyline of curve points.
#pragma once

#include "cad/entities/cad_entity.h"

#include <vector>

namespace cad {

// World coordinates whatever the extrusion. Every change recomputes the curve points at once.
class TSpline_ : public TCAD_Entity
{
public:
    TSpline_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, const TPoint3D& P3_,
             const TPoint3D& P4_, std::int32_t Degree_, std::uint8_t SplineFlag_, std::int16_t ColIndex,
             std::int32_t LayerID, std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_,
             std::uint8_t EntityKind_, const QString& Entityhandle);

    // Start and end tangent of a curve through fit points.
    const TPoint3D& P3() const { return FP3; }
    void SetP3(const TPoint3D& Value);
    const TPoint3D& P4() const { return FP4; }
    void SetP4(const TPoint3D& Value);
    // Stored, copied and notified; the evaluation does not use them.
    double KnoteTolerance() const { return FKnoteTolerance; }
    void SetKnoteTolerance(double Value);
    double ControlPointsTolerance() const { return FControlPointsTolerance; }
    void SetControlPointsTolerance(double Value);
    double FitTolerance() const { return FFitTolerance; }
    void SetFitTolerance(double Value);
    // Bit value 1: closed.
    std::uint8_t SplineFlag() const { return FSplineFlag; }
    void SetSplineFlag(std::uint8_t Value);
    std::int32_t Degree() const { return FDegree; }
    void SetDegree(std::int32_t Value);

    // The curve points, recomputed when out of date: from more than two control points, or,
    // without any control point, from the fit points (which builds control points and knots).
    const TPointList& GetSplinePoints();
    // Replaced at once by the points computed from the control or fit points.
    void SetSplinePoints(const TPointList& Value);
    const TPointList4D& ControlPoints() const { return FControlPoints; }
    void SetControlPoints(const TPointList4D& Value);
    const TPointList& FitPoints() const { return FFitPoints; }
    void SetFitPoints(const TPointList& Value);
    const std::vector<double>& KnotValue() const { return FKnotValue; }
    void SetKnotValue(const std::vector<double>& Value);
    // Without notification; the curve points stay as they are until the next change.
    void hardSetFitPoints(const TPointList& fp) { FFitPoints = fp; }
    void hardSetControlPoints(const TPointList4D& cp) { FControlPoints = cp; }
    void hardSetKnotValue(const std::vector<double>& kv) { FKnotValue = kv; }
    void hardSetP3(const TPoint3D& p) { FP3 = p; }
    void hardSetP4(const TPoint3D& p) { FP4 = p; }

    void NotifyChange(TGLNotifyAble* Sender) override;
    // The curve; with SPLFrame 1 also the control frame through the control points.
    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    // The curve points; with SPLFrame 1 also the control points.
    void RebuildExtents() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    // End points: the first two and the last two control points; mid point: the middle curve
    // point.
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
    // Every curve point inside the rectangle, borders included; true without points.
    bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                        const QPoint& RectP2) override;
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    // Closed splines only: inside or on the projected outline.
    bool Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext) override;
    void Move_(const TPoint3D& Relativ_dPoint) override;
    int SortOrder() const override { return 23; }
    void SplitByLineType(TLTypeSplitter& aSplitter) override;

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

private:
    // NotifyChange, then NotifyEntityDataChange.
    void NotifyDataChange();
    // Control points and knots of the curve through the fit points.
    void BuildFromFitPoints();
    bool Closed() const { return (FSplineFlag & 1) != 0; }
    // The document's SPLFrame setting is 1.
    bool FrameShown() const;
    std::vector<QPoint> ScreenPoints(const TFangContextInfo& FCI);

    TPointList FSplinePoints;
    TPointList4D FControlPoints;
    TPointList FFitPoints;
    std::vector<double> FKnotValue;
    TPoint3D FP3;
    TPoint3D FP4;
    double FKnoteTolerance = 0;
    double FControlPointsTolerance = 0;
    double FFitTolerance = 0;
    std::uint8_t FSplineFlag = 0;
    std::int32_t FDegree = 3;
    bool FPointsDirty = true;
};

} // namespace cad
