// The choice of the shear/suction pair that the module calculations with shear and suction fasteners
// share: the pairs under the user's fixes, built without an allocation per pair, the four-step choice,
// the write-back of the choice and the checks of the chosen pair.
#pragma once

#include "calculation/calc_messages.h"
#include "calculation/calc_result.h"
#include "calculation/fastener_chain.h"
#include "engineering/timber/design_types.h"
#include "model/message_list.h"
#include "model/positions/result_list.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace calculation {

struct Catalogue;

// e_Min = ceil(2 a + cos α L) / 1000 in m, the ceiling in whole millimetres: the projection of the
// shear fastener along the batten and the minimum spacing a on both sides (a and L in mm, α in degrees).
double MinimumPairSpacing(double a, double aAlpha, double L);
// cos α of the shear angle α in degrees, as MinimumPairSpacing takes it.
double ShearAngleCosine(double aAlpha);
// MinimumPairSpacing with cos α given, for a choice that computes it once for all its pairs.
double MinimumPairSpacingOfCosine(double a, double aCosAlpha, double L);

// The user's fixes of the fastener record (screws or nails): types by fastener GUID, lengths by
// article GUID, each only while its flag is set.
struct PairFixes
{
    bool isUserTypSchub = false;
    QString typSchub;
    bool isUserLaengeSchub = false;
    QString laengeSchub;
    bool isUserTypSog = false;
    QString typSog;
    bool isUserLaengeSog = false;
    QString laengeSog;

    bool any() const { return isUserTypSchub || isUserLaengeSchub || isUserTypSog || isUserLaengeSog; }
    template <class Record> static PairFixes of(const Record& r)
    {
        return PairFixes{r.FIsUserTypSchub, r.FTypSchub, r.FIsUserLaengeSchub, r.FLaengeSchub,
                         r.FIsUserTypSog,   r.FTypSog,   r.FIsUserLaengeSog,   r.FLaengeSog};
    }
};

// Steps A to D of the choice over the pairs in list order; ties go to the pair built first, and a
// pair whose count is not computable never has the fewest fasteners. Null for an empty list.
template <class Pair> const Pair* ChooseBestPair(const TCalcResultListOf<Pair>& aPairs, bool aUseSame)
{
    const auto fewest = [&aPairs](auto aQualifies) -> const Pair* {
        const Pair* best = nullptr;
        std::int32_t bestCount = std::numeric_limits<std::int32_t>::max();
        for (const Pair& p : aPairs) {
            if (!aQualifies(p) || p.Anzahl == model::cAnzahlNichtBerechenbar)
                continue;
            if (!best || p.Anzahl < bestCount) {
                best = &p;
                bestCount = p.Anzahl;
            }
        }
        return best;
    };
    const Pair* chosen = nullptr;
    if (aUseSame)
        chosen = fewest([](const Pair& p) {
            return p.FastenerSchub == p.FastenerSog && p.ArticleSchub == p.ArticleSog && p.IsPlausible &&
                   p.MaxAuslastungOK;
        });
    if (!chosen)
        chosen = fewest([](const Pair& p) { return p.IsPlausible && p.MaxAuslastungOK; });
    if (!chosen)
        chosen = fewest([](const Pair& p) { return p.IsPlausibleSchub && p.IsPlausibleSog; });
    if (!chosen)
        chosen = aPairs.GetFirst();
    return chosen;
}

// Traits of a module's results for the pair choice:
// - Pair, Schub, Sog: the pair and the two result classes;
// - fastener(r): the catalogue fastener of a result; r.Article its article;
// - total(r): the number of fasteners of a result, or model::cAnzahlNichtBerechenbar;
// - a(schub, sog): the minimum spacing a of a pair along the batten, mm;
// - smallestSpacing(position, r): the smallest spacing e of a result over the areas the check of e_Min
//   covers, m;
// - positionMessages(position, design, catalogue, list): the checks of the position that do not depend
//   on the pair.

// The part of the traits that screw results share (fields Screw, Article, AnzahlSchraubenGesamt and
// Abstand_min_a_S0): the larger minimum spacing along the grain of the two screws is the a of a pair.
struct ScrewPairResultTraits
{
    template <class R> static auto fastener(const R& r) { return r.Screw; }
    template <class R> static std::int32_t total(const R& r) { return r.AnzahlSchraubenGesamt; }
    template <class RSchub, class RSog> static double a(const RSchub& aSchub, const RSog& aSog)
    {
        return std::max(aSchub.Abstand_min_a_S0, aSog.Abstand_min_a_S0);
    }
};

