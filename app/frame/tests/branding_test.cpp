// Branding data: fastener formats in the program's locale, the brand name of one line, the project
// file name per language, the report options, the brand file and its recipients.
#include "app/frame/dm_branding.h"

#include "app/frame/ribbon_images.h"
#include "app/localisation/widget_texts.h"

#include "app/platform/settings_keys.h"
#include "app/tests/gui_fixture.h"
#include "cad/gl/material.h"
#include "core/objectstore/registry_helper.h"
#include "core/objectstore/store_locale.h"
#include "engineering/timber/common_base_screw_types.h"
#include "engineering/timber/design_types.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/nail_list.h"
#include "model/catalogue/screw.h"
#include "model/catalogue/screw_list.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/shared_folders.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>

#include <gtest/gtest.h>

namespace app {
namespace {

// The tests switch the store locale to check decimal separators; the fixture restores it, and
// releases the language binding, after each test.
class Branding : public testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        savedLocale = objectstore::StoreLocale();
    }
    void TearDown() override
    {
        objectstore::SetStoreLocale(savedLocale);
        model::GlobalResources.reset();
        FrameTest::TearDown();
    }
    QLocale savedLocale;
};

TEST_F(Branding, ScrewAndArticleInTheProgramsLocale)
{
    // NewScrew adds a screw to the data module's list; the test fills only the fields the format
    // reads.
    model::TScrew& screw = *model::dmSkarvel->ScrewList()->NewScrew();
    screw.SetDiameterOuterThread(8);
    model::TScrewArticle& article = *model::dmSkarvel->ScrewArticleList()->NewArticle();
    article.SetLength(240);
    objectstore::SetStoreLocale(QLocale::c());
    // One decimal for the diameter, the length as a whole number, a trailing space; the C locale
    // gives a point and German gives a comma, as the next check shows.
    EXPECT_EQ(TdmBranding::GetSchraubeUndArtikel(screw, article), QString::fromUtf8("Ø 8.0 x 240 mm "));
    objectstore::SetStoreLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(TdmBranding::GetSchraubeUndArtikel(screw, article), QString::fromUtf8("Ø 8,0 x 240 mm "));
}

TEST_F(Branding, LineBHasItsBrandNameTheShippedLinesTheirDescription)
{
    // The "Description" row of a report's product block: line B's brand name in every language, the
    // description of the generic lines D and E of the shipped catalogue in the language of the moment,
    // nothing for the lines the catalogue has no product of.
    model::TScrew& screw = *model::dmSkarvel->ScrewList()->NewScrew();
    // One row per language: its id and the descriptions expected for lines D and E.
    const struct
    {
        std::int32_t language;
        const char* lineD;
        const char* lineE;
    } languages[] = {
        {model::kLanguageEnglishUK, "Timber screw with countersunk head", "Timber screw with cylinder head"},
        {model::kLanguageGerman, "Holzbauschraube mit Senkkopf", "Holzbauschraube mit Zylinderkopf"},
        {model::kLanguageFrench, "Vis à bois à tête fraisée", "Vis à bois à tête cylindrique"},
        {model::kLanguageSpanish, "Tornillo para madera con cabeza avellanada",
         "Tornillo para madera con cabeza cilíndrica"},
    };
    using engineering::TScrewType;
    for (const auto& l : languages) {
        model::TGetResources::CreateResClass(l.language);
        // The lambda sets the line on the one screw and reads its name, so each check changes only
        // the screw type.
        const auto name = [&screw](TScrewType line) {
            screw.SetScrewType(line);
            return TdmBranding::GetScrewName(screw);
        };
        // The brand name is the same in every language; the generic lines follow the language
        // bound at the top of the loop.
        EXPECT_EQ(name(TScrewType::ScrewLine_B), "Vyx Torlun") << l.language;
        EXPECT_EQ(name(TScrewType::ScrewLine_D), QString::fromUtf8(l.lineD));
        EXPECT_EQ(name(TScrewType::ScrewLine_E), QString::fromUtf8(l.lineE));
        // The lines with no product in the catalogue, and None, give an empty name.
        for (TScrewType line : {TScrewType::ScrewLine_A, TScrewType::ScrewLine_C, TScrewType::ScrewLine_F,
                                TScrewType::ScrewLine_G, TScrewType::None})
            EXPECT_TRUE(name(line).isEmpty()) << int(line) << ' ' << l.language;
    }
}

