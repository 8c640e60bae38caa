// Reading record sections and skipping obsolete records.
#include "core/objectstore/property_stream.h"

#include "core/objectstore/property_object.h"
#include "core/objectstore/store_messages.h"
#include "core/objectstore/store_stream.h"

namespace objectstore::detail {

namespace {

class TSkippedRecord final : public TPropertyObject
{
public:
    TSkippedRecord() : TPropertyObject(0, QString(), nullptr, pkTableFormel) {}
};

class TSkippedShortRecord final : public TPropertyObject_Short
{
public:
    TSkippedShortRecord() : TPropertyObject_Short(nullptr, nullptr, pkTableFormel) {}
};

} // namespace

void SkipTableFormelRecord(TStoreReader& r, bool full)
{
    if (full) {
        TSkippedRecord record;
        record.ReadFromStream(r);
        r.readI32();
        r.readI32();
        r.readString();
        r.readU8();
    } else {
        TSkippedShortRecord record;
        record.ReadFromStream(r);
        r.readString();
    }
}

void ReportSectionFailure(TStoreReader& r, QStringView failureMessage)
{
    r.fail();
    if (!r.reported()) {
        r.setReported();
        ReportUniListError<EUniListReadError>(failureMessage.toString());
    }
}

} // namespace objectstore::detail
