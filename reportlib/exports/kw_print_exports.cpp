// The exports of kw.print: the caller's stream read and written through its callbacks, the
// registry started on the first call and torn down when the library is unloaded, and every
// failure inside turned into a result code.
#include "reportlib/kw_print.h"

#include "reportlib/engine/report_error.h"
#include "reportlib/print/custom_print_module.h"
#include "reportlib/print/module_registry.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using reportlib::EReportError;
using reportlib::TModuleRegistry;

// Destroyed with the library's other statics when it is unloaded.
std::unique_ptr<TModuleRegistry> gRegistry;

TModuleRegistry& registry()
{
    if (!gRegistry)
        gRegistry = std::make_unique<TModuleRegistry>();
    return *gRegistry;
}

// Data streams beyond this are not report data.
constexpr int64_t cMaxStreamBytes = int64_t(1) << 30;

QByteArray readStream(const KwpStream& stream)
{
    if (!stream.size || !stream.seek || !stream.read)
        throw EReportError(QStringLiteral("the stream lacks a callback"));
    const int64_t size = stream.size(stream.context);
    if (size < 0 || size > cMaxStreamBytes)
        throw EReportError(QStringLiteral("the stream's size cannot be used"));
    if (stream.seek(stream.context, 0) != 0)
        throw EReportError(QStringLiteral("the stream cannot be positioned"));
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    int64_t done = 0;
    while (done < size) {
        const int64_t n = stream.read(stream.context, bytes.data() + done, size - done);
        if (n < 0)
            throw EReportError(QStringLiteral("the stream cannot be read"));
        if (n == 0)
            break;
        done += n;
    }
    bytes.truncate(qsizetype(done));
    return bytes;
}

