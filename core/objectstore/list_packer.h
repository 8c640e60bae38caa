// The packed container of list images: the method identifier, the unpacked
// size and LZRW1/KH blocks of 32768-byte chunks.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace objectstore::detail {

// Method identifiers as the first four bytes of a container.
constexpr std::int32_t cPackedLzrw1kh = 0x4C5A5257; // "WRZL"
constexpr std::int32_t cPackedLzhuf = 0x4C5A4821;   // "!HZL"
// Each block unpacks to one chunk of this size, the last one to fewer bytes.
constexpr int cPackerChunkSize = 32768;
// The largest list image a file or a packed container may hold, unpacked. The program's own largest
// data file, the German load-zone table, unpacks to about 1 MB (2,703 rows); a table of every place of
// a country (France has some 35,000 communes) would stay below 20 MB, the catalogue files are far
// smaller. The bound lies far above them and keeps a damaged or hostile file (a packed container of
// 1.3 MB states 1 GiB) from taking gigabytes of memory and many seconds.
constexpr qsizetype cMaxUnpackedImage = qsizetype(128) << 20;
// The largest packed container: the largest image stored in 32768-byte chunks costs a block count
// and a flag per chunk, and the container's eight header bytes.
constexpr qsizetype cMaxPackedImage = cMaxUnpackedImage + 3 * (cMaxUnpackedImage / 32768 + 1) + 8;

// One chunk as an LZRW1/KH block body: 0x40 and the coded items, or 0x80 and
// the bytes unchanged when coding would not make it smaller.
QByteArray CompressChunk(QByteArrayView chunk);
// Appends the chunk of one block body to out; false with a reason for a
// broken block (a reference before the start, an item cut off, a chunk
// beyond 32768 bytes).
bool DecompressBlock(QByteArrayView block, QByteArray& out, QString& error);

// The container of an image, packed with LZRW1/KH.
QByteArray PackImage(QByteArrayView image);
// The reason a container whose stated size exceeds cMaxUnpackedImage is refused.
QString StatedSizeTooLargeText(qint64 statedSize);
// Whether the bytes start with one of the two method identifiers.
bool IsPackedImage(QByteArrayView data);
// Unpacks a container; false with a reason when it is broken, its total
// differs from the stated size, or its method is LZHUF.
bool UnpackImage(QByteArrayView packed, QByteArray& image, QString& error);

} // namespace objectstore::detail
