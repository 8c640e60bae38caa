// The base of the nine position classes (one design of one module each) and of their input
// records, with the module enumeration and the small types the positions share.
#pragma once

#include "core/persistence/reflection.h"
#include "engineering/timber/design_types.h"
#include "model/project/field_limits.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace persistence {
class TPersistDiagnostics;
}
namespace persistence::gen1 {
class TJsonObjectProxy;
}

namespace model {

// The module of a position, stored by value name ("AD", ...).
enum class TSkarvelApplication : std::uint8_t
{
    AD,     // on-rafter insulation with screws
    AV,     // support reinforcement
    AK,     // notch reinforcement
    BA,     // beam strengthening
    HN,     // main and secondary beam joint
    AL,     // general connection with screws
    ADNail, // on-rafter insulation with nails
    FD,     // facade insulation
    ALNail  // general connection with nails
};
VYX_PERSIST_ENUM(TSkarvelApplication, "SkarvelClasses", AD, AV, AK, BA, HN, AL, ADNail, FD, ALNail);

// The rule set of EN 1995-1-1 from which a result's minimum spacings were taken.
enum TAbstaendeTyp : std::uint8_t
{
    atSchraubenEC5, // screw rules
    atNaegelEC5     // nail rules
};

class TSkarvelInputRecord;

// One value of a project file that the read did not take as it stood, kept so that it can be told in
// the language of the moment: which field, what the file held, what was taken and why.
struct TReadNote
{
    enum class TKind : std::uint8_t
    {
        WrongKind,      // a JSON value of another kind: the default is taken
        NotFinite,      // a number too large for a double: the default is taken
        OutsideLimits,  // outside the limits of the field's input: the nearer limit is taken
        NotWhole,       // a fraction for a whole number: the default is taken
        OutOfTypeRange, // a whole number beyond its type: the default is taken
        Reset,          // a switch that a correction turned off (reason: the text id why)
        Unreadable,     // the reader could not take the value (an unknown name, ...): the default stays
        // A record that is no JSON object (key: the record's key in its position): every field of it
        // keeps its default.
        RecordOfWrongKind
    };
    // A value as the note shows it: a number in the user's decimals, any other value as its text.
    struct TValue
    {
        QString text;
        std::optional<double> number;
    };

    QString record; // the qualified class of the record (or position) that holds the field
    QString key;    // the field's key in the file
    TKind kind = TKind::Unreadable;
    TValue read;    // what the file held (all kinds but Reset and Unreadable)
    TValue taken;   // what the field took (the same kinds but RecordOfWrongKind)
    double min = 0; // the limits of OutsideLimits
    double max = 0;
    std::int32_t reason = 0; // the text id of the reason of Reset
};
using TReadNotes = std::vector<TReadNote>;

// How the input page names a field: the heading of its group where the caption alone does not tell
// the field from another one (0: none), its caption (a text id, 0: none) or the symbol the page shows
// in place of a caption (null: none). All empty for a field that no page names.
struct TFieldCaption
{
    const char* key = nullptr;
    std::int32_t heading = 0;
    std::int32_t caption = 0;
    const char* symbol = nullptr;
};
using TFieldCaptions = std::vector<TFieldCaption>;

// The caption of the key in the table; an empty one when the table lacks the key.
TFieldCaption FindCaption(const TFieldCaptions& aCaptions, const QString& aKey);

// What a caption may depend on besides the field: the module of the position (records that two
// modules share) and the design code, whose loads page the user sees.
struct TCaptionContext
{
    TSkarvelApplication application = TSkarvelApplication::AD;
    engineering::TTCD design = engineering::tcdEC_DE;
};

// One position. Its "@Type" in the project file is its qualified class name; the position list
// creates a position only from one of the nine position classes.
class TSkarvelPosition
{
    VYX_PERSIST_CLASS(TSkarvelPosition, void, "SkarvelClasses")
public:
    virtual ~TSkarvelPosition();
    TSkarvelPosition(const TSkarvelPosition&) = delete;
    TSkarvelPosition& operator=(const TSkarvelPosition&) = delete;

