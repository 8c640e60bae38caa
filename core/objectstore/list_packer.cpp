// LZRW1/KH coding of list images in 32768-byte chunks, with every reference
// and length checked against the data at hand while unpacking.
#include "core/objectstore/list_packer.h"

#include "core/objectstore/store_stream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace objectstore::detail {

namespace {

constexpr std::uint8_t cFlagCompressed = 0x40;
constexpr std::uint8_t cFlagStored = 0x80;
// A copy item reaches back at most 4095 bytes and copies 3 to 18 bytes; a
// run item repeats one byte 16 to 4095 times (its count minus 16 is stored).
constexpr int cMaxDistance = 4095;
constexpr int cMinCopy = 3;
constexpr int cMaxCopy = 18;
constexpr int cMinRun = 16;
constexpr int cMaxRun = 4095;

QString brokenBlock()
{
    return QStringLiteral("Packer - Der gepackte Block ist fehlerhaft.");
}

// Collects items in groups of 16 behind a 16-bit control word (high byte
// first), whose bits, most significant first, mark commands. Writes through a
// pointer into a buffer with room for the longest coding (see CompressChunk).
class ItemWriter
{
public:
    explicit ItemWriter(char* target) : out(target) {}
    ItemWriter(const ItemWriter&) = delete;
    ItemWriter& operator=(const ItemWriter&) = delete;

    void literal(std::uint8_t b)
    {
        next(false);
        *out++ = char(b);
    }
    void copy(int distance, int length)
    {
        next(true);
        out[0] = char(distance >> 4);
        out[1] = char(((distance & 0x0F) << 4) | (length - cMinCopy));
        out += 2;
    }
    void run(int length, std::uint8_t b)
    {
        next(true);
        const int stored = length - cMinRun;
        out[0] = char(0);
        out[1] = char(stored >> 8);
        out[2] = char(stored & 0xFF);
        out[3] = char(b);
        out += 4;
    }
    // Completes the last control word; returns the end of the items.
    char* finish()
    {
        flush();
        return out;
    }

private:
    void next(bool command)
    {
        if (items == 16) {
            flush();
            controlAt = out;
            out += 2;
            items = 0;
            control = 0;
        }
        if (command)
            control |= std::uint16_t(0x8000u >> items);
        ++items;
    }
    void flush()
    {
        if (controlAt == nullptr)
            return;
        controlAt[0] = char(control >> 8);
        controlAt[1] = char(control & 0xFF);
    }

    char* out;
    char* controlAt = nullptr;
    int items = 16;
    std::uint16_t control = 0;
};

// A 12-bit hash of the three bytes at p.
int hashOf(const std::uint8_t* p)
{
    const std::uint32_t key = (((std::uint32_t(p[0]) << 4) ^ p[1]) << 4) ^ p[2];
    return int(((40543u * key) >> 4) & 0x0FFFu);
}

} // namespace

QByteArray CompressChunk(QByteArrayView chunk)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(chunk.data());
    const int n = int(chunk.size());
    // The longest coding: the flag, every byte a literal, and a control word for each 16 of them.
    QByteArray out(1 + n + 2 * ((n + 15) / 16), Qt::Uninitialized);
    out[0] = char(cFlagCompressed);
    {
        ItemWriter items(out.data() + 1);
        std::array<int, 4096> table;
        table.fill(-1);
        int pos = 0;
        while (pos < n) {
            int run = 1;
            while (pos + run < n && run < cMaxRun && data[pos + run] == data[pos])
                ++run;
            if (run >= cMinRun) {
                items.run(run, data[pos]);
                pos += run;
                continue;
            }
            if (pos + cMinCopy <= n) {
                const int h = hashOf(data + pos);
                const int candidate = table[std::size_t(h)];
                table[std::size_t(h)] = pos;
                const int distance = pos - candidate;
                if (candidate >= 0 && distance <= cMaxDistance &&
                    std::memcmp(data + candidate, data + pos, cMinCopy) == 0) {
                    int length = cMinCopy;
                    while (pos + length < n && length < cMaxCopy &&
                           data[candidate + length] == data[pos + length])
                        ++length;
                    items.copy(distance, length);
                    pos += length;
                    continue;
                }
            }
            items.literal(data[pos]);
            ++pos;
        }
        out.resize(items.finish() - out.constData());
    }
    if (out.size() - 1 > n) {
        out.resize(1);
        out[0] = char(cFlagStored);
        out.append(chunk.data(), n);
    }
    return out;
}

