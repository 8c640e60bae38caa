// What the input pages of the beam strengthening module share beside the frame's page base: the
// header look, the current position and the design code, and the base of the pages coupled to the
// module's drawing.
#pragma once

#include "app/frame/custom_form.h"
#include "engineering/timber/design_types.h"
#include "modules/frame/module_page_form.h"
#include "modules/frame/page_layout.h"

#include <map>

class QComboBox;

namespace app {
class TNumberEdit;
}

namespace model {
class TBAPosition;
}

namespace modules::strengthening {

using frame::AddPageHeading;
using frame::AddPageRow;
using frame::QueueUserChange;

// The header panel at the top of the form in the form's font scaled by the screen's pixels per inch.
QLabel* AddPageHeader(app::TfrmCustom& aForm);
// The project's current position when it is a beam strengthening position; null otherwise.
model::TBAPosition* CurrentBAPosition();
// The program's design code (the project's options; tcdEC without a project).
engineering::TTCD CurrentDesign();

class TBAGraphic;

// The base of the module's pages: the module's drawing, the header, and the number edits, lists and
// their captions by tag.
class TfrmBAPage : public frame::TfrmModulePage
{
public:
    // The module's drawing, not owned; set by the module form before Init.
    TBAGraphic* Graphic() const { return FGraphic; }
    void SetGraphic(TBAGraphic* aGraphic) { FGraphic = aGraphic; }

    // The page's number editors and lists by tag; null for another tag.
    app::TNumberEdit* Editor(int aTag) const;
    QComboBox* ComboBox(int aTag) const;

protected:
    // The header and the body below it (with the stretch factor); returns the body's layout.
    QVBoxLayout* AddHeaderAndBody(int aStretch = 0);
    // A named number edit or list in a captioned row of the body.
    void AddNumberRow(QVBoxLayout* aRows, int aTag, const char* aName);
    void AddListRow(QVBoxLayout* aRows, int aTag, const char* aName, int aWidth = 110);

    TBAGraphic* FGraphic = nullptr;
    QLabel* FpnlHeader = nullptr;
    std::map<int, app::TNumberEdit*> FEdits;
    std::map<int, QComboBox*> FCombos;
    std::map<int, QLabel*> FCaptions;
};

} // namespace modules::strengthening