TEST_F(Branding, EveryShippedProductLineHasItsDescriptionInEveryLanguage)
{
    // The shipped catalogue: every screw and nail type's product block names it in all four languages
    // (a nail by its name and thread, "VYX RN (Rillen)").
    ASSERT_GT(model::dmSkarvel->ScrewList()->Count(), 0);
    // Both lists come from the shipped catalogue loaded with the data module; an empty list would
    // make the loops below prove nothing.
    ASSERT_GT(model::dmSkarvel->NailList()->Count(), 0);
    for (std::int32_t language : {model::kLanguageEnglishUK, model::kLanguageGerman, model::kLanguageFrench,
                                  model::kLanguageSpanish}) {
        model::TGetResources::CreateResClass(language);
        for (const model::TScrew* screw : *model::dmSkarvel->ScrewList())
            EXPECT_FALSE(TdmBranding::GetScrewName(*screw).isEmpty())
                << screw->Name().toStdString() << ' ' << language;
        // A name ending in "()" would mean the nail's thread text is empty in that language.
        for (const model::TNail* nail : *model::dmSkarvel->NailList())
            EXPECT_FALSE(TdmBranding::GetNailName(*nail).endsWith(QStringLiteral("()")))
                << nail->Name().toStdString() << ' ' << language;
    }
    model::TGetResources::CreateResClass(model::kLanguageGerman);
    for (const model::TNail* nail : *model::dmSkarvel->NailList()) {
        // Only the nail with this name is checked; when the catalogue lacks it, nothing is
        // asserted.
        if (nail->Name() == QStringLiteral("VYX RN")) {
            EXPECT_EQ(TdmBranding::GetNailName(*nail), "VYX RN (Rillen)");
        }
    }
}

TEST_F(Branding, ProjectFileNameIsGermanOnlyUnderGerman)
{
    model::TGetResources::CreateResClass(model::kLanguageGerman);
    EXPECT_EQ(TdmBranding::GetProjectName(), "Vyx engineering software Projekte");
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    EXPECT_EQ(TdmBranding::GetProjectName(), "Vyx engineering software projects");
}

TEST_F(Branding, ReportTypeIsTheLowByteOfTheStoredValue)
{
    // 258 is 0x0102; the low byte gives report type 2, and the high byte is dropped.
    objectstore::TRegistryHelper::SetValue(objectstore::HKEY_CURRENT_USER, kKeyScrew,
                                           QStringLiteral("ReportType"), std::int32_t(258));
    EXPECT_EQ(TdmBranding::GetReportType(), 2);
    // The value stored by SetReportType reads back as it is.
    TdmBranding::SetReportType(1);
    EXPECT_EQ(TdmBranding::GetReportType(), 1);
    TdmBranding::SetReportLogo(QStringLiteral("/tmp/logo.bmp"));
    EXPECT_EQ(TdmBranding::GetReportLogo(), "/tmp/logo.bmp");
    // An empty path is stored and reads back empty.
    TdmBranding::SetReportLogo(QString());
    EXPECT_TRUE(TdmBranding::GetReportLogo().isEmpty());
}

