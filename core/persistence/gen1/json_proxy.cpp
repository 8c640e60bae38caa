// Proxies over JSON objects and arrays of the first generation.
#include "core/persistence/gen1/json_proxy.h"

#include "core/persistence/gen1/json_persist.h"
#include "core/persistence/json_value.h"

namespace persistence::gen1 {

namespace {
const QString cTypeKey = QStringLiteral("@Type");
} // namespace

TCustomJsonProxy::~TCustomJsonProxy() = default;

// ---- object proxy ------------------------------------------------------------

TJsonObjectProxy::TJsonObjectProxy(TJSONObject* aJsonObject, TJsonPersist* aOwner)
    : TCustomJsonProxy(aOwner), fJsonObject(aJsonObject)
{}

TJsonObjectProxy* TJsonObjectProxy::Create(TJSONObject* aJsonObject, TJsonPersist* aOwner)
{
    if (!aJsonObject || !aOwner)
        return nullptr;
    return aOwner->Own(std::unique_ptr<TJsonObjectProxy>(new TJsonObjectProxy(aJsonObject, aOwner)));
}

int TJsonObjectProxy::Count() const
{
    return fJsonObject->Count();
}

TJsonObjectProxy* TJsonObjectProxy::AddObject(const QString& aName)
{
    auto* added = fJsonObject->AddPair(aName, std::make_unique<TJSONObject>());
    return Create(added->AsObject(), fJsonPersist);
}

TJsonArrayProxy* TJsonObjectProxy::AddArray(const QString& aName)
{
    auto* added = fJsonObject->AddPair(aName, std::make_unique<TJSONArray>());
    return TJsonArrayProxy::Create(added->AsArray(), fJsonPersist);
}

namespace {

// The value as JSON; none (noted) when an interceptor refuses it.
template <class F>
std::unique_ptr<TJSONValue> toJsonNoted(TJsonPersist& persist, const QString& what, F toJson)
{
    try {
        return toJson();
    } catch (const EConvertError& e) {
        persist.Diagnostics().Add(what + QStringLiteral(": ") + e.Message() +
                                  QStringLiteral("; not written"));
        return nullptr;
    }
}

} // namespace

void TJsonObjectProxy::AddValue(const QString& aName, const TValue& aValue,
                                const TMemberInfo* aFieldOrProperty)
{
    AddJsonValue(aName, toJsonNoted(*fJsonPersist, aName,
                                    [&] { return fJsonPersist->_ValueToJson(aValue, aFieldOrProperty); }));
}

void TJsonObjectProxy::addMemberValue(const QString& aName, const TMemberInfo& aMember, const void* aOwner)
{
    AddJsonValue(aName, toJsonNoted(*fJsonPersist, aName,
                                    [&] { return fJsonPersist->_MemberToJson(aMember, aOwner); }));
}

void TJsonObjectProxy::AddJsonValue(const QString& aName, std::unique_ptr<TJSONValue> aValue)
{
    if (aName.isEmpty() || !aValue)
        return;
    fJsonObject->AddPair(aName, std::move(aValue));
}

void TJsonObjectProxy::AddTypeName(const TTypeInfo* aRttiType)
{
    if (aRttiType)
        AddJsonValue(cTypeKey, std::make_unique<TJSONString>(aRttiType->QualifiedName()));
}

void TJsonObjectProxy::AddTypeName(const TClassInfo* aClass)
{
    if (aClass)
        AddJsonValue(cTypeKey, std::make_unique<TJSONString>(aClass->QualifiedName()));
}

TJsonObjectProxy* TJsonObjectProxy::GetObject(const QString& aName)
{
    TJSONValue* value = fJsonObject->GetValue(aName);
    return value && value->IsObject() ? Create(value->AsObject(), fJsonPersist) : nullptr;
}

TJsonArrayProxy* TJsonObjectProxy::GetArray(const QString& aName)
{
    TJSONValue* value = fJsonObject->GetValue(aName);
    return value && value->IsArray() ? TJsonArrayProxy::Create(value->AsArray(), fJsonPersist) : nullptr;
}

const TJSONValue* TJsonObjectProxy::GetJsonValue(const QString& aName) const
{
    return fJsonObject->GetValue(aName);
}

std::pair<QString, const TJSONValue*> TJsonObjectProxy::GetJsonPair(int aIndex) const
{
    if (aIndex < 0 || aIndex >= fJsonObject->Count())
        return {QString(), nullptr};
    const TJSONPair& pair = fJsonObject->Pair(aIndex);
    return {pair.key, pair.value.get()};
}

namespace {

// A member converted by the context's rules; false (noted) when it is malformed.
bool convertNoted(TJsonPersist& persist, const TJSONValue* json, const TTypeInfo* type, const QString& what,
                  TValue& value)
{
    try {
        value = persist._JsonToValue(json, type, nullptr);
        return true;
    } catch (const EConvertError& e) {
        persist.Diagnostics().Add(what + QStringLiteral(": ") + e.Message());
        value = TValue();
        return false;
    }
}

} // namespace

bool TJsonObjectProxy::GetValue(const QString& aName, const TTypeInfo* aType, TValue& aValue)
{
    aValue = TValue();
    const TJSONValue* json = fJsonObject->GetValue(aName);
    return json && convertNoted(*fJsonPersist, json, aType, aName, aValue);
}

TValue TJsonObjectProxy::GetValueOrDefault(const QString& aName, const TTypeInfo* aType)
{
    return GetValueOrDefault(aName, aType, TValue::Zero(aType));
}

TValue TJsonObjectProxy::GetValueOrDefault(const QString& aName, const TTypeInfo* aType,
                                           const TValue& aDefault)
{
    TValue value;
    return GetValue(aName, aType, value) ? value : aDefault;
}

const TTypeInfo* TJsonObjectProxy::GetTypeName(const TTypeInfo* aFallbackValue) const
{
    const TJSONValue* member = fJsonObject->GetValue(cTypeKey);
    if (!member || !member->IsString() || member->Value().isEmpty())
        return aFallbackValue;
    const TTypeInfo* type = reflection::FindType(fJsonPersist->_MapTypeName(member->Value()));
    return type ? type : aFallbackValue;
}

const TClassInfo* TJsonObjectProxy::GetTypeAsClass(const TClassInfo* aFallbackValue) const
{
    const TTypeInfo* type = GetTypeName(aFallbackValue ? aFallbackValue->AsType() : nullptr);
    const TClassInfo* found = type ? type->ClassInfo() : nullptr;
    return found ? found : aFallbackValue;
}

const TClassInfo* TJsonObjectProxy::classForCreation(const TClassInfo* aDeclared, QString* aReason) const
{
    const TJSONValue* member = fJsonObject->GetValue(cTypeKey);
    if (!member || !member->IsString() || member->Value().isEmpty())
        return aDeclared;
    const QString name = fJsonPersist->_MapTypeName(member->Value());
    const TClassInfo* found = reflection::FindClass(name);
    if (!found) {
        *aReason = QStringLiteral("\"@Type\" names the unknown class %1").arg(name);
        return nullptr;
    }
    if (!found->InheritsFrom(aDeclared)) {
        *aReason = QStringLiteral("\"@Type\" names %1, which is no %2").arg(name, aDeclared->QualifiedName());
        return nullptr;
    }
    return found;
}

bool TJsonObjectProxy::TEnumerator::DoMoveNext()
{
    const int count = fJsonObject ? fJsonObject->Count() : 0;
    if (fIndex >= count)
        return false;
    ++fIndex;
    return fIndex < count;
}

const TJSONValue* TJsonObjectProxy::TEnumerator::DoGetCurrent() const
{
    if (!fJsonObject || fIndex < 0 || fIndex >= fJsonObject->Count())
        return nullptr;
    return fJsonObject->Pair(fIndex).value.get();
}

// ---- array proxy ---------------------------------------------------------------

TJsonArrayProxy::TJsonArrayProxy(TJSONArray* aJsonArray, TJsonPersist* aOwner)
    : TCustomJsonProxy(aOwner), fJsonArray(aJsonArray)
{}

TJsonArrayProxy* TJsonArrayProxy::Create(TJSONArray* aJsonArray, TJsonPersist* aOwner)
{
    if (!aJsonArray || !aOwner)
        return nullptr;
    return aOwner->Own(std::unique_ptr<TJsonArrayProxy>(new TJsonArrayProxy(aJsonArray, aOwner)));
}

int TJsonArrayProxy::Count() const
{
    return fJsonArray->Count();
}

TJsonObjectProxy* TJsonArrayProxy::AddObject()
{
    return TJsonObjectProxy::Create(fJsonArray->Add(std::make_unique<TJSONObject>())->AsObject(),
                                    fJsonPersist);
}

TJsonArrayProxy* TJsonArrayProxy::AddArray()
{
    return Create(fJsonArray->Add(std::make_unique<TJSONArray>())->AsArray(), fJsonPersist);
}

void TJsonArrayProxy::AddValue(const TValue& aValue, const TMemberInfo* aFieldOrProperty)
{
    AddJsonValue(toJsonNoted(*fJsonPersist, QStringLiteral("[%1]").arg(Count()),
                             [&] { return fJsonPersist->_ValueToJson(aValue, aFieldOrProperty); }));
}

void TJsonArrayProxy::AddJsonValue(std::unique_ptr<TJSONValue> aValue)
{
    fJsonArray->Add(std::move(aValue));
}

std::vector<TJsonObjectProxy*> TJsonArrayProxy::GetObjects()
{
    std::vector<TJsonObjectProxy*> proxies;
    for (int i = 0; i < fJsonArray->Count(); ++i) {
        if (TJSONObject* object = fJsonArray->Get(i)->AsObject())
            proxies.push_back(TJsonObjectProxy::Create(object, fJsonPersist));
    }
    return proxies;
}

TJsonObjectProxy* TJsonArrayProxy::GetObject(int aIndex)
{
    if (aIndex < 0 || aIndex >= fJsonArray->Count())
        return nullptr;
    TJSONObject* object = fJsonArray->Get(aIndex)->AsObject();
    return object ? TJsonObjectProxy::Create(object, fJsonPersist) : nullptr;
}

const TJSONValue* TJsonArrayProxy::GetJsonValue(int aIndex) const
{
    if (aIndex < 0 || aIndex >= fJsonArray->Count())
        return nullptr;
    return fJsonArray->Get(aIndex);
}

bool TJsonArrayProxy::GetValue(int aIndex, const TTypeInfo* aType, TValue& aValue)
{
    aValue = TValue();
    const TJSONValue* json = GetJsonValue(aIndex);
    return json && convertNoted(*fJsonPersist, json, aType, QStringLiteral("[%1]").arg(aIndex), aValue);
}

TValue TJsonArrayProxy::GetValueOrDefault(int aIndex, const TTypeInfo* aType)
{
    return GetValueOrDefault(aIndex, aType, TValue::Zero(aType));
}

TValue TJsonArrayProxy::GetValueOrDefault(int aIndex, const TTypeInfo* aType, const TValue& aDefault)
{
    TValue value;
    return GetValue(aIndex, aType, value) ? value : aDefault;
}

bool TJsonArrayProxy::TEnumerator::DoMoveNext()
{
    const int count = fJsonArray ? fJsonArray->Count() : 0;
    if (fIndex >= count)
        return false;
    ++fIndex;
    return fIndex < count;
}

const TJSONValue* TJsonArrayProxy::TEnumerator::DoGetCurrent() const
{
    if (!fJsonArray || fIndex < 0 || fIndex >= fJsonArray->Count())
        return nullptr;
    return fJsonArray->Get(fIndex);
}

} // namespace persistence::gen1
