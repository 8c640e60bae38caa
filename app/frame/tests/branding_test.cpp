// Branding data: fastener formats in the program's locale, the brand name of one line, the project
// file name per language, the report options.
#include "app/frame/dm_branding.h"

#include "app/platform/settings_keys.h"
#include "app/tests/gui_fixture.h"
#include "core/objectstore/registry_helper.h"
#include "core/objectstore/store_locale.h"
#include "engineering/timber/common_base_screw_types.h"
#include "model/catalogue/screw.h"
#include "model/catalogue/screw_list.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"

#include <gtest/gtest.h>

namespace app {
namespace {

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
    model::TScrew& screw = *model::dmSkarvel->ScrewList()->NewScrew();
    screw.SetDiameterOuterThread(8);
    model::TScrewArticle& article = *model::dmSkarvel->ScrewArticleList()->NewArticle();
    article.SetLength(240);
    objectstore::SetStoreLocale(QLocale::c());
    EXPECT_EQ(TdmBranding::GetSchraubeUndArtikel(screw, article), QString::fromUtf8("Ø 8.0 x 240 mm "));
    objectstore::SetStoreLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(TdmBranding::GetSchraubeUndArtikel(screw, article), QString::fromUtf8("Ø 8,0 x 240 mm "));
}

TEST_F(Branding, OnlyLineBHasABrandName)
{
    model::TScrew& screw = *model::dmSkarvel->ScrewList()->NewScrew();
    for (engineering::TScrewType line :
         {engineering::TScrewType::ScrewLine_A, engineering::TScrewType::ScrewLine_B,
          engineering::TScrewType::ScrewLine_C, engineering::TScrewType::ScrewLine_G}) {
        screw.SetScrewType(line);
        EXPECT_EQ(TdmBranding::GetScrewName(screw).isEmpty(), line != engineering::TScrewType::ScrewLine_B)
            << int(line);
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
    objectstore::TRegistryHelper::SetValue(objectstore::HKEY_CURRENT_USER, kKeyScrew,
                                           QStringLiteral("ReportType"), std::int32_t(258));
    EXPECT_EQ(TdmBranding::GetReportType(), 2);
    TdmBranding::SetReportType(1);
    EXPECT_EQ(TdmBranding::GetReportType(), 1);
    TdmBranding::SetReportLogo(QStringLiteral("/tmp/logo.bmp"));
    EXPECT_EQ(TdmBranding::GetReportLogo(), "/tmp/logo.bmp");
    TdmBranding::SetReportLogo(QString());
    EXPECT_TRUE(TdmBranding::GetReportLogo().isEmpty());
}

} // namespace
} // namespace app
