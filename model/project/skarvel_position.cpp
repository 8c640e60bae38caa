// Writing and reading the fields of positions and input records.
#include "model/project/skarvel_position.h"

#include "core/persistence/diagnostics.h"
#include "core/persistence/gen1/attributes.h"
#include "core/persistence/gen1/json_persist.h"
#include "core/persistence/gen1/json_proxy.h"
#include "core/persistence/json_value.h"

#include <cmath>
#include <limits>

namespace model {

using persistence::gen1::TJsonObjectProxy;
using persistence::gen1::TPersistInstanceOptions;

namespace {

// The fields of the object and its bases, no nested objects, no type names.
const TPersistInstanceOptions cFieldOptions{
    persistence::gen1::pidFields, persistence::gen1::pinExcludeNestedInstances,
    persistence::gen1::picNeverCreate, persistence::gen1::pitNeverSaveType};

// The reader's notes about the members of aRecord ("<record>.<key>: ..."), each as a value that the
// reader could not take.
void noteUnreadable(const QString& aRecord, const QStringList& aMessages, TReadNotes& aNotes)
{
    const QString prefix = aRecord + QLatin1Char('.');
    for (const QString& message : aMessages) {
        TReadNote note;
        note.record = aRecord;
        note.kind = TReadNote::TKind::Unreadable;
        const qsizetype colon = message.indexOf(QStringLiteral(": "), prefix.size());
        if (message.startsWith(prefix) && colon > prefix.size())
            note.key = message.mid(prefix.size(), colon - prefix.size());
        aNotes.push_back(std::move(note));
    }
}

QString jsonText(const persistence::TJSONValue& value);
TReadNote::TValue jsonValue(const persistence::TJSONValue& value);

} // namespace

TFieldCaption FindCaption(const TFieldCaptions& aCaptions, const QString& aKey)
{
    for (const TFieldCaption& caption : aCaptions)
        if (aKey == QLatin1String(caption.key))
            return caption;
    return {};
}

VYX_PERSIST_DESCRIBE(TSkarvelPosition)
{
    VYX_FIELDS(FApplication);
}

TSkarvelPosition::~TSkarvelPosition() = default;

void TSkarvelPosition::InitDefaultValues()
{
    for (const auto& entry : InputRecords())
        entry.second->InitDefaultValues();
}

void TSkarvelPosition::SaveToJson(TJsonObjectProxy* aJson) const
{
    if (!aJson)
        return;
    const persistence::TObjectRef self = persistence::ObjectRef(this);
    aJson->AddTypeName(self.Class);
    aJson->AddInstanceValues(self, cFieldOptions);
    // Writing changes nothing; the list of records is simply not kept apart for reading.
    for (const auto& [key, record] : const_cast<TSkarvelPosition*>(this)->InputRecords())
        record->SaveToJson(aJson->AddObject(key));
}

bool TSkarvelPosition::LoadFromJson(TJsonObjectProxy* aJson)
{
    InitDefaultValues();
    FReadNotes.clear();
    FReadCorrections.clear();
    if (!aJson)
        return false;
    // Every note of the read from here on is about this position.
    const persistence::TPersistDiagnostics& diagnostics = aJson->JsonPersist()->Diagnostics();
    const qsizetype notesBefore = diagnostics.Messages().size();
    const TSkarvelApplication application = FApplication;
    const persistence::TObjectRef self = persistence::ObjectRef(this);
    aJson->SetInstanceValues(self, cFieldOptions);
    noteUnreadable(self.Class->QualifiedName(), diagnostics.Messages().mid(notesBefore), FReadCorrections);
    FApplication = application;
    bool ok = true;
    TRangeCorrection records(self.Class->QualifiedName(), &aJson->JsonPersist()->Diagnostics(),
                             &FReadCorrections);
    for (const auto& [key, record] : InputRecords()) {
        const persistence::TJSONValue* json = aJson->GetJsonValue(key);
        if (json && !json->IsObject()) {
            TReadNote note;
            note.kind = TReadNote::TKind::RecordOfWrongKind;
            note.read = jsonValue(*json);
            records.Note(note, key,
                         QStringLiteral("%1 is of the wrong kind for a record; all its fields take their "
                                        "defaults")
                             .arg(jsonText(*json)));
        }
        ok = record->LoadFromJson(aJson->GetObject(key), &FReadCorrections) && ok;
    }
    FReadNotes = diagnostics.Messages().mid(notesBefore);
    return ok;
}

const TFieldCaptions& TSkarvelPosition::RecordCaptions() const
{
    static const TFieldCaptions none;
    return none;
}

TFieldCaption TSkarvelPosition::CaptionOf(const QString& aRecord, const QString& aKey,
                                          engineering::TTCD aDesign) const
{
    if (persistence::ObjectRef(this).Class->QualifiedName() == aRecord)
        return FindCaption(RecordCaptions(), aKey);
    // Asking changes nothing; the list of records is simply not kept apart for reading.
    for (const auto& [key, record] : const_cast<TSkarvelPosition*>(this)->InputRecords())
        if (persistence::ObjectRef(record).Class->QualifiedName() == aRecord)
            return record->CaptionOf(aKey, {FApplication, aDesign});
    return {};
}

VYX_PERSIST_DESCRIBE(TSkarvelInputRecord) {}

TSkarvelInputRecord::~TSkarvelInputRecord() = default;

void TSkarvelInputRecord::SaveToJson(TJsonObjectProxy* aJson) const
{
    if (aJson)
        aJson->AddInstanceValues(persistence::ObjectRef(this), cFieldOptions);
}

bool TSkarvelInputRecord::LoadFromJson(TJsonObjectProxy* aJson, TReadNotes* aNotes)
{
    InitDefaultValues();
    if (!aJson)
        return true;
    const std::unique_ptr<TSkarvelInputRecord> defaults = CloneRecord();
    const persistence::TObjectRef self = persistence::ObjectRef(this);
    persistence::TPersistDiagnostics& diagnostics = aJson->JsonPersist()->Diagnostics();
    const qsizetype notesBefore = diagnostics.Messages().size();
    aJson->SetInstanceValues(self, cFieldOptions);
    if (aNotes)
        noteUnreadable(self.Class->QualifiedName(), diagnostics.Messages().mid(notesBefore), *aNotes);
    TRangeCorrection correction(self.Class->QualifiedName(), &diagnostics, aNotes);
    correctFields(*aJson, *defaults, correction);
    CorrectRanges(correction, *defaults);
    return true;
}

// ---- corrections of the fields read ---------------------------------------------------

namespace {

using persistence::TTypeKind;

QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

// A JSON value as a note shows it.
QString jsonText(const persistence::TJSONValue& value)
{
    switch (value.Kind()) {
    case persistence::TJSONKind::jkObject:
        return QStringLiteral("an object");
    case persistence::TJSONKind::jkArray:
        return QStringLiteral("a list");
    case persistence::TJSONKind::jkString: {
        const QString text = value.Value();
        return QLatin1Char('"') + (text.size() > 40 ? text.left(40) + QStringLiteral("...") : text) +
               QLatin1Char('"');
    }
    default:
        return value.Value();
    }
}

// Whether the field's type reads a value of this JSON kind at all (else the reader sets it to zero).
bool kindFits(const persistence::TTypeInfo& type, const persistence::TJSONValue& value)
{
    switch (type.Kind()) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
    case TTypeKind::tkFloat:
        return value.IsNumber();
    case TTypeKind::tkEnumeration:
        if (type.IsBoolean())
            return value.Kind() == persistence::TJSONKind::jkTrue ||
                   value.Kind() == persistence::TJSONKind::jkFalse;
        return value.IsNumber() || value.IsString();
    case TTypeKind::tkChar:
    case TTypeKind::tkString:
    case TTypeKind::tkVariant:
        return value.IsNumber() || value.IsString();
    default:
        return true;
    }
}

// The value of a field as a note shows it.
TReadNote::TValue fieldValue(const persistence::TTypeInfo& type, const void* field)
{
    switch (type.Kind()) {
    case TTypeKind::tkFloat:
        return {numberText(type.GetFloat(field)), type.GetFloat(field)};
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
        return {QString::number(type.GetOrdinal(field)), double(type.GetOrdinal(field))};
    case TTypeKind::tkEnumeration:
        if (type.IsBoolean())
            return {type.GetOrdinal(field) != 0 ? QStringLiteral("true") : QStringLiteral("false"), {}};
        return {type.EnumName(type.GetOrdinal(field)), {}};
    default:
        return {QLatin1Char('"') + type.GetString(field) + QLatin1Char('"'), {}};
    }
}

// A JSON value as a note for the user shows it, in no language: a list or an object by its brackets;
// a number also as its value when it is one that a double holds.
TReadNote::TValue jsonValue(const persistence::TJSONValue& value)
{
    TReadNote::TValue shown{value.IsArray()    ? QStringLiteral("[…]")
                            : value.IsObject() ? QStringLiteral("{…}")
                                               : jsonText(value),
                            {}};
    double number = 0;
    if (value.IsNumber() && value.AsNumber()->ToDouble(number) && std::isfinite(number))
        shown.number = number;
    return shown;
}

TReadNote::TValue numberValue(double value)
{
    return {numberText(value), value};
}

// The number the file holds; an overflow is an infinity of its sign.
double numberOf(const persistence::TJSONValue& value)
{
    double number = 0;
    if (value.AsNumber()->ToDouble(number))
        return number;
    return value.Value().startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::infinity()
                                                      : std::numeric_limits<double>::infinity();
}

} // namespace

