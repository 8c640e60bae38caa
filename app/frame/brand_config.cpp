// The brand configuration of this edition.
#include "app/frame/brand_config.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <optional>

namespace app {

namespace {

const QString cResource = QStringLiteral(":/branding/brand.json");

// Reads the text values of one object of the brand file, in the order given.
class TObjectReader
{
public:
    TObjectReader(const QJsonObject& aRoot, const QString& aKey, QString& aError)
        : FName(aKey), FError(aError)
    {
        const QJsonValue value = aRoot.value(aKey);
        if (!value.isObject())
            Fail(QStringLiteral("\"%1\" is missing or not an object").arg(aKey));
        FObject = value.toObject();
    }

    bool Read(const QString& aKey, QString& aValue)
    {
        if (!FError.isEmpty())
            return false;
        const QJsonValue value = FObject.value(aKey);
        if (!value.isString())
            return Fail(QStringLiteral("\"%1\" of \"%2\" is missing or not a text").arg(aKey, FName));
        aValue = value.toString().trimmed();
        return true;
    }

    bool Fail(const QString& aReason)
    {
        if (FError.isEmpty())
            FError = aReason;
        return false;
    }

private:
    QString FName;
    QJsonObject FObject;
    QString& FError;
};

bool IsMailAddress(const QString& aText)
{
    const qsizetype at = aText.indexOf(QLatin1Char('@'));
    return at > 0 && at < aText.size() - 1 && !aText.contains(QLatin1Char(' '));
}

} // namespace

bool ParseBrandConfig(const QByteArray& aJson, TBrandConfig& aConfig, QString& aError)
{
    aError.clear();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(aJson, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        aError = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                              : QStringLiteral("not a JSON object");
        return false;
    }
    const QJsonObject root = document.object();
    TBrandConfig config;

    TObjectReader maker(root, QStringLiteral("Maker"), aError);
    maker.Read(QStringLiteral("CompanyName"), config.Maker.CompanyName);
    maker.Read(QStringLiteral("Street"), config.Maker.Street);
    maker.Read(QStringLiteral("PostcodeAndTown"), config.Maker.PostcodeAndTown);
    maker.Read(QStringLiteral("Phone"), config.Maker.Phone);
    maker.Read(QStringLiteral("Fax"), config.Maker.Fax);
    if (maker.Read(QStringLiteral("EMail"), config.Maker.EMail) && !IsMailAddress(config.Maker.EMail))
        maker.Fail(QStringLiteral("\"EMail\" of \"Maker\" is no mail address"));
    // The about box puts the scheme in front of the host itself.
    if (maker.Read(QStringLiteral("Web"), config.Maker.Web) &&
        (config.Maker.Web.isEmpty() || config.Maker.Web.contains(QStringLiteral("://"))))
        maker.Fail(QStringLiteral("\"Web\" of \"Maker\" must be a host name without scheme"));

    TObjectReader developer(root, QStringLiteral("Developer"), aError);
    developer.Read(QStringLiteral("Name"), config.Developer.Name);
    developer.Read(QStringLiteral("Street"), config.Developer.Street);
    developer.Read(QStringLiteral("PostcodeAndTown"), config.Developer.PostcodeAndTown);

    TObjectReader inquiry(root, QStringLiteral("PriceInquiry"), aError);
    const std::pair<const char*, QString*> recipients[] = {{"General", &config.PriceInquiryGeneral},
                                                           {"tcdEC_FR", &config.PriceInquiryFR},
                                                           {"tcdEC_IT", &config.PriceInquiryIT},
                                                           {"tcdEC_CH", &config.PriceInquiryCH},
                                                           {"tcdEC_AT", &config.PriceInquiryAT}};
    for (const auto& [key, value] : recipients)
        if (inquiry.Read(QLatin1String(key), *value) && !IsMailAddress(*value))
            inquiry.Fail(
                QStringLiteral("\"%1\" of \"PriceInquiry\" is no mail address").arg(QLatin1String(key)));

    TObjectReader assessments(root, QStringLiteral("Assessments"), aError);
    static const QRegularExpression cEta(QStringLiteral("^ETA-\\d{2}/\\d{4}$"));
    const char* const lines[] = {"ScrewLine_A", "ScrewLine_B", "ScrewLine_C"};
    for (std::size_t i = 0; i < config.Assessments.size(); ++i) {
        QString& value = config.Assessments[i];
        if (assessments.Read(QLatin1String(lines[i]), value) && !value.isEmpty() &&
            !cEta.match(value).hasMatch())
            assessments.Fail(QStringLiteral("\"%1\" of \"Assessments\" is not of the form ETA-yy/nnnn")
                                 .arg(QLatin1String(lines[i])));
    }

    if (!aError.isEmpty())
        return false;
    aConfig = config;
    return true;
}

namespace {

std::optional<TBrandConfig>& Current()
{
    static std::optional<TBrandConfig> config;
    return config;
}

} // namespace

const TBrandConfig& BrandConfig()
{
    std::optional<TBrandConfig>& config = Current();
    if (!config) {
        config.emplace();
        QFile file(cResource);
        QString error;
        if (!file.open(QIODevice::ReadOnly))
            qWarning("The brand configuration %s cannot be read", qPrintable(cResource));
        else if (!ParseBrandConfig(file.readAll(), *config, error))
            qWarning("The brand configuration %s is faulty: %s", qPrintable(cResource), qPrintable(error));
    }
    return *config;
}

void SetBrandConfig(const TBrandConfig& aConfig)
{
    Current() = aConfig;
}

} // namespace app
