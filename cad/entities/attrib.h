// Attributes: a named text value of a block reference (kind 6) and its definition with a prompt
// inside a block (kind 7). Both draw like a single-line text.
#pragma once

#include "cad/entities/text.h"

namespace cad {

// Engine-flag bit that an attribute sets when it has nothing to measure (an empty text).
constexpr std::int32_t cMvxFlagAttribNoExtents = 0x100;

class TAttrib_ : public TText_
{
public:
    // Angle1_ is in radians and kept in degrees; Flag74_ is the vertical alignment; Flag73_ (the
    // field length) is not used.
    TAttrib_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle1_,
             const TPoint3D& P1_, const TPoint3D& AlignmentPoint_, const QString& TextString_,
             const QString& TagStr_, const QString& TextStyle_, double TextHeight_, double XScale_,
             double ObliqueAngle_, std::uint8_t Flag70_, std::uint8_t Flag71_, std::uint8_t HorAlign_,
             std::uint8_t Flag73_, std::uint8_t Flag74_, std::int16_t ColIndex, std::int32_t LayerID,
             std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
             const QString& Entityhandle);

    const QString& TagStr() const { return FTagStr; }
    void SetTagStr(const QString& Value);
    // Bit value 1: invisible.
    std::uint8_t AttribFlag() const { return FAttribFlag; }
    void SetAttribFlag(std::uint8_t Value);
    // Vertical justification: 0 baseline, 1 bottom, 2 middle, 3 top.
    std::uint8_t Flag74() const { return FFlag74; }
    void SetFlag74(std::uint8_t Value);
    // The owning block reference's rotation, set by it before each drawing.
    double InsertRotation() const { return FInsertRotation; }
    void SetInsertRotation(double Value);

    // The text's box; with nothing to measure the engine flag gets cMvxFlagAttribNoExtents.
    void RebuildExtents() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    // Never picked by a point.
    bool Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext) override;
    int SortOrder() const override { return 3; }

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;
    void DataChanged();

    QString FTagStr;
    std::uint8_t FAttribFlag = 0;
    std::uint8_t FFlag74 = 0;
    double FInsertRotation = 0;
};

class TAttdef_ : public TAttrib_
{
public:
    TAttdef_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle1_,
             const TPoint3D& P1_, const TPoint3D& AlignmentPoint_, const QString& TextString_,
             const QString& TagStr_, const QString& Promptstr_, const QString& TextStyle_, double TextHeight_,
             double XScale_, double ObliqueAngle_, std::uint8_t Flag70_, std::uint8_t Flag71_,
             std::uint8_t HorAlign_, std::uint8_t Flag73_, std::uint8_t Flag74_, std::int16_t ColIndex,
             std::int32_t LayerID, std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_,
             std::uint8_t EntityKind_, const QString& Entityhandle);

    // The prompt shown when a value is asked for.
    const QString& Promptstr() const { return FPromptStr; }
    void SetPromptstr(const QString& Value);

    void Assign(const TGLKRVSceneObject& Source) override;
    int SortOrder() const override { return 2; }

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

    QString FPromptStr;
};

} // namespace cad