// Builds the pairs of a choice without an allocation per pair: per result the fixes, the smallest
// spacing and the article length are read once.
template <class Traits> class PairBuilder
{
public:
    using Pair = typename Traits::Pair;
    using Schub = typename Traits::Schub;
    using Sog = typename Traits::Sog;

    // aPositionOK: the pair-independent checks found no error. With aHonourFixes the fixes filter the
    // pairs. aAlpha is the shear angle (degrees).
    template <class Position>
    void Build(TCalcResultListOf<Pair>& aPairs, const Position& aPosition, const PairFixes& aFixes,
               bool aHonourFixes, bool aPositionOK, double aAlpha)
    {
        aPairs.Clear();
        collect(aPosition, aPosition.ResultListSchub(), FSchub, aHonourFixes && aFixes.isUserTypSchub,
                aFixes.typSchub, aHonourFixes && aFixes.isUserLaengeSchub, aFixes.laengeSchub);
        collect(aPosition, aPosition.ResultListSog(), FSog, aHonourFixes && aFixes.isUserTypSog,
                aFixes.typSog, aHonourFixes && aFixes.isUserLaengeSog, aFixes.laengeSog);
        aPairs.Reserve(FSchub.size() * FSog.size());
        const double cosAlpha = ShearAngleCosine(aAlpha); // the same for every pair
        for (const Entry<Schub>& s : FSchub) {
            if (!s.passes)
                continue;
            for (const Entry<Sog>& g : FSog) {
                if (!g.passes)
                    continue;
                Pair& p = aPairs.NewResult();
                p.FastenerSchub = Traits::fastener(*s.result);
                p.ArticleSchub = s.result->Article;
                p.FastenerSog = Traits::fastener(*g.result);
                p.ArticleSog = g.result->Article;
                p.ResultSchub = s.result;
                p.ResultSog = g.result;
                p.IsPlausibleSchub = s.result->IsPlausible;
                p.IsPlausibleSog = g.result->IsPlausible;
                const double eMin =
                    MinimumPairSpacingOfCosine(Traits::a(*s.result, *g.result), cosAlpha, s.length);
                const bool spacingOK =
                    !LessThan(s.smallestSpacing, eMin) && !LessThan(g.smallestSpacing, eMin);
                p.IsPlausible = p.IsPlausibleSchub && p.IsPlausibleSog && aPositionOK && spacingOK;
                p.MaxAuslastungOK = s.result->MaxAuslastungOK && g.result->MaxAuslastungOK;
                const std::int32_t nSchub = Traits::total(*s.result);
                const std::int32_t nSog = Traits::total(*g.result);
                p.Anzahl = nSchub < 0 || nSog < 0 ? model::cAnzahlNichtBerechenbar : nSchub + nSog;
            }
        }
    }

private:
    template <class R> struct Entry
    {
        R* result = nullptr;
        bool passes = false;
        double smallestSpacing = 0; // m
        double length = 0;          // of the article, mm
    };

    template <class Position, class List, class R>
    static void collect(const Position& aPosition, const List& aList, std::vector<Entry<R>>& aEntries,
                        bool aFixType, const QString& aType, bool aFixLength, const QString& aLength)
    {
        aEntries.clear();
        for (R* r : aList) {
            Entry<R> e;
            e.result = r;
            const auto* fastener = Traits::fastener(*r);
            e.passes = fastener && r->Article && (!aFixType || fastener->GUID() == aType) &&
                       (!aFixLength || r->Article->GUID() == aLength);
            e.smallestSpacing = Traits::smallestSpacing(aPosition, *r);
            e.length = r->Article ? r->Article->Length() : 0;
            aEntries.push_back(e);
        }
    }

    std::vector<Entry<Schub>> FSchub;
    std::vector<Entry<Sog>> FSog;
};

