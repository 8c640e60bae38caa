// The first generation's typed-value rules: a value of any persistent type to a
// JSON value and back.
#include "core/persistence/gen1/attributes.h"
#include "core/persistence/gen1/interceptors.h"
#include "core/persistence/gen1/json_persist.h"
#include "core/persistence/json_value.h"
#include "core/persistence/reflection.h"

#include <cmath>
#include <limits>

namespace persistence::gen1 {

namespace {

// The first generation writes milliseconds after a colon: "hh:nn:ss:zzz".
const QChar cMillisecondSeparator = QLatin1Char(':');

QString shortText(const TJSONValue* value)
{
    const QString text = value->Value();
    return text.size() > 40 ? text.left(40) + QStringLiteral("...") : text;
}

[[noreturn]] void refuse(const TJSONValue* value, const TTypeInfo* type, const QString& reason)
{
    throw EConvertError(
        QStringLiteral("\"%1\" is no %2: %3").arg(shortText(value), type->QualifiedName(), reason));
}

std::unique_ptr<TJSONValue> floatToJson(const TTypeInfo* type, double value)
{
    if (!std::isfinite(value))
        return std::make_unique<TJSONNull>();
    QString text;
    if (type->Special() == TSpecialType::stDate)
        text = DateText(value);
    else if (type->Special() == TSpecialType::stDateTime)
        text = DateTimeText(value, cMillisecondSeparator);
    else
        return std::make_unique<TJSONNumber>(value);
    // A day number outside the years 1 to 9999 has no date text; its number keeps it.
    if (text.isEmpty())
        return std::make_unique<TJSONNumber>(value);
    return std::make_unique<TJSONString>(text);
}

QString setText(const TTypeInfo* setType, std::uint64_t bits, TPersistDiagnostics& diagnostics)
{
    const TTypeInfo* element = setType->ElementType();
    QStringList names;
    for (int ordinal = 0; ordinal < 64; ++ordinal) {
        if (!((bits >> ordinal) & 1u))
            continue;
        const QString name = element->EnumName(ordinal);
        if (name.isEmpty())
            diagnostics.Add(QStringLiteral("%1: the value %2 has no identifier and is not written")
                                .arg(setType->QualifiedName())
                                .arg(ordinal));
        else
            names << name;
    }
    return QLatin1Char('[') + names.join(QLatin1Char(',')) + QLatin1Char(']');
}

std::int64_t integerFrom(const TJSONValue* json, const TTypeInfo* type)
{
    std::int64_t value = 0;
    if (!json->AsNumber()->ToInt64(value))
        refuse(json, type, QStringLiteral("not a whole number in range"));
    if (value < type->MinValue() || value > type->MaxValue())
        refuse(json, type, QStringLiteral("out of range"));
    return value;
}

std::uint64_t setFrom(const TJSONValue* json, const TTypeInfo* type, TPersistDiagnostics& diagnostics)
{
    QString text = json->Value();
    if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')) && text.size() >= 2)
        text = text.mid(1, text.size() - 2);
    std::uint64_t bits = 0;
    const TTypeInfo* element = type->ElementType();
    for (const QString& part : text.split(QLatin1Char(','))) {
        if (part.isEmpty())
            continue;
        bool found = false;
        for (const TEnumEntry& entry : element->EnumEntries()) {
            if (part.compare(entry.Name, Qt::CaseInsensitive) == 0 && entry.Value >= 0 && entry.Value < 64) {
                bits |= std::uint64_t(1) << entry.Value;
                found = true;
                break;
            }
        }
        if (!found)
            diagnostics.Add(QStringLiteral("%1: \"%2\" is no identifier of %3 and is left out")
                                .arg(type->QualifiedName(), part, element->QualifiedName()));
    }
    return bits;
}

double dateFrom(const TJSONValue* json, const TTypeInfo* type)
{
    double value = 0;
    if (json->IsString()) {
        const bool ok = type->Special() == TSpecialType::stDate ? ParseDateText(json->Value(), value)
                                                                : ParseDateTimeText(json->Value(), value);
        if (!ok)
            refuse(json, type, QStringLiteral("not a date in the form yyyy-mm-dd"));
        return value;
    }
    if (!json->AsNumber()->ToDouble(value))
        refuse(json, type, QStringLiteral("out of range"));
    return value;
}

} // namespace

std::unique_ptr<TJSONValue> TJsonPersist::_ValueToJson(const TValue& aValue,
                                                       const TMemberInfo* aFieldOrProperty)
{
    if (aValue.IsEmpty())
        return nullptr;
    return storageToJson(aValue.TypeInfo(), aValue.Data(), aFieldOrProperty, &aValue);
}

std::unique_ptr<TJSONValue> TJsonPersist::_MemberToJson(const TMemberInfo& aMember, const void* aOwner)
{
    // A field needs no copy of its value; a property has only its getter.
    if (!aMember.fGetter && aMember.fFieldAccess && aMember.Type)
        return storageToJson(aMember.Type, aMember.fFieldAccess(const_cast<void*>(aOwner)), &aMember,
                             nullptr);
    return _ValueToJson(aMember.GetValue(aOwner), &aMember);
}

std::unique_ptr<TJSONValue> TJsonPersist::storageToJson(const TTypeInfo* aType, const void* aStorage,
                                                        const TMemberInfo* aFieldOrProperty,
                                                        const TValue* aValue)
{
    switch (aType->Kind()) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
        return std::make_unique<TJSONNumber>(aType->GetOrdinal(aStorage));
    case TTypeKind::tkChar:
    case TTypeKind::tkString:
    case TTypeKind::tkVariant:
        return std::make_unique<TJSONString>(aType->GetString(aStorage));
    case TTypeKind::tkEnumeration: {
        const std::int64_t ordinal = aType->GetOrdinal(aStorage);
        if (aType->IsBoolean())
            return MakeJsonBoolean(ordinal != 0);
        const QString name = aType->EnumName(ordinal);
        if (!name.isEmpty())
            return std::make_unique<TJSONString>(name);
        // A value without identifier is kept by its number, which reads back as such.
        fDiagnostics.Add(QStringLiteral("%1: the value %2 has no identifier and is written as number")
                             .arg(aType->QualifiedName())
                             .arg(ordinal));
        return std::make_unique<TJSONNumber>(ordinal);
    }
    case TTypeKind::tkSet:
        return std::make_unique<TJSONString>(
            setText(aType, std::uint64_t(aType->GetOrdinal(aStorage)), fDiagnostics));
    case TTypeKind::tkFloat:
        return floatToJson(aType, aType->GetFloat(aStorage));
    case TTypeKind::tkArray:
    case TTypeKind::tkDynArray: {
        auto array = std::make_unique<TJSONArray>();
        void* data = const_cast<void*>(aStorage);
        const TTypeInfo* element = aType->ElementType();
        for (int i = 0, n = aType->Length(data); i < n; ++i)
            array->Add(storageToJson(element, aType->Element(data, i), aFieldOrProperty, nullptr));
        return array;
    }
    case TTypeKind::tkRecord: {
        if (const TRecordInterceptorClass interceptor = FindRecordInterceptor(aType, aFieldOrProperty))
            return interceptor(*this)->RecordToJson(aValue ? *aValue : aType->ReadValue(aStorage),
                                                    aFieldOrProperty);
        auto object = std::make_unique<TJSONObject>();
        for (const TMemberInfo& field : aType->RecordFields()) {
            if (FindAttribute<DoNotPersist>(field.Attributes))
                continue;
            object->AddPair(field.Name, _MemberToJson(field, aStorage));
        }
        return object;
    }
    case TTypeKind::tkClass:
    case TTypeKind::tkUnknown:
        break;
    }
    return nullptr;
}