namespace {

// Where the items of a block stand: the input (x) and the chunk (o), the command bits of the current
// control word (most significant first, with the bit below them set) and how many of its items are
// left.
struct Cursor
{
    qsizetype x = 1;
    qsizetype o = 0;
    std::uint32_t control = 0;
    int bits = 0;
};

// The input a whole control word may read in the fast loop: 16 items of at most 4 bytes, and the
// 16 bytes a literal copy reads at once.
constexpr qsizetype cWordInput = 16 * 4 + 16;

// Whether the chunk has room for the fast loop's writes for the given number of items: an item
// adds at most cMaxCopy bytes, and a copy writes no more; the literals of a group go as 16 bytes.
bool roomForItems(qsizetype o, int bits)
{
    return cPackerChunkSize - o >= qsizetype(bits) * cMaxCopy;
}

// Copies a back-reference to `to` from `distance` bytes back, where it may read what it writes
// itself. Careful: exactly `length` bytes. Otherwise cMaxCopy bytes (those beyond the length are
// written over by the items that follow): from sixteen bytes back or more in one step of sixteen,
// from eight or more in steps of eight bytes, which never read what they write; from nearer, a pattern of
// `distance` bytes repeated in a register (on little-endian hosts), without reading back what was just
// written.
template <bool careful> [[gnu::always_inline]] inline void copyReference(char* to, int distance, int length)
{
    const char* from = to - distance;
    if (!careful && distance >= 16) [[likely]] {
        std::memcpy(to, from, 16);
        std::memcpy(to + 16, from + 16, cMaxCopy - 16);
    } else if (!careful && distance >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + 8, from + 8, 8);
        std::memcpy(to + 16, from + 16, cMaxCopy - 16);
    } else if (!careful && std::endian::native == std::endian::little) {
        // The first `distance` bytes, repeated over eight bytes by one multiplication.
        static constexpr std::array<std::uint64_t, 8> cPatternMask = {
            0, 0xFF, 0xFFFF, 0xFFFFFF, 0xFFFFFFFF, 0xFFFFFFFFFF, 0xFFFFFFFFFFFF, 0xFFFFFFFFFFFFFF};
        static constexpr std::array<std::uint64_t, 8> cPatternRepeat = {0,
                                                                        0x0101010101010101,
                                                                        0x0001000100010001,
                                                                        0x0001000001000001,
                                                                        0x0000000100000001,
                                                                        0x0000010000000001,
                                                                        0x0001000000000001,
                                                                        0x0100000000000001};
        // How far the smallest multiple of the distance that is at least 8 lies beyond 8: the next
        // eight bytes are the last eight moved up by that many bytes, the gap filled from the
        // pattern.
        static constexpr std::array<std::uint8_t, 8> cPeriodPast8 = {0, 0, 0, 1, 0, 2, 4, 6};
        const auto d = std::size_t(distance);
        std::uint64_t word = 0;
        std::memcpy(&word, from, 8);
        word = (word & cPatternMask[d]) * cPatternRepeat[d];
        const int up = 8 * cPeriodPast8[d];
        const int down = 8 * (distance - cPeriodPast8[d]);
        std::memcpy(to, &word, 8);
        word = (word << up) | (word >> down);
        std::memcpy(to + 8, &word, 8);
        word = (word << up) | (word >> down);
        std::memcpy(to + 16, &word, cMaxCopy - 16);
    } else if (distance >= length) {
        std::memcpy(to, from, std::size_t(length));
    } else {
        for (int k = 0; k < length; ++k)
            to[k] = from[k];
    }
}

