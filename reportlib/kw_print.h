/* The C interface of the report library kw.print: the caller's stream, the result codes and the
 * eight exports. Plain C, included by the library and by the program's binding alike. */
#ifndef VYX_KW_PRINT_H
#define VYX_KW_PRINT_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define KWP_EXPORT __attribute__((visibility("default")))
#else
#define KWP_EXPORT
#endif

/* A stream of the caller. The library uses it only through these callbacks, only during the call
 * it is passed to, and never frees it. */
typedef struct KwpStream
{
    void* context;
    /* The stream's length in bytes; negative on failure. */
    int64_t (*size)(void* context);
    /* Moves to position (from the start); 0 on success. */
    int (*seek)(void* context, int64_t position);
    /* Reads up to count bytes at the position; the number read, negative on failure. */
    int64_t (*read)(void* context, void* buffer, int64_t count);
    /* Writes count bytes at the position, extending the stream; the number written, negative on
     * failure. */
    int64_t (*write)(void* context, const void* buffer, int64_t count);
} KwpStream;

/* Results. 0 is success; each export has its own negative codes, and every export returns
 * KWP_ENGINE_FAILURE when the report engine or the caller's stream fails inside the call (nothing
 * else ever leaves the library). KwpLastError tells why the last call failed. */
enum
{
    KWP_OK = 0,
    KWP_ENGINE_FAILURE = -10,

    KWP_ASSIGN_NO_CHILD_LIST = -1, /* a named module object has no child list */
    KWP_ASSIGN_NO_LIST = -2,       /* the stream holds no readable list */
    KWP_ASSIGN_NO_STREAM = -5,     /* the stream is null */

    KWP_PIPELINES_NO_CHILD_LIST = -2,
    KWP_PIPELINES_NO_LIST = -3,
    KWP_PIPELINES_NO_STREAM = -4,

    KWP_REPORT_NO_MASTER = -2, /* the master module could not be created */
    KWP_REPORT_NO_STREAM = -3,
    KWP_REPORT_NO_GUI_APPLICATION = -4, /* the caller has no QGuiApplication (below) */

    KWP_PICTURE_NOT_AN_IMAGE = -1,
    KWP_PICTURE_NO_COMPONENT = -2,
    KWP_PICTURE_NO_MODULE = -3,

    KWP_CONST_NO_MODULE = -3
};

/* One report is AssignStaticValues, CreatePipelines (once or more), GetReport. The data streams
 * hold one list in the object store's list format; AssignStaticValues begins a new report, dropping
 * whatever an unfinished one left. */
KWP_EXPORT int32_t AssignStaticValues(const KwpStream* stream);
KWP_EXPORT int32_t CreatePipelines(const KwpStream* stream);
/* Writes the report archive into the stream from position 0 (the stream is not shortened), then
 * clears the report. Printing measures text with the fonts of Qt's GUI module, so the calling
 * program must have created its QGuiApplication (or QApplication) first, on the thread that makes
 * every call (a program without a display can use the platform "offscreen"). Without one the
 * result is KWP_REPORT_NO_GUI_APPLICATION, nothing is written and the report's data stay for the
 * next call. */
KWP_EXPORT int32_t GetReport(const KwpStream* stream);
/* Size in screen pixels of an image component of a module's template; names in UTF-8. */
KWP_EXPORT int32_t GetPictureDimensions(const char* moduleName, const char* pictureName, int32_t* height,
                                        int32_t* width);
/* Writes a Pascal unit of constants for the component names of a module; path in UTF-8. */
KWP_EXPORT int32_t CreateConstFile(const char* moduleName, const char* filePath);
/* The module names, each followed by CR LF, in UTF-8 (free it with KwpFree). */
KWP_EXPORT int32_t GetModuleList(char** moduleList);
/* Why the last call of an export failed, as one English sentence in UTF-8 (free it with KwpFree);
 * an empty text after a call that succeeded. */
KWP_EXPORT int32_t KwpLastError(char** message);
/* Frees text that the library handed out. */
KWP_EXPORT void KwpFree(void* text);

typedef int32_t (*KwpAssignStaticValuesFn)(const KwpStream*);
typedef int32_t (*KwpCreatePipelinesFn)(const KwpStream*);
typedef int32_t (*KwpGetReportFn)(const KwpStream*);
typedef int32_t (*KwpGetPictureDimensionsFn)(const char*, const char*, int32_t*, int32_t*);
typedef int32_t (*KwpCreateConstFileFn)(const char*, const char*);
typedef int32_t (*KwpGetModuleListFn)(char**);
typedef int32_t (*KwpLastErrorFn)(char**);
typedef void (*KwpFreeFn)(void*);

#ifdef __cplusplus
}
#endif

#endif
