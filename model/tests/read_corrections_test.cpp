// The notes of corrected values as the user reads them: each field named as its input page names it,
// in the user's language with the key in brackets, and the numbers in the user's decimals.
#include "model/read_corrections.h"

#include "core/objectstore/registry_helper.h"
#include "core/objectstore/store_locale.h"
#include "model/positions/position_classes.h"
#include "model/project/skarvel_project.h"
#include "model/tests/language_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace model {
namespace {

class ReadCorrections : public testing::LanguageFixture
{
protected:
    void SetUp() override
    {
        LanguageFixture::SetUp();
        provide(QStringLiteral("de_de"));
        provide(QStringLiteral("en_gb"));
        ASSERT_TRUE(files.isValid());
        objectstore::TRegistryHelper::SetConfigFolders(files.filePath(QStringLiteral("user")),
                                                       files.filePath(QStringLiteral("machine")));
        savedLocale = objectstore::StoreLocale();
        RegisterPositionClasses();
    }
    void TearDown() override
    {
        objectstore::SetStoreLocale(savedLocale);
        objectstore::TRegistryHelper::SetConfigFolders(QString(), QString());
        LanguageFixture::TearDown();
    }

    // The language of the texts and the decimals of the numbers.
    static void speak(std::int32_t aLanguage)
    {
        TGetResources::CreateResClass(aLanguage);
        objectstore::SetStoreLocale(aLanguage == kLanguageGerman
                                        ? QLocale(QLocale::German, QLocale::Germany)
                                        : QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    // A project of the one position (its JSON object) read from a file.
    const TSkarvelPosition& open(const QString& aPosition)
    {
        const QString file = files.filePath(QStringLiteral("corrected.vyx"));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QStringLiteral("{\"@SkarvelProject\":{\"FPositions\":[%1]}}").arg(aPosition).toUtf8());
        out.close();
        QString reason;
        EXPECT_EQ(project.LoadFromFile(file, &reason), lpSuccess) << reason.toStdString();
        return *project.Positions().Get(0);
    }

    QTemporaryDir files;
    QLocale savedLocale;
    TSkarvelProject project;
};

TEST_F(ReadCorrections, EachNoteNamesItsFieldAsThePageDoesInTheUsersLanguage)
{
    using engineering::tcdEC_CH;
    using engineering::tcdEC_DE;
    const struct
    {
        const char* position;
        engineering::TTCD design;
        const char* english;
        const char* german;
    } cases[] = {
        {R"({"@Type":"AKClasses.TAKPosition","FBelastung":{"FStaendigeLast":"abc"}})", tcdEC_DE,
         R"(Dead load [FStaendigeLast]: "abc" is of the wrong kind; taken as the default 5)",
         R"(Ständige Last [FStaendigeLast]: "abc" hat die falsche Art; es gilt der Vorgabewert 5)"},
        // A caption that several groups of the page share is named with its group's heading; the
        // limits of the members page are 0.05 to 5 N/mm².
        {R"({"@Type":"ADClasses.TADPosition","FDaemmstoff":{"FDruckfestigkeit":0}})", tcdEC_DE,
         "Insulation material / sub-roof panel – Pressure resistance [FDruckfestigkeit]: 0 lies outside 0.05 "
         "to "
         "5; taken as 0.05",
         "Dämmstoff / Unterdeckplatte – Druckfestigkeit [FDruckfestigkeit]: 0 liegt außerhalb von 0,05 bis "
         "5; "
         "es gilt 0,05"},
        // A hip roof's page names its width by the hip; the building page takes 5 to 50 m.
        {R"({"@Type":"ADClasses.TADPosition","FGebaeude":{"FGebaeude":"gdWalm","FBreite":60.5}})", tcdEC_DE,
         "Width hip [FBreite]: 60.5 lies outside 5 to 50; taken as 50",
         "Breite Walm [FBreite]: 60,5 liegt außerhalb von 5 bis 50; es gilt 50"},
        // The loads as the page of the program's design code names them: the Swiss page's altitude.
        {R"({"@Type":"ADClasses.TADPosition","FBelastung":{"FHoeheUeberNN":2000}})", tcdEC_DE,
         "Height above sea level [FHoeheUeberNN]: 2000 lies outside 0 to 1500; taken as 1500",
         "Höhe über NN [FHoeheUeberNN]: 2000 liegt außerhalb von 0 bis 1500; es gilt 1500"},
        {R"({"@Type":"ADClasses.TADPosition","FBelastung":{"FHoeheUeberNN":2000}})", tcdEC_CH,
         "Sea level [FHoeheUeberNN]: 2000 lies outside 0 to 1500; taken as 1500",
         "Meereshöhe [FHoeheUeberNN]: 2000 liegt außerhalb von 0 bis 1500; es gilt 1500"},
        // The facade's dead load is that of its cladding, in the same record as a roof's.
        {R"({"@Type":"FDClasses.TFDPosition","FBelastung":{"FDacheindeckung":"x"}})", tcdEC_DE,
         R"(Facade cladding [FDacheindeckung]: "x" is of the wrong kind; taken as the default 0.65)",
         R"(Fassadenbekleidung [FDacheindeckung]: "x" hat die falsche Art; es gilt der Vorgabewert 0,65)"},
        // A value the reader cannot take, a switch that a correction turns off, a field no page shows.
        {R"({"@Type":"ADClasses.TADPosition","FGebaeude":{"FGebaeude":"gdKuppel"}})", tcdEC_DE,
         "Building [FGebaeude]: the value in the file could not be read; the default stays",
         "Gebäude [FGebaeude]: Der Wert in der Datei konnte nicht gelesen werden; es gilt der Vorgabewert"},
        {R"({"@Type":"BAClasses.TBAPosition","FBelastung":{"FIsUserDurchbiegung_winst":true,"FDurchbiegung_winst":0}})",
         tcdEC_DE,
         "Deflection – winst [FIsUserDurchbiegung_winst]: switched off, as the file sets no limit of its own",
         "Durchbiegung – winst [FIsUserDurchbiegung_winst]: ausgeschaltet, da die Datei keinen eigenen "
         "Grenzwert "
         "festlegt"},
        {R"({"@Type":"ADClasses.TADPosition","FDaemmstoff":{"FGUID":[]}})", tcdEC_DE,
         R"(FGUID: […] is of the wrong kind; taken as the default "")",
         R"(FGUID: […] hat die falsche Art; es gilt der Vorgabewert "")"},
        // A record of the wrong kind, named as its page names it: the page's title, and the heading
        // of its group where the page shows more than one record.
        {R"({"@Type":"ALClasses.TALPosition","FBelastung":[{"FStaendigeLastY":200}]})", tcdEC_DE,
         "Load [FBelastung]: […] is of the wrong kind; all its values take their defaults",
         "Belastung [FBelastung]: […] hat die falsche Art; für alle seine Werte gilt der Vorgabewert"},
        {R"({"@Type":"AKClasses.TAKPosition","FTraeger":"see above"})", tcdEC_DE,
         R"(Members – Beam [FTraeger]: "see above" is of the wrong kind; all its values take their defaults)",
         R"(Bauteile – Träger [FTraeger]: "see above" hat die falsche Art; für alle seine Werte gilt der Vorgabewert)"},
        {R"({"@Type":"ADNailClasses.TADNailPosition","FNails":12.5})", tcdEC_DE,
         "Nails [FNails]: 12.5 is of the wrong kind; all its values take their defaults",
         "Nägel [FNails]: 12,5 hat die falsche Art; für alle seine Werte gilt der Vorgabewert"},
        {R"({"@Type":"ALNailClasses.TALNailPosition","FFastener":null})", tcdEC_DE,
         "Fastener [FFastener]: null is of the wrong kind; all its values take their defaults",
         "Verbindungsmittel [FFastener]: null hat die falsche Art; für alle seine Werte gilt der "
         "Vorgabewert"},
    };
    for (const auto& c : cases) {
        const TSkarvelPosition& position = open(QString::fromUtf8(c.position));
        ASSERT_EQ(position.ReadCorrections().size(), 1u) << c.position;
        ASSERT_EQ(position.ReadNotes().size(), 1) << c.position;
        for (const auto& [language, expected] :
             {std::pair{kLanguageEnglishUK, c.english}, std::pair{kLanguageGerman, c.german}}) {
            speak(language);
            EXPECT_EQ(ReadNoteText(position, position.ReadCorrections().front(), c.design),
                      QString::fromUtf8(expected))
                << c.position;
        }
    }
}

// The note beside a design and the message on opening name the fields as the notes do.
TEST_F(ReadCorrections, TheDesignNoteAndTheOpeningMessageNameTheFields)
{
    const TSkarvelPosition& position = open(QStringLiteral(
        R"({"@Type":"AKClasses.TAKPosition","FTraeger":{"FHoehe":1e9},"FBelastung":{"FStaendigeLast":"abc"}})"));
    speak(kLanguageEnglishUK);
    EXPECT_EQ(CorrectionNote(&position),
              QStringLiteral(
                  "Values of this position were corrected when the project file was read (Beam – "
                  "Height [FHoehe], Dead load [FStaendigeLast]). Check them before you use the design."));
    speak(kLanguageGerman);
    EXPECT_EQ(
        CorrectionNote(&position),
        QStringLiteral("Werte dieser Position wurden beim Lesen der Projektdatei korrigiert (Träger – Höhe "
                       "[FHoehe], Ständige Last [FStaendigeLast]). Prüfen Sie sie, bevor Sie die Bemessung "
                       "verwenden."));
    const QStringList lines = CorrectionMessage(project).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[2], QStringLiteral("Position 1"));
    EXPECT_TRUE(
        lines[3].startsWith(QStringLiteral("  Träger – Höhe [FHoehe]: 1000000000 liegt außerhalb von")))
        << lines[3].toStdString();
    EXPECT_EQ(
        lines[4],
        QStringLiteral(
            R"(  Ständige Last [FStaendigeLast]: "abc" hat die falsche Art; es gilt der Vorgabewert 5)"));
}

// Every record of the nine position classes is named by the page that shows it, never by its key
// alone; the key stands beside the name.
TEST_F(ReadCorrections, EveryRecordIsNamedByItsPage)
{
    const char* types[] = {
        "ADClasses.TADPosition", "ADNailClasses.TADNailPosition", "FDClasses.TFDPosition",
        "ALClasses.TALPosition", "ALNailClasses.TALNailPosition", "AVClasses.TAVPosition",
        "AKClasses.TAKPosition", "BAClasses.TBAPosition",         "HNClasses.THNPosition",
    };
    speak(kLanguageEnglishUK);
    for (const char* type : types) {
        open(QStringLiteral("{\"@Type\":\"%1\"}").arg(QLatin1String(type)));
        TSkarvelPosition& position = *project.Positions().Get(0);
        ASSERT_FALSE(position.Records().empty()) << type;
        for (const auto& [key, record] : position.Records()) {
            const QString name = FieldName(position, QLatin1String(type), key, engineering::tcdEC_DE);
            EXPECT_TRUE(name.endsWith(QStringLiteral(" [%1]").arg(key))) << type << " " << name.toStdString();
            EXPECT_NE(position.CaptionOf(QLatin1String(type), key, engineering::tcdEC_DE).heading, 0)
                << type << " " << key.toStdString();
        }
    }
    // The members page shows several records: each is named with its group's heading.
    const TSkarvelPosition& strengthening = open(QStringLiteral(R"({"@Type":"BAClasses.TBAPosition"})"));
    EXPECT_EQ(FieldName(strengthening, QStringLiteral("BAClasses.TBAPosition"), QStringLiteral("FAuflager"),
                        engineering::tcdEC_DE),
              QStringLiteral("Members – Support [FAuflager]"));
}

// The note beside the design and the message on opening name a record of the wrong kind as its
// page does.
TEST_F(ReadCorrections, ARecordOfTheWrongKindIsNamedInTheNoteAndTheMessage)
{
    const TSkarvelPosition& position =
        open(QStringLiteral(R"({"@Type":"ALClasses.TALPosition","FBelastung":[{"FStaendigeLastY":200}]})"));
    speak(kLanguageEnglishUK);
    EXPECT_EQ(CorrectionNote(&position),
              QStringLiteral("Values of this position were corrected when the project file was read (Load "
                             "[FBelastung]). Check them before you use the design."));
    const QStringList lines = CorrectionMessage(project).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[2], QStringLiteral("Position 1"));
    EXPECT_EQ(lines[3], QStringLiteral("  Load [FBelastung]: […] is of the wrong kind; all its values take "
                                       "their defaults"));
}

} // namespace
} // namespace model
