// Fastener pairs and the choice of the best one.
#include "model/project/fastener_pair.h"

#include "model/project/best_choice.h"

#include <algorithm>

namespace model {

TFastenerPair* TFastenerPairList::NewPair(std::int32_t aDir0, std::int32_t aDir90)
{
    std::unique_ptr<TFastenerPair> pair;
    if (FSpare.empty()) {
        pair = std::make_unique<TFastenerPair>();
    } else {
        pair = std::move(FSpare.back());
        FSpare.pop_back();
        *pair = TFastenerPair{};
    }
    pair->FDir0 = aDir0;
    pair->FDir90 = aDir90;
    FItems.push_back(std::move(pair));
    return FItems.back().get();
}

void TFastenerPairList::Clear()
{
    for (auto& pair : FItems)
        FSpare.push_back(std::move(pair));
    FItems.clear();
}

TFastenerPair* TFastenerPairList::GetPair(std::int32_t aIndex) const
{
    return aIndex >= 0 && aIndex < Count() ? FItems[std::size_t(aIndex)].get() : nullptr;
}

bool TFastenerPairList::HasPlausiblePairs() const
{
    return std::any_of(FItems.begin(), FItems.end(), [](const auto& p) { return p->FIsPlausible; });
}

bool TFastenerPairList::HasSuitablePairs() const
{
    return std::any_of(FItems.begin(), FItems.end(),
                       [](const auto& p) { return p->FIsPlausible && p->FMaxAuslastungOK; });
}

TFastenerPair* TFastenerPairList::GetBestPair() const
{
    if (TFastenerPair* best = SmallestUtilisation(
            FItems, [](const TFastenerPair& p) { return p.FIsPlausible; },
            [](const TFastenerPair& p) { return p.FMaxAuslastung; }, TTieRule::Last))
        return best;
    return FItems.empty() ? nullptr : FItems.front().get();
}

} // namespace model