namespace {

// The types whose values jsonToStorage converts: the plain scalars. Doubles only among the
// floating-point types: a Single may overflow when stored, which must be refused before.
bool convertsInStorage(const TTypeInfo* type)
{
    switch (type->Kind()) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
    case TTypeKind::tkChar:
    case TTypeKind::tkString:
    case TTypeKind::tkVariant:
    case TTypeKind::tkEnumeration:
        return true;
    case TTypeKind::tkFloat:
        return type == TypeOf<double>();
    default:
        return false;
    }
}

} // namespace

TJsonPersist::TStored TJsonPersist::jsonToStorage(const TJSONValue* aJsonValue, const TTypeInfo* aType,
                                                  void* aStorage)
{
    const bool isNumber = aJsonValue->IsNumber();
    const bool isString = aJsonValue->IsString();
    // Every refusal comes before the storage is written.
    switch (aType->Kind()) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
        if (!isNumber)
            return TStored::sMismatch;
        aType->SetOrdinal(aStorage, integerFrom(aJsonValue, aType));
        return TStored::sWritten;
    case TTypeKind::tkChar: {
        if (!isNumber && !isString)
            return TStored::sMismatch;
        const QString text = aJsonValue->Value();
        if (text.size() > 1)
            refuse(aJsonValue, aType, QStringLiteral("more than one character"));
        aType->SetString(aStorage, text);
        return TStored::sWritten;
    }
    case TTypeKind::tkString:
    case TTypeKind::tkVariant:
        if (!isNumber && !isString)
            return TStored::sMismatch;
        aType->SetString(aStorage, isString ? static_cast<const TJSONString*>(aJsonValue)->Text()
                                            : aJsonValue->Value());
        return TStored::sWritten;
    case TTypeKind::tkEnumeration: {
        if (aType->IsBoolean()) {
            if (aJsonValue->Kind() != TJSONKind::jkTrue && aJsonValue->Kind() != TJSONKind::jkFalse)
                return TStored::sMismatch;
            aType->SetOrdinal(aStorage, aJsonValue->Kind() == TJSONKind::jkTrue ? 1 : 0);
            return TStored::sWritten;
        }
        if (isNumber) {
            std::int64_t ordinal = 0;
            if (!aJsonValue->AsNumber()->ToInt64(ordinal) || aType->EnumName(ordinal).isEmpty())
                refuse(aJsonValue, aType, QStringLiteral("no value of the enumeration"));
            aType->SetOrdinal(aStorage, ordinal);
            return TStored::sWritten;
        }
        if (isString) {
            const QString& text = static_cast<const TJSONString*>(aJsonValue)->Text();
            for (const TEnumEntry& entry : aType->EnumEntries()) {
                if (text.compare(entry.Name, Qt::CaseInsensitive) == 0) {
                    aType->SetOrdinal(aStorage, entry.Value);
                    return TStored::sWritten;
                }
            }
            refuse(aJsonValue, aType, QStringLiteral("no identifier of the enumeration"));
        }
        return TStored::sMismatch;
    }
    case TTypeKind::tkFloat: {
        if (aType != TypeOf<double>())
            return TStored::sOther;
        if (!isNumber)
            return TStored::sMismatch;
        double value = 0;
        if (!aJsonValue->AsNumber()->ToDouble(value))
            refuse(aJsonValue, aType, QStringLiteral("out of range"));
        aType->SetFloat(aStorage, value);
        return TStored::sWritten;
    }
    default:
        return TStored::sOther;
    }
}

