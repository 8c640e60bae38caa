// Binding of the report library: missing file, unusable files, missing required export, ready; the
// sends of the data lists and the forwarded calls.
#include "model/print_dll.h"

#include "core/objectstore/universal_list.h"
#include "core/objectstore/universal_object.h"

#include <QBuffer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace model {
namespace {

void ExpectNothingBound(const TPrintDLL& binding)
{
    const TPrintEntryPoints& e = binding.EntryPoints();
    EXPECT_EQ(e.AssignStaticValues, nullptr);
    EXPECT_EQ(e.CreatePipelines, nullptr);
    EXPECT_EQ(e.GetReport, nullptr);
    EXPECT_EQ(e.GetPictureDimensions, nullptr);
    EXPECT_EQ(e.CreateConstFile, nullptr);
    EXPECT_EQ(e.GetModuleList, nullptr);
}

TEST(TPrintDLL, MissingFileOrRelativePathIsFileNotFound)
{
    QTemporaryDir dir;
    // A bare file name would let the loader search the system's library folders.
    for (const QString& path : {dir.path() + "/kw.print.so", QStringLiteral("kw.print.so")}) {
        const TPrintDLL binding(path);
        EXPECT_EQ(binding.ErrorCode(), TErrorCode::ecFileNotFound) << path.toStdString();
        EXPECT_FALSE(binding.IsReady());
        ExpectNothingBound(binding);
    }
}

TEST(TPrintDLL, UnusableFilesAreBadDLL)
{
    QTemporaryDir dir;
    const QString text = dir.path() + "/kw.print.so";
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();
    for (const QString& path : {text, QStringLiteral(VYX_NO_EXPORT_LIBRARY),
                                QStringLiteral(VYX_REPORT_LIBRARY_WITHOUT_GET_REPORT)}) {
        const TPrintDLL binding(path);
        EXPECT_EQ(binding.ErrorCode(), TErrorCode::ecBadDLL) << path.toStdString();
        EXPECT_FALSE(binding.IsReady());
        ExpectNothingBound(binding);
    }
}

// The fixture library's own exports: the result it answers with and the last stream it read. It is
// opened apart from the binding (its own reference), so it stays loaded when a binding unloads it.
class FixtureLibrary
{
public:
    FixtureLibrary() : FHandle(dlopen(VYX_REPORT_LIBRARY, RTLD_NOW))
    {
        if (FHandle == nullptr)
            return;
        FSetResult = reinterpret_cast<void (*)(int32_t)>(dlsym(FHandle, "FixtureSetResult"));
        FLastStream = reinterpret_cast<const char* (*)(int64_t*)>(dlsym(FHandle, "FixtureLastStream"));
        if (ok())
            SetResult(0);
    }
    ~FixtureLibrary()
    {
        if (ok())
            SetResult(0);
        if (FHandle != nullptr)
            dlclose(FHandle);
    }
    FixtureLibrary(const FixtureLibrary&) = delete;
    FixtureLibrary& operator=(const FixtureLibrary&) = delete;
    bool ok() const { return FSetResult != nullptr && FLastStream != nullptr; }
    void SetResult(int32_t result) { FSetResult(result); }
    QByteArray LastStream() const
    {
        int64_t size = 0;
        const char* data = FLastStream(&size);
        return QByteArray(data, qsizetype(size));
    }

private:
    void* FHandle;
    void (*FSetResult)(int32_t) = nullptr;
    const char* (*FLastStream)(int64_t*) = nullptr;
};

std::unique_ptr<TReportDataList> ListWithModule(const QString& name)
{
    auto list = std::make_unique<TReportDataList>();
    list->UniList().NewItem(&list->UniList(), 0, name);
    return list;
}

TEST(TPrintDLL, BindsEveryEntryPoint)
{
    const TPrintDLL binding(QStringLiteral(VYX_REPORT_LIBRARY));
    EXPECT_EQ(binding.ErrorCode(), TErrorCode::ecNone);
    ASSERT_TRUE(binding.IsReady());
    const TPrintEntryPoints& e = binding.EntryPoints();
    EXPECT_NE(e.AssignStaticValues, nullptr);
    EXPECT_NE(e.CreatePipelines, nullptr);
    EXPECT_NE(e.GetReport, nullptr);
    EXPECT_NE(e.GetPictureDimensions, nullptr);
    EXPECT_NE(e.CreateConstFile, nullptr);
    EXPECT_NE(e.GetModuleList, nullptr);
    EXPECT_NE(e.Free, nullptr);
}

TEST(TPrintDLL, SendsWithoutDataCallNothing)
{
    FixtureLibrary fixture;
    ASSERT_TRUE(fixture.ok());
    TPrintDLL binding(QStringLiteral(VYX_REPORT_LIBRARY));
    fixture.SetResult(-99);
    EXPECT_EQ(binding.AssignStaticValues(), cPrintNoStaticData);
    EXPECT_EQ(binding.CreatePipelines(), cPrintNoPipeData);
    EXPECT_TRUE(fixture.LastStream().isEmpty());
}

TEST(TPrintDLL, SendWritesTheListImageAndFreesTheList)
{
    FixtureLibrary fixture;
    ASSERT_TRUE(fixture.ok());
    TPrintDLL binding(QStringLiteral(VYX_REPORT_LIBRARY));
    binding.SetStaticDataList(ListWithModule(QStringLiteral("Master")));
    EXPECT_EQ(binding.AssignStaticValues(), 0);
    EXPECT_EQ(binding.StaticDataList(), nullptr);
    // The library got the list as the object store writes it: read back, it is the one module.
    objectstore::TUniversalList readBack;
    ASSERT_EQ(readBack.LoadFrom_OleVariant(fixture.LastStream(), QString()), 0);
    ASSERT_EQ(readBack.Count(), 1);
    EXPECT_EQ(readBack.Get(0)->Name(), "Master");
    // The list was freed with the send: a second send has no data.
    EXPECT_EQ(binding.AssignStaticValues(), cPrintNoStaticData);
}

TEST(TPrintDLL, LibraryCodesPassUnchangedAndAFailedStaticSendDropsThePipeData)
{
    FixtureLibrary fixture;
    ASSERT_TRUE(fixture.ok());
    TPrintDLL binding(QStringLiteral(VYX_REPORT_LIBRARY));
    binding.SetStaticDataList(ListWithModule(QStringLiteral("Master")));
    binding.SetPipeDataList(ListWithModule(QStringLiteral("Common")));
    fixture.SetResult(-2);
    EXPECT_EQ(binding.AssignStaticValues(), -2);
    EXPECT_EQ(binding.StaticDataList(), nullptr);
    EXPECT_EQ(binding.PipeDataList(), nullptr);

    binding.SetPipeDataList(ListWithModule(QStringLiteral("Common")));
    fixture.SetResult(-3);
    EXPECT_EQ(binding.CreatePipelines(), -3);
    EXPECT_EQ(binding.PipeDataList(), nullptr);
}

TEST(TPrintDLL, GetReportWritesIntoTheCallersStream)
{
    FixtureLibrary fixture;
    ASSERT_TRUE(fixture.ok());
    TPrintDLL binding(QStringLiteral(VYX_REPORT_LIBRARY));
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    EXPECT_EQ(binding.GetReport(stream), 0);
    EXPECT_EQ(stream.data(), "report");
}

TEST(TPrintDLL, ForwardedCalls)
{
    TPrintDLL binding(QStringLiteral(VYX_REPORT_LIBRARY));
    int height = -1;
    int width = -1;
    EXPECT_EQ(binding.GetPictureDimensions("Master", "Logo", height, width), 0);
    EXPECT_EQ(height, 50);
    EXPECT_EQ(width, 100);
    height = width = -1;
    EXPECT_EQ(binding.GetPictureDimensions("Master", "Other", height, width), KWP_PICTURE_NO_COMPONENT);
    EXPECT_EQ(height, -1);

    EXPECT_EQ(binding.GetModuleList(nullptr), cPrintNoList);
    QStringList modules;
    EXPECT_EQ(binding.GetModuleList(&modules), 0);
    EXPECT_EQ(modules, QStringList({"Master", "Common"}));
}

TEST(TPrintDLL, NotReadyBindingCallsNothing)
{
    QTemporaryDir dir;
    TPrintDLL binding(dir.path() + "/kw.print.so");
    binding.SetStaticDataList(ListWithModule(QStringLiteral("Master")));
    EXPECT_EQ(binding.AssignStaticValues(), cPrintNotReady);
    EXPECT_EQ(binding.StaticDataList(), nullptr);
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    EXPECT_EQ(binding.GetReport(stream), cPrintNotReady);
    int height = 0;
    int width = 0;
    EXPECT_EQ(binding.GetPictureDimensions("Master", "Logo", height, width), cPrintNotReady);
}

} // namespace
} // namespace model
