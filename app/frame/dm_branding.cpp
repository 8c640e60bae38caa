// The branding data.
#include "app/frame/dm_branding.h"

#include "app/platform/settings_keys.h"
#include "core/objectstore/registry_helper.h"
#include "core/objectstore/store_locale.h"
#include "engineering/timber/common_base_screw_types.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/get_resources.h"
#include "model/skarvel_common_types_to_str.h"

namespace app {

std::unique_ptr<TdmBranding> dmBranding;

namespace {

const QString cReportLogo = QStringLiteral("ReportLogo");
const QString cReportType = QStringLiteral("ReportType");

QString Number(double aValue, int aDecimals)
{
    return objectstore::StoreLocale().toString(aValue, 'f', aDecimals);
}

// "Ø %.1f x %.0f %s" with the unit text "mm ".
QString DiameterAndLength(double aDiameter, double aLength)
{
    return QStringLiteral("Ø %1 x %2 mm ").arg(Number(aDiameter, 1), Number(aLength, 0));
}

} // namespace

TdmBranding::TdmBranding() = default;
TdmBranding::~TdmBranding() = default;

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
    return aScrew.ScrewType() == engineering::TScrewType::ScrewLine_B ? QStringLiteral("Vyx Torlun")
                                                                      : QString();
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

QString TdmBranding::GetNailAndArticle(const model::TNail& aNail, const model::TNailArticle& aArticle)
{
    return DiameterAndLength(aNail.DiameterThread(), aArticle.Length());
}

QString TdmBranding::GetAssessment(engineering::TScrewType aScrewType)
{
    // Brand configuration: the assessments of the product lines that have one.
    switch (aScrewType) {
    case engineering::TScrewType::ScrewLine_A:
        return QStringLiteral("ETA-99/0101");
    case engineering::TScrewType::ScrewLine_B:
        return QStringLiteral("ETA-99/0102");
    case engineering::TScrewType::ScrewLine_C:
        return QStringLiteral("ETA-99/0103");
    default:
        return QString();
    }
}

TMakerContact TdmBranding::GetMakerContact()
{
    // Brand configuration of this edition.
    TMakerContact contact;
    contact.CompanyName = QStringLiteral("Vyx Engineering Software");
    contact.EMail = QStringLiteral("info@vyx.example");
    contact.Web = QStringLiteral("www.vyx.example");
    contact.Street = QStringLiteral("Holzweg 1");
    contact.Phone = QStringLiteral("+49 000 000000-0");
    contact.PostcodeAndTown = QStringLiteral("00000 Musterstadt");
    contact.Fax = QStringLiteral("+49 000 000000-9");
    return contact;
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
