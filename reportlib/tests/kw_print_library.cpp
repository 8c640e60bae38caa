// The report library loaded for tests.
#include "reportlib/tests/kw_print_library.h"

#include <QFile>

#include <cstdio>

namespace reportlib::testing {

namespace {

QBuffer* bufferOf(void* context)
{
    return static_cast<QBuffer*>(context);
}

} // namespace

TBufferStream::TBufferStream(const QByteArray& bytes)
{
    FBuffer.setData(bytes);
    FBuffer.open(QIODevice::ReadWrite);
    FStream.context = &FBuffer;
    FStream.size = [](void* c) -> int64_t { return bufferOf(c)->size(); };
    FStream.seek = [](void* c, int64_t position) { return bufferOf(c)->seek(position) ? 0 : -1; };
    FStream.read = [](void* c, void* data, int64_t count) -> int64_t {
        return bufferOf(c)->read(static_cast<char*>(data), count);
    };
    FStream.write = [](void* c, const void* data, int64_t count) -> int64_t {
        return bufferOf(c)->write(static_cast<const char*>(data), count);
    };
}

TKwPrintLibrary::TKwPrintLibrary(const QString& templateDir)
{
    if (!templateDir.isEmpty()) {
        qputenv("KW_PRINT_TEMPLATE_DIR", templateDir.toLocal8Bit());
        FSetTemplateDir = true;
    }
    const QString copy = FCopyFolder.filePath(QStringLiteral("kw.print.so"));
    if (!FCopyFolder.isValid() || !QFile::copy(QStringLiteral(VYX_KW_PRINT_LIBRARY), copy))
        return;
    FLibrary.setFileName(copy);
    if (!FLibrary.load())
        return;
    AssignStaticValues = reinterpret_cast<KwpAssignStaticValuesFn>(FLibrary.resolve("AssignStaticValues"));
    CreatePipelines = reinterpret_cast<KwpCreatePipelinesFn>(FLibrary.resolve("CreatePipelines"));
    GetReport = reinterpret_cast<KwpGetReportFn>(FLibrary.resolve("GetReport"));
    GetPictureDimensions =
        reinterpret_cast<KwpGetPictureDimensionsFn>(FLibrary.resolve("GetPictureDimensions"));
    CreateConstFile = reinterpret_cast<KwpCreateConstFileFn>(FLibrary.resolve("CreateConstFile"));
    GetModuleList = reinterpret_cast<KwpGetModuleListFn>(FLibrary.resolve("GetModuleList"));
    KwpLastError = reinterpret_cast<KwpLastErrorFn>(FLibrary.resolve("KwpLastError"));
    KwpFree = reinterpret_cast<KwpFreeFn>(FLibrary.resolve("KwpFree"));
}

QString TKwPrintLibrary::LastError()
{
    char* text = nullptr;
    if (KwpLastError(&text) != KWP_OK)
        return QStringLiteral("(no reason given)");
    const QString reason = QString::fromUtf8(text);
    KwpFree(text);
    return reason;
}

int ReportWithoutGuiApplication()
{
    TKwPrintLibrary library;
    if (!library.IsLoaded())
        return 1;
    TBufferStream stream;
    const int result = library.GetReport(stream.get());
    std::printf("%d %s\n", result, qPrintable(library.LastError()));
    return stream.Bytes().isEmpty() ? 0 : 2;
}

TKwPrintLibrary::~TKwPrintLibrary()
{
    FLibrary.unload();
    if (FSetTemplateDir)
        qunsetenv("KW_PRINT_TEMPLATE_DIR");
}

QByteArray TKwPrintLibrary::Report(const QByteArray& statics, const QByteArray& pipelines, int* result)
{
    TBufferStream staticStream(statics);
    TBufferStream pipelineStream(pipelines);
    TBufferStream reportStream;
    int code = AssignStaticValues(staticStream.get());
    if (code == 0)
        code = CreatePipelines(pipelineStream.get());
    if (code == 0)
        code = GetReport(reportStream.get());
    if (result)
        *result = code;
    return code == 0 ? reportStream.Bytes() : QByteArray();
}

} // namespace reportlib::testing
