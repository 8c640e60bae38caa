// The national load-zone tables: table files written by the object store, loaded back, read
// through the typed rows, looked up, edited and written again.
#include "engineering/loads/db_object_list_aut.h"
#include "engineering/loads/db_object_list_deu.h"
#include "engineering/loads/db_object_list_fra.h"
#include "engineering/loads/db_object_list_ita.h"

#include "core/objectstore/number_list.h"
#include "core/objectstore/store_messages.h"
#include "core/objectstore/tests/message_capture.h"
#include "core/objectstore/universal_list.h"
#include "core/objectstore/universal_object.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace engineering {
namespace {

using objectstore::TIntegerList;
using objectstore::TUniversalList;
using objectstore::TUniversalObject;
using objectstore::testing::MessageCapture;

// One stored object of a fixture file: its name and its short properties, each written with the
// kind of its value (text, 32-bit integer, double, Boolean).
struct FixtureRow
{
    // Object name given to NewItem; the Italian and Austrian fixtures put the place name here,
    // while the German and French ones leave it empty and store the place as a property.
    QString name;
    // Pairs of property id and value. The QVariant's type picks the setter in setShortValue, so a
    // literal "47.41" is stored as text and 47.41 as a double, which is how the fixtures plant
    // wrongly typed values.
    std::vector<std::pair<int32_t, QVariant>> values;
};

// Dispatches on the QVariant's type id: Bool, Int and Double go to the matching typed setter, and
// every other type falls through to the text setter. The setters take the value first and the
// property id second.
void setShortValue(TUniversalObject& o, int32_t id, const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        o.SetShortValue_Boolean(v.toBool(), id);
        break;
    case QMetaType::Int:
        o.SetShortValue_LongInt(v.toInt(), id);
        break;
    case QMetaType::Double:
        o.SetShortValue_Double(v.toDouble(), id);
        break;
    // Texts land here, because a string literal in a fixture becomes a QString variant. Any other
    // numeric type, such as a 64-bit integer, would also be written as text through toString.
    default:
        o.SetShortValue_Text(v.toString(), id);
        break;
    }
}

// Table files in a temporary folder, written as the delivered files are: packed, without
// password, format version 17.
class FixtureFiles
{
public:
    // Builds a fresh universal list with one object per row, in vector order, and saves it under
    // the temporary folder with an empty password and format version 17. A failed save is only
    // recorded by EXPECT_TRUE and the path is still returned, so the failure also shows up later
    // as a failed load.
    QString write(const QString& fileName, const std::vector<FixtureRow>& rows, bool packed = true)
    {
        TUniversalList list;
        for (const FixtureRow& r : rows) {
            // Each object is created inside the list passed as its owner and named after the row;
            // the row's properties are then set on it one by one.
            TUniversalObject* o = list.NewItem(&list, 0, r.name);
            for (const auto& [id, value] : r.values) {
                setShortValue(*o, id, value);
            }
        }
        // Writing the same file name twice overwrites the earlier file; several tests rely on this
        // when they write a second set of rows under an existing name.
        const QString path = dir.filePath(fileName);
        EXPECT_TRUE(list.SaveTo_File(path, packed, QString(), false, 17));
        return path;
    }
    // Gives a path in the folder without writing anything. Tests use it to reload files that a
    // table saved itself and to name files that are missing or written by hand.
    QString path(const QString& fileName) const { return dir.filePath(fileName); }

private:
    // Each test builds its own FixtureFiles, so every test gets its own folder, and the folder is
    // removed with the object when the test ends.
    QTemporaryDir dir;
};

using D = TDBObject_DEU;
using Fra = TDBObject_FRA;
using I = TDBObject_ITA;
using A = TDBObject_AUT;

// Three German places; the second repeats the first postcode. Oberstdorf's latitude is stored as
// a text, which the Double property must not read.
const std::vector<FixtureRow> kGermanRows = {
    {"",
     {{D::idPLZ, "26548"},
      {D::idBezeichnung, "Norderney"},
      {D::idSchneelastZone, "1"},
      {D::idWindlastZone, "4 North Sea islands"},
      {D::idNorddeutscheTieflandZone, true},
      {D::idGelaendeHoehe, 5.0}}},
    {"",
     {{D::idPLZ, "26548"},
      {D::idBezeichnung, "Norderney Hafen"},
      {D::idSchneelastZone, "1"},
      {D::idNorddeutscheTieflandZone, true}}},
    {"",
     {{D::idPLZ, "87561"},
      {D::idBezeichnung, "Oberstdorf"},
      {D::idSchneelastZone, "3"},
      {D::idWindlastZone, "1 Inland"},
      {D::idNorddeutscheTieflandZone, false},
      {D::idKreis, "Oberallgäu"},
      {D::idBundesland, "BY"},
      {D::idBreitengrad, "47.41"},
      {D::idLaengengrad, 10.28},
      {D::idGelaendeHoehe, 815.0},
      {D::idSonderSchneelast, 4.2}}},
};

