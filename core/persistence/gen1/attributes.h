// Options and attributes that steer the first-generation object mapping: which
// members of an instance are mapped, whether nested instances are followed,
// created and typed, and the per-member and per-class attributes.
#pragma once

#include "core/persistence/type_info.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace persistence::gen1 {

class TJsonPersist;
class TRecordInterceptor;
class TInstanceInterceptor;

enum TPersistInstanceData : std::uint8_t
{
    pidNone = 0,
    pidFields = 1,             // all fields, the class's own first, then each base's
    pidDeclaredFields = 2,     // the class's own fields only
    pidProperties = 3,         // all properties, own first
    pidDeclaredProperties = 4, // own properties only
};

enum TPersistInstanceNested : std::uint8_t
{
    pinExcludeNestedInstances = 0,
    pinIncludedNestedInstances = 1, // members of class type are written and read
};

enum TPersistInstanceCreate : std::uint8_t
{
    picNeverCreate = 0,
    picCreateIfNil = 1, // a missing nested instance is created when loading
};

enum TPersistInstanceTypeName : std::uint8_t
{
    pitNeverSaveType = 0,
    pitAlwaysSaveType = 1,       // nested instances and object-list items get "@Type"
    pitSaveTypeInObjectList = 2, // only object-list items get it
};

// How the root instance is treated by the TPersistUtils operations.
enum TPersistInstanceBehavior : std::uint8_t
{
    pibObject = 0,
    pibList = 1,
    pibObjectList = 2,
};

struct TPersistInstanceOptions
{
    TPersistInstanceData PersistInstanceData = pidNone;
    TPersistInstanceNested PersistInstanceNested = pinExcludeNestedInstances;
    TPersistInstanceCreate PersistInstanceCreate = picNeverCreate;
    TPersistInstanceTypeName PersistInstanceTypeName = pitNeverSaveType;

    bool operator==(const TPersistInstanceOptions&) const = default;
};

enum TPersistSaveCompressed : std::uint8_t
{
    pscCompressed = 0,
    pscUncompressed = 1,
};

enum TPersistSaveOutput : std::uint8_t
{
    psoCompact = 0,
    psoPrettyPrint = 1,
};

// As one 16-bit word Compression is the low byte and Text the high byte:
// 0x0000 compressed and compact, 0x0001 plain and compact, 0x0101 plain and pretty.
struct TPersistSaveOptions
{
    TPersistSaveCompressed Compression = pscCompressed;
    TPersistSaveOutput Text = psoCompact;

    static TPersistSaveOptions FromWord(std::uint16_t word)
    {
        return {TPersistSaveCompressed(word & 0xFF), TPersistSaveOutput(word >> 8)};
    }
    std::uint16_t ToWord() const { return std::uint16_t(Compression | (Text << 8)); }
};

// Class references of the interceptors: each makes a new interceptor for a context.
using TRecordInterceptorClass = std::unique_ptr<TRecordInterceptor> (*)(TJsonPersist&);
using TInstanceInterceptorClass = std::unique_ptr<TInstanceInterceptor> (*)(TJsonPersist&);

// The member is persisted even when it is of class type; a non-empty name replaces
// the member's name as key.
class Persist : public TAttribute
{
public:
    Persist() = default;
    explicit Persist(QString aName) : fName(std::move(aName)) {}
    const QString& Name() const { return fName; }

private:
    QString fName;
};

// The key of a member in a file: the name its Persist attribute gives, else the member's own name.
inline QString KeyOf(const TMemberInfo& aMember)
{
    const Persist* persist = FindAttribute<Persist>(aMember.Attributes);
    return persist && !persist->Name().isEmpty() ? persist->Name() : aMember.Name;
}

// Options for the nested instance held by the member instead of the inherited ones.
class PersistInstance : public TAttribute
{
public:
    explicit PersistInstance(const TPersistInstanceOptions& aInstanceOptions)
        : fInstanceOptions(aInstanceOptions)
    {}
    PersistInstance(TPersistInstanceData aPersistInstanceData, TPersistInstanceNested aPersistInstanceNested,
                    TPersistInstanceCreate aPersistInstanceCreate,
                    TPersistInstanceTypeName aPersistInstanceTypeName)
        : fInstanceOptions{aPersistInstanceData, aPersistInstanceNested, aPersistInstanceCreate,
                           aPersistInstanceTypeName}
    {}
    const TPersistInstanceOptions& InstanceOptions() const { return fInstanceOptions; }

private:
    TPersistInstanceOptions fInstanceOptions;
};

// The member's object (or every object of the attributed class) is a list of values.
class PersistList : public TAttribute
{
public:
    explicit PersistList(bool aClearBeforeLoad) : fClearBeforeLoad(aClearBeforeLoad) {}
    bool ClearBeforeLoad() const { return fClearBeforeLoad; }

private:
    bool fClearBeforeLoad;
};

// The member's object is a list of objects. Found only as itself, never as a PersistList.
class PersistObjectList : public PersistList
{
public:
    using PersistList::PersistList;
};

// The member or type is converted by this interceptor.
class PersistInterceptor : public TAttribute
{
public:
    explicit PersistInterceptor(TRecordInterceptorClass aRecordInterceptorClass)
        : fRecordInterceptorClass(aRecordInterceptorClass)
    {}
    explicit PersistInterceptor(TInstanceInterceptorClass aInstanceInterceptorClass)
        : fInstanceInterceptorClass(aInstanceInterceptorClass)
    {}
    TRecordInterceptorClass RecordInterceptorClass() const { return fRecordInterceptorClass; }
    TInstanceInterceptorClass InstanceInterceptorClass() const { return fInstanceInterceptorClass; }

private:
    TRecordInterceptorClass fRecordInterceptorClass = nullptr;
    TInstanceInterceptorClass fInstanceInterceptorClass = nullptr;
};

// The member is never written or read.
class DoNotPersist : public TAttribute
{
};

} // namespace persistence::gen1
