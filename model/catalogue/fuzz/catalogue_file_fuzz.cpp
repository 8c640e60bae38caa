// Fuzz target: any bytes, read as each shipped catalogue file (timber, screws, screw articles, nails,
// nail articles); its seeds are the files the build generates.
#include "core/objectstore/tests/message_capture.h"
#include "model/catalogue/nail_list.h"
#include "model/catalogue/screw_list.h"
#include "model/catalogue/timber_list.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

template <class TList> void load(const QString& file, bool sort)
{
    TList list;
    if (!list.Load(file))
        return;
    if constexpr (requires { list.Sort(); }) {
        if (sort)
            list.Sort();
    }
    for (const auto* record : list)
        (void)record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir dir;
    static const bool silenced = (objectstore::testing::SilenceStoreMessages(), true);
    (void)silenced;
    const QString file = dir.filePath(QStringLiteral("catalogue.db"));
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return 0;
        out.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    load<model::TTimberList>(file, false);
    load<model::TScrewList>(file, true);
    load<model::TScrewArticleList>(file, false);
    load<model::TNailList>(file, true);
    load<model::TNailArticleList>(file, true);
    return 0;
}