// Brest has no altitude, so its Gelaendehoehe reads as the missing value -1 in the French test.
const std::vector<FixtureRow> kFrenchRows = {
    {"", {{Fra::idBezeichnung, "Brest"}, {Fra::idPLZ, "29200"}, {Fra::idSLZ, "A1"}, {Fra::idWLZ, "3"}}},
    {"",
     {{Fra::idBezeichnung, "Chamonix-Mont-Blanc"},
      {Fra::idPLZ, "74400"},
      {Fra::idGelaendehoehe, 1035.0},
      {Fra::idSLZ, "E"},
      {Fra::idWLZ, "2"}}},
};

// The Italian place name is the object's name.
const std::vector<FixtureRow> kItalianRows = {
    {"Bolzano",
     {{I::idKuerzel, "BZ"},
      {I::idPLZ, "39100"},
      {I::idRegion, "Trentino-Alto Adige"},
      {I::idSLZ, "I-A"},
      {I::idWLZ, "1"}}},
    {"Trento", {{I::idKuerzel, "TN"}, {I::idPLZ, "38121"}, {I::idSLZ, "I-A"}, {I::idWLZ, "1"}}},
};

// The Austrian municipality name is the object's name; Innsbruck's least altitude and Wien's
// greatest are stored as 0.
const std::vector<FixtureRow> kAustrianRows = {
    {"Innsbruck",
     {{A::idBundesland, "Tirol"},
      {A::idMinSeehoehe, 0},
      {A::idMaxSeehoehe, 574},
      {A::idBasisgeschwindigkeit, 27.0},
      {A::idSchneelastZone, "3"}}},
    {"Wien",
     {{A::idBundesland, "Wien"},
      {A::idMinSeehoehe, 151},
      {A::idMaxSeehoehe, 0},
      {A::idBasisgeschwindigkeit, 27.0},
      {A::idBasisgeschwindigkeitsDruck, 0.39},
      {A::idSchneelastZone, "2"},
      {A::idValueSk, 1.06}}},
};

// Writes the fixture rows and loads them into a new table of the requested country. The table is
// returned even when loading fails, so the test then goes on with an empty table and its later
// checks fail with a clear message.
template <class Table>
std::unique_ptr<Table> loadTable(FixtureFiles& files, const QString& fileName,
                                 const std::vector<FixtureRow>& rows)
{
    auto table = std::make_unique<Table>();
    EXPECT_TRUE(table->LoadFromFile(files.write(fileName, rows)));
    return table;
}

// Count is the number of objects in the universal list and RowCount the number of typed rows;
// after a load both are 3. getItem returns nullptr for any index outside 0..2.
TEST(LoadZoneTables, RowsFollowTheFileInOrder)
{
    FixtureFiles files;
    const auto table = loadTable<TDBObjectList_Deu>(files, "eurocode_deu.db", kGermanRows);
    EXPECT_EQ(table->FileName(), files.path("eurocode_deu.db"));
    EXPECT_EQ(table->Count(), 3);
    EXPECT_EQ(table->RowCount(), 3);
    EXPECT_EQ(table->getItem(0)->Bezeichnung(), "Norderney");
    EXPECT_EQ(table->getItem(1)->Bezeichnung(), "Norderney Hafen");
    EXPECT_EQ(table->Last()->Bezeichnung(), "Oberstdorf");
    EXPECT_EQ(table->getItem(3), nullptr);
    EXPECT_EQ(table->getItem(-1), nullptr);
    // Walks the rows in iteration order and counts them, so the loop checks both how many rows
    // there are and how each one is bound.
    int n = 0;
    for (const auto& row : *table) {
        // Each row is bound to the list object at the same index, which is why row order follows
        // the order of objects in the file.
        EXPECT_EQ(row->Source(), table->Source()->Get(n++));
    }
    EXPECT_EQ(n, 3);
    // The country type and its caption come from the table class itself, not from the file that
    // was loaded.
    EXPECT_EQ(table->DatenbankTyp(), TDatenbankTyp::dtDeutschland);
    EXPECT_EQ(table->GetBezeichnung(), "Deutschland");
}

