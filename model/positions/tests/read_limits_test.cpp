// What a project file may hold in each number field of each input record of the nine positions: the
// table of fields comes from the reflection registry, so that a field added to a record is tested
// without a line here. Every nonsense value ends within the field's limits or at its default, is
// noted, and the position keeps the notes of its read.
#include "model/positions/connection/al_position.h"
#include "model/positions/facade/fd_position.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/positions/position_classes.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/positions/reinforcement/av_position.h"
#include "model/positions/reinforcement/hn_position.h"
#include "model/positions/strengthening/ba_position.h"
#include "model/project/skarvel_project.h"
#include "model/project/tests/settings_fixture.h"

#include "core/persistence/gen1/attributes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace model {
namespace {

using persistence::TTypeKind;

// One field of one record of one position, as the registry describes it.
struct TFieldOfRecord
{
    int position;        // index in the project
    QString recordKey;   // "FTraeger"
    QString recordClass; // "AKClasses.TAKTraeger", the name its notes start with
    QString key;         // the field's key in the file
    const persistence::TTypeInfo* type;
    std::function<void*(TSkarvelPosition&)> storage; // the field in a position of the same class
};

// Every persistent field of every input record of the positions, in the order of the file.
std::vector<TFieldOfRecord> fieldsOf(const std::vector<TSkarvelPosition*>& aPositions)
{
    std::vector<TFieldOfRecord> fields;
    for (int p = 0; p < int(aPositions.size()); ++p) {
        const TSkarvelPosition::TRecordList records = aPositions[std::size_t(p)]->Records();
        for (std::size_t r = 0; r < records.size(); ++r) {
            const persistence::TObjectRef record = persistence::ObjectRef(records[r].second);
            const std::vector<persistence::TBoundMember> members =
                persistence::ChooseMembers(record, persistence::TMemberChoice::mcFields);
            for (std::size_t m = 0; m < members.size(); ++m) {
                const persistence::TMemberInfo& member = *members[m].Member;
                // The field found again in another position of the class: same record, same member.
                auto storage = [r, m](TSkarvelPosition& aPosition) {
                    const persistence::TObjectRef other =
                        persistence::ObjectRef(aPosition.Records()[r].second);
                    const persistence::TBoundMember bound =
                        persistence::ChooseMembers(other, persistence::TMemberChoice::mcFields)[m];
                    return bound.Member->FieldStorage(bound.Owner);
                };
                fields.push_back({p, records[r].first, record.Class->QualifiedName(),
                                  persistence::gen1::KeyOf(member), member.Type, storage});
            }
        }
    }
    return fields;
}

bool isNumber(const persistence::TTypeInfo& aType)
{
    return aType.Kind() == TTypeKind::tkFloat || aType.Kind() == TTypeKind::tkInteger ||
           aType.Kind() == TTypeKind::tkInt64;
}

double numberIn(const persistence::TTypeInfo& aType, const void* aField)
{
    return aType.Kind() == TTypeKind::tkFloat ? aType.GetFloat(aField) : double(aType.GetOrdinal(aField));
}

TSkarvelInputRecord& recordOf(TSkarvelPosition& aPosition, const QString& aKey)
{
    for (const auto& [key, record] : aPosition.Records())
        if (key == aKey)
            return *record;
    throw std::logic_error("no such record");
}

class ReadLimits : public testing::SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        RegisterPositionClasses();
        ASSERT_TRUE(files.isValid());
        // One position of each module, with its defaults.
        defaults.Positions().NewADPosition();
        defaults.Positions().NewAVPosition();
        defaults.Positions().NewAKPosition();
        defaults.Positions().NewBAPosition();
        defaults.Positions().NewHNPosition();
        defaults.Positions().NewALPosition();
        defaults.Positions().NewADNailPosition();
        defaults.Positions().NewFDPosition();
        defaults.Positions().NewALNailPosition();
        for (TSkarvelPosition* position : defaults.Positions())
            positions.push_back(position);
        fields = fieldsOf(positions);
    }

    // A project file whose positions hold aValue (JSON text) in every field that aTakes chooses, and
    // nothing else (every other field keeps its default); the project read from it.
    void open(const QString& aValue, const std::function<bool(const TFieldOfRecord&)>& aTakes)
    {
        QStringList texts;
        for (int p = 0; p < int(positions.size()); ++p) {
            QStringList records;
            for (const auto& [recordKey, record] : positions[std::size_t(p)]->Records()) {
                QStringList pairs;
                for (const TFieldOfRecord& f : fields)
                    if (f.position == p && f.recordKey == recordKey && aTakes(f))
                        pairs << QStringLiteral("\"%1\":%2").arg(f.key, aValue);
                records << QStringLiteral("\"%1\":{%2}").arg(recordKey, pairs.join(u','));
            }
            texts << QStringLiteral("{\"@Type\":\"%1\",%2}")
                         .arg(persistence::ObjectRef(positions[std::size_t(p)]).Class->QualifiedName(),
                              records.join(u','));
        }
        const QString file = files.filePath(QStringLiteral("nonsense.vyx"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QStringLiteral("{\"@SkarvelProject\":{\"@FCurrentPosition\":0,\"FPositions\":[%1]}}")
                      .arg(texts.join(u','))
                      .toUtf8());
        out.close();
        QString reason;
        ASSERT_EQ(read.LoadFromFile(file, &reason), lpSuccess) << reason.toStdString();
        ASSERT_EQ(read.Positions().Count(), int(positions.size()));
    }

    // The notes of the read position that name the field.
    QStringList notesOf(const TFieldOfRecord& f)
    {
        return read.Positions()
            .Get(f.position)
            ->ReadNotes()
            .filter(QStringLiteral("%1.%2: ").arg(f.recordClass, f.key));
    }

    QTemporaryDir files;
    TSkarvelProject defaults;
    TSkarvelProject read;
    std::vector<TSkarvelPosition*> positions;
    std::vector<TFieldOfRecord> fields;
};

