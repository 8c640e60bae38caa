// What the input pages of the beam strengthening module share: the header look, the current position
// and the design code, and queuing a change code as the user's.
#pragma once

#include "engineering/timber/design_types.h"

#include <QColor>

#include <cstdint>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace app {
class TfrmCustom;
}

namespace model {
class TBAPosition;
}

namespace modules::strengthening {

// The accent colour of headers and headings.
QColor PageHeaderColor();
// The header panel at the top of the form: white text on the accent colour, its font scaled with the
// screen's pixels per inch; the form itself white.
QLabel* AddPageHeader(app::TfrmCustom& aForm);
// A bold heading in the accent colour.
QLabel* AddPageHeading(QWidget* aParent, QVBoxLayout* aLayout);
// A row of a caption that takes the free width and an editor of a fixed width; returns the caption.
QLabel* AddPageRow(QWidget* aParent, QVBoxLayout* aLayout, QWidget* aEditor, int aEditorWidth = 110);

void QueueUserChange(std::int32_t aCode);
// The project's current position when it is a beam strengthening position; null otherwise.
model::TBAPosition* CurrentBAPosition();
// The program's design code (the project's options; tcdEC without a project).
engineering::TTCD CurrentDesign();

} // namespace modules::strengthening
