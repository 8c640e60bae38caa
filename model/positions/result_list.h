// The owning list of the results of one calculation, one result per catalogue article, as every
// position keeps them.
#pragma once

#include "model/message_list.h"
#include "model/project/best_choice.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace model {

// The index of each object of a list by its address, so that a list answers "where is this object" in
// constant time: open addressing with linear probing over a table at least twice as large as the list.
// A look-up compares addresses only, so it may be asked about any pointer, also one that was freed.
class TAddressIndex
{
public:
    void Add(const void* aAddress, int aIndex)
    {
        if (2 * (FCount + 1) > FSlots.size())
            rehash(std::max<std::size_t>(16, 2 * FSlots.size()));
        place(aAddress, aIndex);
        ++FCount;
    }

    // -1 for null and for an address that was not added since the last Clear.
    int Find(const void* aAddress) const
    {
        if (!aAddress || FSlots.empty())
            return -1;
        const std::size_t mask = FSlots.size() - 1;
        for (std::size_t i = slotOf(aAddress);; i = (i + 1) & mask) {
            if (FSlots[i].address == aAddress)
                return FSlots[i].index;
            if (!FSlots[i].address)
                return -1;
        }
    }

    // Keeps the table, so that a list filled again to its size allocates nothing.
    void Clear()
    {
        std::fill(FSlots.begin(), FSlots.end(), Slot{});
        FCount = 0;
    }

private:
    struct Slot
    {
        const void* address = nullptr;
        int index = -1;
    };

    // Fibonacci hashing: the top bits of the address times 2^64 / golden ratio, as many as the table
    // has slots; the low bits of an address are the same for every object.
    std::size_t slotOf(const void* aAddress) const
    {
        return std::size_t(
            (std::uint64_t(reinterpret_cast<std::uintptr_t>(aAddress)) * 0x9E3779B97F4A7C15ull) >> FShift);
    }

    void place(const void* aAddress, int aIndex)
    {
        const std::size_t mask = FSlots.size() - 1;
        std::size_t i = slotOf(aAddress);
        while (FSlots[i].address)
            i = (i + 1) & mask;
        FSlots[i] = Slot{aAddress, aIndex};
    }

    // aSize is a power of two.
    void rehash(std::size_t aSize)
    {
        std::vector<Slot> old(aSize);
        old.swap(FSlots);
        FShift = 64;
        for (std::size_t size = aSize; size > 1; size /= 2)
            --FShift;
        for (const Slot& slot : old)
            if (slot.address)
                place(slot.address, slot.index);
    }

    std::vector<Slot> FSlots; // empty or a power of two in size
    std::size_t FCount = 0;
    int FShift = 64; // 64 - log2 of the table size
};

// The count of fasteners of an area, of a result or of a pair when it cannot be computed: a spacing of
// 0 (no admissible spacing, or one below 5 cm). Such a count is never the smallest; readers show it as
// not computable.
inline constexpr std::int32_t cAnzahlNichtBerechenbar = -1;

