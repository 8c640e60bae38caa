// What the input pages of the on-rafter modules share: the header look, the current position of a
// module and queuing a change code as the user's.
#pragma once

#include "app/editors/skarvel_editors.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"

#include <QColor>

#include <cstdint>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace app {
class TfrmCustom;
}

namespace modules::onrafter {

// The colour of the header panel and of the headings.
QColor PageHeaderColor();
// The header panel at the top of the form: white text on the header colour, its font scaled with
// the screen's pixels per inch; the form itself white.
QLabel* AddPageHeader(app::TfrmCustom& aForm);
// A bold heading in the header colour.
QLabel* AddPageHeading(QWidget* aParent, QVBoxLayout* aLayout);
void QueueUserChange(std::int32_t aCode);

// The project's current position as the module's position; null otherwise.
template <class TPosition> model::TADCommonPosition* CurrentModulePosition()
{
    model::TSkarvelProject* project = app::TSkarvelEditors::Project();
    return project != nullptr ? dynamic_cast<TPosition*>(project->CurrentPosition()) : nullptr;
}

} // namespace modules::onrafter
