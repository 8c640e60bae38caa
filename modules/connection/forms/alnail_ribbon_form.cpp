// The ribbon form of the general connection with nails.
#include "modules/connection/forms/alnail_ribbon_form.h"

#include "model/catalogue/nail.h"
#include "modules/frame/module_choice.h"

namespace modules::connection {

namespace {

// Ribbon image of the British flag (app/frame/ribbon_images.h).
constexpr int kALNailRibbonBritish = 1;

} // namespace

frame::TRibbonValues ALNailRibbonValues()
{
    frame::TRibbonValues values;
    values.FastenersTextId = 20001047;
    values.BrandingMultipleResultText = true;
    values.PriceInquiryNeedsPlausible = true;
    values.ShowTimber = false;
    values.Choice = frame::ALNailChoice;
    return values;
}

TfrmALNailRibbon::TfrmALNailRibbon() : frame::TfrmModuleRibbon(ALNailRibbonValues())
{
    setObjectName(QStringLiteral("frmALNailRibbon"));
}

QList<frame::TDocumentEntry> TfrmALNailRibbon::DocumentEntries(const frame::TResultView* aResult) const
{
    // The catalogues are the frame's; a nail result names no approval documents.
    QList<frame::TDocumentEntry> entries = frame::TfrmModuleRibbon::DocumentEntries(nullptr);
    const QString dop = aResult != nullptr && aResult->Nail != nullptr ? aResult->Nail->DoP() : QString();
    entries.append({QStringLiteral("DoP"), kALNailRibbonBritish, dop});
    return entries;
}

} // namespace modules::connection
