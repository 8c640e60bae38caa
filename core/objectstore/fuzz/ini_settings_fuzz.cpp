// Fuzz target of the settings' INI text: any bytes are read without harm, and what is read, written
// again, reads back as the same keys with the same values.
#include "core/objectstore/ini_settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using objectstore::detail::TIniSettings;
    TIniSettings read;
    read.Parse(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    // Every text value written anew under the key it was read with; keys with an empty group ("[]",
    // two separators in a row) are none the program writes.
    TIniSettings written;
    for (int i = 0; i < read.Count(); ++i) {
        const QString& key = read.Key(i);
        if (key.startsWith(u'/') || key.endsWith(u'/') || key.contains(QLatin1String("//")))
            continue;
        const std::optional<QString> value = read.Value(key);
        written.SetValue(key, value.value_or(QStringLiteral("not a text")));
    }
    TIniSettings reread;
    if (!reread.Parse(written.FileText()) || reread.Count() != written.Count())
        std::abort(); // the writer's own text must read completely
    for (int i = 0; i < written.Count(); ++i) {
        if (reread.Value(written.Key(i)) != written.Value(written.Key(i)))
            std::abort(); // and give back what was written
    }
    return 0;
}
