// The grid of the multiple analysis: its columns, the order of its values, the utilisation images
// and the texts of its cells.
#pragma once

#include <QString>
#include <QVariant>

class QPixmap;

namespace app {

// The columns of the result grid, in the model's order. Screw and diameter group the rows and the
// result column holds the module's result object; these three are not shown.
enum TMultipleResultColumn : int
{
    gcScrew,
    gcDiameter,
    gcLength,
    gcMessages,
    gcProofTimber,
    gcProofScrews,
    gcCount,
    gcResult,
    kMultipleResultColumnCount
};

// The order of two values of a column, as the grid sorts ascending: negative when aValue1 comes
// first. Fastener, diameter and length compare as natural text ("80" before "100"). Utilisations and
// counts: values within 0..100 % from the largest down, then those above 100 from the smallest up,
// then negative ones from the smallest up, then missing ones (a null QVariant). Other columns: 0.
int CompareMultipleResultValues(int aColumn, const QVariant& aValue1, const QVariant& aValue2);

// The picture of a utilisation: 0 (fulfilled) up to 100 %, 1 above it or when missing.
int UtilisationImageIndex(const QVariant& aUtilisation);
// The pictures of the result image list, 16 by 16 pixels.
const QPixmap& ResultImage(int aIndex);

// "95.0 %", "1,250.5 %" with the user's separators; "-" when missing.
QString FormatUtilisation(const QVariant& aUtilisation);
// "12", "1,200"; "-" when missing.
QString FormatCount(const QVariant& aCount);

} // namespace app
