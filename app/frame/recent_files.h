// The list of the last used project files: most recent first, at most 15 unless pinned entries
// keep more, stored as "Recent.json" in the user's data folder.
#pragma once

#include "app/widgets/ribbon_application_menu.h"

#include <QList>
#include <QString>

namespace app {

class TRecentFiles
{
public:
    static constexpr int kLimit = 15;

    const QList<TRecentEntry>& Entries() const { return FEntries; }
    void SetEntries(const QList<TRecentEntry>& aEntries) { FEntries = aEntries; }
    int Count() const { return int(FEntries.size()); }

    // Puts a file at the top. A file already in the list (same path, letter case counts) moves to
    // the top as it is. Otherwise, when the list is full, its lowest unpinned entry (the oldest)
    // goes first; pinned entries are never dropped, so a list of pinned entries can grow past the
    // limit.
    void Add(const QString& aFile);
    void Remove(int aIndex);
    void SetPinned(int aIndex, bool aPinned);

    // "name (folder/)".
    static QString DisplayText(const QString& aFile);

    // The JSON text: one compact array of [path, pinned] pairs, UTF-8 with byte-order mark and a
    // line break.
    QByteArray ToBytes() const;
    // Reads the entries of a file's bytes: every well-formed pair up to the first error or the end;
    // anything malformed ends the list there.
    static QList<TRecentEntry> FromBytes(const QByteArray& aBytes);

    // "Recent.json" in the user's data folder.
    static QString DefaultFile();
    // A missing, unreadable or malformed file gives an empty or partial list.
    void Load(const QString& aFile);
    // Writes through the atomic save (missing folders are created): the old file is replaced only
    // when the new one is complete on the disk; false, with the reason in aError when given, when
    // it could not be written (the old file is then unchanged).
    bool Save(const QString& aFile, QString* aError = nullptr) const;

private:
    QList<TRecentEntry> FEntries;
};

} // namespace app
