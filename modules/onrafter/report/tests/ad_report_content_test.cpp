// The content of the on-rafter reports: the pipe data of a designed position with hand-set inputs
// and results, read back and written out as text, against golden texts written from the report's
// rules, and the rows that depend on the design code, the input mode and the roof form.
#include "calculation/calc_messages.h"
#include "engineering/loads/db_object_list_aut.h"
#include "engineering/loads/db_object_list_deu.h"
#include "engineering/loads/db_object_list_fra.h"
#include "engineering/loads/db_object_list_ita.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/message_list.h"
#include "model/positions/result_list.h"
#include "model/skarvel_common_types_to_str.h"
#include "modules/onrafter/forms/tests/ad_design_fixture.h"
#include "modules/onrafter/report/tests/ad_report_dump.h"
#include "testsupport/test_data.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <stdexcept>

namespace modules::onrafter {
namespace {

using engineering::TTCD;

// The primary template is never defined, so only the screw and nail positions name a writer. Any
// other position type fails to compile.
template <class TPosition> struct ADWriterOf;
template <> struct ADWriterOf<model::TADPosition>
{
    using Writer = testing::TTextFormulaWriter<TADReport>;
};
template <> struct ADWriterOf<model::TADNailPosition>
{
    using Writer = testing::TTextFormulaWriter<TADNailReport>;
};

// A designed position whose printed inputs and results are then set by hand, so that every number
// of the report is known; the writer fills a binding of its own whose library does not exist (the
// tree is built, never sent, and the pictures are left out).
template <class TPosition> class ADReportContent : public testing::DesignTest<TPosition>
{
protected:
    // The order matters. The design fixture builds and designs the position, English UK texts make
    // GetLanguageText match the golden files, and the binding must exist before the writer that
    // fills it. Then the design code, the hand values and the sites are set.
    void SetUp() override
    {
        testing::DesignTest<TPosition>::SetUp();
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
        // The path is only a name inside the temporary directory, and no file is created there.
        binding = std::make_unique<model::TPrintDLL>(dir.path() + "/kw.print.so");
        // Null draw parents: the writer is built without any widget.
        writer = std::make_unique<typename ADWriterOf<TPosition>::Writer>(nullptr, nullptr, binding.get());
        setDesign(engineering::tcdEC_DE);
        setHandValues();
        addHandSites();
    }
    // Teardown runs in reverse order. The writer goes before the binding, whose raw pointer it
    // holds. The text resources are freed before the design fixture tears down the position.
    void TearDown() override
    {
        writer.reset();
        binding.reset();
        model::GlobalResources.reset();
        testing::DesignTest<TPosition>::TearDown();
    }

    // The design code is a project-wide option that ReportFillContent reads on every call. Tests
    // and loops therefore set it before each content().
    static void setDesign(TTCD aDesign) { model::dmSkarvel->Project()->ProgramOptions().SetDesign(aDesign); }

    // This resets every printed input and result to known numbers. Tests call it again to undo a
    // value that an earlier case spoiled.
    void setHandValues()
    {
        TPosition& p = *this->position;
        model::TADCommonGebaeude& g = p.Gebaeude();
        g.FGebaeude = engineering::gdSattel;
        g.FLaenge = 12.5;
        g.FBreite = 8.25;
        g.FHoehe = 9.4;
        g.FUeberstandTraufe = 0.5;
        g.FUeberstandGiebelWalm = 0.35;
        g.FUeberstandFirst = 0.2;
        g.FNeigungTraufe = 40;
        g.FNeigungWalm = 45;
        // Resetting to {} clears every rafter field that is not set below.
        p.Sparren() = {};
        p.Sparren().FHoehe = 200;
        p.Sparren().FBreite = 80;
        p.Sparren().FAbstand = 700;
        p.Sparren().FFestigkeitsklasse = QStringLiteral("C24");
        p.Schalung().FVorhanden = true;
        p.Schalung().FDicke = 24;
        model::TADCommonDaemmstoff& d = p.Daemmstoff();
        d.FHersteller = QStringLiteral("Isowerk");
        d.FBezeichnung = QStringLiteral("Therm 035");
        d.FDicke = 160;
        d.FDruckfestigkeit = 0.1;
        d.FEModul = 3.5;
        d.FRohdichte = 140;
        p.Konterlattung().FHoehe = 60;
        p.Konterlattung().FBreite = 80;
        p.Konterlattung().FFestigkeitsklasse = QStringLiteral("C24");
        p.Dachlattung().FHoehe = 30;
        p.Dachlattung().FBreite = 50;
        p.Dachlattung().FAbstand = 330;
        p.Dachlattung().FFestigkeitsklasse = QStringLiteral("C24");
        model::TISBelastung& b = p.Belastung();
        b.FLasteingabe = engineering::leZonen;
        // The postcode and place match the German and French rows added in addHandSites, so those
        // codes print them as the site.
        b.FPlz = QStringLiteral("26121");
        b.FOrt = QStringLiteral("Oldenburg");
        // Tirol matches the state of the Austrian row in addHandSites, so the place entry prints
        // as "City: Oldenburg (Tirol)".
        b.FBundesland = QStringLiteral("Tirol");
        b.FEigengewicht = 0.55;
        b.FWindlast = 0.65;
        b.FWindlastzone = engineering::TWindlastZone::wlz2;
        b.FSchneelastBoden = 0.85;
        b.FSchneelastzone = engineering::TSchneelastZone::slz2;
        // With exceptional snow set, each withdrawal and head pull-through block gets its
        // subscript-6 row. The nail test counts four of them.
        b.FAussergewoehnlicheSchneelast = true;
        // The UK rows print the factor 2.3 as "Exceptional snow load: 2.3". The French rows print
        // this ground value as "1.70 kN/m²".
        b.FAussergewoehnlicheSchneelastBoden = 1.7;
        b.FAussergewoehnlicheSchneelastBeiwert = 2.3;
        b.FSchneefanggitter = true;
        b.FHoeheUeberNN = 350;
        b.FGelaendekategorie = engineering::TGelaendekategorie::gk2;
        b.FUmgebung = engineering::TUmgebung::umg1;
        // 25.4 prints as 25 m/s in the screw report and in the UK rows, and as 25.40 m/s in the
        // Austrian nail report.
        b.FWindgeschwindigkeit = 25.4;
        b.FAbstandKueste = 12.3;
        b.FAbstandStadtrand = 4.5;
        b.FReferenzwertStaudruck = 0.9;
        b.FExponierteLage = 15;
        b.FKorrektur = engineering::TKorrektur::kt1;
        b.FWindexposition = engineering::TWindExposition::we1;
        // These are the common result's values, as distinct from the shear and suction results
        // below.
        p.Result().Abstand_a_E90_Kl = 20;
        p.Result().IsPlausible = true;

        // The fixture's position is designed, so both chosen results exist and can be
        // dereferenced.
        auto& schub = *p.CurrentResultSchub();
        auto& sog = *p.CurrentResultSog();
        // There is one value per roof area. A gable roof prints only the first four, for example
        // "1: 0.55 m | … | 4: 0.70 m".
        schub.e = {0.55, 0.6, 0.65, 0.7, 0.75, 0.8};
        sog.e = {1.05, 1.1, 1.15, 1.2, 1.25, 1.3};
        sog.Abstand_min_a_E0 = 120;
        schub.Abstand_min_a_E0 = 999; // never printed
        schub.IsPlausible = sog.IsPlausible = true;
        schub.MaxAuslastungOK = sog.MaxAuslastungOK = true;
        // The lists are cleared so that no pilot-hole hint or error row appears unless a test adds
        // the message itself.
        schub.FMessageList.Clear();
        sog.FMessageList.Clear();
        auto& s = schub.FNachweise;
        auto& o = sog.FNachweise;
        s.FHerausziehenS.FF_axalphaRd = {2.111, 2.222, 2.333};
        s.FKopfdurchzugKl.FF_axalphaRd = {3.111, 3.222, 3.333};
        o.FHerausziehenS.FF_axalphaRd = {5.111, 5.222, 5.333};
        o.FKopfdurchzugKl.FF_axalphaRd = {6.111, 6.222, 6.333};
        s.FPressungDaemmung.FAuslastung = {11.1, 12.2, 13.3, 14.4, 15.5, 16.6};
        s.FSpannungKl.FAuslastung = {21.1, 22.2, 23.3, 24.4, 25.5, 26.6};
        // Only screws have counter-batten withdrawal, tensile strength and a screw-in angle. Nails
        // set just their angle, utilisations and counts.
        if constexpr (std::is_same_v<TPosition, model::TADPosition>) {
            p.Schrauben().FEinschraubwinkelSchub = 60;
            s.FHerausziehenKl.FF_axalphaRd = {1.111, 1.222, 1.333};
            o.FHerausziehenKl.FF_axalphaRd = {4.111, 4.222, 4.333};
            s.FZugfestigkeit.FF_tRd = {7.111, 7.222, 7.333};
            o.FZugfestigkeit.FF_tRd = {8.111, 8.222, 8.333};
            // The utilisation is stored in percent, for example 81.234.
            schub.MaxAuslastungSchrauben = 81.234;
            sog.MaxAuslastungSchrauben = 42.5;
            schub.AnzahlSchraubenGesamt = 412;
            sog.AnzahlSchraubenGesamt = 96;
        } else {
            p.Nails().FWinkelSchub = 45;
            schub.MaxAuslastungNails = 81.234;
            sog.MaxAuslastungNails = 42.5;
            schub.AnzahlNailsGesamt = 412;
            sog.AnzahlNailsGesamt = 96;
        }
    }

    // The hand-set site "26121 Oldenburg" (Austria: "Oldenburg" in Tirol) and the district "Region
    // Hannover" as rows of every code's table, so that each code prints them as its site.
    static void addHandSites()
    {
        // A null QVariant leaves a column empty, such as latitude and longitude.
        const QVariant none;
        model::TdmSkarvel& data = *model::dmSkarvel;
        // Place, district, state, postcode, lowland, wind, snow, latitude, longitude, altitude.
        data.PlzDEList()->AddItem({"Oldenburg", "Oldenburg", "NI", "26121", true, "3", "2", none, none, 5.0});
        // Place, postcode, altitude, snow, wind.
        data.PlzFRList()->AddItem({"Oldenburg", "26121", none, "A1", "1"});
        // This is a French row with an empty postcode, for the test that prints a place by its
        // name alone.
        data.PlzFRList()->AddItem({"Region Hannover", "", none, "A1", "1"});
        // Place, code, postcode, region, province, snow, wind.
        data.PlzITList()->AddItem({"Region Hannover", "RH", "", "Niedersachsen", "Hannover", "Ia", "1"});
        // Place, state, lowest, highest altitude, velocity, pressure, snow, s_k.
        data.PlzATList()->AddItem({"Oldenburg", "Tirol", 300, 400, 25.1, none, "2", none});
    }

    // Each call fills the binding, dumps its pipe data as text lines, then discards the data. The
    // next call in a loop would otherwise append to the last report.
    QStringList content()
    {
        writer->ReportFillContent();
        const QStringList lines = testing::Dump(*binding->PipeDataList());
        binding->DiscardData();
        return lines;
    }

    // The rows of the input table that follows the heading aHeading (a text id).
    QStringList rowsAfter(const QStringList& aLines, std::int32_t aHeading)
    {
        // The heading is looked up by its text in the current language, so the English UK
        // resources set up earlier must be active.
        return app::testing::RowsAfter(aLines, model::GetLanguageText(aHeading));
    }

    // The temporary directory lives as long as the fixture and holds only the binding's library
    // path.
    QTemporaryDir dir;
    std::unique_ptr<model::TPrintDLL> binding;
    std::unique_ptr<typename ADWriterOf<TPosition>::Writer> writer;
};

using ScrewReportContent = ADReportContent<model::TADPosition>;
using NailReportContent = ADReportContent<model::TADNailPosition>;

// The golden texts are written from the report's rules with the hand-set values above.
QStringList ADGoldenLines(const char* aPath)
{
    // The golden file ends with a newline, so the split leaves empty strings at the end. The loop
    // drops all of them.
    QStringList lines = QString::fromUtf8(testsupport::TestData(aPath)).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// On a difference the first differing line is reported and the whole text is written beside the
// test program as "<golden name>.actual.txt" for a look.
void ADExpectSameLines(const QStringList& aActual, const char* aGoldenPath)
{
    // The actual text is written to a file only when the two texts differ.
    const QStringList aGolden = ADGoldenLines(aGoldenPath);
    if (aActual != aGolden) {
        // completeBaseName of "…/data/ad_report_de_gable.txt" gives "ad_report_de_gable", so the
        // file is "ad_report_de_gable.actual.txt" as a relative path.
        QFile out(QFileInfo(QString::fromUtf8(aGoldenPath)).completeBaseName() +
                  QStringLiteral(".actual.txt"));
        if (out.open(QIODevice::WriteOnly))
            out.write((aActual.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    for (qsizetype i = 0; i < std::max(aActual.size(), aGolden.size()); ++i) {
        const QString actual = i < aActual.size() ? aActual[i] : QStringLiteral("<none>");
        const QString golden = i < aGolden.size() ? aGolden[i] : QStringLiteral("<none>");
        if (actual != golden) {
            ADD_FAILURE() << "line " << i + 1 << "\n  actual: " << actual.toStdString()
                          << "\n  golden: " << golden.toStdString();
            return;
        }
    }
}

// This case keeps the default German zones input on a gable roof with boarding and exceptional
// snow, from setHandValues.
TEST_F(ScrewReportContent, GermanZonesGableRoofWithBoardingExceptionalSnowAndShearPilotHoles)
{
    // The pilot hole of the shear screws only: only the shear screws' hint is printed.
    position->CurrentResultSchub()->FMessageList.NewMessage(calculation::msgPilotHoleSchub,
                                                            model::TMessageType::Hint);
    ADExpectSameLines(content(), "modules/onrafter/report/tests/data/ad_report_de_gable.txt");
}

// This changes four things from the hand values: Austria, a hip roof, no boarding and a place
// entry. It also turns off exceptional snow and the snow guard.
TEST_F(NailReportContent, AustrianPlaceHipRoofWithoutBoardingOrExceptionalSnow)
{
    setDesign(engineering::tcdEC_AT);
    position->Gebaeude().FGebaeude = engineering::gdWalm;
    position->Schalung().FVorhanden = false;
    position->Belastung().FLasteingabe = engineering::leOrt;
    position->Belastung().FAussergewoehnlicheSchneelast = false;
    position->Belastung().FSchneefanggitter = false;
    ADExpectSameLines(content(), "modules/onrafter/report/tests/data/ad_nail_report_at_hip.txt");
}

// The rows of the loads table between the opening rows and the two closing blank rows.
struct ADLoadCase
{
    // The design code, input mode, terrain category and exceptional-snow flag are written into the
    // position. rows holds only the code-specific middle rows.
    TTCD design;
    engineering::TLasteingabe mode;
    engineering::TGelaendekategorie terrain;
    bool exceptionalSnow;
    QStringList rows;
};

// The load table is three fixed head rows, the case rows, then two blank rows. With 10 rows,
// mid(3, 5) takes rows 3 to 7 as the middle.
void ADExpectLoadRows(const QStringList& aRows, const ADLoadCase& aCase)
{
    // Service class, roof cover, blank row; then the design code's rows; then two blank rows.
    ASSERT_GE(aRows.size(), 5) << int(aCase.design) << "/" << int(aCase.mode);
    EXPECT_EQ(aRows[0], QStringLiteral(" ¦ Utilization class: 2"));
    EXPECT_EQ(aRows[1], QStringLiteral("Roof cover ¦ 0.55 kN/m² "));
    EXPECT_EQ(aRows[2], QString());
    EXPECT_EQ(aRows.mid(3, aRows.size() - 5), aCase.rows) << int(aCase.design) << "/" << int(aCase.mode);
    EXPECT_EQ(aRows.mid(aRows.size() - 2), QStringList({QString(), QString()}));
}

TEST_F(ScrewReportContent, LoadRowsPerDesignCodeAndInputMode)
{
    using engineering::TGelaendekategorie;
    // These helpers use the model's own text for each code, so zone and terrain names are not
    // hard-coded per country.
    const auto zone = [](TTCD d) { return model::WindlastZoneToStr(engineering::TWindlastZone::wlz2, d); };
    const auto snowZone = [](TTCD d) {
        return model::SchneelastZoneToStr(engineering::TSchneelastZone::slz2, d);
    };
    const auto terrain = [](TTCD d, TGelaendekategorie k) { return model::GelaendekategorieToStr(k, d); };
    const auto env = [](TTCD d) { return model::UmgebungToStr(engineering::TUmgebung::umg1, d); };
    const QString guard = QStringLiteral(" ¦ Snow guard / parapet existing");
    const QString altitude = QStringLiteral(" ¦ Height above sea level: 350 m ");
    using namespace engineering;
    const TTCD de = tcdEC_DE, uk = tcdEC_UK, fr = tcdEC_FR, it = tcdEC_IT, ch = tcdEC_CH, at = tcdEC_AT;
    // In every case the snow guard row and a blank row come before the altitude row, except in the
    // Swiss cases.
    const ADLoadCase cases[] = {
        {de,
         lePLZ,
         TGelaendekategorie::gk2,
         false,
         {" ¦ ZIP code: 26121 (Oldenburg) ", "", "Wind load ¦ 0.65 kN/m²  | Wind load zone: " + zone(de), "",
          "Snow load ground ¦ 0.85 kN/m²  | Snow load zone: " + snowZone(de), guard, "", altitude}},
        {de,
         leDirekt,
         TGelaendekategorie::gk2,
         true,
         {"Wind load ¦ 0.65 kN/m² ", "", "Snow load ground ¦ 0.85 kN/m²  | Northern Germany lowlands", guard,
          "", altitude}},
        // A German place entry has no wind or snow row.
        {de, leOrt, TGelaendekategorie::gk2, true, {guard, "", altitude}},
        // UK: terrain category "town" prints both distances, every other only the coast.
        {uk,
         leZonen,
         TGelaendekategorie::gk3,
         true,
         {"Wind load ¦ 0.65 kN/m²  | Wind velocity: 25 m/s | Terrain category: " +
              terrain(uk, TGelaendekategorie::gk3),
          " ¦ Distance to coast: 12.3 km | Distance to suburban area: 4.5 km", "",
          "Snow load ground ¦ 0.85 kN/m²  | Snow load zone: " + snowZone(uk), " ¦ Exceptional snow load: 2.3",
          guard, "", altitude}},
        {uk,
         leZonen,
         TGelaendekategorie::gk2,
         false,
         {"Wind load ¦ 0.65 kN/m²  | Wind velocity: 25 m/s | Terrain category: " +
              terrain(uk, TGelaendekategorie::gk2),
          " ¦ Distance to coast: 12.3 km", "",
          "Snow load ground ¦ 0.85 kN/m²  | Snow load zone: " + snowZone(uk), guard, "", altitude}},
        {uk,
         leDirekt,
         TGelaendekategorie::gk2,
         false,
         {"Wind load ¦ 0.65 kN/m² ", "", "Snow load ground ¦ 0.85 kN/m² ", guard, "", altitude}},
        {fr,
         lePLZ,
         TGelaendekategorie::gk2,
         true,
         {" ¦ ZIP code: 26121 (Oldenburg) ", "",
          "Wind load ¦ 0.65 kN/m²  | Wind load zone: " + zone(fr) +
              " | Terrain category: " + terrain(fr, TGelaendekategorie::gk2),
          "",
          "Snow load ground ¦ 0.85 kN/m²  | Snow load zone: " + snowZone(fr) + " | Environment: " + env(fr),
          " ¦ Exceptional snow load: 1.70 kN/m² ", guard, "", altitude}},
        {fr,
         leDirekt,
         TGelaendekategorie::gk2,
         false,
         {"Wind load ¦ 0.65 kN/m² ", "", "Snow load ground ¦ 0.85 kN/m²  | Environment: " + env(fr), guard,
          "", altitude}},
        {it,
         leZonen,
         TGelaendekategorie::gk2,
         false,
         {"Wind load ¦ 0.65 kN/m²  | Wind load zone: " + zone(it) + " | Terrain category: " +
              terrain(it, TGelaendekategorie::gk2) + " | Distance to coast of mainland: 12.3 km",
          "",
          "Snow load ground ¦ 0.85 kN/m²  | Snow load zone: " + snowZone(it) + " | Environment: " + env(it),
          guard, "", altitude}},
        {it,
         leDirekt,
         TGelaendekategorie::gk2,
         false,
         {"Wind load ¦ 0.65 kN/m² ", "", "Snow load ground ¦ 0.85 kN/m²  | Environment: " + env(it), guard,
          "", altitude}},
        // Swiss: the sea-level row with the altitude correction replaces the altitude row.
        {ch,
         leZonen,
         TGelaendekategorie::gk2,
         false,
         {"Wind load ¦ 0.65 kN/m²  | Wind load zone: " + zone(ch),
          " ¦ Reference value of the dynamic pressure: 0.90 kN/m²  | Terrain category: " +
              terrain(ch, TGelaendekategorie::gk2),
          " ¦ Exposed location: 15 m ", "",
          "Snow load ground ¦ 0.85 kN/m²  | Wind exposition: " +
              model::WindExpositionToStr(TWindExposition::we1, ch),
          guard, "", " ¦ Sea level: 350 m  | Correction: " + model::KorrekturToStr(TKorrektur::kt1, ch)}},
        {ch,
         leDirekt,
         TGelaendekategorie::gk2,
         false,
         {"Wind load ¦ 0.65 kN/m² ", "",
          "Snow load ground ¦ 0.85 kN/m²  | Wind exposition: " +
              model::WindExpositionToStr(TWindExposition::we1, ch),
          guard, "", " ¦ Sea level: 350 m  | Correction: " + model::KorrekturToStr(TKorrektur::kt1, ch)}},
        // Austria: the screw report's wind velocity without decimals.
        {at,
         leOrt,
         TGelaendekategorie::gk2,
         false,
         {" ¦ City: Oldenburg (Tirol) ", "",
          "Wind load ¦ 0.65 kN/m²  | Wind velocity: 25 m/s | Terrain category: " +
              terrain(at, TGelaendekategorie::gk2),
          "", "Snow load ground ¦ 0.85 kN/m²  | Snow load zone: " + snowZone(at), guard, "", altitude}},
        {at,
         leDirekt,
         TGelaendekategorie::gk2,
         false,
         {"Wind load ¦ 0.65 kN/m² ", "", "Snow load ground ¦ 0.85 kN/m² ", guard, "", altitude}},
    };
    // The fixture's values carry over between iterations. Each case sets only the design code,
    // mode, terrain and exceptional snow, and everything else keeps its hand value.
    for (const ADLoadCase& c : cases) {
        setDesign(c.design);
        model::TISBelastung& b = position->Belastung();
        b.FLasteingabe = c.mode;
        b.FGelaendekategorie = c.terrain;
        b.FAussergewoehnlicheSchneelast = c.exceptionalSnow;
        // 20000024 is the heading that the load rows follow.
        ADExpectLoadRows(rowsAfter(content(), 20000024), c);
    }
}

// Zip-code entry with an empty postcode: German, French and Italian reports print "City: Region
// Hannover", followed by a blank row.
TEST_F(ScrewReportContent, APlaceWithoutPostcodeIsPrintedByItsName)
{
    model::TISBelastung& b = position->Belastung();
    b.FLasteingabe = engineering::lePLZ;
    // The postcode is emptied so that the row names only the place.
    b.FPlz.clear();
    b.FOrt = QStringLiteral("Region Hannover");
    for (const TTCD design : {engineering::tcdEC_DE, engineering::tcdEC_FR, engineering::tcdEC_IT}) {
        setDesign(design);
        const QStringList rows = rowsAfter(content(), 20000024);
        ASSERT_GE(rows.size(), 5) << int(design);
        // Row 3 is the first row after the three fixed head rows.
        EXPECT_EQ(rows[3], QStringLiteral(" ¦ City: Region Hannover ")) << int(design);
        EXPECT_EQ(rows[4], QString()) << int(design);
    }
}

// A site that the design code's table does not hold (a file saved under another code) is no site of
// the design: the row says that the zones were not taken from a place instead of naming it.
TEST_F(ScrewReportContent, ASiteTheCodesTableDoesNotHoldIsNotPrintedAsTheSite)
{
    // No hand-set site has this postcode and place.
    model::TISBelastung& b = position->Belastung();
    b.FPlz = QStringLiteral("39100");
    b.FOrt = QStringLiteral("Bolzano");
    const struct
    {
        TTCD design;
        engineering::TLasteingabe mode;
    } cases[] = {{engineering::tcdEC_DE, engineering::lePLZ},
                 {engineering::tcdEC_FR, engineering::lePLZ},
                 {engineering::tcdEC_IT, engineering::lePLZ},
                 {engineering::tcdEC_AT, engineering::leOrt}};
    // The Italian table is emptied so that the Italian code cannot find the site either.
    model::dmSkarvel->PlzITList()->Clear();
    for (const auto& c : cases) {
        setDesign(c.design);
        b.FLasteingabe = c.mode;
        const QStringList rows = rowsAfter(content(), 20000024);
        ASSERT_GE(rows.size(), 5) << int(c.design);
        // Instead of a place, row 3 shows text 20001522 after the bar, and "Bolzano" appears
        // nowhere in the table.
        EXPECT_EQ(rows[3], QStringLiteral(" ¦ ") + model::GetLanguageText(20001522)) << int(c.design);
        EXPECT_FALSE(rows.join('\n').contains(QStringLiteral("Bolzano"))) << int(c.design);
    }
}

// The nail writer asks for two wind decimals, but the UK rows ignore that flag and print exactly
// the screw report's rows.
TEST_F(NailReportContent, LoadRowsOfAustriaHaveTwoDecimalsAndUkPrintsTheScrewReportsRows)
{
    // With Austrian zones, the nail report gives 25.4 two decimals: 25.40 m/s.
    setDesign(engineering::tcdEC_AT);
    position->Belastung().FLasteingabe = engineering::leZonen;
    const QStringList at = rowsAfter(content(), 20000024);
    ASSERT_GT(at.size(), 3);
    EXPECT_TRUE(at[3].startsWith(QStringLiteral("Wind load ¦ 0.65 kN/m²  | Wind velocity: 25.40 m/s | ")))
        << at[3].toStdString();

    setDesign(engineering::tcdEC_UK);
    // Terrain category gk3 makes the UK rows print the suburban distance as well as the coast.
    position->Belastung().FGelaendekategorie = engineering::TGelaendekategorie::gk3;
    const QStringList uk = rowsAfter(content(), 20000024);
    ASSERT_GT(uk.size(), 4);
    EXPECT_TRUE(uk[3].startsWith(QStringLiteral("Wind load ¦ 0.65 kN/m²  | Wind velocity: 25 m/s | ")));
    EXPECT_EQ(uk[4], QStringLiteral(" ¦ Distance to coast: 12.3 km | Distance to suburban area: 4.5 km"));
}

// For each roof form this checks the building rows, the shear spacings row and the
// insulation-pressure area rows.
TEST_F(ScrewReportContent, RoofFormsChooseTheBuildingRowsTheSpacingsAndTheAreaUtilisations)
{
    struct Case
    {
        engineering::TGebaeude roof;
        QStringList building;
        QString spacings;
        QStringList pressureRows;
    };
    // Six areas with two decimals. This is the layout for flat, monopitch and hipped roofs.
    const QString sixSpacings =
        QStringLiteral(" ¦ 1: 0.55 m  | 2: 0.60 m  | 3: 0.65 m  | 4: 0.70 m  | 5: 0.75 m  | 6: 0.80 m ");
    // Three areas go in each row, written as formula text. The gable roof's four areas take two
    // per row instead.
    const QStringList sixAreas{QStringLiteral(" ¦ "
                                              "η_1\\;\\;=\\;\\;11.10\\;%\\quad\\|\\quadη_2\\;\\;=\\;\\;12."
                                              "20\\;%\\quad\\|\\quadη_3\\;\\;=\\;\\;13.30\\;%"),
                               QStringLiteral(" ¦ "
                                              "η_4\\;\\;=\\;\\;14.40\\;%\\quad\\|\\quadη_5\\;\\;=\\;\\;15."
                                              "50\\;%\\quad\\|\\quadη_6\\;\\;=\\;\\;16.60\\;%")};
    const Case cases[] = {
        {engineering::gdFlach,
         {"Flat roof ¦ Length eaves: 12.50 m  | Width hip: 8.25 m  | Height roof ridge: 9.40 m ", ""},
         sixSpacings,
         sixAreas},
        {engineering::gdPult,
         {"Monopitch roof ¦ Length eaves: 12.50 m  | Width gable: 8.25 m  | Height roof ridge: 9.40 m ", "",
          " ¦ Protrusion eaves: 0.50 m  | Protrusion gable: 0.35 m  | Protrusion ridge: 0.20 m ",
          " ¦ Inclination eaves: 40 ° "},
         sixSpacings,
         sixAreas},
        {engineering::gdSattel,
         {"Gabled roof ¦ Length eaves: 12.50 m  | Width gable: 8.25 m  | Height roof ridge: 9.40 m ", "",
          " ¦ Protrusion eaves: 0.50 m  | Protrusion gable: 0.35 m ", " ¦ Inclination eaves: 40 ° "},
         QStringLiteral(" ¦ 1: 0.55 m  | 2: 0.60 m  | 3: 0.65 m  | 4: 0.70 m "),
         {QStringLiteral(" ¦ η_1\\;\\;=\\;\\;11.10\\;%\\quad\\|\\quadη_2\\;\\;=\\;\\;12.20\\;%"),
          QStringLiteral(" ¦ η_3\\;\\;=\\;\\;13.30\\;%\\quad\\|\\quadη_4\\;\\;=\\;\\;14.40\\;%")}},
        {engineering::gdWalm,
         {"Hipped roof ¦ Length eaves: 12.50 m  | Width hip: 8.25 m  | Height roof ridge: 9.40 m ", "",
          " ¦ Protrusion eaves: 0.50 m  | Protrusion hip: 0.35 m ",
          " ¦ Inclination eaves: 40 °  | Inclination hip: 45 ° "},
         sixSpacings,
         sixAreas},
    };
    // Only the roof form changes between iterations. All other values stay at their hand values.
    for (const Case& c : cases) {
        position->Gebaeude().FGebaeude = c.roof;
        const QStringList lines = content();
        // 20000190 is the building heading. The flat roof prints only its dimensions and a blank
        // row. The others add protrusion and inclination rows, and only the hip roof has a hip
        // inclination.
        EXPECT_EQ(rowsAfter(lines, 20000190), c.building) << int(c.roof);
        const QStringList spacings = rowsAfter(lines, 20000062);
        // The spacings table after heading 20000062 has eight rows, and row 4 holds the shear
        // spacings.
        ASSERT_EQ(spacings.size(), 8) << int(c.roof);
        EXPECT_EQ(spacings[4], c.spacings) << int(c.roof);
        // The area rows follow the caption row of the insulation pressure.
        const qsizetype caption =
            lines.indexOf(QStringLiteral("      | Utilisation ¦ η\\;\\;=\\;\\;({σ/1.1*σ_d})*100%"));
        ASSERT_GT(caption, 0);
        QStringList rows;
        for (qsizetype i = caption + 1;
             i < lines.size() && !lines[i].trimmed().startsWith(QLatin1String("SubReport_Spacer_5")); ++i)
            if (lines[i].trimmed().startsWith(QLatin1String("| ")))
                rows << lines[i].mid(lines[i].indexOf(QLatin1String("| ")) + 2);
        EXPECT_EQ(rows, c.pressureRows) << int(c.roof);
    }
}

// Without boarding, the two blank rows of the members table stay in place.
TEST_F(ScrewReportContent, WithoutBoardingAndInsulationNamesTheMembersRowsKeepTheirBlankRows)
{
    position->Schalung().FVorhanden = false;
    position->Daemmstoff().FHersteller.clear();
    position->Daemmstoff().FBezeichnung.clear();
    // Without a name the caption stands beside the insulation's thickness, not alone above it.
    QStringList rows = rowsAfter(content(), 20000014);
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows[2], QString());
    EXPECT_EQ(rows[3], QString());
    EXPECT_TRUE(rows[4].startsWith(QStringLiteral("Insulation material / sub-roof panel ¦ Thickness: ")))
        << rows[4].toStdString();

    // Only a product name: no leading bar.
    position->Daemmstoff().FBezeichnung = QStringLiteral("Therm 035");
    rows = rowsAfter(content(), 20000014);
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[4], QStringLiteral("Insulation material / sub-roof panel ¦ Description: Therm 035"));
}

// This test spoils one check at a time and expects the summary to flip to not met.
TEST_F(ScrewReportContent, SummaryIsMetOnlyWhenEveryResultIsPlausibleAndWithinItsUtilisation)
{
    const QString met = QStringLiteral("      sr_Zusammenfassung_Text = All proofs fulfilled!");
    const QString notMet = QStringLiteral("      sr_Zusammenfassung_Text = Proof not fulfilled!");
    // With the hand values, all three results are plausible and within their utilisation.
    EXPECT_TRUE(content().contains(met));
    struct Case
    {
        const char* what;
        std::function<void(model::TADPosition&)> spoil;
    };
    // Each case spoils one flag: the common result's plausibility, the shear result's
    // plausibility, or the suction result's utilisation.
    const Case cases[] = {
        {"common result", [](model::TADPosition& p) { p.Result().IsPlausible = false; }},
        {"shear result", [](model::TADPosition& p) { p.CurrentResultSchub()->IsPlausible = false; }},
        {"suction utilisation", [](model::TADPosition& p) { p.CurrentResultSog()->MaxAuslastungOK = false; }},
    };
    for (const Case& c : cases) {
        // Values are restored before each spoiling, so only one flag is false in each case.
        setHandValues();
        c.spoil(*position);
        EXPECT_TRUE(content().contains(notMet)) << c.what;
    }
    // The hints then list the errors of the results, each once, before the closing row.
    setHandValues();
    position->Result().IsPlausible = false;
    // The id after msgPilotHoleSchub is used only to get an error text. The same message goes to
    // the common and the suction results.
    position->Result().FMessageList.NewMessage(calculation::msgPilotHoleSchub + 1,
                                               model::TMessageType::Error);
    position->CurrentResultSog()->FMessageList.NewMessage(calculation::msgPilotHoleSchub + 1,
                                                          model::TMessageType::Error);
    // This reads the text of the common result's first message, which is the error added just
    // above.
    const QString error = model::TMessageList::GetMessageText(&*position->Result().FMessageList.begin());
    ASSERT_FALSE(error.isEmpty());
    const QStringList lines = content();
    // The same message is in two results' lists, yet it appears as a single hint row.
    EXPECT_EQ(lines.filter(QStringLiteral("| - ¦ ") + error).size(), 1);
    // After the errors comes the closing row, which is the last line of the dump.
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("responsible bearing structure planner.")));
}

TEST_F(ScrewReportContent, PilotHoleHintsFollowEachKindsOwnResult)
{
    // The suction message alone must not bring in the shear hint. Then both messages give exactly
    // one hint each.
    const QString shearHint = model::GetLanguageText(20000075);
    const QString suctionHint = model::GetLanguageText(20000076);
    position->CurrentResultSog()->FMessageList.NewMessage(calculation::msgPilotHoleSog,
                                                          model::TMessageType::Hint);
    QStringList lines = content();
    EXPECT_TRUE(lines.filter(shearHint).isEmpty());
    EXPECT_EQ(lines.filter(suctionHint).size(), 1);
    position->CurrentResultSchub()->FMessageList.NewMessage(calculation::msgPilotHoleSchub,
                                                            model::TMessageType::Hint);
    lines = content();
    EXPECT_EQ(lines.filter(shearHint).size(), 1);
    EXPECT_EQ(lines.filter(suctionHint).size(), 1);
}

// Nails carry a shear pilot-hole message here, but the nail writer never looks at messages, so no
// pilot-hole hint appears.
TEST_F(NailReportContent, EightVerificationBlocksAndNoPilotHoleHints)
{
    position->CurrentResultSchub()->FMessageList.NewMessage(calculation::msgPilotHoleSchub,
                                                            model::TMessageType::Hint);
    const QStringList lines = content();
    // Only the captions from the first verification block onwards are compared.
    const QStringList captions = lines.filter(QStringLiteral("H2_Text = "));
    const qsizetype first =
        captions.indexOf(QStringLiteral("      H2_Text = ") + model::GetLanguageText(20000931));
    ASSERT_GE(first, 0);
    QStringList blocks;
    for (const std::int32_t id :
         {20000931, 20000933, 20000935, 20000932, 20000934, 20000936, 20000708, 20000709})
        blocks << QStringLiteral("      H2_Text = ") + model::GetLanguageText(id);
    // After the six fastener blocks come the two member checks, 20000708 and 20000709.
    EXPECT_EQ(captions.mid(first), blocks);
    // With exceptional snow each withdrawal and head pull-through block has its subscript-6 row.
    EXPECT_EQ(lines.filter(QStringLiteral("F_{ax,α,Rd,6}")).size(), 4);
    EXPECT_TRUE(lines.filter(model::GetLanguageText(20000075)).isEmpty());
}

// A building that cannot stand, designed by the calculation: the report's notes name the rule it
// fails, both where both fail (the roofs of the building check's table: L 20, B 10, ue 0.1 m).
template <class TPosition> class ADReportBuilding : public ADReportContent<TPosition>
{
protected:
    // The rule texts are looked up through the messages' text ids, each with the hint's "| - ¦ "
    // prefix.
    void expectEachRuleNamed()
    {
        const QString eaves =
            QStringLiteral("| - ¦ ") +
            model::GetLanguageText(model::MessageTextID(calculation::msgTraufeUnterGelaende));
        const QString hips =
            QStringLiteral("| - ¦ ") +
            model::GetLanguageText(model::MessageTextID(calculation::msgWalmflaechenUeberlappen));
        const struct
        {
            const char* what;
            engineering::TGebaeude roof;
            double H, a, h;
            bool eaves, hips;
        } cases[] = {
            {"gable 61°", engineering::gdSattel, 9, 61, 0, true, false},
            {"hip 10°", engineering::gdWalm, 12, 45, 10, false, true},
            {"hip 5 m high, 10°", engineering::gdWalm, 5, 45, 10, true, true},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            this->setHandValues();
            model::TADCommonGebaeude& g = this->position->Gebaeude();
            g.FGebaeude = c.roof;
            g.FLaenge = 20;
            g.FBreite = 10;
            g.FHoehe = c.H;
            g.FUeberstandTraufe = 0.1;
            g.FNeigungTraufe = c.a;
            g.FNeigungWalm = c.h;
            // The calculation runs on these building values and replaces the hand-set results. The
            // report then shows the calculation's own messages.
            this->design();
            // A chosen shear result must exist, or content() would throw instead of printing the
            // notes.
            ASSERT_NE(this->position->CurrentResultSchub(), nullptr);
            const QStringList lines = this->content();
            // Each rule text appears exactly once when the case fails that rule, and not at all
            // otherwise.
            EXPECT_EQ(lines.filter(eaves).size(), c.eaves ? 1 : 0);
            EXPECT_EQ(lines.filter(hips).size(), c.hips ? 1 : 0);
        }
    }
};
using ScrewReportBuilding = ADReportBuilding<model::TADPosition>;
using NailReportBuilding = ADReportBuilding<model::TADNailPosition>;

TEST_F(ScrewReportBuilding, TheNotesNameTheRuleTheBuildingFails)
{
    expectEachRuleNamed();
}

TEST_F(NailReportBuilding, TheNotesNameTheRuleTheBuildingFails)
{
    expectEachRuleNamed();
}

TEST_F(ScrewReportContent, WithoutAChosenResultTheWriterThrowsAndWritesNothing)
{
    // After ClearResults there is no chosen result, so the writer throws before its first row.
    position->ClearResults();
    EXPECT_THROW(writer->ReportFillContent(), std::runtime_error);
    // The binding has either never created its pipe data or left it empty.
    EXPECT_TRUE(binding->PipeDataList() == nullptr || binding->PipeDataList()->UniList().Count() == 0);
}

TEST_F(NailReportContent, WithoutAChosenResultTheWriterThrowsAndWritesNothing)
{
    // The nail writer behaves the same way: it throws on the null result before writing anything.
    position->ClearResults();
    EXPECT_THROW(writer->ReportFillContent(), std::runtime_error);
    EXPECT_TRUE(binding->PipeDataList() == nullptr || binding->PipeDataList()->UniList().Count() == 0);
}

} // namespace
} // namespace modules::onrafter
