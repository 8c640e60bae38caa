// The spacing page of the on-rafter modules: the edge distances of the design, the spacings of the
// current shear and suction result per roof area, which the user may change, and the spacing plan
// of the roof areas. One implementation serves the screw module (TfrmADAbstaende) and the nail
// module (TfrmADNailAbstaende).
#pragma once

#include "app/frame/custom_form.h"
#include "engineering/timber/design_types.h"

#include <cstdint>
#include <memory>

class QLabel;
class QStandardItem;
class QStandardItemModel;
class QTableView;

namespace cad {
class TUniversalCADObject;
}

namespace model {
class TADCommonPosition;
}

namespace modules::onrafter {

class TADCommonAbstaendeGraphic;
class TADCommonGraphic;

// The value a spacing cell takes from the typed text, m: empty text, a lone "-" and text that is no
// finite number give 0, and so does a negative number; then a value below a lower bound other than
// 0 becomes that bound, and a value above an upper bound other than 0 that bound (a bound of 0 is
// no bound). Never refused.
double ValidateSpacing(const QString& aText, double aLower, double aUpper);

// What the page reads of the current position: the spacings and their largest values of the
// current shear result (row 0) and suction result (row 1), m.
struct TADSpacingResults
{
    model::TADCommonPosition* Position = nullptr;
    engineering::TSection6Double* e[2] = {};
    const engineering::TSection6Double* e_Max[2] = {};
    double Abstand_min_a_E0 = 0; // end distance of the suction fasteners, mm
};

class TfrmADCommonAbstaende : public app::TfrmCustom
{
public:
    ~TfrmADCommonAbstaende() override;

    // The module's 3D view, not owned, whose highlight the page clears; set before Init.
    TADCommonGraphic* Graphic() const { return FGraphic; }
    void SetGraphic(TADCommonGraphic* aGraphic) { FGraphic = aGraphic; }

    void PrepareForm() override;
    void Init() override;
    void LoadResStrings() override;
    // 11 refills both grids from the current results. Every code fits the grids' heights, rebuilds
    // the spacing plan with a reset view zoomed to fit, and updates the visibilities.
    void NotifyChange(int aLastChangedItem) override;
    // The areas 5 and 6 only for a mono-pitch and a hip roof.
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
    TADCommonAbstaendeGraphic* AbstaendeGraphic() const { return FAbstaendeGraphic.get(); }

    // The bounds of a spacing cell (row 0 shear, 1 suction; column 1 to 6), m; 0 for none.
    double LowerBound(int aRow, int aColumn) const;
    double UpperBound(int aRow, int aColumn) const;

protected:
    // aFirstTextId: the caption of the suction fasteners' end distance; aSchubLegendId and
    // aSogLegendId: the names of the two rows.
    TfrmADCommonAbstaende(std::int32_t aFirstTextId, std::int32_t aSchubLegendId, std::int32_t aSogLegendId);

    // The module's current results; false when the position is not the module's or one of its
    // two current results is missing.
    virtual bool CurrentResults(TADSpacingResults& aResults) const = 0;
    virtual std::unique_ptr<TADCommonAbstaendeGraphic> NewAbstaendeGraphic(QWidget* aParent) const = 0;

private:
    void SpacingChanged(QStandardItem* aItem);
    void FitGridHeights();
    QStandardItem* SpacingItem(int aRow, int aColumn) const;

    std::int32_t FFirstTextId;
    std::int32_t FSchubLegendId;
    std::int32_t FSogLegendId;
    TADCommonGraphic* FGraphic = nullptr;
    std::unique_ptr<TADCommonAbstaendeGraphic> FAbstaendeGraphic;
    QStandardItemModel* FAllgemein = nullptr;
    QStandardItemModel* FSchubSog = nullptr;
    // Set while the page fills the spacing grid, whose changes are then no user's.
    bool FFilling = false;
};

class TfrmADAbstaende : public TfrmADCommonAbstaende
{
public:
    TfrmADAbstaende();

protected:
    bool CurrentResults(TADSpacingResults& aResults) const override;
    std::unique_ptr<TADCommonAbstaendeGraphic> NewAbstaendeGraphic(QWidget* aParent) const override;
};

class TfrmADNailAbstaende : public TfrmADCommonAbstaende
{
public:
    TfrmADNailAbstaende();

protected:
    bool CurrentResults(TADSpacingResults& aResults) const override;
    std::unique_ptr<TADCommonAbstaendeGraphic> NewAbstaendeGraphic(QWidget* aParent) const override;
};

} // namespace modules::onrafter
