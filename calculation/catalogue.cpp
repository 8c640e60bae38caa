// The catalogue lists of a calculation.
#include "calculation/catalogue.h"

#include "model/catalogue/nail_list.h"
#include "model/catalogue/screw_list.h"
#include "model/catalogue/timber_list.h"
#include "model/dm_skarvel.h"

namespace calculation {

Catalogue Catalogue::of(const model::TdmSkarvel& aData)
{
    // Only the list pointers are taken from aData, and the lists stay owned by it, so the returned
    // Catalogue must not outlive aData.
    return Catalogue{aData.TimberList(), aData.ScrewList(),       aData.ScrewArticleList(),
                     aData.NailList(),   aData.NailArticleList(), TPostcodeTables::of(aData)};
}

const model::TTimber* Catalogue::findTimber(const QString& aFestigkeitsklasse) const
{
    // A catalogue without a timber list answers null, the same as for a class the list does not
    // hold.
    return timber ? timber->GetTimber(aFestigkeitsklasse) : nullptr;
}

} // namespace calculation
