// The text of the settings' INI files, read and written in the form QSettings gives them, so that
// files of either stay readable by the other; saved whole through core/fileio.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace objectstore::detail {

// The keys of an INI file in file order, each with its value as the file holds it. A key is a path
// of groups and a name joined by '/': "[Software]" with "Vyx\\Lang=..." is the key
// "Software/Vyx/Lang"; keys of the section "[General]" stand at the top. Keys compare
// case-sensitively, as QSettings does on this system.
class TIniSettings
{
public:
    // Reads the text of a file. False when a line could not be read (a line without '=', a section
    // without ']'): such lines are left out, every other key is kept.
    bool Parse(QByteArrayView text);
    // The whole file: "[General]" first, then one section per first group, in the order they came.
    QByteArray FileText() const;

    bool Contains(const QString& key) const;
    // Whether any key lies below the group ("a/b" holds "a/b/c"); the empty group holds every key.
    bool HoldsKeysBelow(const QString& group) const;
    // The value when it is a text; none when the key is missing or holds what QSettings reads as
    // another type (a list, "@ByteArray(...)", "@Variant(...)", ...).
    std::optional<QString> Value(const QString& key) const;
    void SetValue(const QString& key, const QString& value);
    // Removes the key and every key below it; false when there was none.
    bool Remove(const QString& key);

    int Count() const { return int(fEntries.size()); }
    const QString& Key(int index) const { return fEntries[std::size_t(index)].key; }

    // The value's form in the file: quoted where it must be, with the escapes QSettings reads.
    static QByteArray EncodedValue(const QString& value);
    // The key's form in a line or a section name: letters, digits, '_', '-' and '.' as they are, '/'
    // as '\\', everything else as %XX or %UXXXX.
    static QByteArray EncodedKey(const QString& key);

private:
    struct Entry
    {
        QString key;
        QByteArray value; // as the file holds it, after '='
    };
    void put(const QString& key, QByteArray value);

    std::vector<Entry> fEntries;
    QHash<QString, std::size_t> fIndex; // key to its entry
};

} // namespace objectstore::detail