void writeStream(const KwpStream& stream, const QByteArray& bytes)
{
    if (!stream.seek || !stream.write)
        throw EReportError(QStringLiteral("the stream lacks a callback"));
    if (stream.seek(stream.context, 0) != 0)
        throw EReportError(QStringLiteral("the stream cannot be positioned"));
    int64_t done = 0;
    while (done < bytes.size()) {
        const int64_t n = stream.write(stream.context, bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            throw EReportError(QStringLiteral("the stream cannot be written"));
        done += n;
    }
}

// Why the last export called failed; empty after a success. Library-wide, as all its state: the
// library is called from one thread.
QByteArray gLastError;

// The sentence for a result that an export returns without an exception.
QString resultText(const char* aExport, int aResult)
{
    switch (aResult) {
    case KWP_OK:
        return QString();
    case KWP_ENGINE_FAILURE:
        return QStringLiteral("the report engine failed");
    default:
        break;
    }
    const QString name = QString::fromLatin1(aExport);
    if (name == QLatin1String("AssignStaticValues")) {
        if (aResult == KWP_ASSIGN_NO_CHILD_LIST)
            return QStringLiteral("a module object of the data has no child list");
        if (aResult == KWP_ASSIGN_NO_LIST)
            return QStringLiteral("the stream holds no readable list");
        if (aResult == KWP_ASSIGN_NO_STREAM)
            return QStringLiteral("no stream was given");
    } else if (name == QLatin1String("CreatePipelines")) {
        if (aResult == KWP_PIPELINES_NO_CHILD_LIST)
            return QStringLiteral("a module object of the data has no child list");
        if (aResult == KWP_PIPELINES_NO_LIST)
            return QStringLiteral("the stream holds no readable list");
        if (aResult == KWP_PIPELINES_NO_STREAM)
            return QStringLiteral("no stream was given");
    } else if (name == QLatin1String("GetReport")) {
        if (aResult == KWP_REPORT_NO_MASTER)
            return QStringLiteral("the master module could not be created");
        if (aResult == KWP_REPORT_NO_STREAM)
            return QStringLiteral("no stream was given");
        if (aResult == KWP_REPORT_NO_GUI_APPLICATION)
            return QStringLiteral("the calling program has no QGuiApplication: create one (the platform "
                                  "\"offscreen\" serves without a display) before GetReport");
    } else if (name == QLatin1String("GetPictureDimensions")) {
        if (aResult == KWP_PICTURE_NOT_AN_IMAGE)
            return QStringLiteral("the component is not an image");
        if (aResult == KWP_PICTURE_NO_COMPONENT)
            return QStringLiteral("the module has no component of that name");
        if (aResult == KWP_PICTURE_NO_MODULE)
            return QStringLiteral("there is no module of that name");
    } else if (name == QLatin1String("CreateConstFile") && aResult == KWP_CONST_NO_MODULE) {
        return QStringLiteral("there is no module of that name");
    }
    return QStringLiteral("result %1").arg(aResult);
}

void setLastError(const char* aExport, const QString& aReason)
{
    gLastError = aReason.isEmpty() ? QByteArray()
                                   : QStringLiteral("%1: %2.").arg(QLatin1String(aExport), aReason).toUtf8();
}

// Runs an export: every exception becomes KWP_ENGINE_FAILURE, and the reason of a failure is kept
// for KwpLastError.
template <class F> int32_t guarded(const char* aExport, F&& f)
{
    try {
        const int32_t result = f();
        setLastError(aExport, resultText(aExport, result));
        return result;
    } catch (const EReportError& error) {
        setLastError(aExport, error.Message());
    } catch (const std::exception& error) {
        setLastError(aExport, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        setLastError(aExport, resultText(aExport, KWP_ENGINE_FAILURE));
    }
    return KWP_ENGINE_FAILURE;
}

// A registry operation on the bytes of a data stream; a null stream stays null.
int32_t withData(const char* aExport, const KwpStream* stream,
                 int (TModuleRegistry::*operation)(const QByteArray*))
{
    return guarded(aExport, [&] {
        if (!stream)
            return (registry().*operation)(nullptr);
        const QByteArray bytes = readStream(*stream);
        return (registry().*operation)(&bytes);
    });
}

} // namespace

extern "C" {

KWP_EXPORT int32_t AssignStaticValues(const KwpStream* stream)
{
    return withData("AssignStaticValues", stream, &TModuleRegistry::AssignStaticValues);
}

KWP_EXPORT int32_t CreatePipelines(const KwpStream* stream)
{
    return withData("CreatePipelines", stream, &TModuleRegistry::CreatePipelines);
}

KWP_EXPORT int32_t GetReport(const KwpStream* stream)
{
    return guarded("GetReport", [&] {
        if (!stream)
            return int(KWP_REPORT_NO_STREAM);
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return int(KWP_REPORT_NO_GUI_APPLICATION);
        QByteArray archive;
        const int result = registry().GetReport(archive);
        if (result == 0)
            writeStream(*stream, archive);
        return result;
    });
}

KWP_EXPORT int32_t GetPictureDimensions(const char* moduleName, const char* pictureName, int32_t* height,
                                        int32_t* width)
{
    return guarded("GetPictureDimensions", [&] {
        if (!height || !width)
            throw EReportError(QStringLiteral("no place for the result"));
        reportlib::TCustomPrintModule* module =
            registry().FindOrCreateModule(QString::fromUtf8(moduleName ? moduleName : ""));
        if (!module)
            return int(KWP_PICTURE_NO_MODULE);
        int h = 0;
        int w = 0;
        const int result =
            module->GetPictureDimensions(QString::fromUtf8(pictureName ? pictureName : ""), h, w);
        if (result == 0) {
            *height = h;
            *width = w;
        }
        return result;
    });
}

KWP_EXPORT int32_t CreateConstFile(const char* moduleName, const char* filePath)
{
    return guarded("CreateConstFile", [&] {
        if (!filePath)
            throw EReportError(QStringLiteral("no file path"));
        reportlib::TCustomPrintModule* module =
            registry().FindOrCreateModule(QString::fromUtf8(moduleName ? moduleName : ""));
        if (!module)
            return int(KWP_CONST_NO_MODULE);
        return module->CreateConstFile(QString::fromUtf8(filePath));
    });
}

KWP_EXPORT int32_t GetModuleList(char** moduleList)
{
    return guarded("GetModuleList", [&] {
        if (!moduleList)
            throw EReportError(QStringLiteral("no place for the result"));
        const QByteArray text = registry().ModuleList().toUtf8();
        char* copy = static_cast<char*>(std::malloc(size_t(text.size()) + 1));
        if (!copy)
            throw EReportError(QStringLiteral("out of memory"));
        std::memcpy(copy, text.constData(), size_t(text.size()) + 1);
        *moduleList = copy;
        return int(KWP_OK);
    });
}

KWP_EXPORT int32_t KwpLastError(char** message)
{
    if (!message)
        return KWP_ENGINE_FAILURE;
    char* copy = static_cast<char*>(std::malloc(size_t(gLastError.size()) + 1));
    if (!copy)
        return KWP_ENGINE_FAILURE;
    std::memcpy(copy, gLastError.constData(), size_t(gLastError.size()) + 1);
    *message = copy;
    return KWP_OK;
}

KWP_EXPORT void KwpFree(void* text)
{
    std::free(text);
}

} // extern "C"
