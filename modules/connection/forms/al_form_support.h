// What the main forms of both general connection modules share: the drawing behind the frame's
// adapter, and the position and inputs its calculation works on.
#pragma once

#include "app/graphics/skarvel_graphic.h"
#include "calculation/catalogue.h"
#include "engineering/timber/design_types.h"
#include "modules/connection/forms/al_page.h"
#include "modules/connection/graphics/al_graphic_base.h"
#include "modules/frame/module_graphic.h"
#include "modules/frame/page_layout.h"

#include <memory>

namespace modules::connection {

// aGraphic behind the frame's adapter, switched by the page codes and the view codes 18 to 20; aDrawing
// gets the drawing the pages work on.
std::unique_ptr<frame::TModuleGraphic> MakeALGraphic(std::unique_ptr<TALGraphicBase> aGraphic,
                                                     app::TSkarvelGraphic*& aDrawing);

// The module's page of aPage (TBauteile, TBelastung or TFastener) created without a parent and given
// the module's drawing.
template <class TBauteile, class TBelastung, class TFastener>
std::unique_ptr<frame::TfrmModulePage> MakeALPage(frame::TInputPage aPage, app::TSkarvelGraphic* aDrawing)
{
    std::unique_ptr<TfrmALPage> page;
    switch (aPage) {
    case frame::ipBauteile:
        page = app::TfrmCustom::Create<TBauteile>();
        break;
    case frame::ipBelastung:
        page = app::TfrmCustom::Create<TBelastung>();
        break;
    default:
        page = app::TfrmCustom::Create<TFastener>();
        break;
    }
    page->SetGraphic(aDrawing);
    return page;
}

// The project's current position when it is a P; otherwise aStandIn, created with its defaults once,
// so that a form never designs nothing (the registry opens a module's form only for its own
// position).
template <class P> P& ALPositionOrStandIn(std::unique_ptr<P>& aStandIn)
{
    if (P* position = frame::CurrentPositionAs<P>())
        return *position;
    if (aStandIn == nullptr) {
        aStandIn = std::make_unique<P>();
        aStandIn->InitDefaultValues();
    }
    return *aStandIn;
}

// The shipped catalogue (empty without the data module).
calculation::Catalogue ALCatalogue();

} // namespace modules::connection
