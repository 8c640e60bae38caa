// Candidate arrangements of the fasteners of a connection, for the fastener-count search of the
// general connection and support reinforcement modules.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace model {

// One arrangement: the numbers of fasteners along the 0-degree and the 90-degree direction, and
// what the checks of the arrangement gave (utilisation in percent).
struct TFastenerPair
{
    std::int32_t FDir0 = 0;
    std::int32_t FDir90 = 0;
    bool FIsPlausible = false;
    double FMaxAuslastung = 0;
    bool FMaxAuslastungOK = false;
};

class TFastenerPairList
{
public:
    TFastenerPairList() = default;
    TFastenerPairList(const TFastenerPairList&) = delete;
    TFastenerPairList& operator=(const TFastenerPairList&) = delete;

    // Appends a pair with the two counts, not plausible, utilisation 0, not OK.
    TFastenerPair* NewPair(std::int32_t aDir0, std::int32_t aDir90);
    // Null when the index is outside 0 .. Count() - 1.
    TFastenerPair* GetPair(std::int32_t aIndex) const;
    int Count() const { return int(FItems.size()); }
    // Removes every pair. The list keeps their memory for the next pairs, so a count search that
    // clears and refills the list for every count allocates nothing once it has held that many pairs.
    void Clear();

    bool HasPlausiblePairs() const;
    // Some pair is plausible and within its utilisation limit.
    bool HasSuitablePairs() const;
    // The plausible pair with the smallest utilisation, the last of equal ones; a utilisation that
    // is not a number never counts as smallest. When no plausible pair has a utilisation below the
    // largest finite double, the first plausible pair; when none is plausible, the first pair.
    // Null for an empty list.
    TFastenerPair* GetBestPair() const;

private:
    std::vector<std::unique_ptr<TFastenerPair>> FItems;
    std::vector<std::unique_ptr<TFastenerPair>> FSpare; // cleared pairs, reused by NewPair
};

} // namespace model