TEST(LoadZoneTables, GermanRowValuesAndMissingValues)
{
    FixtureFiles files;
    const auto table = loadTable<TDBObjectList_Deu>(files, "eurocode_deu.db", kGermanRows);
    const TDBObject_DEU* norderney = table->getItem(0);
    EXPECT_EQ(norderney->PLZ(), "26548");
    EXPECT_EQ(norderney->SchneelastZone(), "1");
    EXPECT_EQ(norderney->WindlastZone(), "4 North Sea islands");
    EXPECT_TRUE(norderney->NorddeutscheTieflandZone());
    EXPECT_DOUBLE_EQ(norderney->GelaendeHoehe(), 5.0);
    // Missing values: no special snow load reads 0 (none), no altitude or latitude -1, texts empty.
    EXPECT_DOUBLE_EQ(norderney->SonderSchneelast(), 0.0);
    // The second row stores no altitude, so it reads -1. Norderney at index 0 shows the stored
    // 5.0, which tells a stored value apart from a missing one.
    EXPECT_DOUBLE_EQ(table->getItem(1)->GelaendeHoehe(), -1.0);
    EXPECT_EQ(table->getItem(1)->WindlastZone(), "");
    // Norderney stores no latitude at all, so this -1 comes from a missing property, unlike
    // Oberstdorf's -1 below, which comes from a text stored under that id.
    EXPECT_DOUBLE_EQ(norderney->Breitengrad(), -1.0);
    EXPECT_EQ(norderney->Kreis(), "");
    // No fixture row stores a GUID, so loaded rows read an empty text; only AddItem and NewItem
    // create one.
    EXPECT_EQ(norderney->GUID(), "");

    TDBObject_DEU* oberstdorf = table->getItem(2);
    EXPECT_FALSE(oberstdorf->NorddeutscheTieflandZone());
    EXPECT_EQ(oberstdorf->Kreis(), "Oberallgäu");
    EXPECT_EQ(oberstdorf->Bundesland(), "BY");
    EXPECT_DOUBLE_EQ(oberstdorf->Laengengrad(), 10.28);
    EXPECT_DOUBLE_EQ(oberstdorf->SonderSchneelast(), 4.2);
    // A property of another kind reads as missing, and a value of the row's kind is not
    // written over it.
    EXPECT_DOUBLE_EQ(oberstdorf->Breitengrad(), -1.0);
    // Oberstdorf's latitude was stored as text, so the setter for a double leaves it unchanged and
    // the getter still reads -1.
    oberstdorf->SetBreitengrad(47.41);
    EXPECT_DOUBLE_EQ(oberstdorf->Breitengrad(), -1.0);
    QString stored;
    // Reads the raw text straight from the bound object to show that the original "47.41" survives
    // the failed write.
    oberstdorf->Source()->GetShortValue_Text(D::idBreitengrad, stored);
    EXPECT_EQ(stored, "47.41");
}

TEST(LoadZoneTables, GermanLookUpsByPostcodeAndPlace)
{
    FixtureFiles files;
    const auto table = loadTable<TDBObjectList_Deu>(files, "eurocode_deu.db", kGermanRows);
    // First match in table order.
    EXPECT_EQ(table->FindByPLZ("26548"), table->getItem(0));
    // Place names compare without regard to case.
    EXPECT_EQ(table->FindByOrt("NORDERNEY HAFEN"), table->getItem(1));
    // Lower case finds the row as well, so the match ignores case in both directions.
    EXPECT_EQ(table->FindByOrt("oberstdorf"), table->getItem(2));
    EXPECT_EQ(table->Find("26548", "norderney hafen"), table->getItem(1));
    EXPECT_EQ(table->Find("87561", "OBERSTDORF"), table->getItem(2));
    // A postcode that differs in any character, or a place of another postcode, finds nothing.
    EXPECT_EQ(table->FindByPLZ("26549"), nullptr);
    // A prefix of a stored postcode does not match, so postcodes compare as whole texts.
    EXPECT_EQ(table->FindByPLZ("2654"), nullptr);
    // Whitespace is not trimmed; a trailing space alone is enough to make the lookup fail.
    EXPECT_EQ(table->FindByPLZ("26548 "), nullptr);
    // Find needs the postcode and the place to match in the same row; a postcode of one row
    // together with the place of another finds nothing.
    EXPECT_EQ(table->Find("26548", "Oberstdorf"), nullptr);
    EXPECT_EQ(table->FindByOrt("Norderne"), nullptr);
    // With these rows, an empty place or an empty postcode finds no row.
    EXPECT_EQ(table->FindByOrt(""), nullptr);
    EXPECT_EQ(table->FindByPLZ(""), nullptr);
}

// A place shipped without a postcode is found by its name with an empty postcode; a search with a
// postcode never finds it, and a place that has a postcode is not found without one.
TEST(LoadZoneTables, GermanPlacesWithoutPostcodeAreFoundByPlaceAlone)
{
    FixtureFiles files;
    std::vector<FixtureRow> rows = kGermanRows;
    // Adds a fourth row with no postcode property at all, so its postcode reads as an empty text.
    rows.push_back(
        {"", {{D::idBezeichnung, "Helgoland"}, {D::idSchneelastZone, "1"}, {D::idWindlastZone, "4b"}}});
    const auto table = loadTable<TDBObjectList_Deu>(files, "eurocode_deu.db", rows);
    ASSERT_EQ(table->RowCount(), 4);
    // An empty postcode together with the place name, in any case, finds the row that was stored
    // without a postcode.
    EXPECT_EQ(table->Find("", "HELGOLAND"), table->getItem(3));
    // Giving a postcode rules out the row without a postcode, even when the place name matches.
    EXPECT_EQ(table->Find("27498", "Helgoland"), nullptr);
    // Oberstdorf has a postcode, so a search with an empty postcode does not find it by name.
    EXPECT_EQ(table->Find("", "Oberstdorf"), nullptr);
    // An empty place finds nothing, even when the postcode matches a row exactly.
    EXPECT_EQ(table->Find("87561", ""), nullptr);
    EXPECT_EQ(table->Find("", ""), nullptr);
}

