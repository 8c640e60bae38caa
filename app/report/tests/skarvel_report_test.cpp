// The report writer base: the sub-reports of its builders, the product block, the summary's
// container, the standards texts and the approval texts.
#include "app/report/skarvel_report.h"

#include "app/frame/dm_branding.h"
#include "app/report/pipe_data_container.h"
#include "app/report/tests/report_tree.h"
#include "app/tests/gui_fixture.h"
#include "app/tests/scoped_locale.h"
#include "engineering/timber/design_factors.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/nail_list.h"
#include "model/catalogue/screw.h"
#include "model/catalogue/screw_list.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/positions/result_list.h"
#include "model/project/skarvel_project.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <stdexcept>

namespace app {
namespace {

using testing::Child;
using testing::ChildNamed;
using testing::Names;
using testing::PictureOf;
using testing::PropertyIds;
using testing::TextOf;

// A writer over a binding of its own, whose library does not exist: the tree is built, never sent.
class ReportWriter : public testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
        binding = std::make_unique<model::TPrintDLL>(dir.path() + "/kw.print.so");
        writer = std::make_unique<TSkarvelReport>(nullptr, nullptr, binding.get());
    }
    void TearDown() override
    {
        writer.reset();
        binding.reset();
        model::GlobalResources.reset();
        FrameTest::TearDown();
    }

    std::unique_ptr<objectstore::TUniversalList> tree() const
    {
        return binding->PipeDataList() != nullptr ? testing::ReadBack(*binding->PipeDataList())
                                                  : std::make_unique<objectstore::TUniversalList>();
    }
    // The names of the sub-reports in order, one per module object.
    static QStringList subReports(const objectstore::TUniversalList& aTree)
    {
        QStringList names;
        for (int i = 0; i < aTree.Count(); ++i)
            names << Names(aTree.Get(i)->ChildList());
        return names;
    }
    // The same with the sub-reports of each container (block) in brackets.
    static QStringList layout(const objectstore::TUniversalList& aTree)
    {
        QStringList entries;
        for (int i = 0; i < aTree.Count(); ++i) {
            const objectstore::TUniversalObject* first = Child(aTree.Get(i), 0);
            if (first != nullptr && first->Name() == QLatin1String("SubReport_Container"))
                entries << QStringLiteral("[%1]").arg(subReports(*first->ChildList()).join(QLatin1Char(' ')));
            else
                entries << Names(aTree.Get(i)->ChildList());
        }
        return entries;
    }
    static model::TSkarvelProjectInfo& info() { return model::dmSkarvel->Project()->ProjectInfo(); }

    QTemporaryDir dir;
    std::unique_ptr<model::TPrintDLL> binding;
    std::unique_ptr<TSkarvelReport> writer;
};

// Headings begin blocks (containers the library keeps on one page); what follows a heading joins its
// block up to the next heading, the end of the block or a picture.
TEST_F(ReportWriter, HeadingsBeginBlocksThatTheirRowsAndRemarksJoin)
{
    writer->AddH1(QStringLiteral("Loads"));
    writer->AddH2(QStringLiteral("Wind"));
    writer->AddNachweis(QStringLiteral("Wind load"), QStringLiteral("w\\;=\\;0.5"));
    writer->AddSpacer_5();
    writer->AddH2Kursiv(QStringLiteral("Reinforcement is necessary!"));
    writer->AddH2(QStringLiteral("Snow"));
    writer->AddNachweis(QString(), QStringLiteral("s\\;=\\;1.0"));
    writer->AddPictureSubReport(QStringLiteral("SubReport_GraphicH100"));
    writer->AddSpacer_5();
    writer->AddH2(QStringLiteral("Spacings"));
    writer->EndBlock();
    writer->AddSpacer_10();
    EXPECT_EQ(writer->PipeData()->CurrentContainer(), nullptr);
    const auto t = tree();
    EXPECT_EQ(layout(*t), QStringList({"[SubReport_H1 SubReport_H2 SubReport_Nachweise SubReport_Spacer_5 "
                                       "SubReport_H2Kursiv]",
                                       "[SubReport_H2 SubReport_Nachweise]", "SubReport_GraphicH100",
                                       "SubReport_Spacer_5", "[SubReport_H2]", "SubReport_Spacer_10"}));
    const objectstore::TUniversalObject* h1 = Child(Child(Child(t->Get(0), 0), 0), 0);
    EXPECT_EQ(TextOf(ChildNamed(h1, "StaticKeys"), 0), "H1_Text");
    EXPECT_EQ(TextOf(ChildNamed(h1, "StaticValues"), 0), "Loads");

    // A block begun without a heading takes the heading that follows it.
    binding->DiscardData();
    writer->BeginBlock();
    writer->AddH2(QStringLiteral("Notes"));
    writer->AddSpacer_5();
    writer->AddH1(QStringLiteral("Proofs"));
    EXPECT_EQ(layout(*tree()), QStringList({"[SubReport_H2 SubReport_Spacer_5]", "[SubReport_H1]"}));
}

