// The list section and the object record of the binary image, and the size
// estimates that presize it.
#include "core/objectstore/universal_list.h"

#include "core/objectstore/property_list.h"
#include "core/objectstore/property_list_short.h"
#include "core/objectstore/store_messages.h"
#include "core/objectstore/store_stream.h"
#include "core/objectstore/universal_object.h"

namespace objectstore {

namespace {

// Tags of the list image.
enum : std::uint8_t
{
    tagListStart = 1,
    tagListEnd = 2,
    tagObjectStart = 3,
    tagObjectEnd = 4,
    tagPropertyList = 5,
    tagShortList = 9,
    tagTerminList = 12,
    tagToDoList = 15,
    tagReferences = 18,
    tagLegacySection = 20,
};

// The smallest object record: tag, empty name, fixed fields of version 17, end tag.
constexpr int cMinObjectRecord = 1 + 4 + 4 + 1 + 4 + 4 + 4 + 2 + 2 + 8 + 2 + 4 + 4 + 4 + 4 + 1 + 1 + 1;

// Marks a list busy while it is written or read and puts the status back.
class ListStatusScope
{
public:
    ListStatusScope(TUniListStatus& status, TUniListStatus during) : s(status), saved(status) { s = during; }
    ~ListStatusScope() { s = saved; }
    ListStatusScope(const ListStatusScope&) = delete;
    ListStatusScope& operator=(const ListStatusScope&) = delete;

private:
    TUniListStatus& s;
    TUniListStatus saved;
};

// Reports a failure of this reader unless an inner one did; with list
// messages off the report raises the read error.
void reportOnce(TStoreReader& r, const QString& text)
{
    r.fail();
    if (r.reported())
        return;
    r.setReported();
    ReportUniListError<EUniListReadError>(text);
}

} // namespace

// ---------------------------------------------------------------- sizes

int TUniversalObject::GetSaveSize() const
{
    int size = int(FName.size()) + (FRefs ? 56 + FRefs->GetSaveSize() : 55);
    if (FChildList)
        size += FChildList->GetSaveSize();
    if (FProps)
        size += FProps->GetSaveSize();
    if (FShortProps)
        size += FShortProps->GetSaveSize();
    return size;
}

int TUniversalList::GetSaveSize() const
{
    int size = 21;
    for (const TUniversalObject* o : FItems.all())
        size += o->GetSaveSize();
    return size;
}

// ---------------------------------------------------------------- writing

void TUniversalObject::WriteToStream(TStoreWriter& w) const
{
    w.writeU8(tagObjectStart);
    w.writeString(FName);
    w.writeFields(std::int32_t(FID), std::uint8_t(FID2), std::int32_t(FTypID), std::int32_t(FSortOrder),
                  std::int32_t(FObjectStatus), std::uint16_t(FImageIndex), std::uint16_t(FSelectedIndex),
                  double(FLastUpdate), std::int16_t(FUpdateNr), std::int32_t(FSecurityValue),
                  std::int32_t(FZuordnungNr), std::int32_t(FStatusDef), std::int32_t(FParentID),
                  std::uint8_t(FParentID2), std::uint8_t(FServerInfo));
    // Each section whose collection exists, empty or not, in this order.
    if (FRefs) {
        w.writeU8(tagReferences);
        FRefs->WriteToStream(w);
    }
    if (FChildList) {
        w.writeU8(tagListStart);
        FChildList->WriteToStream(w);
    }
    if (FProps)
        FProps->WriteToStream(w);
    if (FShortProps)
        FShortProps->WriteToStream(w);
    w.writeU8(tagObjectEnd);
}

void TUniversalList::WriteToStream(TStoreWriter& w) const
{
    ListStatusScope busy(FListStatus, lsSaving);
    w.writeF64(FLastUpdate);
    w.writeI16(FUpdateNr);
    w.writeBool(FSuperProtection);
    w.writeI32(FZuordnungNr);
    w.writeI32(Count());
    for (const TUniversalObject* o : FItems.all())
        o->WriteToStream(w);
    w.writeU8(tagListEnd);
}

// ---------------------------------------------------------------- reading

bool TUniversalObject::ReadFromStream(TStoreReader& r)
{
    const int version = r.version();
    FName = r.readString();
    FID = r.readI32();
    FID2 = r.readU8();
    identityChanged();
    FTypID = r.readI32();
    FSortOrder = version >= 3 ? r.readI32() : 0;
    FObjectStatus = version >= 9 ? r.readI32() : 0;
    FImageIndex = r.readU16();
    FSelectedIndex = r.readU16();
    FLastUpdate = r.readF64();
    FUpdateNr = r.readI16();
    FSecurityValue = r.readI32();
    FZuordnungNr = r.readI32();
    FStatusDef = version >= 15 ? r.readI32() : r.readU8();
    FParentID = r.readI32();
    FParentID2 = r.readU8();
    FServerInfo = TServerInfo(r.readU8());

    // The optional sections in their fixed order, each at most once.
    std::uint8_t tag = r.readU8();
    if (tag == tagReferences && !r.failed()) {
        r.readU8(); // the short list's start tag
        SetRefs(new TPropertyList_Short(this));
        FRefs->ReadFromStream(r);
        tag = r.readU8();
    }
    if (tag == tagListStart && !r.failed()) {
        PrepareChildList()->ReadFromStream(r);
        tag = r.readU8();
    }
    if (tag == tagPropertyList && !r.failed()) {
        PreparePropertyList()->ReadFromStream(r);
        tag = r.readU8();
    }
    if (tag == tagShortList && !r.failed()) {
        PreparePropertyListShort()->ReadFromStream(r);
        tag = r.readU8();
    }
    if ((tag == tagToDoList || tag == tagTerminList) && !r.failed()) {
        // What follows these sections cannot be read reliably; reading stops.
        reportOnce(r, tag == tagToDoList ? QStringLiteral("ToDoListe wird nicht mehr unterstützt!")
                                         : QStringLiteral("TerminListe wird nicht mehr unterstützt!"));
        return false;
    }
    if (tag == tagLegacySection && !r.failed()) {
        // An obsolete section: n entries of u8, i32, i32 (and one more i32 after version 7).
        const std::int32_t n = r.readI32();
        const int entrySize = version > 7 ? 13 : 9;
        if (r.checkCount(n, entrySize))
            r.skip(qsizetype(n) * entrySize);
        r.readU8(); // the end tag
    }
    if (r.failed()) {
        reportOnce(
            r, QStringLiteral("Beim Einlesen des Memory-Streams eines Objektes ist ein Fehler aufgetreten."));
        return false;
    }
    return true;
}

bool TUniversalList::ReadFromStream(TStoreReader& r)
{
    const QString failure =
        QStringLiteral("Beim Laden des Memory-Streams ist im Unilistenabschnitt ein Fehler aufgetreten.");
    bool ok = false;
    {
        ListStatusScope busy(FListStatus, lsLoading);
        try {
            TNestingGuard guard(r);
            if (guard.ok()) {
                FLastUpdate = r.readF64();
                FUpdateNr = r.readI16();
                FSuperProtection = r.readBool();
                FZuordnungNr = r.readI32();
                const std::int64_t count = r.plausibleCount(r.readI32(), cMinObjectRecord);
                if (count > 0)
                    ReserveCapacity(int(count));
                while (!r.failed()) {
                    const std::uint8_t tag = r.readU8();
                    if (r.failed())
                        break;
                    if (tag == tagListEnd) {
                        ok = true;
                        break;
                    }
                    if (tag != tagObjectStart)
                        continue;
                    auto* item = new TUniversalObject(0, 0, 0, 0, 0, QString(), this);
                    if (!Add(item, true)) {
                        delete item;
                        r.fail();
                        break;
                    }
                    if (!item->ReadFromStream(r))
                        break;
                }
            }
        } catch (const EUniListError& e) {
            Clear();
            r.fail();
            r.setReported();
            throw EUniListReadError(e.Message());
        } catch (const std::exception&) {
            Clear();
            r.fail();
            r.setReported();
            ReportUniListError<EUniListReadError>(failure);
            return false;
        }
    }
    if (ok)
        return true;
    Clear();
    reportOnce(r, failure);
    return false;
}

} // namespace objectstore