TEST(LoadZoneTables, FrenchRowsAndLookUps)
{
    FixtureFiles files;
    const auto france = loadTable<TDBObjectList_FRA>(files, "eurocode_fra.db", kFrenchRows);
    ASSERT_EQ(france->RowCount(), 2);
    EXPECT_EQ(france->DatenbankTyp(), TDatenbankTyp::dtFrankreich);
    const TDBObject_FRA* chamonix = france->getItem(1);
    EXPECT_EQ(france->Find("74400", "CHAMONIX-MONT-BLANC"), chamonix);
    EXPECT_EQ(france->FindByPLZ("74400"), chamonix);
    EXPECT_EQ(france->FindByOrt("brest"), france->getItem(0));
    // "7440" is a prefix of Chamonix's postcode, and like a German prefix it finds nothing.
    EXPECT_EQ(france->Find("7440", "Chamonix-Mont-Blanc"), nullptr);
    // Brest's postcode together with Chamonix's name finds nothing; postcode and place must belong
    // to the same row.
    EXPECT_EQ(france->Find("29200", "Chamonix-Mont-Blanc"), nullptr);
    EXPECT_EQ(chamonix->Bezeichnung(), "Chamonix-Mont-Blanc");
    EXPECT_EQ(chamonix->SLZ(), "E");
    EXPECT_EQ(chamonix->WLZ(), "2");
    EXPECT_DOUBLE_EQ(chamonix->Gelaendehoehe(), 1035.0);
    // Brest stores no altitude, so it reads the missing value -1.
    EXPECT_DOUBLE_EQ(france->getItem(0)->Gelaendehoehe(), -1.0);
}

TEST(LoadZoneTables, ItalianRowsAndLookUps)
{
    FixtureFiles files;
    const auto italy = loadTable<TDBObjectList_ITA>(files, "eurocode_ita.db", kItalianRows);
    ASSERT_EQ(italy->RowCount(), 2);
    EXPECT_EQ(italy->DatenbankTyp(), TDatenbankTyp::dtItalien);
    const TDBObject_ITA* bolzano = italy->getItem(0);
    // Italian places are the object names, so FindByOrt compares against Name and ignores case.
    EXPECT_EQ(italy->FindByOrt("BOLZANO"), bolzano);
    EXPECT_EQ(italy->FindByPLZ("39100"), bolzano);
    EXPECT_EQ(italy->Find("38121", "trento"), italy->getItem(1));
    // Trento's postcode together with Bolzano's name finds nothing.
    EXPECT_EQ(italy->Find("38121", "Bolzano"), nullptr);
    EXPECT_EQ(italy->FindByPLZ("39101"), nullptr);
    EXPECT_EQ(bolzano->Name(), "Bolzano");
    EXPECT_EQ(bolzano->Kuerzel(), "BZ");
    EXPECT_EQ(bolzano->Region(), "Trentino-Alto Adige");
    EXPECT_EQ(bolzano->SLZ(), "I-A");
    EXPECT_EQ(bolzano->WLZ(), "1");
    // No row stores a province, so it reads as an empty text.
    EXPECT_EQ(bolzano->Provinz(), "");
}

TEST(LoadZoneTables, AustrianRowsLookUpByMunicipalityAndAltitudeColumns)
{
    FixtureFiles files;
    const auto table = loadTable<TDBObjectList_AUT>(files, "eurocode_aut.db", kAustrianRows);
    ASSERT_EQ(table->RowCount(), 2);
    EXPECT_EQ(table->DatenbankTyp(), TDatenbankTyp::dtOesterreich);
    const TDBObject_AUT* innsbruck = table->getItem(0);
    EXPECT_EQ(table->FindByOrt("INNSBRUCK"), innsbruck);
    // Austria has no postcodes: the municipality alone decides.
    EXPECT_EQ(table->Find("6020", "innsbruck"), innsbruck);
    // FindByPLZ finds no Austrian row, since no row stores a postcode to compare against.
    EXPECT_EQ(table->FindByPLZ("6020"), nullptr);
    // Place names match only as whole names; a longer name that starts with "Innsbruck" does not
    // find the row.
    EXPECT_EQ(table->FindByOrt("Innsbruck-Land"), nullptr);
    EXPECT_EQ(innsbruck->Bundesland(), "Tirol");
    EXPECT_EQ(innsbruck->SchneelastZone(), "3");
    EXPECT_DOUBLE_EQ(innsbruck->Basisgeschwindigkeit(), 27.0);
    // Innsbruck stores no base velocity pressure and no sk, so both read the missing value -1.
    EXPECT_DOUBLE_EQ(innsbruck->BasisgeschwindigkeitsDruck(), -1.0);
    EXPECT_DOUBLE_EQ(innsbruck->ValueSk(), -1.0);
    // A least altitude stored as 0 shows the greatest in both columns; the typed value stays 0.
    EXPECT_EQ(innsbruck->MinSeehoehe(), 0);
    EXPECT_EQ(innsbruck->MaxSeehoehe(), 574);
    // Columns 2 and 3 are the least and greatest altitude in the Austrian captions. Innsbruck
    // stores 0 as its least altitude, so both columns show its greatest altitude, 574.
    EXPECT_EQ(table->GetValueByColumn(2, innsbruck).toInt(), 574);
    EXPECT_EQ(table->GetValueByColumn(3, innsbruck).toInt(), 574);
    const TDBObject_AUT* wien = table->getItem(1);
    EXPECT_EQ(table->FindByOrt("wien"), wien);
    // The rule works the other way as well: Wien stores 0 as its greatest altitude, so both
    // columns show its least altitude, 151, while MaxSeehoehe still reads 0.
    EXPECT_EQ(table->GetValueByColumn(2, wien).toInt(), 151);
    EXPECT_EQ(table->GetValueByColumn(3, wien).toInt(), 151);
    EXPECT_EQ(wien->MaxSeehoehe(), 0);
    EXPECT_DOUBLE_EQ(wien->BasisgeschwindigkeitsDruck(), 0.39);
    EXPECT_DOUBLE_EQ(wien->ValueSk(), 1.06);
    // Column 8 lies past the eight Austrian columns 0..7, and the result compares equal to an
    // empty text variant.
    EXPECT_EQ(table->GetValueByColumn(8, wien), QVariant(QString()));
}

