// What the input pages of the on-rafter modules share.
#include "modules/onrafter/forms/ad_page_parts.h"

namespace modules::onrafter {

void QueueUserChange(std::int32_t aCode)
{
    if (model::TSkarvelProject* project = app::TSkarvelEditors::Project())
        project->QueueNotifyChange(aCode, true);
}

} // namespace modules::onrafter
