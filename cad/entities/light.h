// The light entity (kind 26): one GL light of the document's view, set up from the entity's own
// values; it draws nothing and takes no part in extents, selection or snapping.
#pragma once

#include "cad/entities/cad_entity.h"
#include "cad/gl/light_source.h"

namespace cad {

// The view owns the light source: the entity hands it to the view at creation (or, made before the
// document had a view, when the view comes) and keeps only a reference, which the light source
// clears when the view frees it. The entity takes the light out of the view (freeing it) when the
// entity goes first. In a document without a view there is no light source; the entity keeps its
// values and lights nothing. A hidden light entity does not shine.
class TLight_ : public TCAD_Entity
{
public:
    // Direction is not used: a light keeps the default extrusion (0, 0, 1). Colours are platform
    // colour values (red in the low byte), the cut-off in degrees.
    TLight_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Direction, const TPoint3D& P1_,
            bool AShining, float ALinearAttenuation, float AQuadraticAttenuation, float ASpotCutOff,
            float ASpotExponent, float AConstAttenuation, TColor ASpecular, TColor ADiffuse, TColor AAmbient,
            TLightStyle ALightStyle, const TPoint3D& ASpotDirection, std::int16_t ColIndex_,
            std::int32_t LayerID_, std::int32_t LinetypeID_, TCAD_EntityList* ParentEntityList_,
            std::uint8_t EntityKind_, const QString& Entityhandle_);
    ~TLight_() override;

    bool Shining() const { return FShining; }
    void SetShining(bool Value);
    float LinearAttenuation() const { return FLinearAttenuation; }
    void SetLinearAttenuation(float Value);
    float QuadraticAttenuation() const { return FQuadraticAttenuation; }
    void SetQuadraticAttenuation(float Value);
    float SpotCutOff() const { return FSpotCutOff; }
    void SetSpotCutOff(float Value);
    float SpotExponent() const { return FSpotExponent; }
    void SetSpotExponent(float Value);
    float ConstAttenuation() const { return FConstAttenuation; }
    void SetConstAttenuation(float Value);
    TColor Specular() const { return FSpecular; }
    void SetSpecular(TColor Value);
    TColor Diffuse() const { return FDiffuse; }
    void SetDiffuse(TColor Value);
    TColor Ambient() const { return FAmbient; }
    void SetAmbient(TColor Value);
    TLightStyle LightStyle() const { return FLightStyle; }
    void SetLightStyle(TLightStyle Value);
    const TPoint3D& SpotDirection() const { return FSpotDirection; }
    void SetSpotDirection(const TPoint3D& Value);
    // Position in drawing coordinates.
    const TPoint3D& P1() const { return FP1; }
    void SetP1(const TPoint3D& Value);
    // The light source in the view's scene; nil without a view, or after the view freed it.
    TGLLightSource* LightSource() const;

    // Carries every value onto the light source.
    void NotifyChangeL(const void* Sender);
    // Hands a light source to the document's view when the entity has none yet and there is a
    // view to take it.
    void AttachToView();
    // Also carries the values onto the light source (the visibility among them).
    void NotifyChange(TGLNotifyAble* Sender) override;

    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    // Leaves the extents unbuilt: a light never widens a drawing's extents.
    void RebuildExtents() override;
    // The values only; the light source follows at the next setter.
    void Assign(const TGLKRVSceneObject& Source) override;
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
    bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                        const QPoint& RectP2) override;
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    bool Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext) override;
    int SortOrder() const override { return 13; }

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

private:
    class TEntityLightSource;
    template <class T> void SetL(T& aField, const T& aValue);

    bool FShining;
    float FLinearAttenuation;
    float FQuadraticAttenuation;
    float FSpotCutOff;
    float FSpotExponent;
    float FConstAttenuation;
    TColor FSpecular;
    TColor FDiffuse;
    TColor FAmbient;
    TLightStyle FLightStyle;
    TPoint3D FSpotDirection;
    // Not owned: the view's scene owns it.
    TEntityLightSource* FLightSource = nullptr;
    TPoint3D FP1;
};

} // namespace cad
