// Benchmarks of the first design of each module in a fresh process: every iteration starts the probe
// program (first_design/first_design_probe.cpp, built beside vyx_bench) anew, which loads the shipped
// catalogue, creates the results as opening the module does and times the first full design and the later
// ones. The benchmark time is the first design's; the counters give a later design (median of nine), the
// ratio of the two, InitResults, the page faults and allocations of the first design against a later one,
// and the same times as CPU time of the probe's thread (cpu_*), which a shared machine disturbs less.
#include "bench/first_design/module_designs.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

extern char** environ;

namespace {

// The figures of one probe run, as it prints them.
struct ProbeFigures
{
    long long init = 0, first = 0, later = 0; // ns
    long long cpuFirst = 0, cpuLater = 0;     // ns of CPU time
    long firstFaults = 0, laterFaults = 0, firstAllocations = 0, laterAllocations = 0;
};

// The probe is built beside this program.
std::string probePath()
{
    std::string self(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
    self.resize(length > 0 ? std::size_t(length) : 0);
    return self.substr(0, self.rfind('/') + 1) + "vyx_first_design_probe";
}

// Runs the probe for the design and reads its line; false with the reason when it failed.
bool runProbe(const std::string& aDesign, ProbeFigures& aFigures, std::string& aError)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        aError = "no pipe";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string program = probePath();
    std::string design = aDesign;
    char* argv[] = {program.data(), design.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        aError = "cannot start " + program;
        return false;
    }
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, std::size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ProbeFigures& f = aFigures;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(output.c_str(), "%lld %lld %lld %ld %ld %ld %ld %lld %lld", &f.init, &f.first, &f.later,
                    &f.firstFaults, &f.laterFaults, &f.firstAllocations, &f.laterAllocations, &f.cpuFirst,
                    &f.cpuLater) != 9) {
        aError = "the probe failed for " + aDesign;
        return false;
    }
    return true;
}

void FirstDesign(benchmark::State& state, const std::string& aDesign)
{
    ProbeFigures sum;
    for (auto _ : state) {
        ProbeFigures f;
        std::string error;
        if (!runProbe(aDesign, f, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(double(f.first) * 1e-9);
        sum.init += f.init;
        sum.first += f.first;
        sum.later += f.later;
        sum.firstFaults += f.firstFaults;
        sum.laterFaults += f.laterFaults;
        sum.firstAllocations += f.firstAllocations;
        sum.laterAllocations += f.laterAllocations;
        sum.cpuFirst += f.cpuFirst;
        sum.cpuLater += f.cpuLater;
    }
    const auto average = [](double aSum) {
        return benchmark::Counter(aSum, benchmark::Counter::kAvgIterations);
    };
    state.counters["later_ms"] = average(double(sum.later) * 1e-6);
    state.counters["first/later"] = double(sum.first) / double(std::max(sum.later, 1LL));
    state.counters["init_ms"] = average(double(sum.init) * 1e-6);
    state.counters["faults"] = average(double(sum.firstFaults));
    state.counters["faults_later"] = average(double(sum.laterFaults));
    state.counters["allocs"] = average(double(sum.firstAllocations));
    state.counters["allocs_later"] = average(double(sum.laterAllocations));
    state.counters["cpu_ms"] = average(double(sum.cpuFirst) * 1e-6);
    state.counters["cpu_later_ms"] = average(double(sum.cpuLater) * 1e-6);
    state.counters["cpu_first/later"] = double(sum.cpuFirst) / double(std::max(sum.cpuLater, 1LL));
}

// Five fresh processes per design.
const bool cRegistered = [] {
    for (std::string_view design : bench::cModuleDesigns)
        benchmark::RegisterBenchmark(("FirstDesign/" + std::string(design)).c_str(), FirstDesign,
                                     std::string(design))
            ->UseManualTime()
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
