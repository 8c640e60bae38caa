// The report writer base: sub-report builders of the template "Common".
#include "app/report/skarvel_report.h"

#include "app/equation/equation_viewer.h"
#include "app/frame/dm_branding.h"
#include "app/report/pipe_data_container.h"
#include "app/report/report_binding.h"
#include "app/report/report_images.h"
#include "app/report/report_progress.h"
#include "app/report/value_line_format.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"
#include "model/read_corrections.h"
#include "model/shared_folders.h"
#include "model/skarvel_common_types_to_str.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <exception>

namespace app {

namespace {

const QString cCommon = QStringLiteral("Common");

// Text ids of the report.
constexpr std::int32_t cTextProjectInformation = 20000164;
constexpr std::int32_t cTextAllProofsMet = 20000302;
constexpr std::int32_t cTextProofNotMet = 20000303;
constexpr std::int32_t cTextDescription = 20000210;
constexpr std::int32_t cTextType = 20000278;
constexpr std::int32_t cTextDiameter = 20000279;
constexpr std::int32_t cTextLength = 20000022;
constexpr std::int32_t cTextOverallNumber = 20000280;
constexpr std::int32_t cTextScrew = 20000056;
constexpr std::int32_t cTextScrews = 20000052;
constexpr std::int32_t cTextNail = 20000903;
constexpr std::int32_t cTextNails = 20000904;
constexpr std::int32_t cTextArticleNumber = 20000136;
constexpr std::int32_t cTextPiece = 20000140;
constexpr std::int32_t cTextNotComputable = 20001274;
// The caption and value rows of the product block's template.
constexpr qsizetype cProductInfoRows = 6;

QString Text(std::int32_t aId)
{
    return model::GetLanguageText(aId);
}

// The overall number of fasteners; a count the design could not compute (a negative count, as
// model::cAnzahlNichtBerechenbar) says so instead of printing a number.
QString FastenerCount(int aCount, std::int32_t aOne, std::int32_t aMany)
{
    if (aCount < 0)
        return Text(cTextNotComputable);
    return QStringLiteral("%1 %2").arg(aCount).arg(Text(aCount == 1 ? aOne : aMany));
}

// The article number, with the package size when the catalogue gives one; empty without a number.
QString ArticleWithPackages(const QString& aArticleNumber, const QString& aPackages)
{
    if (aArticleNumber.isEmpty() || aPackages.isEmpty())
        return aArticleNumber;
    return QStringLiteral("%1 (%2 %3)").arg(aArticleNumber, aPackages, Text(cTextPiece));
}

// The formula fonts of the proof lines. Times New Roman is named by its metric twin, so the glyph
// tables the typesetter reads are those of the font that is drawn.
equation::TEquationSettings* NewFormulaSettings()
{
    equation::EquationFont text;
    text.family = QStringLiteral("Liberation Serif");
    text.size = 10;
    equation::EquationFont symbol = text;
    symbol.size = 8;
    symbol.italic = true;
    return new equation::TEquationSettings(symbol, text);
}

// A picture file named by the catalogue: a plain file name inside the shared images folder.
QImage CataloguePicture(const QString& aImageName)
{
    if (aImageName.isEmpty() || aImageName.contains(QLatin1Char('/')) ||
        aImageName.contains(QLatin1Char('\\')) || aImageName.startsWith(QLatin1Char('.')))
        return QImage();
    const QString path = QDir(model::GetImagesFolder()).filePath(aImageName);
    if (!QFileInfo(path).isFile())
        return QImage();
    return QImage(path);
}

} // namespace

TSkarvelReport::TSkarvelReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL)
    : FDrawParent1(aDrawParent1), FDrawParent2(aDrawParent2),
      FPrintDLL(aPrintDLL != nullptr ? aPrintDLL : ProgramPrintDLL())
{
    const std::unique_ptr<equation::TEquationSettings> settings(NewFormulaSettings());
    FFormel = std::make_unique<equation::TEquationViewer>(*settings);
}

TSkarvelReport::~TSkarvelReport() = default;

TPipeDataContainer* TSkarvelReport::PipeData() const
{
    return app::PipeData(FPrintDLL);
}

