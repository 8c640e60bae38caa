// Bounded little-endian reading and writing of the store's binary sections:
// numbers, IEEE floats and the versioned strings (Windows-1252 bytes up to
// stream version 16, UTF-16 code units from version 17).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

namespace objectstore {

// The stream version every writer of the store uses unless told otherwise.
constexpr int cCurrentStreamVersion = 17;

// Deepest nesting of sections (lists in objects in lists, tables in records)
// a reader follows before it gives up on the data.
constexpr int cMaxStreamNesting = 100;

// Writes at a position of a byte array, growing it as needed, like a memory
// stream. All numbers little-endian.
//
// Over a caller's array, the array holds exactly the bytes written after every
// write. A writer without a target array writes into its own, which grows
// geometrically ahead of what is written and is cut to size once, by take():
// the fast way for a whole image.
class TStoreWriter
{
public:
    explicit TStoreWriter(QByteArray& target, int version = cCurrentStreamVersion);
    explicit TStoreWriter(int version = cCurrentStreamVersion);
    TStoreWriter(const TStoreWriter&) = delete;
    TStoreWriter& operator=(const TStoreWriter&) = delete;

    int version() const { return ver; }
    qsizetype pos() const { return position; }
    void seek(qsizetype newPos);
    // The bytes written so far, exactly.
    QByteArray& buffer();
    // The bytes written, exactly; the writer starts again empty.
    QByteArray take();
    // Makes room for at least that many further bytes without writing them.
    void reserve(qsizetype extra);

    void writeU8(std::uint8_t v) { writeFields(v); }
    void writeBool(bool v) { writeU8(v ? 1 : 0); }
    void writeI16(std::int16_t v) { writeFields(v); }
    void writeU16(std::uint16_t v) { writeFields(v); }
    void writeI32(std::int32_t v) { writeFields(v); }
    void writeU32(std::uint32_t v) { writeFields(v); }
    void writeI64(std::int64_t v) { writeFields(v); }
    void writeF32(float v) { writeFields(v); }
    void writeF64(double v) { writeFields(v); }
    // i32 length in characters, then the characters in the version's coding.
    void writeString(const QString& s);
    void writeBytes(const char* data, qsizetype size)
    {
        if (size > 0 && size <= room - position) [[likely]]
            put(data, size);
        else
            writeGrowing(data, size);
    }
    // Fixed-width numbers (integers of exactly the widths to write, float, double), one after the
    // other, gathered and written in one piece: the same bytes as one write of each.
    template <class... T> void writeFields(T... values)
    {
        static_assert(((std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)&&...),
                      "fields are integers of the width to write, float or double");
        char bytes[(sizeof(T) + ... + 0)];
        char* at = bytes;
        ((putLittleEndian(at, values), at += sizeof(T)), ...);
        writeBytes(bytes, qsizetype(sizeof bytes));
    }

private:
    template <class T> static void putLittleEndian(char* at, T value)
    {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at, &value, sizeof(T));
        } else if constexpr (std::is_floating_point_v<T>) {
            using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
            Bits bits;
            std::memcpy(&bits, &value, sizeof bits);
            putLittleEndian(at, bits);
        } else {
            using Unsigned = std::make_unsigned_t<T>;
            const Unsigned u = Unsigned(value);
            for (std::size_t i = 0; i < sizeof(T); ++i)
                at[i] = char(std::uint8_t(u >> (8 * i)));
        }
    }
    // Copies into the room there is.
    void put(const char* data, qsizetype size)
    {
        std::memcpy(base + position, data, std::size_t(size));
        position += size;
        if (position > length)
            length = position;
    }
    // A write beyond the room there is (or any write over a caller's array).
    void writeGrowing(const char* data, qsizetype size);
    // Cuts the array to the bytes written; the next write makes room again.
    void cutToSize();

    QByteArray own;
    QByteArray& buf;
    // Where the array's bytes start and how many of them the writer may fill
    // without asking the array: 0 over a caller's array.
    char* base = nullptr;
    qsizetype room = 0;
    qsizetype position;
    // The bytes written (the array may hold more while the writer grows its own).
    qsizetype length;
    bool ownsArray;
    int ver;
};

// Reads from bytes it does not own. Every read is checked against the bytes
// left; a read past the end fails the reader, yields zeros and leaves the
// position at the end. Once failed, all further reads yield zeros.
class TStoreReader
{
public:
    TStoreReader(const char* data, qsizetype size, int version = cCurrentStreamVersion);
    explicit TStoreReader(QByteArrayView data, int version = cCurrentStreamVersion);

    int version() const { return ver; }
    void setVersion(int version) { ver = version; }
    qsizetype pos() const { return position; }
    qsizetype size() const { return length; }
    qsizetype bytesLeft() const { return length - position; }
    bool atEnd() const { return position >= length; }
    const char* data() const { return bytes; }