void TSkarvelInputRecord::correctFields(TJsonObjectProxy& aJson, TSkarvelInputRecord& aDefaults,
                                        TRangeCorrection& aCorrection)
{
    persistence::TMemberChoice choice;
    persistence::MemberChoiceOf(cFieldOptions.PersistInstanceData, choice);
    const std::vector<persistence::TBoundMember> fields =
        persistence::ChooseMembers(persistence::ObjectRef(this), choice);
    const std::vector<persistence::TBoundMember> defaults =
        persistence::ChooseMembers(persistence::ObjectRef(&aDefaults), choice);
    for (std::size_t i = 0; i < fields.size() && i < defaults.size(); ++i) {
        const persistence::TMemberInfo& member = *fields[i].Member;
        if (!member.Type || !member.IsWritable ||
            persistence::FindAttribute<persistence::gen1::DoNotPersist>(member.Attributes))
            continue;
        const QString key = persistence::gen1::KeyOf(member);
        const persistence::TJSONValue* json = aJson.GetJsonValue(key);
        if (!json)
            continue;
        const persistence::TTypeInfo& type = *member.Type;
        void* field = member.FieldStorage(fields[i].Owner);
        const void* fallback = defaults[i].Member->FieldStorage(defaults[i].Owner);
        if (!field || !fallback)
            continue;
        if (!kindFits(type, *json)) {
            type.AssignStorage(field, fallback);
            TReadNote note;
            note.kind = TReadNote::TKind::WrongKind;
            note.read = jsonValue(*json);
            note.taken = fieldValue(type, field);
            aCorrection.Note(note, key,
                             QStringLiteral("%1 is of the wrong kind; taken as the default %2")
                                 .arg(jsonText(*json), note.taken.text));
            continue;
        }
        const bool real = type.Kind() == TTypeKind::tkFloat;
        const bool whole = type.Kind() == TTypeKind::tkInteger || type.Kind() == TTypeKind::tkInt64;
        if (!real && !whole)
            continue;
        // The number as the file holds it, whether the reader took it or not (an integer field
        // refuses a number out of its type's range, a double field one that overflows).
        const double read = numberOf(*json);
        const double defaultValue = real ? type.GetFloat(fallback) : double(type.GetOrdinal(fallback));
        double taken = read;
        QString why;
        TReadNote note;
        const std::optional<TFieldRule> rule = RuleOf(field);
        if (!std::isfinite(read)) {
            taken = defaultValue;
            why = QStringLiteral("is not finite");
            note.kind = TReadNote::TKind::NotFinite;
        } else if (rule && !rule->range.Contains(read) && !(rule->unset && read == *rule->unset)) {
            taken = read < rule->range.min ? rule->range.min : rule->range.max;
            why = QStringLiteral("is outside %1 .. %2")
                      .arg(numberText(rule->range.min), numberText(rule->range.max));
            note.kind = TReadNote::TKind::OutsideLimits;
            note.min = rule->range.min;
            note.max = rule->range.max;
        } else if (whole && read != std::trunc(read)) {
            taken = defaultValue;
            why = QStringLiteral("is no whole number");
            note.kind = TReadNote::TKind::NotWhole;
        } else if (whole && (read < double(type.MinValue()) || read > double(type.MaxValue()))) {
            taken = defaultValue;
            why = QStringLiteral("is out of the range of its type");
            note.kind = TReadNote::TKind::OutOfTypeRange;
        }
        if (real)
            type.SetFloat(field, taken);
        else
            type.SetOrdinal(field, std::int64_t(taken));
        if (!why.isEmpty()) {
            note.read = jsonValue(*json);
            note.taken = numberValue(taken);
            aCorrection.Note(note, key,
                             QStringLiteral("%1 %2; taken as %3").arg(json->Value(), why, numberText(taken)));
        }
    }
}