TEST_F(ReportWriter, ValueWithGeneralFormulaGivesTwoLines)
{
    engineering::TWert wert;
    wert.FWert = 1.2345;
    wert.FNorm = QStringLiteral("EN 1995-1-1\r\n8.7.2 (8.38)");
    wert.FFormel = QStringLiteral(R"(F_{ax,Rk}\;=\;n_{ef}\;f_{ax,k}\;d\;l_{ef}\;k_d)");
    wert.FErgebnis = QStringLiteral(R"(F_{ax,Rk}\;=\;%.2f\;kN)");
    writer->AddNachweisV2(QStringLiteral("Withdrawal capacity"), wert);
    // Without a general formula: one line with the numbers and the reference.
    wert.FFormel.clear();
    writer->AddNachweisV2(QStringLiteral("Withdrawal capacity"), wert);

    const auto t = tree();
    ASSERT_EQ(subReports(*t), QStringList(3, QStringLiteral("SubReport_NachweiseDetailed")));
    const QStringList fields{"sr_NachweiseDetailed_Bezeichnung", "sr_NachweiseDetailed_Verweis",
                             "sr_NachweiseDetailed_Formel"};
    struct Line
    {
        QString text;
        QString reference;
    };
    const Line lines[] = {{"Withdrawal capacity", wert.FNorm}, {"", ""}, {"Withdrawal capacity", wert.FNorm}};
    for (int i = 0; i < 3; ++i) {
        const objectstore::TUniversalObject* subReport = Child(t->Get(i), 0);
        ASSERT_EQ(Names(subReport->ChildList()), fields) << i;
        EXPECT_EQ(TextOf(Child(subReport, 0), 0), lines[i].text) << i;
        EXPECT_EQ(TextOf(Child(subReport, 1), 0), lines[i].reference) << i;
        const auto formula = PictureOf(Child(subReport, 2), 0);
        ASSERT_TRUE(formula) << i;
        // The typeset formula at print resolution: 288 pixels per inch.
        EXPECT_EQ(testing::Decoded(*formula).dotsPerMeterX(), 11339) << i;
    }
}

// A formula that does not read as written prints as it was read; the report's log says why.
TEST_F(ReportWriter, FormulaThatDoesNotReadAsWrittenIsLogged)
{
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType aType, const QMessageLogContext&, const QString& aMessage) {
            if (aType == QtWarningMsg)
                logged << aMessage;
        });
    writer->AddNachweis(QStringLiteral("Inclination"), QStringLiteral("\\alpha = 45°"));
    writer->AddNachweis(QStringLiteral("Withdrawal"), QStringLiteral("\\frac{F_{ax,Ed}}{F_{ax,Rd}"));
    writer->AddNachweis(QStringLiteral("Shear"), QStringLiteral("\\frac{F_{v,Ed}}{F_{v,Rd}}"));
    qInstallMessageHandler(previous);
    ASSERT_EQ(logged.size(), 2) << logged.join('\n').toStdString();
    EXPECT_TRUE(logged[0].startsWith(QStringLiteral("Report formula \"\\alpha = 45°\": Parsing: Error: "
                                                    "Syntax Error at Position")))
        << logged[0].toStdString();
    EXPECT_EQ(logged[1],
              QStringLiteral("Report formula \"\\frac{F_{ax,Ed}}{F_{ax,Rd}\": Parsing: Warning: "
                             "\"{\" is not closed: the formula ends inside it (after \"F_{ax,Rd}\")"));
    // Every line still has its picture.
    const auto t = tree();
    ASSERT_EQ(subReports(*t), QStringList(3, QStringLiteral("SubReport_Nachweise")));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(PictureOf(ChildNamed(Child(t->Get(i), 0), "sr_Nachweise_Formel"), 0)) << i;
}