TEST(LoadZoneTables, ColumnModels)
{
    FixtureFiles files;
    const auto deu = loadTable<TDBObjectList_Deu>(files, "eurocode_deu.db", kGermanRows);
    // Tables that were built without any file still report their columns, so the column model does
    // not depend on loaded data.
    const TDBObjectList_FRA fra;
    const TDBObjectList_ITA ita;
    const TDBObjectList_AUT aut;
    EXPECT_EQ(deu->GetColumnCount(), 11);
    EXPECT_EQ(fra.GetColumnCount(), 5);
    EXPECT_EQ(ita.GetColumnCount(), 7);
    EXPECT_EQ(aut.GetColumnCount(), 8);

    QStringList captions;
    // The same list is reused for every table below, and each check expects an exact list, so each
    // call replaces what the list held instead of adding to it.
    deu->GetColumnCaptions(captions);
    EXPECT_EQ(captions, QStringList({"Stadt", "Kreis", "Bundesland", "PLZ", "Norddeutsche Tieflandzone",
                                     "Windlastzone", "Schneelastzone", "Breitengrad", "Längengrad",
                                     "Geländehöhe", "Sonderschneelast"}));
    QStringList units;
    deu->GetColumnUnits(units);
    // Only latitude, longitude, altitude and special snow load carry units; every other German
    // column has an empty unit.
    EXPECT_EQ(units, QStringList({"", "", "", "", "", "", "", "°", "°", "m", "kN/m²"}));
    aut.GetColumnCaptions(captions);
    EXPECT_EQ(captions, QStringList({"Stadt", "Bundesland", "Minimale Seehöhe", "Maximale Seehöhe",
                                     "Basisgeschwindigkeit", "Basisgeschwindigkeitsdruck", "Schneelastzone",
                                     "Charakteristischer Wert sk"}));
    aut.GetColumnUnits(units);
    EXPECT_EQ(units, QStringList({"", "", "m", "m", "m/s", "kN/m²", "", "kN/m²"}));
    fra.GetColumnCaptions(captions);
    EXPECT_EQ(captions,
              QStringList({"Stadt", "Postleitzahl", "Geländehöhe", "Schneelastzone", "Windlastzone"}));
    ita.GetColumnCaptions(captions);
    EXPECT_EQ(captions,
              QStringList({"Stadt", "Kürzel", "PLZ", "Region", "Provinz", "Schneelastzone", "Windlastzone"}));

    // Widths are appended in column order to a cleared list, repeated widths included.
    const std::vector<std::pair<const TDBObjectList*, std::vector<int32_t>>> widthCases = {
        {deu.get(), {150, 150, 50, 50, 80, 100, 80, 100, 100, 100, 100}},
        {&fra, {200, 100, 100, 100, 100}},
        {&ita, {150, 50, 80, 100, 100, 100, 100}},
        {&aut, {200, 120, 50, 50, 70, 70, 70, 70}},
    };
    for (const auto& [table, expected] : widthCases) {
        TIntegerList widths;
        // The list is seeded with 999 before each call, so the exact comparison also checks that
        // old entries are cleared.
        widths.NewItem(999);
        table->GetColumnWidths(widths);
        // Tags a failure with the country caption, so a mismatch shows which table it came from.
        EXPECT_EQ(widths.Items(), expected) << table->GetBezeichnung().toStdString();
    }

    // Edit types are looked up by column index: the German state column is a combo box and the
    // lowland flag a checker. The German altitude column, 9, is plain text, while the French
    // altitude column, 2, is a double.
    EXPECT_EQ(deu->GetColumnEditTyp(2), TEditType::edtComboBox);
    EXPECT_EQ(deu->GetColumnEditTyp(4), TEditType::edtChecker);
    EXPECT_EQ(deu->GetColumnEditTyp(9), TEditType::edtText);
    EXPECT_EQ(fra.GetColumnEditTyp(2), TEditType::edtDouble);
    EXPECT_EQ(aut.GetColumnEditTyp(1), TEditType::edtComboBox);
    EXPECT_EQ(aut.GetColumnEditTyp(3), TEditType::edtInteger);

    // Seeded with a stale entry, so the size checks prove the list is replaced. It is reused for
    // the next tables in the same way.
    QStringList states{"stale"};
    deu->GetStates(states);
    // The German list holds 16 state abbreviations, from "BW" to "TH".
    EXPECT_EQ(states.size(), 16);
    EXPECT_EQ(states.first(), "BW");
    EXPECT_EQ(states.last(), "TH");
    aut.GetStates(states);
    EXPECT_EQ(states.size(), 9);
    EXPECT_EQ(states[1], "Kärnten");
    // The French table has no states and leaves the list empty.
    fra.GetStates(states);
    EXPECT_TRUE(states.isEmpty());
    // Seeded again because the French call already emptied the list; without this, the Italian
    // check would prove nothing.
    states = {"stale"};
    ita.GetStates(states);
    EXPECT_TRUE(states.isEmpty());

    // Values by column: the German row's altitude, lowland flag and place.
    const TDBObject_DEU* norderney = deu->getItem(0);
    // Column 9 is the altitude, column 4 the lowland flag and column 0 the place, each returned in
    // its stored type.
    EXPECT_EQ(deu->GetValueByColumn(9, norderney).toDouble(), 5.0);
    EXPECT_EQ(deu->GetValueByColumn(4, norderney).toBool(), true);
    EXPECT_EQ(deu->GetValueByColumn(0, norderney).toString(), "Norderney");
    // Column 11 lies past the eleven German columns, and a null row also gives an invalid variant
    // instead of a crash.
    EXPECT_FALSE(deu->GetValueByColumn(11, norderney).isValid());
    EXPECT_FALSE(deu->GetValueByColumn(0, nullptr).isValid());
}

