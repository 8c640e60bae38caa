// The exports of kw.print: the caller's stream read and written through its callbacks, the
// registry started on the first call and torn down when the library is unloaded, and every
// failure inside turned into a result code.
#include "reportlib/kw_print.h"

#include "reportlib/engine/report_error.h"
#include "reportlib/print/custom_print_module.h"
#include "reportlib/print/module_registry.h"

#include <QByteArray>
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

template <class F> int32_t guarded(F&& f)
{
    try {
        return f();
    } catch (...) {
        return KWP_ENGINE_FAILURE;
    }
}

// A registry operation on the bytes of a data stream; a null stream stays null.
int32_t withData(const KwpStream* stream, int (TModuleRegistry::*operation)(const QByteArray*))
{
    return guarded([&] {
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
    return withData(stream, &TModuleRegistry::AssignStaticValues);
}

KWP_EXPORT int32_t CreatePipelines(const KwpStream* stream)
{
    return withData(stream, &TModuleRegistry::CreatePipelines);
}

KWP_EXPORT int32_t GetReport(const KwpStream* stream)
{
    return guarded([&] {
        if (!stream)
            return int(KWP_REPORT_NO_STREAM);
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
    return guarded([&] {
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
    return guarded([&] {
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
    return guarded([&] {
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

KWP_EXPORT void KwpFree(void* text)
{
    std::free(text);
}

} // extern "C"
