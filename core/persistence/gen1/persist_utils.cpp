// Object, JSON-object and Base64 class operations of the first generation.
#include "core/persistence/gen1/persist_utils.h"

#include "core/fileio/atomic_file.h"
#include "core/persistence/envelope.h"
#include "core/persistence/gen1/json_persist.h"
#include "core/persistence/gen1/json_printer.h"
#include "core/persistence/gen1/json_proxy.h"
#include "core/persistence/json_parser.h"
#include "core/persistence/json_text.h"
#include "core/persistence/json_value.h"

#include <QFile>
#include <QFileInfo>

namespace persistence::gen1 {

namespace {

// Opens the file for reading; false, with why (missing, a folder, no permission), when it cannot.
bool openForReading(QFile& file, QString* error)
{
    if (!QFileInfo(file.fileName()).isDir() && file.open(QIODevice::ReadOnly))
        return true;
    if (error) {
        *error = fileio::ReadFailureText(file.fileName());
        if (error->isEmpty())
            *error = fileio::FailureText(fileio::TFailureText::NotReadable);
    }
    return false;
}

bool validSaveOptions(const TPersistSaveOptions& options)
{
    return ValidSaveOptionBytes(options.Compression, options.Text);
}

void takeDiagnostics(const TJsonPersist& persist, TPersistDiagnostics* target)
{
    if (!target)
        return;
    for (const QString& message : persist.Diagnostics().Messages())
        target->Add(message);
}

void mapInto(TJsonObjectProxy* proxy, const TObjectRef& object, const TPersistInstanceOptions& options,
             TPersistInstanceBehavior behavior)
{
    switch (behavior) {
    case pibObject:
        proxy->AddInstanceValues(object, options);
        break;
    case pibList:
        proxy->AddListInstanceValues(object);
        break;
    case pibObjectList:
        proxy->AddObjectListInstanceValues(object, options);
        break;
    }
}

void mapFrom(TJsonObjectProxy* proxy, const TObjectRef& object, const TPersistInstanceOptions& options,
             TPersistInstanceBehavior behavior)
{
    switch (behavior) {
    case pibObject:
        proxy->SetInstanceValues(object, options);
        break;
    case pibList:
        proxy->SetListInstanceValues(object, false);
        break;
    case pibObjectList:
        proxy->SetObjectListInstanceValues(object, options, false);
        break;
    }
}

} // namespace

// ---- objects -----------------------------------------------------------------

void TPersistUtils::Object_ToJson(const TObjectRef& aObject, TJSONObject* aJsonObject,
                                  const TPersistInstanceOptions& aInstanceOptions,
                                  TPersistInstanceBehavior aBehavior, TPersistDiagnostics* aDiagnostics)
{
    if (!aJsonObject)
        return;
    TJsonPersist persist;
    mapInto(persist.SetRootObject(aJsonObject), aObject, aInstanceOptions, aBehavior);
    takeDiagnostics(persist, aDiagnostics);
}

QString TPersistUtils::Object_ToJson(const TObjectRef& aObject,
                                     const TPersistInstanceOptions& aInstanceOptions,
                                     const TPersistSaveOptions& aSaveOptions,
                                     TPersistInstanceBehavior aBehavior, TPersistDiagnostics* aDiagnostics)
{
    TJSONObject json;
    Object_ToJson(aObject, &json, aInstanceOptions, aBehavior, aDiagnostics);
    return _JsonObjectToString(&json, aSaveOptions.Text);
}

bool TPersistUtils::Object_SaveToStream(const TObjectRef& aObject, QIODevice* aStream,
                                        const TPersistInstanceOptions& aInstanceOptions,
                                        const TPersistSaveOptions& aSaveOptions,
                                        TPersistInstanceBehavior aBehavior, TPersistDiagnostics* aDiagnostics)
{
    TJSONObject json;
    Object_ToJson(aObject, &json, aInstanceOptions, aBehavior, aDiagnostics);
    return Json_SaveToStream(&json, aStream, aSaveOptions);
}

bool TPersistUtils::Object_SaveToFile(const TObjectRef& aObject, const QString& aFileName,
                                      const TPersistInstanceOptions& aInstanceOptions,
                                      const TPersistSaveOptions& aSaveOptions,
                                      TPersistInstanceBehavior aBehavior, TPersistDiagnostics* aDiagnostics,
                                      QString* aError)
{
    TJSONObject json;
    Object_ToJson(aObject, &json, aInstanceOptions, aBehavior, aDiagnostics);
    return Json_SaveToFile(&json, aFileName, aSaveOptions, aError);
}

bool TPersistUtils::Object_LoadFromJson(const TJSONObject* aJsonObject, const TObjectRef& aTarget,
                                        const TPersistInstanceOptions& aInstanceOptions,
                                        TPersistInstanceBehavior aBehavior, TPersistDiagnostics* aDiagnostics)
{
    if (!aJsonObject)
        return false;
    TJsonPersist persist;
    // The walk only reads the document.
    mapFrom(persist.SetRootObject(const_cast<TJSONObject*>(aJsonObject)), aTarget, aInstanceOptions,
            aBehavior);
    takeDiagnostics(persist, aDiagnostics);
    return true;
}

bool TPersistUtils::Object_LoadFromJson(const QString& aJsonText, const TObjectRef& aTarget,
                                        const TPersistInstanceOptions& aInstanceOptions,
                                        TPersistInstanceBehavior aBehavior, TPersistDiagnostics* aDiagnostics)
{
    const auto json = _TryParseJsonObject(aJsonText);
    return json && Object_LoadFromJson(json.get(), aTarget, aInstanceOptions, aBehavior, aDiagnostics);
}

bool TPersistUtils::Object_LoadFromStream(QIODevice* aStream, const TObjectRef& aTarget,
                                          const TPersistInstanceOptions& aInstanceOptions,
                                          TPersistInstanceBehavior aBehavior,
                                          TPersistDiagnostics* aDiagnostics)
{
    std::unique_ptr<TJSONObject> json;
    return Json_LoadFromStream(aStream, json) &&
           Object_LoadFromJson(json.get(), aTarget, aInstanceOptions, aBehavior, aDiagnostics);
}

bool TPersistUtils::Object_LoadFromFile(const QString& aFileName, const TObjectRef& aTarget,
                                        const TPersistInstanceOptions& aInstanceOptions,
                                        TPersistInstanceBehavior aBehavior, TPersistDiagnostics* aDiagnostics)
{
    std::unique_ptr<TJSONObject> json;
    return Json_LoadFromFile(aFileName, json) &&
           Object_LoadFromJson(json.get(), aTarget, aInstanceOptions, aBehavior, aDiagnostics);
}

// ---- JSON objects in the envelope --------------------------------------------------

bool TPersistUtils::Json_SaveToStream(const TJSONObject* aJsonObject, QIODevice* aStream,
                                      const TPersistSaveOptions& aSaveOptions)
{
    if (!aJsonObject || !aStream || !validSaveOptions(aSaveOptions))
        return false;
    // The text of _JsonObjectToString, printed as UTF-8 straight into the envelope.
    TJsonEnvelopeWriter writer(*aStream, aSaveOptions.Compression);
    return detail::PrintJsonDocumentUtf8(aJsonObject, aSaveOptions.Text == psoPrettyPrint, true, false,
                                         [&writer](QByteArrayView piece) { return writer.Write(piece); }) &&
           writer.Finish();
}

bool TPersistUtils::Json_SaveToStream(const TJsonObjectProxy* aProxy, QIODevice* aStream,
                                      const TPersistSaveOptions& aSaveOptions)
{
    return aProxy && Json_SaveToStream(aProxy->JsonObject(), aStream, aSaveOptions);
}

bool TPersistUtils::Json_SaveToFile(const TJSONObject* aJsonObject, const QString& aFileName,
                                    const TPersistSaveOptions& aSaveOptions, QString* aError)
{
    return SaveJsonObjectFile(
        aFileName, aJsonObject != nullptr, validSaveOptions(aSaveOptions),
        [&](QIODevice& file) { return Json_SaveToStream(aJsonObject, &file, aSaveOptions); }, aError);
}

bool TPersistUtils::Json_SaveToFile(const TJsonObjectProxy* aProxy, const QString& aFileName,
                                    const TPersistSaveOptions& aSaveOptions, QString* aError)
{
    return Json_SaveToFile(aProxy ? aProxy->JsonObject() : nullptr, aFileName, aSaveOptions, aError);
}

bool TPersistUtils::Json_LoadFromStream(QIODevice* aStream, std::unique_ptr<TJSONObject>& aJsonObject,
                                        QString* aError)
{
    aJsonObject.reset();
    const QString text = _LoadJsonString(aStream, aError);
    if (!text.isEmpty())
        aJsonObject = _TryParseJsonObject(text, aError);
    return aJsonObject != nullptr;
}

bool TPersistUtils::Json_LoadFromStream(QIODevice* aStream, TJsonPersist* aJsonPersist,
                                        TJsonObjectProxy*& aProxy, QString* aError)
{
    aProxy = nullptr;
    std::unique_ptr<TJSONObject> json;
    if (!aJsonPersist || !Json_LoadFromStream(aStream, json, aError))
        return false;
    aProxy = aJsonPersist->AdoptRootObject(std::move(json));
    return true;
}

bool TPersistUtils::Json_LoadFromFile(const QString& aFileName, std::unique_ptr<TJSONObject>& aJsonObject,
                                      QString* aError)
{
    aJsonObject.reset();
    QFile file(aFileName);
    if (!openForReading(file, aError))
        return false;
    return Json_LoadFromStream(&file, aJsonObject, aError);
}

bool TPersistUtils::Json_LoadFromFile(const QString& aFileName, TJsonPersist* aJsonPersist,
                                      TJsonObjectProxy*& aProxy, QString* aError)
{
    aProxy = nullptr;
    QFile file(aFileName);
    if (!openForReading(file, aError))
        return false;
    return Json_LoadFromStream(&file, aJsonPersist, aProxy, aError);
}

QString TPersistUtils::_LoadJsonString(QIODevice* aStream, QString* aError)
{
    if (!aStream)
        return QString();
    if (_IsCompressed(aStream, false)) {
        // Text that merely starts with the marker's bytes is read as plain text; otherwise the reason
        // is the compressed text's.
        QString inflateError;
        QString text = InflateRestToText(*aStream, &inflateError);
        if (text.isEmpty())
            text = ReadAllAsText(*aStream);
        if (text.isEmpty() && aError)
            *aError = inflateError.isEmpty() ? QStringLiteral("the text is empty") : inflateError;
        return text;
    }
    QString readError;
    QString text = ReadAllAsText(*aStream, &readError);
    if (text.isEmpty() && aError)
        *aError = readError.isEmpty() ? QStringLiteral("the text is empty") : readError;
    return text;
}

QString TPersistUtils::_LoadJsonString(const QString& aFileName)
{
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return _LoadJsonString(&file);
}

bool TPersistUtils::_IsCompressed(QIODevice* aStream, bool aResetPosition)
{
    // Below five bytes there is no room for the marker and a zlib stream.
    if (!aStream || aStream->size() < 5)
        return false;
    const bool compressed = ReadMarker(*aStream);
    if (aResetPosition)
        aStream->seek(0);
    return compressed;
}

bool TPersistUtils::_IsCompressed(const QString& aFileName)
{
    QFile file(aFileName);
    return file.open(QIODevice::ReadOnly) && _IsCompressed(&file, true);
}

std::unique_ptr<TJSONObject> TPersistUtils::_TryParseJsonObject(const QString& aText, QString* aError)
{
    return ParseJsonObject(aText, aError);
}

QString TPersistUtils::_JsonObjectToString(const TJSONObject* aJsonObject, TPersistSaveOutput aOutput)
{
    if (aOutput != psoCompact && aOutput != psoPrettyPrint)
        return QString();
    return JsonToText(aJsonObject, aOutput == psoPrettyPrint);
}

// ---- Base64 --------------------------------------------------------------------

QString TPersistUtils::Stream_SaveToBase64String(QIODevice* aSourceStream)
{
    QByteArray bytes;
    if (!aSourceStream || !aSourceStream->seek(0) || !ReadRest(*aSourceStream, bytes))
        return QString();
    return Base64Lines(bytes);
}

bool TPersistUtils::Stream_LoadFromBase64String(const QString& aSourceBase64String, QIODevice* aTargetStream)
{
    QByteArray bytes;
    if (!aTargetStream || !DecodeBase64Lines(aSourceBase64String, bytes))
        return false;
    return aTargetStream->write(bytes) == bytes.size();
}

} // namespace persistence::gen1