TEST_F(Branding, ComboAndListFormatsNameEveryPartAndKeepEmptyOnes)
{
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    // The C locale gives a point as decimal separator in the diameters below.
    objectstore::SetStoreLocale(QLocale::c());
    model::TScrew& screw = *model::dmSkarvel->ScrewList()->NewScrew();
    screw.SetName(QStringLiteral("VX 8"));
    screw.SetDiameterOuterThread(8);
    screw.SetThreadType(engineering::TScrewThreadType::Full);
    screw.SetHeadType(engineering::TFastenerHeadType::Countersunk);
    screw.SetDriveType(engineering::TScrewDriveType::IStern);
    screw.SetMaterialSurfaceType(engineering::TFastenerMaterialSurfaceType::SteelZincPlated);
    model::TNail& nail = *model::dmSkarvel->NailList()->NewNail();
    nail.SetName(QStringLiteral("RN 4"));
    nail.SetDiameterThread(4);
    nail.SetThreadType(model::TNailThreadType::Ring);
    nail.SetHeadType(engineering::TFastenerHeadType::Round);
    nail.SetMaterialSurfaceType(engineering::TFastenerMaterialSurfaceType::SteelBlank);

    // The combo text has three lines joined by CR LF: name and diameter, thread and head, then
    // material. Its "ø" is lower case, unlike the "Ø" of GetSchraubeUndArtikel.
    EXPECT_EQ(
        TdmBranding::GetScrewNameImageComboBox(screw),
        QString::fromUtf8("VX 8 / ø8.0 mm \r\nFully threaded / Countersunk head\r\nSteel, zinc plated"));
    EXPECT_EQ(TdmBranding::GetScrewNameMultipleResult(screw),
              "VX 8 / Fully threaded / Countersunk head / Steel, zinc plated");
    // The price inquiry adds the drive type, "I-Star", that the multiple-result text leaves out.
    EXPECT_EQ(TdmBranding::GetScrewNamePriceInquiry(screw),
              "VX 8 / Fully threaded / Countersunk head / I-Star / Steel, zinc plated");
    // For a nail the thread stands on the first line after the diameter; the diameter's trailing
    // space and " / " give the two spaces before "/ Ring".
    EXPECT_EQ(TdmBranding::GetNailNameImageComboBox(nail),
              QString::fromUtf8("RN 4 / ø4.0 mm  / Ring\r\nRound head\r\nSteel, bare"));
    EXPECT_EQ(TdmBranding::GetNailNameMultipleResult(nail), "RN 4 / Ring / Round head / Steel, bare");
    // The nail's price inquiry text is the same as its multiple-result text.
    EXPECT_EQ(TdmBranding::GetNailNamePriceInquiry(nail), "RN 4 / Ring / Round head / Steel, bare");

    // A screw head without a text of its own leaves its part empty; the separators stay.
    screw.SetHeadType(engineering::TFastenerHeadType::Round);
    // A round head has no text for a screw, so that part is empty and the two separators around it
    // remain.
    EXPECT_EQ(TdmBranding::GetScrewNameMultipleResult(screw),
              "VX 8 / Fully threaded /  / Steel, zinc plated");
    objectstore::SetStoreLocale(QLocale(QLocale::German, QLocale::Germany));
    // Under the German locale the same diameter is written with a comma.
    EXPECT_TRUE(TdmBranding::GetNailNameImageComboBox(nail).startsWith(QString::fromUtf8("RN 4 / ø4,0 mm ")));
}

TEST_F(Branding, CaptionTextsComeByIdInTheCurrentLanguage)
{
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    // The text is compared exactly as the English resource holds it.
    EXPECT_EQ(TdmBranding::GetNailTypeText(), "Manually select nail typ");
    EXPECT_EQ(TdmBranding::GetScrewLengthText(), "Manually select screw length");
    EXPECT_EQ(TdmBranding::GetDaemmstoffText(), "Insulation material / sub-roof panel");
    model::TGetResources::CreateResClass(model::kLanguageGerman);
    EXPECT_EQ(TdmBranding::GetMultipleResultText(), "Alle Produkte bemessen");
    // The result's font style is bold in German.
    EXPECT_EQ(TdmBranding::GetResultFontStyles(), fsBold);
}

TEST_F(Branding, ScrewFilterIsOffUntilStored)
{
    // With no value stored the filter reads as off.
    EXPECT_FALSE(TdmBranding::GetScrewFilter());
    TdmBranding::SetScrewFilter(true);
    // Stored as the integer 1; the default of -1 tells a missing value apart from a stored 0.
    EXPECT_EQ(objectstore::TRegistryHelper::GetValueOrDefault(objectstore::HKEY_CURRENT_USER, kKeyScrew,
                                                              QStringLiteral("Screw_Filter"),
                                                              std::int32_t(-1)),
              1);
    // After storing true the getter reads true.
    EXPECT_TRUE(TdmBranding::GetScrewFilter());
    TdmBranding::SetScrewFilter(false);
    // Storing false turns the filter off again.
    EXPECT_FALSE(TdmBranding::GetScrewFilter());
}

