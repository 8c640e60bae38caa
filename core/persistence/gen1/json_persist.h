// The first generation's mapping context: one per load or save. It owns the
// proxies and root values made during the operation, keeps its own interceptor
// and type-name registries beside the process-wide ones, converts typed values to
// JSON and back, and collects the diagnostics of members it could not map.
#pragma once

#include "core/persistence/diagnostics.h"
#include "core/persistence/gen1/attributes.h"
#include "core/persistence/interceptor_registry.h"
#include "core/persistence/type_info.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace persistence {
class TJSONValue;
class TJSONObject;
class TJSONArray;
class TValue;
} // namespace persistence

namespace persistence::gen1 {

class TCustomJsonProxy;
class TJsonObjectProxy;
class TJsonArrayProxy;

class TJsonPersist
{
public:
    using TListInfo = persistence::TListInfo;

    TJsonPersist();
    ~TJsonPersist();
    TJsonPersist(const TJsonPersist&) = delete;
    TJsonPersist& operator=(const TJsonPersist&) = delete;

    // A new empty root, owned by the context, and a proxy over it.
    TJsonObjectProxy* CreateRootObject();
    TJsonArrayProxy* CreateRootArray();
    // A proxy over the caller's value, which stays the caller's.
    TJsonObjectProxy* SetRootObject(TJSONObject* aJsonObject);
    TJsonArrayProxy* SetRootArray(TJSONArray* aJsonArray);
    // A proxy over a loaded object, which the context then owns.
    TJsonObjectProxy* AdoptRootObject(std::unique_ptr<TJSONObject> aJsonObject);
    // Frees every proxy and owned root value and empties the caches.
    void Flush();

    TListInfo _GetListInfo(const TClassInfo* aListClass);

    void Register_RecordInterceptor(const TTypeInfo* aType, TRecordInterceptorClass aInterceptor);
    void Register_InstanceInterceptor(const TClassInfo* aClass, TInstanceInterceptorClass aInterceptor);
    void Unregister_RecordInterceptor(const TTypeInfo* aType);
    void Unregister_InstanceInterceptor(const TClassInfo* aClass);
    void Register_TypeMapping(const QString& aOldQualifiedName, const QString& aNewQualifiedName);
    void Unregister_TypeMapping(const QString& aOldQualifiedName);
    static void Register_Global_RecordInterceptor(const TTypeInfo* aType,
                                                  TRecordInterceptorClass aInterceptor);
    static void Register_Global_InstanceInterceptor(const TClassInfo* aClass,
                                                    TInstanceInterceptorClass aInterceptor);
    static void Unregister_Global_RecordInterceptor(const TTypeInfo* aType);
    static void Unregister_Global_InstanceInterceptor(const TClassInfo* aClass);
    static void Register_Global_TypeMapping(const QString& aOldQualifiedName,
                                            const QString& aNewQualifiedName);
    static void Unregister_Global_TypeMapping(const QString& aOldQualifiedName);

    // A typed value as JSON; none for values that are not written (objects).
    std::unique_ptr<TJSONValue> _ValueToJson(const TValue& aValue, const TMemberInfo* aFieldOrProperty);
    // The member of the owner as JSON: _ValueToJson of its value, a field read where it stands.
    std::unique_ptr<TJSONValue> _MemberToJson(const TMemberInfo& aMember, const void* aOwner);
    // A JSON value as a value of the type; empty when the JSON kind does not fit.
    // Raises EConvertError when the kind fits but the value is malformed.
    TValue _JsonToValue(const TJSONValue* aJsonValue, const TTypeInfo* aType,
                        const TMemberInfo* aFieldOrProperty);
    // Sets the member of the owner to the JSON value converted to its type, or to the type's zero
    // value when the JSON kind does not fit; false when the member does not take the value. A field
    // of a plain type is written where it stands. Raises EConvertError, the member unchanged, when
    // the kind fits but the value is malformed.
    bool _JsonToMember(const TJSONValue* aJsonValue, const TMemberInfo& aMember, void* aOwner);
    // A new instance by the class's parameterless constructor; empty when it has none.
    TObjectRef _CreateInstance(const TClassInfo* aClass);
    // The name through the context's type map, then the process-wide one.
    QString _MapTypeName(const QString& aQualifiedName) const;

    // Interceptor lookups: attribute of the member, of the type or class, then the
    // registries (for instances by the class and each base in turn).
    TRecordInterceptorClass FindRecordInterceptor(const TTypeInfo* aType, const TMemberInfo* aMember) const;
    TInstanceInterceptorClass FindInstanceInterceptor(const TClassInfo* aClass,
                                                      const TMemberInfo* aMember) const;

    // Members that could not be written or read; a load with none is clean.
    TPersistDiagnostics& Diagnostics() { return fDiagnostics; }
    const TPersistDiagnostics& Diagnostics() const { return fDiagnostics; }
    bool IsClean() const { return fDiagnostics.IsEmpty(); }

    // The instances being written, from the root down: an instance met again on its
    // own path is a cycle and is not followed. (Instance and class together, since an
    // embedded first member may share its owner's address.)
    bool EnterInstance(const TObjectRef& aInstance);
    void LeaveInstance(const TObjectRef& aInstance);

    // Used by the proxies: keeps the proxy until the context is flushed or destroyed.
    template <class P> P* Own(std::unique_ptr<P> aProxy)
    {
        P* raw = aProxy.get();
        fOwnedProxies.push_back(std::move(aProxy));
        return raw;
    }

private:
    enum class TStored : std::uint8_t
    {
        sWritten,  // the value is in the storage
        sMismatch, // the JSON kind does not fit the type; the storage is unchanged
        sOther     // a type the storage conversion leaves to the typed values
    };
    // aValue, when given, is the value whose storage this is (a record interceptor takes it whole).
    std::unique_ptr<TJSONValue> storageToJson(const TTypeInfo* aType, const void* aStorage,
                                              const TMemberInfo* aFieldOrProperty, const TValue* aValue);
    TStored jsonToStorage(const TJSONValue* aJsonValue, const TTypeInfo* aType, void* aStorage);

    detail::TInterceptorRegistries<TRecordInterceptorClass, TInstanceInterceptorClass> fRegistries;
    QHash<const TClassInfo*, TListInfo> fListInfos;
    std::vector<std::unique_ptr<TCustomJsonProxy>> fOwnedProxies;
    std::vector<std::unique_ptr<TJSONValue>> fOwnedRoots;
    std::vector<TObjectRef> fInstancePath;
    TPersistDiagnostics fDiagnostics;
};

} // namespace persistence::gen1
