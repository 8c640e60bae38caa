// Bounded reading and writing of the store's binary sections.
#include "core/objectstore/store_stream.h"

#include <QSysInfo>

#include <QtEndian>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace objectstore {

namespace {

// Characters of the bytes 0x80..0x9F in Windows-1252; 0 where the code page
// leaves the byte undefined (those bytes map to the C1 control of the same value).
constexpr std::array<char16_t, 32> cAnsiHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char toAnsiChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < cAnsiHigh.size(); ++i)
        if (cAnsiHigh[i] == c || (cAnsiHigh[i] == 0 && c == 0x80 + i))
            return char(0x80 + i);
    return '?';
}

// Asks the kernel to back the whole 2 MB pages inside a large array with huge pages. A list image
// of 40 MB is written into fresh memory (glibc maps an array that large anew each time): 10,000
// page faults of 4 KB on first touch, as long as writing the image itself, against 20 of 2 MB.
// Only advice: where the kernel keeps huge pages off, nothing changes. For the array sized from an
// estimate up front only, which should not grow any more (see writeGrowing).
void adviseHugePages(QByteArray& array)
{
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t cHugePage = std::uintptr_t(2) << 20;
    if (array.size() < qsizetype(4 * cHugePage))
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(array.data());
    const std::uintptr_t from = (start + cHugePage - 1) & ~(cHugePage - 1);
    const std::uintptr_t to = (start + std::uintptr_t(array.size())) & ~(cHugePage - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    (void)array;
#endif
}

} // namespace

QByteArray ToAnsi(const QString& s)
{
    QByteArray out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i)
        out[i] = toAnsiChar(s[i].unicode());
    return out;
}

QString FromAnsi(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = std::uint8_t(bytes[i]);
        char16_t c = b;
        if (b >= 0x80 && b <= 0x9F && cAnsiHigh[b - 0x80] != 0)
            c = cAnsiHigh[b - 0x80];
        out[i] = QChar(c);
    }
    return out;
}

// ---------------------------------------------------------------- writer

TStoreWriter::TStoreWriter(QByteArray& target, int version)
    : buf(target), position(target.size()), length(target.size()), ownsArray(false), ver(version)
{}

TStoreWriter::TStoreWriter(int version) : buf(own), position(0), length(0), ownsArray(true), ver(version) {}

void TStoreWriter::seek(qsizetype newPos)
{
    position = qBound<qsizetype>(0, newPos, length);
}

void TStoreWriter::cutToSize()
{
    if (buf.size() != length)
        buf.resize(length);
    base = nullptr;
    room = 0;
}

QByteArray& TStoreWriter::buffer()
{
    cutToSize();
    return buf;
}

QByteArray TStoreWriter::take()
{
    cutToSize();
    QByteArray bytes = std::exchange(buf, QByteArray());
    position = 0;
    length = 0;
    return bytes;
}

void TStoreWriter::reserve(qsizetype extra)
{
    // Only a hint: a size estimate beyond this grows on demand instead.
    constexpr qsizetype cMaxReserve = qsizetype(64) << 20;
    if (extra <= 0 || extra > cMaxReserve)
        return;
    if (!ownsArray) {
        buf.reserve(position + extra);
    } else if (position + extra > room) {
        buf.resize(position + extra);
        adviseHugePages(buf);
        base = buf.data();
        room = buf.size();
    }
}

void TStoreWriter::writeGrowing(const char* data, qsizetype size)
{
    if (size <= 0)
        return;
    const qsizetype end = position + size;
    if (ownsArray) {
        // The array runs ahead of the bytes written, doubling, and is cut to size at the end.
        // No huge-page advice here: it splits the mapping, and glibc grows a mapping in place
        // (mremap) only while it is one piece; otherwise it copies.
        if (end > buf.size())
            buf.resize(std::max({end, 2 * buf.size(), qsizetype(256)}));
        base = buf.data();
        room = buf.size();
        put(data, size);
        return;
    }
    if (end > buf.size()) {
        // The bytes stay exactly as many as written; the memory behind them grows geometrically.
        if (end > buf.capacity())
            buf.reserve(std::max(end, 2 * buf.capacity()));
        buf.resize(end);
    }
    std::memcpy(buf.data() + position, data, std::size_t(size));
    position = end;
    length = buf.size();
}