TEST(LoadZoneTables, AddItemSetsValuesInColumnOrderWithGuid)
{
    FixtureFiles files;
    auto deu = loadTable<TDBObjectList_Deu>(files, "eurocode_deu.db", kGermanRows);
    // The values follow the German column order: place, district, state, postcode, lowland flag,
    // wind zone, snow zone, latitude, longitude, altitude and special snow load.
    TDBObject* added = deu->AddItem({"Garmisch-Partenkirchen", "Garmisch-Partenkirchen", "BY", "82467", false,
                                     "1 Inland", "3", 47.49, 11.1, 708.0, 0.0});
    ASSERT_NE(added, nullptr);
    // AddItem creates the list object and the typed row together, so Count and RowCount both rise
    // to 4, unlike the French NewItem below.
    EXPECT_EQ(deu->Count(), 4);
    EXPECT_EQ(deu->RowCount(), 4);
    const TDBObject_DEU* row = deu->getItem(3);
    EXPECT_EQ(row, added);
    EXPECT_EQ(row->Source(), deu->Source()->Get(3));
    EXPECT_EQ(row->Bezeichnung(), "Garmisch-Partenkirchen");
    EXPECT_EQ(row->Bundesland(), "BY");
    EXPECT_EQ(row->PLZ(), "82467");
    EXPECT_EQ(row->WindlastZone(), "1 Inland");
    EXPECT_EQ(row->SchneelastZone(), "3");
    EXPECT_DOUBLE_EQ(row->Laengengrad(), 11.1);
    EXPECT_DOUBLE_EQ(row->GelaendeHoehe(), 708.0);
    // A braced upper-case GUID text of 38 characters.
    const QString guid = row->GUID();
    // 38 characters are the 32 hex digits, the four hyphens and the two braces.
    EXPECT_EQ(guid.size(), 38);
    EXPECT_TRUE(guid.startsWith('{') && guid.endsWith('}'));
    EXPECT_EQ(guid, guid.toUpper());
    EXPECT_EQ(deu->FindByPLZ("82467"), row);
    // Its identity is new in the list.
    const int32_t id = row->Source()->ID();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(deu->Source()->Get(i)->ID(), id);
    }

    TDBObjectList_AUT aut;
    // The Austrian order is municipality, state, least and greatest altitude, base velocity, base
    // velocity pressure, snow zone and sk; the altitudes are integers.
    aut.AddItem({"Lech", "Vorarlberg", 1444, 2400, 25.5, 0.41, "4", 6.1});
    // Last returns the row that was just added, and this table was built without a file.
    const TDBObject_AUT* lech = aut.Last();
    ASSERT_NE(lech, nullptr);
    EXPECT_EQ(lech->Name(), "Lech");
    EXPECT_EQ(lech->MinSeehoehe(), 1444);
    EXPECT_EQ(lech->MaxSeehoehe(), 2400);
    EXPECT_DOUBLE_EQ(lech->ValueSk(), 6.1);
    EXPECT_EQ(aut.FindByOrt("LECH"), lech);
}

TEST(LoadZoneTables, SetValueByColumnWritesTheRowValue)
{
    FixtureFiles files;
    // Loads a single row with an empty name and no properties, so every value the test sees comes
    // from SetValueByColumn.
    auto italy = loadTable<TDBObjectList_ITA>(files, "eurocode_ita.db", {{"", {}}});
    TDBObject_ITA* row = italy->getItem(0);
    // Column 0 writes the object name for Italy, and column 6 writes the wind load zone.
    italy->SetValueByColumn(0, row, "Rovereto");
    italy->SetValueByColumn(6, row, "1");
    EXPECT_EQ(row->Name(), "Rovereto");
    EXPECT_EQ(row->WLZ(), "1");
    EXPECT_EQ(italy->GetValueByColumn(0, row).toString(), "Rovereto");
    // A text that is not a number writes nothing into a numeric column.
    TDBObjectList_AUT aut;
    // Only column 0 is given, so the other values stay missing: the greatest altitude reads -1 and
    // sk reads -1.0.
    TDBObject* lech = aut.AddItem({"Lech"});
    // Column 3 is the greatest altitude and column 7 is sk; neither text parses as a number, so
    // both stay at their missing value.
    aut.SetValueByColumn(3, lech, "hoch");
    aut.SetValueByColumn(7, lech, "viel");
    EXPECT_EQ(static_cast<TDBObject_AUT*>(lech)->MaxSeehoehe(), -1);
    EXPECT_DOUBLE_EQ(static_cast<TDBObject_AUT*>(lech)->ValueSk(), -1.0);
}

