// The base of every CAD entity: common attributes with their change notification, the object
// coordinate system, world extents, XML storage and the snap and selection protocol.
#pragma once

#include "cad/entities/entity_types.h"
#include "cad/geometry/matrix.h"
#include "cad/geometry/points.h"
#include "cad/gl/glkrv_color.h"
#include "cad/gl/glkrv_scene_object.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace cad {

class TCAD_Document;
class TCAD_EntityList;
class TCAD_LType;
class TGLKRVFaceProperties;
class TKRVCADColor;
class TLTypeSplitter;
class TPoint3DList;
class TXMLNode;

// The empty extents: widening them by any point yields that point.
inline constexpr TPoint3D cEmptyMaxExtent{-2147483647.0, -2147483647.0, -2147483647.0};
inline constexpr TPoint3D cEmptyMinExtent{2147483647.0, 2147483647.0, 2147483647.0};

// Bit of MvxFlag that marks a chosen (selected) entity.
constexpr std::int32_t cMvxFlagChoosed = 0x200;

// An entity belongs to exactly one entity list, through which it reaches its document (layers,
// line types, colour table). Each kind adds its geometry and its own versions of the abstract
// operations. Setters compare the new value with the stored one and only on a difference store it
// and notify: NotifyChange (drops the dash list, fires OnChange, marks extents and matrix dirty)
// and then NotifyEntityDataChange; purely visual values call StructureChanged instead.
class TCAD_Entity : public TGLKRVSceneObject
{
public:
    // A line-type scale of exactly 0 becomes 1; the extrusion is stored as given.
    TCAD_Entity(std::uint8_t LineWidth_, double LineTypeScale_, bool Visibility_, const TPoint3D& Extr_,
                std::int16_t ColIndex_, std::int32_t LayerID_, std::int32_t LinetypeID_, double Thickness_,
                TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle_);
    ~TCAD_Entity() override;

    std::uint8_t EntityKind() const { return FEntityKind; }
    TCAD_EntityList* ParentEntityList() const { return FParentEntityList; }
    // Stores the list and installs the list's change handler as OnChange.
    void SetParentEntityList(TCAD_EntityList* Value);
    // The document of the owning list; nil without one.
    TCAD_Document* Document() const;

