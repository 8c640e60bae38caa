// The results a calculation with one result list starts from: one per suitable fastener article.
#pragma once

#include <QSet>
#include <QString>

#include <utility>

namespace calculation {

// Appends one result per article of each fastener type for which aSuitable(type) holds, types and
// articles in catalogue order; a type and article that already have a result are not added again, so
// a list filled before (a module form created anew for the same position) keeps its results and gains
// only new pairs. aOfType(article) gives the GUID of the article's type; Traits::fastener(r) and
// Traits::article(r) those of a result (as for ChooseResult).
template <class Traits, class List, class Types, class Articles, class Suitable, class OfType>
void AddFastenerResults(List& aList, const Types* aTypes, const Articles* aArticles, Suitable aSuitable,
                        OfType aOfType)
{
    if (!aTypes || !aArticles)
        return;
    QSet<std::pair<const void*, const void*>> present;
    for (const auto* r : aList)
        present.insert({Traits::fastener(*r), Traits::article(*r)});
    for (const auto* type : *aTypes) {
        if (!aSuitable(*type))
            continue;
        const QString guid = type->GUID();
        for (const auto* article : *aArticles) {
            if (aOfType(*article) != guid || present.contains({type, article}))
                continue;
            aList.NewResult(type, article);
        }
    }
}

} // namespace calculation
