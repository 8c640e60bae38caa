// The ribbon forms of the on-rafter modules, TfrmADRibbon (screws) and TfrmADNailRibbon (nails): the
// design tab with the six input pages, the multiple design, the print preview, the price inquiry and
// the documents menu. The form itself is never shown.
#pragma once

#include "modules/frame/schub_sog_ribbon_form.h"

#include <cstdint>

namespace modules::frame {
class TfrmSchubSogMultipleResult;
}

namespace modules::onrafter {

using TfrmADCommonMultipleResult = frame::TfrmSchubSogMultipleResult;

using TADDocumentEntry = frame::TDocumentEntry;

// The on-rafter ribbon on the frame's ribbon of a shear and suction pair; the price inquiry, like the
// print preview, only for a plausible pair.
class TfrmADCommonRibbon : public frame::TfrmSchubSogRibbon
{
protected:
    explicit TfrmADCommonRibbon(std::int32_t aFastenersTextId);
};

class TfrmADRibbon : public TfrmADCommonRibbon
{
public:
    TfrmADRibbon();

    // The two catalogues, then the German and English approval documents of the shear and of the
    // suction screw where the screw names them.
    QList<TADDocumentEntry> DocumentEntries() const override;
    QStringList PriceInquiryText() const override;

protected:
    bool CurrentPairPlausible() const override;
    bool RunMultipleDesign() override;
};

class TfrmADNailRibbon : public TfrmADCommonRibbon
{
public:
    TfrmADNailRibbon();

    // The two catalogues and always the declarations of performance of the shear and of the
    // suction nail; an entry whose nail names no such file is disabled in the menu.
    QList<TADDocumentEntry> DocumentEntries() const override;
    QStringList PriceInquiryText() const override;

protected:
    bool CurrentPairPlausible() const override;
    bool RunMultipleDesign() override;
};

} // namespace modules::onrafter
