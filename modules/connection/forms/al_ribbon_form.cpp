// The ribbon form of the general connection with screws.
#include "modules/connection/forms/al_ribbon_form.h"

#include "modules/frame/module_choice.h"

namespace modules::connection {

frame::TRibbonValues ALRibbonValues()
{
    frame::TRibbonValues values;
    values.BrandingMultipleResultText = true;
    values.PriceInquiryNeedsPlausible = true;
    values.ShowTimber = false;
    values.Choice = frame::ALChoice;
    return values;
}

TfrmALRibbon::TfrmALRibbon() : frame::TfrmModuleRibbon(ALRibbonValues())
{
    setObjectName(QStringLiteral("frmALRibbon"));
}

} // namespace modules::connection
