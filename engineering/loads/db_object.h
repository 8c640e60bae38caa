// The base of the national load-zone tables: a typed row over one universal object, the table
// over the universal list of its file with its column model for a grid editor, and the look-ups
// by postcode and place.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace objectstore {
class TIntegerList;
class TUniversalList;
class TUniversalObject;
} // namespace objectstore

namespace engineering {

// The country of a table. Stored by ordinal.
enum class TDatenbankTyp : uint8_t
{
    dtOesterreich,
    dtDeutschland,
    dtItalien,
    dtFrankreich
};

// Editor kind of a column: text, whole number, decimal number, check box, choice from GetStates.
enum class TEditType : uint8_t
{
    edtText,
    edtInteger,
    edtDouble,
    edtChecker,
    edtComboBox
};

// Where a column's value is stored: the object's name or a short property of one kind.
enum class TDBValueKind : uint8_t
{
    vkName,
    vkText,
    vkInteger,
    vkDouble,
    vkBoolean
};

// One column of a table's column model. Captions and units are the tables' own fixed texts.
struct TDBColumn
{
    const char* caption;
    TEditType editType;
    const char* unit;
    int width;
    TDBValueKind kind;
    int32_t propertyId;
    double missing; // what a missing integer or double property reads as
};

// Short-property id of the GUID text, common to every table.
inline constexpr int32_t kDBObjectGuidId = 7;

// One row: a typed view over a universal object owned by the table's list (or, for a row not
// yet saved into the list, by the table).
class TDBObject
{
public:
    virtual ~TDBObject() = default;

    void LoadFromUniObject(objectstore::TUniversalObject* aSource) { fSource = aSource; }
    objectstore::TUniversalObject* Source() const { return fSource; }

    // Empty without an object; setting it without an object is ignored.
    QString Name() const;
    void SetName(const QString& aName);
    QString GUID() const;
    void SetGUID(const QString& aGUID);

    // Orders two rows by their GUID texts without regard to case.
    static int CompareGUID(const TDBObject& a, const TDBObject& b);

    // Reads and writes a value by its storage; a missing property (or one of another kind)
    // reads as empty, false or aMissing.
    QString ReadText(int32_t aId) const;
    int32_t ReadInteger(int32_t aId, int32_t aMissing) const;
    double ReadDouble(int32_t aId, double aMissing) const;
    bool ReadBoolean(int32_t aId) const;
    void WriteText(int32_t aId, const QString& aValue);
    void WriteInteger(int32_t aId, int32_t aValue);
    void WriteDouble(int32_t aId, double aValue);
    void WriteBoolean(int32_t aId, bool aValue);

private:
    objectstore::TUniversalObject* fSource = nullptr;
};

// One table: the owned universal list and one row per universal object, in file order.
class TDBObjectList
{
public:
    virtual ~TDBObjectList();

    TDBObjectList(const TDBObjectList&) = delete;
    TDBObjectList& operator=(const TDBObjectList&) = delete;

    TDatenbankTyp DatenbankTyp() const { return fDatenbankTyp; }
    QString FileName() const { return fFileName; }
    objectstore::TUniversalList* Source() const { return fSource.get(); }

    virtual QString GetBezeichnung() const = 0;

    // Number of objects of the universal list.
    int Count() const;
    // Rows (rows made by NewItem join the universal list with SaveToSource); getItem is nullptr
    // outside 0 .. RowCount() - 1, Last nullptr for an empty table.
    int RowCount() const { return static_cast<int>(FItems.size()); }
    TDBObject* getItem(int aIndex) const;
    TDBObject* Last() const;
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }
    // Frees the rows, not the universal objects.
    void Clear() { FItems.clear(); }