objectstore::TUniversalObject* TSkarvelReport::addHeading(const QString& aSubReport,
                                                          const QString& aComponent, const QString& aText)
{
    TPipeDataContainer* pipe = PipeData();
    if (pipe == nullptr)
        return nullptr;
    objectstore::TUniversalObject* subReport = pipe->AddSubReport(cCommon, aSubReport);
    if (!aComponent.isEmpty())
        pipe->SetStaticText(aComponent, aText);
    return subReport;
}

objectstore::TUniversalObject*
TSkarvelReport::addBlockHeading(const QString& aSubReport, const QString& aComponent, const QString& aText)
{
    TPipeDataContainer* pipe = PipeData();
    if (pipe == nullptr)
        return nullptr;
    const bool headingsOnly = pipe->CurrentContainer() != nullptr &&
                              pipe->ContainerSubReportCount() == pipe->ContainerHeadingCount();
    if (!headingsOnly)
        BeginBlock();
    objectstore::TUniversalObject* heading = addHeading(aSubReport, aComponent, aText);
    pipe->NoteContainerHeading();
    return heading;
}

objectstore::TUniversalObject* TSkarvelReport::AddH1(const QString& aText)
{
    return addBlockHeading(QStringLiteral("SubReport_H1"), QStringLiteral("H1_Text"), aText);
}

objectstore::TUniversalObject* TSkarvelReport::AddH2(const QString& aText)
{
    return addBlockHeading(QStringLiteral("SubReport_H2"), QStringLiteral("H2_Text"), aText);
}

void TSkarvelReport::BeginBlock()
{
    if (TPipeDataContainer* pipe = PipeData())
        pipe->OpenContainer();
}

void TSkarvelReport::EndBlock()
{
    if (TPipeDataContainer* pipe = PipeData())
        pipe->CloseContainer();
}

objectstore::TUniversalObject* TSkarvelReport::AddPictureSubReport(const QString& aSubReport)
{
    TPipeDataContainer* pipe = PipeData();
    if (pipe == nullptr)
        return nullptr;
    pipe->CloseContainer();
    return pipe->AddSubReport(cCommon, aSubReport);
}

objectstore::TUniversalObject* TSkarvelReport::AddH2Kursiv(const QString& aText)
{
    return addHeading(QStringLiteral("SubReport_H2Kursiv"), QStringLiteral("H2Kursiv_Text"), aText);
}

objectstore::TUniversalObject* TSkarvelReport::AddSpacer_5()
{
    return addHeading(QStringLiteral("SubReport_Spacer_5"), QString(), QString());
}

objectstore::TUniversalObject* TSkarvelReport::AddSpacer_10()
{
    return addHeading(QStringLiteral("SubReport_Spacer_10"), QString(), QString());
}

QImage TSkarvelReport::formulaPicture(const QString& aFormula) const
{
    // A step of the preparation, for the progress window's events; a report that was stopped is
    // thrown away whole, so its formulas are still made.
    ReportStep();
    // The constants of a formula are written with a decimal point; they print with the report's
    // separator, as its values do.
    const QString formula = LocalDecimals(aFormula);
    FFormel->Settings().SetFormula(formula);
    // A formula that does not read as written is printed as it was read (its plain text after a
    // syntax error): the log of the report says so.
    for (const QString& problem : FFormel->Renderer().Problems())
        qWarning("Report formula \"%s\": %s", qUtf8Printable(formula), qUtf8Printable(problem));
    QImage picture = FFormel->Renderer().CreateMetafilePicture();
    picture.setText(QLatin1String(cReportFormulaTextKey), formula);
    return picture;
}

void TSkarvelReport::AddNachweis(const QString& aText, const QString& aFormula)
{
    TPipeDataContainer* pipe = PipeData();
    if (pipe == nullptr)
        return;
    pipe->AddSubReport(cCommon, QStringLiteral("SubReport_Nachweise"));
    pipe->AddField(QStringLiteral("sr_Nachweise_Bezeichnung"), TFieldDataType::dtText);
    pipe->AddField(QStringLiteral("sr_Nachweise_Formel"), TFieldDataType::dtPicture);
    pipe->AddValues({aText});
    pipe->AddPictures(QStringLiteral("sr_Nachweise_Formel"), {formulaPicture(aFormula)});
}

