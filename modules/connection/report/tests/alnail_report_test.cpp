// The content of the report of the general connection with nails, read back as text with the
// formulas as their markup: the members with timber prone to splitting, tables alike for one and two
// plates, the spacing rows by nail count, plate material and direction, inclined and crossed nails,
// the interaction rule of smooth and profiled nails, and the summary and notes.
#include "calculation/testsupport/fixture_catalogue.h"
#include "model/catalogue/nail.h"
#include "modules/connection/calc/al_messages.h"
#include "modules/connection/calc/alnail_calculation.h"
#include "modules/connection/report/alnail_report.h"
#include "modules/connection/report/tests/al_report_fixture.h"

#include <QRegularExpression>

#include <map>

namespace modules::connection {
namespace {

class ALNailReportContent
    : public testing::ALReportContentOf<model::TALNailPosition, TALNailReport, TALNailCalculation>
{
protected:
    void SetUp() override
    {
        ALReportContentOf::SetUp();
        // The default plates, 80 thick and prone to splitting, hold no shipped nail; these are not.
        position->Seitenlaschen().FSpaltgefaehrdet = false;
    }

    static QString t(std::int32_t aId) { return model::GetLanguageText(aId); }

    // A spacing row: the label column holds "Distances" in the first row only.
    static QStringList spacings(const std::vector<std::pair<std::int32_t, int>>& aRows)
    {
        QStringList rows;
        for (const auto& [label, value] : aRows)
            rows << QStringLiteral("%1 ¦ %2 ¦ %3 mm ")
                        .arg(rows.isEmpty() ? t(20000062) : QString(), t(label))
                        .arg(value);
        return rows;
    }

    // The utilisations η_1 and η_2 printed under each proof heading.
    static std::map<QString, std::pair<double, double>> utilisations(const QStringList& aLines)
    {
        static const QRegularExpression eta(
            QString::fromUtf8("η_1\\\\;\\\\;=\\\\;\\\\;([0-9.]+).*η_2\\\\;\\\\;=\\\\;\\\\;([0-9.]+)"));
        std::map<QString, std::pair<double, double>> values;
        QString heading;
        for (const QString& line : aLines) {
            if (line.trimmed().startsWith(QLatin1String("H2_Text = ")))
                heading = line.trimmed().mid(10);
            const QRegularExpressionMatch m = eta.match(line);
            if (m.hasMatch())
                values[heading] = {m.captured(1).toDouble(), m.captured(2).toDouble()};
        }
        return values;
    }
};

TEST_F(ALNailReportContent, MembersNameTheTimberProneToSplitting)
{
    position->Traeger().FSpaltgefaehrdet = true;
    design();
    const QStringList rows = rowsOf(content(), QStringLiteral("SubReport_Eingaben"));
    ASSERT_GE(rows.size(), 5);
    EXPECT_EQ(rows[0], QStringLiteral("%1 ¦ %2: 100 mm  | %3: 180 mm  | %4: 300 mm  | %5: 300 mm ")
                           .arg(t(20000015), t(20000016), t(20000018), t(20000731), t(20000732)));
    EXPECT_EQ(rows[1], QStringLiteral(" ¦ %1: C24 (%2)").arg(t(20000019), t(20001044)));
    EXPECT_EQ(rows[3], QStringLiteral("%1 ¦ %2: 80 mm  | %3: 160 mm  | %4: 300 mm  | %5: 300 mm ")
                           .arg(t(20000733), t(20000016), t(20000018), t(20000734), t(20000735)));
    // The plates' own flag decides for the plates.
    EXPECT_EQ(rows[4], QStringLiteral(" ¦ %1: C24").arg(t(20000019)));
}

TEST_F(ALNailReportContent, OneOrTwoPlatesGiveTheSameTables)
{
    design();
    for (const auto& [one, two] : {std::pair{model::ans1Horizontal, model::ans2Horizontal},
                                   std::pair{model::ans1Vertikal, model::ans2Vertikal}}) {
        position->Seitenlaschen().FAnordnung = one;
        const QStringList lines1 = content();
        position->Seitenlaschen().FAnordnung = two;
        const QStringList lines2 = content();
        for (const char* table : {"SubReport_Eingaben", "SubReport_Abstaende"})
            EXPECT_EQ(rowsOf(lines1, QLatin1String(table)), rowsOf(lines2, QLatin1String(table))) << table;
    }
    // The plates' direction decides the loads listed: X and Y below the beam, Y and Z beside it.
    const QStringList vertical = rowsOf(content(), QStringLiteral("SubReport_Eingaben"));
    EXPECT_TRUE(vertical.contains(
        QStringLiteral("%1 ¦ %2: 1.00 kN  | %3: 0.00 kN ").arg(t(20000027), t(20001041), t(20001042))));
    position->Seitenlaschen().FAnordnung = model::ans1Horizontal;
    const QStringList horizontal = rowsOf(content(), QStringLiteral("SubReport_Eingaben"));
    EXPECT_TRUE(horizontal.contains(
        QStringLiteral("%1 ¦ %2: 0.00 kN  | %3: 1.00 kN ").arg(t(20000027), t(20001040), t(20001041))));
}

TEST_F(ALNailReportContent, SpacingRowsByNailCountMaterialAndDirection)
{
    model::alnail::TALNailResult& r = design();
    // One nail each way with equal edge distances: the first distance along and across.
    r.NumberFasteners_n0Sl = r.NumberFasteners_n90Sl = 1;
    r.Abstand_a_E0Sll = r.Abstand_a_E0Slr = 300;
    r.Abstand_a_E90Slo = r.Abstand_a_E90Slu = 40;
    EXPECT_EQ(spacingRows(content()), spacings({{20000176, 300}, {20000179, 40}}));

    // Three by two with unequal ends, timber: the nails' own spacing texts.
    r.NumberFasteners_n0Sl = 3;
    r.NumberFasteners_n90Sl = 2;
    r.Abstand_a_S0Sl = 60;
    r.Abstand_a_E0Slr = 310;
    r.Abstand_a_S90Sl = 80;
    r.Abstand_a_E90Slu = 45;
    const auto all = spacings(
        {{20000176, 300}, {20001049, 60}, {20000176, 310}, {20000179, 40}, {20001050, 80}, {20000179, 45}});
    EXPECT_EQ(spacingRows(content()), all);

    // Steel below the beam: horizontal along, vertical across.
    position->Seitenlaschen().FMaterial = engineering::Steel;
    EXPECT_EQ(spacingRows(content()), spacings({{20001035, 300},
                                                {20001037, 60},
                                                {20001035, 310},
                                                {20001036, 40},
                                                {20001038, 80},
                                                {20001036, 45}}));
    // Steel beside the beam: the distances from the top, bottom, left and right, labels swapped.
    position->Seitenlaschen().FAnordnung = model::ans1Vertikal;
    r.Abstand_a_E0Slo = 120;
    r.Abstand_a_E0Slu = 130;
    r.Abstand_a_E90Sll = 50;
    r.Abstand_a_E90Slr = 50;
    EXPECT_EQ(spacingRows(content()),
              spacings({{20001036, 120}, {20001038, 60}, {20001036, 130}, {20001035, 50}, {20001037, 80}}));
    const QStringList members = rowsOf(content(), QStringLiteral("SubReport_Eingaben"));
    EXPECT_TRUE(members.contains(QStringLiteral(" ¦ %1: %2").arg(t(20000736), t(20000741))));
}

TEST_F(ALNailReportContent, InclinedNailsShowTheAngleTheNailForceAndTheInstallationDimensions)
{
    position->Fastener().FAnordnung = engineering::saGeneigt;
    position->Fastener().FWinkel = 45;
    model::alnail::TALNailResult& r = design();
    r.Montagemass_ml = 95;
    r.Montagemass_mr = 105;
    const QStringList lines = content();
    EXPECT_TRUE(rowsOf(lines, QStringLiteral("SubReport_Eingaben"))
                    .contains(QString::fromUtf8("%1 ¦ %2: 45 ° ").arg(t(20001047), t(20001007))));
    EXPECT_EQ(spacingRows(lines).value(0), spacings({{20000176, 95}}).value(0));
    EXPECT_TRUE(spacingRows(lines).contains(QStringLiteral(" ¦ %1 ¦ 105 mm ").arg(t(20000176))));
    EXPECT_TRUE(
        has(lines, QString::fromUtf8("F_{d,1}\\;\\;=\\;\\;{N_{d,1}/\\sin(45\\°)}+{V_{d,1}/\\cos(45\\°)}")));
    EXPECT_FALSE(has(lines, QStringLiteral("V_{d,x,1}")));
    EXPECT_TRUE(has(lines, QString::fromUtf8("η\\;\\;=\\;\\;(F_{d}/F_{ax,α,Rd})*100\\;%")));
    EXPECT_FALSE(hasText(lines, 20001051));
}

TEST_F(ALNailReportContent, CrossedNailsListNeitherSpacingsNorDesignLoadsNorAxialFormulas)
{
    position->Fastener().FAnordnung = engineering::saGekreuzt;
    position->Fastener().FWinkel = 60;
    design();
    const QStringList lines = content();
    EXPECT_TRUE(rowsOf(lines, QStringLiteral("SubReport_Eingaben"))
                    .contains(QString::fromUtf8("%1 ¦ %2: 60 ° ").arg(t(20001047), t(20001007))));
    EXPECT_TRUE(has(lines, QStringLiteral("SubReport_Abstaende")));
    EXPECT_TRUE(spacingRows(lines).isEmpty());
    EXPECT_TRUE(hasText(lines, 20000281));
    EXPECT_FALSE(has(lines, QStringLiteral("N_{d,1}")));
    EXPECT_FALSE(has(lines, QStringLiteral("F_{ax,α,Rd})*100")));
    // The proof of the permanent Y load is there, with its utilisations.
    EXPECT_TRUE(hasText(lines, 20000780));
    EXPECT_TRUE(has(lines, QStringLiteral("η_1")));
}

TEST_F(ALNailReportContent, ProofBlocksAndTheirFormulasByLoad)
{
    // The default: a permanent Y load of 1 kN alone, N_d,1 = 1.35 x 1 = 1.35 kN: the tension blocks
    // (withdrawal from the beam, head pull-through of a profiled nail) only.
    design();
    QStringList lines = content();
    EXPECT_TRUE(has(lines, QString::fromUtf8("N_{d,1}\\;\\;=\\;\\;γ_G*G_{k,y}\\;\\;=\\;\\;1.35\\;kN")));
    EXPECT_TRUE(has(lines, QString::fromUtf8("η\\;\\;=\\;\\;(N_{d}/F_{ax,α,Rd})*100\\;%")));
    for (const std::int32_t id : {20000780, 20000359})
        EXPECT_TRUE(hasText(lines, id)) << id;
    for (const std::int32_t id : {20001051, 20000792, 20000783})
        EXPECT_FALSE(hasText(lines, id)) << id;

    // An X load as well, 1 kN: V_d,x,1 = 1.35 kN, shear and interaction, and the note on tension
    // perpendicular to the grain of the beam.
    position->Belastung().FStaendigeLastX = 1;
    design();
    lines = content();
    EXPECT_TRUE(has(lines, QString::fromUtf8("V_{d,x,1}\\;\\;=\\;\\;γ_G*G_{k,x}\\;\\;=\\;\\;1.35\\;kN")));
    for (const std::int32_t id : {20001051, 20000792, 20000783})
        EXPECT_TRUE(hasText(lines, id)) << id;
    EXPECT_TRUE(has(lines, QString::fromUtf8("η\\;\\;=\\;\\;(V_{d}/{n_{ef}*F_{v,Rd}})*100\\;%")));
    EXPECT_TRUE(has(lines, QString::fromUtf8(
                               "η\\;\\;=\\;\\;((N_{d}/{F_{ax,Rd}})^2+(V_{d}/{n_{ef}*F_{v,Rd}})^2)*100\\;%")));
    // The axial resistances are the group's: each axial block names n, the nails counting fully.
    const QString count = QStringLiteral("n\\;\\;=\\;\\;%1").arg(position->CurrentResult()->NumberFasteners);
    const QStringList countRows = lines.filter(model::GetLanguageText(20001054));
    EXPECT_EQ(countRows.size(), 2); // withdrawal from the beam, head pull-through
    for (const QString& row : countRows)
        EXPECT_TRUE(row.endsWith(count)) << row.toStdString();
}

TEST_F(ALNailReportContent, InteractionOfSmoothNailsIsTheLinearSum)
{
    // Over the fixture catalogue with a smooth nail beside its ring nail: loads in X and Y, variable and
    // medium-term, so that the smooth nail may carry the axial load.
    calculation::testing::FixtureCatalogue fx;
    model::TNail& smooth = fx.addConnectionNail(QStringLiteral("SM"), model::TNailThreadType::Smooth, 6);
    model::TALCommonBelastung& b = position->Belastung();
    b.FStaendigeLastY = 0;
    b.FVeraenderlicheLastX = b.FVeraenderlicheLastY = 0.3;
    design(fx.catalogue());
    for (const model::TNail* nail :
         {static_cast<const model::TNail*>(&smooth), static_cast<const model::TNail*>(fx.ringNail)}) {
        model::alnail::TALNailResult* chosen = nullptr;
        for (model::alnail::TALNailResult* r : position->ResultList())
            if (r->Nail == nail && r->Article->Length() == 160)
                chosen = r;
        ASSERT_NE(chosen, nullptr);
        position->SetCurrentResult(chosen);
        ASSERT_TRUE(chosen->FProofs.FFastener.FInteraction.FNachweisGefuehrt);
        const QStringList lines = content();
        const bool isSmooth = nail == &smooth;
        EXPECT_EQ(has(lines,
                      QString::fromUtf8("η\\;\\;=\\;\\;(N_{d}/{F_{ax,Rd}}+V_{d}/{n_{ef}*F_{v,Rd}})*100\\;%")),
                  isSmooth);
        EXPECT_EQ(
            has(lines, QString::fromUtf8(
                           "η\\;\\;=\\;\\;((N_{d}/{F_{ax,Rd}})^2+(V_{d}/{n_{ef}*F_{v,Rd}})^2)*100\\;%")),
            !isSmooth);
        // The printed interaction of load case 2 follows from the terms its line writes out: the
        // printed tension (the larger of the beam's and the plate's axial blocks in that load case)
        // and shear, η_t + η_v or η_t² + η_v². Load case 1 has no load: its 0 stands alone.
        const auto eta = utilisations(lines);
        double tension = 0;
        for (const QString& heading :
             {t(20000780), t(20000359), QStringLiteral("%1 + %2").arg(t(20000780), t(20000359))})
            if (eta.count(heading) != 0)
                tension = std::max(tension, eta.at(heading).second);
        ASSERT_EQ(eta.count(t(20001051)), 1u);
        const double shear = eta.at(t(20001051)).second;
        EXPECT_GT(tension, 0);
        EXPECT_GT(shear, 0);
        const PrintedInteraction printed = printedInteraction(blockAt(lines, headingAt(lines, t(20000792))));
        EXPECT_EQ(printed.eta[0], 0);
        EXPECT_TRUE(std::isnan(printed.axialTerm[0]));
        EXPECT_EQ(printed.axial[0], 0);
        EXPECT_NEAR(printed.axial[1] * 100, tension, 0.01);
        EXPECT_EQ(printed.axialTerm[1], printed.axial[1]);
        EXPECT_NEAR(printed.lateralTerm[1] * 100, shear, 0.01);
        EXPECT_EQ(printed.squared[1], !isSmooth);
        const double a = printed.axialTerm[1], v = printed.lateralTerm[1];
        EXPECT_NEAR(printed.eta[1], isSmooth ? (a + v) * 100 : (a * a + v * v) * 100, 0.02);
        // Smooth nails: thread and head in the plate together; the others: head pull-through alone.
        EXPECT_EQ(eta.count(QStringLiteral("%1 + %2").arg(t(20000780), t(20000359))), isSmooth ? 1u : 0u);
        EXPECT_EQ(eta.count(t(20000359)), isSmooth ? 0u : 1u);
    }
}

TEST_F(ALNailReportContent, SummaryAndNotesFollowTheResult)
{
    model::alnail::TALNailResult& r = design();
    ASSERT_TRUE(r.IsPlausible);
    ASSERT_TRUE(r.MaxUtilizationOK);
    QStringList notes = rowsOf(content(), QStringLiteral("SubReport_Hinweise"));
    // The shipped nails name no declaration of performance: no row for it, straight to the standards.
    ASSERT_TRUE(r.Nail->DoP().isEmpty());
    EXPECT_EQ(notes.value(1), QStringLiteral("- ¦ ") + app::TSkarvelReport::GetStandardsMaterials());
    EXPECT_EQ(notes.value(4), QStringLiteral("- ¦ ") + t(20001048));
    EXPECT_EQ(notes.last(), QStringLiteral("- ¦ ") + t(20000800));
    EXPECT_EQ(notes.size(), 6);

    // Block shear (32) and a single nail (110) add their notes.
    r.FMessageList.NewMessage(msgBlockScheren, model::TMessageType::Hint);
    r.FMessageList.NewMessage(msgEinzelnagel, model::TMessageType::Hint);
    notes = rowsOf(content(), QStringLiteral("SubReport_Hinweise"));
    EXPECT_EQ(notes.mid(5, 2),
              (QStringList{QStringLiteral("- ¦ ") + t(20000793), QStringLiteral("- ¦ ") + t(20001046)}));

    // Pre-drilling required (140): implausible, not met whatever the utilisation, the error listed.
    r.IsPlausible = false;
    r.FMessageList.NewMessage(msgVorbohrenErforderlich, model::TMessageType::Error);
    const QStringList lines = content();
    EXPECT_TRUE(has(lines, QStringLiteral("Proof not fulfilled!")));
    EXPECT_FALSE(has(lines, QStringLiteral("All proofs fulfilled!")));
    const model::TScrewMessage* predrill = nullptr;
    for (const model::TScrewMessage& message : r.FMessageList)
        if (message.MessageID() == msgVorbohrenErforderlich)
            predrill = &message;
    ASSERT_NE(predrill, nullptr);
    EXPECT_TRUE(rowsOf(lines, QStringLiteral("SubReport_Hinweise"))
                    .contains(QStringLiteral("- ¦ ") + model::TMessageList::GetMessageText(predrill)));
}

} // namespace
} // namespace modules::connection
