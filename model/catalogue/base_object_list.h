// The base of every catalogue list: a universal list that holds the entries, and the typed list of
// records over its top-level objects.
#pragma once

#include "model/catalogue/base_object.h"

#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

namespace objectstore {
class TUniversalList;
class TUniversalObject;
} // namespace objectstore

namespace model {

class TBaseObjectList
{
public:
    TBaseObjectList();
    virtual ~TBaseObjectList();
    TBaseObjectList(const TBaseObjectList&) = delete;
    TBaseObjectList& operator=(const TBaseObjectList&) = delete;

    // The entries as universal objects, owned by the list. A successful Load replaces the whole
    // universal list.
    objectstore::TUniversalList* UL() const { return FUL.get(); }
    // The file of the last successful Load; empty until then.
    QString FileName() const { return FFileName; }

    // Reads the list file. On success the entries are the file's and the records are rebuilt over
    // them. On failure (a missing or unreadable file) one message through the object store's
    // message hook names the file and says why, and the list keeps what it held before.
    virtual bool Load(const QString& aFileName);
    // Writes the entries to FileName, packed, without a password, in the current format version.
    bool Save() const;

protected:
    // Called after the universal list was replaced: records over the old objects must go.
    virtual void ObjectsReplaced() {}

    // Appends a new universal object (next free id searched from the top list, type id 0, no name).
    objectstore::TUniversalObject* NewObject();
    // Removes the object from the universal list and frees it.
    void FreeObject(objectstore::TUniversalObject* object);
    int ObjectCount() const;
    objectstore::TUniversalObject* ObjectAt(int index) const;

    std::unique_ptr<objectstore::TUniversalList> FUL;
    QString FFileName;
};

// Compares two numbers exactly, ascending; a value that is not a number sorts after every number.
int CompareNumbers(double left, double right);
// Compares two enumeration values by ordinal.
template <class E> int CompareOrdinals(E left, E right)
{
    return (left > right) - (left < right);
}
// The last key of every catalogue sort: the GUID, by UTF-16 code units.
int CompareGUIDs(const TBaseObject& left, const TBaseObject& right);
// Articles: Length ascending, then the GUID.
template <class TArticle> int CompareLengthThenGUID(const TArticle& left, const TArticle& right)
{
    const int result = CompareNumbers(left.Length(), right.Length());
    return result != 0 ? result : CompareGUIDs(left, right);
}

// A catalogue list of one record class: exactly one record per top-level universal object after a
// load, in file order until a sort.
template <class TRecord> class TCatalogueList : public TBaseObjectList
{
    using Storage = std::vector<std::unique_ptr<TRecord>>;

public:
    class const_iterator
    {
    public:
        explicit const_iterator(typename Storage::const_iterator position) : FPosition(position) {}
        TRecord* operator*() const { return FPosition->get(); }
        const_iterator& operator++()
        {
            ++FPosition;
            return *this;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        typename Storage::const_iterator FPosition;
    };

    int Count() const { return static_cast<int>(FObjects.size()); }
    // The record at index, or null for an index outside the list.
    TRecord* GetItem(int index) const
    {
        return (index >= 0 && index < Count()) ? FObjects[static_cast<std::size_t>(index)].get() : nullptr;
    }
    const_iterator begin() const { return const_iterator(FObjects.cbegin()); }
    const_iterator end() const { return const_iterator(FObjects.cend()); }

protected:
    // Frees the records; the universal objects stay.
    void Clear()
    {
        FObjects.clear();
        RecordsChanged();
    }

    // Called when records came, went or moved, so that an index over them is built again.
    virtual void RecordsChanged() {}

    // Appends a new entry with a new GUID and returns its record.
    TRecord* NewRecord()
    {
        auto record = std::make_unique<TRecord>();
        record->Init(NewObject());
        record->NewGUID();
        FObjects.push_back(std::move(record));
        RecordsChanged();
        return FObjects.back().get();
    }

    // Frees the record's universal object and the record; a record of another list is left alone.
    void RemoveRecord(TRecord* record)
    {
        const auto it = std::find_if(FObjects.begin(), FObjects.end(),
                                     [record](const auto& item) { return item.get() == record; });
        if (it == FObjects.end())
            return;
        FreeObject(record->UO());
        FObjects.erase(it);
        RecordsChanged();
    }

    // Sorts stably with the comparer's Compare (negative, 0 or positive).
    template <class TComparer> void SortWith(const TComparer& comparer)
    {
        std::stable_sort(FObjects.begin(), FObjects.end(), [&comparer](const auto& left, const auto& right) {
            return comparer.Compare(*left, *right) < 0;
        });
        RecordsChanged();
    }

    // The first record, walking in list order, for which the predicate holds; null when none.
    template <class TPredicate> TRecord* FindFirst(TPredicate predicate) const
    {
        for (const auto& record : FObjects)
            if (predicate(*record))
                return record.get();
        return nullptr;
    }

    // The first record whose GUID equals the text exactly (case-sensitive); null when none.
    TRecord* FindByGUID(const QString& aGUID) const
    {
        return FindFirst([&aGUID](const TRecord& record) { return record.GUID() == aGUID; });
    }

    // The last record for which the predicate holds; null when none.
    template <class TPredicate> TRecord* FindLast(TPredicate predicate) const
    {
        for (auto it = FObjects.rbegin(); it != FObjects.rend(); ++it)
            if (predicate(**it))
                return it->get();
        return nullptr;
    }

    void ObjectsReplaced() override
    {
        FObjects.clear();
        const int count = ObjectCount();
        FObjects.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            auto record = std::make_unique<TRecord>();
            record->Init(ObjectAt(i));
            FObjects.push_back(std::move(record));
        }
        RecordsChanged();
    }

    Storage FObjects;
};

} // namespace model