void TSkarvelReport::AddNachweisDetailed(const QString& aText, const QString& aFormula,
                                         const QString& aReference)
{
    TPipeDataContainer* pipe = PipeData();
    if (pipe == nullptr)
        return;
    pipe->AddSubReport(cCommon, QStringLiteral("SubReport_NachweiseDetailed"));
    pipe->AddField(QStringLiteral("sr_NachweiseDetailed_Bezeichnung"), TFieldDataType::dtText);
    pipe->AddField(QStringLiteral("sr_NachweiseDetailed_Verweis"), TFieldDataType::dtText);
    pipe->AddField(QStringLiteral("sr_NachweiseDetailed_Formel"), TFieldDataType::dtPicture);
    pipe->AddValues({aText, aReference});
    pipe->AddPictures(QStringLiteral("sr_NachweiseDetailed_Formel"), {formulaPicture(aFormula)});
}

void TSkarvelReport::AddNachweisV2(const QString& aText, const engineering::TWert& aWert)
{
    const QString valueLine = FormatValueLine(aWert.FErgebnis, {aWert.FWert});
    if (!aWert.FFormel.isEmpty()) {
        AddNachweisDetailed(aText, aWert.FFormel, aWert.FNorm);
        AddNachweisDetailed(QString(), valueLine, QString());
    } else {
        AddNachweisDetailed(aText, valueLine, aWert.FNorm);
    }
}

void TSkarvelReport::AddNachweisLC2V2(const QString& aText, const engineering::TWertLC2& aWert)
{
    const QString valueLine = FormatValueLine(aWert.FErgebnis, {aWert.FWert[0], aWert.FWert[1]});
    if (!aWert.FFormel.isEmpty()) {
        AddNachweisDetailed(aText, aWert.FFormel, aWert.FNorm);
        AddNachweisDetailed(QString(), valueLine, QString());
    } else {
        AddNachweisDetailed(aText, valueLine, aWert.FNorm);
    }
}

QImage TSkarvelReport::SummaryImage(bool aAllProofsMet) const
{
    return ReportStatusImage(aAllProofsMet);
}

void TSkarvelReport::AddZusammenfassung(bool aAllProofsMet)
{
    TPipeDataContainer* pipe = PipeData();
    if (pipe == nullptr)
        return;
    pipe->OpenContainer();
    try {
        pipe->AddSubReport(cCommon, QStringLiteral("SubReport_Zusammenfassung"));
        pipe->SetStaticPicture(QStringLiteral("sr_Zusammenfassung_Image"), SummaryImage(aAllProofsMet));
        pipe->SetStaticText(QStringLiteral("sr_Zusammenfassung_Text"),
                            Text(aAllProofsMet ? cTextAllProofsMet : cTextProofNotMet));
        // A position whose values the project file did not hold as they are now: said beside the
        // result, as on the screen.
        const QString note = model::CurrentCorrectionNote();
        if (!note.isEmpty()) {
            pipe->AddSubReport(cCommon, QStringLiteral("SubReport_Hinweise"));
            pipe->AddField(QStringLiteral("sr_Hinweise_Aufzaehlungszeichen"), TFieldDataType::dtText);
            pipe->AddField(QStringLiteral("sr_Hinweise_Text"), TFieldDataType::dtText);
            pipe->AddValues({QStringLiteral("!"), note});
        }
    } catch (...) {
        pipe->CloseContainer();
        throw;
    }
    pipe->CloseContainer();
}

void TSkarvelReport::AddProjectInfo()
{
    if (model::dmSkarvel == nullptr || model::dmSkarvel->Project() == nullptr)
        return;
    const model::TSkarvelProjectInfo& info = model::dmSkarvel->Project()->ProjectInfo();
    if (!info.Print())
        return;
    TPipeDataContainer* pipe = PipeData();
    if (pipe == nullptr)
        return;
    AddH1(Text(cTextProjectInformation));
    pipe->AddModule(cCommon);
    pipe->AddSubReport(QStringLiteral("SubReport_Eingaben"));
    pipe->AddField(QStringLiteral("sr_Eingaben_Links"), TFieldDataType::dtText);
    pipe->AddField(QStringLiteral("sr_Eingaben_Rechts"), TFieldDataType::dtText);
    const std::pair<std::int32_t, const QString*> rows[] = {
        {20000125, &info.FBauvorhaben}, {20000126, &info.FPlaner}, {20000127, &info.FAnschrift},
        {20000128, &info.FTelefon},     {20000129, &info.FFax},    {20000130, &info.FEMail},
        {20000131, &info.FBemerkungen}};
    for (const auto& [label, text] : rows) {
        if (!text->isEmpty())
            pipe->AddValues({Text(label), *text});
    }
    AddSpacer_10();
}

