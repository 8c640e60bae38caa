// The spacing page of the on-rafter modules.
#include "modules/onrafter/forms/ad_abstaende_form.h"

#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"
#include "modules/onrafter/forms/ad_page_parts.h"
#include "modules/onrafter/graphics/ad_abstaende_graphic.h"
#include "modules/onrafter/graphics/ad_nail_abstaende_graphic.h"

namespace modules::onrafter {

namespace {

// Points the frame's spacing results at the current position's shear results (index 0) and suction
// results (index 1). It returns false, leaving aResults as it was, when the current module
// position is not a TPosition or either result is missing.
template <class TPosition> bool CurrentResultsOf(frame::TSpacingResults& aResults)
{
    auto* position = dynamic_cast<TPosition*>(CurrentModulePosition<TPosition>());
    if (position == nullptr || position->CurrentResultSchub() == nullptr ||
        position->CurrentResultSog() == nullptr)
        return false;
    auto& schub = *position->CurrentResultSchub();
    auto& sog = *position->CurrentResultSog();
    // The per-area entries are pointers into the position's results, so they stay valid only as
    // long as those result objects live.
    for (std::size_t area = 0; area < 6; ++area) {
        aResults.e[0][area] = &schub.e[area];
        aResults.e[1][area] = &sog.e[area];
    }
    aResults.e_Max[0] = schub.e_Max;
    aResults.e_Max[1] = sog.e_Max;
    // e_Min belongs to the pair and comes from the position's result; the least E0 spacing is
    // taken from the suction result alone.
    aResults.e_Min = position->Result().e_Min;
    aResults.Abstand_min_a_E0 = sog.Abstand_min_a_E0;
    aResults.Abstand_a_E90_Kl = position->Result().Abstand_a_E90_Kl;
    return true;
}

} // namespace

// Defined here, where the graphic's type is complete, because the header only declares it and the
// unique_ptr member must destroy it.
TfrmADCommonAbstaende::~TfrmADCommonAbstaende() = default;

QString TfrmADCommonAbstaende::AreaCaption(int aArea) const
{
    // Area indices count from 0 and captions from 1, so area 4 is captioned 5.
    return QString::number(aArea + 1);
}

bool TfrmADCommonAbstaende::AreaVisible(int aArea) const
{
    // The areas 5 and 6 only for a mono-pitch and a hip roof.
    if (aArea < 4)
        return true;
    // The cast gives null when there is no project or the current position is not an on-rafter
    // one, which hides the last two areas.
    const auto* position = dynamic_cast<const model::TADCommonPosition*>(
        app::TSkarvelEditors::Project() != nullptr ? app::TSkarvelEditors::Project()->CurrentPosition()
                                                   : nullptr);
    return position != nullptr && (position->Gebaeude().FGebaeude == engineering::gdPult ||
                                   position->Gebaeude().FGebaeude == engineering::gdWalm);
}

void TfrmADCommonAbstaende::CreatePlan(QWidget* aParent)
{
    FAbstaendeGraphic = NewAbstaendeGraphic(aParent);
}

void TfrmADCommonAbstaende::RedrawPlan()
{
    // Does nothing until CreatePlan has made the plan.
    if (FAbstaendeGraphic != nullptr)
        FAbstaendeGraphic->ChangeView();
}

// ---- the two modules

TfrmADAbstaende::TfrmADAbstaende() : TfrmADCommonAbstaende(20000694, 20000697, 20000698) {}

bool TfrmADAbstaende::CurrentResults(frame::TSpacingResults& aResults) const
{
    return CurrentResultsOf<model::TADPosition>(aResults);
}

std::unique_ptr<TADCommonAbstaendeGraphic> TfrmADAbstaende::NewAbstaendeGraphic(QWidget* aParent) const
{
    return std::make_unique<TADAbstaendeGraphic>(aParent);
}

TfrmADNailAbstaende::TfrmADNailAbstaende() : TfrmADCommonAbstaende(20000911, 20000912, 20000913) {}

bool TfrmADNailAbstaende::CurrentResults(frame::TSpacingResults& aResults) const
{
    return CurrentResultsOf<model::TADNailPosition>(aResults);
}

std::unique_ptr<TADCommonAbstaendeGraphic> TfrmADNailAbstaende::NewAbstaendeGraphic(QWidget* aParent) const
{
    return std::make_unique<TADNailAbstaendeGraphic>(aParent);
}

} // namespace modules::onrafter
