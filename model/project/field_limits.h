// The limits of the number fields of the input records: one table per record, read by the input
// pages (whose editors keep typed values within them) and by the project-file reader (which brings
// values read from a file into them), so that the two cannot drift apart.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace model {

// The values a number field takes, both ends included.
struct TValueRange
{
    double min = -std::numeric_limits<double>::max();
    double max = std::numeric_limits<double>::max();

    bool Contains(double aValue) const { return aValue >= min && aValue <= max; }
    bool operator==(const TValueRange&) const = default;
};

// One number field of the record R (a double or a whole number) with its range. A field may have a
// value outside the range that stands for "not set" and is kept as it is (a deflection limit that
// the loads page has not yet taken from the design code, a factor the user does not give).
template <class R> struct TFieldLimit
{
    TFieldLimit(double R::*aField, double aMin, double aMax, std::optional<double> aUnset = std::nullopt)
        : real(aField), range{aMin, aMax}, unset(aUnset)
    {}
    TFieldLimit(std::int32_t R::*aField, double aMin, double aMax,
                std::optional<double> aUnset = std::nullopt)
        : whole(aField), range{aMin, aMax}, unset(aUnset)
    {}

    // The field's storage in a record.
    const void* FieldOf(const R& aRecord) const
    {
        return real != nullptr ? static_cast<const void*>(&(aRecord.*real)) : &(aRecord.*whole);
    }

    double R::*real = nullptr;
    std::int32_t R::*whole = nullptr;
    TValueRange range;
    std::optional<double> unset;
};

template <class R> using TFieldLimits = std::vector<TFieldLimit<R>>;

// The range of a field from its record's table (R::FieldLimits()). Every number field of an input
// record stands in its table; one that does not has no limits.
template <class R> TValueRange RangeOf(double R::*aField)
{
    for (const TFieldLimit<R>& limit : R::FieldLimits())
        if (limit.real == aField)
            return limit.range;
    return {};
}

template <class R> TValueRange RangeOf(std::int32_t R::*aField)
{
    for (const TFieldLimit<R>& limit : R::FieldLimits())
        if (limit.whole == aField)
            return limit.range;
    return {};
}

} // namespace model
