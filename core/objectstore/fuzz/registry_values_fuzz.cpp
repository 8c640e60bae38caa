// Fuzz target of the settings helper: any bytes as the machine-wide INI file, every value of a few
// keys read as every type.
#include "core/objectstore/registry_helper.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

using objectstore::HKEY_CURRENT_USER;
using objectstore::HKEY_LOCAL_MACHINE;
using objectstore::TRegistryHelper;

const QString cKeys[] = {QStringLiteral("Software\\VyxSkarvel"),
                         QStringLiteral("Software\\VyxSkarvel\\Print"), QStringLiteral("")};
const QString cNames[] = {QStringLiteral(""),  QStringLiteral("b"), QStringLiteral("i"),
                          QStringLiteral("d"), QStringLiteral("s"), QStringLiteral("t")};

void readAll()
{
    for (const QString& key : cKeys) {
        TRegistryHelper::KeyExists(HKEY_LOCAL_MACHINE, key);
        for (const QString& name : cNames) {
            bool b;
            std::int32_t i;
            std::uint32_t u;
            double d;
            QString s;
            QDateTime t;
            QDate day;
            TRegistryHelper::GetValue(HKEY_LOCAL_MACHINE, key, name, b);
            TRegistryHelper::GetValue(HKEY_LOCAL_MACHINE, key, name, i);
            TRegistryHelper::GetValue(HKEY_LOCAL_MACHINE, key, name, u);
            TRegistryHelper::GetValue(HKEY_LOCAL_MACHINE, key, name, d);
            TRegistryHelper::GetValue(HKEY_LOCAL_MACHINE, key, name, s);
            TRegistryHelper::GetValue(HKEY_LOCAL_MACHINE, key, name, t);
            TRegistryHelper::GetValue(HKEY_LOCAL_MACHINE, key, name, day);
            TRegistryHelper::ValueExists(HKEY_LOCAL_MACHINE, key, name);
        }
    }
}

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString file = [] {
        TRegistryHelper::SetConfigFolders(folder().filePath(QStringLiteral("user")),
                                          folder().filePath(QStringLiteral("machine")));
        const QString name = TRegistryHelper::SettingsFile(HKEY_LOCAL_MACHINE);
        QDir().mkpath(QFileInfo(name).absolutePath());
        return name;
    }();
    // The settings reader keeps a file it has read until its time or size changes: every input gets a
    // time of its own.
    static qint64 run = 0;
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        out.write(reinterpret_cast<const char*>(data), qint64(size));
        out.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000'000 + ++run),
                        QFileDevice::FileModificationTime);
    }
    readAll();
    return 0;
}

// Seeds: the file the helper writes with a value of every type under the keys that are read.
extern "C" void VyxFuzzerSeeds(void (*add)(const std::uint8_t*, std::size_t))
{
    TRegistryHelper::SetConfigFolders(folder().filePath(QStringLiteral("seed")), QString());
    for (const QString& key : cKeys) {
        TRegistryHelper::SetValue(HKEY_CURRENT_USER, key, QStringLiteral("b"), true);
        TRegistryHelper::SetValue(HKEY_CURRENT_USER, key, QStringLiteral("i"), std::int32_t(-7));
        TRegistryHelper::SetValue(HKEY_CURRENT_USER, key, QStringLiteral("d"), 0.1);
        TRegistryHelper::SetValue(HKEY_CURRENT_USER, key, QStringLiteral("s"), QStringLiteral("a=b;c\\d"));
        TRegistryHelper::SetValue(HKEY_CURRENT_USER, key, QStringLiteral("t"),
                                  QDateTime(QDate(2024, 2, 29), QTime(12, 30)));
        TRegistryHelper::SetValue(HKEY_CURRENT_USER, key, QString(), QStringLiteral("default"));
    }
    QFile file(TRegistryHelper::SettingsFile(HKEY_CURRENT_USER));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    add(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
}