    // Sets every input record to its defaults, in the order of the file.
    virtual void InitDefaultValues();
    // Writes "@Type" and "FApplication", then one object per input record under its key.
    virtual void SaveToJson(persistence::gen1::TJsonObjectProxy* aJson) const;
    // Sets the defaults; false without an object. Otherwise reads the fields and each input record
    // from its object (a missing key leaves the record at its defaults) and returns true when
    // all of them could be read. A record's key that holds no object (a list, a text, a number,
    // true, false or null) leaves the record at its defaults too, but is noted as a record of the
    // wrong kind: the design would otherwise be met with values the file never held. The module of
    // a position follows from its class, so a file's "FApplication" never changes it. What the
    // read noted about this position is kept (ReadNotes).
    virtual bool LoadFromJson(persistence::gen1::TJsonObjectProxy* aJson);

    TSkarvelApplication Application() const { return FApplication; }

    // What the project file held for this position that could not be taken as it stood, one line
    // per value as the read noted it ("AKClasses.TAKBelastung.FStaendigeLast: \"abc\" is no number;
    // taken as 5"): values of the wrong kind, not finite or outside their limits, and members that
    // could not be read. Empty for a position made in the program or read cleanly. A design of the
    // position is never shown without saying so: its values are not what the file held.
    const QStringList& ReadNotes() const { return FReadNotes; }
    // The same values as the notes for the user (read_corrections.h), in the same order.
    const TReadNotes& ReadCorrections() const { return FReadCorrections; }
    // How the input page of the design code aDesign names the field aKey of the input record of the
    // class aRecord (qualified name); empty when no record of the position is of that class. With
    // the position's own class as aRecord, how the pages name the record under the key aKey
    // (RecordCaptions).
    TFieldCaption CaptionOf(const QString& aRecord, const QString& aKey, engineering::TTCD aDesign) const;

    // The input records of the position with their keys, in the order of the file.
    using TRecordList = std::vector<std::pair<QString, TSkarvelInputRecord*>>;
    TRecordList Records() { return InputRecords(); }

protected:
    explicit TSkarvelPosition(TSkarvelApplication aApplication) : FApplication(aApplication) {}

    virtual TRecordList InputRecords() = 0;
    // How the input pages name each record of the position, by its key: the title of the page that
    // shows it as heading and, where the page shows more than one record, the heading of the
    // record's group as caption. None by default: a record is then named by its key alone.
    virtual const TFieldCaptions& RecordCaptions() const;

private:
    TSkarvelApplication FApplication;
    QStringList FReadNotes;
    TReadNotes FReadCorrections;
};

class TRangeCorrection;

// The rule of one number field of an input record: its range and its value for "not set".
struct TFieldRule
{
    TValueRange range;
    std::optional<double> unset;
};

// The base of the input records of the positions. Each record derives from TInputRecord, registers
// its persistent fields in declaration order and writes them into its own JSON object, one key per
// field (numbers as JSON numbers, a value that is not finite as null, enumerations by value name).
class TSkarvelInputRecord
{
    VYX_PERSIST_CLASS(TSkarvelInputRecord, void, "SkarvelClasses")
public:
    virtual ~TSkarvelInputRecord();

    virtual void InitDefaultValues() = 0;
    void SaveToJson(persistence::gen1::TJsonObjectProxy* aJson) const;
    // The defaults first, then every field whose key is present (without an object only the
    // defaults); true in both cases. A damaged or crafted file cannot make a design pass: a value
    // of the wrong JSON kind (text, null, true, [] or {} for a number, ...) and a number that is
    // not finite keep the field's default, and a number outside the field's limits (FieldLimits,
    // the limits of its input page) becomes the nearer limit. Each correction is noted in the
    // diagnostics of the read as "<class>.<key>: ...", as the reader notes members it cannot read;
    // aNotes, when given, receives each note of this record as a TReadNote too.
    bool LoadFromJson(persistence::gen1::TJsonObjectProxy* aJson, TReadNotes* aNotes = nullptr);

