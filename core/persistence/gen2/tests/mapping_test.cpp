// Tests of the second generation's mapping: value forms, keys, nested objects,
// creation on load, diagnostics and the guards against loops.
#include "core/persistence/gen2/persist.h"
#include "core/persistence/gen2/persist_json.h"
#include "sample_classes.h"
#include "testsupport/test_data.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace gen2test {
namespace {

const TPersistInstanceOptions cNested(pidFields, pinIncludedNestedInstances, picCreateIfNil,
                                      pitNeverSaveType);
const TPersistSaveOptions cMappingCompact{pscUncompressed, psoCompact};

QString toText(const TObjectRef& object, const TPersistInstanceOptions& options = cNested,
               TPersistDiagnostics* diagnostics = nullptr)
{
    return TPersist_Json().Object_SaveToJsonString(object, options, cMappingCompact, diagnostics);
}

bool fromText(const QString& text, const TObjectRef& object, const TPersistInstanceOptions& options = cNested,
              TPersistDiagnostics* diagnostics = nullptr)
{
    return TPersist_Json().Object_LoadFromJsonString(text, object, options, diagnostics);
}

void fill(TSettings& s)
{
    s.FVersion = 3;
    s.FName = QStringLiteral("a/b");
    s.FScale = 0.1;
    s.FEnabled = true;
    s.FLevel = lvHigh;
    s.FLevels = {lvLow, lvHigh};
    s.FColor = TColor::FromRgb(255, 0, 0);
    s.FDay = TDate::FromQDate(QDate(2020, 3, 1));
    s.FTime = TTime::FromQTime(QTime(12, 30, 45, 123));
    s.FStamp = TDateTime::FromDateAndTime(QDate(2020, 3, 1), QTime(12, 30, 45, 123));
    s.FId = QUuid::fromString(QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}"));
    s.FBig = 9007199254740993; // 2^53 + 1
    s.FMark = QLatin1Char('x');
    s.FWindow = {10, 20, QStringLiteral("not kept")};
    s.FNumbers = {1, 2};
    s.FValues.Add(4);
    s.FValues.Add(5);
    auto node = std::make_unique<TNode>();
    node->FId = 1;
    s.FNodes.Add(std::move(node));
    s.FSecret = QStringLiteral("not kept");
}

// The members in declaration order: the colour as #RRGGBB, dates and times with "."
// before the milliseconds, the slash unescaped, the integer above 2^53 with all its
// digits, the lists in the full form, the empty picture as a binary with no bytes.
QString settingsText()
{
    return QString::fromUtf8(testsupport::TestData("core/persistence/gen2/tests/data/settings.json"))
        .trimmed();
}

TEST(Gen2Mapping, EveryFieldTypeWritesItsForm)
{
    TSettings settings;
    fill(settings);
    TPersistDiagnostics diagnostics;
    EXPECT_EQ(toText(ObjectRef(settings), cNested, &diagnostics), settingsText());
    EXPECT_TRUE(diagnostics.IsEmpty()) << diagnostics.Messages().join('\n').toStdString();
}

TEST(Gen2Mapping, EveryFieldTypeReadsBack)
{
    TSettings settings;
    settings.FSecret = QStringLiteral("kept");
    for (int i = 0; i < 5; ++i)
        settings.FNodes.Add(std::make_unique<TNode>());
    TPersistDiagnostics diagnostics;
    ASSERT_TRUE(fromText(settingsText(), ObjectRef(settings), cNested, &diagnostics));
    EXPECT_TRUE(diagnostics.IsEmpty()) << diagnostics.Messages().join('\n').toStdString();
    TSettings expected;
    fill(expected);
    EXPECT_EQ(settings.FVersion, expected.FVersion);
    EXPECT_EQ(settings.FName, expected.FName);
    EXPECT_EQ(settings.FScale, expected.FScale);
    EXPECT_EQ(settings.FLevel, expected.FLevel);
    EXPECT_EQ(settings.FLevels, expected.FLevels);
    EXPECT_EQ(settings.FColor, expected.FColor);
    EXPECT_EQ(settings.FDay, expected.FDay);
    EXPECT_EQ(settings.FTime.ToQTime(), QTime(12, 30, 45, 123));
    EXPECT_EQ(settings.FStamp.Time(), QTime(12, 30, 45, 123));
    EXPECT_EQ(settings.FId, expected.FId);
    EXPECT_EQ(settings.FBig, expected.FBig);
    EXPECT_EQ(settings.FMark, expected.FMark);
    EXPECT_EQ(settings.FWindow.Left, 10);
    EXPECT_EQ(settings.FWindow.FCache, QString());
    EXPECT_EQ(settings.FNumbers, expected.FNumbers);
    EXPECT_EQ(settings.FValues.Count(), 2);
    ASSERT_EQ(settings.FNodes.Count(), 1);
    EXPECT_EQ(settings.FNodes[0]->FId, 1);
    EXPECT_EQ(settings.FSecret, QStringLiteral("kept"));
    EXPECT_EQ(toText(ObjectRef(settings)), settingsText());
}

TEST(Gen2Mapping, ReadingValueForms)
{
    struct Case
    {
        const char* json;
        std::function<bool(const TSettings&)> check;
        int notes;
    };
    const Case cases[] = {
        {"{\"FColor\":\"#00FF00\"}",
         [](const TSettings& s) { return s.FColor == TColor::FromRgb(0, 255, 0); }, 0},
        {"{\"FColor\":\"00FF00\"}", [](const TSettings& s) { return s.FColor == TColor::FromRgb(0, 255, 0); },
         0},
        {"{\"FColor\":255}", [](const TSettings& s) { return s.FColor.Value == 255; }, 0},
        {"{\"FDay\":\"2020-03-01\"}", [](const TSettings& s) { return s.FDay.Value == 43891; }, 0},
        {"{\"FStamp\":\"2020-03-01\"}", [](const TSettings& s) { return s.FStamp.Value == 43891; }, 0},
        // The first generation's millisecond separator reads as well.
        {"{\"FStamp\":\"2020-03-01 12:30:45:123\"}",
         [](const TSettings& s) { return s.FStamp.Time() == QTime(12, 30, 45, 123); }, 0},
        {"{\"FScale\":null}", [](const TSettings& s) { return std::isnan(s.FScale); }, 1},
        {"{\"FVersion\":null}", [](const TSettings& s) { return s.FVersion == 0; }, 0},
        {"{\"FVersion\":-2.7}", [](const TSettings& s) { return s.FVersion == -2; }, 0},
        {"{\"FVersion\":\"12\"}", [](const TSettings& s) { return s.FVersion == 0; }, 0},
        {"{\"FLevel\":1}", [](const TSettings& s) { return s.FLevel == lvMid; }, 0},
        {"{\"FLevel\":\"LVHIGH\"}", [](const TSettings& s) { return s.FLevel == lvHigh; }, 0},
        {"{\"FLevel\":\"lvNone\"}", [](const TSettings& s) { return s.FLevel == lvLow; }, 1},
        {"{\"FLevel\":7}", [](const TSettings& s) { return s.FLevel == lvLow; }, 1},
        {"{\"FLevels\":\"[]\"}", [](const TSettings& s) { return s.FLevels.IsEmpty(); }, 0},
        {"{\"FLevels\":\"\"}", [](const TSettings& s) { return s.FLevels.IsEmpty(); }, 0},
        {"{\"FLevels\":[]}", [](const TSettings& s) { return s.FLevels.IsEmpty(); }, 0},
        {"{\"FLevels\":\"[lvMid,x]\"}", [](const TSettings& s) { return s.FLevels == TSet<TLevel>({lvMid}); },
         1},
        {"{\"FLevels\":[\"lvHigh\"]}", [](const TSettings& s) { return s.FLevels == TSet<TLevel>({lvHigh}); },
         0},
        {"{\"FWindow\":{\"Top\":5}}",
         [](const TSettings& s) { return s.FWindow.Left == 0 && s.FWindow.Top == 5; }, 0},
        {"{\"FBig\":9007199254740993}", [](const TSettings& s) { return s.FBig == 9007199254740993; }, 0},
        {"{\"FId\":\"\"}", [](const TSettings& s) { return s.FId.isNull(); }, 0},
        {"{\"FName\":7}", [](const TSettings& s) { return s.FName.isEmpty(); }, 0},
    };
    for (const Case& c : cases) {
        TSettings settings;
        settings.FVersion = 99;
        settings.FLevels = {lvLow};
        settings.FName = QStringLiteral("old");
        settings.FId = QUuid::createUuid();
        TPersistDiagnostics diagnostics;
        ASSERT_TRUE(fromText(QString::fromUtf8(c.json), ObjectRef(settings), cNested, &diagnostics))
            << c.json;
        EXPECT_TRUE(c.check(settings)) << c.json;
        EXPECT_EQ(diagnostics.Count(), c.notes)
            << c.json << " " << diagnostics.Messages().join('\n').toStdString();
    }
}

TEST(Gen2Mapping, MalformedValuesLeaveTheFieldAndAreNoted)
{
    // The platform raises for these; here the field keeps its value and the rest loads.
    const char* cases[] = {"\"FColor\":\"#GG0000\"", "\"FColor\":\"#FF00\"",
                           "\"FId\":\"6f9619ff-8b86-d011-b42d-00c04fc964ff\"", "\"FMark\":\"AB\"",
                           "\"FVersion\":3000000000"};
    for (const char* bad : cases) {
        TSettings settings;
        settings.FColor.Value = 42;
        settings.FMark = QLatin1Char('m');
        settings.FVersion = 42;
        TPersistDiagnostics diagnostics;
        ASSERT_TRUE(fromText(QStringLiteral("{%1,\"FName\":\"loaded\"}").arg(QLatin1String(bad)),
                             ObjectRef(settings), cNested, &diagnostics));
        EXPECT_EQ(settings.FName, QStringLiteral("loaded")) << bad;
        EXPECT_EQ(settings.FColor.Value, 42) << bad;
        EXPECT_EQ(settings.FMark, QLatin1Char('m')) << bad;
        EXPECT_EQ(settings.FVersion, 42) << bad;
        EXPECT_TRUE(settings.FId.isNull()) << bad;
        EXPECT_EQ(diagnostics.Count(), 1) << bad;
    }
}

TEST(Gen2Mapping, EnumerationsAsOrdinalsAliasesAndRenames)
{
    TSettings settings;
    settings.FLevel = lvMid;
    TPersist persist;
    persist.Options().PersistEnumAsString = false;
    TPersistValue_Object* root = persist.CreateRootObject();
    persist.Object_SaveToPersistObject(ObjectRef(settings), root,
                                       TPersistInstanceOptions(pidDeclaredFields, {}, {}, {}));
    ASSERT_NE(root->Get_Number(QStringLiteral("FLevel")), nullptr);
    EXPECT_EQ(root->Get_Number(QStringLiteral("FLevel"))->AsInteger(), 1);

    TPersist::GlobalEnumerationAliases().Add(TypeOf<TLevel>(),
                                             {QStringLiteral("lvHigh"), lvHigh, QStringLiteral("high")});
    TPersist::GlobalEnumerationRenames().Add({TypeOf<TLevel>(), QStringLiteral("lvMedium"), -1},
                                             QStringLiteral("lvMid"));
    settings.FLevel = lvHigh;
    settings.FLevels = {lvHigh};
    const QString text = toText(ObjectRef(settings), TPersistInstanceOptions(pidFields, {}, {}, {}));
    EXPECT_TRUE(text.contains(QStringLiteral("\"FLevel\":\"high\",\"FLevels\":\"[high]\"")))
        << text.toStdString();
    TSettings back;
    ASSERT_TRUE(
        fromText(QStringLiteral("{\"FLevel\":\"HIGH\",\"FLevels\":\"[lvMedium,high]\"}"), ObjectRef(back)));
    EXPECT_EQ(back.FLevel, lvHigh);
    EXPECT_EQ(back.FLevels, TSet<TLevel>({lvMid, lvHigh}));
    TPersist::GlobalEnumerationAliases() = TPersist::TEnumerationAliasMap();
    TPersist::GlobalEnumerationRenames() = TPersist::TEnumerationRenameMap();
}

TEST(Gen2Mapping, NameConversionAndPersistNames)
{
    EXPECT_EQ(TPersist::GetConvertedName(QStringLiteral("FVersion"), pncPascalCase_CamelCase),
              QStringLiteral("fVersion"));
    EXPECT_EQ(TPersist::GetConvertedName(QStringLiteral("URL"), pncPascalCase_CamelCase),
              QStringLiteral("uRL"));
    EXPECT_EQ(TPersist::GetConvertedName(QStringLiteral("_x"), pncPascalCase_CamelCase),
              QStringLiteral("_x"));
    EXPECT_EQ(TPersist::GetConvertedName(QStringLiteral("Ärger"), pncPascalCase_CamelCase),
              QStringLiteral("ärger"));
    EXPECT_EQ(TPersist::GetConvertedName(QStringLiteral("FVersion"), pncNone), QStringLiteral("FVersion"));

    TKeyed keyed;
    keyed.FIdent = 4;
    TPersist persist;
    persist.Options().NameConversion = pncPascalCase_CamelCase;
    TPersistValue_Object* root = persist.CreateRootObject();
    persist.Object_SaveToPersistObject(ObjectRef(keyed), root,
                                       TPersistInstanceOptions(pidFields, {}, {}, {}));
    // FExcluded is of class type and not included; FForced carries Persist.
    EXPECT_EQ(root->Keys(), QStringList({"id", "fOther", "fForced"}));
    EXPECT_NE(root->Get_Null(QStringLiteral("fForced")), nullptr);
    EXPECT_EQ(_TPersist_Json_Abstract::PersistObject_SaveToJsonString(root, cMappingCompact),
              QStringLiteral("{\"id\":4,\"fOther\":0,\"fForced\":null}"));
}

TEST(Gen2Mapping, InstanceOptionsMerge)
{
    const TPersistInstanceOptions current(pidFields, pinExcludeNestedInstances, picNeverCreate,
                                          pitNeverSaveType);
    EXPECT_EQ(
        TPersist::MergePersistInstanceOptions(current, TPersistInstanceOptions(pinIncludedNestedInstances)),
        TPersistInstanceOptions(pidFields, pinIncludedNestedInstances, picNeverCreate, pitNeverSaveType));
    const TMemberInfo& forced = ClassOf<TKeyed>()->DeclaredFields()[3];
    TPersist persist;
    EXPECT_EQ(
        persist.GetPersistInstanceOptions(&forced, current),
        TPersistInstanceOptions(pidFields, pinIncludedNestedInstances, picNeverCreate, pitNeverSaveType));
}

TEST(Gen2Mapping, PropertiesMapThroughTheirAccessors)
{
    TProps props;
    props.SetVersion(2);
    props.SetUrl(QStringLiteral("http://x/y"));
    props.SetMark(QLatin1Char('A'));
    const TPersistInstanceOptions options(pidProperties, {}, {}, {});
    // An empty set read from a property is the empty string.
    EXPECT_EQ(toText(ObjectRef(props), options),
              QStringLiteral(
                  "{\"Version\":2,\"URL\":\"http://x/y\",\"Mark\":\"A\",\"Level\":\"lvLow\",\"Levels\":\"\","
                  "\"Count\":7}"));
    TProps back;
    back.SetMark(QLatin1Char('Z'));
    TPersistDiagnostics diagnostics;
    ASSERT_TRUE(fromText(
        QStringLiteral("{\"Version\":5,\"Mark\":\"AB\",\"Level\":\"lvNone\",\"Levels\":\"[lvMid]\"}"),
        ObjectRef(back), options, &diagnostics));
    EXPECT_EQ(back.Version(), 5);
    EXPECT_EQ(back.Mark(), QLatin1Char('Z')); // not one character: the property keeps its value
    EXPECT_EQ(back.Level(), lvLow);
    EXPECT_EQ(back.Levels(), TSet<TLevel>({lvMid}));
}

TEST(Gen2Mapping, CreationOnLoadFollowsTheStoredType)
{
    struct Case
    {
        const char* type;
        const TClassInfo* made;
    };
    const Case cases[] = {{"Test.Settings.TWeightedNode", ClassOf<TWeightedNode>()},
                          {"", ClassOf<TNode>()},
                          {"Test.Settings.TSettings", nullptr}, // registered, but no node
                          {"Nowhere.TGhost", nullptr}};
    for (const Case& c : cases) {
        TSettings settings;
        TPersistDiagnostics diagnostics;
        ASSERT_TRUE(fromText(QStringLiteral("{\"FChild\":{\"@Type\":\"%1\",\"FId\":6},\"FVersion\":1}")
                                 .arg(QLatin1String(c.type)),
                             ObjectRef(settings), cNested, &diagnostics));
        EXPECT_EQ(settings.FVersion, 1);
        EXPECT_EQ(settings.FChild ? ObjectRef(settings.FChild.get()).Class : nullptr, c.made) << c.type;
        EXPECT_EQ(diagnostics.IsEmpty(), c.made != nullptr) << c.type;
    }
    // Without creation a missing object stays missing; an absent key changes nothing.
    TSettings settings;
    settings.FVersion = 8;
    ASSERT_TRUE(fromText(QStringLiteral("{\"FChild\":{\"FId\":6}}"), ObjectRef(settings),
                         TPersistInstanceOptions(pidFields, pinIncludedNestedInstances, picNeverCreate, {})));
    EXPECT_EQ(settings.FChild, nullptr);
    EXPECT_EQ(settings.FVersion, 8);
}

TEST(Gen2Mapping, TypeNameComesFirstWithAlwaysSaveType)
{
    TNode node;
    node.FNext = std::make_unique<TWeightedNode>();
    EXPECT_EQ(toText(ObjectRef(node),
                     TPersistInstanceOptions(pidFields, pinIncludedNestedInstances, {}, pitAlwaysSaveType)),
              QStringLiteral(
                  "{\"@Type\":\"Test.Settings.TNode\",\"FId\":0,\"FNext\":{\"@Type\":\"Test.Settings."
                  "TWeightedNode\",\"FWeight\":0,\"FId\":0,\"FNext\":null,\"FLink\":null},\"FLink\":null}"));
}

TEST(Gen2Mapping, InfiniteLoopGuardRaisesOnThe501stVisit)
{
    TNode node;
    node.FLink = &node;
    TPersist persist;
    persist.Options().Diag_InfiniteLoop = true;
    TPersistValue_Object* root = persist.CreateRootObject();
    EXPECT_THROW(persist.Object_SaveToPersistObject(ObjectRef(node), root, cNested), EInfiniteLoop);
    // 500 visits were written before the 501st raised.
    int depth = 0;
    for (const TPersistValue_Object* level = root->Get_Object(QStringLiteral("FLink")); level;
         level = level->Get_Object(QStringLiteral("FLink")))
        ++depth;
    EXPECT_EQ(depth, 500);
}

TEST(Gen2Mapping, CyclesAreCutWithoutTheOptInGuard)
{
    TNode node;
    node.FId = 1;
    node.FNext = std::make_unique<TNode>();
    node.FNext->FLink = &node;
    TPersistDiagnostics diagnostics;
    EXPECT_EQ(
        toText(ObjectRef(node), cNested, &diagnostics),
        QStringLiteral("{\"FId\":1,\"FNext\":{\"FId\":0,\"FNext\":null,\"FLink\":null},\"FLink\":null}"));
    EXPECT_EQ(diagnostics.Count(), 1);
}

TEST(Gen2Mapping, OptInDiagnosticsRaise)
{
    TPersist persist;
    persist.Options().Diag_NumberConvertError = true;
    persist.Options().Diag_EnumConvertError = true;
    persist.Options().Diag_TypeNotFound = true;
    TPersistValue_Object* root = persist.CreateRootObject();
    TSettings settings;
    root->Add_Null(QStringLiteral("FScale"));
    EXPECT_THROW(persist.Object_LoadFromPersistObject(root, ObjectRef(settings), cNested), EConvertError);
    try {
        persist.Object_LoadFromPersistObject(root, ObjectRef(settings), cNested);
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Test.Settings.TSettings.FScale: TPersist.ToFloatDirect: null could not "
                                 "be converted to Double"));
    }
    root->Clear();
    root->Add_String(QStringLiteral("FLevel"), QStringLiteral("lvNone"));
    EXPECT_THROW(persist.Object_LoadFromPersistObject(root, ObjectRef(settings), cNested), EConvertError);
    root->Clear();
    root->Add_Object(QStringLiteral("FChild"))
        ->Add_String(QStringLiteral("@Type"), QStringLiteral("Nowhere.TX"));
    EXPECT_THROW(persist.Object_LoadFromPersistObject(root, ObjectRef(settings), cNested), ETypeNotFound);
    EXPECT_EQ(TPersist::TUtils::String_ToBoolean(QStringLiteral("True")), false);
    EXPECT_EQ(TPersist::TUtils::String_ToBoolean(QStringLiteral("true")), true);
    EXPECT_THROW(TPersist::TUtils::String_ToDouble(QStringLiteral("1,5"), &persist), EConvertError);
    EXPECT_TRUE(std::isnan(TPersist::TUtils::String_ToDouble(QStringLiteral("x"), nullptr)));
    EXPECT_EQ(TPersist::TUtils::String_ToDouble(QStringLiteral("1.5"), nullptr), 1.5);
}

TEST(Gen2Mapping, MissingFilesLeaveTheObject)
{
    QTemporaryDir dir;
    TSettings settings;
    settings.FVersion = 5;
    EXPECT_FALSE(TPersist_Json().Object_LoadFromFile(dir.filePath(QStringLiteral("none.json")),
                                                     ObjectRef(settings), cNested));
    EXPECT_EQ(settings.FVersion, 5);
}

} // namespace
} // namespace gen2test
