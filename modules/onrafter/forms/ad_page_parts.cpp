// What the input pages of the on-rafter modules share beside the frame's page base.
#include "modules/onrafter/forms/ad_page_parts.h"

namespace modules::onrafter {

QLabel* AddPageHeader(app::TfrmCustom& aForm)
{
    return frame::AddPageHeader(aForm, {1.0, false, 0});
}

} // namespace modules::onrafter
