// Bounded whole-file reads, the header-first read of list files and the read-only test.
#include "core/objectstore/store_file.h"

#include "core/objectstore/list_packer.h"
#include "core/objectstore/store_stream.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace objectstore::detail {

namespace {

// The bytes of a list image's header: format byte, magic, password flag and check, version.
constexpr qint64 cListHeaderBytes = 12;
constexpr std::int32_t cUniListMagic = 0x4EF4AD45;

QString tooLargeText(qint64 size, qint64 maxBytes)
{
    return QStringLiteral("Die Datei ist mit %1 Bytes größer als die größte Liste von %2 Bytes.")
        .arg(size)
        .arg(maxBytes);
}

// Reads the rest of an open file after what data holds, up to maxBytes in all, in pieces: a read of
// the whole bound at once would take its memory for every file.
bool readRest(QFile& file, QByteArray& data, QString& error, qint64 maxBytes)
{
    constexpr qint64 cPiece = qint64(1) << 20;
    data.reserve(qsizetype(std::min(file.size(), maxBytes)));
    for (;;) {
        const QByteArray piece = file.read(std::min(cPiece, maxBytes - data.size() + 1));
        if (file.error() != QFileDevice::NoError) {
            error = file.errorString();
            return false;
        }
        if (piece.isEmpty())
            return true;
        data += piece;
        if (data.size() > maxBytes) {
            // A file that grew since its size was taken.
            error = tooLargeText(data.size(), maxBytes);
            return false;
        }
    }
}

} // namespace

bool IsReadOnlyFile(const QString& FileName)
{
    // The owner's write bit stands for the read-only attribute, also for a
    // user (such as root) whom the permissions would not stop.
    const QFileInfo info(FileName);
    return info.exists() && (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner));
}

bool ReadWholeFile(const QString& FileName, QByteArray& data, QString& error, qint64 maxBytes)
{
    data.clear();
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    if (file.size() > maxBytes) {
        error = tooLargeText(file.size(), maxBytes);
        return false;
    }
    return readRest(file, data, error, maxBytes);
}

bool ReadListFile(const QString& FileName, QByteArray& data, QString& error)
{
    data.clear();
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    data = file.read(cListHeaderBytes);
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    TStoreReader header(data);
    qint64 maxBytes = 0;
    if (IsPackedImage(data)) {
        header.readI32();
        const std::int32_t stated = header.readI32();
        if (!header.failed() && stated > cMaxUnpackedImage) {
            error = StatedSizeTooLargeText(stated);
            return false;
        }
        maxBytes = cMaxPackedImage;
    } else {
        header.readU8();
        if (header.readI32() != cUniListMagic || header.failed())
            return true; // no list: the header check says so
        maxBytes = cMaxUnpackedImage;
    }
    if (file.size() > maxBytes) {
        error = tooLargeText(file.size(), maxBytes);
        return false;
    }
    return readRest(file, data, error, maxBytes);
}

} // namespace objectstore::detail
