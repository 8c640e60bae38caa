// The load-zone tables the build generates, read through the table classes and looked up by postcode
// and place as the loads pages look them up.
#include "core/objectstore/tests/message_capture.h"
#include "engineering/loads/db_object_list_aut.h"
#include "engineering/loads/db_object_list_deu.h"
#include "engineering/loads/db_object_list_fra.h"
#include "engineering/loads/db_object_list_ita.h"

#include <gtest/gtest.h>

#include <QSet>

#include <memory>

namespace engineering {
namespace {

const QString kDataDir = QStringLiteral(VYX_SHIPPED_DATA_DIR);

template <class Table> std::unique_ptr<Table> load(const char* fileName)
{
    auto table = std::make_unique<Table>();
    EXPECT_TRUE(table->LoadFromFile(kDataDir + u'/' + QLatin1String(fileName))) << fileName;
    return table;
}

// A table that ships rows: it loads without a message and has one row per universal object.
template <class Table> std::unique_ptr<Table> loadRows(const char* fileName)
{
    objectstore::testing::MessageCapture messages;
    auto table = load<Table>(fileName);
    EXPECT_TRUE(messages.shown.empty()) << fileName;
    EXPECT_EQ(table->Count(), table->RowCount()) << fileName;
    return table;
}

// The zone texts that the loads pages turn into zone ordinals; any other text would silently read as
// the first zone.
const QStringList kItalianSnowZones{"Ia", "Ib", "II", "III"};
const QStringList kItalianWindZones{"1", "2", "3", "4", "5", "6", "7", "8", "9"};

TEST(ShippedLoadZones, ItalianPlacesAreFoundWithTheZonesOfTheirProvinceAndRegion)
{
    const auto table = loadRows<TDBObjectList_ITA>("eurocode_ita.db");
    ASSERT_GT(table->RowCount(), 0);
    struct Case
    {
        const char* plz;
        const char* place;
        const char* snow;
        const char* wind;
    };
    // NTC 2018, compared by hand with 3.4.2 and Tab. 3.3.I: Roma province zone III, Lazio wind zone 3;
    // Milano I-Mediterranea, Lombardia 1; Trieste II and the province's own wind zone 8; Reggio
    // Calabria III and wind zone 4; Sondrio I-Alpina, Lombardia 1; Rimini I-Mediterranea, Emilia
    // Romagna 2; Fermo II, Marche 3; Imperia II, Liguria 7; Gorizia II, Friuli Venezia Giulia outside
    // the province of Trieste 1; Crotone III, Calabria outside the province of Reggio Calabria 3;
    // Messina III, Sicilia 4; Sassari III, Sardegna west of the line Capo Teulada - Isola di
    // Maddalena 6; Nuoro III, east of it 5.
    const Case cases[] = {
        {"00100", "Roma", "III", "3"},    {"20100", "MILANO", "Ib", "1"},
        {"34100", "trieste", "II", "8"},  {"89100", "Reggio Calabria", "III", "4"},
        {"23100", "Sondrio", "Ia", "1"},  {"47921", "Rimini", "Ib", "2"},
        {"63900", "Fermo", "II", "3"},    {"18100", "Imperia", "II", "7"},
        {"34170", "Gorizia", "II", "1"},  {"88900", "Crotone", "III", "3"},
        {"98122", "Messina", "III", "4"}, {"07100", "Sassari", "III", "6"},
        {"08100", "Nuoro", "III", "5"},
    };
    for (const Case& c : cases) {
        const auto* row = static_cast<const TDBObject_ITA*>(table->Find(c.plz, c.place));
        ASSERT_NE(row, nullptr) << c.place;
        EXPECT_EQ(row->Name().compare(QLatin1String(c.place), Qt::CaseInsensitive), 0);
        EXPECT_EQ(row->SLZ(), QLatin1String(c.snow)) << c.place;
        EXPECT_EQ(row->WLZ(), QLatin1String(c.wind)) << c.place;
        EXPECT_EQ(row->GUID().size(), 38) << c.place;
    }
    // Pesaro (Pesaro e Urbino, I-Mediterranea, Marche 3) is shipped without postcode and found by its
    // name alone.
    const auto* pesaro = static_cast<const TDBObject_ITA*>(table->Find(QString(), "Pesaro"));
    ASSERT_NE(pesaro, nullptr);
    EXPECT_EQ(pesaro->SLZ(), "Ib");
    EXPECT_EQ(pesaro->WLZ(), "3");
    // A postcode that differs in one character finds nothing.
    EXPECT_EQ(table->Find("00101", "Roma"), nullptr);
    // Every one of the 110 provinces that 3.4.2 names has its capital in the table.
    QSet<QString> provinces;
    for (const auto& row : *table) {
        const auto* r = static_cast<const TDBObject_ITA*>(row.get());
        provinces.insert(r->Provinz());
        EXPECT_TRUE(kItalianSnowZones.contains(r->SLZ())) << r->Name().toStdString();
        EXPECT_TRUE(kItalianWindZones.contains(r->WLZ())) << r->Name().toStdString();
        EXPECT_TRUE(r->PLZ().size() == 5 || r->Name() == "Pesaro") << r->Name().toStdString();
    }
    EXPECT_EQ(provinces.size(), 110);
}

// The German zone texts that the loads page maps to zone ordinals (snow "1" to "3", wind "1" to "4b").
const QStringList kGermanSnowZones{"1", "1a", "2", "2a", "3"};
const QStringList kGermanWindZones{"1", "2", "2a", "3", "3a", "4", "4a", "4b"};

TEST(ShippedLoadZones, GermanCitiesWithPostcodeAreFoundWithTheZonesOfTheirCity)
{
    const auto table = loadRows<TDBObjectList_Deu>("eurocode_deu.db");
    ASSERT_GT(table->RowCount(), 0);
    struct Case
    {
        const char* plz;
        const char* place;
        const char* snow;
        const char* wind;
        bool lowland;
        double altitude;
    };
    // DIBt lists of 2022-06-02: Berlin snow zone 2 in the North German lowland, wind zone 2; Bremen
    // snow zone 2 in the lowland, wind zone 3; Mannheim snow zone 1, wind zone 1 (Regierungsbezirk
    // Karlsruhe). Altitudes of the city centres: Berliner Rathaus 36 m, Mannheim 97 m.
    const Case cases[] = {
        {"10178", "berlin", "2", "2", true, 36.0},
        {"28195", "BREMEN", "2", "3", true, 11.0},
        {"68159", "Mannheim", "1", "1", false, 97.0},
    };
    for (const Case& c : cases) {
        const auto* row = static_cast<const TDBObject_DEU*>(table->Find(c.plz, c.place));
        ASSERT_NE(row, nullptr) << c.place;
        EXPECT_EQ(row->Bezeichnung().compare(QLatin1String(c.place), Qt::CaseInsensitive), 0);
        EXPECT_EQ(row->SchneelastZone(), QLatin1String(c.snow)) << c.place;
        EXPECT_EQ(row->WindlastZone(), QLatin1String(c.wind)) << c.place;
        EXPECT_EQ(row->NorddeutscheTieflandZone(), c.lowland) << c.place;
        EXPECT_EQ(row->GelaendeHoehe(), c.altitude) << c.place;
        EXPECT_EQ(row->GUID().size(), 38) << c.place;
    }
    // By postcode alone the same row is found (Karlsruhe, snow zone 1, wind zone 1 of the
    // Regierungsbezirk Karlsruhe).
    const auto* byPlz = table->FindByPLZ("76133");
    ASSERT_NE(byPlz, nullptr);
    EXPECT_EQ(byPlz->Bezeichnung(), "Karlsruhe");
    EXPECT_EQ(static_cast<const TDBObject_DEU*>(byPlz)->SchneelastZone(), "1");
    // The place must match as well as the postcode.
    EXPECT_EQ(table->Find("10178", "Bremen"), nullptr);
    EXPECT_EQ(table->Find("10179", "Berlin"), nullptr);
}

TEST(ShippedLoadZones, GermanDistrictsAndMunicipalitiesAreFoundByNameWithTheListsZones)
{
    const auto table = loadRows<TDBObjectList_Deu>("eurocode_deu.db");
    struct Case
    {
        const char* place;
        const char* district;
        const char* snow;
        const char* wind;
        bool lowland;
    };
    // Each compared by hand with the lists' wording as transcribed (see eurocode_deu.csv).
    // Wind entries: "2a"/"3a"/"4a" coastal, "4b" North Sea islands of DIN EN 1991-1-4/NA, Table NA.B.3.
    const Case cases[] = {
        // Snow "Aurich 1, Norddeutsches Tiefland"; wind "Aurich: alle Gemeinden" zone 4, the district
        // includes the North Sea islands Juist, Norderney and Baltrum.
        {"landkreis aurich", "Landkreis Aurich", "1", "4b", true},
        // Snow "Pinneberg 2, Nordd. Tiefland. Ausnahme: Helgoland = Zone 1"; wind "alle Gemeinden,
        // soweit nicht Windzone 4" zone 3, "Insel Helgoland" zone 4. Split district: Helgoland has its
        // own row, the district row carries the highest zones (snow 2, wind 4 North Sea island).
        {"Helgoland", "Kreis Pinneberg", "1", "4b", true},
        {"Kreis Pinneberg", "Kreis Pinneberg", "2", "4b", true},
        // Ostholstein: snow 2 with the lowland note; wind "Insel Fehmarn" zone 4, a Baltic island.
        {"FEHMARN", "Kreis Ostholstein", "2", "4a", true},
        // Region Hannover: snow 2, "Abweichend Zone 3: Stadt Springe und Wennigsen"; wind 2 for all.
        {"Springe", "Region Hannover", "3", "2", false},
        {"Region Hannover", "Region Hannover", "3", "2", false},
        // Siegen-Wittgenstein: snow 2a, "Abweichend Zone 3: Bad Berleburg, Erndtebrück"; wind "alle" 1.
        {"Bad Berleburg", "Kreis Siegen-Wittgenstein", "3", "1", false},
        // Ravensburg: snow 1, zone 2 for eleven municipalities and zone 3 for Argenbühl, Isny,
        // Kißleg, Leutkirch i. Allgäu, Wangen i. Allgäu; wind "alle Gemeinden" zone 2.
        {"Wangen i. Allgäu", "Landkreis Ravensburg", "3", "2", false},
        {"Landkreis Ravensburg", "Landkreis Ravensburg", "3", "2", false},
        // Konstanz: snow 1 for all; wind zone 1 except "Bodenseeanrainergemeinden bis 3 km ins
        // Landesinnere" zone 2, the Lake Constance entry.
        {"Landkreis Konstanz", "Landkreis Konstanz", "1", "2a", false},
        // Stuttgart: snow 2; wind 1 (Regierungsbezirk Stuttgart, all municipalities).
        {"Stuttgart", "Stuttgart", "2", "1", false},
        // Magdeburg: snow 2 with the lowland note; wind 2 (Saxony-Anhalt, all municipalities).
        {"Magdeburg", "Magdeburg", "2", "2", true},
        // Vorpommern-Rügen: snow 3 (zone 2 for ten named municipalities); wind 3, zone 4 in the Ämter
        // West-Rügen, Nord-Rügen and Bergen: the district row carries zone 4 coast and Baltic islands.
        {"Landkreis Vorpommern-Rügen", "Landkreis Vorpommern-Rügen", "3", "4a", true},
        // Dresden: snow 2, wind 2; the Saxony sheet has no lowland note, flagged on the safe side.
        {"Dresden", "Dresden", "2", "2", true},
    };
    for (const Case& c : cases) {
        const auto* row = table->Find(QString(), QString::fromUtf8(c.place));
        ASSERT_NE(row, nullptr) << c.place;
        EXPECT_EQ(row->Kreis(), QString::fromUtf8(c.district)) << c.place;
        EXPECT_EQ(row->SchneelastZone(), QLatin1String(c.snow)) << c.place;
        EXPECT_EQ(row->WindlastZone(), QLatin1String(c.wind)) << c.place;
        EXPECT_EQ(row->NorddeutscheTieflandZone(), c.lowland) << c.place;
        // No postcode, altitude, coordinates or special snow load: the page asks for the altitude.
        EXPECT_TRUE(row->PLZ().isEmpty()) << c.place;
        EXPECT_EQ(row->GelaendeHoehe(), -1.0) << c.place;
        EXPECT_EQ(row->SonderSchneelast(), 0.0) << c.place;
    }
    // A name that two districts share is found only with its district: Steinbach in the
    // Wartburgkreis (snow 3, wind 1) and in the Eichsfeld (snow 2, wind 2).
    EXPECT_EQ(table->Find(QString(), "Steinbach"), nullptr);
    const auto* steinbach = table->Find(QString(), QString::fromUtf8("Steinbach (Wartburgkreis)"));
    ASSERT_NE(steinbach, nullptr);
    EXPECT_EQ(steinbach->SchneelastZone(), "3");
    EXPECT_EQ(steinbach->WindlastZone(), "1");
    // Places the table leaves out: Hamburg (the city's one wind zone includes the North Sea island
    // Neuwerk), Torfhaus (snow zone ">3"), the Bavarian districts, and a postcode search for a place
    // shipped without postcode.
    EXPECT_EQ(table->Find(QString(), "Hamburg"), nullptr);
    EXPECT_EQ(table->Find(QString(), "Torfhaus"), nullptr);
    EXPECT_EQ(table->Find(QString(), "Landkreis Traunstein"), nullptr);
    EXPECT_EQ(table->Find("01067", "Dresden"), nullptr);
}

TEST(ShippedLoadZones, EveryGermanRowHasZonesTheLoadsPageKnowsAndAFindableName)
{
    const auto table = loadRows<TDBObjectList_Deu>("eurocode_deu.db");
    QSet<QString> keys;
    for (const auto& row : *table) {
        const auto* r = static_cast<const TDBObject_DEU*>(row.get());
        const std::string name = r->Bezeichnung().toStdString();
        EXPECT_TRUE(kGermanSnowZones.contains(r->SchneelastZone())) << name;
        EXPECT_TRUE(kGermanWindZones.contains(r->WindlastZone())) << name;
        EXPECT_FALSE(r->Kreis().isEmpty()) << name;
        EXPECT_EQ(r->Bundesland().size(), 2) << name;
        EXPECT_TRUE(r->PLZ().isEmpty() || r->PLZ().size() == 5) << name;
        EXPECT_TRUE(r->GelaendeHoehe() == -1.0 || r->GelaendeHoehe() > 0.0) << name;
        // The first match wins: no two rows may share postcode and place.
        const QString key = r->PLZ() + u'/' + r->Bezeichnung().toCaseFolded();
        EXPECT_FALSE(keys.contains(key)) << name;
        keys.insert(key);
    }
}

TEST(ShippedLoadZones, TheEmptyTablesLoadWithoutAMessageAndFindNothing)
{
    // France and Austria ship no rows (see data/README.md): the tables load, and a look-up finds
    // nothing, so the loads page keeps what the user entered.
    objectstore::testing::MessageCapture messages;
    const auto fra = load<TDBObjectList_FRA>("eurocode_fra.db");
    const auto aut = load<TDBObjectList_AUT>("eurocode_aut.db");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(fra->RowCount(), 0);
    EXPECT_EQ(aut->RowCount(), 0);
    EXPECT_EQ(fra->Find("75001", "Paris"), nullptr);
    EXPECT_EQ(aut->Find(QString(), "Wien"), nullptr);
}

} // namespace
} // namespace engineering
