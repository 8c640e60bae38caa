// The content of the general connection report: the pipe data of a position designed over the
// shipped catalogue, read back and written out as text with the formulas as their markup: the
// spacing rows by screw count, the blocks of the proofs that apply by plate material, load and
// alignment, the design loads, the screws of both plates, and the summary and notes of an
// implausible result.
#include "calculation/testsupport/fixture_catalogue.h"
#include "model/catalogue/screw.h"
#include "modules/connection/calc/al_calculation.h"
#include "modules/connection/calc/al_messages.h"
#include "modules/connection/report/al_report.h"
#include "modules/connection/report/tests/al_report_fixture.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace modules::connection {
namespace {

using ALReportContent = testing::ALReportContentOf<model::TALPosition, TALReport, TALCalculation>;

TEST_F(ALReportContent, SpacingRowsByScrewCountAndEdgeDistances)
{
    model::al::TALResult& r = design();
    // One screw each way with equal edge distances: one row along and one across the plate.
    r.AnzahlSchrauben_n0Sl = 1;
    r.AnzahlSchrauben_n90Sl = 1;
    r.Abstand_a_E0Sll = r.Abstand_a_E0Slr = 300;
    r.Abstand_a_E90Slo = r.Abstand_a_E90Slu = 80;
    EXPECT_EQ(spacingRows(content()),
              (QStringList{"Distances ¦ Edge distance in fibre direction ¦ 300 mm ",
                           " ¦ Edge distance perpendicular to fibre direction ¦ 80 mm "}));
    // Three by two with unequal ends: all six rows.
    r.AnzahlSchrauben_n0Sl = 3;
    r.AnzahlSchrauben_n90Sl = 2;
    r.Abstand_a_S0Sl = 180;
    r.Abstand_a_E0Slr = 110;
    r.Abstand_a_S90Sl = 70;
    r.Abstand_a_E90Slu = 45;
    EXPECT_EQ(spacingRows(content()),
              (QStringList{"Distances ¦ Edge distance in fibre direction ¦ 300 mm ",
                           " ¦ Screw distance in fibre direction ¦ 180 mm ",
                           " ¦ Edge distance in fibre direction ¦ 110 mm ",
                           " ¦ Edge distance perpendicular to fibre direction ¦ 80 mm ",
                           " ¦ Screw distance perpendicular to fibre direction ¦ 70 mm ",
                           " ¦ Edge distance perpendicular to fibre direction ¦ 45 mm "}));
}

// A full-thread screw with a countersunk head in timber plates: its thread in the plate and its head
// each hold it on the plate's side, and the calculation takes the better. The report prints one
// block for that side, with the resistance and the utilisations that the verdict takes, and none of
// the two parts' own utilisations.
TEST_F(ALReportContent, ThreadInThePlateAndHeadShareOneBlockOfTheBetter)
{
    calculation::testing::FixtureCatalogue fx;
    fx.fullThread->SetHeadType(engineering::TFastenerHeadType::Countersunk);
    design(fx.catalogue());
    model::al::TALResult* chosen = nullptr;
    for (model::al::TALResult* r : position->ResultList())
        if (r->Screw == fx.fullThread && r->Article->Length() == 240)
            chosen = r;
    ASSERT_NE(chosen, nullptr);
    position->SetCurrentResult(chosen);
    const model::al::TNachweisSchrauben& p = chosen->FNachweise.FSchrauben;
    ASSERT_TRUE(p.FHerausziehenSeitenlaschen.FNachweisGefuehrt && p.FKopfdurchzug.FNachweisGefuehrt);
    const QStringList lines = content();
    const QString heading = QStringLiteral("H2_Text = %1 / %2")
                                .arg(model::GetLanguageText(20000781), model::GetLanguageText(20000359));
    EXPECT_TRUE(has(lines, heading));
    QStringList eta;
    QStringList resistance;
    for (int lc = 0; lc < 2; ++lc) {
        const double plate = p.FHerausziehenSeitenlaschen.FAuslastung[size_t(lc)];
        const double head = p.FKopfdurchzug.FAuslastung[size_t(lc)];
        eta << QString::number(std::min(plate, head), 'f', 2);
        resistance << QString::number(head < plate ? p.FKopfdurchzug.FF_axalphaRd[size_t(lc)]
                                                   : p.FHerausziehenSeitenlaschen.FF_axalphaRd[size_t(lc)],
                                      'f', 2);
    }
    const QString etaLine =
        QString::fromUtf8("η_1\\;\\;=\\;\\;%1\\;%\\quad\\|\\quadη_2\\;\\;=\\;\\;%2\\;%").arg(eta[0], eta[1]);
    const QString resistanceLine =
        QStringLiteral("F_{ax,Rd,1}\\;\\;=\\;\\;%1\\;kN\\quad\\|\\quadF_{ax,Rd,2}\\;\\;=\\;\\;%2\\;kN")
            .arg(resistance[0], resistance[1]);
    const qsizetype at = lines.indexOf(
        QRegularExpression(QStringLiteral("^ *") + QRegularExpression::escape(heading) + QLatin1Char('$')));
    ASSERT_GE(at, 0);
    QStringList block;
    for (qsizetype i = at + 1; i < lines.size() && !lines[i].contains(QLatin1String("H2_Text")); ++i)
        block << lines[i];
    EXPECT_TRUE(has(block, resistanceLine)) << block.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(has(block, etaLine)) << block.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(has(block, QString::fromUtf8("η\\;\\;=\\;\\;(N_{d}/F_{ax,Rd})*100\\;%")));
    EXPECT_EQ(block.filter(QString::fromUtf8("η_1")).size(), 1);
}

TEST_F(ALReportContent, ProofBlocksThatApplyByPlateLoadAndAlignment)
{
    const std::int32_t withdrawalBeam = 20000780, withdrawalPlate = 20000781, head = 20000359,
                       tension = 20000295, shear = 20000790, combined = 20000792;
    // The default: timber plate, straight screws, a permanent Y load of 1 kN alone: N_d,1 =
    // 1.35 x 1 = 1.35 kN, the tension blocks only.
    design();
    QStringList lines = content();
    EXPECT_TRUE(has(lines, QString::fromUtf8("N_{d,1}\\;\\;=\\;\\;γ_G*G_{k,y}\\;\\;=\\;\\;1.35\\;kN")));
    for (const std::int32_t id : {withdrawalBeam, withdrawalPlate, tension})
        EXPECT_TRUE(hasText(lines, id)) << id;
    for (const std::int32_t id : {shear, combined})
        EXPECT_FALSE(hasText(lines, id)) << id;
    EXPECT_TRUE(has(lines, QStringLiteral("Strength class: C24")));

    // An X load as well: shearing, the tensile check under the in-plane force and the interaction,
    // with the formulas of what the calculation computes.
    position->Belastung().FStaendigeLastX = 1;
    design();
    lines = content();
    for (const std::int32_t id : {withdrawalBeam, tension, shear, combined})
        EXPECT_TRUE(hasText(lines, id)) << id;
    EXPECT_TRUE(has(lines, QString::fromUtf8("η\\;\\;=\\;\\;(V_{d}/{n_{ef}*F_{v,Rd}})*100\\;%")));
    EXPECT_TRUE(has(lines, QString::fromUtf8("η\\;\\;=\\;\\;(V_{d}/F_{t,Rd})*100\\;%")));
    EXPECT_TRUE(has(lines, QString::fromUtf8("η\\;\\;=\\;\\;(N_{d}/F_{t,Rd})*100\\;%")));
    EXPECT_TRUE(has(lines, QString::fromUtf8(
                               "η\\;\\;=\\;\\;((N_{d}/{F_{ax,Rd}})^2+(V_{d}/{n_{ef}*F_{v,Rd}})^2)*100\\;%")));
    // The horizontal plate's X load asks for the separate proof of transverse tension.
    EXPECT_TRUE(hasText(lines, 20000783));
    // The shear utilisation checked by hand from what the block prints: V_d = 1.35 kN in both load
    // cases against n_ef F_v,Rd of each.
    // The value of aSymbol on the first line from aFrom on that prints it, and that line's index.
    const auto printed = [&lines](const QString& aSymbol, qsizetype aFrom = 0) {
        static const QRegularExpression number(QStringLiteral(R"(=\\;\\;(\d+\.\d+))"));
        for (qsizetype i = aFrom; i < lines.size(); ++i)
            if (const qsizetype at = lines[i].indexOf(aSymbol + QStringLiteral("\\;\\;=")); at >= 0)
                return std::pair{number.match(lines[i], at).captured(1).toDouble(), i};
        return std::pair{-1.0, lines.size()};
    };
    const qsizetype shearHeading = headingAt(lines, model::GetLanguageText(shear));
    ASSERT_GE(shearHeading, 0);
    const auto [n_ef, shearLine] = printed(QStringLiteral("n_{ef}"), shearHeading);
    ASSERT_GT(n_ef, 0);
    for (const char* lc : {"1", "2"}) {
        const double resistance =
            printed(QStringLiteral("F_{v,Rd,%1}").arg(QLatin1String(lc)), shearHeading).first;
        ASSERT_GT(resistance, 0) << lc;
        // Printed to two decimals: within their rounding.
        const double eta = 1.35 / (n_ef * resistance) * 100;
        EXPECT_NEAR(printed(QString::fromUtf8("η_%1").arg(QLatin1String(lc)), shearLine).first, eta,
                    0.02 * eta)
            << lc;
    }

    // Steel plates: the material, the horizontal and vertical labels, and neither the withdrawal
    // from the plate nor the head pull-through.
    position->Belastung().FStaendigeLastX = 0;
    position->Seitenlaschen().FMaterial = engineering::Steel;
    design();
    lines = content();
    EXPECT_TRUE(has(lines, QStringLiteral("Material: ") + model::GetLanguageText(20000741)));
    EXPECT_TRUE(hasText(lines, 20001035));
    for (const std::int32_t id : {withdrawalPlate, head})
        EXPECT_FALSE(hasText(lines, id)) << id;
    EXPECT_TRUE(hasText(lines, withdrawalBeam));
}

// Every printed η of the combined stress follows from printed numbers: its line writes out the two
// terms it takes, the axial term is the greatest utilisation the axial proofs above print in either
// load case (the calculation takes it for both lines, on the safe side), the lateral term the
// shearing's of the load case. The axial blocks name the count of the group they hold: n and
// n_ef = n^0.9 (EN 1995-1-1, 8.7.2 (8)).
TEST_F(ALReportContent, CombinedStressFollowsFromThePrintedNumbersOfBothLoadCases)
{
    // G_y 1, Q_y 0.5, G_x 1, Q_x 1 kN: N_d 1.35 and 2.10, V_d 1.35 and 2.85 kN.
    model::TALCommonBelastung& b = position->Belastung();
    b.FStaendigeLastX = 1;
    b.FVeraenderlicheLastX = 1;
    b.FVeraenderlicheLastY = 0.5;
    const model::al::TALResult& r = design();
    const QStringList lines = content();
    const qsizetype analysis = headingAt(lines, model::GetLanguageText(20000285));
    const qsizetype shearing = headingAt(lines, model::GetLanguageText(20000790), analysis);
    const qsizetype combined = headingAt(lines, model::GetLanguageText(20000792), shearing);
    ASSERT_GE(analysis, 0);
    ASSERT_GT(shearing, analysis);
    ASSERT_GT(combined, shearing);

    // The axial proofs: withdrawal, the plate's side and the tensile strength, each with its count.
    const QStringList axialBlocks = lines.mid(analysis, shearing - analysis);
    const auto axial = utilisationPairs(axialBlocks);
    ASSERT_GE(axial.size(), 3u);
    double greatest = 0;
    for (const auto& [lc1, lc2] : axial)
        greatest = std::max({greatest, lc1, lc2});
    const QString count =
        QStringLiteral("n\\;\\;=\\;\\;%1\\quad\\|\\quadn_{ef}\\;\\;=\\;\\;n^{0.9}\\;\\;=\\;\\;%2")
            .arg(r.AnzahlSchrauben)
            .arg(std::pow(double(r.AnzahlSchrauben), 0.9), 0, 'f', 2);
    EXPECT_EQ(axialBlocks.filter(count).size(), qsizetype(axial.size())) << count.toStdString();

    const auto shear = utilisationPairs(blockAt(lines, shearing));
    ASSERT_EQ(shear.size(), 1u);
    const PrintedInteraction printed = printedInteraction(blockAt(lines, combined));
    const double lateral[2] = {shear[0].first, shear[0].second};
    // Printed to four decimals against two of the percentages, both rounded from the same value.
    EXPECT_NEAR(printed.axial[0] * 100, greatest, 0.01);
    for (size_t lc = 0; lc < 2; ++lc) {
        EXPECT_TRUE(printed.squared[lc]) << lc;
        EXPECT_EQ(printed.axialTerm[lc], printed.axial[0]) << lc;
        EXPECT_NEAR(printed.lateralTerm[lc] * 100, lateral[lc], 0.01) << lc;
        const double a = printed.axialTerm[lc], v = printed.lateralTerm[lc];
        EXPECT_NEAR(printed.eta[lc], (a * a + v * v) * 100, 0.02) << lc;
        EXPECT_NEAR(printed.eta[lc], r.FNachweise.FSchrauben.FInteraktion.FAuslastung[lc], 0.005) << lc;
    }
    // The lateral loads differ, and so do the two lines.
    EXPECT_GT(printed.eta[1], printed.eta[0]);
}

TEST_F(ALReportContent, InclinedScrewsShowTheAngleTheScrewForceAndTheInstallationDimension)
{
    position->Fastener().FAnordnung = engineering::saGeneigt;
    position->Fastener().FWinkel = 45;
    model::al::TALResult& r = design();
    r.Montagemass_ml = r.Montagemass_mr = 95;
    const QStringList lines = content();
    EXPECT_TRUE(has(lines, QString::fromUtf8("Screwing ¦ Screw-in angle: 45 ° ")));
    EXPECT_TRUE(
        has(lines, QString::fromUtf8("F_{d,1}\\;\\;=\\;\\;{N_{d,1}/\\sin(45\\°)}+{V_{d,1}/\\cos(45\\°)}")));
    EXPECT_FALSE(has(lines, QStringLiteral("V_{d,x,1}")));
    EXPECT_EQ(spacingRows(lines).value(0),
              QStringLiteral("Distances ¦ Edge distance in fibre direction ¦ 95 mm "));
    // The axial proofs measure the screw force.
    EXPECT_TRUE(has(lines, QString::fromUtf8("η\\;\\;=\\;\\;(F_{d}/F_{ax,α,Rd})*100\\;%")));
    EXPECT_FALSE(hasText(lines, 20000790));
}

TEST_F(ALReportContent, TwoPlatesCountTheScrewsOfBoth)
{
    position->Seitenlaschen().FAnordnung = model::ans2Horizontal;
    const model::al::TALResult& r = design();
    ASSERT_EQ(r.AnzahlSchraubenGesamt, 2 * r.AnzahlSchrauben);
    EXPECT_TRUE(has(content(), QStringLiteral("Overall number ¦ %1 Screws").arg(r.AnzahlSchraubenGesamt)));
}

TEST_F(ALReportContent, ImplausibleResultIsNotMetAndListsItsErrors)
{
    model::al::TALResult& r = design();
    ASSERT_TRUE(r.MaxAuslastungOK);
    // A fixed screw too long for the beam: implausible, its utilisation met all the same.
    r.IsPlausible = false;
    r.FMessageList.NewMessage(msgZuLang, model::TMessageType::Error);
    QStringList lines = content();
    EXPECT_TRUE(has(lines, QStringLiteral("Proof not fulfilled!")));
    EXPECT_FALSE(has(lines, QStringLiteral("All proofs fulfilled!")));
    const model::TScrewMessage* tooLong = nullptr;
    for (const model::TScrewMessage& message : r.FMessageList)
        if (message.MessageID() == msgZuLang)
            tooLong = &message;
    ASSERT_NE(tooLong, nullptr);
    EXPECT_TRUE(has(lines, QStringLiteral("- ¦ ") + model::TMessageList::GetMessageText(tooLong)));

    // A plausible result prints no errors.
    r.IsPlausible = true;
    lines = content();
    EXPECT_TRUE(has(lines, QStringLiteral("All proofs fulfilled!")));
    EXPECT_FALSE(has(lines, model::TMessageList::GetMessageText(tooLong)));
}

TEST_F(ALReportContent, ALoadTheArrangementDoesNotCarryIsNamedInTheNotes)
{
    // Z on a horizontal plate (message 139), X on a vertical one (message 138).
    const struct
    {
        model::TAnordnungSeitenlaschen anordnung;
        double x, z;
        std::int32_t message;
    } cases[] = {{model::ans1Horizontal, 0, 2, msgLastZNichtAufgenommen},
                 {model::ans1Vertikal, 2, 0, msgLastXNichtAufgenommen}};
    for (const auto& c : cases) {
        position->Seitenlaschen().FAnordnung = c.anordnung;
        position->Belastung().FStaendigeLastX = c.x;
        position->Belastung().FStaendigeLastZ = c.z;
        const model::al::TALResult& r = design();
        const model::TScrewMessage* hint = nullptr;
        for (const model::TScrewMessage& message : r.FMessageList)
            if (message.MessageID() == c.message)
                hint = &message;
        ASSERT_NE(hint, nullptr) << c.message;
        EXPECT_TRUE(has(content(), QStringLiteral("- ¦ ") + model::TMessageList::GetMessageText(hint)))
            << c.message;
    }
}

// The German annex's combined class prints as the loads page shows it under the program's design
// code: itself under the German code, "very short" (as the calculation takes it) under another.
TEST_F(ALReportContent, ShortOrVeryShortPrintsAsTheDesignCodeOffersIt)
{
    position->Belastung().FKLED = engineering::KurzSehrKurz;
    const QString row = model::GetLanguageText(20000030) + QStringLiteral(": ");
    struct Case
    {
        engineering::TTCD code;
        std::int32_t printed;
    };
    for (const Case c : {Case{engineering::tcdEC_DE, 20000036}, Case{engineering::tcdEC_IT, 20000035},
                         Case{engineering::tcdEC_CH, 20000035}}) {
        SCOPED_TRACE(int(c.code));
        model::dmSkarvel->Project()->ProgramOptions().SetDesign(c.code);
        TALCalculation calculation(calculation::Catalogue::of(*model::dmSkarvel), *position, c.code);
        calculation.InitResults();
        calculation.Calc();
        calculation.SelectResult();
        ASSERT_NE(position->CurrentResult(), nullptr);
        const QStringList lines = content();
        EXPECT_TRUE(has(lines, row + model::GetLanguageText(c.printed))) << lines.join('\n').toStdString();
        EXPECT_EQ(has(lines, model::GetLanguageText(20000036)), c.printed == 20000036);
    }
}

} // namespace
} // namespace modules::connection
