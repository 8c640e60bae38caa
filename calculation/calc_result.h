// The candidate pairs of shear and suction fastener that a module's choice builds, and their list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace calculation {

// One pair of a shear and a suction fastener; F and A are the catalogue's fastener and article classes,
// RSchub and RSog the result classes of the two roles. The references are not owned.
template <class F, class A, class RSchub, class RSog> struct TCalcResultOf
{
    const F* FastenerSchub = nullptr;
    const A* ArticleSchub = nullptr;
    const F* FastenerSog = nullptr;
    const A* ArticleSog = nullptr;
    RSchub* ResultSchub = nullptr; // the per-fastener results the pair was built from
    RSog* ResultSog = nullptr;
    bool IsPlausibleSchub = false;
    bool IsPlausibleSog = false;
    // Both results and the checks of the position and of this pair found no error.
    bool IsPlausible = false;
    bool MaxAuslastungOK = false;
    // Fasteners of both roles; model::cAnzahlNichtBerechenbar when either count is not computable.
    std::int32_t Anzahl = 0;
};

// The pairs in the order they were built. Built anew by every choice; the list keeps its memory, so
// a choice allocates nothing per pair.
template <class P> class TCalcResultListOf
{
public:
    using value_type = P;

    void Clear() { FObjects.clear(); }
    void Reserve(std::size_t aCount) { FObjects.reserve(aCount); }
    // Reserves room for aCount pairs. An empty list also writes the room once, so that its memory is
    // mapped before the first choice: a large list's fresh pages would otherwise be faulted in while the
    // first design runs. The pairs stay.
    void Prepare(std::size_t aCount)
    {
        if (!FObjects.empty()) {
            FObjects.reserve(aCount);
            return;
        }
        FObjects.resize(aCount);
        FObjects.clear();
    }
    P& NewResult()
    {
        FObjects.emplace_back();
        return FObjects.back();
    }
    int Count() const { return int(FObjects.size()); }
    bool IsEmpty() const { return FObjects.empty(); }
    // The first pair; null for an empty list.
    const P* GetFirst() const { return FObjects.empty() ? nullptr : &FObjects.front(); }
    const P& operator[](int aIndex) const { return FObjects[std::size_t(aIndex)]; }
    auto begin() const { return FObjects.begin(); }
    auto end() const { return FObjects.end(); }

private:
    std::vector<P> FObjects;
};

} // namespace calculation
