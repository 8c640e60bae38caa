// The light entity: its values, the light source it hands to the view, and storage.
#include "cad/entities/light.h"

#include "cad/document/cad_document.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/entity_xml.h"
#include "cad/geometry/xml_values.h"

#include <cmath>

namespace cad {

// The light source of a light entity: it tells the entity when the view frees it.
class TLight_::TEntityLightSource : public TGLLightSource
{
public:
    // Keeps a back-pointer to its entity so that, when the view frees this light source, the
    // destructor can clear the entity's reference and the entity never holds a freed pointer.
    explicit TEntityLightSource(TLight_* aOwner) : Owner(aOwner) {}
    // Owner is still set only when the view frees the source first; the entity's own destructor
    // sets Owner to nil beforehand, so nothing is written into an entity that is being destroyed.
    ~TEntityLightSource() override
    {
        if (Owner != nullptr)
            Owner->FLightSource = nullptr;
    }
    TLight_* Owner;
};

namespace {

// Compares each coordinate with an absolute tolerance of 1e-10, so (1, 2, 3) and (1, 2, 3 + 5e-11)
// count as the same and the setters below do nothing.
bool SameWithin(const TPoint3D& a, const TPoint3D& b)
{
    return std::fabs(a.x - b.x) <= 1e-10 && std::fabs(a.y - b.y) <= 1e-10 && std::fabs(a.z - b.z) <= 1e-10;
}

// Narrows each double coordinate to float, the precision the light source takes.
TAffineVector Singles(const TPoint3D& p)
{
    return {float(p.x), float(p.y), float(p.z)};
}

} // namespace

// Direction is dropped and the extrusion is fixed to cZAxis with thickness 0; every light field is
// set in the initialiser list before AttachToView, so the first NotifyChangeL carries complete
// values.
TLight_::TLight_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& /*Direction*/, const TPoint3D& P1_,
                 bool AShining, float ALinearAttenuation, float AQuadraticAttenuation, float ASpotCutOff,
                 float ASpotExponent, float AConstAttenuation, TColor ASpecular, TColor ADiffuse,
                 TColor AAmbient, TLightStyle ALightStyle, const TPoint3D& ASpotDirection,
                 std::int16_t ColIndex_, std::int32_t LayerID_, std::int32_t LinetypeID_,
                 TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle_)
    : TCAD_Entity(LW, LTS, Visi, cZAxis, ColIndex_, LayerID_, LinetypeID_, 0, ParentEntityList_, EntityKind_,
                  Entityhandle_),
      FShining(AShining), FLinearAttenuation(ALinearAttenuation),
      FQuadraticAttenuation(AQuadraticAttenuation), FSpotCutOff(ASpotCutOff), FSpotExponent(ASpotExponent),
      FConstAttenuation(AConstAttenuation), FSpecular(ASpecular), FDiffuse(ADiffuse), FAmbient(AAmbient),
      FLightStyle(ALightStyle), FSpotDirection(ASpotDirection), FP1(P1_)
{
    AttachToView();
}

// Safe to call again, for instance when a view appears later: an existing light source returns at
// once, so a second one is never added.
void TLight_::AttachToView()
{
    if (FLightSource != nullptr)
        return;
    TCAD_Document* doc = Document();
    if (doc != nullptr && doc->ViewInfo() != nullptr) {
        // Ownership moves to the view with the call below; the entity keeps only the raw pointer.
        auto light = std::make_unique<TEntityLightSource>(this);
        TEntityLightSource* raw = light.get();
        // Nil when the view has no scene: then it has freed the light, which cleared FLightSource.
        FLightSource = raw;
        if (doc->ViewInfo()->AddLightSource(std::move(light)) == nullptr)
            FLightSource = nullptr;
    }
    // Without a view FLightSource is still nil here, and NotifyChangeL returns at once.
    NotifyChangeL(this);
}

// The base handles the entity's own change first; then visibility and all light values are pushed
// onto the light source.
void TLight_::NotifyChange(TGLNotifyAble* Sender)
{
    TCAD_Entity::NotifyChange(Sender);
    NotifyChangeL(this);
}

// Owner is cleared before removal so the light source's destructor, run by the removal, does not
// reach back into this half-destroyed entity.
TLight_::~TLight_()
{
    if (FLightSource == nullptr)
        return;
    TEntityLightSource* light = FLightSource;
    FLightSource = nullptr;
    light->Owner = nullptr;
    // The scene object that holds it owns it; taking it out frees it.
    if (TGLBaseSceneObject* parent = light->Parent())
        parent->Remove(light, false);
}

TGLLightSource* TLight_::LightSource() const
{
    return FLightSource;
}

