// The plane (kind 34): a flat rectangle centred on its point, square to its extrusion, with a
// tiled texture, drawn as one quad or as a grid of tiles.
#pragma once

#include "cad/entities/point.h"

#include <QRect>

namespace cad {

// Bits of TPlane_::Style.
enum TPlaneStyle : std::uint8_t
{
    psSingleQuad = 1,
    psTileTexture = 2
};
using TPlaneStyles = std::uint8_t;

// P1 is the centre, the extrusion the normal; Width runs along the frame's X axis, Height along
// its Y axis.
class TPlane_ : public TPoint_
{
public:
    TPlane_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
            const TPoint3D& P1_, std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
            TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle);

    float Width() const { return FWidth; }
    void SetWidth(float Value);
    float Height() const { return FHeight; }
    void SetHeight(float Value);
    float XOffset() const { return FXOffset; }
    void SetXOffset(float Value);
    float YOffset() const { return FYOffset; }
    void SetYOffset(float Value);
    // The texture extent of one tile; values above 1 are stored as 1.
    float XScope() const { return FXScope; }
    void SetXScope(float Value);
    float YScope() const { return FYScope; }
    void SetYScope(float Value);
    // Tile counts; 0 is stored as 1.
    std::uint32_t XTiles() const { return FXTiles; }
    void SetXTiles(std::uint32_t Value);
    std::uint32_t YTiles() const { return FYTiles; }
    void SetYTiles(std::uint32_t Value);
    TPlaneStyles Style() const { return FStyle; }
    void SetStyle(TPlaneStyles Value);
    // The plane does not write depth.
    bool NoZWrite() const { return FNoZWrite; }
    void SetNoZWrite(bool Value) { FNoZWrite = Value; }

    // The pixels the four corners cover, rows counted from the top, under the model-view and
    // projection of the frame being drawn; empty without a scene buffer.
    QRect ScreenRect(TRenderContextInfo& rci);

    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    void RebuildExtents() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    // Corners (end point) and side middles (mid point).
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
    bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                        const QPoint& RectP2) override;
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    int SortOrder() const override { return 70; }

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;
    // The corners in the frame, counter-clockwise from (-w/2, -h/2).
    TPointList Corners() const;

private:
    void SetVisual(float& aField, float aValue);

    float FXOffset = 0;
    float FYOffset = 0;
    float FXScope = 0.1f;
    float FYScope = 0.1f;
    float FWidth = 0;
    float FHeight = 0;
    std::uint32_t FXTiles = 1;
    std::uint32_t FYTiles = 1;
    TPlaneStyles FStyle = psSingleQuad | psTileTexture;
    bool FNoZWrite = false;
};

} // namespace cad
