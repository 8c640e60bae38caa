// Proxies over JSON objects and arrays bound to a mapping context: they add and
// read members with the typed-value rules of the context and carry the walk that
// writes and reads the members of instances, lists and object lists.
#pragma once

#include "core/persistence/gen1/attributes.h"
#include "core/persistence/reflection.h"

#include <QString>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace persistence {
class TJSONValue;
class TJSONObject;
class TJSONArray;
} // namespace persistence

namespace persistence::gen1 {

class TJsonPersist;
class TJsonArrayProxy;

class TCustomJsonProxy
{
public:
    virtual ~TCustomJsonProxy();
    TJsonPersist* JsonPersist() const { return fJsonPersist; }

protected:
    explicit TCustomJsonProxy(TJsonPersist* aOwner) : fJsonPersist(aOwner) {}
    TJsonPersist* fJsonPersist;
};

class TJsonObjectProxy : public TCustomJsonProxy
{
public:
    // Wraps the object (not owned) and registers with the owner, which frees the proxy.
    static TJsonObjectProxy* Create(TJSONObject* aJsonObject, TJsonPersist* aOwner);

    TJSONObject* JsonObject() const { return fJsonObject; }
    int Count() const;

    TJsonObjectProxy* AddObject(const QString& aName);
    TJsonArrayProxy* AddArray(const QString& aName);
    // Adds the value by the typed-value rules; nothing when it converts to nothing.
    void AddValue(const QString& aName, const TValue& aValue, const TMemberInfo* aFieldOrProperty = nullptr);
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, TValue>) void AddValue(const QString& aName, const T& aValue)
    {
        AddValue(aName, TValue::From(aValue));
    }
    // Adds the pair; a pair with an empty name or no value is not added.
    void AddJsonValue(const QString& aName, std::unique_ptr<TJSONValue> aValue);
    // Adds "@Type" with the qualified name.
    void AddTypeName(const TTypeInfo* aRttiType);
    void AddTypeName(const TClassInfo* aClass);

    // A proxy over the member when it is an object / array; else none.
    TJsonObjectProxy* GetObject(const QString& aName);
    TJsonArrayProxy* GetArray(const QString& aName);
    const TJSONValue* GetJsonValue(const QString& aName) const;
    // Key and value of the pair; an empty key and no value out of range.
    std::pair<QString, const TJSONValue*> GetJsonPair(int aIndex) const;
    // True when the member exists and holds a well-formed value of its JSON kind;
    // aValue is the member converted to the type (empty when the kind does not fit).
    // A malformed member counts as absent and is noted in the diagnostics.
    bool GetValue(const QString& aName, const TTypeInfo* aType, TValue& aValue);
    TValue GetValueOrDefault(const QString& aName, const TTypeInfo* aType);
    TValue GetValueOrDefault(const QString& aName, const TTypeInfo* aType, const TValue& aDefault);
    template <class T> T GetValueOrDefault(const QString& aName, const T& aDefault = T())
    {
        return GetValueOrDefault(aName, TypeOf<T>(), TValue::From(aDefault)).template As<T>();
    }
    // The type named by "@Type" through the type maps, or the fallback when the
    // member is absent, empty, not a string or names no registered type.
    const TTypeInfo* GetTypeName(const TTypeInfo* aFallbackValue) const;
    // The class of GetTypeName; the fallback when that names no class.
    const TClassInfo* GetTypeAsClass(const TClassInfo* aFallbackValue) const;

    // The members' values in order.
    class TEnumerator
    {
    public:
        explicit TEnumerator(const TJSONObject* aJsonObject) : fJsonObject(aJsonObject) {}
        bool DoMoveNext();
        const TJSONValue* DoGetCurrent() const;

    private:
        const TJSONObject* fJsonObject;
        int fIndex = -1;
    };
    TEnumerator GetEnumerator() const { return TEnumerator(fJsonObject); }

