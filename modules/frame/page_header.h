// The header look of the module pages: the header panel at the top of a page and the headings in
// the accent colour.
#pragma once

#include <QColor>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace app {
class TfrmCustom;
}

namespace modules::frame {

// The colour of the header panel and of the headings.
QColor PageHeaderColor();
// The header panel at the top of the form: white text on the header colour, its font scaled with
// the screen's pixels per inch; the form itself white.
QLabel* AddPageHeader(app::TfrmCustom& aForm);
// A bold heading in the header colour.
QLabel* AddPageHeading(QWidget* aParent, QVBoxLayout* aLayout);

} // namespace modules::frame