// Decodes the rest of the current control word into dst, which has room for a whole chunk: each
// step is the literals up to the next command bit, in one copy, and then the command. Careful: every
// item is checked against the end of the input and the room in the chunk, and the items stop at the
// end of the input. Not careful (the fast loop, only entered while the input holds every item of the
// word and the chunk has room for the longest items): only what the bytes themselves can break is
// checked (a reference before the start of the chunk, a run beyond its end), and copies have fixed
// sizes; after a run that used up the room it leaves the rest of the word to the careful loop. False
// for a broken block.
template <bool careful>
[[gnu::always_inline]] inline bool decodeItems(const std::uint8_t* b, qsizetype size, char* dst, Cursor& c)
{
    while (c.bits > 0) {
        // The set bit below the items ends the count at the items left (the 1 only tells the
        // compiler that the word is never 0).
        qsizetype n = std::countl_zero(c.control | 1u);
        if constexpr (careful) {
            n = std::min<qsizetype>(n, size - c.x); // at most the rest of the block
            if (c.o + n > cPackerChunkSize)
                return false;
        }
        if (n > 0) {
            // With room on both sides, 16 bytes are copied at once and the excess written over later.
            if (!careful || (size - c.x >= 16 && cPackerChunkSize - c.o >= 16))
                std::memcpy(dst + c.o, b + c.x, 16);
            else
                std::memcpy(dst + c.o, b + c.x, std::size_t(n));
            c.o += n;
            c.x += n;
            c.bits -= int(n);
            c.control <<= n;
        }
        if (c.bits == 0 || (careful && c.x >= size))
            break;

        if constexpr (careful) {
            if (c.x + 2 > size)
                return false;
        }
        const std::uint8_t* item = b + c.x;
        // 12 bits of distance (0 for a run), then 4 bits of length; read as one big-endian pair.
        const unsigned pair = (unsigned(item[0]) << 8) | item[1];
        const int distance = int(pair >> 4);
        --c.bits;
        c.control <<= 1;
        char* to = dst + c.o;
        if (distance == 0) {
            if constexpr (careful) {
                if (c.x + 4 > size)
                    return false;
            }
            const int length = ((item[1] << 8) | item[2]) + cMinRun;
            if (c.o + length > cPackerChunkSize)
                return false;
            if (!careful && length <= 32 && cPackerChunkSize - c.o >= 32) {
                // Most runs are short: four words of the byte.
                const std::uint64_t fill = item[3] * 0x0101010101010101u;
                for (int k = 0; k < 32; k += 8)
                    std::memcpy(to + k, &fill, 8);
            } else {
                std::memset(to, item[3], std::size_t(length));
            }
            c.o += length;
            c.x += 4;
            if (!careful && !roomForItems(c.o, c.bits))
                break;
            continue;
        }
        const int length = int(pair & 0x0F) + cMinCopy;
        // A reference reaches only into what this block has written.
        if (distance > c.o)
            return false;
        if constexpr (careful) {
            if (c.o + length > cPackerChunkSize)
                return false;
        }
        copyReference<careful>(to, distance, length);
        c.o += length;
        c.x += 2;
    }
    return true;
}

// Decodes one block body into dst, which has room for a whole chunk; written receives the bytes of
// the chunk. False for a broken block: a reference before the start of the chunk, an item cut off,
// a chunk beyond 32768 bytes, an unknown flag.
bool decodeBlock(const std::uint8_t* b, qsizetype size, char* dst, qsizetype& written)
{
    written = 0;
    if (size < 2)
        return true; // an empty chunk
    if (b[0] == cFlagStored) {
        if (size - 1 > cPackerChunkSize)
            return false;
        std::memcpy(dst, b + 1, std::size_t(size - 1));
        written = size - 1;
        return true;
    }
    if (b[0] != cFlagCompressed)
        return false;
    Cursor c;
    while (c.x < size) {
        if (c.x + 2 > size)
            return false;
        c.control = (std::uint32_t((b[c.x] << 8) | b[c.x + 1]) << 16) | 0x8000u;
        c.x += 2;
        c.bits = 16;
        if (size - c.x >= cWordInput && roomForItems(c.o, c.bits) && !decodeItems<false>(b, size, dst, c))
            return false;
        if (!decodeItems<true>(b, size, dst, c))
            return false;
    }
    written = c.o;
    return true;
}