    // 256 = by layer, 0 = by block, any other value indexes the document's colour table.
    std::int16_t ColIndex() const { return FColIndex; }
    void SetColIndex(std::int16_t Value);
    std::int32_t LayerID() const { return FLayerID; }
    void SetLayerID(std::int32_t Value);
    std::int32_t LineTypeID() const { return FLineTypID; }
    void SetLineTypeID(std::int32_t Value);
    double LineTypeScale() const { return FLineTypScale; }
    void SetLineTypeScale(double Value);
    bool Visibility() const { return FVisibility; }
    void SetVisibility(bool Value);
    // In pixels.
    std::uint8_t LineWidth() const { return FLineWidth; }
    void SetLineWidth(std::uint8_t Value);
    const QString& Entityhandle() const { return FEntityHandle; }
    void SetEntityhandle(const QString& Value);
    // The Z axis of the object coordinate system; the setter normalises it.
    const TPoint3D& Extrusion() const { return FExtrusion; }
    void SetExtrusion(const TPoint3D& Value);
    std::int32_t MvxFlag() const { return FMvxFlag; }
    void SetMvxFlag(std::int32_t Value);
    bool Choosed() const { return (FMvxFlag & cMvxFlagChoosed) != 0; }
    // Always notifies, also when the flag does not change.
    void SetChoosed(bool Value);
    double Thickness() const { return FThickness; }
    void SetThickness(double Value);
    // Name of a material of the document's material library; empty = none. The setter binds
    // the material of that name (MaterialInfo).
    const QString& PrivateBrush() const { return FPrivateBrush; }
    void SetPrivateBrush(const QString& Value);
    const TMaterialInfo& MaterialInfo() const;
    void SetMaterialInfo(const TMaterialInfo& Value);
    // Equal steps in which a thickness wall is drawn; values of 0 or less become 1.
    std::int32_t Stacks() const { return FStacks; }
    void SetStacks(std::int32_t Value);
    std::int32_t Tag() const { return FTag; }
    void SetTag(std::int32_t Value) { FTag = Value; }
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }
    const TNotifyEvent& OnDataChange() const { return FOnDataChange; }
    void SetOnDataChange(TNotifyEvent Value) { FOnDataChange = std::move(Value); }
    TEntityOptions EntityOptions() const { return FEntityOptions; }
    // The colour-table object in use for ColIndex (counted use); nil without a document.
    TKRVCADColor* EntityGLColor() const { return FEntityGLColor; }

    // Object to world coordinates (row vectors), rebuilt first when out of date.
    const Matrix& GetOCS_WCS();
    const TPoint3D& MaxExtent() const { return FMaxExtent; }
    const TPoint3D& MinExtent() const { return FMinExtent; }
    void ResetExtents();
    // Rebuilds the matrix and then the extents from the geometry, as after loading.
    void RefreshGeometryCaches();
    // Widens eMax and eMin by the entity's world extents. False, leaving both untouched, for an
    // invisible entity, an entity on a hidden or missing layer, or extents that stay out of date.
    bool Max_Min_Extents(TPoint3D& eMax, TPoint3D& eMin);
    // The layer's visibility; false when the document has no layer with LayerID, true without a
    // document.
    bool IsLayerVisible() const;

    // The cached dash entities of the line type; nil until built.
    TCAD_EntityList* LTypeEList() const { return FLTypeElist.get(); }
    void SetLTypeEList(std::unique_ptr<TCAD_EntityList> Value);
    void DeleteLineTypeEntityList();

    // Unless Sender is a material or face properties: drops the dash list and fires OnChange.
    // Always marks extents and matrix out of date. Entities draw directly on every frame, so their
    // structure flag stays set and StructureChanged never calls this again.
    void NotifyChange(TGLNotifyAble* Sender) override;
    // Fires OnDataChange with the entity itself as sender.
    virtual void NotifyEntityDataChange(const void* Sender);

    virtual void RebuildOCS_WCS();
    // Builds the matrix of the object coordinate system with Z axis OCSaxis by the arbitrary-axis
    // rule (threshold 1/64) and stores OCSaxis as the extrusion; a line keeps the identity.
    virtual void init_OCS_WCS_matrix(const TPoint3D& OCSaxis);
    // Widens FMaxExtent and FMinExtent by the world geometry and clears eoExtentsDirty; the caller
    // resets the extents first.
    virtual void RebuildExtents() = 0;

    // From another entity: the common attributes (not kind, line width, handle, tag or stacks);
    // kinds add their geometry when Source is of their class.
    void Assign(const TGLKRVSceneObject& Source) override;
    virtual void Move_(const TPoint3D& Relativ_dPoint);
    virtual void EnableLightning(bool Value);
    // Drawn after every other entity of the document, over them, whatever lies nearer to the eye.
    bool InFront() const { return (FEntityOptions & eoInFront) != 0; }
    void SetInFront(bool Value) { SetEntityOption(eoInFront, Value); }

    // Offers the entity's snap points near the screen point P_ (see TCAD_EntityList::ClosestVertex).
    virtual void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) = 0;
    // The whole projected entity lies inside the screen rectangle spanned by RectP1 and RectP2.
    virtual bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                                const QPoint& RectP2) = 0;
    // Any part of the projected entity lies in or crosses the rectangle.
    virtual bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                               const QPoint& RectP2) = 0;
    // The screen point lies inside or on the convex hull of the projected extents box.
    virtual bool Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext);
    virtual bool IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI,
                                TFangResult& Fangresult);
    // The kind's rank in a snap result; lower values sort first.
    virtual int SortOrder() const = 0;

    // Whether the entity refers to the text style or dimension style; the text and dimension kinds
    // answer.
    virtual bool UsesTextStyle(const QString& aStyleName) const;
    virtual bool UsesDimStyle(const QString& aStyleHandle) const;

    // The render pass: polygon mode, pick name, colour and material, line width, then BuildList
    // once per pass of a multi-pass material; blending and the alpha test are off afterwards.
    void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                  TParentDrawStates ParentDrawStates) override;
    // GL_LINE when the document's Fillmode is 0, else GL_FILL.
    virtual GLenum GetPolygonMode() const;
    // The draw colour and material (nothing when rci ignores materials).
    virtual void ApplyMaterial(TRenderContextInfo& rci);
    // True: the geometry is drawn once more (a further pass of the material).
    virtual bool UnApplyMaterial(TRenderContextInfo& rci);
    virtual void ApplyLineWidth(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates);
    // The block's material inside a block list that has one, else the entity's own; may be nil.
    virtual TGLLibMaterial* GetLibMaterial() const;
    // Drawn in the transparent pass: a blended material whose front diffuse alpha is below 1.
    virtual bool IsBlended() const;
    // The colour-table index to draw with, or -2 for the entity's own colour object, from the
    // snap highlight style, the list's draw style, the by-layer and by-block rules and list
    // blending. aLit enters as the entity's lighting and may be turned off.
    int GetDrawColorIndex(bool& aLit);
    // The entity's own colour: the material's front emission when a material is bound and
    // polygons are filled, else the fixed colour of ColIndex.
    TColor OwnColor() const;
    // A side face between P1 and P2 raised by Thickness (one or both sides).
    virtual void DrawThicknessFace(TRenderContextInfo& rci, const TPoint3D& P1, const TPoint3D& P2,
                                   bool BothSides);
    // A wall from A to B in Stacks rows, rising by Thickness from the points' own z.
    void DrawThicknessStrip(TRenderContextInfo& rci, const TPoint3D& A, const TPoint3D& B, bool Reverse);
    // Draws the entity as the pieces of its line type, built once and kept until a change.
    void RenderLineTypeEntityList(TCAD_LType& LType, TRenderContextInfo& rci,
                                  TParentDrawStates ParentDrawStates);
    // The pieces of the line type of a thick entity: once at each of the Stacks + 1 levels from 0
    // to Thickness along the extrusion, then an edge from every dot and from both ends of every
    // dash up by Thickness.
    void RenderStackedLineTypeEntityList(TCAD_LType& LType, TRenderContextInfo& rci,
                                         TParentDrawStates ParentDrawStates);
    // With a patterned line type: the dashes (stacked up the thickness with aStacked) instead of the
    // entity's own geometry, and true. False for a continuous line type, drawing nothing.
    bool RenderDashes(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates, bool aStacked);
    // Hands the entity's runs (world coordinates) to the line-type splitter; nothing here.
    virtual void SplitByLineType(TLTypeSplitter& aSplitter);
    // The entity's pick name in its document, given on first use; 0 without a document.
    std::uint32_t PickName();

    // Appends an "entity" element with the attributes, the fourteen common values and then the
    // kind's own values. Extents that are out of date are rebuilt first.
    bool SaveToXML(TXMLNode* aParentNode, const QString& aName);
    // Reads an "entity" element. False, with the entity unchanged, for a missing node, another
    // element or a kind other than the entity's own. A value out of the range of its field leaves
    // that field as it was and makes the result false; the other values are read all the same.
    bool LoadFromXML(const TXMLNode* aEntityNode);

    // Keeps the nearer candidate in the result: true when the squared pixel distance from
    // aSearchPoint to aOwnPoint is smaller than the result's; ties keep the earlier candidate. Does
    // not set the result's Entity.
    static bool Check_closest_vertex(const QPoint& aOwnPoint, const QPoint& aSearchPoint,
                                     TFangResult& aFangResult, std::int32_t aOsmodeflag,
                                     const TPoint3D& aPoint);
    // x in radians brought into 0 (inclusive) to 2 pi (exclusive).
    static double NormalizeAngle(double x);
    // The snap mode is on in the document's OSMode (all its bits set); false without a document.
    bool IsSnapModeOn(std::int32_t aMode) const;

