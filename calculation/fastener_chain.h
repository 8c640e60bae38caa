// What the fastener chains of the module calculations share: spacings from the verifications,
// utilisations over the areas that count, the reduction loop, the messages of the load library, and the
// timber values of a strength class.
#pragma once

#include "calculation/catalogue_adapter.h"
#include "calculation/design_messages.h"
#include "engineering/timber/design_types.h"

#include <QString>

#include <array>
#include <cmath>

namespace engineering {
class TLoadMessageList;
}

namespace model {
class TMessageList;
}

namespace calculation {

struct Catalogue;

// Which of the six areas (roof areas, wind areas of the walls) count in the maxima and sums.
using AreaMask = std::array<bool, 6>;

// True when a is below b beyond the tolerance of the geometry routines (values equal within it pass),
// and when either is not a number.
bool LessThan(double a, double b);

// e_Max limited to 1.75 m, e truncated to whole 5 cm, both from e_Calc (m). A spacing that is not a
// number, or not above 0, gives e = 0.
void SpacingsFromCalc(const engineering::TSection6Double& e_Calc, engineering::TSection6Double& e_Max,
                      engineering::TSection6Double& e);

// The largest of the values of the areas that count, at least 0; a value that is not a number wins.
double MaxOverAreas(const AreaMask& aCounts, const engineering::TSection6Double& aValues);

// The per-area fastener utilisation u = 100 e / e_Calc. An area with e_Calc or e not above 0 (or not a
// number) has no admissible spacing: its utilisation is infinite.
engineering::TSection6Double FastenerUtilisations(const engineering::TSection6Double& e_Calc,
                                                  const engineering::TSection6Double& e);

// The largest fastener utilisation over the areas that count; aNotComputable becomes true when one of
// them has no admissible spacing.
double FastenerUtilisation(const AreaMask& aCounts, const engineering::TSection6Double& e_Calc,
                           const engineering::TSection6Double& e, bool& aNotComputable);

// The larger of two utilisations; a value that is not a number wins.
double LargerUtilisation(double a, double b);

// The overall utilisation of a screw result from its timber utilisation and its MaxAuslastungSchrauben
// (percent); each flag says "at most 100", so a value that is not a number never passes.
template <class Result> void SetGesamtAuslastung(Result& r, double aHolz)
{
    r.MaxAuslastungHolz = aHolz;
    r.MaxAuslastungHolzOK = aHolz <= 100;
    r.MaxAuslastungSchraubenOK = r.MaxAuslastungSchrauben <= 100;
    r.MaxAuslastung = LargerUtilisation(aHolz, r.MaxAuslastungSchrauben);
    r.MaxAuslastungOK = r.MaxAuslastung <= 100;
}

// The reduction loop: for each area in turn, while the insulation or the counter batten is utilised
// above 100 %, the spacing goes down by 5 cm, as long as it stays above 10 cm; the spacings are counted
// in whole centimetres, so the loop ends at 0.15 m exactly. aRecompute recomputes both proofs for the
// spacings. Returns whether a spacing changed.
template <class Pressung, class Spannung, class Recompute>
bool ReduceSpacings(engineering::TSection6Double& e, const Pressung& aPressung, const Spannung& aSpannung,
                    Recompute aRecompute)
{
    bool changed = false;
    for (int i = 0; i < 6; ++i) {
        long centimetres = std::lround(e[i] * 100);
        while (aPressung.FAuslastung[i] > 100 || aSpannung.FAuslastung[i] > 100) {
            if (centimetres - 5 <= 10)
                break;
            centimetres -= 5;
            e[i] = double(centimetres) / 100;
            changed = true;
            aRecompute();
        }
    }
    return changed;
}

// Adds the messages of a load record (snow, wind) under their own numbers: as errors, or as hints
// where the library marks them so (engineering::IsLoadHint).
void AddLoadMessages(model::TMessageList& aList, const engineering::TLoadMessageList& aMessages);

// The values of the strength class; every value NaN when the catalogue lacks the class, so that nothing
// computed from them passes.
TimberValues TimberOrUnknown(const Catalogue& aCatalogue, const QString& aFestigkeitsklasse);

} // namespace calculation
