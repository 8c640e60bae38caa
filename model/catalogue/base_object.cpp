// Typed reading and writing of the short properties of a catalogue entry.
#include "model/catalogue/base_object.h"

#include "core/objectstore/universal_object.h"

#include <QUuid>

#include <atomic>

namespace model {

QString NewGUIDText()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

namespace {

std::atomic<std::uint64_t> gGUIDChanges{0};

} // namespace

void TBaseObject::SetUO(objectstore::TUniversalObject* value)
{
    FUO = value;
    gGUIDChanges.fetch_add(1, std::memory_order_relaxed);
}

void TBaseObject::SetGUID(const QString& value)
{
    WriteText(kGUIDField, value);
    gGUIDChanges.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t TBaseObject::GUIDChanges()
{
    return gGUIDChanges.load(std::memory_order_relaxed);
}

void TBaseObject::NewGUID()
{
    SetGUID(NewGUIDText());
}

QString TBaseObject::ReadText(const TCatalogueField& field) const
{
    QString value;
    if (FUO != nullptr)
        FUO->GetShortValue_Text(field.id, value);
    return value;
}

std::int32_t TBaseObject::ReadInteger(const TCatalogueField& field) const
{
    std::int32_t value = 0;
    if (FUO != nullptr)
        FUO->GetShortValue_LongInt(field.id, value);
    return value;
}

double TBaseObject::ReadDouble(const TCatalogueField& field) const
{
    double value = 0.0;
    if (FUO != nullptr)
        FUO->GetShortValue_Double(field.id, value);
    return value;
}

bool TBaseObject::ReadBoolean(const TCatalogueField& field) const
{
    bool value = false;
    if (FUO != nullptr)
        FUO->GetShortValue_Boolean(field.id, value);
    return value;
}

void TBaseObject::WriteText(const TCatalogueField& field, const QString& value)
{
    if (FUO != nullptr)
        FUO->SetShortValue_Text(value, field.id);
}

void TBaseObject::WriteInteger(const TCatalogueField& field, std::int32_t value)
{
    if (FUO != nullptr)
        FUO->SetShortValue_LongInt(value, field.id);
}

void TBaseObject::WriteDouble(const TCatalogueField& field, double value)
{
    if (FUO != nullptr)
        FUO->SetShortValue_Double(value, field.id);
}

void TBaseObject::WriteBoolean(const TCatalogueField& field, bool value)
{
    if (FUO != nullptr)
        FUO->SetShortValue_Boolean(value, field.id);
}

} // namespace model