TEST_F(ReadLimits, TheTableHoldsEveryModuleAndEveryNumberFieldWithItsDefaultWithinItsLimits)
{
    std::set<TSkarvelApplication> modules;
    for (const TSkarvelPosition* position : positions)
        modules.insert(position->Application());
    EXPECT_EQ(modules.size(), persistence::TypeOf<TSkarvelApplication>()->EnumEntries().size());
    int numbers = 0;
    for (const TFieldOfRecord& f : fields) {
        if (!isNumber(*f.type))
            continue;
        ++numbers;
        const std::string what = (f.recordClass + u'.' + f.key).toStdString();
        TSkarvelPosition& position = *positions[std::size_t(f.position)];
        const void* field = f.storage(position);
        const std::optional<TFieldRule> rule = recordOf(position, f.recordKey).RuleOf(field);
        ASSERT_TRUE(rule.has_value()) << what << " has no limits";
        EXPECT_LT(rule->range.min, rule->range.max) << what;
        const double value = numberIn(*f.type, field);
        EXPECT_TRUE(rule->range.Contains(value) || (rule->unset && *rule->unset == value))
            << what << " " << value;
    }
    // The records hold well over a hundred number fields; none may slip through unnoticed.
    EXPECT_GT(numbers, 100);
}

// A value of another JSON kind, or a number too large for a double, keeps the field's default; a
// number outside the limits becomes the nearer limit; each is noted. Numbers within the limits and
// the value that stands for "not set" stay as they are, without a note.
TEST_F(ReadLimits, EveryNumberFieldEndsWithinItsLimitsOrAtItsDefault)
{
    const char* const wrongKinds[] = {"\"abc\"", "\"NaN\"", "null", "true", "[]", "{}", "1e999", "-1e999"};
    const double numbers[] = {-1e308, -1, 0, 1e9, 1e308};
    const auto onlyNumbers = [](const TFieldOfRecord& f) { return isNumber(*f.type); };
    for (const char* value : wrongKinds) {
        open(QString::fromLatin1(value), onlyNumbers);
        for (const TFieldOfRecord& f : fields) {
            if (!isNumber(*f.type))
                continue;
            const std::string what =
                (f.recordClass + u'.' + f.key + u' ' + QLatin1String(value)).toStdString();
            const double expected = numberIn(*f.type, f.storage(*positions[std::size_t(f.position)]));
            EXPECT_EQ(numberIn(*f.type, f.storage(*read.Positions().Get(f.position))), expected) << what;
            EXPECT_FALSE(notesOf(f).isEmpty()) << what;
        }
    }
    for (const double number : numbers) {
        open(QString::number(number, 'g', 17), onlyNumbers);
        for (const TFieldOfRecord& f : fields) {
            if (!isNumber(*f.type))
                continue;
            const std::string what =
                (f.recordClass + u'.' + f.key + u' ' + QString::number(number)).toStdString();
            TSkarvelPosition& position = *read.Positions().Get(f.position);
            const void* field = f.storage(position);
            const TFieldRule rule = *recordOf(position, f.recordKey).RuleOf(field);
            const bool stands = rule.range.Contains(number) || rule.unset == number;
            const double expected = stands                    ? number
                                    : number < rule.range.min ? rule.range.min
                                                              : rule.range.max;
            EXPECT_EQ(numberIn(*f.type, field), expected) << what;
            EXPECT_EQ(notesOf(f).isEmpty(), stands) << what;
        }
    }
}

// Switches and choices of another JSON kind keep their defaults and are noted as well.
TEST_F(ReadLimits, SwitchesAndChoicesOfTheWrongKindKeepTheirDefaults)
{
    const auto choices = [](const TFieldOfRecord& f) { return f.type->Kind() == TTypeKind::tkEnumeration; };
    for (const char* value : {"null", "[]", "{}"}) {
        open(QString::fromLatin1(value), choices);
        for (const TFieldOfRecord& f : fields) {
            if (!choices(f))
                continue;
            const std::string what =
                (f.recordClass + u'.' + f.key + u' ' + QLatin1String(value)).toStdString();
            EXPECT_EQ(f.type->GetOrdinal(f.storage(*read.Positions().Get(f.position))),
                      f.type->GetOrdinal(f.storage(*positions[std::size_t(f.position)])))
                << what;
            EXPECT_FALSE(notesOf(f).isEmpty()) << what;
        }
    }
}

