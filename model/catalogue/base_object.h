// The base of every catalogue record: a typed view over one universal object of a catalogue list,
// whose short property 0 holds the entry's GUID.
#pragma once

#include "model/catalogue/catalogue_fields.h"

#include <QString>

#include <cstdint>

namespace objectstore {
class TUniversalObject;
}

namespace model {

// Every value is read from the universal object at each access and written straight to it; nothing
// is cached. A missing value reads as the empty text, 0, false or the first value of its
// enumeration. Writing under an id that holds a value of another kind changes nothing. A record
// does not own its universal object: the catalogue list's universal list does.
class TBaseObject
{
public:
    TBaseObject() = default;
    virtual ~TBaseObject() = default;
    TBaseObject(const TBaseObject&) = delete;
    TBaseObject& operator=(const TBaseObject&) = delete;

    // Wraps the universal object; lists call it right after creating the record.
    virtual void Init(objectstore::TUniversalObject* aUO) { FUO = aUO; }

    objectstore::TUniversalObject* UO() const { return FUO; }
    void SetUO(objectstore::TUniversalObject* value);

    // Braced upper-case GUID text of 38 characters, such as
    // "{07DF79F5-1D2D-4DFC-B9BF-28B277C76F03}"; empty when the object has none.
    QString GUID() const { return ReadText(kGUIDField); }
    void SetGUID(const QString& value);
    // Counts every change of any record's GUID (SetGUID, NewGUID, SetUO), so that an index over GUIDs
    // knows when it must be built again.
    static std::uint64_t GUIDChanges();
    // Gives the record a new GUID.
    void NewGUID();

protected:
    QString ReadText(const TCatalogueField& field) const;
    std::int32_t ReadInteger(const TCatalogueField& field) const;
    double ReadDouble(const TCatalogueField& field) const;
    bool ReadBoolean(const TCatalogueField& field) const;
    template <class E> E ReadEnum(const TCatalogueField& field) const
    {
        return EnumFromStored<E>(ReadInteger(field), field);
    }

    void WriteText(const TCatalogueField& field, const QString& value);
    void WriteInteger(const TCatalogueField& field, std::int32_t value);
    void WriteDouble(const TCatalogueField& field, double value);
    void WriteBoolean(const TCatalogueField& field, bool value);
    template <class E> void WriteEnum(const TCatalogueField& field, E value)
    {
        WriteInteger(field, EnumToStored(value, field));
    }

private:
    objectstore::TUniversalObject* FUO = nullptr;
};

// Read and write accessors of one value of a record: Name() and SetName(value), over the field
// Fields::Name of the record's field table.
#define VYX_CATALOGUE_TEXT(Fields, Name)                                                                     \
    QString Name() const                                                                                     \
    {                                                                                                        \
        return ReadText(Fields::Name);                                                                       \
    }                                                                                                        \
    void Set##Name(const QString& value)                                                                     \
    {                                                                                                        \
        WriteText(Fields::Name, value);                                                                      \
    }
#define VYX_CATALOGUE_FLOAT(Fields, Name)                                                                    \
    double Name() const                                                                                      \
    {                                                                                                        \
        return ReadDouble(Fields::Name);                                                                     \
    }                                                                                                        \
    void Set##Name(double value)                                                                             \
    {                                                                                                        \
        WriteDouble(Fields::Name, value);                                                                    \
    }
#define VYX_CATALOGUE_BOOLEAN(Fields, Name)                                                                  \
    bool Name() const                                                                                        \
    {                                                                                                        \
        return ReadBoolean(Fields::Name);                                                                    \
    }                                                                                                        \
    void Set##Name(bool value)                                                                               \
    {                                                                                                        \
        WriteBoolean(Fields::Name, value);                                                                   \
    }
#define VYX_CATALOGUE_ENUM(Fields, Name, Type)                                                               \
    Type Name() const                                                                                        \
    {                                                                                                        \
        return ReadEnum<Type>(Fields::Name);                                                                 \
    }                                                                                                        \
    void Set##Name(Type value)                                                                               \
    {                                                                                                        \
        WriteEnum(Fields::Name, value);                                                                      \
    }

// A new GUID as braced upper-case text.
QString NewGUIDText();

} // namespace model
