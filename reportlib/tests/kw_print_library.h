// The built kw.print.so loaded through QLibrary, as the program loads it, and a QBuffer handed to it
// as the caller's stream.
#pragma once

#include "reportlib/kw_print.h"

#include <QBuffer>
#include <QLibrary>
#include <QString>
#include <QTemporaryDir>

namespace reportlib::testing {

// A caller's stream over a buffer of its own.
class TBufferStream
{
public:
    explicit TBufferStream(const QByteArray& bytes = QByteArray());
    const KwpStream* get() const { return &FStream; }
    QByteArray Bytes() const { return FBuffer.data(); }

private:
    QBuffer FBuffer;
    KwpStream FStream;
};

// Loads a copy of the library of its own (with KW_PRINT_TEMPLATE_DIR set to templateDir for its
// lifetime, when given), so that every instance starts with a fresh registry: once it has made a
// report, the library stays in the process after it is unloaded (a thread_local with a destructor in
// its object store keeps it until the thread ends), and a second load would find the first
// instance's registry and templates.
class TKwPrintLibrary
{
public:
    explicit TKwPrintLibrary(const QString& templateDir = QString());
    ~TKwPrintLibrary();
    TKwPrintLibrary(const TKwPrintLibrary&) = delete;
    TKwPrintLibrary& operator=(const TKwPrintLibrary&) = delete;

    bool IsLoaded() const { return FLibrary.isLoaded(); }

    KwpAssignStaticValuesFn AssignStaticValues = nullptr;
    KwpCreatePipelinesFn CreatePipelines = nullptr;
    KwpGetReportFn GetReport = nullptr;
    KwpGetPictureDimensionsFn GetPictureDimensions = nullptr;
    KwpCreateConstFileFn CreateConstFile = nullptr;
    KwpGetModuleListFn GetModuleList = nullptr;
    KwpLastErrorFn KwpLastError = nullptr;
    KwpFreeFn KwpFree = nullptr;

    // The library's reason for the last failure.
    QString LastError();

    // One report: the three calls with fresh streams; the archive's bytes, empty when a call failed
    // (result tells which code).
    QByteArray Report(const QByteArray& statics, const QByteArray& pipelines, int* result = nullptr);

private:
    QTemporaryDir FCopyFolder; // outlives FLibrary
    QLibrary FLibrary;
    bool FSetTemplateDir = false;
};

// The test program run as a program without a QGuiApplication (its argument
// cNoGuiApplicationArgument): loads the library, asks for a report and writes the result code and
// the library's reason on one line to standard output. Returns the program's exit code.
inline constexpr char cNoGuiApplicationArgument[] = "--report-without-gui-application";
int ReportWithoutGuiApplication();

} // namespace reportlib::testing
