// Attributes and attribute definitions.
#include "cad/entities/attrib.h"

#include "cad/entities/cad_entity_list.h"
#include "cad/entities/entity_xml.h"
#include "cad/geometry/xml_values.h"

#include <numbers>

namespace cad {

// The angle is handed to TText_ in degrees, converted from Angle1_ in radians (π/2 becomes 90).
// Flag70_ is kept only in FAttribFlag, Flag74_ goes both to the text and to FFlag74, and the value
// in the Flag73_ slot is dropped.
TAttrib_::TAttrib_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                   double Angle1_, const TPoint3D& P1_, const TPoint3D& AlignmentPoint_,
                   const QString& TextString_, const QString& TagStr_, const QString& TextStyle_,
                   double TextHeight_, double XScale_, double ObliqueAngle_, std::uint8_t Flag70_,
                   std::uint8_t Flag71_, std::uint8_t HorAlign_, std::uint8_t /*Flag73_*/,
                   std::uint8_t Flag74_, std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
                   TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle)
    : TText_(LW, LTS, Visi, Extr, Thickness_, Angle1_ * 180 / std::numbers::pi, P1_, AlignmentPoint_,
             TextString_, TextStyle_, TextHeight_, XScale_, ObliqueAngle_, Flag71_, HorAlign_, Flag74_,
             ColIndex, LayerID, LinetypeID, ParentEntityList_, EntityKind_, Entityhandle),
      FTagStr(TagStr_), FAttribFlag(Flag70_), FFlag74(Flag74_)
{}

void TAttrib_::DataChanged()
{
    // Refreshes the attribute itself first, then reports the data change for the entity; every
    // setter below calls this only after its field has changed.
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TAttrib_::SetTagStr(const QString& Value)
{
    // An equal value returns before DataChanged, so setting the current tag again sends no
    // notifications.
    if (Value == FTagStr)
        return;
    FTagStr = Value;
    DataChanged();
}

void TAttrib_::SetAttribFlag(std::uint8_t Value)
{
    if (Value == FAttribFlag)
        return;
    FAttribFlag = Value;
    DataChanged();
}

void TAttrib_::SetFlag74(std::uint8_t Value)
{
    if (Value == FFlag74)
        return;
    FFlag74 = Value;
    DataChanged();
}

void TAttrib_::SetInsertRotation(double Value)
{
    if (Value == FInsertRotation)
        return;
    FInsertRotation = Value;
    DataChanged();
}

void TAttrib_::RebuildExtents()
{
    // The text extents are built first; an attribute whose text yields no extent points is marked
    // with cMvxFlagAttribNoExtents instead.
    TText_::RebuildExtents();
    if (FExtentPoints.empty())
        FMvxFlag |= cMvxFlagAttribNoExtents;
}

void TAttrib_::Assign(const TGLKRVSceneObject& Source)
{
    // TText_ copies the text data first. The attribute fields are then copied only from another
    // TAttrib_, and never from the object itself. They go through the setters, so each field that
    // differs sends its own notification, up to four in a row.
    TText_::Assign(Source);
    if (const auto* s = dynamic_cast<const TAttrib_*>(&Source); s != nullptr && s != this) {
        SetTagStr(s->FTagStr);
        SetAttribFlag(s->FAttribFlag);
        SetFlag74(s->FFlag74);
        SetInsertRotation(s->FInsertRotation);
    }
}

bool TAttrib_::Is_Point_Inside_Object3D(const QPoint& /*aPoint*/, const TFangContextInfo& /*FangContext*/)
{
    // A click point never hits an attribute, whatever the view.
    return false;
}

void TAttrib_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    // The base text values are written first and the four attribute values follow, under the same
    // child names that LoadKindValuesFromXML looks up.
    TText_::SaveKindValuesToXML(aNode);
    XMLWriteStr(FTagStr, aNode, QStringLiteral("FTagStr"));
    XMLWriteInt(FAttribFlag, aNode, QStringLiteral("FAttribFlag"));
    XMLWriteInt(FFlag74, aNode, QStringLiteral("FFlag74"));
    XMLWriteFloat(aNode, QStringLiteral("FInsertRotation"), FInsertRotation);
}

bool TAttrib_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    // A missing child leaves its field as it was. Fields are assigned directly, without setters,
    // so loading sends no change notifications.
    bool ok = TText_::LoadKindValuesFromXML(aNode);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FTagStr")))
        FTagStr = XMLReadStr(c, QString());
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FAttribFlag")))
        ok = XMLReadIntInRange(c, 0, 255, FAttribFlag) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag74")))
        ok = XMLReadIntInRange(c, 0, 255, FFlag74) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FInsertRotation")))
        FInsertRotation = XMLReadFloat(c, 0);
    return ok;
}

// ---- definition

