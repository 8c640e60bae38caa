// The first design of a fresh process next to the later ones: loads the shipped catalogue, creates the
// results of one module's default position as opening the module does, and times its first full design
// and the later ones. Run once per measurement by the FirstDesign benchmarks of vyx_bench.
//
//   vyx_first_design_probe <design name>
//
// prints one line: the time of InitResults, of the first design and the median of the later designs
// (nanoseconds), then the page faults and heap allocations of the first design and the median of the
// later ones, then the CPU time of this thread in the first design and the median of the later ones
// (nanoseconds; on a shared machine the wall time also holds the time other processes had the core).
#include "bench/allocation_counter.h"
#include "bench/first_design/module_designs.h"
#include "calculation/testsupport/shipped_catalogue.h"

#include <sys/resource.h>

#include <ctime>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long long threadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return (long long)now.tv_sec * 1'000'000'000 + now.tv_nsec;
}

long pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// What one run of a step cost.
struct Cost
{
    long long nanoseconds = 0;
    long long cpuNanoseconds = 0;
    long faults = 0;
    long allocations = 0;
};

template <class Step> Cost measure(Step aStep)
{
    const long faults = pageFaults();
    const long allocations = bench::AllocationCount();
    const long long cpuStart = threadCpuNanoseconds();
    const Clock::time_point start = Clock::now();
    aStep();
    const Clock::time_point stop = Clock::now();
    return Cost{std::chrono::duration_cast<std::chrono::nanoseconds>(stop - start).count(),
                threadCpuNanoseconds() - cpuStart, pageFaults() - faults,
                bench::AllocationCount() - allocations};
}

template <class T> T median(std::vector<T> aValues)
{
    std::nth_element(aValues.begin(), aValues.begin() + std::ptrdiff_t(aValues.size() / 2), aValues.end());
    return aValues[aValues.size() / 2];
}

// The later designs whose median is the figure of a later design.
constexpr int cLaterDesigns = 9;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <design name>\n", argv[0]);
        return 2;
    }
    const calculation::testing::ShippedCatalogue shipped;
    if (!shipped.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(shipped.error()));
        return 1;
    }
    const std::unique_ptr<bench::ModuleDesign> design = bench::MakeModuleDesign(argv[1], shipped.catalogue());
    if (!design) {
        std::fprintf(stderr, "no design named %s\n", argv[1]);
        return 2;
    }
    const Cost init = measure([&] { design->InitResults(); });
    const Cost first = measure([&] { design->Design(); });
    std::vector<long long> times, cpuTimes;
    std::vector<long> faults, allocations;
    for (int i = 0; i < cLaterDesigns; ++i) {
        const Cost later = measure([&] { design->Design(); });
        times.push_back(later.nanoseconds);
        cpuTimes.push_back(later.cpuNanoseconds);
        faults.push_back(later.faults);
        allocations.push_back(later.allocations);
    }
    std::printf("%lld %lld %lld %ld %ld %ld %ld %lld %lld\n", init.nanoseconds, first.nanoseconds,
                median(times), first.faults, median(faults), first.allocations, median(allocations),
                first.cpuNanoseconds, median(cpuTimes));
    return 0;
}
