// The entities' questions to the view (point sizes, screen tests), answered by the view that draws
// at the moment.
#pragma once

#include "cad/document/cad_document.h"
#include "cad/gl/light_source.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/scene_viewer.h"
#include "cad/view/cad_view.h"

#include <QPointer>

namespace cad {

class TCAD_Document::ViewInfoAdapter : public TCAD_ViewInfo
{
public:
    // Cleared when the view is freed (also by its parent widget).
    QPointer<TCAD_View> View;
    QPoint CAD_to_Screen(const TPoint3D& P, pMatrix OCS) const override
    {
        return View != nullptr ? View->CAD_to_Screen(P, OCS) : QPoint();
    }
    int ViewerWidth() const override { return buffer() != nullptr ? buffer()->Width() : 0; }
    int ViewerHeight() const override { return buffer() != nullptr ? buffer()->Height() : 0; }
    TGLLightSource* AddLightSource(std::unique_ptr<TGLLightSource> aLight) override
    {
        if (View == nullptr || View->RootGLObject() == nullptr)
            return nullptr;
        TGLLightSource* light = aLight.get();
        View->AddLightSource(std::move(aLight));
        return light;
    }

private:
    const TGLSceneBuffer* buffer() const
    {
        return View != nullptr && View->ClientAreaGL() != nullptr ? &View->ClientAreaGL()->Buffer() : nullptr;
    }
};

} // namespace cad
