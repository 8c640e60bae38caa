// Fuzz target of the recent-file list: any bytes give a list without harm, and a list written again
// reads back as the same entries.
#include "app/frame/recent_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using app::TRecentFiles;
    const QList<app::TRecentEntry> read =
        TRecentFiles::FromBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    TRecentFiles list;
    list.SetEntries(read);
    const QList<app::TRecentEntry> back = TRecentFiles::FromBytes(list.ToBytes());
    if (back.size() != read.size())
        std::abort(); // the writer's own file must read whole
    for (qsizetype i = 0; i < read.size(); ++i) {
        if (back[i].Text != read[i].Text || back[i].Pinned != read[i].Pinned)
            std::abort();
    }
    return 0;
}
