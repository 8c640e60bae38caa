// The choice of the final result among the results of one list, one per fastener article, that the
// calculations with a single result list share: the user's fixed fastener and length, the result with
// the fewest fasteners, and the fall-back when neither gives one.
#pragma once

#include "model/project/best_choice.h"

#include <QString>

#include <cstdint>
#include <limits>
#include <vector>

namespace model {
class TMessageList;
}

namespace calculation {

// The user's fixes of a fastener record: the type by fastener GUID, the length by article GUID, each
// only while its flag is set.
struct TFastenerFixes
{
    bool isUserTyp = false;
    QString typ;
    bool isUserLaenge = false;
    QString laenge;

    template <class Record> static TFastenerFixes of(const Record& r)
    {
        return TFastenerFixes{r.FIsUserTyp, r.FTyp, r.FIsUserLaenge, r.FLaenge};
    }
};

// What went with a choice, besides the result.
enum class TChoiceNote : std::uint8_t
{
    None,
    FixesDropped, // a fixed type or length names no result of the list: chosen without the fixing
    NoResult      // the list holds no result that may be chosen
};

template <class R> struct TChoice
{
    R* result = nullptr;
    TChoiceNote note = TChoiceNote::None;
    // The results the choice took its result from when none of them was plausible (the fastener's
    // results when a fixed type was kept, else every allowed one), in list order: the result is the
    // first of them, chosen for want of a better one. Empty when a plausible result was found, and
    // for a fixed type and length, whose result stands for itself.
    std::vector<R*> refused;
};

// Adds the message of the note to the list: a hint when the fixes were dropped, an error when there
// is no result.
void AddChoiceMessage(TChoiceNote aNote, model::TMessageList& aList);

// Adds to aList why no result could be chosen that is plausible, from the message lists of the
// refused results: the error that no result is plausible (msgKeinPlausiblesErgebnis), the messages
// every refused result has (the position's own, and reasons that rule out every fastener), and the
// first error of each, which the multiple design shows in its row. The first result's own messages,
// which may come of that article alone (a length or resistance of zero where a nail ends inside the
// side plate), say nothing about the others. Nothing for an empty aRefused.
void AddRefusalMessages(const std::vector<const model::TMessageList*>& aRefused, model::TMessageList& aList);

// Traits says what the choice reads of a result R:
//   static const F* fastener(const R&); static const A* article(const R&);  (catalogue records with GUID())
//   static bool plausible(const R&); static bool utilisationOK(const R&);
//   static double utilisation(const R&);   (percent)
//   static std::int32_t count(const R&);   (the number of fasteners the choice compares)
//   static bool allowed(const R&);         (false for results the choice must ignore)
//
// 1. Type and length fixed: the result of exactly that fastener and article GUID, whatever its state.
// 2. Type fixed: among the allowed results of that fastener that are plausible and meet their
//    utilisation, the one with the fewest fasteners (the first of equal ones); failing that, the
//    plausible one of that fastener with the smallest utilisation (the first of equal ones), else its
//    first result.
// 3. Nothing fixed: the same over all allowed results; failing that the first allowed result.
// A fixed length or type that names no allowed result of the list is dropped: the choice goes on
// with the next step and says so. An empty list, or one without an allowed result, gives no result.
template <class Traits, class List> auto ChooseResult(const List& aList, const TFastenerFixes& aFixes)
{
    using R = typename List::value_type;
    TChoice<R> choice;
    bool dropped = false;
    const auto ofType = [&aFixes](const R& r) {
        const auto* fastener = Traits::fastener(r);
        return fastener && fastener->GUID() == aFixes.typ;
    };
    if (aFixes.isUserTyp && aFixes.isUserLaenge) {
        for (R* r : aList) {
            const auto* article = Traits::article(*r);
            if (ofType(*r) && article && article->GUID() == aFixes.laenge) {
                choice.result = r;
                return choice;
            }
        }
        dropped = true;
    }
    const auto choose = [&aList](auto eligible) -> R* {
        R* fewest = nullptr;
        std::int32_t fewestCount = std::numeric_limits<std::int32_t>::max();
        for (R* r : aList)
            if (eligible(*r) && Traits::plausible(*r) && Traits::utilisationOK(*r) &&
                Traits::count(*r) < fewestCount) {
                fewest = r;
                fewestCount = Traits::count(*r);
            }
        if (fewest)
            return fewest;
        return model::SmallestUtilisation(
            aList, [&eligible](const R& r) { return eligible(r) && Traits::plausible(r); },
            [](const R& r) { return Traits::utilisation(r); });
    };
    const auto firstOf = [&aList](auto eligible) -> R* {
        for (R* r : aList)
            if (eligible(*r))
                return r;
        return nullptr;
    };
    const auto refused = [&aList](auto eligible) {
        std::vector<R*> results;
        for (R* r : aList)
            if (eligible(*r))
                results.push_back(r);
        return results;
    };
    if (aFixes.isUserTyp) {
        const auto eligible = [&ofType](const R& r) { return Traits::allowed(r) && ofType(r); };
        if (R* first = firstOf(eligible)) {
            R* r = choose(eligible);
            choice.result = r ? r : first;
            choice.note = dropped ? TChoiceNote::FixesDropped : TChoiceNote::None;
            if (!r)
                choice.refused = refused(eligible);
            return choice;
        }
        dropped = true;
    }
    const auto eligible = [](const R& r) { return Traits::allowed(r); };
    R* r = choose(eligible);
    choice.result = r ? r : firstOf(eligible);
    if (!choice.result)
        choice.note = TChoiceNote::NoResult;
    else if (dropped)
        choice.note = TChoiceNote::FixesDropped;
    if (choice.result && !r)
        choice.refused = refused(eligible);
    return choice;
}

// Chooses among the position's results (model::TResultChoice) by ChooseResult, makes the choice the
// current result, replaces the position's choice messages by the note's and, when no result was
// plausible, by the reasons the results were refused (AddRefusalMessages; each result has its messages
// in FMessageList), and writes the chosen fastener and article GUIDs into the fastener record (FTyp,
// FLaenge), also when the user fixed neither; without a result the record keeps its GUIDs.
template <class Traits, class Position, class Record>
void SelectResultOf(Position& aPosition, Record& aFastener)
{
    const auto choice = ChooseResult<Traits>(aPosition.ResultList(), TFastenerFixes::of(aFastener));
    aPosition.SetCurrentResult(choice.result);
    aPosition.ChoiceMessages().Clear();
    AddChoiceMessage(choice.note, aPosition.ChoiceMessages());
    std::vector<const model::TMessageList*> refused;
    for (const auto* r : choice.refused)
        refused.push_back(&r->FMessageList);
    AddRefusalMessages(refused, aPosition.ChoiceMessages());
    if (choice.result) {
        aFastener.FTyp = Traits::fastener(*choice.result)->GUID();
        aFastener.FLaenge = Traits::article(*choice.result)->GUID();
    }
}

} // namespace calculation
