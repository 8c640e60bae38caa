// The ribbon form of the facade module.
#include "modules/facade/forms/fd_ribbon_form.h"

#include "model/positions/facade/fd_position.h"
#include "modules/facade/forms/fd_multiple_result_form.h"
#include "modules/frame/schub_sog_ribbon_pair.h"

namespace modules::facade {

TfrmFDRibbon::TfrmFDRibbon() : TfrmSchubSogRibbon(20000052, false, false)
{
    setObjectName(QStringLiteral("frmFDRibbon"));
}

bool TfrmFDRibbon::CurrentPairPlausible() const
{
    // Plausibility is judged by the frame's pair check on the current facade position.
    return frame::PairPlausible<model::TFDPosition>();
}

bool TfrmFDRibbon::RunMultipleDesign()
{
    // The lambda hands the frame helper the position's screw record, where the screw and article
    // of a picked row are written.
    return frame::PairMultipleDesign<TfrmFDMultipleResult, model::TFDPosition>(
        [](model::TFDPosition& p) -> model::TFDSchrauben& { return p.Schrauben(); });
}

QStringList TfrmFDRibbon::PriceInquiryText() const
{
    return frame::PairPriceInquiry<model::TFDPosition>(true);
}

QList<frame::TDocumentEntry> TfrmFDRibbon::DocumentEntries() const
{
    const model::TFDPosition* position = frame::PairPosition<model::TFDPosition>();
    // A missing position or a missing current result on either side gives a null screw for that
    // side only.
    const auto* schub = position != nullptr ? position->CurrentResultSchub() : nullptr;
    const auto* sog = position != nullptr ? position->CurrentResultSog() : nullptr;
    // Both screws always reach the helper, even when one or both are null.
    return frame::ScrewPairDocuments(schub != nullptr ? schub->Screw : nullptr,
                                     sog != nullptr ? sog->Screw : nullptr);
}

} // namespace modules::facade
