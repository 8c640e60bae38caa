// The ribbon form of the general connection with nails: the frame's module ribbon with the
// module's values and its documents menu.
#pragma once

#include "modules/frame/module_ribbon_form.h"

namespace modules::connection {

// The fastener page is captioned 20001047 "Verbindungsmittel"; the multiple design is the
// branding's "Alle Produkte bemessen" and leaves out the nails the model filters exclude; the
// print preview and the price inquiry are enabled only for a plausible current result; counts are
// those of the whole connection (NumberFastenersGesamt). The price inquiry is the frame's, which
// attaches the saved project when the program option asks for it.
frame::TRibbonValues ALNailRibbonValues();

class TfrmALNailRibbon : public frame::TfrmModuleRibbon
{
public:
    TfrmALNailRibbon();

protected:
    // The two catalogues, then always "DoP" (British flag) with the declaration of performance of
    // the current result's nail; the entry can be chosen only when that is a PDF file present in
    // the PDF folder (none with the shipped generic nails, or without a current result).
    QList<frame::TDocumentEntry> DocumentEntries(const frame::TResultView* aResult) const override;
};

} // namespace modules::connection
