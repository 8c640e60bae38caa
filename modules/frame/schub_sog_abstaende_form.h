// The spacing page of the modules that design a pair of shear and suction fasteners (on-rafter
// screws and nails, facade): the edge distances of the design, the spacings of the current shear
// and suction result per area, which the user may change, and the module's spacing plan of the
// areas. A changed spacing goes into the current result and queues 13; it does not mark the project
// changed, and the next full calculation replaces it.
#pragma once

#include "app/frame/custom_form.h"
#include "modules/frame/page_layout.h"

#include <array>
#include <cstdint>
#include <optional>

class QLabel;
class QStandardItem;
class QStandardItemModel;
class QTableView;

namespace cad {
class TUniversalCADObject;
}

namespace app {
class TCustomGraphic;
}

namespace modules::frame {

// The value a spacing cell takes from the typed text, m (read as a number field reads it, "m" after
// it allowed): a negative number gives 0; then a value below a lower bound other than 0 becomes that
// bound, and a value above an upper bound other than 0 that bound (a bound of 0 is no bound). None
// for empty text, a lone "-", text that is no finite number and a number that may be read two ways
// (app::AmbiguousNumber): the cell keeps its value.
std::optional<double> ValidateSpacing(const QString& aText, double aLower, double aUpper);

// What the page reads of the current position, row 0 the current shear result and row 1 the
// current suction result, each in the order of the grid's six area columns (the model's columns 1
// to 6, whatever the user sees of them): the spacings, m, where an edited cell is written, and
// their largest values, m.
struct TSpacingResults
{
    std::array<std::array<double*, 6>, 2> e{};
    std::array<std::array<double, 6>, 2> e_Max{};
    double e_Min = 0;            // the smallest spacing of the design, m
    double Abstand_min_a_E0 = 0; // end distance of the suction fasteners, mm
    double Abstand_a_E90_Kl = 0; // edge distance in the counter battens, mm
};

class TfrmSchubSogAbstaende : public app::TfrmCustom
{
public:
    ~TfrmSchubSogAbstaende() override;

    static constexpr int kAreaCount = 6;

    // The module's 3D view, not owned, whose highlight the page clears; set before Init.
    app::TCustomGraphic* Graphic() const { return FGraphic; }
    void SetGraphic(app::TCustomGraphic* aGraphic) { FGraphic = aGraphic; }

    void PrepareForm() override;
    void Init() override;
    // The page's texts in the current language, the spacing plan's captions with them.
    void LoadResStrings() override;
    // 11 refills both grids from the current results. Every code fits the grids' heights, redraws
    // the spacing plan and updates the visibilities. The plan is redrawn (RedrawPlan) while the page
    // shows; a hidden page redraws it once, when it shows again.
    void NotifyChange(int aLastChangedItem) override;
    // An area column shows when the module's AreaVisible says so.
    void UpdateVisibilities() override;
    // The grids' heights follow the page's width (word-wrapped rows).
    void FormShow() override;
    void FormResize() override;
    // A click on an edge-distance or spacing dimension (1001 to 1003) clears the view's highlight.
    void CadSelected(cad::TUniversalCADObject* aConstruction);

    // Fill the general grid (edge distances and the legend) and the spacing grid (spacings and
    // their bounds) from the current results; while one of them is missing the grids keep what
    // they show.
    void InitAbstaendeAllgemein();
    void InitAbstaendeSchubSog();

    QLabel* pnlHeader = nullptr;
    QLabel* lblAbstaende = nullptr;
    QTableView* grdAllgemein = nullptr;
    QTableView* grdSchubSog = nullptr;
    QWidget* pnlAbstaende = nullptr;

    // The bounds of a spacing cell (row 0 shear, 1 suction; column 1 to 6), m; 0 for none.
    double LowerBound(int aRow, int aColumn) const;
    double UpperBound(int aRow, int aColumn) const;

protected:
    // aFirstTextId: the caption of the suction fasteners' end distance; aSchubLegendId and
    // aSogLegendId: the names of the two rows.
    TfrmSchubSogAbstaende(std::int32_t aFirstTextId, std::int32_t aSchubLegendId, std::int32_t aSogLegendId);

    // The module's current results; false when the position is not the module's or one of its
    // two current results is missing.
    virtual bool CurrentResults(TSpacingResults& aResults) const = 0;
    // The caption of an area column (area 0 to 5: the model's column 1 to 6) and whether it shows.
    virtual QString AreaCaption(int aArea) const = 0;
    virtual bool AreaVisible(int aArea) const = 0;
    // The module's spacing plan, made on pnlAbstaende while the page is prepared and owned by the
    // module's page; RedrawPlan rebuilds it.
    virtual void CreatePlan(QWidget* aParent) = 0;
    virtual void RedrawPlan() = 0;
    // The look of the header panel: the on-rafter pages' by default.
    virtual THeaderLook HeaderLook() const { return {1.0, false, 0}; }

private:
    void SpacingChanged(QStandardItem* aItem);
    void FitGridHeights();
    // RedrawPlan now while the page shows, else when it shows.
    void RequestPlan();
    QStandardItem* SpacingItem(int aRow, int aColumn) const;

    std::int32_t FFirstTextId;
    std::int32_t FSchubLegendId;
    std::int32_t FSogLegendId;
    app::TCustomGraphic* FGraphic = nullptr;
    QStandardItemModel* FAllgemein = nullptr;
    QStandardItemModel* FSchubSog = nullptr;
    // Set while the page fills the spacing grid, whose changes are then no user's.
    bool FFilling = false;
    // The plan waits for the page to show to be redrawn.
    bool FPlanStale = false;
};

} // namespace modules::frame