// The choice of a module's pair: the pairs of the last choice and whether it had to drop the user's
// fixes. Position is the module's position (its result lists and its overall result with the message
// list, e_Min and IsPlausible); Record its fastener record with the fixes and the four GUIDs.
template <class Traits> class PairChoice
{
public:
    using Pair = typename Traits::Pair;
    using List = TCalcResultListOf<Pair>;

    const List& Pairs() const { return FPairs; }
    bool FixesDropped() const { return FFixesDropped; }

    // Prepares the memory of the pairs of the position's results, once they are created (opening the
    // module), instead of in the first design.
    template <class Position> void Prepare(const Position& aPosition)
    {
        FPairs.Prepare(std::size_t(aPosition.ResultListSchub().Count()) *
                       std::size_t(aPosition.ResultListSog().Count()));
    }

    // The pairs, with or without the fixes of the record; the pair-independent checks run once.
    template <class Position, class Record>
    void Build(Position& aPosition, const Record& aRecord, double aAlpha, engineering::TTCD aDesign,
               const Catalogue& aCatalogue, bool aHonourFixes)
    {
        FScratch.Clear();
        Traits::positionMessages(aPosition, aDesign, aCatalogue, FScratch);
        FBuilder.Build(FPairs, aPosition, PairFixes::of(aRecord), aHonourFixes, !FScratch.HasErrors(),
                       aAlpha);
    }

    // Builds the pairs under the fixes (without them when they match no pair, as after a catalogue
    // update removed a fixed article), chooses one, makes its results current and writes its four GUIDs
    // into the record. Without any pair the position has no current results and the GUIDs stay.
    template <class Position, class Record>
    void Select(Position& aPosition, Record& aRecord, bool aUseSame, double aAlpha, engineering::TTCD aDesign,
                const Catalogue& aCatalogue)
    {
        Build(aPosition, aRecord, aAlpha, aDesign, aCatalogue, true);
        FFixesDropped = FPairs.IsEmpty() && PairFixes::of(aRecord).any();
        if (FFixesDropped)
            Build(aPosition, aRecord, aAlpha, aDesign, aCatalogue, false);
        const Pair* chosen = ChooseBestPair(FPairs, aUseSame);
        aPosition.SetCurrentResultSchub(chosen ? chosen->ResultSchub : nullptr);
        aPosition.SetCurrentResultSog(chosen ? chosen->ResultSog : nullptr);
        if (!chosen)
            return;
        // The fields name the current choice; the fix flags alone decide whether they bind.
        aRecord.FTypSchub = chosen->FastenerSchub->GUID();
        aRecord.FLaengeSchub = chosen->ArticleSchub->GUID();
        aRecord.FTypSog = chosen->FastenerSog->GUID();
        aRecord.FLaengeSog = chosen->ArticleSog->GUID();
    }

    // The first steps of the checks of the current pair: the position's messages anew, the checks that
    // do not depend on the pair, and the hint of dropped fixes. False, with the error of a missing result
    // and e_Min 0, when the position has no current pair.
    template <class Position>
    bool BeginPairChecks(Position& aPosition, engineering::TTCD aDesign, const Catalogue& aCatalogue) const
    {
        auto& result = aPosition.Result();
        result.FMessageList.Clear();
        Traits::positionMessages(aPosition, aDesign, aCatalogue, result.FMessageList);
        if (FFixesDropped)
            result.FMessageList.NewMessage(msgFestlegungEntfallen, model::TMessageType::Hint);
        if (aPosition.CurrentResultSchub() && aPosition.CurrentResultSog())
            return true;
        result.FMessageList.NewMessage(msgKeinKandidat, model::TMessageType::Error);
        result.e_Min = 0;
        result.IsPlausible = false;
        return false;
    }

    // e_Min of the current pair (shear angle in degrees).
    template <class Position> static void CalcMinimumPairSpacing(Position& aPosition, double aAlpha)
    {
        const auto* schub = aPosition.CurrentResultSchub();
        const auto* sog = aPosition.CurrentResultSog();
        if (schub && sog && schub->Article)
            aPosition.Result().e_Min =
                MinimumPairSpacing(Traits::a(*schub, *sog), aAlpha, schub->Article->Length());
    }

    // The error aMessage when a spacing of the current pair is below e_Min.
    template <class Position> static void CheckPairSpacings(Position& aPosition, std::int32_t aMessage)
    {
        const auto* schub = aPosition.CurrentResultSchub();
        const auto* sog = aPosition.CurrentResultSog();
        if (!schub || !sog)
            return;
        auto& result = aPosition.Result();
        if (LessThan(Traits::smallestSpacing(aPosition, *schub), result.e_Min) ||
            LessThan(Traits::smallestSpacing(aPosition, *sog), result.e_Min))
            result.FMessageList.NewMessage(aMessage, model::TMessageType::Error);
    }

private:
    PairBuilder<Traits> FBuilder;
    List FPairs;
    model::TMessageList FScratch; // the pair-independent checks
    bool FFixesDropped = false;
};

} // namespace calculation
