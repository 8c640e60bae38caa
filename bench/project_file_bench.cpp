// Benchmarks of the project file: saving and opening a project of many positions (the nine
// position classes in turn, each with its defaults), next to the floor of the save, writing the
// same bytes with fwrite and fsync. The argument is the number of positions: a save or open that
// is linear in it takes about ten times as long for 4,500 positions as for 450.
#include "bench/allocation_counter.h"
#include "core/objectstore/registry_helper.h"
#include "model/positions/position_classes.h"
#include "model/project/skarvel_project.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using model::TSkarvelPositionList;
using model::TSkarvelProject;

// The program's settings in a folder of the benchmark's own, so that it never touches the user's.
struct TScratch
{
    TScratch()
    {
        objectstore::TRegistryHelper::SetConfigFolders(folder.filePath(QStringLiteral("user")),
                                                       folder.filePath(QStringLiteral("machine")));
        model::RegisterPositionClasses();
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

const TScratch& scratch()
{
    static const TScratch instance;
    return instance;
}

std::unique_ptr<TSkarvelProject> projectOf(int positions)
{
    using TNew = void (*)(TSkarvelPositionList&);
    static constexpr TNew cNew[] = {
        [](TSkarvelPositionList& l) { l.NewADPosition(); },
        [](TSkarvelPositionList& l) { l.NewAVPosition(); },
        [](TSkarvelPositionList& l) { l.NewAKPosition(); },
        [](TSkarvelPositionList& l) { l.NewBAPosition(); },
        [](TSkarvelPositionList& l) { l.NewHNPosition(); },
        [](TSkarvelPositionList& l) { l.NewALPosition(); },
        [](TSkarvelPositionList& l) { l.NewADNailPosition(); },
        [](TSkarvelPositionList& l) { l.NewFDPosition(); },
        [](TSkarvelPositionList& l) { l.NewALNailPosition(); },
    };
    scratch();
    auto project = std::make_unique<TSkarvelProject>();
    for (int i = 0; i < positions; ++i)
        cNew[i % 9](project->Positions());
    project->SetCurrentPosition(project->Positions().Get(0));
    return project;
}

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

double perRun(const benchmark::State& state, long total)
{
    return double(total) / double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The project file of that many positions, saved once.
QString savedProject(int positions)
{
    const QString path = scratch().path(QStringLiteral("open%1.vyx").arg(positions));
    if (!QFile::exists(path))
        projectOf(positions)->SaveToFile(path);
    return path;
}

void ProjectSave(benchmark::State& state)
{
    const auto project = projectOf(int(state.range(0)));
    const QString path = scratch().path(QStringLiteral("save.vyx"));
    const long allocationsBefore = bench::AllocationCount();
    const long faultsBefore = minorFaults();
    for (auto _ : state) {
        if (!project->SaveToFile(path))
            state.SkipWithError("saving failed");
    }
    state.counters["allocs"] = perRun(state, bench::AllocationCount() - allocationsBefore);
    state.counters["faults"] = perRun(state, minorFaults() - faultsBefore);
    state.counters["KB"] = double(fileBytes(path).size()) / 1e3;
}

void ProjectOpen(benchmark::State& state)
{
    const QString path = savedProject(int(state.range(0)));
    TSkarvelProject project;
    long allocations = 0;
    long faults = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        const long faultsBefore = minorFaults();
        if (project.LoadFromFile(path) != model::lpSuccess || project.Positions().Count() != state.range(0))
            state.SkipWithError("opening failed");
        allocations += bench::AllocationCount() - before;
        faults += minorFaults() - faultsBefore;
    }
    state.counters["allocs"] = perRun(state, allocations);
    state.counters["faults"] = perRun(state, faults);
}

// The floor of the save: the same bytes to a file with fwrite, then fsync.
void FwriteFsync(benchmark::State& state)
{
    const QByteArray bytes = fileBytes(savedProject(int(state.range(0))));
    const QByteArray path = QFile::encodeName(scratch().path(QStringLiteral("floor.vyx")));
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.constData(), "wb");
        if (!file ||
            std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file) != std::size_t(bytes.size()) ||
            std::fflush(file) != 0 || ::fsync(fileno(file)) != 0)
            state.SkipWithError("writing failed");
        if (file)
            std::fclose(file);
    }
    state.counters["KB"] = double(bytes.size()) / 1e3;
}

BENCHMARK(ProjectSave)->Arg(45)->Arg(450)->Arg(4500)->Unit(benchmark::kMillisecond);
BENCHMARK(FwriteFsync)->Arg(45)->Arg(450)->Arg(4500)->Unit(benchmark::kMillisecond);
BENCHMARK(ProjectOpen)->Arg(45)->Arg(450)->Arg(4500)->Unit(benchmark::kMillisecond);

} // namespace