    // Loads the universal list from a table file (the object store reports a missing or
    // unreadable file through its message hook), then the rows, whatever the load reported.
    // True when the file was read; otherwise the table is empty.
    bool LoadFromFile(const QString& aFileName);
    // Writes the universal list to the file last loaded, packed, in the current format version;
    // false when it could not be written (reported by the object store).
    bool SaveToFile();
    // One row per universal object, in list order.
    void LoadFromSource();
    // Rebuilds the universal list from the rows, one copy of each row's object in row order,
    // and binds the rows to the copies.
    void SaveToSource();
    // Removes the row and its universal object.
    void Delete(TDBObject* aRow);
    // Appends a universal object with the next free ID and a fresh GUID and a row over it, and
    // sets the row's values in column order; values beyond the columns are ignored. The new row.
    TDBObject* AddItem(const QList<QVariant>& aValues);

    // Look-ups, first match in table order, postcode and place compared without regard to case;
    // an empty text finds nothing. Find compares both: an empty postcode finds the rows that have
    // none (places shipped without a postcode are found by place alone), and a postcode never
    // finds such a row. A table without postcodes finds nothing by postcode and looks up by place
    // alone.
    TDBObject* FindByPLZ(const QString& aPLZ) const;
    TDBObject* FindByOrt(const QString& aOrt) const;
    TDBObject* Find(const QString& aPLZ, const QString& aOrt) const;

    // Column model.
    int GetColumnCount() const { return static_cast<int>(fColumns.size()); }
    // edtText outside the columns.
    TEditType GetColumnEditTyp(int aColumn) const;
    // The value as text, number or Boolean; an invalid variant outside the columns or without row.
    virtual QVariant GetValueByColumn(int aColumn, const TDBObject* aRow) const;
    virtual void SetValueByColumn(int aColumn, TDBObject* aRow, const QVariant& aValue);
    void GetColumnCaptions(QStringList& aList) const;
    void GetColumnUnits(QStringList& aList) const;
    // Appended with NewItem in column order, after clearing the list.
    void GetColumnWidths(objectstore::TIntegerList& aList) const;
    // Choices of the combo-box column; cleared first.
    virtual void GetStates(QStringList& aList) const;

protected:
    // aPLZColumn is the column of the postcode, -1 for a table without postcodes; the place
    // is column 0.
    TDBObjectList(TDatenbankTyp aTyp, std::span<const TDBColumn> aColumns, int aPLZColumn);

    virtual std::unique_ptr<TDBObject> CreateRow() const = 0;
    // Appends a row with a fresh GUID over a new free-standing object that the table keeps
    // until SaveToSource takes it into the universal list.
    TDBObject* AppendFreeRow();

private:
    QString textOf(int aColumn, const TDBObject& aRow) const
    {
        return GetValueByColumn(aColumn, &aRow).toString();
    }

    std::span<const TDBColumn> fColumns;
    int fPLZColumn;
    std::unique_ptr<objectstore::TUniversalList> fSource;
    QString fFileName;
    TDatenbankTyp fDatenbankTyp;
    std::vector<std::unique_ptr<TDBObject>> FItems;
    // Objects of rows made by AppendFreeRow, until SaveToSource copies them into the list.
    std::vector<std::unique_ptr<objectstore::TUniversalObject>> fFreeObjects;
};

// A table whose rows are of one country's row class.
template <class Row> class TDBObjectListOf : public TDBObjectList
{
public:
    Row* getItem(int aIndex) const { return static_cast<Row*>(TDBObjectList::getItem(aIndex)); }
    Row* Last() const { return getItem(RowCount() - 1); }
    Row* FindByPLZ(const QString& aPLZ) const { return static_cast<Row*>(TDBObjectList::FindByPLZ(aPLZ)); }
    Row* FindByOrt(const QString& aOrt) const { return static_cast<Row*>(TDBObjectList::FindByOrt(aOrt)); }
    Row* Find(const QString& aPLZ, const QString& aOrt) const
    {
        return static_cast<Row*>(TDBObjectList::Find(aPLZ, aOrt));
    }

protected:
    using TDBObjectList::TDBObjectList;
    std::unique_ptr<TDBObject> CreateRow() const override { return std::make_unique<Row>(); }
};

} // namespace engineering
