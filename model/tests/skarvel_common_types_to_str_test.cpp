// Enumeration texts: language texts and fixed symbols, and the zone and terrain labels of every
// design code.
#include "model/skarvel_common_types_to_str.h"

#include "core/objectstore/universal_list.h"
#include "core/objectstore/universal_object.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/tests/language_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace model {
namespace {

using namespace engineering;

class EnumerationTexts : public model::testing::LanguageFixture
{
protected:
    void SetUp() override
    {
        LanguageFixture::SetUp();
        provide(QStringLiteral("de_de"));
        provide(QStringLiteral("en_gb"));
        provide(QStringLiteral("es_ES"));
        userLanguage = kLanguageEnglishUK;
    }
};

struct TCase
{
    const char* what;
    std::function<QString()> text;
    QString expected;
};

void check(const std::vector<TCase>& cases)
{
    for (const TCase& c : cases)
        EXPECT_EQ(c.text(), c.expected) << c.what;
}

TEST_F(EnumerationTexts, FastenerProperties)
{
    objectstore::TUniversalList catalogue(nullptr);
    TScrew screw;
    screw.Init(catalogue.NewItem(catalogue.TopList(), 0, QString()));
    screw.SetDriveType(TScrewDriveType::TX40);
    screw.SetThreadType(TScrewThreadType::Double);
    screw.SetMaterialSurfaceType(TFastenerMaterialSurfaceType::SteelZincPlatedBlue);
    TNail nail;
    nail.Init(catalogue.NewItem(catalogue.TopList(), 0, QString()));
    nail.SetThreadType(TNailThreadType::Ring);
    nail.SetHeadType(TFastenerHeadType::D);
    nail.SetMaterialSurfaceType(TFastenerMaterialSurfaceType::SteelZincPlatedBlue);
    check({
        {"screw record thread", [&] { return ScrewThreadTypeToStr(screw); }, "Double thread"},
        {"screw record drive", [&] { return ScrewDriveTypeToStr(screw); }, "TX40"},
        {"screw record head", [&] { return ScrewHeadTypeToStr(screw); }, "Countersunk head"},
        {"screw record surface", [&] { return ScrewMaterialSurfaceTypeToStr(screw); },
         "Steel, zinc-plated, biue passivated"},
        {"nail record thread", [&] { return NailThreadTypeToStr(nail); }, "Ring"},
        {"nail record head", [&] { return NailHeadTypeToStr(nail); }, "D-Head"},
        {"nail record surface", [&] { return NailMaterialSurfaceTypeToStr(nail); }, ""},
    });
    check({
        {"thread", [] { return ScrewThreadTypeToStr(TScrewThreadType::Part); }, "Partial thread"},
        {"nail thread", [] { return NailThreadTypeToStr(TNailThreadType::Smooth); }, "Smooth"},
        {"screw head", [] { return ScrewHeadTypeToStr(TFastenerHeadType::Cylinder); }, "Cylinder Head"},
        {"screw D head", [] { return ScrewHeadTypeToStr(TFastenerHeadType::D); }, ""},
        {"nail D head", [] { return NailHeadTypeToStr(TFastenerHeadType::D); }, "D-Head"},
        {"nail round head", [] { return NailHeadTypeToStr(TFastenerHeadType::Round); }, "Round head"},
        {"hexalobular", [] { return NailHeadTypeToStr(TFastenerHeadType::Hexalobular); }, ""},
        {"I-Star", [] { return ScrewDriveTypeToStr(TScrewDriveType::IStern); }, "I-Star"},
        {"TX40", [] { return ScrewDriveTypeToStr(TScrewDriveType::TX40); }, "TX40"},
        {"AW40", [] { return ScrewDriveTypeToStr(TScrewDriveType::AW40); }, ""},
        {"blue screw",
         [] { return ScrewMaterialSurfaceTypeToStr(TFastenerMaterialSurfaceType::SteelZincPlatedBlue); },
         "Steel, zinc-plated, biue passivated"},
        {"blue nail",
         [] { return NailMaterialSurfaceTypeToStr(TFastenerMaterialSurfaceType::SteelZincPlatedBlue); }, ""},
        {"EFP screw", [] { return ScrewMaterialSurfaceTypeToStr(TFastenerMaterialSurfaceType::EFP); }, "EFP"},
        {"galvanized nail",
         [] { return NailMaterialSurfaceTypeToStr(TFastenerMaterialSurfaceType::SteelHotDipGalvanized); },
         "Steel, hot-dipped galvanized"},
    });
}

TEST_F(EnumerationTexts, MembersLoadsAndInputs)
{
    check({
        {"steel", [] { return TimberOrSteelToStr(Steel); }, "Steel"},
        {"service class", [] { return NKLToStr(nkl3); }, "3"},
        {"load duration", [] { return KLEDToStr(KurzSehrKurz); }, "short / very short"},
        {"bottom", [] { return AnordnungToStr(antUnten); }, "bottom"},
        {"crossed", [] { return FastenerAlignmentToStr(saGekreuzt); }, "crossed"},
        {"end support", [] { return AuflagerToStr(aufEnd); }, "End support"},
        {"flat roof", [] { return GebaeudeToStr(gdFlach); }, "Flat roof"},
        {"hipped roof", [] { return GebaeudeToStr(gdWalm); }, "Hipped roof"},
        {"by place", [] { return LasteingabeToStr(leOrt); }, "City"},
        {"by postcode", [] { return LasteingabeToStr(lePLZ); }, "ZIP code"},
    });
}

TEST_F(EnumerationTexts, ZoneAndTerrainLabelsPerDesignCode)
{
    // The first value of each enumeration, and a second value where a code has a special label.
    const struct
    {
        TTCD design;
        QString wind1, terrain1, snow1, umgebung1, korrektur1, exposition1;
    } codes[] = {
        {tcdEC, "", "", "", "", "", ""},
        {tcdEC_DE, "1 Inland", "", "1", "", "", ""},
        {tcdEC_UK, "", "Ocean / sea", "1", "", "", ""},
        {tcdEC_FR, "1", "0", "A1", "normal", "", ""},
        {tcdEC_IT, "1", "A", "1a", "open", "", ""},
        {tcdEC_CZ, "", "", "", "", "", ""},
        {tcdDIN, "", "", "", "", "", ""},
        {tcdEC_CH, "General 0,9 kN/m²", "II", "", "", "- 200 m", "windy"},
        {tcdEC_AT, "", "II", "2*", "", "", ""},
    };
    for (const auto& c : codes) {
        EXPECT_EQ(WindlastZoneToStr(TWindlastZone::wlz1, c.design), c.wind1) << int(c.design);
        EXPECT_EQ(GelaendekategorieToStr(TGelaendekategorie::gk1, c.design), c.terrain1) << int(c.design);
        EXPECT_EQ(SchneelastZoneToStr(TSchneelastZone::slz1, c.design), c.snow1) << int(c.design);
        EXPECT_EQ(UmgebungToStr(TUmgebung::umg1, c.design), c.umgebung1) << int(c.design);
        EXPECT_EQ(KorrekturToStr(TKorrektur::kt1, c.design), c.korrektur1) << int(c.design);
        EXPECT_EQ(WindExpositionToStr(TWindExposition::we1, c.design), c.exposition1) << int(c.design);
    }
    check({
        {"French overseas zone", [] { return WindlastZoneToStr(TWindlastZone::wlz5, tcdEC_FR); },
         "Guadeluope"},
        {"Italian zone 5", [] { return WindlastZoneToStr(TWindlastZone::wlz5, tcdEC_IT); }, "5"},
        {"Italian zone 9", [] { return WindlastZoneToStr(TWindlastZone::wlz9, tcdEC_IT); }, "9"},
        {"German zone 9", [] { return WindlastZoneToStr(TWindlastZone::wlz9, tcdEC_DE); }, ""},
        {"German North Sea islands", [] { return WindlastZoneToStr(TWindlastZone::wlz8, tcdEC_DE); },
         "4 North Sea islands"},
        {"Swiss Alps", [] { return WindlastZoneToStr(TWindlastZone::wlz6, tcdEC_CH); },
         "Alps (Ridges and pinnacles) 3,3 kN/m²"},
        {"UK city", [] { return GelaendekategorieToStr(TGelaendekategorie::gk3, tcdEC_UK); }, "City"},
        {"French IV", [] { return GelaendekategorieToStr(TGelaendekategorie::gk5, tcdEC_FR); }, "IV"},
        {"French gk6", [] { return GelaendekategorieToStr(TGelaendekategorie::gk6, tcdEC_FR); }, ""},
        {"UK 6,5", [] { return SchneelastZoneToStr(TSchneelastZone::slz6, tcdEC_UK); }, "6,5"},
        {"French E", [] { return SchneelastZoneToStr(TSchneelastZone::slz8, tcdEC_FR); }, "E"},
        {"Austrian slz5", [] { return SchneelastZoneToStr(TSchneelastZone::slz5, tcdEC_AT); }, ""},
        {"Italian shielded", [] { return UmgebungToStr(TUmgebung::umg3, tcdEC_IT); }, "shielded"},
        {"French umg3", [] { return UmgebungToStr(TUmgebung::umg3, tcdEC_FR); }, ""},
        {"Swiss ± 0 m", [] { return KorrekturToStr(TKorrektur::kt2, tcdEC_CH); }, "± 0 m"},
        {"German kt2", [] { return KorrekturToStr(TKorrektur::kt2, tcdEC_DE); }, ""},
        {"Swiss shielded", [] { return WindExpositionToStr(TWindExposition::we3, tcdEC_CH); }, "shielded"},
    });
}

TEST_F(EnumerationTexts, TextsFollowTheLanguageFixedSymbolsDoNot)
{
    GlobalResources = std::make_unique<TGetResources>(kLanguageSpanish);
    EXPECT_EQ(NailThreadTypeToStr(TNailThreadType::Ring), QStringLiteral("Anillado"));
    EXPECT_EQ(ScrewDriveTypeToStr(TScrewDriveType::TX40), QStringLiteral("TX40"));
    GlobalResources->SetLanguageID(kLanguageGerman);
    EXPECT_EQ(NailThreadTypeToStr(TNailThreadType::Ring), QStringLiteral("Rillen"));
    EXPECT_EQ(SchneelastZoneToStr(TSchneelastZone::slz6, tcdEC_UK), QStringLiteral("6,5"));
}

} // namespace
} // namespace model