// A formula's picture carries its markup; the constants it is written with (a decimal point) take the
// program's decimal separator, as the values of the report do, and points of the markup stay.
TEST_F(ReportWriter, FormulaPictureCarriesItsMarkupWithTheReportsDecimals)
{
    const struct
    {
        QLocale locale;
        const char* printed;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "τ\\;=\\;{0.5*V/b}\\;=\\;1.25.\\;x.y"},
        {QLocale(QLocale::German, QLocale::Germany), "τ\\;=\\;{0,5*V/b}\\;=\\;1,25.\\;x.y"},
    };
    for (const auto& c : cases) {
        const testing::ScopedUserLocale locale(c.locale);
        binding->DiscardData();
        writer->AddNachweis(QStringLiteral("Shear"),
                            QString::fromUtf8("τ\\;=\\;{0.5*V/b}\\;=\\;1.25.\\;x.y"));
        const auto t = tree();
        const auto picture = PictureOf(ChildNamed(Child(t->Get(0), 0), "sr_Nachweise_Formel"), 0);
        ASSERT_TRUE(picture);
        EXPECT_EQ(testing::Decoded(*picture).text(QLatin1String(cReportFormulaTextKey)),
                  QString::fromUtf8(c.printed))
            << c.locale.name().toStdString();
    }
}

TEST_F(ReportWriter, ProjectInformationPrintsOnlyItsTexts)
{
    info().InitDefaultValues();
    writer->AddProjectInfo();
    EXPECT_EQ(binding->PipeDataList(), nullptr);

    info().FPlaner = QStringLiteral("A. Engineer");
    writer->AddProjectInfo();
    const auto t = tree();
    ASSERT_EQ(layout(*t), QStringList({"[SubReport_H1 SubReport_Eingaben SubReport_Spacer_10]"}));
    const objectstore::TUniversalList& block = *Child(t->Get(0), 0)->ChildList();
    EXPECT_EQ(TextOf(ChildNamed(Child(block.Get(0), 0), "StaticValues"), 0), "Project information");
    const objectstore::TUniversalObject* rows = Child(block.Get(1), 0);
    ASSERT_EQ(Names(rows->ChildList()), QStringList({"sr_Eingaben_Links", "sr_Eingaben_Rechts"}));
    EXPECT_EQ(PropertyIds(Child(rows, 0)), QList<std::int32_t>({-1, 0}));
    EXPECT_EQ(TextOf(Child(rows, 0), 0), "Engineer");
    EXPECT_EQ(TextOf(Child(rows, 1), 0), "A. Engineer");
}

