// The viewport (kind 29): a window on a sheet through which the document's model is drawn with a
// view of its own, masked by the stencil to its rectangle or to the outline of a clip entity.
#pragma once

#include "cad/entities/cad_entity.h"

#include <QStringList>

namespace cad {

// The settings are stored values: their setters neither compare nor notify, so callers set them
// before the viewport is drawn first, or mark it changed themselves.
class TViewport_ : public TCAD_Entity
{
public:
    TViewport_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, const QString& Name_,
               std::int16_t ColIndex_, std::int32_t LayerID_, std::int32_t LinetypeID_,
               TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle_);

    QStringList FrozenLayers;

    std::uint8_t Stackval() const { return FStackval; }
    void SetStackval(std::uint8_t Value) { FStackval = Value; }
    // Centre of the viewport on the sheet.
    const TPoint3D& Center() const { return FCenter; }
    void SetCenter(const TPoint3D& Value) { FCenter = Value; }
    double Width() const { return FWidth; }
    void SetWidth(double Value) { FWidth = Value; }
    // Also the numerator of the view scale.
    double Height() const { return FHeight; }
    void SetHeight(double Value) { FHeight = Value; }
    // A viewport with id 1 is never drawn.
    std::uint8_t ID() const { return FID; }
    void SetID(std::uint8_t Value) { FID = Value; }
    // Handle of the entity whose outline clips the viewport; empty or not found: the rectangle.
    const QString& Clipboundobjecthandle() const { return FClipboundobjecthandle; }
    void SetClipboundobjecthandle(const QString& Value) { FClipboundobjecthandle = Value; }
    std::uint32_t Statusflags() const { return FStatusflags; }
    void SetStatusflags(std::uint32_t Value) { FStatusflags = Value; }
    std::uint8_t Rendermode() const { return FRendermode; }
    void SetRendermode(std::uint8_t Value) { FRendermode = Value; }
    const QString& Plotstylesheetname() const { return FPlotstylesheetname; }
    void SetPlotstylesheetname(const QString& Value) { FPlotstylesheetname = Value; }
    std::uint8_t UCSVP() const { return FUCSVP; }
    void SetUCSVP(std::uint8_t Value) { FUCSVP = Value; }
    std::uint8_t UCSIconAtUCSOrigin() const { return FUCSIconAtUCSOrigin; }
    void SetUCSIconAtUCSOrigin(std::uint8_t Value) { FUCSIconAtUCSOrigin = Value; }
    const TPoint3D& UCSOrg() const { return FUCSOrg; }
    void SetUCSOrg(const TPoint3D& Value) { FUCSOrg = Value; }
    const TPoint3D& UCSXDir() const { return FUCSXDir; }
    void SetUCSXDir(const TPoint3D& Value) { FUCSXDir = Value; }
    const TPoint3D& UCSYDir() const { return FUCSYDir; }
    void SetUCSYDir(const TPoint3D& Value) { FUCSYDir = Value; }
    std::uint8_t UCSOrthoViewType() const { return FUCSOrthoViewType; }
    void SetUCSOrthoViewType(std::uint8_t Value) { FUCSOrthoViewType = Value; }
    double UCSElevation() const { return FUCSElevation; }
    void SetUCSElevation(double Value) { FUCSElevation = Value; }
    const QString& UCSObjectHandle() const { return FUCSObjectHandle; }
    void SetUCSObjectHandle(const QString& Value) { FUCSObjectHandle = Value; }
    const QString& BaseUCSObjectHandle() const { return FBaseUCSObjectHandle; }
    void SetBaseUCSObjectHandle(const QString& Value) { FBaseUCSObjectHandle = Value; }
    const TPoint3D& ViewTarget() const { return FViewTarget; }
    void SetViewTarget(const TPoint3D& Value) { FViewTarget = Value; }
    const TPoint3D& ViewDir() const { return FViewDir; }
    void SetViewDir(const TPoint3D& Value) { FViewDir = Value; }
    // Radians.
    double ViewTwist() const { return FViewTwist; }
    void SetViewTwist(double Value) { FViewTwist = Value; }
    // Height of the model area shown; the view scale is Height / ViewHeight.
    double ViewHeight() const { return FViewHeight; }
    void SetViewHeight(double Value) { FViewHeight = Value; }
    const TPoint2D& ViewCenter() const { return FViewCenter; }
    void SetViewCenter(const TPoint2D& Value) { FViewCenter = Value; }
    double Viewlenslength() const { return FViewlenslength; }
    void SetViewlenslength(double Value) { FViewlenslength = Value; }
    double ViewFrontClip() const { return FViewFrontClip; }
    void SetViewFrontClip(double Value) { FViewFrontClip = Value; }
    double ViewBackClip() const { return FViewBackClip; }
    void SetViewBackClip(double Value) { FViewBackClip = Value; }
    std::uint8_t ViewCircleZoom() const { return FViewCircleZoom; }
    void SetViewCircleZoom(std::uint8_t Value) { FViewCircleZoom = Value; }
    const TPoint2D& ViewSnapDist() const { return FViewSnapDist; }
    void SetViewSnapDist(const TPoint2D& Value) { FViewSnapDist = Value; }
    const TPoint2D& ViewGridDist() const { return FViewGridDist; }
    void SetViewGridDist(const TPoint2D& Value) { FViewGridDist = Value; }
    double ViewSnapAngle() const { return FViewSnapAngle; }
    void SetViewSnapAngle(double Value) { FViewSnapAngle = Value; }
    const TPoint2D& ViewSnapBase() const { return FViewSnapBase; }
    void SetViewSnapBase(const TPoint2D& Value) { FViewSnapBase = Value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }

    // The model to the sheet (row vectors): view direction and target, view centre, twist about
    // the viewport centre, scale Height / ViewHeight (1 for a view height of 0).
    Matrix GetViewMatrix() const;
    // The clip entity: by handle in the drawing's hierarchy, then in the paper spaces; nil when
    // the handle is empty or not found.
    TCAD_Entity* ClipEntity() const;

    // The model masked to the clip outline or the rectangle (with its border); colour mask, depth
    // test and stencil are restored before it returns.
    void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                  TParentDrawStates ParentDrawStates) override;
    // The translation to the centre; the extrusion is not applied.
    void RebuildOCS_WCS() override;
    void RebuildExtents() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    // A candidate when its border touches the snap square; no snap points.
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
    bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                        const QPoint& RectP2) override;
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    bool Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext) override;
    int SortOrder() const override { return 110; }

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

private:
    TPointList Corners() const;
    // Fills the stencil with the clip entity's outline; false when it has none.
    bool StencilOutline(TRenderContextInfo& rci, TCAD_Entity& aClip);

    bool FRendering = false;
    std::uint8_t FStackval = 0;
    TPoint3D FCenter;
    double FWidth = 0;
    double FHeight = 0;
    std::uint8_t FID = 0;
    QString FClipboundobjecthandle;
    std::uint32_t FStatusflags = 0;
    std::uint8_t FRendermode = 0;
    QString FPlotstylesheetname;
    std::uint8_t FUCSVP = 0;
    std::uint8_t FUCSIconAtUCSOrigin = 0;
    TPoint3D FUCSOrg;
    TPoint3D FUCSXDir;
    TPoint3D FUCSYDir;
    std::uint8_t FUCSOrthoViewType = 0;
    double FUCSElevation = 0;
    QString FUCSObjectHandle;
    QString FBaseUCSObjectHandle;
    TPoint3D FViewTarget;
    TPoint3D FViewDir{0, 0, 1};
    double FViewTwist = 0;
    double FViewHeight = 0;
    TPoint2D FViewCenter;
    double FViewlenslength = 0;
    double FViewFrontClip = 0;
    double FViewBackClip = 0;
    std::uint8_t FViewCircleZoom = 0;
    TPoint2D FViewSnapDist;
    TPoint2D FViewGridDist;
    double FViewSnapAngle = 0;
    TPoint2D FViewSnapBase;
    QString FName;
};

} // namespace cad
