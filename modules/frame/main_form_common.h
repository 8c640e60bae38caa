// What the two main forms of the module frame (TfrmModuleApp, TfrmSchubSogApp) do alike: the page
// stack of the input panel, the view menu's hints, the drawing's view codes and mouse wheel, and the
// message grid's order.
#pragma once

#include "model/project/skarvel_project.h"

#include <QPoint>
#include <QStringList>

#include <cstdint>
#include <vector>

class QStackedLayout;
class QWidget;

namespace app {
class TfrmApp;
}

namespace model {
class TScrewMessage;
}

namespace modules::frame {

// A new page stack at the end of the form's input panel: a page shown comes in front of those
// shown before, and all of them stay in the panel. The stack lies in a scroll area ("sbInput"), which
// scrolls a page that is higher than the panel.
QStackedLayout* AddPageStack(app::TfrmApp& aForm);

// Puts aPage on the stack unless it is there already.
void AddToPageStack(QStackedLayout& aStack, QWidget* aPage);

// The hints of the view menu's seven items in menu order: front (or, with aTopViewFirst, top),
// side, 3D, original rotation, zoom all, zoom out, zoom in.
void SetViewMenuHints(app::TfrmApp& aForm, bool aTopViewFirst = false);

// The message texts in the order of their numbers; messages with the same number keep their order.
QStringList SortedMessageTexts(std::vector<const model::TScrewMessage*> aMessages);

// The codes that act on the drawing alike in both forms: 22 rebuild, 23 rebuild and zoom all, the
// zoom steps, the view reset and the full rebuild (code 24). False for every other code.
template <class G> bool ApplyGraphicCode(G& aGraphic, int aCode)
{
    // The codes without a name of their own in model::TChangeCode.
    constexpr int kRebuild = 22;
    constexpr int kRebuildZoomAll = 23;
    switch (aCode) {
    case kRebuild:
        aGraphic.Rebuild();
        return true;
    case kRebuildZoomAll:
        aGraphic.Rebuild_ZoomAll();
        return true;
    case model::ccZoomIn:
        aGraphic.ZoomIn();
        return true;
    case model::ccZoomOut:
        aGraphic.ZoomOut();
        return true;
    case model::ccZoomAll:
        aGraphic.ZoomAll();
        return true;
    case model::ccResetView:
        aGraphic.ResetView();
        return true;
    case model::ccRebuildDrawing:
        aGraphic.Rebuild_ResetView_ZoomAll();
        return true;
    default:
        return false;
    }
}

// Whether aGlobalPos lies over the form's drawing panel.
bool OverGraphicPanel(const app::TfrmApp& aForm, const QPoint& aGlobalPos);

// The mouse wheel over the drawing's panel: one zoom step (in for a delta above 0, out otherwise),
// and the event is handled; elsewhere nothing happens and aHandled keeps its value.
template <class G>
void ZoomByWheel(const app::TfrmApp& aForm, G& aGraphic, int aWheelDelta, const QPoint& aMousePos,
                 bool& aHandled)
{
    if (!OverGraphicPanel(aForm, aMousePos))
        return;
    if (aWheelDelta > 0)
        aGraphic.ZoomIn();
    else
        aGraphic.ZoomOut();
    aHandled = true;
}

} // namespace modules::frame
