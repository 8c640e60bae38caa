// The ribbon form of the beam strengthening module.
#include "modules/strengthening/forms/ba_ribbon_form.h"

#include "model/positions/strengthening/ba_position.h"

namespace modules::strengthening {

std::unique_ptr<frame::TModuleChoice> BAChoice()
{
    // The choice acts on the screws of the current position; CurrentChoice works only when that
    // position is a beam strengthening position.
    return frame::CurrentChoice<model::TBAPosition>(
        [](model::TBAPosition& p) -> model::TBASchrauben& { return p.Schrauben(); });
}

frame::TRibbonValues BARibbonValues()
{
    frame::TRibbonValues values;
    values.ShowTimber = true;
    // The function itself is stored, so the frame builds a fresh choice each time it calls it.
    values.Choice = BAChoice;
    return values;
}

TfrmBARibbon::TfrmBARibbon() : frame::TfrmModuleRibbon(BARibbonValues())
{
    setObjectName(QStringLiteral("frmBARibbon"));
}

} // namespace modules::strengthening
