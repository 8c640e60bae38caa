// What the input pages of the facade module share: the current facade position, queuing a change
// code as the user's, the page's look (header, headings, captioned rows, groups) and the editors
// base that binds number fields and strength-class lists to the position by tag. All of it is the
// frame's page base over the facade position.
#pragma once

#include "model/positions/facade/fd_position.h"
#include "modules/frame/number_field_editors.h"
#include "modules/frame/page_layout.h"

#include <utility>
#include <vector>

namespace modules::facade {

using frame::QueueUserChange;

// The project's current position when it is a facade position; null otherwise.
inline model::TFDPosition* CurrentFDPosition()
{
    return frame::CurrentPositionAs<model::TFDPosition>();
}

// The page look with the facade's header (bold, 1.2 times the form's font).
class TFDPageLayout : public frame::TPageLayout
{
public:
    explicit TFDPageLayout(app::TfrmCustom& aForm) : frame::TPageLayout(aForm) {}
};

using TFDNumberField = frame::TNumberField<model::TFDPosition>;

// The editors of a facade page: number fields of the facade position from a table, strength-class
// lists over the timber catalogue.
class TFDEditors : public frame::TNumberFieldEditors<model::TFDPosition>
{
public:
    explicit TFDEditors(std::vector<TFDNumberField> aFields) : TNumberFieldEditors(std::move(aFields)) {}
};

} // namespace modules::facade