// The unknown keys of a table of captions of the records of the class aRecord.
QStringList unknownKeys(const TFieldCaptions& aCaptions, const QString& aRecord,
                        const std::vector<TFieldOfRecord>& aFields)
{
    QStringList unknown;
    for (const TFieldCaption& caption : aCaptions)
        if (std::none_of(aFields.begin(), aFields.end(), [&](const TFieldOfRecord& f) {
                return f.recordClass == aRecord && f.key == QLatin1String(caption.key);
            }))
            unknown << aRecord + QLatin1Char('.') + QLatin1String(caption.key);
    return unknown;
}

template <class R, class Held = R> QStringList unknownKeys(const std::vector<TFieldOfRecord>& aFields)
{
    const Held record;
    return unknownKeys(R::FieldCaptions(), persistence::ObjectRef(&record).Class->QualifiedName(), aFields);
}

// The notes of a corrected value name its field as the input page does (read_corrections.h): every
// number field that a page shows has its caption, and the tables name no key their records lack.
TEST_F(ReadLimits, EveryNumberFieldOfAPageHasItsCaption)
{
    // Values that the place search or the calculation sets, and none of the user's.
    const std::set<QString> unshown{QStringLiteral("ISClasses.TISBelastung.FMinSeehoehe"),
                                    QStringLiteral("ISClasses.TISBelastung.FMaxSeehoehe"),
                                    QStringLiteral("ISClasses.TISBelastung.FBezugshoehe_h_0"),
                                    QStringLiteral("ISClasses.TISBelastung.FSchneelastBeiwert"),
                                    QStringLiteral("ISClasses.TISBelastung.FSonderSchneelast"),
                                    QStringLiteral("AVClasses.TAVBelastung.FBeiwertKc90Norm")};
    for (const TFieldOfRecord& f : fields) {
        const QString what = f.recordClass + u'.' + f.key;
        const TFieldCaption caption =
            positions[std::size_t(f.position)]->CaptionOf(f.recordClass, f.key, engineering::tcdEC_DE);
        const bool named = caption.caption != 0 || caption.heading != 0 || caption.symbol != nullptr;
        if (isNumber(*f.type)) {
            EXPECT_EQ(named, !unshown.contains(what)) << what.toStdString();
        }
    }
    QStringList unknown;
    unknown << unknownKeys<TADCommonGebaeude>(fields) << unknownKeys<TADCommonSparren>(fields)
            << unknownKeys<TADCommonSchalung>(fields) << unknownKeys<TADCommonDaemmstoff>(fields)
            << unknownKeys<TADCommonKonterlattung>(fields) << unknownKeys<TADCommonDachlattung>(fields)
            << unknownKeys<TADSchrauben>(fields) << unknownKeys<TADNails>(fields)
            << unknownKeys<TISBelastung>(fields) << unknownKeys<TFDGebaeude>(fields)
            << unknownKeys<TFDSchalung>(fields) << unknownKeys<TFDDaemmstoff>(fields)
            << unknownKeys<TAKTraeger>(fields) << unknownKeys<TAKAuflager>(fields)
            << unknownKeys<TAKBelastung>(fields) << unknownKeys<TAKSchrauben>(fields)
            << unknownKeys<TAVTraeger>(fields) << unknownKeys<TAVDruckverteilungsplatte>(fields)
            << unknownKeys<TAVAuflager>(fields) << unknownKeys<TAVBelastung>(fields)
            << unknownKeys<TAVSchrauben>(fields) << unknownKeys<THNHaupttraeger>(fields)
            << unknownKeys<THNNebentraeger>(fields) << unknownKeys<THNBelastung>(fields)
            << unknownKeys<TScrewChoice, THNSchrauben>(fields) << unknownKeys<TBABestandstraeger>(fields)
            << unknownKeys<TBAVerstaerkungstraeger>(fields) << unknownKeys<TBAAuflager>(fields)
            << unknownKeys<TBABelastung>(fields) << unknownKeys<TALCommonTraeger>(fields)
            << unknownKeys<TALCommonSeitenlaschen>(fields) << unknownKeys<TALCommonBelastung>(fields)
            << unknownKeys<TALCommonFastener>(fields);
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(u' ').toStdString();
}

// A file the program wrote reads without a note, whatever position it holds.
TEST_F(ReadLimits, ASavedProjectReadsWithoutNotes)
{
    const QString file = files.filePath(QStringLiteral("saved.vyx"));
    ASSERT_TRUE(defaults.SaveToFile(file));
    QStringList notes;
    ASSERT_EQ(read.LoadFromFile(file, nullptr, &notes), lpSuccess);
    EXPECT_TRUE(notes.isEmpty()) << notes.join(u'\n').toStdString();
    for (const TSkarvelPosition* position : read.Positions())
        EXPECT_TRUE(position->ReadNotes().isEmpty());
}

} // namespace
} // namespace model
