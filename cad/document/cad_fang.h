// The document's snap and construction-selection object: the selection look that entities are
// drawn with, and the ids of the selected and highlighted constructions.
#pragma once

#include "cad/document/custom_zoom_rect.h"
#include "cad/geometry/points.h"

#include <Qt>

#include <cstdint>
#include <memory>

namespace objectstore {
class TIntegerList;
} // namespace objectstore

namespace cad {

class TCAD_Document;

// How selected and highlighted constructions are drawn.
enum TCADFang_Style : std::uint8_t
{
    fsFangBold,
    fsRedAndGrey,
    fsBlinking,
    fsRed_and_Bold,
    fsBlendedAndBold,
    fsBlendedAndBold_OnlyBlendTextures
};

// What a click selects.
enum TCADSearch_Type : std::uint8_t
{
    ftNone,
    ftObject,
    ftEntities,
    ftObjectAndEntities
};

enum TCADFang_Status : std::uint8_t
{
    fsNothing,
    fsWindow_FROM,
    fsWindow_TO,
    fsExpectPoint
};

class TCAD_Fang : public TCustomZoomRect
{
public:
    explicit TCAD_Fang(TCAD_Document* aDocument);
    ~TCAD_Fang() override;

    TCADFang_Style FangStyle() const { return FFangStyle; }
    void SetFangStyle(TCADFang_Style Value) { FFangStyle = Value; }
    TCADSearch_Type SearchType() const { return FSearchType; }
    // Switching to ftEntities clears the selected constructions.
    void SetSearchType(TCADSearch_Type Value);
    TCADFang_Status Fangstatus() const { return FFangState; }
    // A point is snapped: FangPunkt holds it and FangTag its snap-mode bit.
    bool PunktGefangen() const { return FPunktGefangen; }
    const TPoint3D& FangPunkt() const { return FFangPunkt; }
    std::int32_t FangTag() const { return FFangTag; }
    // Clears the selected constructions.
    void DoSelectionConstrCancel();

    // True when the event was handled.
    bool HandleMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    bool HandleMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    bool HandleMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    // Draws the marker of the snapped point.
    void RenderFangPoint(TRenderContextInfo& rci);
    // The last clicked drawing point (perpendicular snaps start from it).
    const TPoint3D& LastPoint() const { return FLastPoint; }
    void SetLastPoint(const TPoint3D& Value) { FLastPoint = Value; }

    // Ids of the selected and of the highlighted constructions.
    objectstore::TIntegerList& SelectedConstr() const { return *FSelectedConstr; }
    objectstore::TIntegerList& HighlightedConstr() const { return *FHighlightedConstr; }

    // The selection look: blend intensity of the selection colour, and the colour indexes of
    // selected, highlighted and other constructions.
    std::uint8_t SelectionColorBlendIntensity = 128;
    std::int32_t SelectionColor = 1;
    std::int32_t HighlightColor = 11;
    std::int32_t NotSelectionColor = 9;

protected:
    TCADFang_Style FFangStyle = fsRedAndGrey;
    TCADSearch_Type FSearchType = ftNone;
    TCADFang_Status FFangState = fsNothing;
    bool FPunktGefangen = false;
    TPoint3D FFangPunkt;
    std::int32_t FFangTag = 0;
    TPoint3D FLastPoint;
    std::unique_ptr<objectstore::TIntegerList> FSelectedConstr;
    std::unique_ptr<objectstore::TIntegerList> FHighlightedConstr;
};

} // namespace cad