TEST_F(Branding, DataDirIsTheSharedDataFolder)
{
    // The data folder is the shared folder with "data/" appended, and the screw database must lie
    // in it.
    EXPECT_EQ(TdmBranding::GetDataDir(), model::GetSharedFolder() + "data/");
    EXPECT_TRUE(QFile::exists(TdmBranding::GetDataDir() + "Screws.db"));
}

TEST_F(Branding, MaterialLibraryHoldsTheFifteenMaterialsOfTheDrawings)
{
    // A branding object of its own, built without the global one, with its own material library.
    const TdmBranding branding;
    const cad::TGLMaterialLibrary& ml = branding.mlMain();
    struct Row
    {
        const char* name;
        cad::TBlendingMode blending;
        float alpha; // of the front diffuse colour
        float scale;
        cad::TTextureMappingMode mapping;
        QSize texture; // empty: none
    };
    using enum cad::TBlendingMode;
    using enum cad::TTextureMappingMode;
    const Row rows[] = {
        {"HolzHorizontal", bmTransparency, 0.85f, 0.01f, tmmUser, {250, 198}},
        {"HolzHorizontal2", bmTransparency, 0.85f, 0.01f, tmmObjectLinear, {250, 198}},
        {"HolzHorizontal3", bmTransparency, 0.85f, 0.01f, tmmObjectLinear, {250, 198}},
        {"HolzVertikal", bmTransparency, 0.85f, 0.01f, tmmUser, {198, 250}},
        {"Auflager", bmTransparency, 0.9f, 0.01f, tmmUser, {250, 190}},
        {"Stahl", bmTransparency, 0.75f, 0.01f, tmmUser, {734, 729}},
        {"Querzug", bmTransparency, 0.75f, 1, tmmUser, {}},
        {"Gebaeude", bmTransparency, 0.75f, 1, tmmUser, {500, 500}},
        {"Dach", bmOpaque, 1, 1, tmmUser, {50, 50}},
        {"Schalung", bmTransparency, 0.35f, 0.005f, tmmUser, {615, 410}},
        {"Daemmstoff", bmTransparency, 0.1f, 0.01f, tmmUser, {600, 450}},
        {"LattungHorizontal", bmTransparency, 0.5f, 0.01f, tmmObjectLinear, {300, 300}},
        {"LattungVertikal", bmTransparency, 0.5f, 0.01f, tmmObjectLinear, {300, 300}},
        {"LattungVertikal2", bmTransparency, 0.5f, 0.01f, tmmObjectLinear, {300, 300}},
        {"LattungVertikal3", bmTransparency, 0.5f, 0.01f, tmmObjectLinear, {300, 300}},
    };
    // The materials are compared by position, so the library must hold them in the order of the
    // rows.
    ASSERT_EQ(ml.Count(), int(std::size(rows)));
    for (int i = 0; i < ml.Count(); ++i) {
        const Row& row = rows[i];
        const cad::TGLLibMaterial& material = *ml.Item(i);
        EXPECT_EQ(material.Name(), QLatin1String(row.name));
        EXPECT_EQ(material.Material().BlendingMode(), row.blending) << row.name;
        EXPECT_FLOAT_EQ(material.Material().FrontProperties().Diffuse().Alpha(), row.alpha) << row.name;
        // The texture scale is checked on x and z, the axes the rows give one value for.
        EXPECT_FLOAT_EQ(material.TextureScale.x, row.scale) << row.name;
        EXPECT_FLOAT_EQ(material.TextureScale.z, row.scale) << row.name;
        const cad::TGLTexture& texture = material.Material().Texture();
        // A texture is usable exactly when its row gives a size; "Querzug" has none.
        EXPECT_EQ(texture.IsUsable(), !row.texture.isEmpty()) << row.name;
        EXPECT_EQ(texture.Image().size(), row.texture.isEmpty() ? QSize(0, 0) : row.texture) << row.name;
        if (!row.texture.isEmpty()) {
            // The mapping mode is checked only for materials that have a picture.
            EXPECT_EQ(texture.MappingMode(), row.mapping) << row.name;
            // The picture's colour with the material's alpha.
            EXPECT_EQ(texture.TextureMode(), cad::tmDecal) << row.name;
        }
    }
    // The red highlight of tension perpendicular to the grain.
    const cad::TGLKRVFaceProperties& querzug = ml.LibMaterialByName("Querzug")->Material().FrontProperties();
    // The red highlight of tension perpendicular to the grain: full red diffuse and a red emission
    // of 0.208.
    EXPECT_FLOAT_EQ(querzug.Diffuse().Red(), 1);
    EXPECT_FLOAT_EQ(querzug.Emission().Red(), 0.208f);
    EXPECT_FLOAT_EQ(querzug.Ambient().Alpha(), 1);
    // The building's back faces are fully transparent, whereas horizontal timber keeps opaque back
    // faces.
    EXPECT_FLOAT_EQ(ml.LibMaterialByName("Gebaeude")->Material().BackProperties().Diffuse().Alpha(), 0);
    EXPECT_FLOAT_EQ(ml.LibMaterialByName("HolzHorizontal")->Material().BackProperties().Diffuse().Alpha(), 1);
}

