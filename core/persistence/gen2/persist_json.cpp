// The second generation's JSON back end.
#include "core/persistence/gen2/persist_json.h"

#include "core/persistence/envelope.h"
#include "core/persistence/gen2/interceptors.h"
#include "core/persistence/gen2/persist.h"
#include "core/persistence/json_parser.h"
#include "core/persistence/json_text.h"
#include "core/persistence/json_value.h"

#include <QFile>

#include <cmath>

namespace persistence::gen2 {

namespace {

const QString cSortObjectKeys = QStringLiteral("SortObjectKeys");
const QString cJsonBase64Preamble = QStringLiteral("data:;base64,");

bool validSaveOptions(const TPersistSaveOptions& options)
{
    return ValidSaveOptionBytes(options.Compression, options.Text);
}

std::vector<TPersistPair> pairsInPrintOrder(const TPersistValue_Object& object)
{
    return object.GetAllPairs_Value(object.Meta_HasKey(cSortObjectKeys));
}

// The number text: all digits of an integer, else 15 significant digits. Not-a-number
// and the infinities have no JSON form and print as null.
QString numberText(const TPersistValue_Number& number)
{
    if (number.IsInteger())
        return QString::number(number.AsInt64());
    if (!std::isfinite(number.Value()))
        return QStringLiteral("null");
    return FloatToJsonText(number.Value());
}

QString binaryText(const TPersistValue_Binary& binary)
{
    return cJsonBase64Preamble + Base64Lines(binary.Value());
}

void printTree(persistence::detail::TJsonTextLayout& layout, const TPersistValue& value)
{
    if (const auto* object = dynamic_cast<const TPersistValue_Object*>(&value)) {
        const std::vector<TPersistPair> pairs = pairsInPrintOrder(*object);
        const int n = int(pairs.size());
        layout.OpenContainer(QLatin1Char('{'), n > 0);
        for (int i = 0; i < n; ++i) {
            layout.BeginItem();
            layout.Key(EscapeJsonText(pairs[std::size_t(i)].first, false));
            printTree(layout, *pairs[std::size_t(i)].second);
            layout.EndItem(i == n - 1);
        }
        layout.CloseContainer(QLatin1Char('}'), n > 0);
    } else if (const auto* array = dynamic_cast<const TPersistValue_Array*>(&value)) {
        const int n = array->Count();
        layout.OpenContainer(QLatin1Char('['), n > 0);
        for (int i = 0; i < n; ++i) {
            layout.BeginItem();
            printTree(layout, *array->Get_Value(i));
            layout.EndItem(i == n - 1);
        }
        layout.CloseContainer(QLatin1Char(']'), n > 0);
    } else if (const auto* string = dynamic_cast<const TPersistValue_String*>(&value)) {
        layout.AppendQuoted(EscapeJsonText(string->Value(), false));
    } else if (const auto* number = dynamic_cast<const TPersistValue_Number*>(&value)) {
        layout.Append(numberText(*number));
    } else if (const auto* boolean = dynamic_cast<const TPersistValue_Boolean*>(&value)) {
        layout.Append(TPersist::TUtils::String_FromBoolean(boolean->Value()));
    } else if (const auto* binary = dynamic_cast<const TPersistValue_Binary*>(&value)) {
        layout.AppendQuoted(EscapeJsonText(binaryText(*binary), false));
    } else {
        layout.Append(QStringLiteral("null"));
    }
}

} // namespace

// ---- value-tree printers and saving ------------------------------------------------------

QString detail::PrintValueTree(const TPersistValue* aValue, bool aPretty)
{
    if (!aValue)
        return QString();
    persistence::detail::TJsonTextLayout layout(aPretty);
    printTree(layout, *aValue);
    return layout.Take();
}

QString
_TPersist_Json_Abstract::PersistObject_SaveToJsonString(const TPersistValue_Object* aSourcePersistObject,
                                                        const TPersistSaveOptions& aSaveOptions)
{
    if (!aSourcePersistObject)
        return QString();
    if (aSaveOptions.Text == psoCompact)
        return TCompactPrinter(aSourcePersistObject).Print();
    if (aSaveOptions.Text == psoPrettyPrint)
        return TPrettyPrinter(aSourcePersistObject).Print();
    return QString();
}

QString _TPersist_Json_Abstract::Object_SaveToJsonString(const TObjectRef& aSourceObject,
                                                         const TPersistInstanceOptions& aInstanceOptions,
                                                         const TPersistSaveOptions& aSaveOptions,
                                                         TPersistDiagnostics* aDiagnostics) const
{
    const auto persist = MakePersist();
    TPersistValue_Object* root = mapToNewRoot(*persist, aSourceObject, aInstanceOptions, aDiagnostics);
    return PersistObject_SaveToJsonString(root, aSaveOptions);
}

bool _TPersist_Json_Abstract::PersistObject_SaveToStream(const TPersistValue_Object* aSourcePersistObject,
                                                         QIODevice* aStream,
                                                         const TPersistSaveOptions& aSaveOptions) const
{
    if (!aSourcePersistObject || !aStream || !validSaveOptions(aSaveOptions))
        return false;
    return WriteJsonEnvelope(*aStream, PersistObject_SaveToJsonString(aSourcePersistObject, aSaveOptions),
                             aSaveOptions.Compression);
}

QString _TPersist_Json_Abstract::EscapeString(const QString& aText)
{
    return EscapeJsonText(aText, false);
}

bool _TPersist_Json_Abstract::IsCompressed(QIODevice* aStream, bool aResetPosition)
{
    if (!aStream || aStream->size() - aStream->pos() < 4)
        return false;
    const qint64 start = aStream->pos();
    const bool compressed = ReadMarker(*aStream);
    if (aResetPosition)
        aStream->seek(start);
    return compressed;
}

bool _TPersist_Json_Abstract::IsCompressed(const QString& aFileName)
{
    QFile file(aFileName);
    return file.open(QIODevice::ReadOnly) && IsCompressed(&file, true);
}

// ---- document printers and the envelope -------------------------------------------------

QString detail::PrintDocument(const TJSONValue* aValue, bool aPretty)
{
    return persistence::detail::PrintJsonDocument(aValue, aPretty, false, true);
}

bool TPersist_Json::Json_SaveToStream(const TJSONObject* aJsonObject, QIODevice* aStream,
                                      const TPersistSaveOptions& aSaveOptions)
{
    if (!aJsonObject || !aStream || !validSaveOptions(aSaveOptions))
        return false;
    return WriteJsonEnvelope(*aStream, Json_SaveToString(aJsonObject, aSaveOptions),
                             aSaveOptions.Compression);
}

bool TPersist_Json::Json_SaveToFile(const TJSONObject* aJsonObject, const QString& aFileName,
                                    const TPersistSaveOptions& aSaveOptions, QString* aError)
{
    return SaveJsonObjectFile(
        aFileName, aJsonObject != nullptr, validSaveOptions(aSaveOptions),
        [&](QIODevice& file) { return Json_SaveToStream(aJsonObject, &file, aSaveOptions); }, aError);
}

QString TPersist_Json::Json_SaveToString(const TJSONObject* aJsonObject,
                                         const TPersistSaveOptions& aSaveOptions)
{
    if (!aJsonObject)
        return QString();
    if (aSaveOptions.Text == psoCompact)
        return TCompactPrinter(aJsonObject).Print();
    if (aSaveOptions.Text == psoPrettyPrint)
        return TPrettyPrinter(aJsonObject).Print();
    return QString();
}

bool TPersist_Json::Json_LoadFromStream(QIODevice* aStream, std::unique_ptr<TJSONObject>& aJsonObject)
{
    aJsonObject.reset();
    if (!aStream)
        return false;
    if (IsCompressed(aStream, false))
        aJsonObject = TryParseJsonObject(InflateRestToText(*aStream));
    if (!aJsonObject)
        aJsonObject = TryParseJsonObject(ReadAllAsText(*aStream));
    return aJsonObject != nullptr;
}

bool TPersist_Json::Json_LoadFromFile(const QString& aFileName, std::unique_ptr<TJSONObject>& aJsonObject)
{
    aJsonObject.reset();
    QFile file(aFileName);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    return Json_LoadFromStream(&file, aJsonObject);
}

bool TPersist_Json::Json_LoadFromString(const QString& aText, std::unique_ptr<TJSONObject>& aJsonObject)
{
    aJsonObject = aText.isEmpty() ? nullptr : TryParseJsonObject(aText);
    return aJsonObject != nullptr;
}

std::unique_ptr<TJSONObject> TPersist_Json::TryParseJsonObject(const QString& aText)
{
    return ParseJsonObject(aText);
}

std::unique_ptr<TJSONValue> TPersist_Json::CreateJsonBoolean(bool aValue)
{
    return MakeJsonBoolean(aValue);
}

// ---- value trees from and to documents --------------------------------------------------

bool TPersist_Json::PersistObject_LoadFromStream(QIODevice* aStream, TPersist* aPersist,
                                                 TPersistValue_Object*& aTargetPersistObject) const
{
    aTargetPersistObject = nullptr;
    std::unique_ptr<TJSONObject> json;
    if (!aPersist || !Json_LoadFromStream(aStream, json))
        return false;
    aTargetPersistObject = aPersist->CreateRootObject();
    JsonObjectToPersistObject(json.get(), aTargetPersistObject);
    return true;
}

bool TPersist_Json::PersistObject_LoadFromJsonString(const QString& aText, TPersist* aPersist,
                                                     TPersistValue_Object*& aTargetPersistObject) const
{
    aTargetPersistObject = nullptr;
    std::unique_ptr<TJSONObject> json;
    if (!aPersist || !Json_LoadFromString(aText, json))
        return false;
    aTargetPersistObject = aPersist->CreateRootObject();
    JsonObjectToPersistObject(json.get(), aTargetPersistObject);
    return true;
}

bool TPersist_Json::Object_LoadFromJsonString(const QString& aText, const TObjectRef& aTargetObject,
                                              const TPersistInstanceOptions& aInstanceOptions,
                                              TPersistDiagnostics* aDiagnostics) const
{
    const auto json = TryParseJsonObject(aText);
    return json && Object_LoadFromJsonObject(json.get(), aTargetObject, aInstanceOptions, aDiagnostics);
}

bool TPersist_Json::Object_LoadFromJsonObject(const TJSONObject* aJsonObject, const TObjectRef& aTargetObject,
                                              const TPersistInstanceOptions& aInstanceOptions,
                                              TPersistDiagnostics* aDiagnostics) const
{
    if (!aJsonObject)
        return false;
    const auto persist = MakePersist();
    TPersistValue_Object* root = persist->CreateRootObject();
    JsonObjectToPersistObject(aJsonObject, root);
    const bool loaded = persist->Object_LoadFromPersistObject(root, aTargetObject, aInstanceOptions);
    takeDiagnostics(*persist, aDiagnostics);
    return loaded;
}

void TPersist_Json::Object_SaveToJsonObject(const TObjectRef& aSourceObject, TJSONObject* aTargetJsonObject,
                                            const TPersistInstanceOptions& aInstanceOptions,
                                            TPersistDiagnostics* aDiagnostics) const
{
    if (!aTargetJsonObject)
        return;
    const auto persist = MakePersist();
    TPersistValue_Object* root = mapToNewRoot(*persist, aSourceObject, aInstanceOptions, aDiagnostics);
    PersistObjectToJsonObject(root, aTargetJsonObject);
}

namespace {

// A JSON value as a value of the tree: numbers that are whole 64-bit integers keep
// all their digits; strings with the Base64 preamble become binaries.
std::unique_ptr<TPersistValue> treeValueOf(TPersist* persist, const TJSONValue& json)
{
    switch (json.Kind()) {
    case TJSONKind::jkObject: {
        auto object = std::make_unique<TPersistValue_Object>(persist);
        TPersist_Json::JsonObjectToPersistObject(json.AsObject(), object.get());
        return object;
    }
    case TJSONKind::jkArray: {
        auto array = std::make_unique<TPersistValue_Array>(persist);
        TPersist_Json::JsonArrayToPersistArray(json.AsArray(), array.get());
        return array;
    }
    case TJSONKind::jkNumber: {
        std::int64_t integer = 0;
        if (json.AsNumber()->ToInt64(integer))
            return persist->FromInt64(integer);
        double value = 0;
        if (!json.AsNumber()->ToDouble(value)) {
            persist->Note(QString(),
                          QStringLiteral("the number %1 is out of range and read as null").arg(json.Value()));
            return persist->FromNull();
        }
        auto number = std::make_unique<TPersistValue_Number>(persist);
        number->SetValue(value);
        return number;
    }
    case TJSONKind::jkString: {
        const QString text = json.Value();
        if (!TPersist::TUtils::IsBase64String(text))
            return persist->FromString(text);
        auto binary = std::make_unique<TPersistValue_Binary>(persist);
        if (!TPersist::TUtils::LoadStreamFromBase64String(text, binary->Stream()))
            persist->Note(QString(), QStringLiteral("a binary value is no Base64 text and is read as empty"));
        return binary;
    }
    case TJSONKind::jkTrue:
    case TJSONKind::jkFalse:
        return persist->FromBoolean(json.Kind() == TJSONKind::jkTrue);
    case TJSONKind::jkNull:
        break;
    }
    return persist->FromNull();
}

std::unique_ptr<TJSONValue> jsonValueOf(const TPersistValue& value)
{
    if (const auto* object = dynamic_cast<const TPersistValue_Object*>(&value)) {
        auto json = std::make_unique<TJSONObject>();
        TPersist_Json::PersistObjectToJsonObject(object, json.get());
        return json;
    }
    if (const auto* array = dynamic_cast<const TPersistValue_Array*>(&value)) {
        auto json = std::make_unique<TJSONArray>();
        TPersist_Json::PersistArrayToJsonArray(array, json.get());
        return json;
    }
    if (const auto* string = dynamic_cast<const TPersistValue_String*>(&value))
        return std::make_unique<TJSONString>(string->Value());
    if (const auto* number = dynamic_cast<const TPersistValue_Number*>(&value)) {
        if (number->IsInteger())
            return std::make_unique<TJSONNumber>(number->AsInt64());
        if (std::isfinite(number->Value()))
            return std::make_unique<TJSONNumber>(number->Value());
        return std::make_unique<TJSONNull>();
    }
    if (const auto* boolean = dynamic_cast<const TPersistValue_Boolean*>(&value))
        return MakeJsonBoolean(boolean->Value());
    if (const auto* binary = dynamic_cast<const TPersistValue_Binary*>(&value))
        return std::make_unique<TJSONString>(binaryText(*binary));
    return std::make_unique<TJSONNull>();
}

} // namespace

void TPersist_Json::JsonObjectToPersistObject(const TJSONObject* aJsonObject,
                                              TPersistValue_Object* aPersistObject)
{
    if (!aJsonObject || !aPersistObject)
        return;
    for (int i = 0; i < aJsonObject->Count(); ++i) {
        const TJSONPair& pair = aJsonObject->Pair(i);
        aPersistObject->Add_PersistValue(pair.key, treeValueOf(aPersistObject->ParentPersist(), *pair.value));
    }
}

void TPersist_Json::JsonArrayToPersistArray(const TJSONArray* aJsonArray, TPersistValue_Array* aPersistArray)
{
    if (!aJsonArray || !aPersistArray)
        return;
    for (int i = 0; i < aJsonArray->Count(); ++i)
        aPersistArray->Add_PersistValue(treeValueOf(aPersistArray->ParentPersist(), *aJsonArray->Get(i)));
}

void TPersist_Json::PersistObjectToJsonObject(const TPersistValue_Object* aPersistObject,
                                              TJSONObject* aJsonObject)
{
    if (!aPersistObject || !aJsonObject)
        return;
    for (const TPersistPair& pair : pairsInPrintOrder(*aPersistObject))
        aJsonObject->AddPair(pair.first, jsonValueOf(*pair.second));
}

void TPersist_Json::PersistArrayToJsonArray(const TPersistValue_Array* aPersistArray, TJSONArray* aJsonArray)
{
    if (!aPersistArray || !aJsonArray)
        return;
    for (const TPersistValue* item : aPersistArray->GetAll_Value())
        aJsonArray->Add(jsonValueOf(*item));
}

std::unique_ptr<TPersist> TPersist_Json_DotNet::MakePersist() const
{
    auto persist = TPersist_Json::MakePersist();
    persist->Register_RecordInterceptor(TypeOf<QUuid>(), &NewRecordInterceptor<TGuidInterceptorDotNet>);
    return persist;
}

} // namespace persistence::gen2