bool TJsonPersist::_JsonToMember(const TJSONValue* aJsonValue, const TMemberInfo& aMember, void* aOwner)
{
    if (aJsonValue && !aMember.fSetter && aMember.fFieldAccess && aMember.Type &&
        convertsInStorage(aMember.Type)) {
        switch (jsonToStorage(aJsonValue, aMember.Type, aMember.fFieldAccess(aOwner))) {
        case TStored::sWritten:
            return true;
        case TStored::sMismatch:
            return aMember.SetValue(aOwner, TValue::Zero(aMember.Type));
        case TStored::sOther:
            break;
        }
    }
    const TValue value = _JsonToValue(aJsonValue, aMember.Type, &aMember);
    // A value of another JSON kind resets the member to its zero value.
    return aMember.SetValue(aOwner, value.IsEmpty() ? TValue::Zero(aMember.Type) : value);
}

TValue TJsonPersist::_JsonToValue(const TJSONValue* aJsonValue, const TTypeInfo* aType,
                                  const TMemberInfo* aFieldOrProperty)
{
    if (!aJsonValue || !aType)
        return TValue();
    if (convertsInStorage(aType)) {
        TValue result = TValue::Zero(aType);
        switch (jsonToStorage(aJsonValue, aType, result.MutableData())) {
        case TStored::sWritten:
            return result;
        case TStored::sMismatch:
            return TValue();
        case TStored::sOther:
            break;
        }
    }
    const bool isNumber = aJsonValue->IsNumber();
    const bool isString = aJsonValue->IsString();
    switch (aType->Kind()) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
    case TTypeKind::tkChar:
    case TTypeKind::tkString:
    case TTypeKind::tkVariant:
    case TTypeKind::tkEnumeration:
        break; // converted above
    case TTypeKind::tkSet:
        if (!isString)
            return TValue();
        return TValue::FromOrdinal(aType, std::int64_t(setFrom(aJsonValue, aType, fDiagnostics)));
    case TTypeKind::tkFloat: {
        const TSpecialType special = aType->Special();
        if (special == TSpecialType::stDate || special == TSpecialType::stDateTime) {
            if (!isString && !isNumber)
                return TValue();
            return TValue::FromFloat(aType, dateFrom(aJsonValue, aType));
        }
        if (!isNumber)
            return TValue();
        double value = 0;
        if (!aJsonValue->AsNumber()->ToDouble(value))
            refuse(aJsonValue, aType, QStringLiteral("out of range"));
        const TValue result = TValue::FromFloat(aType, value);
        if (!std::isfinite(result.AsFloat()))
            refuse(aJsonValue, aType, QStringLiteral("out of range"));
        return result;
    }
    case TTypeKind::tkArray:
    case TTypeKind::tkDynArray: {
        const TJSONArray* array = aJsonValue->AsArray();
        if (!array)
            return TValue();
        TValue result = TValue::Zero(aType);
        void* data = result.MutableData();
        if (!aType->SetLength(data, array->Count()))
            refuse(aJsonValue, aType,
                   QStringLiteral("%1 elements for an array of %2")
                       .arg(array->Count())
                       .arg(aType->StaticLength()));
        const TTypeInfo* element = aType->ElementType();
        for (int i = 0; i < array->Count(); ++i) {
            TValue item = _JsonToValue(array->Get(i), element, aFieldOrProperty);
            element->WriteValue(aType->Element(data, i), item.IsEmpty() ? TValue::Zero(element) : item);
        }
        return result;
    }
    case TTypeKind::tkRecord: {
        if (const TRecordInterceptorClass interceptor = FindRecordInterceptor(aType, aFieldOrProperty))
            return interceptor(*this)->JsonToRecord(aJsonValue, aType, aFieldOrProperty);
        const TJSONObject* object = aJsonValue->AsObject();
        if (!object)
            return TValue();
        TValue result = TValue::Zero(aType);
        void* data = result.MutableData();
        for (const TMemberInfo& field : aType->RecordFields()) {
            const TJSONValue* member = object->GetValue(field.Name);
            if (!member || FindAttribute<DoNotPersist>(field.Attributes))
                continue;
            const TValue item = _JsonToValue(member, field.Type, &field);
            field.SetValue(data, item.IsEmpty() ? TValue::Zero(field.Type) : item);
        }
        return result;
    }
    case TTypeKind::tkClass:
    case TTypeKind::tkUnknown:
        break;
    }
    return TValue();
}

} // namespace persistence::gen1
