// The result grid of the multiple-analysis dialogs as a widget of its own: one row per fastener
// article, grouped by fastener and diameter, sorted by the grid's rules, with the utilisation
// pictures and a filter that hides the rows without a number of fasteners. A dialog holds one per
// list of results (the shear and the suction fasteners each have one). Its columns fit their texts
// until the user widens one; every cell has its whole text as tool tip; the fastener and diameter
// of the rows at the top stay in view while their own group rows are scrolled away.
#pragma once

#include <QMap>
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
    // The header text of a column of TMultipleResultColumn; shown on two lines where the columns
    // would not fit the grid otherwise.
    void SetCaption(int aColumn, const QString& aText);
    QString Caption(int aColumn) const;

    // Removes every row.
    void Clear();
    // Appends a result below its fastener and diameter groups, which it creates when they are new.
    void AddResult(const TMultipleResultRow& aRow);
    // Hides the rows without a number of fasteners (and groups left without rows), or shows all.
    // Every group is open afterwards, and the focused row, when it is still shown, stays in view.
    void SetHideImplausible(bool aHide);

    // Focuses the row whose result equals aResult; false when there is none or it is hidden.
    bool FocusResult(const QVariant& aResult);
    // The result of the focused row; null when a group or nothing is focused.
    QVariant FocusedResult() const;
    // Scrolls as QTreeView does, and further until the row is not under the groups kept in view.
    void scrollTo(const QModelIndex& aIndex, ScrollHint aHint = EnsureVisible) override;
    // The fastener and diameter group rows drawn over the grid's top, outermost first.
    QList<QModelIndex> KeptGroups() const;
    // The result of a row of the view's model; null for a group row.
    static QVariant ResultOf(const QModelIndex& aIndex);

    // The texts of the shown rows (fastener rows, then their diameter rows and their results), one
    // string per row with the shown columns separated by '|': the grid as the user sees it.
    QStringList VisibleRows() const;
    // Sorts as a click on the column's header does; the focused row stays in view.
    void SortByColumn(int aColumn, Qt::SortOrder aOrder);

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    void showEvent(QShowEvent* aEvent) override;
    void resizeEvent(QResizeEvent* aEvent) override;
    void paintEvent(QPaintEvent* aEvent) override;
    // Scrolls as QTreeView does and repaints the whole viewport: the kept groups stand over the rows.
    void scrollContentsBy(int aDx, int aDy) override;
    void drawRow(QPainter* aPainter, const QStyleOptionViewItem& aOption,
                 const QModelIndex& aIndex) const override;

private:
    QStandardItem* GroupItem(QStandardItem* aParent, const QString& aText);
    // Fits the columns to their texts and headers, the messages to the room left, unless the user
    // has widened a column; once the event loop is back.
    void ScheduleFit();
    void FitColumns();
    static bool IsGroupRow(const QModelIndex& aIndex);
    int IndentationOf(const QModelIndex& aIndex) const;
    void DrawGroupText(QPainter& aPainter, const QRect& aRow, const QModelIndex& aIndex) const;
    // Scrolls the focused row into view, when there is one: rows hidden, shown or sorted above it
    // move it while the scroll position stays.
    void KeepCurrentInView();

    QStandardItemModel* FModel;
    TMultipleResultProxy* FProxy;
    bool FFitting = false;
    bool FUserSized = false;
    bool FFitPending = false;
    bool FHeaderPressed = false;
    QMap<int, QString> FCaptions;
};

} // namespace app