    // The instance walk.
    void AddInstanceValues(const TObjectRef& aInstance, const TPersistInstanceOptions& aInstanceOptions);
    void SetInstanceValues(const TObjectRef& aInstance, const TPersistInstanceOptions& aInstanceOptions);
    void AddListInstanceValues(const TObjectRef& aInstance);
    void SetListInstanceValues(const TObjectRef& aInstance, bool aClearListBeforeLoad);
    void AddObjectListInstanceValues(const TObjectRef& aInstance,
                                     const TPersistInstanceOptions& aInstanceOptions);
    void SetObjectListInstanceValues(const TObjectRef& aInstance,
                                     const TPersistInstanceOptions& aInstanceOptions,
                                     bool aClearListBeforeLoad);
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, TObjectRef>) void AddInstanceValues(
        T& aInstance, const TPersistInstanceOptions& aInstanceOptions)
    {
        AddInstanceValues(ObjectRef(aInstance), aInstanceOptions);
    }
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, TObjectRef>) void SetInstanceValues(
        T& aInstance, const TPersistInstanceOptions& aInstanceOptions)
    {
        SetInstanceValues(ObjectRef(aInstance), aInstanceOptions);
    }

private:
    TJsonObjectProxy(TJSONObject* aJsonObject, TJsonPersist* aOwner);

    // AddValue of the member's value, read where the member stands.
    void addMemberValue(const QString& aName, const TMemberInfo& aMember, const void* aOwner);
    void addNestedInstance(const QString& aKey, const TObjectRef& aInstance, const TMemberInfo& aMember,
                           const TPersistInstanceOptions& aInherited);
    void setNestedInstance(const QString& aKey, const TObjectRef& aInstance, const TMemberInfo& aMember,
                           const TPersistInstanceOptions& aInherited);
    void setMemberValue(const TObjectRef& aInstance, const TBoundMember& aMember, const QString& aKey);
    TObjectRef createMissingInstance(const TObjectRef& aInstance, const TBoundMember& aMember,
                                     const QString& aKey);
    // The class "@Type" names for an object to create: the declared class when the
    // member is absent; none (with the reason) for an unknown class or one that does
    // not derive from the declared class.
    const TClassInfo* classForCreation(const TClassInfo* aDeclared, QString* aReason) const;
    void note(const TObjectRef& aInstance, const QString& aKey, const QString& aMessage) const;

    TJSONObject* fJsonObject;
};

class TJsonArrayProxy : public TCustomJsonProxy
{
public:
    static TJsonArrayProxy* Create(TJSONArray* aJsonArray, TJsonPersist* aOwner);

    TJSONArray* JsonArray() const { return fJsonArray; }
    int Count() const;

    TJsonObjectProxy* AddObject();
    TJsonArrayProxy* AddArray();
    void AddValue(const TValue& aValue, const TMemberInfo* aFieldOrProperty = nullptr);
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, TValue>) void AddValue(const T& aValue)
    {
        AddValue(TValue::From(aValue));
    }
    void AddJsonValue(std::unique_ptr<TJSONValue> aValue);
    // Proxies over the elements that are objects, in order.
    std::vector<TJsonObjectProxy*> GetObjects();
    // A proxy over the element when it is an object; none for another kind or outside
    // 0 .. Count() - 1.
    TJsonObjectProxy* GetObject(int aIndex);
    const TJSONValue* GetJsonValue(int aIndex) const;
    bool GetValue(int aIndex, const TTypeInfo* aType, TValue& aValue);
    TValue GetValueOrDefault(int aIndex, const TTypeInfo* aType);
    TValue GetValueOrDefault(int aIndex, const TTypeInfo* aType, const TValue& aDefault);

    class TEnumerator
    {
    public:
        explicit TEnumerator(const TJSONArray* aJsonArray) : fJsonArray(aJsonArray) {}
        bool DoMoveNext();
        const TJSONValue* DoGetCurrent() const;

    private:
        const TJSONArray* fJsonArray;
        int fIndex = -1;
    };
    TEnumerator GetEnumerator() const { return TEnumerator(fJsonArray); }

private:
    TJsonArrayProxy(TJSONArray* aJsonArray, TJsonPersist* aOwner);
    TJSONArray* fJsonArray;
};

} // namespace persistence::gen1