TEST_F(Branding, RibbonImageListsHoldThirteenDrawnImagesInTwoSizes)
{
    const TdmBranding branding;
    QList<QImage> large;
    // Each index below kRibbonImageCount must give a 32 and a 16 pixel image and an icon.
    for (int i = 0; i < kRibbonImageCount; ++i) {
        const QImage big = branding.ilMain32(i).toImage();
        const QImage small = branding.ilMain16(i).toImage();
        EXPECT_EQ(big.size(), QSize(32, 32)) << i;
        EXPECT_EQ(small.size(), QSize(16, 16)) << i;
        // Counts the pixels of the large image with any opacity; more than 100 of its 1024 shows
        // it is really drawn.
        int painted = 0;
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x)
                painted += qAlpha(big.pixel(x, y)) > 0;
        EXPECT_GT(painted, 100) << i;
        // Compared by content with the images before it, so no two indices give the same drawing.
        EXPECT_FALSE(large.contains(big)) << i;
        large << big;
        EXPECT_FALSE(branding.RibbonIcon(i).isNull()) << i;
    }
    // An index past the end or below zero gives a null image or icon, not a failure.
    EXPECT_TRUE(branding.ilMain32(kRibbonImageCount).isNull());
    EXPECT_TRUE(branding.ilMain16(-1).isNull());
    EXPECT_TRUE(branding.RibbonIcon(kRibbonImageCount).isNull());
}