// The caption and value rows of the product block; a row without a value is left out and those below
// it move up.
TEST_F(ReportWriter, ProductBlockCountsArticleNumberAndNoEmptyRow)
{
    model::TScrewList& screws = *model::dmSkarvel->ScrewList();
    model::TScrew& screw = *screws.NewScrew();
    screw.SetName(QStringLiteral("VYX FT"));
    screw.SetDiameterOuterThread(8);
    model::TScrewArticle& article = *model::dmSkarvel->ScrewArticleList()->NewArticle();
    article.SetLength(240);
    article.SetArticleNumber(QStringLiteral("VYX-8240"));
    article.SetPackages(QStringLiteral("50"));
    writer->AddProductInfoScrew(screw, article, 1);
    writer->AddProductInfoScrew(screw, article, 12);
    article.SetArticleNumber(QString());
    writer->AddProductInfoScrew(screw, article, 12);
    // A count the design could not compute, and an article without package size.
    article.SetArticleNumber(QStringLiteral("VYX-8240"));
    article.SetPackages(QString());
    writer->AddProductInfoScrew(screw, article, model::cAnzahlNichtBerechenbar);
    // A product line with a description: its row leads.
    screw.SetScrewType(engineering::TScrewType::ScrewLine_B);
    writer->AddProductInfoScrew(screw, article, 2);

    const auto t = tree();
    ASSERT_EQ(subReports(*t), QStringList(5, QStringLiteral("SubReport_Produktinfo")));
    const auto rows = [&](int aBlock) {
        QStringList texts;
        for (int row = 1; row <= 7; ++row) {
            const objectstore::TUniversalObject* block = Child(t->Get(aBlock), 0);
            const auto caption = TextOf(ChildNamed(block, QStringLiteral("sr_Produktinfo_%1_1").arg(row)), 0);
            const auto value = TextOf(ChildNamed(block, QStringLiteral("sr_Produktinfo_%1_2").arg(row)), 0);
            if (caption || value)
                texts << QStringLiteral("%1 = %2").arg(caption.value_or("?"), value.value_or("?"));
        }
        return texts;
    };
    // The generic line A has no description: no "Description" row without a value.
    EXPECT_EQ(rows(0), QStringList({"Type = VYX FT / Countersunk head / I-Star",
                                    " = Fully threaded / Steel, zinc plated",
                                    QString::fromUtf8("Diameter / Length = Ø 8.0 x 240 mm "),
                                    "Overall number = 1 Screw", "Article number = VYX-8240 (50 Piece)"}))
        << rows(0).join('\n').toStdString();
    EXPECT_EQ(rows(1).value(3), "Overall number = 12 Screws");
    EXPECT_EQ(rows(2).size(), 4);
    EXPECT_EQ(rows(3).value(3), "Overall number = not computable");
    EXPECT_EQ(rows(3).value(4), "Article number = VYX-8240");
    EXPECT_EQ(rows(4).value(0), "Description = Vyx Torlun");
    EXPECT_EQ(rows(4).size(), 6);
    const QStringList withoutNumber = Names(Child(t->Get(2), 0)->ChildList());
    EXPECT_EQ(withoutNumber.size(), 9);
    EXPECT_EQ(withoutNumber.last(), "sr_Produktinfo_Bild");
    // The catalogue names no picture: the picture field stays empty.
    EXPECT_EQ(PropertyIds(ChildNamed(Child(t->Get(2), 0), "sr_Produktinfo_Bild")), QList<std::int32_t>{-1});

    model::TNail& nail = *model::dmSkarvel->NailList()->NewNail();
    nail.SetName(QStringLiteral("VYX RN"));
    model::TNailArticle& nailArticle = *model::dmSkarvel->NailArticleList()->NewArticle();
    nailArticle.SetArticleNumber(QStringLiteral("RN-460"));
    writer->AddProductInfoNail(nail, nailArticle, 1);
    writer->AddProductInfoNail(nail, nailArticle, model::cAnzahlNichtBerechenbar);
    const auto withNail = tree();
    const auto nailField = [&](int aBlock, const char* aName) {
        return TextOf(ChildNamed(Child(withNail->Get(aBlock), 0), QString::fromLatin1(aName)), 0);
    };
    // A nail's name leads; a nail article without packaging text: the number alone.
    EXPECT_TRUE(nailField(5, "sr_Produktinfo_1_2")->startsWith("VYX RN"));
    EXPECT_EQ(nailField(5, "sr_Produktinfo_5_2"), "1 Nail");
    EXPECT_EQ(nailField(5, "sr_Produktinfo_6_2"), "RN-460");
    EXPECT_EQ(nailField(6, "sr_Produktinfo_5_2"), "not computable");
}

