// The binding of mouse buttons to the new pan and rotation, with cursors and axes per state.
#include "cad/document/mouse_interaction.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_zoom.h"
#include "cad/gl/scene_viewer.h"
#include "cad/view/cad_view.h"

#include <cmath>

namespace cad {

// Runs UpdateAxes only: with the defaults (saRotate, csNone) FAxesShown starts false, and the
// cursor is left alone because FUpdateCursors is still 0.
TMouseInteraction::TMouseInteraction(TCAD_Document* aDocument) : FCADDocument(aDocument)
{
    UpdateAxes();
}

// csRotateXandY and csRotateLimited share the pointing hand; csNone and csRotateXorYPending fall
// through to the arrow.
Qt::CursorShape TMouseInteraction::CursorOf(TCursorState aState) const
{
    switch (aState) {
    case csPan:
        return Qt::SizeAllCursor;
    case csRotateXandY:
    case csRotateLimited:
        return Qt::PointingHandCursor;
    case csRotateX:
        return Qt::SizeVerCursor;
    case csRotateY:
        return Qt::SizeHorCursor;
    default:
        return Qt::ArrowCursor;
    }
}

void TMouseInteraction::SetCurrentState(TCursorState Value)
{
    // Setting the same state again returns early, so neither the cursor, the axes nor the listener
    // are touched.
    if (Value == FCurrentState)
        return;
    const TCursorState old = FCurrentState;
    // The state is stored before UpdateCursorAndAxes because both of its steps read FCurrentState.
    FCurrentState = Value;
    UpdateCursorAndAxes();
    const TCAD_Zoom* zoom = FCADDocument != nullptr ? FCADDocument->Zoom() : nullptr;
    // A sticky mode that falls back to rest does not count as a change for the listeners.
    const bool stickyRotationLeft =
        zoom != nullptr && zoom->RotateNewSticky() && IsRotation(old) && !IsRotation(Value);
    // Unlike the rotation test, this one looks only at the old state: while pan is sticky, leaving
    // csPan for any state goes unreported.
    const bool stickyPanLeft = zoom != nullptr && zoom->PanNewSticky() && old == csPan;
    if (OnCurrentStateChanged && !stickyRotationLeft && !stickyPanLeft)
        OnCurrentStateChanged(old, Value);
}

void TMouseInteraction::EnablePan(Qt::MouseButton aPanButton)
{
    // Bits are ORed in, so enabling pan keeps any rotation bits and button set before.
    FUpdateCursors |= Bit(csPan);
    FBindActions |= baPan;
    FPanMouseButton = aPanButton;
}

void TMouseInteraction::DisablePan()
{
    FUpdateCursors &= ~Bit(csPan);
    // ~baPan is an int; the cast keeps the mask within the eight bits of FBindActions.
    FBindActions &= std::uint8_t(~baPan);
}

void TMouseInteraction::EnableRotate(TRotateNewMode aRotateMode, Qt::MouseButton aRotateButton)
{
    // Adds the cursor bits of the mode without clearing those of an earlier mode: rmXandY then
    // rmLimited leaves both csRotateXandY and csRotateLimited bits set.
    switch (aRotateMode) {
    case rmXandY:
        FUpdateCursors |= Bit(csRotateXandY);
        break;
    case rmXorY:
        FUpdateCursors |= Bit(csRotateX) | Bit(csRotateY);
        break;
    case rmLimited:
        FUpdateCursors |= Bit(csRotateLimited);
        break;
    }
    FBindActions |= baRotate;
    FRotationMouseButton = aRotateButton;
    FRotationMode = aRotateMode;
}

void TMouseInteraction::DisableRotate()
{
    // Clears every rotation cursor bit whatever the mode was; csRotateXorYPending never gets a
    // bit, so it always shows the arrow.
    FUpdateCursors &= ~(Bit(csRotateXandY) | Bit(csRotateX) | Bit(csRotateY) | Bit(csRotateLimited));
    FBindActions &= std::uint8_t(~baRotate);
}

void TMouseInteraction::EnablePanAndRotate()
{
    // Assigns rather than ORs, replacing all earlier bits; the buttons keep their previous values
    // (middle pans, right rotates by default).
    FUpdateCursors = Bit(csPan) | Bit(csRotateXandY) | Bit(csRotateX) | Bit(csRotateY) | Bit(csRotateLimited);
    FBindActions = baPan | baRotate;
    FRotationMode = rmXorY;
}

void TMouseInteraction::EnableRotateLimited(const TPoint3D& aAxis1, const TPoint3D& aAxis2, double aMinAngle1,
                                            double aMaxAngle1, double aMinAngle2, double aMaxAngle2,
                                            double aSpeedMod, Qt::MouseButton aRotateButton)
{
    // Runs first so the mode and button are set even without a document; only the limits below
    // need the zoom.
    EnableRotate(rmLimited, aRotateButton);
    if (FCADDocument == nullptr)
        return;
    TCAD_Zoom& zoom = *FCADDocument->Zoom();
    zoom.RotateNewMinAngle1 = aMinAngle1;
    zoom.RotateNewMaxAngle1 = aMaxAngle1;
    zoom.RotateNewMinAngle2 = aMinAngle2;
    zoom.RotateNewMaxAngle2 = aMaxAngle2;
    zoom.RotateNewAngleMod = aSpeedMod;
    // Divides by the Euclidean length, e.g. (0, 3, 4) becomes (0, 0.6, 0.8); a zero vector is
    // returned unchanged rather than divided by 0.
    const auto unit = [](const TPoint3D& a) {
        const double l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
        return l > 0 ? TPoint3D{a.x / l, a.y / l, a.z / l} : a;
    };
    zoom.RotateNewAxis1 = unit(aAxis1);
    zoom.RotateNewAxis2 = unit(aAxis2);
}

void TMouseInteraction::EnableRotateXY(double aMinX, double aMaxX, double aMinY, double aMaxY,
                                       double aSpeedMod, Qt::MouseButton aRotateButton)
{
    EnableRotateLimited({1, 0, 0}, {0, 1, 0}, aMinX, aMaxX, aMinY, aMaxY, aSpeedMod, aRotateButton);
}

void TMouseInteraction::EnableRotateXZ(double aMinX, double aMaxX, double aMinZ, double aMaxZ,
                                       double aSpeedMod, Qt::MouseButton aRotateButton)
{
    EnableRotateLimited({1, 0, 0}, {0, 0, 1}, aMinX, aMaxX, aMinZ, aMaxZ, aSpeedMod, aRotateButton);
}

void TMouseInteraction::EnableRotateXNZ(double aMinX, double aMaxX, double aMinZ, double aMaxZ,
                                        double aSpeedMod, Qt::MouseButton aRotateButton)
{
    // The second axis points along negative Z, turning the second rotation opposite to
    // EnableRotateXZ.
    EnableRotateLimited({1, 0, 0}, {0, 0, -1}, aMinX, aMaxX, aMinZ, aMaxZ, aSpeedMod, aRotateButton);
}

void TMouseInteraction::MouseDown(int /*aX*/, int /*aY*/, Qt::MouseButton aButton)
{
    if (FCADDocument == nullptr)
        return;
    TCAD_Zoom& zoom = *FCADDocument->Zoom();
    const auto sticky = [&zoom] { return zoom.RotateNewSticky() || zoom.PanNewSticky(); };
    // sticky() is read again before each test, so the rotation test sees whatever the pan
    // activation left in the zoom; if neither is sticky, a button bound to both writes zsPanNew
    // and then zsRotateNew.
    if (!sticky() && (FBindActions & baPan) && aButton == FPanMouseButton) {
        zoom.PanNew_Activate(false);
        zoom.SetStatus(zsPanNew);
    }
    if (!sticky() && (FBindActions & baRotate) && aButton == FRotationMouseButton) {
        zoom.RotateNew_Activate(false);
        zoom.SetStatus(zsRotateNew);
    }
}

void TMouseInteraction::UpdateCursor()
{
    TCAD_View* view = FCADDocument != nullptr ? FCADDocument->CurrentView() : nullptr;
    // Returns when there is no initialized view or no cursor bits, so a mask of 0 leaves whatever
    // cursor is set.
    if (view == nullptr || !view->initialized() || FUpdateCursors == 0)
        return;
    const Qt::CursorShape shape =
        (FUpdateCursors & Bit(FCurrentState)) != 0 ? CursorOf(FCurrentState) : Qt::ArrowCursor;
    view->ClientAreaGL()->setCursor(shape);
    view->ClientAreaGL()->releaseMouse();
}

void TMouseInteraction::UpdateAxes()
{
    // With the default saRotate, csRotateX shows the axes and csPan does not; csRotateXorYPending
    // counts as rotation because it lies inside the range IsRotation tests.
    FAxesShown = (FShowAxes & saAllways) != 0 || ((FShowAxes & saPan) != 0 && FCurrentState == csPan) ||
                 ((FShowAxes & saRotate) != 0 && IsRotation(FCurrentState));
}

} // namespace cad