void TStoreWriter::writeString(const QString& s)
{
    writeI32(std::int32_t(s.size()));
    if (s.isEmpty())
        return;
    if (ver <= 16) {
        const QByteArray ansi = ToAnsi(s);
        writeBytes(ansi.constData(), ansi.size());
        return;
    }
    // UTF-16 little-endian, in one piece.
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        // constData, not utf16: that would copy a literal's text to add a terminator.
        writeBytes(reinterpret_cast<const char*>(s.constData()), 2 * s.size());
    } else {
        QByteArray units(2 * s.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < s.size(); ++i)
            qToLittleEndian<std::uint16_t>(s.at(i).unicode(), units.data() + 2 * i);
        writeBytes(units.constData(), units.size());
    }
}

// ---------------------------------------------------------------- reader

namespace {

// Strings up to this many characters are shared with an equal one read shortly before.
constexpr std::int32_t cMaxSharedString = 64;

} // namespace

TStoreReader::TStoreReader(const char* data, qsizetype size, int version)
    : bytes(data), length(size < 0 ? 0 : size), ver(version)
{}

TStoreReader::TStoreReader(QByteArrayView data, int version) : TStoreReader(data.data(), data.size(), version)
{}

void TStoreReader::fail()
{
    hasFailed = true;
    position = length;
}

bool TStoreReader::takeFailed(void* target, qsizetype size)
{
    fail();
    std::memset(target, 0, std::size_t(size));
    return false;
}

QString TStoreReader::readString()
{
    const std::int32_t count = readI32();
    if (hasFailed || count <= 0)
        return {};
    const std::int64_t byteCount = ver <= 16 ? std::int64_t(count) : 2 * std::int64_t(count);
    if (byteCount > bytesLeft()) {
        fail();
        return {};
    }
    const char* start = bytes + position;
    position += qsizetype(byteCount);
    if (ver <= 16)
        return FromAnsi(QByteArrayView(start, qsizetype(byteCount)));
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        if (count <= cMaxSharedString)
            return readSharedString(start, count);
    }
    QString s(count, Qt::Uninitialized);
    char16_t* units = reinterpret_cast<char16_t*>(s.data());
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        std::memcpy(units, start, std::size_t(byteCount));
    } else {
        for (std::int32_t i = 0; i < count; ++i)
            units[i] = qFromLittleEndian<std::uint16_t>(start + 2 * i);
    }
    return s;
}

QString TStoreReader::readSharedString(const char* start, std::int32_t count)
{
    // The hash takes the count and the first and last eight bytes (overlapping in a short string).
    const auto byteCount = std::size_t(2 * count);
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    std::memcpy(&head, start, std::min<std::size_t>(byteCount, 8));
    if (byteCount > 8)
        std::memcpy(&tail, start + byteCount - 8, 8);
    std::uint64_t h = (head * 0x9E3779B97F4A7C15u) ^ (tail * 0xC2B2AE3D27D4EB4Fu) ^ std::uint64_t(count);
    h ^= h >> 29;
    if (!recentStrings)
        recentStrings = std::make_unique<std::array<QString, 64>>();
    QString& recent = (*recentStrings)[std::size_t(h * 0x165667B19E3779F9u >> 58)];
    if (recent.size() == count && std::memcmp(recent.constData(), start, byteCount) == 0)
        return recent;
    QString s(count, Qt::Uninitialized);
    std::memcpy(s.data(), start, byteCount);
    recent = s;
    return s;
}

QByteArray TStoreReader::readBytes(qsizetype size)
{
    if (size <= 0)
        return {};
    if (hasFailed || size > bytesLeft()) {
        fail();
        return {};
    }
    QByteArray out(bytes + position, size);
    position += size;
    return out;
}

bool TStoreReader::skip(qsizetype size)
{
    if (size < 0 || hasFailed || size > bytesLeft()) {
        fail();
        return false;
    }
    position += size;
    return true;
}

bool TStoreReader::checkCount(std::int64_t count, std::int64_t minItemSize)
{
    if (hasFailed)
        return false;
    if (count < 0 || (minItemSize > 0 && count > bytesLeft() / minItemSize)) {
        fail();
        return false;
    }
    return true;
}

std::int64_t TStoreReader::plausibleCount(std::int64_t count, std::int64_t minItemSize) const
{
    if (count <= 0)
        return 0;
    if (minItemSize <= 0)
        return count;
    return std::min<std::int64_t>(count, bytesLeft() / minItemSize);
}

bool TStoreReader::enterNested()
{
    if (depth >= cMaxStreamNesting) {
        fail();
        return false;
    }
    ++depth;
    return true;
}

} // namespace objectstore