// The product document of nails: "DoP" with the declaration's name, each once; none without one.
TEST_F(ReportWriter, ProductDocumentOfNailsOnlyWithItsDeclaration)
{
    model::TNail& named = *model::dmSkarvel->NailList()->NewNail();
    named.SetDoP(QStringLiteral("DoP_RN4.pdf"));
    model::TNail& other = *model::dmSkarvel->NailList()->NewNail();
    other.SetDoP(QStringLiteral("DoP_RN6.pdf"));
    model::TNail& unnamed = *model::dmSkarvel->NailList()->NewNail();
    EXPECT_EQ(TSkarvelReport::GetStandardsProduct(&named), "DoP DoP_RN4");
    EXPECT_EQ(TSkarvelReport::GetStandardsProduct(&named, &named), "DoP DoP_RN4");
    EXPECT_EQ(TSkarvelReport::GetStandardsProduct(&named, &other), "DoP DoP_RN4, DoP DoP_RN6");
    EXPECT_EQ(TSkarvelReport::GetStandardsProduct(&unnamed, &other), "DoP DoP_RN6");
    EXPECT_EQ(TSkarvelReport::GetStandardsProduct(&unnamed), "");
    EXPECT_EQ(TSkarvelReport::GetStandardsProduct(nullptr), "");
}

class ThrowingSummary : public TSkarvelReport
{
public:
    using TSkarvelReport::TSkarvelReport;

protected:
    QImage SummaryImage(bool) const override { throw std::runtime_error("no picture"); }
};

TEST_F(ReportWriter, SummarySitsInAContainerThatIsAlwaysClosed)
{
    writer->AddZusammenfassung(true);
    EXPECT_EQ(writer->PipeData()->CurrentContainer(), nullptr);
    const auto t = tree();
    ASSERT_EQ(Names(t.get()), QStringList{"Common"});
    const objectstore::TUniversalObject* container = Child(t->Get(0), 0);
    ASSERT_EQ(container->Name(), "SubReport_Container");
    const objectstore::TUniversalObject* summary = Child(Child(container, 0), 0);
    ASSERT_EQ(summary->Name(), "SubReport_Zusammenfassung");
    EXPECT_EQ(TextOf(ChildNamed(summary, "StaticKeys"), 0), "sr_Zusammenfassung_Image");
    EXPECT_EQ(TextOf(ChildNamed(summary, "StaticValues"), 1), "All proofs fulfilled!");

    ThrowingSummary failing(nullptr, nullptr, binding.get());
    EXPECT_THROW(failing.AddZusammenfassung(false), std::runtime_error);
    EXPECT_EQ(failing.PipeData()->CurrentContainer(), nullptr);
}

// Every text below the object, in order.
QStringList textsBelow(const objectstore::TUniversalObject* aObject)
{
    QStringList texts;
    for (const std::int32_t id : PropertyIds(aObject))
        if (const std::optional<QString> text = TextOf(aObject, id))
            texts << *text;
    const objectstore::TUniversalList* children = aObject->ChildList();
    for (int i = 0; children != nullptr && i < children->Count(); ++i)
        texts << textsBelow(children->Get(i));
    return texts;
}