// Shared by the setters: an equal value (exact ==) sends no notification; otherwise the light
// source is updated first, then listeners of the entity data are told.
template <class T> void TLight_::SetL(T& aField, const T& aValue)
{
    if (aField == aValue)
        return;
    aField = aValue;
    NotifyChangeL(this);
    NotifyEntityDataChange(this);
}

void TLight_::SetShining(bool Value)
{
    SetL(FShining, Value);
}

void TLight_::SetLinearAttenuation(float Value)
{
    SetL(FLinearAttenuation, Value);
}

void TLight_::SetQuadraticAttenuation(float Value)
{
    SetL(FQuadraticAttenuation, Value);
}

void TLight_::SetSpotCutOff(float Value)
{
    SetL(FSpotCutOff, Value);
}

void TLight_::SetSpotExponent(float Value)
{
    SetL(FSpotExponent, Value);
}

void TLight_::SetConstAttenuation(float Value)
{
    SetL(FConstAttenuation, Value);
}

void TLight_::SetSpecular(TColor Value)
{
    SetL(FSpecular, Value);
}

void TLight_::SetDiffuse(TColor Value)
{
    SetL(FDiffuse, Value);
}

void TLight_::SetAmbient(TColor Value)
{
    SetL(FAmbient, Value);
}

void TLight_::SetLightStyle(TLightStyle Value)
{
    SetL(FLightStyle, Value);
}

// Uses the 1e-10 tolerance instead of SetL, so a change below that in every coordinate is dropped.
void TLight_::SetSpotDirection(const TPoint3D& Value)
{
    if (SameWithin(FSpotDirection, Value))
        return;
    FSpotDirection = Value;
    NotifyChangeL(this);
    NotifyEntityDataChange(this);
}

// NotifyChange already calls NotifyChangeL, so the light source also sees the new position through
// it.
void TLight_::SetP1(const TPoint3D& Value)
{
    if (SameWithin(FP1, Value))
        return;
    FP1 = Value;
    NotifyChange(this);
    NotifyChangeL(this);
    NotifyEntityDataChange(this);
}

// Copies every value onto the light source and ends with LightChanged, so the scene sees one
// finished update; with no light source nothing happens.
void TLight_::NotifyChangeL(const void* /*Sender*/)
{
    TEntityLightSource* light = FLightSource;
    if (light == nullptr)
        return;
    // The scene lights with every shining source: a hidden entity's does not shine.
    light->Shining = FShining && FVisibility;
    light->SetVisible(FVisibility);
    const TAffineVector p = Singles(FP1);
    const TVector4f& old = light->Position();
    // SetPosition runs only when a coordinate differs after the narrowing to float.
    if (old.x != p.x || old.y != p.y || old.z != p.z)
        light->SetPosition(p.x, p.y, p.z);
    light->LinearAttenuation = FLinearAttenuation;
    light->QuadraticAttenuation = FQuadraticAttenuation;
    light->SpotCutOff = FSpotCutOff;
    light->SpotExponent = FSpotExponent;
    light->ConstAttenuation = FConstAttenuation;
    // Each platform colour is resolved to RGB and then turned into the light's colour vector.
    light->Specular = ConvertWinColor(ColorToRGB(FSpecular));
    light->Diffuse = ConvertWinColor(ColorToRGB(FDiffuse));
    light->Ambient = ConvertWinColor(ColorToRGB(FAmbient));
    light->LightStyle = FLightStyle;
    light->SpotDirection = Singles(FSpotDirection);
    light->LightChanged();
}

// A light draws nothing of its own; its effect comes through the light source.
void TLight_::BuildList(TRenderContextInfo& /*rci*/, TParentDrawStates /*ParentDrawStates*/) {}

void TLight_::RebuildExtents() {}

// The base values are always copied; a source that is not a light stops there. FLightSource is
// never copied, so each entity keeps its own light source.
void TLight_::Assign(const TGLKRVSceneObject& Source)
{
    TCAD_Entity::Assign(Source);
    const auto* light = dynamic_cast<const TLight_*>(&Source);
    if (light == nullptr)
        return;
    FShining = light->FShining;
    FLinearAttenuation = light->FLinearAttenuation;
    FQuadraticAttenuation = light->FQuadraticAttenuation;
    FSpotCutOff = light->FSpotCutOff;
    FSpotExponent = light->FSpotExponent;
    FConstAttenuation = light->FConstAttenuation;
    FSpecular = light->FSpecular;
    FDiffuse = light->FDiffuse;
    FAmbient = light->FAmbient;
    FLightStyle = light->FLightStyle;
    FSpotDirection = light->FSpotDirection;
    FP1 = light->FP1;
}

// A light offers no snap points and, below, is never caught by a rectangle or a point pick.
void TLight_::ClosestVertex(const QPoint& /*P_*/, const TFangContextInfo& /*FCI*/,
                            TFangResult& /*Fangresult*/)
{}

