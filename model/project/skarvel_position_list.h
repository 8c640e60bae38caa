// The project's owning list of positions, with one factory per position class.
#pragma once

#include "model/project/skarvel_position.h"

#include <QString>

#include <memory>
#include <vector>

namespace persistence {
class TClassInfo;
}
namespace persistence::gen1 {
class TJsonArrayProxy;
}

namespace model {

class TADPosition;
class TADNailPosition;
class TFDPosition;
class TALPosition;
class TALNailPosition;
class TAVPosition;
class TAKPosition;
class TBAPosition;
class THNPosition;

class TSkarvelPositionList;

// A position class that the list may create from a file's "@Type", with the list's factory of it.
// The list knows no position class by itself: each class registers here (model/positions does it for
// its classes through RegisterPositionClasses), and only registered classes are ever created from a
// file.
struct TPositionClass
{
    const persistence::TClassInfo* (*ClassInfo)();
    TSkarvelPosition* (*Create)(TSkarvelPositionList& aList);
};

// Positions in the order of creation. The list frees its positions when cleared or freed.
class TSkarvelPositionList
{
    using Storage = std::vector<std::unique_ptr<TSkarvelPosition>>;

public:
    class const_iterator
    {
    public:
        explicit const_iterator(Storage::const_iterator position) : fPosition(position) {}
        TSkarvelPosition* operator*() const { return fPosition->get(); }
        const_iterator& operator++()
        {
            ++fPosition;
            return *this;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        Storage::const_iterator fPosition;
    };

    TSkarvelPositionList();
    ~TSkarvelPositionList();
    TSkarvelPositionList(const TSkarvelPositionList&) = delete;
    TSkarvelPositionList& operator=(const TSkarvelPositionList&) = delete;

    // Adds a class to those that LoadFromJson creates; a class registered twice counts once.
    static void RegisterClass(const TPositionClass& aClass);

    // Each factory creates a position of its class with its defaults, appends it and returns it.
    // They are defined beside their classes in model/positions.
    TADPosition* NewADPosition();
    TADNailPosition* NewADNailPosition();
    TALPosition* NewALPosition();
    TALNailPosition* NewALNailPosition();
    TAVPosition* NewAVPosition();
    TAKPosition* NewAKPosition();
    TBAPosition* NewBAPosition();
    THNPosition* NewHNPosition();
    TFDPosition* NewFDPosition();

    int Count() const { return int(FItems.size()); }
    // The position at the index; null outside 0 .. Count() - 1.
    TSkarvelPosition* Get(int aIndex) const;
    // -1 when the position is not in the list.
    int IndexOf(const TSkarvelPosition* aPosition) const;
    void Clear();
    // Exchanges the positions of the two lists.
    void Swap(TSkarvelPositionList& aOther) noexcept;
    const_iterator begin() const { return const_iterator(FItems.cbegin()); }
    const_iterator end() const { return const_iterator(FItems.cend()); }

    // Appends one object per position, in list order.
    void SaveToJson(persistence::gen1::TJsonArrayProxy* aJson) const;
    // Clears the list, then creates a position for every element whose "@Type" names one of the
    // position classes and lets it read itself. False without an array, and when an element is no
    // object, names no registered position class or failed to read (the following elements are
    // still read), so that a file never opens with fewer positions than it holds. aReason, when
    // given, receives the first problem; aUnread, when given, the places (from 0) of every element
    // that made no position.
    bool LoadFromJson(persistence::gen1::TJsonArrayProxy* aJson, QString* aReason = nullptr,
                      std::vector<int>* aUnread = nullptr);

private:
    template <class P> P* add()
    {
        auto position = std::make_unique<P>();
        P* raw = position.get();
        append(std::move(position));
        return raw;
    }
    // Sets the position's defaults and appends it.
    void append(std::unique_ptr<TSkarvelPosition> aPosition);

    Storage FItems;
};

} // namespace model