    bool failed() const { return hasFailed; }
    void fail();
    // Whether the failure has already been shown or raised by a section reader,
    // so that the readers around it stay silent.
    bool reported() const { return wasReported; }
    void setReported() { wasReported = true; }

    // The numbers are read inline: they are most of what a reader does.
    std::uint8_t readU8() { return readNumber<std::uint8_t>(); }
    bool readBool() { return readU8() != 0; }
    std::int16_t readI16() { return readNumber<std::int16_t>(); }
    std::uint16_t readU16() { return readNumber<std::uint16_t>(); }
    std::int32_t readI32() { return readNumber<std::int32_t>(); }
    std::uint32_t readU32() { return readNumber<std::uint32_t>(); }
    std::int64_t readI64() { return readNumber<std::int64_t>(); }
    float readF32() { return std::bit_cast<float>(readNumber<std::uint32_t>()); }
    double readF64() { return std::bit_cast<double>(readNumber<std::uint64_t>()); }
    QString readString();
    QByteArray readBytes(qsizetype size);
    bool skip(qsizetype size);

    // True when count items of at least minItemSize bytes each can still
    // follow; otherwise (also for a negative count) the reader fails.
    bool checkCount(std::int64_t count, std::int64_t minItemSize);
    // The part of count that the bytes left can hold (for counts that only
    // reserve room); 0 for a negative count.
    std::int64_t plausibleCount(std::int64_t count, std::int64_t minItemSize) const;

    // Nesting guard: false (and the reader fails) beyond cMaxStreamNesting.
    bool enterNested();
    void leaveNested() { --depth; }

private:
    bool take(void* target, qsizetype size)
    {
        if (hasFailed || size > length - position) [[unlikely]]
            return takeFailed(target, size);
        std::memcpy(target, bytes + position, std::size_t(size));
        position += size;
        return true;
    }
    // Fails the reader and zeroes the target.
    bool takeFailed(void* target, qsizetype size);
    template <class T> T readNumber()
    {
        if constexpr (std::endian::native == std::endian::little) {
            T value;
            take(&value, qsizetype(sizeof(T)));
            return value;
        }
        unsigned char b[sizeof(T)];
        take(b, qsizetype(sizeof(T)));
        std::make_unsigned_t<T> u = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            u |= std::make_unsigned_t<T>(std::make_unsigned_t<T>(b[i]) << (8 * i));
        return T(u);
    }

    // A string of version 17, shared with an equal one read shortly before where there is one.
    QString readSharedString(const char* start, std::int32_t count);

    const char* bytes;
    qsizetype length;
    qsizetype position = 0;
    int ver;
    int depth = 0;
    bool hasFailed = false;
    bool wasReported = false;
    // Short strings read recently, by a hash of their bytes, made at the first string: a text
    // read again (the name of a property, a recurring value) shares the string read before
    // instead of allocating its own.
    std::unique_ptr<std::array<QString, 64>> recentStrings;
};

// Leaves a nesting level when it goes out of scope.
class TNestingGuard
{
public:
    explicit TNestingGuard(TStoreReader& reader) : r(reader), entered(reader.enterNested()) {}
    ~TNestingGuard()
    {
        if (entered)
            r.leaveNested();
    }
    TNestingGuard(const TNestingGuard&) = delete;
    TNestingGuard& operator=(const TNestingGuard&) = delete;
    bool ok() const { return entered; }

private:
    TStoreReader& r;
    bool entered;
};

// The numbers of the store's fixed-width fields, chosen by their C++ type.
inline void WriteValue(TStoreWriter& w, std::uint8_t v)
{
    w.writeU8(v);
}
inline void WriteValue(TStoreWriter& w, std::int16_t v)
{
    w.writeI16(v);
}
inline void WriteValue(TStoreWriter& w, std::int32_t v)
{
    w.writeI32(v);
}
inline void WriteValue(TStoreWriter& w, std::uint32_t v)
{
    w.writeU32(v);
}
inline void WriteValue(TStoreWriter& w, std::int64_t v)
{
    w.writeI64(v);
}
inline void WriteValue(TStoreWriter& w, float v)
{
    w.writeF32(v);
}
inline void WriteValue(TStoreWriter& w, double v)
{
    w.writeF64(v);
}

template <class T> T ReadValue(TStoreReader& r)
{
    if constexpr (std::is_same_v<T, std::uint8_t>)
        return r.readU8();
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return r.readI16();
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return r.readI32();
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return r.readU32();
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return r.readI64();
    else if constexpr (std::is_same_v<T, float>)
        return r.readF32();
    else
        return r.readF64();
}

// Windows-1252, the code page of strings up to stream version 16; characters
// it cannot hold are written as '?'.
QByteArray ToAnsi(const QString& s);
QString FromAnsi(QByteArrayView bytes);

} // namespace objectstore
