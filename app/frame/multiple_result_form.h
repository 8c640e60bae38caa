// The base of the modules' multiple-analysis dialogs: a grid of one row per fastener article,
// grouped by fastener and diameter, sorted by the grid's own rules, and a filter that hides the
// implausible results (those without a number of fasteners). The module adds the rows and reads the
// focused row's result back after OK.
#pragma once

#include "app/frame/custom_form.h"

#include <QVariant>

class QCheckBox;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace app {

class TMultipleResultProxy;

// One result as the grid shows it; a null utilisation or count stands for a missing one.
struct TMultipleResultRow
{
    QString Screw;
    QString Diameter;
    QString Length;
    QString Messages;
    QVariant ProofTimber; // percent
    QVariant ProofScrews; // percent
    QVariant Count;
    QVariant Result; // the module's result object
};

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

    void AddResult(const TMultipleResultRow& aRow);
    // Focuses the row whose result equals aResult; false when there is none.
    bool FocusResult(const QVariant& aResult);
    // The result of the focused row; null when a group or nothing is focused.
    QVariant FocusedResult() const;

    // The texts of the shown rows (fastener rows, then their diameter rows and their results), one
    // string per row with the shown columns separated by '|': the grid as the user sees it.
    QStringList VisibleRows() const;
    void SortByColumn(int aColumn, Qt::SortOrder aOrder);

    QTreeView* grdResults;
    QCheckBox* chkFilter;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    void chkFilterClick();
    QStandardItem* GroupItem(QStandardItem* aParent, const QString& aText);

    QStandardItemModel* FModel;
    TMultipleResultProxy* FProxy;
};

} // namespace app
