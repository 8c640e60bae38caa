// What the input pages of the on-rafter modules share: the header look, the current position of a
// module and queuing a change code as the user's.
#pragma once

#include "app/editors/skarvel_editors.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/page_header.h"

#include <cstdint>

namespace modules::onrafter {

using frame::AddPageHeader;
using frame::AddPageHeading;
using frame::PageHeaderColor;
void QueueUserChange(std::int32_t aCode);

// The project's current position as the module's position; null otherwise.
template <class TPosition> model::TADCommonPosition* CurrentModulePosition()
{
    model::TSkarvelProject* project = app::TSkarvelEditors::Project();
    return project != nullptr ? dynamic_cast<TPosition*>(project->CurrentPosition()) : nullptr;
}

} // namespace modules::onrafter
