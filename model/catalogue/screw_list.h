// The screw types and screw articles of the catalogue: their sort orders and finders.
#pragma once

#include "model/catalogue/base_object_list.h"
#include "model/catalogue/screw.h"
#include "model/common_utils.h"

#include <unordered_map>

namespace model {

// Name without regard to ASCII case, then head, thread, material and surface, and drive (by their
// values, so the order is the same in every language), then the outer thread diameter ascending,
// and last the GUID: records that differ in anything sort the same way whatever their file order.
class TScrewComparer
{
public:
    int Compare(const TScrew& left, const TScrew& right) const;
};

// Length ascending, then the GUID.
class TScrewArticleComparer
{
public:
    int Compare(const TScrewArticle& left, const TScrewArticle& right) const;
};

class TScrewList : public TCatalogueList<TScrew>
{
public:
    using TCatalogueList::Clear;
    TScrew* NewScrew() { return NewRecord(); }
    void RemoveScrew(TScrew* screw) { RemoveRecord(screw); }
    // The last screw whose GUID equals the text without regard to ASCII case; null when none. Looked
    // up through an index over the GUIDs, built at the first look-up after records came, went, moved
    // or changed a GUID.
    TScrew* GetScrew(const QString& aGUID) const;
    void Sort() { SortWith(TScrewComparer()); }

protected:
    void RecordsChanged() override { FByGUIDKnown = false; }

private:
    struct TGUIDHash
    {
        std::size_t operator()(const QString& text) const { return HashIgnoringAsciiCase(text); }
    };
    struct TGUIDEqual
    {
        bool operator()(const QString& left, const QString& right) const
        {
            return SameTextIgnoringAsciiCase(left, right);
        }
    };
    mutable std::unordered_map<QString, TScrew*, TGUIDHash, TGUIDEqual> FByGUID;
    mutable bool FByGUIDKnown = false;
    mutable std::uint64_t FByGUIDChanges = 0;
};

class TScrewArticleList : public TCatalogueList<TScrewArticle>
{
public:
    using TCatalogueList::Clear;
    TScrewArticle* NewArticle() { return NewRecord(); }
    void RemoveArticle(TScrewArticle* article) { RemoveRecord(article); }
    // The first article whose GUID equals the text exactly; null when none.
    TScrewArticle* GetArticle(const QString& aGUID) const { return FindByGUID(aGUID); }
    void Sort() { SortWith(TScrewArticleComparer()); }
};

} // namespace model