    // How the input page names the field stored under aKey; empty for a field that no page names.
    virtual TFieldCaption CaptionOf(const QString& aKey, const TCaptionContext& aContext) const = 0;

    // The rule of the number field stored at aField (a field of this record); none for a field
    // that is no number field of the record's table.
    virtual std::optional<TFieldRule> RuleOf(const void* aField) const = 0;

protected:
    TSkarvelInputRecord() = default;
    TSkarvelInputRecord(const TSkarvelInputRecord&) = default;
    TSkarvelInputRecord& operator=(const TSkarvelInputRecord&) = default;

    // A copy of the record; taken right after InitDefaultValues, it holds the defaults that the
    // corrections fall back to.
    virtual std::unique_ptr<TSkarvelInputRecord> CloneRecord() const = 0;
    // The record's own rules between its fields, after each field was brought into its limits.
    virtual void CorrectRanges(TRangeCorrection& aCorrection, const TSkarvelInputRecord& aDefaults) = 0;

private:
    // Kinds, finiteness and limits of every field that the file holds.
    void correctFields(persistence::gen1::TJsonObjectProxy& aJson, TSkarvelInputRecord& aDefaults,
                       TRangeCorrection& aCorrection);
};

// The base of every input record R. R defines
//     static const TFieldLimits<R>& FieldLimits();
// with every number field it has (the input pages take their limits from it), may define
//     void CorrectValues(TRangeCorrection& aCorrection, const R& aDefaults);
// for its rules between fields, and
//     static const TFieldCaptions& FieldCaptions();
// with the captions of its fields on the input page (a record whose caption depends on the module or
// the design code overrides CaptionOf instead).
template <class R> class TInputRecord : public TSkarvelInputRecord
{
public:
    // A record without number fields.
    static const TFieldLimits<R>& FieldLimits()
    {
        static const TFieldLimits<R> none;
        return none;
    }
    void CorrectValues(TRangeCorrection&, const R&) {}
    // A record that no page shows.
    static const TFieldCaptions& FieldCaptions()
    {
        static const TFieldCaptions none;
        return none;
    }

    TFieldCaption CaptionOf(const QString& aKey, const TCaptionContext&) const override
    {
        return FindCaption(R::FieldCaptions(), aKey);
    }

    std::optional<TFieldRule> RuleOf(const void* aField) const override
    {
        const R& self = static_cast<const R&>(*this);
        for (const TFieldLimit<R>& limit : R::FieldLimits())
            if (limit.FieldOf(self) == aField)
                return TFieldRule{limit.range, limit.unset};
        return std::nullopt;
    }

protected:
    std::unique_ptr<TSkarvelInputRecord> CloneRecord() const override
    {
        return std::make_unique<R>(static_cast<const R&>(*this));
    }
    void CorrectRanges(TRangeCorrection& aCorrection, const TSkarvelInputRecord& aDefaults) override
    {
        static_cast<R*>(this)->CorrectValues(aCorrection, static_cast<const R&>(aDefaults));
    }
};

// Notes each value read from a file that is not taken as it stood, in the diagnostics of the read
// ("<record>.<key>: <read> ...; taken as <new>") and, when given, as a TReadNote; and counts them.
class TRangeCorrection
{
public:
    TRangeCorrection(QString aRecord, persistence::TPersistDiagnostics* aDiagnostics,
                     TReadNotes* aNotes = nullptr);

    // Within aMin .. aMax: a value below becomes aMin, one above aMax, one that is not a number the
    // default.
    void Within(double& aValue, double aMin, double aMax, double aDefault, const char* aName);
    // A flag that a correction resets: aWhy says why (aReason: the same as a text id).
    void Reset(bool& aFlag, const char* aName, const QString& aWhy, std::int32_t aReason);
    // A note about the field aKey (its record and key are filled in), with its text for the diagnostics.
    void Note(TReadNote aNote, const QString& aKey, const QString& aText);

    int Count() const { return FCount; }

private:
    QString FRecord;
    persistence::TPersistDiagnostics* FDiagnostics;
    TReadNotes* FNotes;
    int FCount = 0;
};

} // namespace model
