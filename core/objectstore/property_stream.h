// The reader shared by the record sections (property list, short list, table
// row): record start bytes, the skipped obsolete kind, failure reporting.
#pragma once

#include "core/objectstore/store_messages.h"
#include "core/objectstore/store_stream.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace objectstore {

class TPropertyList;
class TPropertyList_Short;
class TPropertyObject;
class TPropertyObject_Short;

namespace detail {

enum class TRecordOutcome
{
    Read,     // the record was read (or skipped)
    Refused,  // the kind is not allowed here; the section fails with its message
    Reported, // creating the record failed and has been reported
};

// A record is at least its start byte and its kind.
constexpr int cMinRecordSize = 2;

// Reports failureMessage for a section that failed, unless an inner section already reported.
void ReportSectionFailure(TStoreReader& r, QStringView failureMessage);

// Reads a section after its start byte: i32 count (only reserves room), then
// bytes until endTag; recordTag introduces a record whose kind byte follows
// and which readRecord(r, kind) reads, returning a TRecordOutcome; other bytes
// are passed over. On failure the list is cleared by clear and failureMessage
// is reported unless an inner section already reported; false. The callables
// are called directly (this runs for every list of every object read).
template <class Reserve, class Clear, class ReadRecord>
bool ReadPropertySection(TStoreReader& r, QStringView failureMessage, Reserve reserve, Clear clear,
                         ReadRecord readRecord, std::uint8_t recordTag, std::uint8_t endTag)
{
    bool ok = false;
    try {
        TNestingGuard guard(r);
        if (guard.ok()) {
            const std::int64_t count = r.plausibleCount(r.readI32(), cMinRecordSize);
            if (count > 0)
                reserve(int(count));
            while (!r.failed()) {
                const std::uint8_t tag = r.readU8();
                if (r.failed())
                    break;
                if (tag == endTag) {
                    ok = true;
                    break;
                }
                if (tag != recordTag)
                    continue;
                const std::uint8_t kind = r.readU8();
                if (r.failed())
                    break;
                const TRecordOutcome outcome = readRecord(r, kind);
                if (outcome == TRecordOutcome::Reported)
                    r.setReported();
                if (outcome != TRecordOutcome::Read)
                    r.fail();
            }
        }
    } catch (const EUniListError& e) {
        clear();
        r.fail();
        r.setReported();
        throw EUniListReadError(e.Message());
    }
    if (ok)
        return true;
    clear();
    ReportSectionFailure(r, failureMessage);
    return false;
}

// Reads and drops a record of the obsolete kind 26: the full record's framing
// and then i32, i32, a string and a u8; the short record and then a string.
void SkipTableFormelRecord(TStoreReader& r, bool full);

// NewItem of the lists; reported tells whether a creation failure was reported.
TPropertyObject* NewPropertyItem(TPropertyList& list, std::int32_t ID_, const QString& Name_, int kind,
                                 bool& reported);
TPropertyObject_Short* NewShortPropertyItem(TPropertyList_Short& list, TPropertyObject* SourceProperty_,
                                            int kind, bool& reported);

} // namespace detail
} // namespace objectstore
