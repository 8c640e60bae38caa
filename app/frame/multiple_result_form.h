// The base of the modules' multiple-analysis dialogs: a grid of one row per fastener article,
// grouped by fastener and diameter, sorted by the grid's own rules, and a filter that hides the
// implausible results (those without a number of fasteners). The module adds the rows and reads the
// focused row's result back after OK.
#pragma once

#include "app/frame/custom_form.h"
#include "app/frame/multiple_result_grid_view.h"

#include <QVariant>

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace app {

class TfrmAppMultipleResult : public TfrmCustom
{
public:
    explicit TfrmAppMultipleResult(QWidget* aParent = nullptr);
    ~TfrmAppMultipleResult() override;

    // LoadResStrings; the filter box from the option (without storing it); then InitGridView,
    // InitFilter, FillGrid and ApplyFilter, in this order.
    void Init() override;
    void LoadResStrings() override;

    virtual void InitGridView();
    virtual void InitFilter();
    // The module adds one row per result (AddResult).
    virtual void FillGrid() = 0;
    // FocusCurrentResult, then hides or shows the rows without a number of fasteners as the option
    // says, and opens every group.
    virtual void ApplyFilter();
    // The module focuses the row of the result chosen now (FocusResult).
    virtual void FocusCurrentResult() = 0;

    // The operations of the grid grdResults (TMultipleResultGrid).
    void AddResult(const TMultipleResultRow& aRow);
    bool FocusResult(const QVariant& aResult);
    QVariant FocusedResult() const;
    QStringList VisibleRows() const;
    void SortByColumn(int aColumn, Qt::SortOrder aOrder);

    TMultipleResultGrid* grdResults;
    // Above the grid, shown only for a position whose values the project file did not hold as they
    // are now: the designs are never shown without saying so.
    QLabel* lblCorrectionNote;
    QCheckBox* chkFilter;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    // The column of the grid and the filter box, above the buttons; a dialog with more grids
    // places them in it.
    QVBoxLayout* ContentLayout() const { return FContent; }

private:
    void chkFilterClick();

    QVBoxLayout* FContent;
};

} // namespace app
