// The catalogue lists that a module calculation reads: the data module's, or a test's own.
#pragma once

#include "calculation/postcode_tables.h"

#include <QString>

namespace model {
class TdmSkarvel;
class TTimberList;
class TTimber;
class TScrewList;
class TScrewArticleList;
class TNailList;
class TNailArticleList;
} // namespace model

namespace calculation {

// Not owning; a list that is null reads as empty.
struct Catalogue
{
    const model::TTimberList* timber = nullptr;
    const model::TScrewList* screws = nullptr;
    const model::TScrewArticleList* screwArticles = nullptr; // in file order: the order of the results
    const model::TNailList* nails = nullptr;
    const model::TNailArticleList* nailArticles = nullptr;
    // The national load-zone tables, against which the site checks find a site no table holds.
    TPostcodeTables loadZones;

    static Catalogue of(const model::TdmSkarvel& aData);

    // The strength class of exactly that name; null when there is none (a calculation then reports
    // the missing class instead of computing with zeros).
    const model::TTimber* findTimber(const QString& aFestigkeitsklasse) const;
};

} // namespace calculation
