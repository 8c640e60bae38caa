// The owning list of the entities of one container (hierarchy object, paper space, block, dash
// list, hatch, dimension, attribute set): write bracket, change events, creation by kind, copies,
// handles, extents, snap search and XML storage.
#pragma once

#include "cad/entities/entity_types.h"
#include "cad/geometry/matrix.h"
#include "cad/geometry/points.h"
#include "cad/gl/render_context.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace cad {

class T3DFace_;
class TArc_;
class TArrow_;
class TAttdef_;
class TAttrib_;
class TCAD_Document;
class TCAD_Entity;
class TCAD_LType;
class TCircle_;
class TDimensionAligned_;
class TDimensionLinear_;
class TDisc_;
class TEllipse_;
class THatch_;
class TInsert_;
class TLWCircle_;
class TLensFlare_;
class TLight_;
class TLWPolyline_;
class TLeader_;
class TLine_;
class TMText_;
class TPlane_;
class TPoint_;
class TPolyface_mesh_;
class TPolygon_mesh_;
class TPolyline_;
class TRay_;
class TRoundArrow_;
class TSolid_;
class TSphere_;
class TSpline_;
class TText_;
class TVertexList;
class TViewport_;
class TXLine_;
class TXMLNode;
enum TLightStyle : std::uint8_t;
// A platform colour value (red in the low byte), as in glkrv_color.h.
using TColor = std::int32_t;

// The colour towards which no list blends ("none").
constexpr std::uint32_t cNoBlendColor = 0x1FFFFFFF;

// The owner of an entity list: an object of the document's hierarchy, or a block reference.
class TCAD_ListParent
{
public:
    virtual ~TCAD_ListParent() = default;
    // The list's data changed: a hierarchy object marks itself changed for storage.
    virtual void EntityListDataChanged() {}
    // The owner is shown: it is visible, and so are the levels above it that decide.
    virtual bool IsShownWithAncestors() const { return true; }
};

// Orders snap candidates by their kind's SortOrder, lower first.
class TCADEntityComparer
{
public:
    static int Compare(const TCAD_Entity* Left, const TCAD_Entity* Right);
    bool operator()(const TCAD_Entity* Left, const TCAD_Entity* Right) const
    {
        return Compare(Left, Right) < 0;
    }
    // Sorts the candidates; equal ranks keep their order.
    static void Sort(std::vector<TCAD_Entity*>& aEntities);
};

// The list owns its entities; their order is the insertion and drawing order. Every change runs
// inside a write bracket (BeginWrite ... EndWrite), a plain depth counter, and fires OnChange and
// OnDataChange. Entities that the list gives up are freed or handed back to the caller.
class TCAD_EntityList
{
public:
    TCAD_EntityList(TCAD_Document* Document_, TEntityListType ListType);
    ~TCAD_EntityList();
    TCAD_EntityList(const TCAD_EntityList&) = delete;
    TCAD_EntityList& operator=(const TCAD_EntityList&) = delete;

