// The recent-file list and its file.
#include "app/frame/recent_files.h"

#include "app/platform/folders.h"
#include "core/fileio/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace app {

namespace {

// A file of the list is a few kilobytes; anything much larger is not one.
constexpr qint64 kMaxFileBytes = 1 << 20;
// FromBytes stops after this many pairs, however many the file holds.
constexpr int kMaxEntriesRead = 1000;

} // namespace

QString TRecentFiles::DisplayText(const QString& aFile)
{
    const QFileInfo info(aFile);
    // Example: "/home/u/a.vyx" gives "a.vyx (/home/u/)". The separator is appended only when the
    // folder does not already end with one.
    QString folder = QDir::toNativeSeparators(info.path());
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return QStringLiteral("%1 (%2)").arg(info.fileName(), folder);
}

void TRecentFiles::Add(const QString& aFile)
{
    // The comparison is exact and case-sensitive. A match moves up keeping its pinned flag and
    // display text.
    for (int i = 0; i < FEntries.size(); ++i) {
        if (FEntries[i].Text == aFile) {
            FEntries.move(i, 0);
            return;
        }
    }
    if (FEntries.size() >= kLimit) {
        // Searching upward from the bottom removes the oldest unpinned entry. When every entry is
        // pinned, nothing is removed and the list grows past kLimit.
        for (int i = int(FEntries.size()) - 1; i >= 0; --i) {
            if (!FEntries[i].Pinned) {
                FEntries.removeAt(i);
                break;
            }
        }
    }
    // A newly added entry is never pinned.
    FEntries.prepend({aFile, DisplayText(aFile), false});
}

void TRecentFiles::Remove(int aIndex)
{
    // An index outside the list is ignored.
    if (aIndex >= 0 && aIndex < FEntries.size())
        FEntries.removeAt(aIndex);
}

void TRecentFiles::SetPinned(int aIndex, bool aPinned)
{
    if (aIndex >= 0 && aIndex < FEntries.size())
        FEntries[aIndex].Pinned = aPinned;
}

QByteArray TRecentFiles::ToBytes() const
{
    QJsonArray list;
    for (const TRecentEntry& entry : FEntries)
        list.append(QJsonArray{entry.Text, entry.Pinned});
    // The byte-order mark and the trailing line break frame a compact JSON array.
    return QByteArray("\xEF\xBB\xBF") + QJsonDocument(list).toJson(QJsonDocument::Compact) + '\n';
}

QList<TRecentEntry> TRecentFiles::FromBytes(const QByteArray& aBytes)
{
    QByteArray text = aBytes;
    // The mark that ToBytes writes is stripped so that the '[' check below sees the start of the
    // text.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    QList<TRecentEntry> entries;
    // Walk the outer array element by element, so that the pairs before a damaged one are kept.
    qsizetype at = text.indexOf('[');
    // Only whitespace may come before the outer '['. Any other leading text gives an empty list.
    if (at < 0 || !text.left(at).trimmed().isEmpty())
        return entries;
    ++at;
    while (at < text.size() && entries.size() < kMaxEntriesRead) {
        // Whitespace and commas between pairs are skipped. Any other character, such as the outer
        // closing ']', ends the walk.
        while (at < text.size() && (QChar(text[at]).isSpace() || text[at] == ','))
            ++at;
        if (at >= text.size() || text[at] != '[')
            break;
        // The end of this pair: the matching ']' outside strings.
        qsizetype end = at;
        // Brackets are counted only outside strings. A backslash skips the next character, so an
        // escaped quote does not end a string.
        int depth = 0;
        bool inString = false;
        for (; end < text.size(); ++end) {
            const char c = text[end];
            if (inString) {
                if (c == '\\')
                    ++end;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '[') {
                ++depth;
            } else if (c == ']' && --depth == 0) {
                break;
            }
        }
        // No matching ']', as in a truncated file, ends the read and keeps the pairs already read.
        if (end >= text.size())
            break;
        const QJsonDocument pair = QJsonDocument::fromJson(text.mid(at, end - at + 1));
        const QJsonArray values = pair.array();
        // A pair that is not exactly a non-empty string and a bool ends the list there.
        if (!pair.isArray() || values.size() != 2 || !values[0].isString() || !values[1].isBool() ||
            values[0].toString().isEmpty())
            break;
        const QString file = values[0].toString();
        entries.append({file, DisplayText(file), values[1].toBool()});
        at = end + 1;
    }
    return entries;
}

QString TRecentFiles::DefaultFile()
{
    return UserDataFolder() + QStringLiteral("Recent.json");
}

void TRecentFiles::Load(const QString& aFile)
{
    FEntries.clear();
    QFile file(aFile);
    // The size is checked before opening. A missing file fails to open and leaves the list empty,
    // and the read is also capped at kMaxFileBytes.
    if (file.size() > kMaxFileBytes || !file.open(QIODevice::ReadOnly))
        return;
    FEntries = FromBytes(file.read(kMaxFileBytes));
}

bool TRecentFiles::Save(const QString& aFile, QString* aError) const
{
    return fileio::SaveFileAtomically(aFile, ToBytes(), aError);
}

} // namespace app
