// The first generation's walk over the members of instances, lists and object lists.
#include "core/persistence/gen1/interceptors.h"
#include "core/persistence/gen1/json_persist.h"
#include "core/persistence/gen1/json_proxy.h"
#include "core/persistence/json_value.h"
#include "core/persistence/scope_exit.h"

namespace persistence::gen1 {

namespace {

const QString cItemsKey = QStringLiteral("@Items");

bool followsNested(const TMemberInfo& member, const TPersistInstanceOptions& options)
{
    return options.PersistInstanceNested == pinIncludedNestedInstances ||
           FindAttribute<Persist>(member.Attributes);
}

TPersistInstanceOptions optionsFor(const TMemberInfo& member, const TPersistInstanceOptions& inherited)
{
    const PersistInstance* attribute = FindAttribute<PersistInstance>(member.Attributes);
    return attribute ? attribute->InstanceOptions() : inherited;
}

// The list attribute of the member, else of the object's class (exact class only).
template <class A> const A* listAttribute(const TMemberInfo& member, const TObjectRef& object)
{
    if (const A* attribute = FindAttribute<A>(member.Attributes))
        return attribute;
    return FindAttribute<A>(object.Class->Attributes());
}

// Keeps an instance on the context's path while its members are written.
auto pathGuard(TJsonPersist& persist, const TObjectRef& instance)
{
    return detail::TScopeExit(persist.EnterInstance(instance),
                              [&persist, instance] { persist.LeaveInstance(instance); });
}

} // namespace

void TJsonObjectProxy::note(const TObjectRef& aInstance, const QString& aKey, const QString& aMessage) const
{
    const QString owner = aInstance.Class ? aInstance.Class->QualifiedName() : QString();
    fJsonPersist->Diagnostics().Add(QStringLiteral("%1.%2: %3").arg(owner, aKey, aMessage));
}

// ---- writing -------------------------------------------------------------------

void TJsonObjectProxy::AddInstanceValues(const TObjectRef& aInstance,
                                         const TPersistInstanceOptions& aInstanceOptions)
{
    TMemberChoice choice;
    if (!aInstance || !MemberChoiceOf(aInstanceOptions.PersistInstanceData, choice))
        return;
    const auto guard = pathGuard(*fJsonPersist, aInstance);
    const std::vector<TBoundMember> members = ChooseMembers(aInstance, choice);
    fJsonObject->Reserve(fJsonObject->Count() + int(members.size()));
    for (const TBoundMember& bound : members) {
        const TMemberInfo& member = *bound.Member;
        if (FindAttribute<DoNotPersist>(member.Attributes) || !member.IsReadable)
            continue;
        const QString key = KeyOf(member);
        if (member.Type->Kind() != TTypeKind::tkClass) {
            addMemberValue(key, member, bound.Owner);
            continue;
        }
        if (!followsNested(member, aInstanceOptions))
            continue;
        const TObjectRef nested = member.GetValue(bound.Owner).AsObject();
        if (!nested)
            AddJsonValue(key, std::make_unique<TJSONNull>());
        else
            addNestedInstance(key, nested, member, aInstanceOptions);
    }
}

void TJsonObjectProxy::addNestedInstance(const QString& aKey, const TObjectRef& aInstance,
                                         const TMemberInfo& aMember,
                                         const TPersistInstanceOptions& aInherited)
{
    const auto guard = pathGuard(*fJsonPersist, aInstance);
    if (!guard.Entered()) {
        note(aInstance, aKey, QStringLiteral("refers back to an object that contains it; written as null"));
        AddJsonValue(aKey, std::make_unique<TJSONNull>());
        return;
    }
    const TPersistInstanceOptions options = optionsFor(aMember, aInherited);
    if (const TInstanceInterceptorClass interceptor =
            fJsonPersist->FindInstanceInterceptor(aInstance.Class, &aMember)) {
        interceptor(*fJsonPersist)->AddInstanceValue(this, aKey, aInstance, &aMember, options);
    } else if (listAttribute<PersistList>(aMember, aInstance)) {
        AddObject(aKey)->AddListInstanceValues(aInstance);
    } else if (listAttribute<PersistObjectList>(aMember, aInstance)) {
        AddObject(aKey)->AddObjectListInstanceValues(aInstance, options);
    } else if (options.PersistInstanceData != pidNone) {
        TJsonObjectProxy* nested = AddObject(aKey);
        if (options.PersistInstanceTypeName == pitAlwaysSaveType)
            nested->AddTypeName(aInstance.Class);
        nested->AddInstanceValues(aInstance, options);
    }
}

void TJsonObjectProxy::AddListInstanceValues(const TObjectRef& aInstance)
{
    TJsonArrayProxy* items = AddArray(cItemsKey);
    const TJsonPersist::TListInfo info = fJsonPersist->_GetListInfo(aInstance.Class);
    if (!aInstance || !info.Valid)
        return;
    const TObjectRef list = aInstance.CastTo(info.ListOwner);
    for (int i = 0, n = info.Access->Count(list.Instance); i < n; ++i)
        items->AddValue(info.Access->Item(list.Instance, i));
}

void TJsonObjectProxy::AddObjectListInstanceValues(const TObjectRef& aInstance,
                                                   const TPersistInstanceOptions& aInstanceOptions)
{
    TJsonArrayProxy* items = AddArray(cItemsKey);
    const TJsonPersist::TListInfo info = fJsonPersist->_GetListInfo(aInstance.Class);
    if (!aInstance || !info.Valid)
        return;
    const TObjectRef list = aInstance.CastTo(info.ListOwner);
    for (int i = 0, n = info.Access->Count(list.Instance); i < n; ++i) {
        const TObjectRef item = info.Access->Item(list.Instance, i).AsObject();
        const auto guard = pathGuard(*fJsonPersist, item);
        if (!item || !guard.Entered()) {
            // Lists hold no missing entries; a missing or cyclic one is kept as null.
            if (item)
                note(aInstance, QStringLiteral("[%1]").arg(i),
                     QStringLiteral("refers back to an object that contains it; written as null"));
            items->AddJsonValue(std::make_unique<TJSONNull>());
            continue;
        }
        TJsonObjectProxy* element = items->AddObject();
        if (aInstanceOptions.PersistInstanceTypeName == pitAlwaysSaveType ||
            aInstanceOptions.PersistInstanceTypeName == pitSaveTypeInObjectList)
            element->AddTypeName(item.Class);
        element->AddInstanceValues(item, aInstanceOptions);
    }
}

// ---- reading -------------------------------------------------------------------

void TJsonObjectProxy::SetInstanceValues(const TObjectRef& aInstance,
                                         const TPersistInstanceOptions& aInstanceOptions)
{
    TMemberChoice choice;
    if (!aInstance || !MemberChoiceOf(aInstanceOptions.PersistInstanceData, choice))
        return;
    for (const TBoundMember& bound : ChooseMembers(aInstance, choice)) {
        const TMemberInfo& member = *bound.Member;
        if (FindAttribute<DoNotPersist>(member.Attributes) || !member.IsWritable)
            continue;
        const QString key = KeyOf(member);
        if (member.Type->Kind() != TTypeKind::tkClass) {
            setMemberValue(aInstance, bound, key);
            continue;
        }
        if (!followsNested(member, aInstanceOptions))
            continue;
        TObjectRef nested = member.GetValue(bound.Owner).AsObject();
        const TJSONValue* json = fJsonObject->GetValue(key);
        if (!nested && aInstanceOptions.PersistInstanceCreate == picCreateIfNil && json && json->IsObject())
            nested = createMissingInstance(aInstance, bound, key);
        if (nested)
            setNestedInstance(key, nested, member, aInstanceOptions);
    }
}

void TJsonObjectProxy::setMemberValue(const TObjectRef& aInstance, const TBoundMember& aMember,
                                      const QString& aKey)
{
    const TJSONValue* json = fJsonObject->GetValue(aKey);
    if (!json)
        return;
    const TMemberInfo& member = *aMember.Member;
    try {
        if (!fJsonPersist->_JsonToMember(json, member, aMember.Owner))
            note(aInstance, aKey, QStringLiteral("the value could not be assigned"));
    } catch (const EConvertError& e) {
        note(aInstance, aKey, e.Message() + QStringLiteral("; the member keeps its value"));
    }
}

TObjectRef TJsonObjectProxy::createMissingInstance(const TObjectRef& aInstance, const TBoundMember& aMember,
                                                   const QString& aKey)
{
    const TMemberInfo& member = *aMember.Member;
    if (member.Type->Holding() != TTypeInfo::THolding::hOwned) {
        note(aInstance, aKey, QStringLiteral("refers to an object it does not own and is not created"));
        return {};
    }
    TJsonObjectProxy* source = GetObject(aKey);
    QString reason;
    const TClassInfo* cls = source->classForCreation(member.Type->ClassInfo(), &reason);
    if (!cls) {
        note(aInstance, aKey, reason);
        return {};
    }
    const TObjectRef created = fJsonPersist->_CreateInstance(cls);
    if (!created) {
        note(aInstance, aKey,
             QStringLiteral("%1 has no parameterless constructor").arg(cls->QualifiedName()));
        return {};
    }
    if (!member.SetValue(aMember.Owner, TValue::FromObject(member.Type, created))) {
        cls->Destroy(created);
        note(aInstance, aKey, QStringLiteral("the created object could not be assigned"));
        return {};
    }
    return created;
}

void TJsonObjectProxy::setNestedInstance(const QString& aKey, const TObjectRef& aInstance,
                                         const TMemberInfo& aMember,
                                         const TPersistInstanceOptions& aInherited)
{
    const TPersistInstanceOptions options = optionsFor(aMember, aInherited);
    if (const TInstanceInterceptorClass interceptor =
            fJsonPersist->FindInstanceInterceptor(aInstance.Class, &aMember)) {
        interceptor(*fJsonPersist)->SetInstanceValue(this, aKey, aInstance, &aMember, options);
    } else if (const PersistList* list = listAttribute<PersistList>(aMember, aInstance)) {
        if (TJsonObjectProxy* source = GetObject(aKey))
            source->SetListInstanceValues(aInstance, list->ClearBeforeLoad());
    } else if (const PersistObjectList* objectList = listAttribute<PersistObjectList>(aMember, aInstance)) {
        if (TJsonObjectProxy* source = GetObject(aKey))
            source->SetObjectListInstanceValues(aInstance, options, objectList->ClearBeforeLoad());
    } else if (options.PersistInstanceData != pidNone) {
        if (TJsonObjectProxy* source = GetObject(aKey))
            source->SetInstanceValues(aInstance, options);
    }
}

void TJsonObjectProxy::SetListInstanceValues(const TObjectRef& aInstance, bool aClearListBeforeLoad)
{
    const TJsonPersist::TListInfo info = fJsonPersist->_GetListInfo(aInstance.Class);
    if (!aInstance || !info.Valid)
        return;
    const TObjectRef list = aInstance.CastTo(info.ListOwner);
    if (aClearListBeforeLoad)
        info.Access->Clear(list.Instance);
    const TJSONArray* items =
        fJsonObject->GetValue(cItemsKey) ? fJsonObject->GetValue(cItemsKey)->AsArray() : nullptr;
    if (!items)
        return;
    std::vector<TValue> values;
    values.reserve(std::size_t(items->Count()));
    for (int i = 0; i < items->Count(); ++i) {
        try {
            const TValue value = fJsonPersist->_JsonToValue(items->Get(i), info.ItemType, nullptr);
            values.push_back(value.IsEmpty() ? TValue::Zero(info.ItemType) : value);
        } catch (const EConvertError& e) {
            note(aInstance, QStringLiteral("[%1]").arg(i),
                 e.Message() + QStringLiteral("; the item is left out"));
        }
    }
    info.Access->Replace(list.Instance, values);
}

void TJsonObjectProxy::SetObjectListInstanceValues(const TObjectRef& aInstance,
                                                   const TPersistInstanceOptions& aInstanceOptions,
                                                   bool aClearListBeforeLoad)
{
    const TJsonPersist::TListInfo info = fJsonPersist->_GetListInfo(aInstance.Class);
    if (!aInstance || !info.Valid)
        return;
    const TObjectRef list = aInstance.CastTo(info.ListOwner);
    if (aClearListBeforeLoad)
        info.Access->Clear(list.Instance);
    TJsonArrayProxy* items = GetArray(cItemsKey);
    if (!items)
        return;
    const TClassInfo* itemClass = info.ItemType->ClassInfo();
    std::vector<TValue> created;
    int index = -1;
    for (TJsonObjectProxy* element : items->GetObjects()) {
        ++index;
        QString reason;
        const TClassInfo* cls = itemClass ? element->classForCreation(itemClass, &reason) : nullptr;
        const TObjectRef item = cls ? fJsonPersist->_CreateInstance(cls) : TObjectRef();
        if (!item) {
            if (cls)
                reason = QStringLiteral("%1 has no parameterless constructor").arg(cls->QualifiedName());
            note(aInstance, QStringLiteral("[%1]").arg(index),
                 reason + QStringLiteral("; the item is left out"));
            continue;
        }
        element->SetInstanceValues(item, aInstanceOptions);
        created.push_back(TValue::FromObject(info.ItemType, item));
    }
    info.Access->Replace(list.Instance, created);
}

} // namespace persistence::gen1
