// The position list: its registry of position classes and the "FPositions" array of the project file.
#include "model/project/skarvel_position_list.h"

#include "core/persistence/gen1/json_proxy.h"

#include <algorithm>

namespace model {

using persistence::gen1::TJsonArrayProxy;
using persistence::gen1::TJsonObjectProxy;

namespace {

// The registered position classes, in the order of registration.
std::vector<TPositionClass>& registeredClasses()
{
    static std::vector<TPositionClass> classes;
    return classes;
}

void noteFirst(QString* reason, const QString& text)
{
    if (reason && reason->isEmpty())
        *reason = text;
}

} // namespace

TSkarvelPositionList::TSkarvelPositionList() = default;
TSkarvelPositionList::~TSkarvelPositionList() = default;

void TSkarvelPositionList::RegisterClass(const TPositionClass& aClass)
{
    std::vector<TPositionClass>& classes = registeredClasses();
    const bool known = std::any_of(classes.begin(), classes.end(), [&](const TPositionClass& c) {
        return c.ClassInfo() == aClass.ClassInfo();
    });
    if (!known)
        classes.push_back(aClass);
}

void TSkarvelPositionList::append(std::unique_ptr<TSkarvelPosition> aPosition)
{
    aPosition->InitDefaultValues();
    FItems.push_back(std::move(aPosition));
}

TSkarvelPosition* TSkarvelPositionList::Get(int aIndex) const
{
    return aIndex >= 0 && aIndex < Count() ? FItems[std::size_t(aIndex)].get() : nullptr;
}

int TSkarvelPositionList::IndexOf(const TSkarvelPosition* aPosition) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == aPosition)
            return int(i);
    return -1;
}

void TSkarvelPositionList::Clear()
{
    FItems.clear();
}

void TSkarvelPositionList::Swap(TSkarvelPositionList& aOther) noexcept
{
    FItems.swap(aOther.FItems);
}

void TSkarvelPositionList::SaveToJson(TJsonArrayProxy* aJson) const
{
    if (!aJson)
        return;
    for (const auto& position : FItems)
        position->SaveToJson(aJson->AddObject());
}

bool TSkarvelPositionList::LoadFromJson(TJsonArrayProxy* aJson, QString* aReason, std::vector<int>* aUnread)
{
    Clear();
    if (aUnread)
        aUnread->clear();
    if (!aJson) {
        noteFirst(aReason, QStringLiteral("\"FPositions\" is missing or not an array"));
        return false;
    }
    bool ok = true;
    const auto unread = [&](int index, const QString& why) {
        noteFirst(aReason, QStringLiteral("position %1: %2").arg(index).arg(why));
        if (aUnread)
            aUnread->push_back(index);
        ok = false;
    };
    for (int index = 0; index < aJson->Count(); ++index) {
        TJsonObjectProxy* element = aJson->GetObject(index);
        if (!element) {
            unread(index, QStringLiteral("the entry is no object"));
            continue;
        }
        const persistence::TClassInfo* named = element->GetTypeAsClass(nullptr);
        const TPositionClass* factory = nullptr;
        for (const TPositionClass& candidate : registeredClasses())
            if (named && named == candidate.ClassInfo())
                factory = &candidate;
        if (!factory) {
            unread(index, QStringLiteral("\"@Type\" names no position class"));
            continue;
        }
        if (!factory->Create(*this)->LoadFromJson(element))
            unread(index, QStringLiteral("the position could not be read"));
    }
    return ok;
}

} // namespace model
