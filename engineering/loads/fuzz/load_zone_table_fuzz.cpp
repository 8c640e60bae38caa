// Fuzz target: any bytes, read as each of the four national load-zone tables, every value of every
// row read back; its seeds are the tables the build generates.
#include "core/objectstore/tests/message_capture.h"
#include "engineering/loads/db_object_list_aut.h"
#include "engineering/loads/db_object_list_deu.h"
#include "engineering/loads/db_object_list_fra.h"
#include "engineering/loads/db_object_list_ita.h"

#include <QFile>
#include <QTemporaryDir>
#include <QVariant>

#include <cstddef>
#include <cstdint>

namespace {

template <class TTable> void load(const QString& file)
{
    TTable table;
    if (!table.LoadFromFile(file))
        return;
    for (const auto& row : table)
        for (int column = 0; column < table.GetColumnCount(); ++column)
            (void)table.GetValueByColumn(column, row.get());
    (void)table.Find(QStringLiteral("1"), QStringLiteral("a"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir dir;
    static const bool silenced = (objectstore::testing::SilenceStoreMessages(), true);
    (void)silenced;
    const QString file = dir.filePath(QStringLiteral("table.db"));
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return 0;
        out.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    load<engineering::TDBObjectList_Deu>(file);
    load<engineering::TDBObjectList_FRA>(file);
    load<engineering::TDBObjectList_ITA>(file);
    load<engineering::TDBObjectList_AUT>(file);
    return 0;
}
