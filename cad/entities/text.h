// The single-line text (kind 5) and the multi-line formatted text (kind 17), drawn as outline
// glyphs of the document's font manager at their insertion point.
#pragma once

#include "cad/entities/glkrv_text.h"
#include "cad/entities/point.h"

#include <memory>

namespace cad {

class TFontEntry;
class TFontManager;

// The font manager of the document that owns the entity's list; nil without one.
TFontManager* GetDocumentFontManager(const TCAD_Entity& aEntity);

// A text in the face Arial at P1, turned by the angle (degrees) about the OCS Z axis. The
// height makes the tallest character of the text exactly TextHeight high; the width factor
// stretches along the OCS X axis after the rotation.
class TText_ : public TPoint_
{
public:
    TText_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle1_,
           const TPoint3D& P1_, const TPoint3D& AlignmentPoint_, const QString& TextString_,
           const QString& TextStyleName_, double TextHeight_, double XScale_, double ObliqueAngle_,
           std::uint8_t Flag71_, std::uint8_t HorAlign_, std::uint8_t Flag73_, std::int16_t ColIndex,
           std::int32_t LayerID, std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_,
           std::uint8_t EntityKind_, const QString& Entityhandle);
    ~TText_() override;

    const QString& TextStr() const { return FTextStr; }
    // Whole strings are compared, so a change after an embedded NUL counts.
    virtual void SetTextStr(const QString& Value);
    // Stored, copied and compared only.
    const QString& TextStyleName() const { return FTextStyleName; }
    void SetTextStyleName(const QString& Value);
    // The alignment point (a text direction for the multi-line text).
    const TPoint3D& Align_pt() const { return FAlign_pt; }
    void SetAlign_pt(const TPoint3D& Value);
    double TextHeight() const { return FTextHeight; }
    virtual void SetTextHeight(double Value);
    // 0 means none.
    double XScale() const { return FXScale; }
    void SetXScale(double Value);
    // Stored and copied only.
    double ObliqueAngle() const { return FObliqueAngle; }
    void SetObliqueAngle(double Value);
    // Single-line text: generation flags, stored only. Multi-line text: attachment 1 .. 9.
    std::uint8_t Flag71() const { return FFlag71; }
    void SetFlag71(std::uint8_t Value);
    // 0 left, 1 centre, 2 right, 3 aligned, 4 middle, 5 fit (the last three drawn as left).
    std::uint8_t Hor_Align() const { return FHor_Align; }
    void SetHor_Align(std::uint8_t Value);
    // Single-line text: 0 baseline, 1 bottom, 2 middle, 3 top. Multi-line text: spacing style.
    std::uint8_t Flag73() const { return FFlag73; }
    void SetFlag73(std::uint8_t Value);
    // The four world corners of the text box (top left, bottom left, bottom right, top right of
    // the unturned box); empty while there is nothing to measure.
    const TPointList& ExtentPoints() const { return FExtentPoints; }
    const std::shared_ptr<TFontEntry>& TextFontEntry() const { return FTextFontEntry; }

    // Extents from scratch, at once: module graphics read a text's box right after creating it.
    void ForceRebuildExtents();

    void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                  TParentDrawStates ParentDrawStates) override;
    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    // The box of the drawn glyphs; only P1 without a face to measure.
    void RebuildExtents() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    // Insertion point and, but for the multi-line text whose alignment point is a direction,
    // the alignment point (snap mode 64).
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
    // Every corner of the extents box strictly inside the rectangle.
    bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                        const QPoint& RectP2) override;
    // An edge of the text box touches the rectangle.
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    void Move_(const TPoint3D& Relativ_dPoint) override;
    int SortOrder() const override { return 40; }
    bool UsesTextStyle(const QString& aStyleName) const override;
    // Gives the glyph set back.
    void DestroyListHandle() override;

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;
    // The entry of the text's face with its characters, fetched when there is none.
    TFontEntry* EnsureFontEntry();
    // Rebuilds the extents when they are out of date.
    void UpdateExtents();
    // Stores the world corners of the OCS-local box (x0, y0) .. (x1, y1) at z and widens the
    // extents by them.
    void SetExtentBox(double x0, double y0, double x1, double y1, double z, const Matrix& aToWorld);
    // The screen points of the extent points through the context's matrix.
    std::vector<QPoint> ScreenExtentPoints(const TFangContextInfo& FangContext) const;

    QString FTextStr;
    QString FTextStyleName;
    TPoint3D FAlign_pt;
    double FTextHeight = 0;
    double FXScale = 0;
    double FObliqueAngle = 0;
    std::uint8_t FFlag71 = 0;
    std::uint8_t FHor_Align = 0;
    std::uint8_t FFlag73 = 0;
    QString FFontName = QStringLiteral("Arial");
    TFontStyles FFontStyles;
    double FTextExtrusion = 0;
    std::shared_ptr<TFontEntry> FTextFontEntry;
    TPointList FExtentPoints;

private:
    // Glyph units to the entity's object coordinates: width factor, rotation, height and
    // alignment; w, a and d are the text's advance, ascent and descent in glyph units.
    Matrix GlyphMatrix(double& w, double& a, double& d);
};

// A formatted text of several lines and styles (format codes parsed on every change), aligned
// on P1 by its attachment point and turned by the angle.
class TMText_ : public TText_
{
public:
    // An alignment point other than P1 is the text direction and sets the angle.
    TMText_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle1_,
            const TPoint3D& P1_, const TPoint3D& AlignmentPoint_, const QString& TextString_,
            const QString& TextStyleName_, double TextHeight_, double XScale_, double Flag42_, double Flag43_,
            double Flag44_, double ObliqueAngle_, std::uint8_t Flag71_, std::uint8_t HorAlign_,
            std::uint8_t Flag73_, std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
            TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle);
    ~TMText_() override;

    void SetTextStr(const QString& Value) override;
    // Stored and copied only.
    double flag_42() const { return FFlag_42; }
    void Setflag_42(double Value);
    double flag_43() const { return FFlag_43; }
    void Setflag_43(double Value);
    // The line-spacing factor.
    double flag_44() const { return FFlag_44; }
    void Setflag_44(double Value);
    const TGLTextLines& DecodedText() const { return FDecodedText; }
    // The block measures of the decoded text, computed when out of date.
    const TGLTextAttributes& TextAttributes();
    const TGLTextLineSpace& LineSpace() const { return FLineSpace; }

    // Parses the text again; then the block measures are out of date.
    void NotifyChange(TGLNotifyAble* Sender) override;
    void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                  TParentDrawStates ParentDrawStates) override;
    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    void RebuildExtents() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    // Every extent point strictly inside the rectangle.
    bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                        const QPoint& RectP2) override;
    // P1 moves in world coordinates; the direction stays.
    void Move_(const TPoint3D& Relativ_dPoint) override;
    int SortOrder() const override { return 41; }

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

private:
    // The adjustment of the attachment point FFlag71, starting from aDefault.
    TGLTextAdjust Adjust(TGLTextAdjust aDefault) const;
    // The spacing of FFlag73 and FFlag_44.
    void UpdateLineSpace();
    void DecodeText();
    void UpdateTextAttributes();

    double FFlag_42 = 0;
    double FFlag_43 = 0;
    double FFlag_44 = 0;
    TGLTextLines FDecodedText;
    TGLTextAttributes FTextAttributes;
    TGLTextLineSpace FLineSpace;
    bool FTextAttribsDirty = true;
    bool FDecoding = false;
};

} // namespace cad