void TSkarvelReport::addProductInfo(const QStringList& aRow, const QString& aImageName)
{
    TPipeDataContainer* pipe = PipeData();
    if (pipe == nullptr)
        return;
    // The caption and value pairs in order; a pair without a value (a product line without its
    // description) is left out and the pairs below it move up.
    QStringList cells;
    for (qsizetype i = 0; i + 1 < aRow.size(); i += 2)
        if (!aRow[i + 1].trimmed().isEmpty())
            cells << aRow[i] << aRow[i + 1];
    pipe->AddModule(cCommon);
    pipe->AddSubReport(QStringLiteral("SubReport_Produktinfo"));
    const qsizetype rows = std::min<qsizetype>(cells.size() / 2, cProductInfoRows);
    for (qsizetype row = 1; row <= rows; ++row) {
        for (int column = 1; column <= 2; ++column)
            pipe->AddField(QStringLiteral("sr_Produktinfo_%1_%2").arg(row).arg(column),
                           TFieldDataType::dtText);
    }
    const QString picture = QStringLiteral("sr_Produktinfo_Bild");
    pipe->AddField(picture, TFieldDataType::dtPicture);
    pipe->AddValues(cells.mid(0, rows * 2));
    const QImage image = CataloguePicture(aImageName);
    if (!image.isNull())
        pipe->AddPictures(picture, {image});
}

void TSkarvelReport::AddProductInfoScrew(const model::TScrew& aScrew, const model::TScrewArticle& aArticle,
                                         int aCount)
{
    QStringList row{Text(cTextDescription),
                    TdmBranding::GetScrewName(aScrew),
                    Text(cTextType),
                    QStringLiteral("%1 / %2 / %3")
                        .arg(TdmBranding::GetScrewNameShort(aScrew), model::ScrewHeadTypeToStr(aScrew),
                             model::ScrewDriveTypeToStr(aScrew)),
                    QString(),
                    QStringLiteral("%1 / %2").arg(model::ScrewThreadTypeToStr(aScrew),
                                                  model::ScrewMaterialSurfaceTypeToStr(aScrew)),
                    QStringLiteral("%1 / %2").arg(Text(cTextDiameter), Text(cTextLength)),
                    TdmBranding::GetSchraubeUndArtikel(aScrew, aArticle),
                    Text(cTextOverallNumber),
                    FastenerCount(aCount, cTextScrew, cTextScrews)};
    row << Text(cTextArticleNumber) << ArticleWithPackages(aArticle.ArticleNumber(), aArticle.Packages());
    addProductInfo(row, aScrew.ImageBmp());
}

void TSkarvelReport::AddProductInfoNail(const model::TNail& aNail, const model::TNailArticle& aArticle,
                                        int aCount)
{
    QStringList row{
        Text(cTextDescription),
        TdmBranding::GetNailName(aNail),
        Text(cTextType),
        QStringLiteral("%1 / %2").arg(TdmBranding::GetNailNameShort(aNail), model::NailHeadTypeToStr(aNail)),
        QString(),
        QStringLiteral("%1 / %2").arg(model::NailThreadTypeToStr(aNail),
                                      model::NailMaterialSurfaceTypeToStr(aNail)),
        QStringLiteral("%1 / %2").arg(Text(cTextDiameter), Text(cTextLength)),
        TdmBranding::GetNailAndArticle(aNail, aArticle),
        Text(cTextOverallNumber),
        FastenerCount(aCount, cTextNail, cTextNails)};
    row << Text(cTextArticleNumber) << ArticleWithPackages(aArticle.ArticleNumber(), aArticle.Packages());
    addProductInfo(row, aNail.ImageBmp());
}

} // namespace app
