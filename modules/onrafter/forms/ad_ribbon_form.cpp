// The ribbon forms of the on-rafter modules.
#include "modules/onrafter/forms/ad_ribbon_form.h"

#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/frame/schub_sog_ribbon_pair.h"
#include "modules/onrafter/forms/ad_multiple_result_form.h"

namespace modules::onrafter {

namespace {

// The text ids of the shear and suction nails, used here only as the captions of the two DoP
// entries.
constexpr std::int32_t kAdRibbonSchubnaegel = 20000928;
constexpr std::int32_t kAdRibbonSognaegel = 20000929;
// The image index that both DoP entries are shown with.
constexpr int kAdRibbonImageBritish = 1;

} // namespace

TfrmADCommonRibbon::TfrmADCommonRibbon(std::int32_t aFastenersTextId)
    : TfrmSchubSogRibbon(aFastenersTextId, true, true)
{
    // The nail ribbon renames itself after this base constructor has run.
    setObjectName(QStringLiteral("frmADRibbon"));
}

// ---- the two modules

TfrmADRibbon::TfrmADRibbon() : TfrmADCommonRibbon(20000052) {}

bool TfrmADRibbon::CurrentPairPlausible() const
{
    return frame::PairPlausible<model::TADPosition>();
}

bool TfrmADRibbon::RunMultipleDesign()
{
    // The frame runs the multiple design with the screw dialog; the lambda hands it the screw
    // record it stores the pick in.
    return frame::PairMultipleDesign<TfrmADMultipleResult, model::TADPosition>(
        [](model::TADPosition& p) -> model::TADSchrauben& { return p.Schrauben(); });
}

QStringList TfrmADRibbon::PriceInquiryText() const
{
    return frame::PairPriceInquiry<model::TADPosition>();
}

QList<TADDocumentEntry> TfrmADRibbon::DocumentEntries() const
{
    // Each screw is null when there is no position or no current result on its side, and the frame
    // receives both as they are.
    const model::TADPosition* position = frame::PairPosition<model::TADPosition>();
    const auto* schub = position != nullptr ? position->CurrentResultSchub() : nullptr;
    const auto* sog = position != nullptr ? position->CurrentResultSog() : nullptr;
    return frame::ScrewPairDocuments(schub != nullptr ? schub->Screw : nullptr,
                                     sog != nullptr ? sog->Screw : nullptr);
}

TfrmADNailRibbon::TfrmADNailRibbon() : TfrmADCommonRibbon(20000904)
{
    setObjectName(QStringLiteral("frmADNailRibbon"));
}

bool TfrmADNailRibbon::CurrentPairPlausible() const
{
    return frame::PairPlausible<model::TADNailPosition>();
}

bool TfrmADNailRibbon::RunMultipleDesign()
{
    return frame::PairMultipleDesign<TfrmADNailMultipleResult, model::TADNailPosition>(
        [](model::TADNailPosition& p) -> model::TADNails& { return p.Nails(); });
}

QStringList TfrmADNailRibbon::PriceInquiryText() const
{
    return frame::PairPriceInquiry<model::TADNailPosition>();
}

QList<TADDocumentEntry> TfrmADNailRibbon::DocumentEntries() const
{
    // The list starts from the frame's entries for two null screws. The two DoP entries are then
    // always appended, shear before suction.
    QList<TADDocumentEntry> entries = frame::ScrewPairDocuments(nullptr, nullptr);
    const model::TADNailPosition* position = frame::PairPosition<model::TADNailPosition>();
    const auto dop = [position](bool aSchub) {
        const model::TNail* nail = nullptr;
        if (position != nullptr) {
            if (aSchub && position->CurrentResultSchub() != nullptr)
                nail = position->CurrentResultSchub()->Nail;
            else if (!aSchub && position->CurrentResultSog() != nullptr)
                nail = position->CurrentResultSog()->Nail;
        }
        // The path is empty when there is no position, no current result on that side or no nail.
        return nail != nullptr ? nail->DoP() : QString();
    };
    // The caption is filled with the shear nail's text, then the suction nail's text.
    const QString caption = QStringLiteral("DoP %1");
    entries.append(
        {caption.arg(model::GetLanguageText(kAdRibbonSchubnaegel)), kAdRibbonImageBritish, dop(true)});
    entries.append(
        {caption.arg(model::GetLanguageText(kAdRibbonSognaegel)), kAdRibbonImageBritish, dop(false)});
    return entries;
}

} // namespace modules::onrafter
