// What the input pages of the on-rafter modules share beside the frame's page base: the header look
// and the current position of a module.
#pragma once

#include "app/frame/vyx_skin.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/frame/number_field_editors.h"
#include "modules/frame/page_layout.h"

#include <QColor>

#include <functional>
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

} // namespace modules::onrafter
