// The document's snap and construction-selection object: click, window and id picks of
// constructions, the ids of the selected and highlighted constructions that rendering reads, point
// input with the snap search 200 ms after the last mouse move, and the snap markers.
#pragma once

#include "cad/document/custom_zoom_rect.h"
#include "cad/geometry/points.h"

#include <Qt>

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

namespace objectstore {
class TIntegerList;
} // namespace objectstore

namespace cad {

class TCAD_Document;
class TCAD_Entity;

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

// A point under the moving cursor, or a clicked point.
enum TOnFangState : std::uint8_t
{
    ofsMove,
    ofsselect
};
using TOnFangPoint = std::function<void(const TPoint3D& P, TOnFangState State)>;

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
    // After a pick: zoom or repaint before reporting.
    bool DrawAfterSearchForConstruction = true;
    // The selection changed.
    std::function<void()> OnConstructionsSelected;
    TOnFangPoint OnFangPoint;
    // The entity being drawn; never snapped to.
    TCAD_Entity* CurrentDrawEntity() const { return FCurrentDrawEntity; }
    void SetCurrentDrawEntity(TCAD_Entity* Value) { FCurrentDrawEntity = Value; }
    // Group ids in order of priority for click picks.
    objectstore::TIntegerList& SelectionPrioryList() const { return *FSelectionPrioryList; }

    // ---- point input and snapping
    // Waits for a point: the snap timer runs after each mouse move.
    void DrawStart();
    void DrawStop();
    // Reports the cancel to the document, then forgets the snapped point.
    void FangCancel();
    void ResetFang() { FPunktGefangen = false; }
    // Stores the position; restarts the snap timer when snap modes are set.
    void FangMouseMove(int Maus_X, int Maus_Y);
    // The single-shot 200 ms timer of the snap search (tests fire it by hand).
    QTimer& FangTimer() const { return *FFangTimer; }
    // The snap search at the stored mouse position (the timer's tick).
    void FangTimerTick();

    // ---- construction picks
    // The constructions under the screen point (toggling them without DeleteOldSelection); the
    // selection, or nil when the priority list chose none.
    objectstore::TIntegerList* SearchForConstr_FromCAD(bool DeleteOldSelection, const QPoint& P_);
    // Selects the object of the id (0: every construction) and makes it current; true when the
    // selection is not empty.
    bool SearchForConstr_FromID(std::int32_t ID, bool DeleteOldSelection, bool DatabaseSearch, bool dozoom);
    void MakeGrayAndHighlight(bool DatabaseSearch, bool dozoom);
    // A construction lies in the pick square around (x, y); AList, when given, gets their ids.
    bool IsConstructionAtPoint(int x, int y, objectstore::TIntegerList* AList);
    void FangFenster_Start() { FFangState = fsWindow_FROM; }
    void FangFenster_Point(const TPoint3D& P1, Qt::KeyboardModifiers ShiftState);
    void FangFenster(const QPoint& P1, const QPoint& P2, Qt::KeyboardModifiers Shiftstate);
    void FangFenster_Stop();

    // True when the event was handled.
    bool HandleMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    bool HandleMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    bool HandleMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    // Draws the marker of the snapped point in normalised device coordinates.
    void RenderFangPoint(TRenderContextInfo& rci);
    // The marker at the screen point (x right, y up) of the viewer of that size.
    static void RenderFangMarker(TRenderContextInfo& rci, std::int32_t FangTag, double ScreenX,
                                 double ScreenY, int ViewWidth, int ViewHeight);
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
    std::unique_ptr<objectstore::TIntegerList> FSelectionPrioryList;
    std::unique_ptr<QTimer> FFangTimer;
    int FMausX = 0;
    int FMausY = 0;
    TCAD_Entity* FCurrentDrawEntity = nullptr;

private:
    // The drawing point under the stored mouse position.
    TPoint3D PointUnderMouse() const;
    void WatchIdList(objectstore::TIntegerList& aList);
};

} // namespace cad
