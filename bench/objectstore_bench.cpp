// Benchmarks of the object store: LZRW1/KH packing next to zlib at level 1 on the same list image,
// reading and writing a list of 100,000 objects, and new objects with automatic ids.
#include "bench/allocation_counter.h"
#include "calculation/testsupport/shipped_catalogue.h"
#include "core/objectstore/list_packer.h"
#include "core/objectstore/pr_number.h"
#include "core/objectstore/property_list.h"
#include "core/objectstore/universal_list.h"
#include "core/objectstore/universal_object.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <zlib.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace objectstore;

// A list like a catalogue: objects with a name, short values of four kinds and two full records
// (about 420 bytes of image each).
std::unique_ptr<TUniversalList> catalogueLikeList(int objects)
{
    auto list = std::make_unique<TUniversalList>();
    // Room for every object is reserved before the loop, so adding them does not grow the list's
    // storage part-way through.
    list->ReserveCapacity(objects);
    for (int i = 0; i < objects; ++i) {
        // Each object gets its own negative id (i = 0 gives -1, i = 1 gives -2), a second value
        // that cycles through 100 to 106, and a name such as "Schraube 2 x 15" for i = 15.
        TUniversalObject* o =
            list->NewItem(-1 - i, 0, 100 + i % 7, QStringLiteral("Schraube %1 x %2").arg(i % 13).arg(i));
        // The four short values use slots 1 to 4. The text cycles through ScrewLine_A to
        // ScrewLine_D (i = 5 gives B), and the double runs from 0 to 12.375 in steps of 0.125.
        o->SetShortValue_Text(QStringLiteral("ScrewLine_%1").arg(QChar(u'A' + i % 4)), 1);
        o->SetShortValue_Double(0.125 * (i % 100), 2);
        o->SetShortValue_LongInt(i, 3);
        o->SetShortValue_Boolean(i % 2 == 0, 4);
        TPropertyList* props = o->PreparePropertyList();
        // The property created as pkDouble is cast to its double type so that its values can be
        // set. Its values run from 0 to 11.5.
        auto* length = dynamic_cast<TPr_Double*>(props->NewItem(-1, QStringLiteral("Länge"), pkDouble));
        length->SetAllValuesWithDouble(0.5 * (i % 24), 0, 12);
        props->NewItem(-2, QStringLiteral("Bezeichnung"), pkChar50);
    }
    return list;
}

const QByteArray& listImage()
{
    // The image is built on the first call only and then shared by every benchmark with argument
    // 0. Building the 20,000 objects is therefore never timed.
    static const QByteArray image = [] {
        auto list = catalogueLikeList(20'000);
        return list->SaveTo_OleVariant(false, QString(), 0);
    }();
    return image;
}

// The unpacked images of the five shipped catalogue files (timber, screws, articles, nails, nail
// articles), one after the other: the unpacking the program does at start-up.
const QByteArray& shippedImages()
{
    // Built once, like listImage. A file that does not open or unpack is left out without notice,
    // so the result can be partial or empty. An empty result makes each benchmark skip.
    static const QByteArray images = [] {
        QByteArray all;
        const QString folder =
            calculation::testing::ShippedCatalogue::buildShareFolder() + QStringLiteral("/data/");
        for (const char* name : {"Timber.db", "Screws.db", "Article.db", "Nails.db", "NailArticle.db"}) {
            QFile file(folder + QLatin1String(name));
            QByteArray image;
            QString error;
            // The unpacking runs only when the file opened.
            if (file.open(QIODevice::ReadOnly) && detail::UnpackImage(file.readAll(), image, error))
                all += image;
        }
        return all;
    }();
    return images;
}

const QByteArray& imageOf(const benchmark::State& state)
{
    // Argument 0 selects the generated list; any other argument selects the shipped images.
    return state.range(0) == 0 ? listImage() : shippedImages();
}

void setBytes(benchmark::State& state, qsizetype bytes)
{
    // Benchmark reports throughput from this total. For example, 1,000 iterations of an 8 MB image
    // give 8 GB.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes);
}

void LzrwPack(benchmark::State& state)
{
    const QByteArray& image = imageOf(state);
    if (image.isEmpty()) {
        state.SkipWithError("no image: build the shipped data first");
        return;
    }
    // Passing the packed result to DoNotOptimize keeps the packing from being removed as unused.
    for (auto _ : state)
        benchmark::DoNotOptimize(detail::PackImage(image));
    setBytes(state, image.size());
    // The ratio comes from one more packing after the loop, outside the timing. A 10 MB image
    // packed to 4 MB gives 2.5.
    state.counters["ratio"] = double(image.size()) / double(detail::PackImage(image).size());
}

void LzrwUnpack(benchmark::State& state)
{
    const QByteArray& image = imageOf(state);
    if (image.isEmpty()) {
        state.SkipWithError("no image: build the shipped data first");
        return;
    }
    // Packing happens once before the loop, so only the unpacking is timed. out and error are
    // reused by every iteration.
    const QByteArray packed = detail::PackImage(image);
    QByteArray out;
    QString error;
    for (auto _ : state) {
        // The size is compared with the original as well, so an unpacking that reports success but
        // gives a different length also counts as failed.
        if (!detail::UnpackImage(packed, out, error) || out.size() != image.size())
            state.SkipWithError("unpacking failed");
        benchmark::DoNotOptimize(out.data());
    }
    setBytes(state, image.size());
}

void ZlibDeflateLevel1(benchmark::State& state)
{
    const QByteArray& image = imageOf(state);
    if (image.isEmpty()) {
        state.SkipWithError("no image: build the shipped data first");
        return;
    }
    // compressBound gives the largest size deflate can produce for this input. The buffer is
    // allocated once and always has room.
    QByteArray out(qsizetype(compressBound(uLong(image.size()))), Qt::Uninitialized);
    uLongf size = 0;
    for (auto _ : state) {
        // compress2 replaces size with the packed length. Without this reset, the next call would
        // see a smaller buffer than out really has.
        size = uLongf(out.size());
        compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(image.constData()), uLong(image.size()), 1);
        benchmark::DoNotOptimize(out.data());
    }
    setBytes(state, image.size());
    // The ratio uses the packed size from the last iteration.
    state.counters["ratio"] = double(image.size()) / double(size);
}