TEST(LoadZoneTables, DeletedRowIsNoLongerSaved)
{
    FixtureFiles files;
    auto deu = loadTable<TDBObjectList_Deu>(files, "eurocode_deu.db", kGermanRows);
    // Deleting a loaded row removes both the typed row and its list object, so both counts drop to
    // 2.
    deu->Delete(deu->getItem(1));
    EXPECT_EQ(deu->Count(), 2);
    EXPECT_EQ(deu->RowCount(), 2);
    EXPECT_EQ(deu->FindByOrt("Norderney Hafen"), nullptr);
    // SaveToFile writes to the FileName of the last load, which here is the fixture file.
    ASSERT_TRUE(deu->SaveToFile());

    TDBObjectList_Deu reloaded;
    ASSERT_TRUE(reloaded.LoadFromFile(files.path("eurocode_deu.db")));
    EXPECT_EQ(reloaded.RowCount(), 2);
    EXPECT_EQ(reloaded.getItem(0)->Bezeichnung(), "Norderney");
    EXPECT_EQ(reloaded.getItem(1)->Bezeichnung(), "Oberstdorf");
    // The rows that remain keep their values through the save and reload.
    EXPECT_DOUBLE_EQ(reloaded.getItem(1)->SonderSchneelast(), 4.2);
    EXPECT_EQ(reloaded.FindByOrt("Norderney Hafen"), nullptr);

    // The table writes the current format version.
    TUniversalList raw;
    // Filled in by LoadFrom_FileEx with the format version read from the file.
    int version = 0;
    ASSERT_TRUE(raw.LoadFrom_FileEx(files.path("eurocode_deu.db"), QString(), version, false));
    EXPECT_EQ(version, 17);
}

TEST(LoadZoneTables, FrenchNewItemJoinsTheFileWithSaveToSource)
{
    FixtureFiles files;
    auto france = loadTable<TDBObjectList_FRA>(files, "eurocode_fra.db", kFrenchRows);
    // The arguments are place, postcode, snow zone, wind zone and an integer altitude; the
    // altitude 173 reads back as the double 173.0.
    TDBObject_FRA* lyon = france->NewItem("Lyon", "69001", "A2", "2", 173);
    TDBObject_FRA* annecy = france->NewItem("Annecy", "74000", "C2", "2", 448);
    ASSERT_NE(lyon, nullptr);
    ASSERT_NE(annecy, nullptr);
    EXPECT_EQ(france->RowCount(), 4);
    EXPECT_EQ(france->Count(), 2); // not yet in the universal list
    EXPECT_EQ(lyon->PLZ(), "69001");
    EXPECT_DOUBLE_EQ(lyon->Gelaendehoehe(), 173.0);
    // NewItem assigns the GUID right away, before the row reaches the list.
    const QString guid = lyon->GUID();
    EXPECT_EQ(guid.size(), 38);
    EXPECT_NE(annecy->GUID(), guid);
    // Two rows waiting for the list do not share an identity, nor with the list's objects.
    EXPECT_NE(lyon->Source()->ID(), annecy->Source()->ID());
    // Neither new ID is found in the universal list, so the new rows are not yet part of it.
    EXPECT_EQ(france->Source()->IndexOfID(lyon->Source()->ID(), 0), -1);
    EXPECT_EQ(france->Source()->IndexOfID(annecy->Source()->ID(), 0), -1);

    // A new row deleted before saving never reaches the list.
    france->Delete(france->NewItem("Paris", "75001", "A1", "1", 35));
    // RowCount goes from 4 to 5 with Paris and back to 4 when Paris is deleted.
    EXPECT_EQ(france->RowCount(), 4);
    // Brest is a loaded row, so deleting it removes an object that is already in the list.
    france->Delete(france->getItem(0));
    // Appends the waiting rows to the list. The list held Brest and Chamonix, lost Brest, and
    // gains Lyon and Annecy, which gives 3.
    france->SaveToSource();
    EXPECT_EQ(france->Count(), 3);
    EXPECT_EQ(france->RowCount(), 3);
    // The rows are bound to the list's new objects, in row order, with their values.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(france->getItem(i)->Source(), france->Source()->Get(i));
    }
    EXPECT_EQ(france->getItem(1)->Bezeichnung(), "Lyon");
    // The GUID given at NewItem is kept when the row is bound to its list object.
    EXPECT_EQ(france->getItem(1)->GUID(), guid);
    // The list now holds Chamonix, Lyon and Annecy, and these are the rows written to the file.
    ASSERT_TRUE(france->SaveToFile());

    TDBObjectList_FRA reloaded;
    ASSERT_TRUE(reloaded.LoadFromFile(files.path("eurocode_fra.db")));
    ASSERT_EQ(reloaded.RowCount(), 3);
    EXPECT_EQ(reloaded.getItem(0)->Bezeichnung(), "Chamonix-Mont-Blanc");
    const TDBObject_FRA* lyonAgain = reloaded.Find("69001", "LYON");
    ASSERT_EQ(lyonAgain, reloaded.getItem(1));
    EXPECT_EQ(lyonAgain->GUID(), guid);
    EXPECT_EQ(lyonAgain->SLZ(), "A2");
    EXPECT_DOUBLE_EQ(lyonAgain->Gelaendehoehe(), 173.0);
    EXPECT_EQ(reloaded.Find("74000", "annecy"), reloaded.getItem(2));
    EXPECT_EQ(reloaded.FindByOrt("Paris"), nullptr);
    // Paris was deleted before it reached the list and Brest was deleted from it, so neither is
    // found after the reload.
    EXPECT_EQ(reloaded.FindByOrt("Brest"), nullptr);
}

