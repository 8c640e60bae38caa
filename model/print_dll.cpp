// Binding of the report library by path and export names, and the sends of a report's data.
#include "model/print_dll.h"

#include "core/objectstore/universal_list.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace model {

namespace {

// The stream version the library reads; the image is written without packing or password.
constexpr int cDataStreamVersion = 17;

QBuffer* bufferOf(void* context)
{
    return static_cast<QBuffer*>(context);
}

// The library's view of a buffer of the program: it reads and writes through these callbacks only
// during the call the stream is passed to.
KwpStream StreamOf(QBuffer& buffer)
{
    KwpStream stream{};
    stream.context = &buffer;
    stream.size = [](void* context) -> int64_t { return bufferOf(context)->size(); };
    stream.seek = [](void* context, int64_t position) -> int {
        return position >= 0 && bufferOf(context)->seek(position) ? 0 : -1;
    };
    stream.read = [](void* context, void* data, int64_t count) -> int64_t {
        return count < 0 ? -1 : bufferOf(context)->read(static_cast<char*>(data), count);
    };
    stream.write = [](void* context, const void* data, int64_t count) -> int64_t {
        return count < 0 ? -1 : bufferOf(context)->write(static_cast<const char*>(data), count);
    };
    return stream;
}

} // namespace

TReportDataList::TReportDataList() : FUniList(std::make_unique<objectstore::TUniversalList>()) {}

TReportDataList::~TReportDataList() = default;

TPrintDLL::TPrintDLL(const QString& aDLLPath) : FDLLPath(aDLLPath)
{
    if (!QDir::isAbsolutePath(aDLLPath) || !QFileInfo(aDLLPath).isFile()) {
        FErrorCode = TErrorCode::ecFileNotFound;
        return;
    }
    FLibrary = std::make_unique<QLibrary>(aDLLPath);
    if (!FLibrary->load()) {
        FLibrary.reset();
        FErrorCode = TErrorCode::ecBadDLL;
        return;
    }
    TPrintEntryPoints found;
    found.AssignStaticValues =
        reinterpret_cast<KwpAssignStaticValuesFn>(FLibrary->resolve("AssignStaticValues"));
    found.CreatePipelines = reinterpret_cast<KwpCreatePipelinesFn>(FLibrary->resolve("CreatePipelines"));
    found.GetReport = reinterpret_cast<KwpGetReportFn>(FLibrary->resolve("GetReport"));
    found.GetPictureDimensions =
        reinterpret_cast<KwpGetPictureDimensionsFn>(FLibrary->resolve("GetPictureDimensions"));
    found.CreateConstFile = reinterpret_cast<KwpCreateConstFileFn>(FLibrary->resolve("CreateConstFile"));
    found.GetModuleList = reinterpret_cast<KwpGetModuleListFn>(FLibrary->resolve("GetModuleList"));
    found.Free = reinterpret_cast<KwpFreeFn>(FLibrary->resolve("KwpFree"));
    if (found.AssignStaticValues == nullptr || found.CreatePipelines == nullptr ||
        found.GetReport == nullptr) {
        FLibrary->unload();
        FLibrary.reset();
        FErrorCode = TErrorCode::ecBadDLL;
        return;
    }
    FEntryPoints = found;
    FIsReady = true;
}

TPrintDLL::~TPrintDLL()
{
    FEntryPoints = TPrintEntryPoints();
    if (FLibrary)
        FLibrary->unload();
    FStaticData.reset();
    FPipeData.reset();
}

void TPrintDLL::SetStaticDataList(std::unique_ptr<TReportDataList> aList)
{
    FStaticData = std::move(aList);
}

void TPrintDLL::SetPipeDataList(std::unique_ptr<TReportDataList> aList)
{
    FPipeData = std::move(aList);
}

void TPrintDLL::DiscardData()
{
    FStaticData.reset();
    FPipeData.reset();
}

int TPrintDLL::send(std::unique_ptr<TReportDataList>& aList, std::int32_t (*aEntry)(const KwpStream*))
{
    // The list leaves the binding before anything can fail, so it is freed on every path.
    const std::unique_ptr<TReportDataList> list = std::move(aList);
    if (aEntry == nullptr)
        return cPrintNotReady;
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    if (!list->UniList().SaveTo_ExternMemoryStream(stream, false, QString(), cDataStreamVersion))
        return cPrintNotReady;
    stream.seek(0);
    const KwpStream view = StreamOf(stream);
    return aEntry(&view);
}

int TPrintDLL::AssignStaticValues()
{
    if (!FStaticData)
        return cPrintNoStaticData;
    const int result = send(FStaticData, FEntryPoints.AssignStaticValues);
    if (result != 0)
        FPipeData.reset();
    return result;
}

int TPrintDLL::CreatePipelines()
{
    if (!FPipeData)
        return cPrintNoPipeData;
    return send(FPipeData, FEntryPoints.CreatePipelines);
}

int TPrintDLL::GetReport(QBuffer& aStream)
{
    if (FEntryPoints.GetReport == nullptr)
        return cPrintNotReady;
    const KwpStream view = StreamOf(aStream);
    return FEntryPoints.GetReport(&view);
}

int TPrintDLL::GetPictureDimensions(const QString& strModuleName, const QString& strPictureName,
                                    int& intHeight, int& intWidth)
{
    if (FEntryPoints.GetPictureDimensions == nullptr)
        return cPrintNotReady;
    std::int32_t height = 0;
    std::int32_t width = 0;
    const int result = FEntryPoints.GetPictureDimensions(
        strModuleName.toUtf8().constData(), strPictureName.toUtf8().constData(), &height, &width);
    if (result == 0) {
        intHeight = height;
        intWidth = width;
    }
    return result;
}

int TPrintDLL::CreateConstFile(const QString& strModuleName, const QString& strFilePath)
{
    if (FEntryPoints.CreateConstFile == nullptr)
        return cPrintNotReady;
    return FEntryPoints.CreateConstFile(strModuleName.toUtf8().constData(), strFilePath.toUtf8().constData());
}

int TPrintDLL::GetModuleList(QStringList* aModuleList)
{
    if (aModuleList == nullptr)
        return cPrintNoList;
    if (FEntryPoints.GetModuleList == nullptr)
        return cPrintNotReady;
    char* text = nullptr;
    const int result = FEntryPoints.GetModuleList(&text);
    if (result == 0 && text != nullptr)
        *aModuleList = QString::fromUtf8(text).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (text != nullptr && FEntryPoints.Free != nullptr)
        FEntryPoints.Free(text);
    return result;
}

} // namespace model
