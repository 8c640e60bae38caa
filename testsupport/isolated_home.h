// A home folder of a test or benchmark program's own, so that it neither reads nor writes the user's
// settings, data or caches.
#pragma once

#include "core/objectstore/registry_helper.h"

#include <QDir>
#include <QString>

namespace testsupport {

// Makes aHome the program's home: its folders config, data, cache, Documents and etc, the XDG folders
// and the settings' user and machine folders pointing into it. False when a folder cannot be made.
inline bool UseIsolatedHome(const QString& aHome)
{
    for (const char* folder : {"config", "data", "cache", "Documents", "etc"})
        if (!QDir(aHome).mkpath(QString::fromLatin1(folder)))
            return false;
    qputenv("HOME", aHome.toUtf8());
    qputenv("XDG_CONFIG_HOME", (aHome + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (aHome + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (aHome + QStringLiteral("/cache")).toUtf8());
    objectstore::TRegistryHelper::SetConfigFolders(aHome + QStringLiteral("/config"),
                                                   aHome + QStringLiteral("/etc"));
    return true;
}

} // namespace testsupport