// The brand file of this edition: fictitious addresses only and no approval numbers.
TEST(BrandFile, ShippedFileHoldsNoRealAddressAndNoAssessment)
{
    // The brand file is read from the program's resources, the same file the build embeds.
    QFile file(QStringLiteral(":/branding/brand.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    TBrandConfig config;
    QString error;
    // A refused file makes the parser's reason the failure message.
    ASSERT_TRUE(ParseBrandConfig(file.readAll(), config, error)) << error.toStdString();
    // Every address must lie in the reserved .invalid top-level domain, which never resolves, so
    // no mail or web request can reach a real site.
    for (const QString& address :
         {config.Maker.EMail, config.Maker.Web, config.PriceInquiryGeneral, config.PriceInquiryFR,
          config.PriceInquiryIT, config.PriceInquiryCH, config.PriceInquiryAT})
        EXPECT_TRUE(address.endsWith(".example.invalid") || address.endsWith("@example.invalid"))
            << address.toStdString();
    // These lines, and None, have no assessment in the shipped file.
    for (engineering::TScrewType line :
         {engineering::TScrewType::ScrewLine_A, engineering::TScrewType::ScrewLine_B,
          engineering::TScrewType::ScrewLine_C, engineering::TScrewType::ScrewLine_D,
          engineering::TScrewType::ScrewLine_G, engineering::TScrewType::None})
        EXPECT_EQ(TdmBranding::GetAssessment(line), "") << int(line);
    // The contact blocks of the about box are not left empty.
    EXPECT_FALSE(TdmBranding::GetMakerContact().CompanyName.isEmpty());
    EXPECT_FALSE(TdmBranding::GetDeveloperContact().Name.isEmpty());
}

TEST(BrandFile, PriceInquiryRecipientPerDesignCode)
{
    // The brand data the program loaded, against which the recipients are compared.
    const TBrandConfig& config = BrandConfig();
    const std::pair<engineering::TTCD, QString> cases[] = {
        {engineering::tcdEC_FR, config.PriceInquiryFR},
        {engineering::tcdEC_IT, config.PriceInquiryIT},
        {engineering::tcdEC_CH, config.PriceInquiryCH},
        {engineering::tcdEC_AT, config.PriceInquiryAT},
        {engineering::tcdEC_DE, config.PriceInquiryGeneral},
        {engineering::tcdEC_UK, config.PriceInquiryGeneral},
        {engineering::tcdEC, config.PriceInquiryGeneral},
        {engineering::tcdEC_CZ, config.PriceInquiryGeneral},
        {engineering::tcdDIN, config.PriceInquiryGeneral}};
    // France, Italy, Switzerland and Austria have their own recipients; every other design code,
    // including the general Eurocode and DIN, gets the general one.
    for (const auto& [design, recipient] : cases)
        EXPECT_EQ(TdmBranding::GetPriceInquiryRecipient(design), recipient) << int(design);
    // The four national addresses are the brand file's own, not the general one.
    for (const QString& national :
         {config.PriceInquiryFR, config.PriceInquiryIT, config.PriceInquiryCH, config.PriceInquiryAT})
        EXPECT_NE(national, config.PriceInquiryGeneral);
}

TEST(BrandFile, FaultyFilesAreRefusedWithTheReason)
{
    // Qt's own reasons in English (a test before may have applied another language).
    TVclLanguageHelper::ApplyVclResourceStrings(TVclLanguageHelper::DefaultRow());
    QFile file(QStringLiteral(":/branding/brand.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject good = QJsonDocument::fromJson(file.readAll()).object();
    // Builds a copy of the good file with one key of one group replaced, or removed when the value
    // is undefined, so that each case breaks exactly one thing.
    const auto with = [&](const QString& aGroup, const QString& aKey, const QJsonValue& aValue) {
        QJsonObject root = good;
        QJsonObject group = root.value(aGroup).toObject();
        if (aValue.isUndefined())
            group.remove(aKey);
        else
            group.insert(aKey, aValue);
        root.insert(aGroup, group);
        return QJsonDocument(root).toJson();
    };
    struct Case
    {
        QByteArray json;
        // A part of the error text the parser must give; an empty string marks a case that must be
        // accepted.
        const char* reason; // part of the error; empty: accepted
    };
    // Empty input fails in Qt's parser, "[]" is valid JSON but no object, and the other cases each
    // break one key; the last holds a well-formed assessment number.
    const Case cases[] = {
        {"", "illegal value"},
        {"[]", "not a JSON object"},
        {with("Maker", "Street", QJsonValue::Undefined), "\"Street\" of \"Maker\""},
        {with("Developer", "Name", 7), "\"Name\" of \"Developer\""},
        {with("Maker", "Web", "https://www.example.invalid"), "without scheme"},
        {with("Maker", "EMail", "info.example.invalid"), "no mail address"},
        {with("PriceInquiry", "tcdEC_AT", ""), "\"tcdEC_AT\" of \"PriceInquiry\""},
        {with("Assessments", "ScrewLine_B", "ETA-99/01xx"), "ETA-yy/nnnn"},
        {with("Assessments", "ScrewLine_B", "ETA-11/0190"), ""},
    };
    for (const Case& c : cases) {
        TBrandConfig config;
        // A sentinel value: a refused file must leave the configuration untouched.
        config.Developer.Name = QStringLiteral("unchanged");
        QString error;
        const bool ok = ParseBrandConfig(c.json, config, error);
        // The case's reason is empty, so the file must be accepted.
        if (*c.reason == 0) {
            EXPECT_TRUE(ok) << error.toStdString();
            // The assessment set under "ScrewLine_B" is stored at index 1.
            EXPECT_EQ(config.Assessments[1], "ETA-11/0190");
        } else {
            EXPECT_FALSE(ok) << c.json.toStdString();
            EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
            // A refused parse writes nothing into the configuration it was given.
            EXPECT_EQ(config.Developer.Name, "unchanged");
        }
    }
}

} // namespace
} // namespace app
