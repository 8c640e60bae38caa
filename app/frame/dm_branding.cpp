// The branding data.
#include "app/frame/dm_branding.h"

#include "app/frame/ribbon_images.h"
#include "app/platform/settings_keys.h"
#include "cad/gl/material.h"
#include "cad/gl/material_table.h"
#include "core/objectstore/registry_helper.h"
#include "core/objectstore/store_locale.h"
#include "engineering/timber/common_base_screw_types.h"
#include "engineering/timber/design_types.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/get_resources.h"
#include "model/shared_folders.h"
#include "model/skarvel_common_types_to_str.h"

#include <QFile>
#include <QIcon>
#include <QPixmap>

#include <vector>

namespace app {

std::unique_ptr<TdmBranding> dmBranding;

namespace {

const QString cReportLogo = QStringLiteral("ReportLogo");
const QString cReportType = QStringLiteral("ReportType");

QString Number(double aValue, int aDecimals)
{
    return objectstore::StoreLocale().toString(aValue, 'f', aDecimals);
}

// The unit text that follows a diameter or length; its blank belongs to it.
const QString cMillimetre = QStringLiteral("mm ");

// "Ø %.1f x %.0f %s" with the unit text.
QString DiameterAndLength(double aDiameter, double aLength)
{
    return QString::fromUtf8("Ø %1 x %2 %3").arg(Number(aDiameter, 1), Number(aLength, 0), cMillimetre);
}

} // namespace

struct TdmBranding::TComponents
{
    std::vector<QPixmap> Large;
    std::vector<QPixmap> Small;
    cad::TGLMaterialLibrary Materials;
    bool MaterialsLoaded = false;
};

TdmBranding::TdmBranding() : FComponents(std::make_unique<TComponents>())
{
    for (int i = 0; i < kRibbonImageCount; ++i) {
        FComponents->Large.push_back(RibbonImage(i, 32));
        FComponents->Small.push_back(RibbonImage(i, 16));
    }
}

TdmBranding::~TdmBranding() = default;

QPixmap TdmBranding::ilMain32(int aIndex) const
{
    return aIndex >= 0 && aIndex < kRibbonImageCount ? FComponents->Large[std::size_t(aIndex)] : QPixmap();
}

QPixmap TdmBranding::ilMain16(int aIndex) const
{
    return aIndex >= 0 && aIndex < kRibbonImageCount ? FComponents->Small[std::size_t(aIndex)] : QPixmap();
}

QIcon TdmBranding::RibbonIcon(int aIndex) const
{
    QIcon icon;
    if (aIndex >= 0 && aIndex < kRibbonImageCount) {
        icon.addPixmap(ilMain16(aIndex));
        icon.addPixmap(ilMain32(aIndex));
    }
    return icon;
}

cad::TGLMaterialLibrary& TdmBranding::mlMain() const
{
    // Read at the first drawing, so the start of the program does not wait for the textures.
    if (!FComponents->MaterialsLoaded) {
        FComponents->MaterialsLoaded = true;
        // The table is compiled in; the textures lie in the shared images folder. A texture that is
        // missing leaves its material plain, which the drawings still show.
        QFile table(QStringLiteral(":/branding/materials.json"));
        QStringList problems;
        if (!table.open(QIODevice::ReadOnly))
            problems << QStringLiteral("the material table cannot be read");
        else
            cad::LoadMaterialTable(FComponents->Materials, table.readAll(),
                                   model::GetImagesFolder() + "textures/", problems);
        for (const QString& problem : problems)
            qWarning("Materials of the drawings: %s", qPrintable(problem));
    }
    return FComponents->Materials;
}

QString TdmBranding::GetProgramName()
{
    return QStringLiteral("Vyx engineering software");
}

QString TdmBranding::GetScrewNameShort(const model::TScrew& aScrew)
{
    return aScrew.Name();
}

QString TdmBranding::GetScrewName(const model::TScrew& aScrew)
{
    // Line B has its brand name; the generic lines of the shipped catalogue their description.
    return aScrew.ScrewType() == engineering::TScrewType::ScrewLine_B
               ? QStringLiteral("Vyx Torlun")
               : model::ScrewLineDescriptionToStr(aScrew);
}

QString TdmBranding::GetScrewNameImageComboBox(const model::TScrew& aScrew)
{
    return QString::fromUtf8("%1 / ø%2 %3\r\n%4 / %5\r\n%6")
        .arg(aScrew.Name(), Number(aScrew.DiameterOuterThread(), 1), cMillimetre,
             model::ScrewThreadTypeToStr(aScrew), model::ScrewHeadTypeToStr(aScrew),
             model::ScrewMaterialSurfaceTypeToStr(aScrew));
}

QString TdmBranding::GetScrewNameMultipleResult(const model::TScrew& aScrew)
{
    return QStringLiteral("%1 / %2 / %3 / %4")
        .arg(aScrew.Name(), model::ScrewThreadTypeToStr(aScrew), model::ScrewHeadTypeToStr(aScrew),
             model::ScrewMaterialSurfaceTypeToStr(aScrew));
}

QString TdmBranding::GetScrewNamePriceInquiry(const model::TScrew& aScrew)
{
    return QStringLiteral("%1 / %2 / %3 / %4 / %5")
        .arg(aScrew.Name(), model::ScrewThreadTypeToStr(aScrew), model::ScrewHeadTypeToStr(aScrew),
             model::ScrewDriveTypeToStr(aScrew), model::ScrewMaterialSurfaceTypeToStr(aScrew));
}

QString TdmBranding::GetSchraubeUndArtikel(const model::TScrew& aScrew, const model::TScrewArticle& aArticle)
{
    return DiameterAndLength(aScrew.DiameterOuterThread(), aArticle.Length());
}

QString TdmBranding::GetNailNameShort(const model::TNail& aNail)
{
    return aNail.Name();
}

QString TdmBranding::GetNailName(const model::TNail& aNail)
{
    return QStringLiteral("%1 (%2)").arg(aNail.Name(), model::NailThreadTypeToStr(aNail));
}

QString TdmBranding::GetNailNameImageComboBox(const model::TNail& aNail)
{
    return QString::fromUtf8("%1 / ø%2 %3 / %4\r\n%5\r\n%6")
        .arg(aNail.Name(), Number(aNail.DiameterThread(), 1), cMillimetre, model::NailThreadTypeToStr(aNail),
             model::NailHeadTypeToStr(aNail), model::NailMaterialSurfaceTypeToStr(aNail));
}

QString TdmBranding::GetNailNameMultipleResult(const model::TNail& aNail)
{
    return QStringLiteral("%1 / %2 / %3 / %4")
        .arg(aNail.Name(), model::NailThreadTypeToStr(aNail), model::NailHeadTypeToStr(aNail),
             model::NailMaterialSurfaceTypeToStr(aNail));
}

QString TdmBranding::GetNailNamePriceInquiry(const model::TNail& aNail)
{
    return GetNailNameMultipleResult(aNail);
}

QString TdmBranding::GetNailAndArticle(const model::TNail& aNail, const model::TNailArticle& aArticle)
{
    return DiameterAndLength(aNail.DiameterThread(), aArticle.Length());
}

QString TdmBranding::GetNailTypeText()
{
    return model::GetLanguageText(20001201);
}

QString TdmBranding::GetNailLengthText()
{
    return model::GetLanguageText(20001202);
}

QString TdmBranding::GetScrewTypeText()
{
    return model::GetLanguageText(20001203);
}

QString TdmBranding::GetScrewLengthText()
{
    return model::GetLanguageText(20001204);
}

QString TdmBranding::GetMultipleResultText()
{
    return model::GetLanguageText(20001205);
}

QString TdmBranding::GetDaemmstoffText()
{
    return model::GetLanguageText(20001206);
}

std::uint8_t TdmBranding::GetResultFontStyles()
{
    return fsBold;
}

QString TdmBranding::GetAssessment(engineering::TScrewType aScrewType)
{
    const auto& assessments = BrandConfig().Assessments;
    switch (aScrewType) {
    case engineering::TScrewType::ScrewLine_A:
        return assessments[0];
    case engineering::TScrewType::ScrewLine_B:
        return assessments[1];
    case engineering::TScrewType::ScrewLine_C:
        return assessments[2];
    default:
        return QString();
    }
}

QString TdmBranding::GetPriceInquiryRecipient(engineering::TTCD aDesign)
{
    const TBrandConfig& config = BrandConfig();
    switch (aDesign) {
    case engineering::tcdEC_FR:
        return config.PriceInquiryFR;
    case engineering::tcdEC_IT:
        return config.PriceInquiryIT;
    case engineering::tcdEC_CH:
        return config.PriceInquiryCH;
    case engineering::tcdEC_AT:
        return config.PriceInquiryAT;
    default:
        return config.PriceInquiryGeneral;
    }
}

TMakerContact TdmBranding::GetMakerContact()
{
    return BrandConfig().Maker;
}

TDeveloperContact TdmBranding::GetDeveloperContact()
{
    return BrandConfig().Developer;
}

QString TdmBranding::GetDataDir()
{
    return model::GetDataFolder();
}

QString TdmBranding::GetReportLogo()
{
    return objectstore::TRegistryHelper::GetValueOrDefault(objectstore::HKEY_CURRENT_USER, kKeyScrew,
                                                           cReportLogo, QString());
}

void TdmBranding::SetReportLogo(const QString& aValue)
{
    objectstore::TRegistryHelper::SetValue(objectstore::HKEY_CURRENT_USER, kKeyScrew, cReportLogo, aValue);
}

int TdmBranding::GetReportType()
{
    const std::int32_t value = objectstore::TRegistryHelper::GetValueOrDefault(
        objectstore::HKEY_CURRENT_USER, kKeyScrew, cReportType, std::int32_t(0));
    return value & 0xFF;
}

void TdmBranding::SetReportType(int aValue)
{
    objectstore::TRegistryHelper::SetValue(objectstore::HKEY_CURRENT_USER, kKeyScrew, cReportType,
                                           std::int32_t(aValue));
}

QString TdmBranding::GetProjectName()
{
    const bool german =
        model::GlobalResources != nullptr && model::GlobalResources->LanguageID() == model::kLanguageGerman;
    return german ? QStringLiteral("Vyx engineering software Projekte")
                  : QStringLiteral("Vyx engineering software projects");
}

bool TdmBranding::GetScrewFilter()
{
    return objectstore::TRegistryHelper::GetValueOrDefault(
               objectstore::HKEY_CURRENT_USER, QLatin1String(kKeyScrew), QStringLiteral("Screw_Filter"),
               std::int32_t(0)) != 0;
}

void TdmBranding::SetScrewFilter(bool aValue)
{
    objectstore::TRegistryHelper::SetValue(objectstore::HKEY_CURRENT_USER, QLatin1String(kKeyScrew),
                                           QStringLiteral("Screw_Filter"), std::int32_t(aValue ? 1 : 0));
}

} // namespace app
