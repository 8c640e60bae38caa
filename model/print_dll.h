// The binding of the report library: loads the library from the program's library folder, binds its
// entry points by name, owns the two data lists of a report and sends them.
#pragma once

#include "reportlib/kw_print.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QBuffer;
class QLibrary;

namespace objectstore {
class TUniversalList;
}

namespace model {

enum class TErrorCode : std::uint8_t
{
    ecFileNotFound,
    ecBadDLL,
    ecUnknown,
    ecNone
};

// Results of the binding's own; every other negative result is the library's, passed on unchanged.
inline constexpr int cPrintNoStaticData = -5; // AssignStaticValues without static data
inline constexpr int cPrintNoPipeData = -6;   // CreatePipelines without pipe data
inline constexpr int cPrintNoList = -2;       // GetModuleList without a list to fill
inline constexpr int cPrintNotReady = -7;     // the library is not loaded (see ErrorCode)

// The list one send carries: the static data (header texts and pictures) or the pipe data
// (sub-reports, fields, rows). The report side of the program derives its containers from it.
class TReportDataList
{
public:
    TReportDataList();
    virtual ~TReportDataList();
    TReportDataList(const TReportDataList&) = delete;
    TReportDataList& operator=(const TReportDataList&) = delete;

    // The root of the tree that is sent.
    objectstore::TUniversalList& UniList() const { return *FUniList; }

private:
    std::unique_ptr<objectstore::TUniversalList> FUniList;
};

// The library's exports, as found by name; null when the library lacks one. The first three are
// required.
struct TPrintEntryPoints
{
    KwpAssignStaticValuesFn AssignStaticValues = nullptr;
    KwpCreatePipelinesFn CreatePipelines = nullptr;
    KwpGetReportFn GetReport = nullptr;
    KwpGetPictureDimensionsFn GetPictureDimensions = nullptr;
    KwpCreateConstFileFn CreateConstFile = nullptr;
    KwpGetModuleListFn GetModuleList = nullptr;
    // "KwpFree": frees the text GetModuleList hands out.
    KwpFreeFn Free = nullptr;
};

class TPrintDLL
{
public:
    // Binds the library at aDLLPath, an absolute path (the data module passes the program's own
    // library folder; a relative name would make the loader search the system's folders). A missing
    // file or a relative path leaves the binding not ready with ecFileNotFound; a file that does not
    // load, or lacks one of "AssignStaticValues", "CreatePipelines" and "GetReport", with ecBadDLL.
    // Nothing is shown and nothing is thrown.
    explicit TPrintDLL(const QString& aDLLPath);
    // Clears the entry points, unloads the library, then frees the data lists.
    ~TPrintDLL();
    TPrintDLL(const TPrintDLL&) = delete;
    TPrintDLL& operator=(const TPrintDLL&) = delete;

    TErrorCode ErrorCode() const { return FErrorCode; }
    bool IsReady() const { return FIsReady; }
    QString DLLPath() const { return FDLLPath; }
    // All null while the binding is not ready, so nothing of an unusable library is ever called.
    const TPrintEntryPoints& EntryPoints() const { return FEntryPoints; }

    // The data of the report being built; null until the report side creates it and again after
    // each send.
    TReportDataList* StaticDataList() const { return FStaticData.get(); }
    TReportDataList* PipeDataList() const { return FPipeData.get(); }
    void SetStaticDataList(std::unique_ptr<TReportDataList> aList);
    void SetPipeDataList(std::unique_ptr<TReportDataList> aList);
    // Drops both lists unsent, so the next report starts empty.
    void DiscardData();

    // Sends the static list (object-store image, version 17, not packed) from a stream of the
    // program's own: cPrintNoStaticData without a list, else the library's result. The list and the
    // stream are freed afterwards, also when the send fails; a failed send drops the pipe data
    // too, so a later report never carries this report's sections.
    int AssignStaticValues();
    // The same with the pipe list; cPrintNoPipeData without a list.
    int CreatePipelines();
    // The library writes the printed report (an archive) into aStream from its start; the stream
    // must be open for reading and writing.
    int GetReport(QBuffer& aStream);
    // Height and width in screen pixels of a picture component of a module's template (valid on
    // result 0).
    int GetPictureDimensions(const QString& strModuleName, const QString& strPictureName, int& intHeight,
                             int& intWidth);
    int CreateConstFile(const QString& strModuleName, const QString& strFilePath);
    // cPrintNoList without a list; on result 0 the list holds the module names, one each.
    int GetModuleList(QStringList* aModuleList);

private:
    int send(std::unique_ptr<TReportDataList>& aList, std::int32_t (*aEntry)(const KwpStream*));

    TErrorCode FErrorCode = TErrorCode::ecNone;
    bool FIsReady = false;
    QString FDLLPath;
    std::unique_ptr<QLibrary> FLibrary;
    TPrintEntryPoints FEntryPoints;
    std::unique_ptr<TReportDataList> FStaticData;
    std::unique_ptr<TReportDataList> FPipeData;
};

} // namespace model
