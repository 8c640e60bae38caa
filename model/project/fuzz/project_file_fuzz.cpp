// Fuzz target: arbitrary bytes opened as a project file, which replaces the project only when it
// opens.
#include "core/objectstore/registry_helper.h"
#include "core/persistence/gen1/persist_utils.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/positions/position_classes.h"
#include "model/project/skarvel_project.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// The settings and files of the run live in a folder of its own.
struct TFuzzState
{
    TFuzzState()
    {
        objectstore::TRegistryHelper::SetConfigFolders(dir.filePath(QStringLiteral("user")),
                                                       dir.filePath(QStringLiteral("machine")));
        model::RegisterPositionClasses();
    }
    QTemporaryDir dir;
    QString input = dir.filePath(QStringLiteral("input.vyx"));
    QString seed = dir.filePath(QStringLiteral("seed.vyx"));
};

TFuzzState& state()
{
    static TFuzzState fuzzState;
    return fuzzState;
}

// A new file each time: overwriting a file in place makes some file systems flush it to disk on
// every close, which would make the run slow.
void writeFile(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile::remove(path);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One project for the whole run: creating and freeing one writes the program options to the
    // settings, which would make every run slow.
    static model::TSkarvelProject project;
    TFuzzState& s = state();
    writeFile(s.input, data, size);
    project.Positions().Clear();
    model::TSkarvelPosition* before = project.Positions().NewADPosition();
    project.SetCurrentPosition(before);
    if (project.LoadFromFile(s.input) == model::lpSuccess) {
        // The file's positions replace the old ones; a file without positions opens as a new
        // project does, without a current position.
        const bool hasPositions = project.Positions().Count() > 0;
        if (hasPositions != (project.CurrentPosition() != nullptr) ||
            project.Positions().IndexOf(before) >= 0)
            __builtin_trap();
    } else if (project.Positions().Count() != 1 || project.CurrentPosition() != before) {
        // A failed open must leave the project as it was.
        __builtin_trap();
    }
    return 0;
}

extern "C" void VyxFuzzerSeeds(void (*add)(const std::uint8_t*, std::size_t))
{
    TFuzzState& s = state();
    model::TSkarvelProject project;
    project.Positions().NewADNailPosition();
    project.SetCurrentPosition(project.Positions().NewADPosition());
    project.ProjectInfo().FBauvorhaben = QStringLiteral("Seed");
    project.SaveToFile(s.seed);
    QFile file(s.seed);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray compressed = file.readAll();
    const QByteArray plain = persistence::gen1::TPersistUtils::_LoadJsonString(s.seed).toUtf8();
    for (const QByteArray& seed : {compressed, plain})
        add(reinterpret_cast<const std::uint8_t*>(seed.constData()), std::size_t(seed.size()));
}