// How a table file can be damaged: the bytes written in its place.
struct BrokenFile
{
    // Label for the case, used in SCOPED_TRACE.
    const char* what;
    // Receives the packed and the plain image of a good file and returns the bytes to write. A
    // null function means no file is written at all.
    std::function<QByteArray(const QByteArray& packed, const QByteArray& plain)> bytes;
};

TEST(LoadZoneTables, MissingOrDamagedFileLeavesAnEmptyTable)
{
    FixtureFiles files;
    // The same rows are written packed and plain to get both byte images for the damage cases.
    QFile packedFile(files.write("packed.db", kGermanRows, true));
    QFile plainFile(files.write("plain.db", kGermanRows, false));
    ASSERT_TRUE(packedFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(plainFile.open(QIODevice::ReadOnly));
    const QByteArray packed = packedFile.readAll();
    const QByteArray plain = plainFile.readAll();
    // The first 16 bytes differ, so the packed cases really damage the packed container and not
    // the plain image.
    ASSERT_NE(packed.left(16), plain.left(16)); // the packed container, not the plain image

    const std::vector<BrokenFile> cases = {
        {"missing", nullptr},
        {"empty", [](const QByteArray&, const QByteArray&) { return QByteArray(); }},
        {"not a table",
         [](const QByteArray&, const QByteArray&) { return QByteArray("PLZ;Ort\n26548;Norderney\n"); }},
        {"packed, cut in half", [](const QByteArray& p, const QByteArray&) { return p.left(p.size() / 2); }},
        {"plain, cut in half", [](const QByteArray&, const QByteArray& u) { return u.left(u.size() / 2); }},
        {"plain, last byte lost", [](const QByteArray&, const QByteArray& u) { return u.chopped(1); }},
    };
    // Runs every case once with errors shown as messages and once with them raised; in both modes
    // LoadFromFile must return false.
    for (const bool asMessage : {true, false}) {
        for (const BrokenFile& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (asMessage ? ", shown" : ", raised"));
            const QString path = files.path(QStringLiteral("broken.db"));
            // Removes the file from the previous case, so the missing case really has no file and
            // no earlier bytes are left behind.
            QFile::remove(path);
            if (c.bytes) {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                // The QFile closes when the if block ends, so the bytes are in the file before the
                // table loads it.
                f.write(c.bytes(packed, plain));
            }
            // A table that held rows of an earlier file.
            TDBObjectList_Deu table;
            // Loads the good packed file first, so the failed load below must also drop the three
            // rows already held.
            ASSERT_TRUE(table.LoadFromFile(packedFile.fileName()));
            ASSERT_EQ(table.RowCount(), 3);

            MessageCapture capture;
            objectstore::UniListErrorsAsMessage = asMessage;
            EXPECT_FALSE(table.LoadFromFile(path));
            // FileName takes the new path even though the load fails.
            EXPECT_EQ(table.FileName(), path);
            EXPECT_EQ(table.Count(), 0);
            // A failed load leaves no list objects and no typed rows, and lookups for earlier rows
            // find nothing.
            EXPECT_EQ(table.RowCount(), 0);
            EXPECT_EQ(table.Last(), nullptr);
            EXPECT_EQ(table.FindByPLZ("26548"), nullptr);
            EXPECT_EQ(table.FindByOrt("Norderney"), nullptr);
            if (asMessage) {
                ASSERT_FALSE(capture.shown.empty());
                // Only the missing-file case checks the exact message text; the other cases only
                // need some message to be shown.
                if (!c.bytes) {
                    EXPECT_EQ(capture.texts().first(),
                              QStringLiteral("Die Datei >%1< wurde nicht gefunden!").arg(path));
                }
            }
        }
    }
}

TEST(LoadZoneTables, SavingWithoutFileFails)
{
    MessageCapture capture;
    // This table was never loaded, so it has no file name to save to.
    TDBObjectList_ITA italy;
    italy.AddItem({"Bolzano"});
    // Saving fails and a message is shown.
    EXPECT_FALSE(italy.SaveToFile());
    EXPECT_FALSE(capture.shown.empty());
    objectstore::UniListErrorsAsMessage = false;
    // With errors no longer shown as messages, the save still reports failure through its return
    // value.
    EXPECT_FALSE(italy.SaveToFile());
}

} // namespace
} // namespace engineering
