// The ribbon form of the facade module: the frame's ribbon of a shear and suction pair with the six
// facade pages, the multiple design over the facade's two grids, the price inquiry of both screws and
// the approval documents of both screws.
#pragma once

#include "modules/frame/schub_sog_ribbon_form.h"

namespace modules::facade {

// The print preview only while the position's result and both current results are plausible; the
// price inquiry stays usable and goes to the mail program at once, without the dialog and without
// an attachment, each count with the request to check the total.
class TfrmFDRibbon : public frame::TfrmSchubSogRibbon
{
public:
    TfrmFDRibbon();

    // The two catalogues, then the German and English approval documents of the shear and of the
    // suction screw where the screw names them.
    QList<frame::TDocumentEntry> DocumentEntries() const override;
    QStringList PriceInquiryText() const override;

protected:
    bool PriceInquiryWithDialog() const override { return false; }
    bool CurrentPairPlausible() const override;
    bool RunMultipleDesign() override;
};

} // namespace modules::facade
