// Lays out the catalogue as pages of the report archive: a title page with an overview, then per
// product line its types, each with picture, values and articles.
#pragma once

#include "tools/docgen/catalogue_texts.h"

#include "reportlib/archive/report_archive.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace docgen {

struct TCatalogueSource;

// The pictures by type key, as PNG bytes; a type without one is printed without picture.
using TPictures = QHash<QString, QByteArray>;

// The pages of the catalogue in one language. Fonts and page set-up are those of the reports: A4,
// the report margins, "Arial" (Liberation Sans) of 7 to 18 points.
reportlib::TReportArchive BuildCatalogue(const TCatalogueSource& source, const TPictures& pictures,
                                         const TCatalogueTexts& texts, TCatalogueLanguage language);

} // namespace docgen