// ---- range corrections ----------------------------------------------------------------

TRangeCorrection::TRangeCorrection(QString aRecord, persistence::TPersistDiagnostics* aDiagnostics,
                                   TReadNotes* aNotes)
    : FRecord(std::move(aRecord)), FDiagnostics(aDiagnostics), FNotes(aNotes)
{}

void TRangeCorrection::Note(TReadNote aNote, const QString& aKey, const QString& aText)
{
    ++FCount;
    if (FDiagnostics)
        FDiagnostics->Add(QStringLiteral("%1.%2: %3").arg(FRecord, aKey, aText));
    if (FNotes) {
        aNote.record = FRecord;
        aNote.key = aKey;
        FNotes->push_back(std::move(aNote));
    }
}

void TRangeCorrection::Within(double& aValue, double aMin, double aMax, double aDefault, const char* aName)
{
    if (aValue >= aMin && aValue <= aMax)
        return;
    const double corrected = std::isnan(aValue) ? aDefault : aValue < aMin ? aMin : aMax;
    TReadNote note;
    note.kind = std::isnan(aValue) ? TReadNote::TKind::NotFinite : TReadNote::TKind::OutsideLimits;
    note.read = numberValue(aValue);
    note.taken = numberValue(corrected);
    note.min = aMin;
    note.max = aMax;
    Note(note, QLatin1String(aName),
         QStringLiteral("%1 is outside %2 .. %3; taken as %4")
             .arg(numberText(aValue), numberText(aMin), numberText(aMax), numberText(corrected)));
    aValue = corrected;
}

void TRangeCorrection::Reset(bool& aFlag, const char* aName, const QString& aWhy, std::int32_t aReason)
{
    if (!aFlag)
        return;
    TReadNote note;
    note.kind = TReadNote::TKind::Reset;
    note.reason = aReason;
    Note(note, QLatin1String(aName), aWhy + QStringLiteral("; reset"));
    aFlag = false;
}

} // namespace model
