// The check that every shown widget of a window shows its whole text: labels, buttons, fields, the
// closed and the open lists, headers and cells of grids, measured by the widget's own font metrics
// against the rectangle the widget draws its text in; and that no two sibling widgets overlap and no
// widget is cut by its parent.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QComboBox;
class QWidget;

namespace app::testing {

// A text that may show less than itself on purpose, named with its reason. It is matched by the
// widget's object name (and, for a grid, the column's index in its model, -1 for every column); a
// widget without a name is matched by its class name. A grid's cell cut this way must still carry
// its whole text as tool tip.
struct TTextFitException
{
    QString Widget;
    int Column = -1;
    QString Reason;
};

// What the check leaves alone: the named exceptions and the widgets that may lie over their
// siblings (by object name: an overlay such as the view menu's button over the drawing).
struct TTextFitRules
{
    std::vector<TTextFitException> Cut;
    QStringList Overlays;
};

// Every fault under aRoot (itself included), one line each: the widget's path of object names and
// what it shows less of. Only widgets that are shown count; an item view counts its visible rows.
// A combo box counts every entry in its closed field and opens its list to measure it there.
QStringList TextFitFaults(QWidget* aRoot, const TTextFitRules& aRules = {});

// The entries of a combo box's list that its open list shows cut (the list is opened and closed).
QStringList OpenListFaults(QComboBox* aCombo);

// A widget's path of object names (class names where it has none), from its window.
QString WidgetPath(const QWidget* aWidget);

} // namespace app::testing