// R is the result class; FastenerMember and ArticleMember point to its references to the catalogue
// fastener type and article (not owned). The catalogue objects give their GUID by GUID(); only
// GetResult reads it, so a list can be used where the catalogue classes are merely declared.
template <class R, auto FastenerMember, auto ArticleMember> class TResultList
{
    using Storage = std::vector<std::unique_ptr<R>>;

public:
    using value_type = R;

    class const_iterator
    {
    public:
        explicit const_iterator(typename Storage::const_iterator position) : fPosition(position) {}
        R* operator*() const { return fPosition->get(); }
        const_iterator& operator++()
        {
            ++fPosition;
            return *this;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        typename Storage::const_iterator fPosition;
    };

    TResultList() = default;
    TResultList(const TResultList&) = delete;
    TResultList& operator=(const TResultList&) = delete;

    // Appends a new result that refers to the fastener and the article, and returns it.
    template <class F, class A> R* NewResult(const F* aFastener, const A* aArticle)
    {
        auto result = std::make_unique<R>();
        (*result).*FastenerMember = aFastener;
        (*result).*ArticleMember = aArticle;
        FObjects.push_back(std::move(result));
        FIndex.Add(FObjects.back().get(), Count() - 1);
        return FObjects.back().get();
    }

    // The first result whose fastener and article GUIDs equal the texts exactly (case matters);
    // null when there is none.
    R* GetResult(const QString& aFastenerGUID, const QString& aArticleGUID) const
    {
        for (const auto& result : FObjects) {
            const auto* fastener = (*result).*FastenerMember;
            const auto* article = (*result).*ArticleMember;
            if (fastener && article && fastener->GUID() == aFastenerGUID && article->GUID() == aArticleGUID)
                return result.get();
        }
        return nullptr;
    }

    // The result at the index; null outside 0 .. Count() - 1.
    R* GetErgebnis(int aIndex) const
    {
        return aIndex >= 0 && aIndex < Count() ? FObjects[std::size_t(aIndex)].get() : nullptr;
    }

    // The index of the result in the list; -1 when it is not in the list. Constant time: the
    // calculations make every result current in turn.
    int IndexOf(const R* aResult) const { return FIndex.Find(aResult); }

    int Count() const { return int(FObjects.size()); }
    // Frees every result; the position resets its references into the list with it.
    void Clear()
    {
        FObjects.clear();
        FIndex.Clear();
    }
    const_iterator begin() const { return const_iterator(FObjects.cbegin()); }
    const_iterator end() const { return const_iterator(FObjects.cend()); }

private:
    Storage FObjects;
    TAddressIndex FIndex;
};

// The result list of a module that falls back to choosing a result by its utilisation.
// PlausibleMember and UtilisationMember point to the result's plausibility flag and its overall
// utilisation in percent; AllowedMember, when not null, to a flag that a result choosable by its
// fastener must also carry (the nail model filters).
template <class R, auto FastenerMember, auto ArticleMember, auto PlausibleMember, auto UtilisationMember,
          auto AllowedMember = nullptr>
class TRankedResultList : public TResultList<R, FastenerMember, ArticleMember>
{
public:
    // The plausible result with the smallest utilisation, the first of equal ones; without a
    // plausible result the first result; null for an empty list.
    R* GetBestResult() const
    {
        if (R* best = SmallestUtilisation(
                *this, [](const R& r) { return bool(r.*PlausibleMember); },
                [](const R& r) { return double(r.*UtilisationMember); }))
            return best;
        return this->GetErgebnis(0);
    }

    // The same among the results of that fastener (exactly that GUID text); when none of them is
    // plausible (and allowed), the first result of that fastener; null when the list has none.
    R* GetBestResult(const QString& aFastenerGUID) const
    {
        const auto ofFastener = [&aFastenerGUID](const R& r) {
            const auto* fastener = r.*FastenerMember;
            return fastener && fastener->GUID() == aFastenerGUID;
        };
        if (R* best = SmallestUtilisation(
                *this, [&](const R& r) { return ofFastener(r) && bool(r.*PlausibleMember) && allowed(r); },
                [](const R& r) { return double(r.*UtilisationMember); }))
            return best;
        for (R* result : *this)
            if (ofFastener(*result))
                return result;
        return nullptr;
    }

private:
    static bool allowed(const R& aResult)
    {
        if constexpr (std::is_same_v<decltype(AllowedMember), std::nullptr_t>)
            return true;
        else
            return bool(aResult.*AllowedMember);
    }
};

// A position's result list with the result chosen from it, for the modules with one list.
template <class List> class TResultChoice
{
public:
    using TResult = typename List::value_type;

    const List& ResultList() const { return FResultList; }
    List& ResultList() { return FResultList; }
    // The chosen result: a reference into the list; null at first, and for a result that is not
    // in the list.
    TResult* CurrentResult() const { return FCurrentResult; }
    void SetCurrentResult(TResult* value)
    {
        FCurrentResult = FResultList.IndexOf(value) >= 0 ? value : nullptr;
    }
    // What the last choice of a result had to say beyond the result's own messages (a fixed fastener
    // that the list no longer holds, no result at all); not stored.
    const TMessageList& ChoiceMessages() const { return FChoiceMessages; }
    TMessageList& ChoiceMessages() { return FChoiceMessages; }
    // Frees every result and clears the choice.
    void ClearResults()
    {
        FCurrentResult = nullptr;
        FResultList.Clear();
        FChoiceMessages.Clear();
    }

private:
    List FResultList;
    TResult* FCurrentResult = nullptr;
    TMessageList FChoiceMessages;
};

// The result lists of the on-rafter and facade positions, one for the shear and one for the suction
// fasteners, with the result chosen from each.
template <class SchubList, class SogList> class TSchubSogResults
{
public:
    using TSchubResult = typename SchubList::value_type;
    using TSogResult = typename SogList::value_type;

    const SchubList& ResultListSchub() const { return FResultListSchub; }
    SchubList& ResultListSchub() { return FResultListSchub; }
    const SogList& ResultListSog() const { return FResultListSog; }
    SogList& ResultListSog() { return FResultListSog; }
    // The chosen results: references into the lists; null at first, and for a result that is not
    // in its list.
    TSchubResult* CurrentResultSchub() const { return FCurrentResultSchub; }
    void SetCurrentResultSchub(TSchubResult* value)
    {
        FCurrentResultSchub = FResultListSchub.IndexOf(value) >= 0 ? value : nullptr;
    }
    TSogResult* CurrentResultSog() const { return FCurrentResultSog; }
    void SetCurrentResultSog(TSogResult* value)
    {
        FCurrentResultSog = FResultListSog.IndexOf(value) >= 0 ? value : nullptr;
    }
    // Frees every result of both lists and clears the choices.
    void ClearResults()
    {
        FCurrentResultSchub = nullptr;
        FCurrentResultSog = nullptr;
        FResultListSchub.Clear();
        FResultListSog.Clear();
    }

private:
    SchubList FResultListSchub;
    SogList FResultListSog;
    TSchubResult* FCurrentResultSchub = nullptr;
    TSogResult* FCurrentResultSog = nullptr;
};

} // namespace model