TAttdef_::TAttdef_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                   double Angle1_, const TPoint3D& P1_, const TPoint3D& AlignmentPoint_,
                   const QString& TextString_, const QString& TagStr_, const QString& Promptstr_,
                   const QString& TextStyle_, double TextHeight_, double XScale_, double ObliqueAngle_,
                   std::uint8_t Flag70_, std::uint8_t Flag71_, std::uint8_t HorAlign_, std::uint8_t Flag73_,
                   std::uint8_t Flag74_, std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
                   TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle)
    : TAttrib_(LW, LTS, Visi, Extr, Thickness_, Angle1_, P1_, AlignmentPoint_, TextString_, TagStr_,
               TextStyle_, TextHeight_, XScale_, ObliqueAngle_, Flag70_, Flag71_, HorAlign_, Flag73_, Flag74_,
               ColIndex, LayerID, LinetypeID, ParentEntityList_, EntityKind_, Entityhandle),
      FPromptStr(Promptstr_)
{}

void TAttdef_::SetPromptstr(const QString& Value)
{
    // Same pattern as the attribute setters: an equal prompt sends no notifications.
    if (Value == FPromptStr)
        return;
    FPromptStr = Value;
    DataChanged();
}

void TAttdef_::Assign(const TGLKRVSceneObject& Source)
{
    // TAttrib_::Assign copies the text and attribute fields. The prompt is copied only when the
    // source is also a definition, so assigning a plain attribute leaves it unchanged.
    TAttrib_::Assign(Source);
    if (const auto* s = dynamic_cast<const TAttdef_*>(&Source); s != nullptr && s != this)
        SetPromptstr(s->FPromptStr);
}

void TAttdef_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    TAttrib_::SaveKindValuesToXML(aNode);
    XMLWriteStr(FPromptStr, aNode, QStringLiteral("FPromptStr"));
}

bool TAttdef_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    // Only the base result counts; a missing prompt keeps the current one and does not fail the
    // load.
    const bool ok = TAttrib_::LoadKindValuesFromXML(aNode);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FPromptStr")))
        FPromptStr = XMLReadStr(c, QString());
    return ok;
}

// ---- factories

TAttrib_* TCAD_EntityList::AddAttrib(std::uint8_t LW, double LTS, std::uint8_t Visibility_,
                                     const TPoint3D& Extr, double Thickness_, double Rotation_,
                                     const TPoint3D& StartPoint_, const TPoint3D& AlignmentPoint_,
                                     const QString& TextString_, const QString& TagStr_,
                                     const QString& TextStyle_, double TextHeight_, double XScale_,
                                     double ObliqueAngle_, std::uint8_t Flag70_, std::uint8_t Flag71_,
                                     std::uint8_t Hor_Align, std::uint8_t Flag73_, std::uint8_t Flag74_)
{
    // AddNew supplies the colour, layer, linetype and handle to the factory. A Visibility_ of 0
    // becomes a visible entity (true), the entity kind is 6, and Rotation_ is taken in radians
    // because the constructor turns it into degrees.
    return AddNew<TAttrib_>([&](std::int16_t col, std::int32_t layer, std::int32_t ltype,
                                const QString& handle) {
        return std::make_unique<TAttrib_>(LW, LTS, Visibility_ == 0, Extr, Thickness_, Rotation_, StartPoint_,
                                          AlignmentPoint_, TextString_, TagStr_, TextStyle_, TextHeight_,
                                          XScale_, ObliqueAngle_, Flag70_, Flag71_, Hor_Align, Flag73_,
                                          Flag74_, col, layer, ltype, this, 6, handle);
    });
}

TAttdef_* TCAD_EntityList::AddAttdef(std::uint8_t LW, double LTS, std::uint8_t Visibility_,
                                     const TPoint3D& Extr, double Thickness_, double Rotation_,
                                     const TPoint3D& StartPoint_, const TPoint3D& AlignmentPoint_,
                                     const QString& TextString_, const QString& TagStr_,
                                     const QString& Promptstr_, const QString& TextStyle_, double TextHeight_,
                                     double XScale_, double ObliqueAngle_, std::uint8_t Flag70_,
                                     std::uint8_t Flag71_, std::uint8_t Hor_Align, std::uint8_t Flag73_,
                                     std::uint8_t Flag74_)
{
    // Like AddAttrib but with kind 7 and the prompt string. The rotation is converted once, in the
    // TAttrib_ constructor that TAttdef_ forwards it to.
    return AddNew<TAttdef_>([&](std::int16_t col, std::int32_t layer, std::int32_t ltype,
                                const QString& handle) {
        return std::make_unique<TAttdef_>(LW, LTS, Visibility_ == 0, Extr, Thickness_, Rotation_, StartPoint_,
                                          AlignmentPoint_, TextString_, TagStr_, Promptstr_, TextStyle_,
                                          TextHeight_, XScale_, ObliqueAngle_, Flag70_, Flag71_, Hor_Align,
                                          Flag73_, Flag74_, col, layer, ltype, this, 7, handle);
    });
}

} // namespace cad