    TCAD_Document* Document() const { return FDocument; }
    TSelectDrawStyle DrawStyle() const { return FDrawStyle; }
    void SetDrawStyle(TSelectDrawStyle Value);
    TEntityListType ListType() const { return FListType; }
    void SetListType(TEntityListType Value) { FListType = Value; }
    // The colour index that entities with index 0 take in a block list.
    std::int32_t BlockColInx() const { return FBlockcolinx; }
    void SetBlockColInx(std::int32_t Value);
    // The material that replaces the entities' own in a block list (set by the block reference
    // while it draws).
    const TMaterialInfo& BlockMaterialInfo() const { return FBlockMaterialInfo; }
    void SetBlockMaterialInfo(const TMaterialInfo& Value) { FBlockMaterialInfo = Value; }
    std::int32_t ListFlag() const { return FListFlag; }
    void SetListFlag(std::int32_t Value) { FListFlag = Value; }
    TCAD_ListParent* ParentObject() const { return FParentObject; }
    void SetParentObject(TCAD_ListParent* Value);
    // Places a block's entities in world coordinates while a block reference searches it.
    const Matrix& parentMatrix() const { return FParentmatrix; }
    void SetParentMatrix(const Matrix& Value) { FParentmatrix = Value; }
    // Colour (red in the low byte) towards which all entities are blended; cNoBlendColor = none.
    std::uint32_t BlendColor() const { return FBlendColor; }
    void SetBlendColor(std::uint32_t Value) { FBlendColor = Value; }
    // 0 = no blending, 255 = the blend colour.
    std::uint8_t BlendIntensity() const { return FBlendIntensity; }
    void SetBlendIntensity(std::uint8_t Value) { FBlendIntensity = Value; }
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }
    const TNotifyEvent& OnDataChange() const { return FOnDataChange; }
    void SetOnDataChange(TNotifyEvent Value) { FOnDataChange = std::move(Value); }

    void BeginWrite() { ++FAccessflag; }
    void EndWrite() { --FAccessflag; }
    // Depth of the write bracket.
    std::int32_t accessflag() const { return FAccessflag; }

    int Count() const { return int(FItems.size()); }
    // Nil outside 0 .. Count - 1.
    TCAD_Entity* GetItem(int Index) const;
    int IndexOf(const TCAD_Entity* Entity) const;
    // Puts Item in place of the entity at Index and hands that one back; outside the range the
    // list is unchanged and Item comes back.
    [[nodiscard]] std::unique_ptr<TCAD_Entity> SetItem(int Index, std::unique_ptr<TCAD_Entity> Item);

    // Appends the entity (whose parent list is already this one), installs the list's change
    // handler, gives it the document's next handle when it has none; always true.
    bool AddEntity(std::unique_ptr<TCAD_Entity> Entity);
    // As AddEntity, but first makes this list the entity's parent.
    bool AddEntityWithParent(std::unique_ptr<TCAD_Entity> Entity);
    // Takes the entity out; it is freed when DoDeleteEntity, else the caller owns it from then on.
    // False, with no event, when the entity is not in the list.
    bool RemoveEntity(TCAD_Entity* Entity, bool DoDeleteEntity);
    // Frees every entity; fires OnChange and OnDataChange once, nothing for an empty list.
    void Clear();
    // Empties the list and hands the entities back.
    [[nodiscard]] std::vector<std::unique_ptr<TCAD_Entity>> ClearListOnly();
    // An entity of the kind with neutral values, appended; nil for kinds that only their
    // factories make. Fires OnChange also when it makes nothing.
    TCAD_Entity* NewItem(std::uint8_t EntityKind_);
    bool ReserveCapacity(std::uint16_t ItemCount_ToReserve);
    void ResetCapacity();
    void ChooseAll(bool aChoosed);
    // The first entity with exactly this handle (case-sensitive); nil when none.
    TCAD_Entity* GetEntityByHandle(const QString& ahandle) const;
    void ClearAllLtypeELists();

    // Appends a copy of the entity (kind, common attributes and geometry; a fresh handle). Nil
    // when the kind has no class.
    TCAD_Entity* CopyItem(const TCAD_Entity* SourceItem);
    // Takes the source's document and appends a copy of every source entity.
    void CopyEntityList(const TCAD_EntityList* SourceList);
    // Frees the entities, takes the source's document, draw style, block colour, list flag and a
    // copy of every entity; nil empties the list.
    void assign(const TCAD_EntityList* Source);

    // Sets the draw style and renders every visible entity on an existing, visible layer; the
    // render mode selects all entities, the solid ones or the blended ones (block references pass
    // both, they select their own block's entities).
    void Render_Primitives(TRenderContextInfo& rci, TSelectDrawStyle DrawStyle,
                           TParentDrawStates ParentDrawStates);
    // The entity's line width, one more when it (or, in a block or dash list, its parent) is
    // chosen, and one more for a selected or highlighted list under a bold snap style.
    std::uint8_t GetDrawLineWidth(const TCAD_Entity& aEntity, TParentDrawStates ParentDrawStates) const;
    // The entity's line type: by id (else the first), "ByLayer" through the layer, "ByBlock" the
    // current line type inside a block and the first elsewhere; nil without a document or line
    // types.
    TCAD_LType* GetEntityLType(const TCAD_Entity& aEntity) const;

    // Widens emax and emin by every entity's extents; true when any entity contributed.
    bool max_min_extents(TPoint3D& emax, TPoint3D& emin);
    // Asks every entity, in list order, for its snap points near P_.
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult);
    void Move_AllEntities(const TPoint3D& Relativ_dPoint);
    // The entity, its owner and the owner's deciding ancestors are visible, the list is a
    // standard list and the entity's layer exists and is visible; true without an owner.
    bool GetEntityVisible(const TCAD_Entity* AEntity) const;
    // The values every factory gives a new entity: the document's current colour index, layer,
    // line type and handle text. Without a current layer the first layer becomes current; without
    // any layer (or line type) the id is 0.
    void GetCurrentIndexValues(std::int16_t& ColIndex, std::int32_t& LayerID, std::int32_t& LinetypeID,
                               QString& Entityhandle);

    // The common steps of every factory: the document's current values go to aCreate, which makes
    // the entity with this list as its parent, and the entity is appended.
    template <class E, class F> E* AddNew(F aCreate);

    // Factories. A Visibility_ byte of 0 makes a visible entity, any other value an invisible one.
    TPoint_* AddPoint(double LineTypeScale_, std::uint8_t Visibility_, const TPoint3D& Extrusion_,
                      double Thickness_, double Angle_, const TPoint3D& P1_);
    TLine_* AddLine(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                    const TPoint3D& Extrusion_, double Thickness_, const TPoint3D& P1_, const TPoint3D& P2_);
    TRay_* AddRay(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                  const TPoint3D& Extrusion_, double Thickness_, const TPoint3D& P1_, const TPoint3D& P2_);
    TXLine_* AddXLine(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                      const TPoint3D& Extrusion_, double Thickness_, const TPoint3D& P1_,
                      const TPoint3D& P2_);
    // Nil, adding nothing, for an empty text. Rotation_ in degrees.
    TText_* AddText(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                    double Thickness_, double Rotation_, const TPoint3D& StartPoint_,
                    const TPoint3D& AlignmentPoint_, const QString& TextString_, const QString& TextStyle_,
                    double TextHeight_, double XScale_, double ObliqueAngle_, std::uint8_t Flag71_,
                    std::uint8_t Hor_Align, std::uint8_t Flag73_);
    // Rotation_ in radians.
    TAttrib_* AddAttrib(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                        double Thickness_, double Rotation_, const TPoint3D& StartPoint_,
                        const TPoint3D& AlignmentPoint_, const QString& TextString_, const QString& TagStr_,
                        const QString& TextStyle_, double TextHeight_, double XScale_, double ObliqueAngle_,
                        std::uint8_t Flag70_, std::uint8_t Flag71_, std::uint8_t Hor_Align,
                        std::uint8_t Flag73_, std::uint8_t Flag74_);
    TAttdef_* AddAttdef(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                        double Thickness_, double Rotation_, const TPoint3D& StartPoint_,
                        const TPoint3D& AlignmentPoint_, const QString& TextString_, const QString& TagStr_,
                        const QString& Promptstr_, const QString& TextStyle_, double TextHeight_,
                        double XScale_, double ObliqueAngle_, std::uint8_t Flag70_, std::uint8_t Flag71_,
                        std::uint8_t Hor_Align, std::uint8_t Flag73_, std::uint8_t Flag74_);
    // An empty hatch: boundary paths and pattern records are set afterwards. Solid fill when
    // Solidfill_ is 1.
    THatch_* AddHatch(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                      const TPoint3D& Extrusion_, const QString& Namestr, double Angle_, const TPoint3D& P1_,
                      std::uint8_t Solidfill_);
    // The straight arrow along the extrusion from P1_: shaft, then tip.
    TArrow_* AddArrow(std::uint8_t LW, double LineTypeScale, std::uint8_t Visibility_, const TPoint3D& Extr,
                      std::int32_t ASegments, double ARadiusSchaft, double ARadiusSpitze,
                      double ALengthSpitze, double ALengthSchaft, const TPoint3D& P1_);
    // The curved arrow about P1_; angles in degrees.
    TRoundArrow_* AddRoundArrow(std::uint8_t LW, double LineTypeScale, std::uint8_t Visibility_,
                                const TPoint3D& Extr, std::int32_t ASegments, double AStartAngle,
                                double AEndAngle, double ARadius, double ARadiusSchaft, double ARadiusSpitze,
                                double ALengthSpitze, const TPoint3D& P1_);
    // A light of the document's view at P1_ (drawing coordinates); direction (0, 0, 1). Colours are
    // platform colour values, the cut-off in degrees.
    TLight_* AddLight(std::uint8_t LW, double LineTypeScale, std::uint8_t Visibility_, const TPoint3D& P1_,
                      bool AShining, float ALinearAttenuation, float AQuadraticAttenuation, float ASpotCutOff,
                      float ASpotExponent, float AConstAttenuation, TColor ASpecular, TColor ADiffuse,
                      TColor AAmbient, TLightStyle ALightStyle, const TPoint3D& ASpotDirection);
    // A lens flare at Position_ (drawing coordinates) with the flare's own defaults.
    TLensFlare_* AddLensflare(std::uint8_t Visibility_, const TPoint3D& Position_);
    // A plane of size 0 centred on P1_, square to the extrusion; the size is set afterwards.
    TPlane_* AddPlane(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                      const TPoint3D& Extrusion_, double Thickness_, double Angle_, const TPoint3D& P1_);
    // A viewport of size 0 named Name_, line width 1; its view settings are set afterwards.
    TViewport_* AddViewport(double LineTypeScale_, std::uint8_t Visibility_, const TPoint3D& Extrusion_,
                            const QString& Name_);
    // Rotation_ in radians; the array has Flag70_ columns and Flag71_ rows.
    TInsert_* AddInsert(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                        double Thickness_, double Rotation_, const QString& Blockname_,
                        const TPoint3D& StartPoint_, const TPoint3D& Scale_, double Flag44_, double Flag45_,
                        std::uint8_t Flag66_, std::uint8_t Flag70_, std::uint8_t Flag71_);
    // An empty spline: control points, knots or fit points are set afterwards.
    TSpline_* AddSpline(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                        const TPoint3D& P3_, const TPoint3D& P4_, std::uint8_t SplineFlag_,
                        std::int32_t Degree_);
    // Also an empty text makes an entity. Rotation_ in degrees; an AlignmentPoint_ other than
    // StartPoint_ is the text direction.
    TMText_* AddMText(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                      double Thickness_, double Rotation_, const TPoint3D& StartPoint_,
                      const TPoint3D& AlignmentPoint_, const QString& TextString_, const QString& TextStyle_,
                      double TextHeight_, double XScale_, double Flag42_, double Flag43_, double Flag44_,
                      double ObliqueAngle_, std::uint8_t Flag71_, std::uint8_t Hor_Align,
                      std::uint8_t Flag73_);
    // Angle_ is the inner radius of a ring or tube.
    TCircle_* AddCircle(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                        const TPoint3D& Extrusion_, double Thickness_, double Angle_, const TPoint3D& P1_,
                        double Radius_);
    // Angles in radians.
    TArc_* AddArc(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                  const TPoint3D& Extrusion_, double Thickness_, double Angle_, double EndAngle_,
                  const TPoint3D& P1_, double Radius_);
    // P2_ is the major axis from the centre P1_; parameters in radians.
    TEllipse_* AddEllipse(std::uint8_t LW, double LineTypeScale_, std::uint8_t Visibility_,
                          const TPoint3D& Extrusion_, double Thickness_, double Angle_, double EndAngle_,
                          const TPoint3D& P1_, const TPoint3D& P2_, double Ratio_);
    // Line width 1, line-type scale 1, 32 segments.
    TSphere_* AddSphere(std::uint8_t Visibility_, const TPoint3D& Extrusion_, const TPoint3D& P1_,
                        double Radius_);
    // Line width 1, line-type scale 1, visible, thickness 0, angle 0.
    TLWCircle_* AddLWCircle(const TPoint3D& Extrusion_, const TPoint3D& P1_, double Radius_);
    TDisc_* AddDisc(const TPoint3D& Extrusion_, const TPoint3D& P1_, double Radius_, double InnerRadius_);
    // The polyline copies the vertices; the second form makes one vertex per point.
    TPolyline_* AddPolyLine(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                            const TPoint3D& P1_, double Thickness_, const TVertexList* VertexList_,
                            double StartWidth_, double EndWidth_, std::uint8_t Flag70_);
    TPolyline_* AddPolyLine(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                            const TPoint3D& P1_, double Thickness_, const TPointList& Points_,
                            double StartWidth_, double EndWidth_, std::uint8_t Flag70_);
    // One vertex per plane point, with Bulges_[i] where given.
    TLWPolyline_* AddLWPolyLine(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                                double Thickness_, const TPointList2D& Points_,
                                const std::vector<double>& Bulges_, std::int16_t Flag70_, double Flag38_,
                                double Flag43_);
    // The extrusion comes before the visibility here.
    T3DFace_* Add3DFace(std::uint8_t LW, double LineTypeScale_, const TPoint3D& Extr_,
                        std::uint8_t Visibility_, const TPoint3D& P1_, const TPoint3D& P2_,
                        const TPoint3D& P3_, const TPoint3D& P4_, std::int16_t Flag70_);
    TSolid_* AddSolid(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& P1_,
                      const TPoint3D& P2_, const TPoint3D& P3_, const TPoint3D& P4_,
                      const TPoint3D& Extrusion_, double Thickness_);
    TPolyface_mesh_* AddPolyFace_mesh(std::uint8_t LW, double LTS, std::uint8_t Visibility_,
                                      const TPoint3D& Extr, const TVertexList* VertexList_,
                                      double StartWidth_, double EndWidth_, std::uint8_t Flag70_,
                                      std::int32_t PointCount, std::int32_t FaceCount);
    TPolygon_mesh_* AddPolygon_mesh(std::uint8_t LW, double LTS, std::uint8_t Visibility_,
                                    const TPoint3D& Extr, const TPoint3D& P1_, const TVertexList* VertexList_,
                                    std::uint8_t Flag70_, std::uint8_t Flag71_, std::uint8_t Flag72_,
                                    std::uint8_t Flag73_, std::uint8_t Flag74_, std::uint8_t Flag75_);
    // Dimensions (kind 27, made only here): line width 1, line-type scale 1, visible, extrusion
    // (0, 0, 1), the style of the handle (the document's current one when none has it); a new
    // block of the block table ("D1", "D2", ...) receives the generated entities at the next
    // render. The linear dimension is horizontal when LineDefPoint_ lies below or above both
    // measured points, vertical otherwise.
    TDimensionLinear_* AddDimensionLinear(const TPoint3D& P2_, const TPoint3D& P3_,
                                          const TPoint3D& LineDefPoint_,
                                          const QString& DimStyleHandle_ = QString(),
                                          const QString& Text_ = QString());
    TDimensionAligned_* AddDimensionAligned(const TPoint3D& P2_, const TPoint3D& P3_,
                                            const TPoint3D& LineDefPoint_,
                                            const QString& DimStyleHandle_ = QString(),
                                            const QString& Text_ = QString());
    // A straight leader through the world points (tip first), arrowhead on, no hook line, hook
    // direction (1, 0, 0).
    TLeader_* AddLeader(const TPointList& Points_, const QString& DimStyleHandle_ = QString());

    // The change handler the list installs in its entities.
    void EntityChanged(const void* Sender);
    // EntityChanged for every entity of another list.
    void EntitiesChanged(const TCAD_EntityList* AEntities);
    void DoChange(const void* obj);
    void DoDataChange(const void* obj);

    // Appends an "entitylist" element with the list's values and one unnamed "entity" per entity;
    // the AND of the entities' results.
    bool SaveToXML(TXMLNode* aParentNode, const QString& aName);
    // Frees the entities, then reads an "entitylist" element. Entities whose kind has no class,
    // entities that fail and values out of range make the result false; the rest is kept. A layer
    // that an entity names and the document lacks is added with the defaults of a new layer.
    bool LoadFromXML(const TXMLNode* aEntityListNode);

    std::vector<std::unique_ptr<TCAD_Entity>>::const_iterator begin() const { return FItems.begin(); }
    std::vector<std::unique_ptr<TCAD_Entity>>::const_iterator end() const { return FItems.end(); }

