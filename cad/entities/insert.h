// The block reference (kind 9): a block drawn at an insertion point with scale, rotation and
// extrusion, optionally as a rectangular array, with attributes of its own.
#pragma once

#include "cad/entities/point.h"

#include <memory>

namespace cad {

class TCAD_Block;

// P1 is the insertion point and the angle the rotation in radians. A block point p lands at
// (p - base point) x scale, rotated, moved to P1 and turned into the extrusion's plane. The array
// copies are offset by (column x Flag44, row x Flag45) in block units.
class TInsert_ : public TPoint_
{
public:
    TInsert_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
             const TPoint3D& p_1, const TPoint3D& ScaleFactor, double Rotation_, double Flag44_,
             double Flag45_, std::uint8_t Flag66_, std::uint8_t flag70_, std::uint8_t Flag71_,
             const QString& BlockName_, std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
             TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle);
    ~TInsert_() override;

    const QString& BlockName() const { return FBlockName; }
    // Inside a block, a name that would make the block insert itself is refused with a message,
    // and the name stays.
    void SetBlockName(const QString& Value);
    const TPoint3D& Scale() const { return FScale; }
    void SetScale(const TPoint3D& Value);
    // Column and row spacing of the array.
    double Flag44() const { return FFlag44; }
    void SetFlag44(double Value);
    double Flag45() const { return FFlag45; }
    void SetFlag45(double Value);
    // Attributes-follow flag; stored only.
    std::uint8_t Flag66() const { return FFlag66; }
    void SetFlag66(std::uint8_t Value);
    // Columns and rows of the array; 0 of either draws nothing of the block.
    std::uint8_t Flag70() const { return FFlag70; }
    void SetFlag70(std::uint8_t Value);
    std::uint8_t Flag71() const { return FFlag71; }
    void SetFlag71(std::uint8_t Value);
    // Always notifies.
    void SetAngle(double x) override;

    // The block of the name in the document's block table; nil when none, and nil for a
    // reference inside a block that leads back to that block (which would draw, measure and search
    // without end). Looked up on every call, so a block removed from the table is never reached
    // through a stale pointer.
    TCAD_Block* Block() const;
    // The reference's attributes; nil when it has none.
    TCAD_EntityList* AttribList() const { return FAttribList.get(); }
    // The attribute list, created empty on first use.
    TCAD_EntityList& EnsureAttribList();

    void NotifyChange(TGLNotifyAble* Sender) override;
    void init_OCS_WCS_matrix(const TPoint3D& OCSaxis) override;
    void RebuildOCS_WCS() override;
    void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                  TParentDrawStates ParentDrawStates) override;
    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    void RebuildExtents() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
    bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                        const QPoint& RectP2) override;
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    bool Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext) override;
    // Intersections of the block's entities (unscaled references only) reported through
    // Fangresult; always false.
    bool IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI,
                        TFangResult& Fangresult) override;
    void Move_(const TPoint3D& Relativ_dPoint) override;
    int SortOrder() const override { return 1; }

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

private:
    // The reference's matrix combined with the context's OCS.
    Matrix SearchMatrix(const TFangContextInfo& FCI);

    QString FBlockName;
    TPoint3D FScale{1, 1, 1};
    double FFlag44 = 0;
    double FFlag45 = 0;
    std::uint8_t FFlag66 = 0;
    std::uint8_t FFlag70 = 1;
    std::uint8_t FFlag71 = 1;
    std::unique_ptr<TCAD_EntityList> FAttribList;
    // Whether the reference leads back to its own block, as of that generation of the block table.
    mutable std::uint64_t FCycleGeneration = 0;
    mutable bool FCycleKnown = false;
    mutable bool FClosesCycle = false;
};

} // namespace cad
