// File access shared by the store's savers and loaders: bounded whole-file reads, the header-first
// read of list files, and the read-only test before a save (saves go through core/fileio).
#pragma once

#include <QByteArray>
#include <QString>

namespace objectstore::detail {

// A file exists at that name that the user may not overwrite.
bool IsReadOnlyFile(const QString& FileName);

// Reads the whole file; false with the reason when it cannot be read or is larger than maxBytes
// (then nothing of it is read).
bool ReadWholeFile(const QString& FileName, QByteArray& data, QString& error, qint64 maxBytes);

// Reads a list file, its first bytes first. The rest follows only when they begin a list image no
// larger than cMaxUnpackedImage or a packed container no larger than cMaxPackedImage whose stated
// size lies within cMaxUnpackedImage; otherwise false with the reason, and nothing more is read. A
// file that begins with neither is returned as its first bytes, which the header check refuses.
bool ReadListFile(const QString& FileName, QByteArray& data, QString& error);

// The store joins its own text and an underlying one with CR LF.
inline QString JoinLines(const QString& first, const QString& second)
{
    return first + QStringLiteral("\r\n") + second;
}

} // namespace objectstore::detail
