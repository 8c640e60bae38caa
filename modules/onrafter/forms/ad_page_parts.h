// What the input pages of the on-rafter modules share beside the frame's page base: the header look,
// the current position of a module, the number-field editors over it and the base of the pages
// coupled to the module's drawing.
#pragma once

#include "app/frame/custom_form.h"
#include "app/frame/vyx_skin.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/frame/number_field_editors.h"
#include "modules/frame/page_layout.h"

#include <QColor>

#include <functional>
#include <map>
#include <vector>

namespace modules::onrafter {

using frame::AddPageHeading;
using frame::AddPageRow;
using frame::QueueUserChange;

// The colour of the header panel and of the headings.
inline QColor PageHeaderColor()
{
    return app::kAccentColor;
}
// The header panel at the top of the form in the form's font scaled by the screen's pixels per inch.
QLabel* AddPageHeader(app::TfrmCustom& aForm);

// The project's current position as the module's position; null otherwise.
template <class TPosition> model::TADCommonPosition* CurrentModulePosition()
{
    return frame::CurrentPositionAs<TPosition>();
}

using TADNumberField = frame::TNumberField<model::TADCommonPosition>;

// The number-field editors of a page that serves both on-rafter modules: the position is the one
// aPosition gives afresh on every use (the screw or the nail module's).
class TADNumberFieldEditors : public frame::TNumberFieldEditors<model::TADCommonPosition>
{
public:
    using TPositionProc = std::function<model::TADCommonPosition*()>;

    TADNumberFieldEditors(std::vector<TADNumberField> aFields, TPositionProc aPosition)
        : TNumberFieldEditors(std::move(aFields)), FPosition(std::move(aPosition))
    {}

protected:
    model::TADCommonPosition* CurrentPosition() const override { return FPosition ? FPosition() : nullptr; }

private:
    TPositionProc FPosition;
};

class TADCommonGraphic;

// The base of the pages coupled to the module's drawing: the drawing, the header, the number edits
// and captions by tag, and the return from the drawing's in-place editor.
class TfrmADPage : public app::TfrmCustom
{
public:
    // The module's drawing, not owned; set by the module form before Init.
    TADCommonGraphic* Graphic() const { return FGraphic; }
    void SetGraphic(TADCommonGraphic* aGraphic) { FGraphic = aGraphic; }

    // The page's number editor of a tag; null for another tag.
    app::TNumberEdit* Editor(int aTag) const;

protected:
    // aEditors, which the page owns, binds the page's inputs; its drawing's editor returns to the page.
    explicit TfrmADPage(app::TSkarvelEditors& aEditors);

    // The header and the body below it; returns the body's layout.
    QVBoxLayout* AddHeaderAndBody();

    TADCommonGraphic* FGraphic = nullptr;
    QLabel* FpnlHeader = nullptr;
    std::map<int, app::TNumberEdit*> FEdits;
    std::map<int, QLabel*> FCaptions;

private:
    // Binds the page's own editor of the tag again and hides the drawing's editor.
    void GrafikEditExit(QWidget* aSender);

    app::TSkarvelEditors& FPageEditors;
};

} // namespace modules::onrafter
