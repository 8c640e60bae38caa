// The candidates of the calculations with shear and suction fasteners (screws or nails), and the run of
// the chains over them.
#pragma once

#include <QSet>
#include <QString>

namespace calculation {

// One shear and one suction result per suitable fastener and each of its articles, in catalogue order;
// a fastener and article that already have a result are not added again. Traits::fastener gives a
// result's fastener; aOfFastener(article) the GUID of the article's fastener; aCandidate(fastener,
// article) says whether the pair may be designed at all.
template <class Traits, class Position, class Fasteners, class Articles, class OfFastener, class Candidate>
void AddCandidates(Position& aPosition, const Fasteners* aFasteners, const Articles* aArticles,
                   OfFastener aOfFastener, Candidate aCandidate)
{
    if (!aFasteners || !aArticles)
        return;
    auto& schub = aPosition.ResultListSchub();
    auto& sog = aPosition.ResultListSog();
    const auto keysOf = [](const auto& aList) {
        QSet<QString> keys;
        for (const auto* r : aList)
            if (Traits::fastener(*r) && r->Article)
                keys.insert(Traits::fastener(*r)->GUID() + r->Article->GUID());
        return keys;
    };
    const QSet<QString> inSchub = keysOf(schub);
    const QSet<QString> inSog = keysOf(sog);
    for (const auto* fastener : *aFasteners) {
        const QString guid = fastener->GUID();
        for (const auto* article : *aArticles) {
            if (aOfFastener(*article) != guid || !aCandidate(*fastener, *article))
                continue;
            const QString key = guid + article->GUID();
            if (!inSchub.contains(key))
                schub.NewResult(fastener, article);
            if (!inSog.contains(key))
                sog.NewResult(fastener, article);
        }
    }
}

// The shear chain on every shear result, then the suction chain on every suction result; the current
// results are the last of each list afterwards.
template <class Position, class SchubChain, class SogChain>
void RunChains(Position& aPosition, SchubChain aSchubChain, SogChain aSogChain)
{
    typename Position::TSchubResult* lastSchub = nullptr;
    for (auto* r : aPosition.ResultListSchub()) {
        aSchubChain(*r);
        lastSchub = r;
    }
    typename Position::TSogResult* lastSog = nullptr;
    for (auto* r : aPosition.ResultListSog()) {
        aSogChain(*r);
        lastSog = r;
    }
    aPosition.SetCurrentResultSchub(lastSchub);
    aPosition.SetCurrentResultSog(lastSog);
}

} // namespace calculation