protected:
    // The setter of a geometry value: stores a changed value and notifies as NotifyChange and
    // NotifyEntityDataChange say; an unchanged value notifies nothing.
    template <class T> void SetNotified(T& aField, const std::type_identity_t<T>& aValue)
    {
        if (aField == aValue)
            return;
        aField = aValue;
        NotifyChange(this);
        NotifyEntityDataChange(this);
    }

    // The kind's own values, written after the common ones, and read back: each child element is
    // found by its "name". A kind reports false for a value it refuses.
    virtual void SaveKindValuesToXML(TXMLNode* aNode) const;
    virtual bool LoadKindValuesFromXML(const TXMLNode* aNode);

    // The intersection snaps with the candidates of the result from index inx on, except the
    // excluded entity: aIntersect gives the world points of this entity with another one; each is
    // projected through the context's matrix, and a nearer one makes this entity the result's
    // Entity. True when some point was taken.
    bool OfferIntersections(const QPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult,
                            const std::function<bool(const TCAD_Entity&, TPoint3DList&)>& aIntersect);
    // The square of side Fangrectwidth centred on P_ (first step of every ClosestVertex).
    static void FangSquare(const QPoint& P_, const TFangContextInfo& FCI, QPoint& RectP1, QPoint& RectP2);
    // Adds the entity to the result's candidates unless it is the excluded one.
    void AddAsCandidate(const TFangContextInfo& FCI, TFangResult& Fangresult);
    void SetEntityOption(TEntityOption aOption, bool aOn);
    // The setter of a point of a kind: nothing when aValue equals aField within 1e-10 per
    // coordinate, else it is stored and the change and data-change notifications fire.
    void SetPointField(TPoint3D& aField, const TPoint3D& aValue);
    void WidenExtents(const TPoint3D& P);

    std::uint8_t FEntityKind;
    TCAD_EntityList* FParentEntityList = nullptr;
    std::int16_t FColIndex = 0;
    std::int32_t FLayerID = 0;
    std::int32_t FLineTypID = 0;
    double FLineTypScale = 1;
    bool FVisibility = true;
    std::uint8_t FLineWidth = 1;
    QString FEntityHandle;
    TNotifyEvent FOnChange;
    TPoint3D FExtrusion{0, 0, 1};
    std::int32_t FMvxFlag = 0;
    std::unique_ptr<TCAD_EntityList> FLTypeElist;
    TEntityOptions FEntityOptions = eoExtentsDirty | eoOCSWCSDirty;
    TKRVCADColor* FEntityGLColor = nullptr;
    TNotifyEvent FOnDataChange;
    std::int32_t FTag = 0;
    double FThickness = 0;
    QString FPrivateBrush;
    std::int32_t FStacks = 1;
    std::optional<Matrix> FOCS_WCS;
    TPoint3D FMaxExtent = cEmptyMaxExtent;
    TPoint3D FMinExtent = cEmptyMinExtent;

private:
    // Returns the colour object to the table and takes the one of the current index.
    void RebindColor();
    // Binds the material named by the private brush in the document's library.
    void BindMaterial() const;
    void ApplyColorObject(TRenderContextInfo& rci, const TKRVCADColor* aColor, bool aLit,
                          const TGLKRVFaceProperties* aAlphaFrom) const;

    // Found by name in a library that may change: the binding is renewed when the library's
    // generation moved, so it never names a freed material.
    mutable TMaterialInfo FMaterialInfo;
    mutable std::uint64_t FMaterialGeneration = 0;
    // The material was applied together with a table colour in this pass.
    bool FMaterialWithColor = false;
    std::uint32_t FPickName = 0;
};

} // namespace cad