// The summary of a position whose values the project file held otherwise says so beside the result.
TEST_F(ReportWriter, TheSummaryOfAPositionWithCorrectedValuesSaysSo)
{
    const QString file = dir.filePath(QStringLiteral("corrected.vyx"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(
        R"({"@SkarvelProject":{"FPositions":[{"@Type":"AKClasses.TAKPosition","FTraeger":{"FBreite":"abc"}}]}})");
    out.close();
    ASSERT_EQ(model::dmSkarvel->Project()->LoadFromFile(file), model::lpSuccess);
    writer->AddZusammenfassung(true);
    const auto t = tree();
    ASSERT_EQ(Names(t.get()), QStringList{"Common"});
    const objectstore::TUniversalObject* container = Child(t->Get(0), 0);
    ASSERT_EQ(container->Name(), "SubReport_Container");
    const QStringList texts = textsBelow(container);
    EXPECT_TRUE(texts.contains(QStringLiteral("All proofs fulfilled!")));
    // The field named as its page names it.
    EXPECT_EQ(texts.filter(QStringLiteral("Beam – Width [FBreite]")).size(), 1)
        << texts.join(u'|').toStdString();
    EXPECT_EQ(Names(Child(container, 1)->ChildList()), QStringList{"SubReport_Hinweise"});

    // A position read cleanly: the summary alone.
    model::dmSkarvel->Project()->SetCurrentPosition(model::dmSkarvel->Project()->Positions().NewAKPosition());
    model::TPrintDLL otherBinding(dir.path() + "/other.so");
    TSkarvelReport clean(nullptr, nullptr, &otherBinding);
    clean.AddZusammenfassung(true);
    const auto cleanTree = testing::ReadBack(*otherBinding.PipeDataList());
    EXPECT_TRUE(textsBelow(Child(cleanTree->Get(0), 0)).filter(QStringLiteral("FBreite")).isEmpty());
    EXPECT_EQ(Child(cleanTree->Get(0), 0)->ChildList()->Count(), 1);
}

TEST(SkarvelReportTexts, StandardsPerDesignCode)
{
    EXPECT_EQ(TSkarvelReport::GetStandardsLoads(engineering::tcdEC_FR, true, true),
              "EN 1991-1-3 (2010-12), NF EN 1991-1-3/NA (2007-05), EN 1991-1-4 (2010-12), NF EN 1991-1-4/NA "
              "(2008-03)");
    EXPECT_EQ(TSkarvelReport::GetStandardsLoads(engineering::tcdEC_FR, false, true),
              "EN 1991-1-4 (2010-12), NF EN 1991-1-4/NA (2008-03)");
    EXPECT_EQ(TSkarvelReport::GetStandardsLoads(engineering::tcdEC_FR, true, false),
              "EN 1991-1-3 (2010-12), NF EN 1991-1-3/NA (2007-05)");
    EXPECT_EQ(TSkarvelReport::GetStandardsBasis(engineering::tcdEC_IT),
              "EN 1990 (2010-12), UNI EN 1990 NA (2010-09)");
    EXPECT_EQ(
        TSkarvelReport::GetStandardsTimber(engineering::tcdEC_AT),
        QString::fromUtf8("EN 1995-1-1 (2010-12), EN 1995-1-1/A2 (2014-07), ÖNORM B 1995-1-1 (2010-08)"));
    EXPECT_EQ(TSkarvelReport::GetStandardsTimber(engineering::tcdEC_CZ), "");
    // The strength classes are those of EN 338:2016 (DIN EN 338:2016-07), the edition the design
    // library cites beside every density and strength.
    EXPECT_EQ(TSkarvelReport::GetStandardsMaterials(), "EN 338 (2016-07), EN 14080 (2013-09)");
    EXPECT_TRUE(engineering::DesignFactors::GetMaterialienVerweis(true).startsWith(
        QStringLiteral("EN 338 (2016-07)")));
}

TEST_F(ReportWriter, AssessmentJoinsOnlyExistingTexts)
{
    model::TScrewList& screws = *model::dmSkarvel->ScrewList();
    const auto add = [&](engineering::TScrewType aLine) {
        model::TScrew* screw = screws.NewScrew();
        screw->NewGUID();
        screw->SetScrewType(aLine);
        return screw->GUID();
    };
    const QString a = add(engineering::TScrewType::ScrewLine_A);
    const QString a2 = add(engineering::TScrewType::ScrewLine_A);
    const QString b = add(engineering::TScrewType::ScrewLine_B);
    const QString d = add(engineering::TScrewType::ScrewLine_D);
    // The shipped brand file names no assessment: two lines get one here.
    const TBrandConfig saved = BrandConfig();
    TBrandConfig config = saved;
    config.Assessments = {QStringLiteral("ETA-11/0101"), QStringLiteral("ETA-11/0102"), QString()};
    SetBrandConfig(config);
    const QString textA = QStringLiteral("ETA-11/0101");
    const QString textB = QStringLiteral("ETA-11/0102");
    EXPECT_EQ(TSkarvelReport::GetAssessmentText(a), textA);
    EXPECT_EQ(TSkarvelReport::GetAssessmentText(a, a2), textA);
    EXPECT_EQ(TSkarvelReport::GetAssessmentText(a, b), textA + ", " + textB);
    EXPECT_EQ(TSkarvelReport::GetAssessmentText(a, d), textA);
    EXPECT_EQ(TSkarvelReport::GetAssessmentText(d, b), textB);
    EXPECT_EQ(TSkarvelReport::GetAssessmentText(d, d), "");
    SetBrandConfig(saved);
}

} // namespace
} // namespace app