// The fewest bytes (count, flag, control word and eight runs) that hold a whole chunk: the stated
// size of an image cannot exceed what its blocks could hold.
constexpr qsizetype cMinBytesPerChunk = 2 + 1 + 2 + 8 * 4;

} // namespace

bool DecompressBlock(QByteArrayView block, QByteArray& out, QString& error)
{
    const qsizetype start = out.size();
    out.resize(start + cPackerChunkSize);
    qsizetype written = 0;
    const bool ok = decodeBlock(reinterpret_cast<const std::uint8_t*>(block.data()), block.size(),
                                out.data() + start, written);
    out.resize(start + written);
    if (!ok)
        error = brokenBlock();
    return ok;
}

QByteArray PackImage(QByteArrayView image)
{
    QByteArray out;
    TStoreWriter w(out);
    w.writeI32(cPackedLzrw1kh);
    w.writeI32(std::int32_t(image.size()));
    auto writeBlock = [&](QByteArrayView chunk) {
        const QByteArray body = CompressChunk(chunk);
        w.writeU16(std::uint16_t(body.size()));
        w.writeBytes(body.constData(), body.size());
    };
    qsizetype pos = 0;
    for (; image.size() - pos >= cPackerChunkSize; pos += cPackerChunkSize)
        writeBlock(image.sliced(pos, cPackerChunkSize));
    // The last chunk holds fewer than 32768 bytes, possibly none.
    writeBlock(image.sliced(pos));
    return out;
}

QString StatedSizeTooLargeText(qint64 statedSize)
{
    return QStringLiteral(
               "Packer - Die entpackte Größe von %1 Bytes übersteigt die größte Liste von %2 Bytes.")
        .arg(statedSize)
        .arg(cMaxUnpackedImage);
}

bool IsPackedImage(QByteArrayView data)
{
    if (data.size() < 4)
        return false;
    TStoreReader r(data);
    const std::int32_t method = r.readI32();
    return method == cPackedLzrw1kh || method == cPackedLzhuf;
}

bool UnpackImage(QByteArrayView packed, QByteArray& image, QString& error)
{
    TStoreReader r(packed);
    const std::int32_t method = r.readI32();
    const std::int32_t size = r.readI32();
    if (method == cPackedLzhuf) {
        error = QStringLiteral("Packer - Mit LZHUF gepackte Listen werden nicht unterstützt.");
        return false;
    }
    if (!r.failed() && size > cMaxUnpackedImage) {
        error = StatedSizeTooLargeText(size);
        return false;
    }
    // A block holds one chunk at most, and a whole chunk needs cMinBytesPerChunk bytes.
    const std::int64_t blocksPossible = r.bytesLeft() / cMinBytesPerChunk + 1;
    if (r.failed() || method != cPackedLzrw1kh || size < 0 || size > blocksPossible * cPackerChunkSize) {
        error = QStringLiteral("Packer - Orginalgröße und gepackte Größe stimmen nicht überein!");
        return false;
    }
    // The stated size, and room for one chunk more, so that a block beyond the stated size is
    // noticed as before.
    image.resize(size + cPackerChunkSize);
    qsizetype produced = 0;
    while (!r.atEnd()) {
        const std::uint16_t count = r.readU16();
        if (r.failed() || count > r.bytesLeft()) {
            image.clear();
            error = brokenBlock();
            return false;
        }
        qsizetype written = 0;
        const bool ok = decodeBlock(reinterpret_cast<const std::uint8_t*>(packed.data() + r.pos()), count,
                                    image.data() + produced, written);
        r.skip(count);
        if (!ok) {
            image.clear();
            error = brokenBlock();
            return false;
        }
        produced += written;
        if (produced > size)
            break;
    }
    image.resize(produced);
    if (produced != size) {
        image.clear();
        error = QStringLiteral("Packer - Orginalgröße und gepackte Größe stimmen nicht überein!");
        return false;
    }
    return true;
}

} // namespace objectstore::detail
