// What the module frame needs of a module's drawing, and the adapter that gives it for a module
// drawing on the frame's graphic base, whose page and view enumerations are the module's own.
#pragma once

#include "app/graphics/custom_graphic.h"
#include "model/project/skarvel_project.h"

#include <array>
#include <memory>
#include <utility>

namespace modules::frame {

// The three input pages of a module in the order of the change codes that show them (2, 3, 4):
// members, loads and screws (the fastener page in the general connection).
enum TInputPage : int
{
    ipBauteile,
    ipBelastung,
    ipSchrauben,
    kInputPageCount
};

class TModuleGraphic
{
public:
    virtual ~TModuleGraphic() = default;

    // The drawing serves this page from its next rebuild on.
    virtual void SetGraphicInput(TInputPage aPage) = 0;
    // The view of a view code: model::ccView3D (18), ccViewSide (19) or ccViewFront (20, the first
    // item of the view menu: the front view, or the top view where the module has no front view);
    // the drawing rebuilds, resets the camera and zooms to fit.
    virtual void ChangeView(model::TChangeCode aViewCode) = 0;
    virtual void SetOnCadSelected(app::TCustomGraphic::TCadSelectedProc aProc) = 0;

    virtual void Rebuild() = 0;
    virtual void Rebuild_ZoomAll() = 0;
    virtual void Rebuild_ResetView_ZoomAll() = 0;
    virtual void ResetView() = 0;
    virtual void ZoomIn() = 0;
    virtual void ZoomOut() = 0;
    virtual void ZoomAll() = 0;
    // Clears every highlight, the chosen marks included.
    virtual void ClearHighlight() = 0;
};

// The adapter of a module drawing G (usually on app::TSkarvelGraphic): G has SetGraphicInput(I),
// ChangeView(V) and the rebuild, zoom and highlight operations of app::TCustomGraphic. The tables
// give the module's values: aInputs for the members, loads and screws pages, aViews for the view
// codes 18, 19 and 20.
template <class G, class I, class V> class TGraphicOf final : public TModuleGraphic
{
public:
    TGraphicOf(std::unique_ptr<G> aGraphic, const std::array<I, kInputPageCount>& aInputs,
               const std::array<V, 3>& aViews)
        : FGraphic(std::move(aGraphic)), FInputs(aInputs), FViews(aViews)
    {}

    G& Graphic() const { return *FGraphic; }

    void SetGraphicInput(TInputPage aPage) override { FGraphic->SetGraphicInput(FInputs.at(aPage)); }
    void ChangeView(model::TChangeCode aViewCode) override
    {
        FGraphic->ChangeView(FViews.at(std::size_t(aViewCode - model::ccView3D)));
    }
    void SetOnCadSelected(app::TCustomGraphic::TCadSelectedProc aProc) override
    {
        FGraphic->SetOnCadSelected(std::move(aProc));
    }

    void Rebuild() override { FGraphic->Rebuild(); }
    void Rebuild_ZoomAll() override { FGraphic->Rebuild_ZoomAll(); }
    void Rebuild_ResetView_ZoomAll() override { FGraphic->Rebuild_ResetView_ZoomAll(); }
    void ResetView() override { FGraphic->ResetView(); }
    void ZoomIn() override { FGraphic->ZoomIn(); }
    void ZoomOut() override { FGraphic->ZoomOut(); }
    void ZoomAll() override { FGraphic->ZoomAll(); }
    void ClearHighlight() override { FGraphic->ClearHighlight(true); }

private:
    std::unique_ptr<G> FGraphic;
    std::array<I, kInputPageCount> FInputs;
    std::array<V, 3> FViews;
};

template <class G, class I, class V>
std::unique_ptr<TGraphicOf<G, I, V>> MakeGraphic(std::unique_ptr<G> aGraphic,
                                                 const std::array<I, kInputPageCount>& aInputs,
                                                 const std::array<V, 3>& aViews)
{
    return std::make_unique<TGraphicOf<G, I, V>>(std::move(aGraphic), aInputs, aViews);
}

} // namespace modules::frame