void ZlibInflateLevel1(benchmark::State& state)
{
    const QByteArray& image = imageOf(state);
    if (image.isEmpty()) {
        state.SkipWithError("no image: build the shipped data first");
        return;
    }
    // The image is deflated once, outside the timing. out has exactly the original size, so a
    // correct inflate fills it completely.
    QByteArray packed(qsizetype(compressBound(uLong(image.size()))), Qt::Uninitialized);
    uLongf packedSize = uLongf(packed.size());
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(image.constData()), uLong(image.size()), 1);
    QByteArray out(image.size(), Qt::Uninitialized);
    for (auto _ : state) {
        // uncompress also overwrites size, so it is set back to the full capacity for each call.
        uLongf size = uLongf(out.size());
        if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                       reinterpret_cast<const Bytef*>(packed.constData()), packedSize) != Z_OK)
            state.SkipWithError("inflating failed");
        benchmark::DoNotOptimize(out.data());
    }
    setBytes(state, image.size());
}

// Argument 0: a generated list of 20,000 objects; 1: the shipped catalogue.
BENCHMARK(LzrwPack)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ZlibDeflateLevel1)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(LzrwUnpack)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ZlibInflateLevel1)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The minor page faults of the process so far: a run that writes into memory the process has not
// touched before (or gave back to the system) pays one per page.
long minorFaults()
{
    // RUSAGE_SELF counts the faults of the whole process, not just this thread.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

double perRun(const benchmark::State& state, long total)
{
    // The max with 1 keeps the division defined when no iteration ran.
    return double(total) / double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void ListWrite100k(benchmark::State& state)
{
    // The list is built before the counters are read, so building it is not counted.
    const auto list = catalogueLikeList(100'000);
    qsizetype bytes = 0;
    // The counts are read once around the whole loop and then divided per iteration by perRun.
    const long allocationsBefore = bench::AllocationCount();
    const long faultsBefore = minorFaults();
    for (auto _ : state) {
        // The image is freed at the end of each iteration, so every save allocates its storage
        // anew.
        const QByteArray image = list->SaveTo_OleVariant(false, QString(), 0);
        bytes = image.size();
        benchmark::DoNotOptimize(image.constData());
    }
    state.counters["MB"] = double(bytes) / 1e6;
    state.counters["allocs"] = perRun(state, bench::AllocationCount() - allocationsBefore);
    state.counters["faults"] = perRun(state, minorFaults() - faultsBefore);
}

void ListRead100k(benchmark::State& state)
{
    // The temporary list is freed as soon as its image is taken. Only the image is kept for the
    // loop.
    const QByteArray image = catalogueLikeList(100'000)->SaveTo_OleVariant(false, QString(), 0);
    long allocations = 0;
    long faults = 0;
    for (auto _ : state) {
        // Counting per iteration keeps Clear, which runs after the counts are taken, out of the
        // figures.
        const long before = bench::AllocationCount();
        const long faultsBefore = minorFaults();
        TUniversalList list;
        // The object count is checked along with the status, so a load that stops early also
        // fails.
        if (list.LoadFrom_OleVariant(image, QString()) != ulsOk || list.Count() != 100'000)
            state.SkipWithError("reading failed");
        allocations += bench::AllocationCount() - before;
        faults += minorFaults() - faultsBefore;
        state.PauseTiming(); // freeing the list is not reading it
        list.Clear();
        state.ResumeTiming();
    }
    state.counters["MB"] = double(image.size()) / 1e6;
    state.counters["allocs"] = perRun(state, allocations);
    state.counters["faults"] = perRun(state, faults);
}

BENCHMARK(ListWrite100k)->Unit(benchmark::kMillisecond);
BENCHMARK(ListRead100k)->Unit(benchmark::kMillisecond);

// New objects with automatic ids, in one list: linear when the time per 40,000 is about four times
// that per 10,000.
void NewItemAutoId(benchmark::State& state)
{
    // The count is 10,000 or 40,000, as registered below.
    const int count = int(state.range(0));
    for (auto _ : state) {
        TUniversalList list;
        for (int i = 0; i < count; ++i)
            list.NewItem(nullptr, 0, QString());
        benchmark::DoNotOptimize(list.Count());
        state.PauseTiming();
        // Freeing is paused out of the timing, so only adding is measured.
        list.Clear();
        state.ResumeTiming();
    }
}

BENCHMARK(NewItemAutoId)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

} // namespace