bool TLight_::IsInsideRect3D(const TFangContextInfo& /*FangContext*/, const QPoint& /*RectP1*/,
                             const QPoint& /*RectP2*/)
{
    return false;
}

bool TLight_::IsTouchRect3D(const TFangContextInfo& /*FangContext*/, const QPoint& /*RectP1*/,
                            const QPoint& /*RectP2*/)
{
    return false;
}

bool TLight_::Is_Point_Inside_Object3D(const QPoint& /*aPoint*/, const TFangContextInfo& /*FangContext*/)
{
    return false;
}

// Base values first, then one child per field, named as the field; LoadKindValuesFromXML reads the
// same names.
void TLight_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    TCAD_Entity::SaveKindValuesToXML(aNode);
    XMLWriteBool(FShining, aNode, QStringLiteral("FShining"));
    XMLWriteFloat(aNode, QStringLiteral("FLinearAttenuation"), FLinearAttenuation);
    XMLWriteFloat(aNode, QStringLiteral("FQuadraticAttenuation"), FQuadraticAttenuation);
    XMLWriteFloat(aNode, QStringLiteral("FSpotCutOff"), FSpotCutOff);
    XMLWriteFloat(aNode, QStringLiteral("FSpotExponent"), FSpotExponent);
    XMLWriteFloat(aNode, QStringLiteral("FConstAttenuation"), FConstAttenuation);
    XMLWriteInt(FSpecular, aNode, QStringLiteral("FSpecular"));
    XMLWriteInt(FDiffuse, aNode, QStringLiteral("FDiffuse"));
    XMLWriteInt(FAmbient, aNode, QStringLiteral("FAmbient"));
    XMLWriteInt(FLightStyle, aNode, QStringLiteral("FLightStyle"));
    XMLWritePoint3D(FSpotDirection, aNode, QStringLiteral("FSpotDirection"));
    XMLWritePoint3D(FP1, aNode, QStringLiteral("FP1"));
}

// Each value is read only when its child exists; otherwise the field keeps its current value.
// Failures are collected in ok, but the read is written before && ok, so every later value is
// still read after one fails.
bool TLight_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    bool ok = TCAD_Entity::LoadKindValuesFromXML(aNode);
    auto readFloat = [aNode](const char* aName, float& aField) {
        if (const TXMLNode* c = XMLNamedChild(aNode, QLatin1String(aName)))
            aField = float(XMLReadFloat(c, aField));
    };
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FShining")))
        FShining = XMLReadBool(c, FShining);
    readFloat("FLinearAttenuation", FLinearAttenuation);
    readFloat("FQuadraticAttenuation", FQuadraticAttenuation);
    readFloat("FSpotCutOff", FSpotCutOff);
    readFloat("FSpotExponent", FSpotExponent);
    readFloat("FConstAttenuation", FConstAttenuation);
    // The colours accept the full 32-bit signed range.
    for (auto [name, field] :
         {std::pair{"FSpecular", &FSpecular}, {"FDiffuse", &FDiffuse}, {"FAmbient", &FAmbient}})
        if (const TXMLNode* c = XMLNamedChild(aNode, QLatin1String(name)))
            ok = XMLReadIntInRange(c, -2147483647LL - 1, 2147483647LL, *field) && ok;
    // The light style must lie between lsSpot and lsParallel.
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FLightStyle")))
        ok = XMLReadIntInRange(c, lsSpot, lsParallel, FLightStyle) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FSpotDirection")))
        FSpotDirection = XMLReadPoint3D(c);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FP1")))
        FP1 = XMLReadPoint3D(c);
    // Pushes the loaded values onto the light source, if there is one.
    NotifyChangeL(this);
    return ok;
}

// Visibility_ 0 means visible; the light is made as kind 26 with the default extrusion.
TLight_* TCAD_EntityList::AddLight(std::uint8_t LW, double LineTypeScale, std::uint8_t Visibility_,
                                   const TPoint3D& P1_, bool AShining, float ALinearAttenuation,
                                   float AQuadraticAttenuation, float ASpotCutOff, float ASpotExponent,
                                   float AConstAttenuation, TColor ASpecular, TColor ADiffuse,
                                   TColor AAmbient, TLightStyle ALightStyle, const TPoint3D& ASpotDirection)
{
    return AddNew<TLight_>([&](std::int16_t col, std::int32_t layer, std::int32_t ltype,
                               const QString& handle) {
        return std::make_unique<TLight_>(LW, LineTypeScale, Visibility_ == 0, cZAxis, P1_, AShining,
                                         ALinearAttenuation, AQuadraticAttenuation, ASpotCutOff,
                                         ASpotExponent, AConstAttenuation, ASpecular, ADiffuse, AAmbient,
                                         ALightStyle, ASpotDirection, col, layer, ltype, this, 26, handle);
    });
}

} // namespace cad
