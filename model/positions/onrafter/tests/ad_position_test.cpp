// On-rafter positions: the defaults of both modules, the roof-form defaults of the building, the
// keys of the loads record and reading records that lack keys.
#include "model/positions/onrafter/ad_position.h"

#include "core/objectstore/universal_list.h"
#include "core/objectstore/universal_object.h"
#include "model/catalogue/screw.h"

#include "model/positions/tests/position_json.h"

#include <gtest/gtest.h>

namespace model {
namespace {

using testing::readJson;
using testing::written;

TEST(ADPosition, ScrewAndNailPositionsDifferOnlyInInsulationAndFasteners)
{
    TADPosition screws;
    TADNailPosition nails;
    screws.InitDefaultValues();
    nails.InitDefaultValues();
    EXPECT_EQ(screws.Application(), TSkarvelApplication::AD);
    EXPECT_EQ(nails.Application(), TSkarvelApplication::ADNail);
    EXPECT_EQ(screws.Daemmstoff().FDicke, 100);
    EXPECT_EQ(nails.Daemmstoff().FDicke, 35);
    nails.Daemmstoff().FDicke = 100;
    for (const auto& [a, b] : {std::pair{written(screws.Gebaeude()), written(nails.Gebaeude())},
                               {written(screws.Sparren()), written(nails.Sparren())},
                               {written(screws.Schalung()), written(nails.Schalung())},
                               {written(screws.Daemmstoff()), written(nails.Daemmstoff())},
                               {written(screws.Konterlattung()), written(nails.Konterlattung())},
                               {written(screws.Dachlattung()), written(nails.Dachlattung())},
                               {written(screws.Belastung()), written(nails.Belastung())}})
        EXPECT_EQ(a, b);
    EXPECT_FALSE(screws.Schrauben().FUseSameScrew);
    EXPECT_EQ(screws.Schrauben().FEinschraubwinkelSchub, 45);
    EXPECT_TRUE(nails.Nails().FUseSameNail);
    EXPECT_EQ(nails.Nails().FWinkelSchub, 70);
    EXPECT_EQ(
        written(nails.Nails()),
        QStringLiteral("{\"FUseSameNail\":true,\"FIsUserTypSchub\":false,\"FTypSchub\":\"\","
                       "\"FIsUserLaengeSchub\":false,\"FLaengeSchub\":\"\",\"FEinschraubwinkelSchub\":70,"
                       "\"FIsUserTypSog\":false,\"FTypSog\":\"\",\"FIsUserLaengeSog\":false,"
                       "\"FLaengeSog\":\"\"}"));
}

TEST(ADPosition, RoofFormsStartFromTheirOwnDefaults)
{
    using namespace engineering;
    struct Expected
    {
        TGebaeude form;
        double laenge, breite, hoehe, traufe, giebel, first, neigung, walm;
    };
    // Each form changed from the defaults of a gable roof with every overhang set to 0.5 m and the
    // hip pitch to 30 degrees: "left" values keep those.
    const Expected cases[] = {
        {gdFlach, 15, 10, 9, 0.5, 0.5, 0.5, 40, 30},
        {gdPult, 15, 10, 9, 0.1, 0.1, 0.1, 15, 30},
        {gdSattel, 15, 10, 9, 0.1, 0.1, 0.5, 40, 30},
        {gdWalm, 20, 10, 12, 0.1, 0.5, 0.5, 45, 65},
    };
    for (const Expected& c : cases) {
        TADCommonGebaeude building;
        building.InitDefaultValues(true);
        EXPECT_EQ(building.FGebaeude, gdSattel);
        building.FUeberstandTraufe = building.FUeberstandGiebelWalm = building.FUeberstandFirst = 0.5;
        building.FNeigungWalm = 30;
        building.FGebaeude = c.form;
        building.InitDefaultValues(false);
        EXPECT_EQ(building.FGebaeude, c.form);
        EXPECT_EQ((std::array{building.FLaenge, building.FBreite, building.FHoehe, building.FUeberstandTraufe,
                              building.FUeberstandGiebelWalm, building.FUeberstandFirst,
                              building.FNeigungTraufe, building.FNeigungWalm}),
                  (std::array{c.laenge, c.breite, c.hoehe, c.traufe, c.giebel, c.first, c.neigung, c.walm}))
            << int(c.form);
    }
}

TEST(ADPosition, LoadsKeepTheirOldKeys)
{
    TISBelastung loads;
    ASSERT_TRUE(
        readJson(loads, QStringLiteral(R"({"FPLZ":"6020","FDacheindeckung":0.9,"FNDT":true,"FPlz":"ignored",
                             "FEigengewicht":5,"FWindlastzone":"wlz3","FKorrektur":"kt5"})")));
    EXPECT_EQ(loads.FPlz, QStringLiteral("6020"));
    EXPECT_EQ(loads.FEigengewicht, 0.9);
    EXPECT_TRUE(loads.FAussergewoehnlicheSchneelast);
    EXPECT_EQ(loads.FWindlastzone, engineering::TWindlastZone::wlz3);
    EXPECT_EQ(loads.FKorrektur, engineering::TKorrektur::kt5);
    // Keys that are absent keep the defaults.
    EXPECT_EQ(loads.FHoeheUeberNN, 300);
    EXPECT_EQ(loads.FSchneelastBeiwert, 2.3);
}

// The loads page and the project-file reader take one limit per field: a distance to the coast up to
// 100 km on every page (the Italian page took only 30, the file 100), and a reference velocity
// pressure of at least 1.1 kN/m² in the Swiss Alpine transition zone (the page's least value there,
// the file's was 0.9). A file value between the former limits is now kept as the page keeps it, or
// raised and noted.
TEST(ADPosition, CoastDistanceAndReferencePressureHaveOneLimitForPageAndFile)
{
    EXPECT_EQ(RangeOf(&TISBelastung::FAbstandKueste), (TValueRange{-2, 100}));
    const struct
    {
        const char* json;
        double TISBelastung::*field;
        double value;
        bool noted;
    } cases[] = {
        {R"({"FAbstandKueste":50})", &TISBelastung::FAbstandKueste, 50, false},
        {R"({"FAbstandKueste":-2})", &TISBelastung::FAbstandKueste, -2, false},
        {R"({"FAbstandKueste":120})", &TISBelastung::FAbstandKueste, 100, true},
        {R"({"FWindlastzone":"wlz5","FReferenzwertStaudruck":1.0})", &TISBelastung::FReferenzwertStaudruck,
         1.1, true},
        {R"({"FWindlastzone":"wlz5","FReferenzwertStaudruck":1.4})", &TISBelastung::FReferenzwertStaudruck,
         1.4, false},
        // Other zones start at 0.9; the unset 0 stays unset in every zone.
        {R"({"FWindlastzone":"wlz1","FReferenzwertStaudruck":1.0})", &TISBelastung::FReferenzwertStaudruck,
         1.0, false},
        {R"({"FWindlastzone":"wlz5","FReferenzwertStaudruck":0})", &TISBelastung::FReferenzwertStaudruck, 0,
         false},
        {R"({"FWindlastzone":"wlz1","FReferenzwertStaudruck":0.5})", &TISBelastung::FReferenzwertStaudruck,
         0.9, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        TISBelastung loads;
        QStringList notes;
        ASSERT_TRUE(readJson(loads, QString::fromLatin1(c.json), &notes));
        EXPECT_EQ(loads.*c.field, c.value);
        EXPECT_EQ(notes.size(), c.noted ? 1 : 0) << notes.join(QLatin1Char('\n')).toStdString();
    }
    TISBelastung alpine;
    alpine.InitDefaultValues();
    EXPECT_EQ(alpine.MinReferenzwertStaudruck(), 0.9);
    alpine.FWindlastzone = engineering::TWindlastZone::wlz5;
    EXPECT_EQ(alpine.MinReferenzwertStaudruck(), 1.1);
}

TEST(ADPosition, MissingKeysAndRecordsKeepThePositionsDefaults)
{
    TADNailPosition nails;
    nails.InitDefaultValues();
    nails.Daemmstoff().FDicke = 80;
    nails.Sparren().FHoehe = 240;
    ASSERT_TRUE(
        readJson(nails, QStringLiteral(R"({"@Type":"ADNailClasses.TADNailPosition","FApplication":"ADNail",
                             "FDaemmstoff":{"FHersteller":"Dämmwerk","FRohdichte":110},
                             "FGebaeude":{"FGebaeude":"gdWalm"}})")));
    EXPECT_EQ(nails.Daemmstoff().FHersteller, QStringLiteral("Dämmwerk"));
    EXPECT_EQ(nails.Daemmstoff().FRohdichte, 110);
    EXPECT_EQ(nails.Daemmstoff().FDicke, 35);
    EXPECT_EQ(nails.Daemmstoff().FEModul, 0.5);
    EXPECT_EQ(nails.Sparren().FHoehe, 200);
    // The roof form comes from the file, the dimensions it lacks from the gable-roof defaults.
    EXPECT_EQ(nails.Gebaeude().FGebaeude, engineering::gdWalm);
    EXPECT_EQ(nails.Gebaeude().FLaenge, 15);
    EXPECT_FALSE(nails.LoadFromJson(nullptr));
}

TEST(ADPosition, BoardingThicknessCountsOnlyWhenPresent)
{
    TADCommonSchalung boarding;
    boarding.InitDefaultValues();
    EXPECT_EQ(boarding.GetDicke(), 0);
    boarding.FVorhanden = true;
    EXPECT_EQ(boarding.GetDicke(), 24);
}

} // namespace
} // namespace model

namespace model {
namespace {

TEST(ADPosition, ResultsAreFoundByTheExactGUIDsOfScrewAndArticle)
{
    objectstore::TUniversalList catalogue(nullptr);
    TScrew screw;
    screw.Init(catalogue.NewItem(catalogue.TopList(), 0, QString()));
    screw.SetGUID(QStringLiteral("{5A1E0C2B-6D3F-4E8A-9B7C-0D1E2F3A4B5C}"));
    TScrewArticle article;
    article.Init(catalogue.NewItem(catalogue.TopList(), 0, QString()));
    article.SetGUID(QStringLiteral("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"));
    TADPosition position;
    position.ResultListSchub().NewResult(&screw, static_cast<const TScrewArticle*>(nullptr));
    ad::TADResultSchubSchrauben* result = position.ResultListSchub().NewResult(&screw, &article);
    EXPECT_EQ(result->Screw, &screw);
    EXPECT_EQ(position.ResultListSchub().GetResult(screw.GUID(), article.GUID()), result);
    EXPECT_EQ(position.ResultListSchub().GetResult(screw.GUID().toLower(), article.GUID()), nullptr);
    EXPECT_EQ(position.ResultListSog().GetResult(screw.GUID(), article.GUID()), nullptr);
}

TEST(ADPosition, ChosenResultsAreAlwaysResultsOfTheLists)
{
    TADPosition position;
    const TScrew* noScrew = nullptr;
    const TScrewArticle* noArticle = nullptr;
    ad::TADResultSchubSchrauben* shear = position.ResultListSchub().NewResult(noScrew, noArticle);
    ad::TADResultSogSchrauben* suction = position.ResultListSog().NewResult(noScrew, noArticle);
    EXPECT_EQ(position.CurrentResultSchub(), nullptr);
    position.SetCurrentResultSchub(shear);
    position.SetCurrentResultSog(suction);
    EXPECT_EQ(position.CurrentResultSchub(), shear);
    EXPECT_EQ(position.CurrentResultSog(), suction);

    ad::TADResultSchubSchrauben foreign;
    position.SetCurrentResultSchub(&foreign);
    EXPECT_EQ(position.CurrentResultSchub(), nullptr);
    position.ClearResults();
    EXPECT_EQ(position.CurrentResultSog(), nullptr);
    EXPECT_EQ(position.ResultListSog().Count(), 0);
}

} // namespace
} // namespace model
