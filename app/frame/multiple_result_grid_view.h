// The result grid of the multiple-analysis dialogs as a widget of its own: one row per fastener
// article, grouped by fastener and diameter, sorted by the grid's rules, with the utilisation
// pictures and a filter that hides the rows without a number of fasteners. A dialog holds one per
// list of results (the shear and the suction fasteners each have one).
#pragma once

#include <QStringList>
#include <QTreeView>
#include <QVariant>

class QStandardItem;
class QStandardItemModel;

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

class TMultipleResultGrid : public QTreeView
{
public:
    explicit TMultipleResultGrid(QWidget* aParent = nullptr);
    ~TMultipleResultGrid() override;

    // The grid options: nothing editable, whole rows selected, the groups in the length column,
    // the group and result columns hidden, the pictures in both utilisation columns, sortable by a
    // click on a header.
    void InitView();
    // The header text of a column of TMultipleResultColumn.
    void SetCaption(int aColumn, const QString& aText);

    // Removes every row.
    void Clear();
    // Appends a result below its fastener and diameter groups, which it creates when they are new.
    void AddResult(const TMultipleResultRow& aRow);
    // Hides the rows without a number of fasteners (and groups left without rows), or shows all.
    void SetHideImplausible(bool aHide);

    // Focuses the row whose result equals aResult; false when there is none or it is hidden.
    bool FocusResult(const QVariant& aResult);
    // The result of the focused row; null when a group or nothing is focused.
    QVariant FocusedResult() const;
    // The result of a row of the view's model; null for a group row.
    static QVariant ResultOf(const QModelIndex& aIndex);

    // The texts of the shown rows (fastener rows, then their diameter rows and their results), one
    // string per row with the shown columns separated by '|': the grid as the user sees it.
    QStringList VisibleRows() const;
    void SortByColumn(int aColumn, Qt::SortOrder aOrder);

private:
    QStandardItem* GroupItem(QStandardItem* aParent, const QString& aText);

    QStandardItemModel* FModel;
    TMultipleResultProxy* FProxy;
};

} // namespace app
