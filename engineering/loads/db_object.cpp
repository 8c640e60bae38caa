// The base of the national load-zone tables: typed rows, column model and look-ups.
#include "engineering/loads/db_object.h"

#include "core/objectstore/number_list.h"
#include "core/objectstore/store_messages.h"
#include "core/objectstore/universal_list.h"
#include "core/objectstore/universal_object.h"

#include <QUuid>

#include <algorithm>
#include <cmath>

namespace engineering {

using objectstore::TUniversalList;
using objectstore::TUniversalObject;

QString TDBObject::Name() const
{
    return fSource ? fSource->Name() : QString();
}

void TDBObject::SetName(const QString& aName)
{
    if (fSource) {
        fSource->SetName(aName);
    }
}

QString TDBObject::GUID() const
{
    return ReadText(kDBObjectGuidId);
}

void TDBObject::SetGUID(const QString& aGUID)
{
    WriteText(kDBObjectGuidId, aGUID);
}

int TDBObject::CompareGUID(const TDBObject& a, const TDBObject& b)
{
    const int c = QString::compare(a.GUID(), b.GUID(), Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

QString TDBObject::ReadText(int32_t aId) const
{
    QString value;
    if (fSource) {
        fSource->GetShortValue_Text(aId, value);
    }
    return value;
}

int32_t TDBObject::ReadInteger(int32_t aId, int32_t aMissing) const
{
    int32_t value = 0;
    return fSource && fSource->GetShortValue_LongInt(aId, value) != nullptr ? value : aMissing;
}

double TDBObject::ReadDouble(int32_t aId, double aMissing) const
{
    double value = 0.0;
    return fSource && fSource->GetShortValue_Double(aId, value) != nullptr ? value : aMissing;
}

bool TDBObject::ReadBoolean(int32_t aId) const
{
    bool value = false;
    return fSource && fSource->GetShortValue_Boolean(aId, value) != nullptr && value;
}

void TDBObject::WriteText(int32_t aId, const QString& aValue)
{
    if (fSource) {
        fSource->SetShortValue_Text(aValue, aId);
    }
}

void TDBObject::WriteInteger(int32_t aId, int32_t aValue)
{
    if (fSource) {
        fSource->SetShortValue_LongInt(aValue, aId);
    }
}

void TDBObject::WriteDouble(int32_t aId, double aValue)
{
    if (fSource) {
        fSource->SetShortValue_Double(aValue, aId);
    }
}

void TDBObject::WriteBoolean(int32_t aId, bool aValue)
{
    if (fSource) {
        fSource->SetShortValue_Boolean(aValue, aId);
    }
}

TDBObjectList::TDBObjectList(TDatenbankTyp aTyp, std::span<const TDBColumn> aColumns, int aPLZColumn)
    : fColumns(aColumns), fPLZColumn(aPLZColumn), fSource(std::make_unique<TUniversalList>(nullptr)),
      fDatenbankTyp(aTyp)
{}

// The rows go first: they point into the universal list and the free-standing objects.
TDBObjectList::~TDBObjectList()
{
    FItems.clear();
}

namespace {

QString newGuid()
{
    // Rows are identified by braced upper-case GUID texts.
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

} // namespace

int TDBObjectList::Count() const
{
    return fSource->Count();
}

TDBObject* TDBObjectList::getItem(int aIndex) const
{
    if (aIndex < 0 || aIndex >= RowCount()) {
        return nullptr;
    }
    return FItems[static_cast<size_t>(aIndex)].get();
}

TDBObject* TDBObjectList::Last() const
{
    return getItem(RowCount() - 1);
}

bool TDBObjectList::LoadFromFile(const QString& aFileName)
{
    fFileName = aFileName;
    bool loaded = false;
    try {
        loaded = fSource->LoadFrom_File(aFileName, QString(), false);
    } catch (const objectstore::EUniListError&) {
        // The store raises instead of showing its message when so switched; the table then
        // answers as for any unreadable file.
        loaded = false;
    }
    // A missing file leaves the list as it was: the rows of an earlier file must not answer
    // for this one.
    if (!loaded) {
        fSource->Clear();
    }
    LoadFromSource();
    return loaded;
}

bool TDBObjectList::SaveToFile()
{
    try {
        return fSource->SaveTo_File(fFileName, true, QString(), false, 0);
    } catch (const objectstore::EUniListError&) {
        return false;
    }
}

void TDBObjectList::LoadFromSource()
{
    FItems.clear();
    const int n = fSource->Count();
    FItems.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<TDBObject> row = CreateRow();
        row->LoadFromUniObject(fSource->Get(i));
        FItems.push_back(std::move(row));
    }
}

void TDBObjectList::SaveToSource()
{
    // The copies are taken before the list frees its objects, which the rows point to.
    std::vector<std::unique_ptr<TUniversalObject>> copies(FItems.size());
    for (size_t i = 0; i < FItems.size(); ++i) {
        if (const TUniversalObject* source = FItems[i]->Source()) {
            copies[i] = std::make_unique<TUniversalObject>(0, 0, 0, 0, 0, QString(), nullptr);
            copies[i]->Assign(source, true, false, 0);
        }
    }
    fSource->Clear();
    fFreeObjects.clear();
    // Rows without an object have nothing to store; a copy the list cannot take is freed and
    // its row then reads every value as missing.
    for (size_t i = 0; i < FItems.size(); ++i) {
        TUniversalObject* copy = copies[i] ? fSource->Add(copies[i].get(), true) : nullptr;
        if (copy) {
            copies[i].release();
        }
        FItems[i]->LoadFromUniObject(copy);
    }
}

TDBObject* TDBObjectList::AppendFreeRow()
{
    // Free-standing objects are not yet in the list: the next free ID must also pass those
    // still waiting, or two new rows would be saved under one identity.
    int32_t id = fSource->FindNextFreeID_OnlyID1();
    for (const auto& o : fFreeObjects) {
        id = std::min(id, o->ID() - 1);
    }
    auto object = std::make_unique<TUniversalObject>(0, 0, 0, 0, 0, QString(), nullptr);
    object->SetID(id);
    std::unique_ptr<TDBObject> row = CreateRow();
    row->LoadFromUniObject(object.get());
    fFreeObjects.push_back(std::move(object));
    row->SetGUID(newGuid());
    FItems.push_back(std::move(row));
    return FItems.back().get();
}

void TDBObjectList::Delete(TDBObject* aRow)
{
    if (!aRow) {
        return;
    }
    // The row may be freed below: keep what is needed of it first. The object is removed by
    // identity, which stays right where two objects share an ID.
    TUniversalObject* object = aRow->Source();
    std::erase_if(FItems, [aRow](const auto& r) { return r.get() == aRow; });
    if (object) {
        if (fSource->Remove_Objekt(object, true) < 0) {
            std::erase_if(fFreeObjects, [object](const auto& o) { return o.get() == object; });
        }
    }
}

TDBObject* TDBObjectList::AddItem(const QList<QVariant>& aValues)
{
    TUniversalObject* object = fSource->NewItem(fSource.get(), 0, QString());
    if (!object) {
        return nullptr;
    }
    object->PreparePropertyListShort();
    std::unique_ptr<TDBObject> row = CreateRow();
    row->LoadFromUniObject(object);
    row->SetGUID(newGuid());
    const int n = std::min(static_cast<int>(aValues.size()), GetColumnCount());
    for (int i = 0; i < n; ++i) {
        SetValueByColumn(i, row.get(), aValues[i]);
    }
    FItems.push_back(std::move(row));
    return FItems.back().get();
}

TDBObject* TDBObjectList::FindByPLZ(const QString& aPLZ) const
{
    if (aPLZ.isEmpty() || fPLZColumn < 0) {
        return nullptr;
    }
    for (const auto& row : FItems) {
        if (textOf(fPLZColumn, *row).compare(aPLZ, Qt::CaseInsensitive) == 0) {
            return row.get();
        }
    }
    return nullptr;
}

TDBObject* TDBObjectList::FindByOrt(const QString& aOrt) const
{
    if (aOrt.isEmpty()) {
        return nullptr;
    }
    for (const auto& row : FItems) {
        if (textOf(0, *row).compare(aOrt, Qt::CaseInsensitive) == 0) {
            return row.get();
        }
    }
    return nullptr;
}

TDBObject* TDBObjectList::Find(const QString& aPLZ, const QString& aOrt) const
{
    if (fPLZColumn < 0) {
        return FindByOrt(aOrt);
    }
    if (aOrt.isEmpty()) {
        return nullptr;
    }
    for (const auto& row : FItems) {
        if (textOf(fPLZColumn, *row).compare(aPLZ, Qt::CaseInsensitive) == 0 &&
            textOf(0, *row).compare(aOrt, Qt::CaseInsensitive) == 0) {
            return row.get();
        }
    }
    return nullptr;
}

TEditType TDBObjectList::GetColumnEditTyp(int aColumn) const
{
    if (aColumn < 0 || aColumn >= GetColumnCount()) {
        return TEditType::edtText;
    }
    return fColumns[static_cast<size_t>(aColumn)].editType;
}

QVariant TDBObjectList::GetValueByColumn(int aColumn, const TDBObject* aRow) const
{
    if (!aRow || aColumn < 0 || aColumn >= GetColumnCount()) {
        return QVariant();
    }
    const TDBColumn& c = fColumns[static_cast<size_t>(aColumn)];
    switch (c.kind) {
    case TDBValueKind::vkName:
        return aRow->Name();
    case TDBValueKind::vkText:
        return aRow->ReadText(c.propertyId);
    case TDBValueKind::vkInteger:
        return aRow->ReadInteger(c.propertyId, static_cast<int32_t>(c.missing));
    case TDBValueKind::vkDouble:
        return aRow->ReadDouble(c.propertyId, c.missing);
    case TDBValueKind::vkBoolean:
        return aRow->ReadBoolean(c.propertyId);
    }
    return QVariant();
}

void TDBObjectList::SetValueByColumn(int aColumn, TDBObject* aRow, const QVariant& aValue)
{
    if (!aRow || aColumn < 0 || aColumn >= GetColumnCount()) {
        return;
    }
    const TDBColumn& c = fColumns[static_cast<size_t>(aColumn)];
    switch (c.kind) {
    case TDBValueKind::vkName:
        aRow->SetName(aValue.toString());
        break;
    case TDBValueKind::vkText:
        aRow->WriteText(c.propertyId, aValue.toString());
        break;
    case TDBValueKind::vkInteger: {
        bool ok = false;
        const int value = aValue.toInt(&ok);
        if (ok) {
            aRow->WriteInteger(c.propertyId, value);
        }
        break;
    }
    case TDBValueKind::vkDouble: {
        bool ok = false;
        const double value = aValue.toDouble(&ok);
        if (ok && std::isfinite(value)) {
            aRow->WriteDouble(c.propertyId, value);
        }
        break;
    }
    case TDBValueKind::vkBoolean:
        aRow->WriteBoolean(c.propertyId, aValue.toBool());
        break;
    }
}

void TDBObjectList::GetColumnCaptions(QStringList& aList) const
{
    aList.clear();
    for (const TDBColumn& c : fColumns) {
        aList.append(QString::fromUtf8(c.caption));
    }
}

void TDBObjectList::GetColumnUnits(QStringList& aList) const
{
    aList.clear();
    for (const TDBColumn& c : fColumns) {
        aList.append(QString::fromUtf8(c.unit));
    }
}

void TDBObjectList::GetColumnWidths(objectstore::TIntegerList& aList) const
{
    aList.Clear();
    for (const TDBColumn& c : fColumns) {
        aList.NewItem(c.width);
    }
}

void TDBObjectList::GetStates(QStringList& aList) const
{
    aList.clear();
}

} // namespace engineering
