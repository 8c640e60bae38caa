// Which mouse button pans or rotates the document's view directly, in which rotation mode, and
// the cursor and axes each state shows.
#pragma once

#include "cad/geometry/points.h"

#include <Qt>

#include <cstdint>
#include <functional>

namespace cad {

class TCAD_Document;

// How the new rotation follows the mouse: about both axes at once, about the axis of the first
// movement, or about two given axes within angle limits.
enum TRotateNewMode : std::uint8_t
{
    rmXandY,
    rmXorY,
    rmLimited
};

class TMouseInteraction
{
public:
    enum TCursorState : std::uint8_t
    {
        csNone,
        csPan,
        csRotateXandY,
        csRotateX,
        csRotateY,
        csRotateXorYPending,
        csRotateLimited
    };
    enum TButtonAction : std::uint8_t
    {
        baPan = 1,
        baRotate = 2
    };
    enum TShowAxes : std::uint8_t
    {
        saAllways = 1,
        saPan = 2,
        saRotate = 4
    };

    explicit TMouseInteraction(TCAD_Document* aDocument);

    TCursorState CurrentState() const { return FCurrentState; }
    void SetCurrentState(TCursorState Value);
    // Bits 1 << state of the states whose cursor is shown; 0 leaves the cursor alone.
    std::uint32_t UpdateCursors() const { return FUpdateCursors; }
    void SetUpdateCursors(std::uint32_t Value) { FUpdateCursors = Value; }
    // TButtonAction bits.
    std::uint8_t BindActions() const { return FBindActions; }
    void SetBindActions(std::uint8_t Value) { FBindActions = Value; }
    // TShowAxes bits.
    std::uint8_t ShowAxes() const { return FShowAxes; }
    void SetShowAxes(std::uint8_t Value) { FShowAxes = Value; }
    TRotateNewMode RotationMode() const { return FRotationMode; }
    void SetRotationMode(TRotateNewMode Value) { FRotationMode = Value; }
    Qt::MouseButton PanMouseButton() const { return FPanMouseButton; }
    void SetPanMouseButton(Qt::MouseButton Value) { FPanMouseButton = Value; }
    Qt::MouseButton RotationMouseButton() const { return FRotationMouseButton; }
    void SetRotationMouseButton(Qt::MouseButton Value) { FRotationMouseButton = Value; }
    // The cursor of each state.
    Qt::CursorShape CursorOf(TCursorState aState) const;
    // The view's camera shows its axes in the current state.
    bool AxesShown() const { return FAxesShown; }
    std::function<void(TCursorState OldState, TCursorState NewState)> OnCurrentStateChanged;

    void EnablePan(Qt::MouseButton aPanButton);
    void DisablePan();
    void EnableRotate(TRotateNewMode aRotateMode, Qt::MouseButton aRotateButton);
    void DisableRotate();
    void EnablePanAndRotate();
    // Degrees; the axes are normalised.
    void EnableRotateLimited(const TPoint3D& aAxis1, const TPoint3D& aAxis2, double aMinAngle1,
                             double aMaxAngle1, double aMinAngle2, double aMaxAngle2, double aSpeedMod,
                             Qt::MouseButton aRotateButton);
    void EnableRotateXY(double aMinX, double aMaxX, double aMinY, double aMaxY, double aSpeedMod,
                        Qt::MouseButton aRotateButton);
    void EnableRotateXZ(double aMinX, double aMaxX, double aMinZ, double aMaxZ, double aSpeedMod,
                        Qt::MouseButton aRotateButton);
    void EnableRotateXNZ(double aMinX, double aMaxX, double aMinZ, double aMaxZ, double aSpeedMod,
                         Qt::MouseButton aRotateButton);
    // A bound button starts the new pan or rotation (rotation wins when one button does both).
    void MouseDown(int aX, int aY, Qt::MouseButton aButton);
    static bool IsRotation(TCursorState aState)
    {
        return aState >= csRotateXandY && aState <= csRotateLimited;
    }
    void UpdateCursor();
    void UpdateAxes();
    void UpdateCursorAndAxes()
    {
        UpdateCursor();
        UpdateAxes();
    }

private:
    static std::uint32_t Bit(TCursorState aState) { return 1u << aState; }

    TCAD_Document* FCADDocument;
    TCursorState FCurrentState = csNone;
    std::uint32_t FUpdateCursors = 0;
    std::uint8_t FBindActions = 0;
    std::uint8_t FShowAxes = saRotate;
    TRotateNewMode FRotationMode = rmXandY;
    Qt::MouseButton FPanMouseButton = Qt::MiddleButton;
    Qt::MouseButton FRotationMouseButton = Qt::RightButton;
    bool FAxesShown = false;
};

} // namespace cad