private:
    // Creates an entity of the kind with neutral values and appends it; any kind with a class. A
    // code shared by several classes takes the class of aSource or of the element aNode.
    TCAD_Entity* AddNewOfKind(std::uint8_t EntityKind_, const TCAD_Entity* aSource = nullptr,
                              const TXMLNode* aNode = nullptr);
    void FreeAll();
    void AddMissingLayer(std::int32_t aLayerID);

    std::vector<std::unique_ptr<TCAD_Entity>> FItems;
    std::int32_t FAccessflag = 0;
    TCAD_Document* FDocument;
    TSelectDrawStyle FDrawStyle = sdLayer;
    TEntityListType FListType;
    std::int32_t FBlockcolinx = 0;
    TNotifyEvent FOnChange;
    std::int32_t FListFlag = 0;
    TCAD_ListParent* FParentObject = nullptr;
    TMaterialInfo FBlockMaterialInfo;
    TNotifyEvent FOnDataChange;
    Matrix FParentmatrix;
    std::uint32_t FBlendColor = cNoBlendColor;
    std::uint8_t FBlendIntensity = 0;
};

// Opens a write bracket for the lifetime of the object.
class TWriteBracket
{
public:
    explicit TWriteBracket(TCAD_EntityList& aList) : FList(aList) { FList.BeginWrite(); }
    ~TWriteBracket() { FList.EndWrite(); }
    TWriteBracket(const TWriteBracket&) = delete;
    TWriteBracket& operator=(const TWriteBracket&) = delete;

private:
    TCAD_EntityList& FList;
};

template <class E, class F> E* TCAD_EntityList::AddNew(F aCreate)
{
    TWriteBracket bracket(*this);
    std::int16_t colIndex = 0;
    std::int32_t layerID = 0, lineTypeID = 0;
    QString handle;
    GetCurrentIndexValues(colIndex, layerID, lineTypeID, handle);
    std::unique_ptr<E> entity = aCreate(colIndex, layerID, lineTypeID, handle);
    E* result = entity.get();
    AddEntity(std::move(entity));
    return result;
}

} // namespace cad
