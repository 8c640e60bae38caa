// The content of the beam strengthening report: the pipe data of a position with inputs and a result
// set by hand, read back and written out as text with the proof formulas as markup: the rows of the
// inputs and the screw layout, the design loads in kN/m, the proof sections per head type with their
// formulas and values, the summary and the notes.
#include "app/report/tests/report_dump.h"
#include "app/tests/drawing_fixture.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/strengthening/ba_position.h"
#include "model/project/skarvel_project.h"
#include "modules/strengthening/calc/ba_messages.h"
#include "modules/strengthening/report/ba_report.h"

#include <QTemporaryDir>

#include <stdexcept>

namespace modules::strengthening {
namespace {

using TBATextReport = app::testing::TTextFormulaWriter<TBAReport>;

// The writer fills a binding of its own whose library does not exist: the tree is built, never sent,
// and the pictures are left out.
class BAReportContent : public app::testing::DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
        binding = std::make_unique<model::TPrintDLL>(dir.path() + "/kw.print.so");
        writer = std::make_unique<TBATextReport>(Panel(), Panel(), binding.get());
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        position = project.Positions().NewBAPosition();
        position->InitDefaultValues();
        project.SetCurrentPosition(position);
        setInputs();
        screw.Init(&screwObject);
        article.Init(&articleObject);
        screw.SetHeadType(engineering::TFastenerHeadType::Countersunk);
        screw.SetDiameterOuterThread(8);
        article.SetLength(300);
        setResult();
    }
    void TearDown() override
    {
        writer.reset();
        binding.reset();
        position->ClearResults();
        model::GlobalResources.reset();
        DrawingTest::TearDown();
    }

    void setInputs()
    {
        model::TBABestandstraeger& bestand = position->Bestandstraeger();
        bestand.FHoehe = 240;
        bestand.FBreite = 100;
        bestand.FFestigkeitsklasse = QStringLiteral("C24");
        model::TBAVerstaerkungstraeger& verstaerkung = position->Verstaerkungstraeger();
        verstaerkung.FHoehe = 160;
        verstaerkung.FBreite = 120;
        verstaerkung.FFestigkeitsklasse = QStringLiteral("GL24h");
        position->Auflager().FLaenge = 150;
        position->Auflager().FStuetzweite = 4.5;
        model::TBABelastung& b = position->Belastung();
        b.FNutzungsklasse = engineering::nkl2;
        b.FStaendigeLast = 3.0;
        b.FTSBWStaendigeLast = 1.35;
        b.FVeraenderlicheLast = 1.5;
        b.FTSBWVeraenderlicheLast = 1.5;
        b.FKLED = engineering::Mittel;
        b.FKombinationsbeiwert = 2; // category C, psi_2 = 0.6
        b.FUeberhoehung = 10;
        b.FDurchbiegung_winst = 300;
        b.FDurchbiegung_wnetfin = 300;
        b.FDurchbiegung_wfin = 200;
    }

    // Two rows of screws, screws in both regions; every proof value set by hand.
    void setResult()
    {
        position->ClearResults();
        result = position->ResultList().NewResult(&screw, &article);
        result->IsPlausible = true;
        result->MaxAuslastungOK = true;
        result->AnzahlSchrauben = 24;
        result->AnzahlSchraubenreihen = 2;
        result->AnzahlSchraubenBereich = {4, 2};
        result->Abstand_a_E90_VT = 32;
        result->Abstand_a_S90_VT = 56;
        result->Montagemass_a_MD = 75;
        result->Abstand_a_S0 = {110, 260};
        model::ba::TNachweise& nw = result->FNachweise;
        // 1.35 * 3.0 = 4.05 and 4.05 + 1.5 * 1.5 = 6.30 kN/m.
        nw.FBemessungslasten.FV_d = {4.05, 6.30};
        engineering::TBereichBalkenaufdoppelung& t0Support =
            nw.FSpannungenSchrauben.FZeitpunkt_t0.FAuflagerbereich;
        t0Support.FBiegungDruck.FDruck.Fsigma_c0d = {1.25, 2.5};
        t0Support.FBiegungDruck.FAuslastung = {45.5, 67.25};
        t0Support.FSchrauben.FZugfestigkeit.FF_tRd = 16.4;
        // w_inst 5 of 10 mm, w_fin 9 of 15 mm, w_fin - w_c = 9 - 2 of 10 mm.
        nw.FDurchbiegung.FAuslastung = {50, 60, 70}; // w_inst, w_fin, w_net,fin
        nw.FDurchbiegung.Fw_inst = 5;
        nw.FDurchbiegung.Fw_inst_max = 10;
        nw.FDurchbiegung.Fw_fin = 9;
        nw.FDurchbiegung.Fw_c = 2;
        nw.FDurchbiegung.Fw_netfin_max = 10;
        nw.FDurchbiegung.Fw_fin_max = 15;
        position->SetCurrentResult(result);
    }

    // The text of one fill, each line without its indent.
    QStringList fill()
    {
        binding->DiscardData();
        writer->ReportFillContent();
        QStringList lines;
        for (const QString& line : app::testing::Dump(*binding->PipeDataList())) {
            qsizetype indent = 0;
            while (indent < line.size() && line[indent] == QLatin1Char(' '))
                ++indent;
            lines << line.mid(indent);
        }
        return lines;
    }
    // The texts of the H2 headings after "Analysis" and before the summary.
    static QStringList proofTitles(const QStringList& aLines)
    {
        QStringList titles;
        const qsizetype from = aLines.indexOf(QStringLiteral("H1_Text = Analysis"));
        const qsizetype to = aLines.indexOf(QStringLiteral("SubReport_Zusammenfassung"));
        for (qsizetype i = from; i >= 0 && i < to; ++i)
            if (aLines[i].startsWith(QLatin1String("H2_Text = ")))
                titles << aLines[i].mid(10);
        return titles;
    }
    // The rows of the sub-reports of that name, in order.
    static QStringList rowsOf(const QStringList& aLines, const QString& aSubReport)
    {
        QStringList rows;
        bool inside = false;
        for (const QString& line : aLines) {
            if (line.startsWith(QLatin1String("SubReport_")))
                inside = line == aSubReport;
            else if (inside && line.startsWith(QLatin1Char('|')))
                rows << line.mid(2);
        }
        return rows;
    }

    QTemporaryDir dir;
    std::unique_ptr<model::TPrintDLL> binding;
    std::unique_ptr<TBATextReport> writer;
    model::TBAPosition* position = nullptr;
    objectstore::TUniversalObject screwObject{1, 0, 0, 0, 0, QString(), nullptr};
    objectstore::TUniversalObject articleObject{2, 0, 0, 0, 0, QString(), nullptr};
    model::TScrew screw;
    model::TScrewArticle article;
    model::ba::TBAResult* result = nullptr;
};

TEST_F(BAReportContent, InputsScrewLayoutAndDesignLoads)
{
    const QStringList lines = fill();
    const QStringList eingaben = rowsOf(lines, QStringLiteral("SubReport_Eingaben"));
    const QStringList expected = {
        // Members.
        QStringLiteral("Existing beam ¦ Height: 240 mm  | Width: 100 mm "),
        QStringLiteral(" ¦ Strength class: C24"), QString(),
        QStringLiteral("Strengthening beam ¦ Height: 160 mm  | Width: 120 mm "),
        QStringLiteral(" ¦ Strength class: GL24h"), QString(),
        QStringLiteral("Support ¦ Length: 150 mm  | Effective Span: 4.50 m "),
        // Loads.
        QStringLiteral(" ¦ Utilization class: 2"),
        QStringLiteral("Dead load ¦ 3.00 kN/m  | Partial safety factor: 1.35"), QString(),
        QStringLiteral(
            "Live load ¦ 1.50 kN/m  | Partial safety factor: 1.50 | Duration of load effect: average"),
        QString(), QStringLiteral("Deflection ¦ Combination value: 0.60 | Exaggeration: 10 mm "),
        QStringLiteral(" ¦ winst: l / 300 | wnet,fin: l / 300 | wfin: l / 200")};
    EXPECT_EQ(eingaben, expected) << eingaben.join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(
        rowsOf(lines, QStringLiteral("SubReport_Abstaende")),
        (QStringList{QStringLiteral("Screwing ¦ Screw-in angle: 45 ° "), QString(),
                     QStringLiteral("Distances ¦ Edge distance perpendicular to fibre direction ¦ 32 mm "),
                     QStringLiteral(" ¦ Screw distance perpendicular to fibre direction ¦ 56 mm "),
                     QStringLiteral(" ¦ Installation dimension ¦ 75 mm "),
                     QStringLiteral(" ¦ Screw distance in fibre direction ¦ 110 mm "),
                     QStringLiteral(" ¦ Screw distance in fibre direction ¦ 260 mm ")}));
    // Two pictures of the members and loads, two of the screws; a template that does not answer the
    // size of a picture leaves the picture out.
    EXPECT_EQ(lines.count(QStringLiteral("SubReport_GraphicH100")), 2);
    EXPECT_EQ(lines.count(QStringLiteral("SubReport_GraphicH50")), 2);
    EXPECT_TRUE(lines.filter(QStringLiteral("_Graphic = ")).isEmpty());

    // The design loads are line loads.
    const QStringList proofs = rowsOf(lines, QStringLiteral("SubReport_Nachweise"));
    EXPECT_TRUE(proofs.contains(QString::fromUtf8("Load case combination 1 - design value of dead load ¦ "
                                                  "V_{d,1}\\;\\;=\\;\\;γ_G*G_k\\;\\;=\\;\\;4.05\\;{kN/m}")));
    EXPECT_TRUE(proofs.contains(
        QString::fromUtf8("Load case combination 2 - design value of dead load and live load ¦ "
                          "V_{d,2}\\;\\;=\\;\\;γ_G*G_k+γ_Q*Q_k\\;\\;=\\;\\;6.30\\;{kN/m}")));

    // One row of screws, all in the support region: no row spacing, one spacing along the grain.
    result->AnzahlSchraubenreihen = 1;
    result->AnzahlSchraubenBereich = {6, 0};
    EXPECT_EQ(
        rowsOf(fill(), QStringLiteral("SubReport_Abstaende")),
        (QStringList{QStringLiteral("Screwing ¦ Screw-in angle: 45 ° "), QString(),
                     QStringLiteral("Distances ¦ Edge distance perpendicular to fibre direction ¦ 32 mm "),
                     QStringLiteral(" ¦ Installation dimension ¦ 75 mm "),
                     QStringLiteral(" ¦ Screw distance in fibre direction ¦ 110 mm ")}));
}

TEST_F(BAReportContent, ProofSectionsPerHeadTypeWithTheirFormulasAndValues)
{
    const QString support = QStringLiteral("(Support area / t = 0)");
    const QString middleLate = QString::fromUtf8("(Middle area / t = ∞)");
    const struct
    {
        engineering::TFastenerHeadType head;
        bool headBears;
    } cases[] = {{engineering::TFastenerHeadType::Countersunk, true},
                 {engineering::TFastenerHeadType::Wafer, true},
                 {engineering::TFastenerHeadType::Pan, true},
                 {engineering::TFastenerHeadType::Cylinder, false},
                 {engineering::TFastenerHeadType::Hexalobular, false}};
    for (const auto& c : cases) {
        screw.SetHeadType(c.head);
        const QStringList titles = proofTitles(fill());
        // Four regions of seven groups and the deflection; a bearing head joins the thread in the
        // strengthening beam in one group.
        ASSERT_EQ(titles.size(), 25) << int(c.head);
        // Four regions per group, the deflection after the three groups of the member.
        EXPECT_EQ(titles[0],
                  QStringLiteral("Pressure parallel to fibre direction and pressure in upper section ") +
                      support);
        EXPECT_EQ(titles[3],
                  QStringLiteral("Pressure parallel to fibre direction and pressure in upper section ") +
                      middleLate);
        EXPECT_EQ(titles[4],
                  QStringLiteral("Tension parallel to fibre direction and bending in lower section ") +
                      support);
        EXPECT_EQ(titles[8], QStringLiteral("Shear stress ") + support);
        EXPECT_EQ(titles[12], QStringLiteral("Deflection"));
        EXPECT_EQ(titles[13],
                  c.headBears ? QStringLiteral("Pullout of screw from the reinforcing beam / Pull-through of "
                                               "screw head into reinforcement beam ") +
                                    support
                              : QStringLiteral("Pullout of screw from the reinforcing beam ") + support);
        EXPECT_EQ(titles[17], QStringLiteral("Pullout of screw from the existing beam ") + support);
        EXPECT_EQ(titles.last(), QStringLiteral("Tensile strength of screws ") + middleLate);
    }

    // The anchorage in the strengthening beam by a bearing head: thread 10 and 12 kN (120 % and 100 %),
    // head 15 and 18 kN (80 % and 66.67 %); the head's greater resistance counts in both load cases,
    // and no part's own utilisation is printed.
    screw.SetHeadType(engineering::TFastenerHeadType::Countersunk);
    engineering::TNachweisSchraubenBalkenaufdoppelung& anchorage =
        result->FNachweise.FSpannungenSchrauben.FZeitpunkt_t0.FAuflagerbereich.FSchrauben;
    anchorage.FHerausziehenVerstaerkung.FF_axalphaRd = {10, 12};
    anchorage.FHerausziehenVerstaerkung.FAuslastung = {120, 100};
    anchorage.FKopfdurchzugVerstaerkung.FF_axalphaRd = {15, 18};
    anchorage.FKopfdurchzugVerstaerkung.FAuslastung = {80, 66.67};
    const QStringList anchorageRows = rowsOf(fill(), QStringLiteral("SubReport_Nachweise"));
    const qsizetype counts = anchorageRows.indexOf(QString::fromUtf8(
        "Design value of the resistance on the head side: the greater of the pullout and the head "
        "pull-through resistance ¦ F_{ax,Rd}\\;\\;=\\;\\;max(F_{ax,α,Rd}\\;;\\;F_{head,Rd})"));
    ASSERT_GE(counts, 0);
    EXPECT_EQ(
        anchorageRows.mid(counts + 1, 3),
        (QStringList{
            QString::fromUtf8(
                " ¦ F_{ax,Rd,1}\\;\\;=\\;\\;15.00\\;kN\\quad\\|\\quadF_{ax,Rd,2}\\;\\;=\\;\\;18.00\\;kN"),
            QString::fromUtf8("Utilisation ¦ η\\;\\;=\\;\\;(V_{d,S}/F_{ax,Rd})*100\\;%"),
            QString::fromUtf8(" ¦ η_1\\;\\;=\\;\\;80.00\\;%\\quad\\|\\quadη_2\\;\\;=\\;\\;66.67\\;%")}));
    EXPECT_FALSE(anchorageRows.contains(
        QString::fromUtf8(" ¦ η_1\\;\\;=\\;\\;120.00\\;%\\quad\\|\\quadη_2\\;\\;=\\;\\;100.00\\;%")));

    // The utilisation formulas: compression squared plus bending, tension plus bending, the net
    // final deflection less the precamber; the values of the records.
    const QStringList proofs = rowsOf(fill(), QStringLiteral("SubReport_Nachweise"));
    for (const char* expected :
         {"Utilisation ¦ η\\;\\;=\\;\\;((σ_{c,0,d}/f_{c,0,d})^2+{σ_{m,d}/f_{m,d}})*100\\;%",
          "Utilisation ¦ η\\;\\;=\\;\\;({σ_{t,0,d}/f_{t,0,d}}+{σ_{m,d}/f_{m,d}})*100\\;%",
          " ¦ η\\;\\;=\\;\\;((w_{fin}-w_c)/w_{net,fin,max})*100\\;%",
          " ¦ σ_{c,0,d,1}\\;\\;=\\;\\;1.25\\;{N/mm^2}\\quad\\|\\quadσ_{c,0,d,2}\\;\\;=\\;\\;2.50\\;{N/mm^2}",
          " ¦ η_1\\;\\;=\\;\\;45.50\\;%\\quad\\|\\quadη_2\\;\\;=\\;\\;67.25\\;%",
          "Design value of tensile strength ¦ F_{t,Rd}\\;\\;=\\;\\;{F_{t,Rk}/γ_M}\\;\\;=\\;\\;16.40\\;kN"})
        EXPECT_TRUE(proofs.contains(QString::fromUtf8(expected))) << expected;
    // The deflection: w_inst, then w_net,fin (the third value), then w_fin, each with the deflection
    // and the limit it is measured by.
    const qsizetype inst =
        proofs.indexOf(QString::fromUtf8(" ¦ η\\;\\;=\\;\\;(w_{inst}/w_{inst,max})*100\\;%"));
    ASSERT_GE(inst, 0);
    EXPECT_EQ(
        proofs.mid(inst + 1, 8),
        (QStringList{
            QString::fromUtf8(
                " ¦ w_{inst}\\;\\;=\\;\\;5.00\\;mm\\quad\\|\\quadw_{inst,max}\\;\\;=\\;\\;10.00\\;mm"),
            QString::fromUtf8(" ¦ η\\;\\;=\\;\\;50.00\\;%"),
            QString::fromUtf8(" ¦ η\\;\\;=\\;\\;((w_{fin}-w_c)/w_{net,fin,max})*100\\;%"),
            QString::fromUtf8(
                " ¦ w_{fin}-w_c\\;\\;=\\;\\;7.00\\;mm\\quad\\|\\quadw_{net,fin,max}\\;\\;=\\;\\;10.00\\;mm"),
            QString::fromUtf8(" ¦ η\\;\\;=\\;\\;70.00\\;%"),
            QString::fromUtf8(" ¦ η\\;\\;=\\;\\;(w_{fin}/w_{fin,max})*100\\;%"),
            QString::fromUtf8(
                " ¦ w_{fin}\\;\\;=\\;\\;9.00\\;mm\\quad\\|\\quadw_{fin,max}\\;\\;=\\;\\;15.00\\;mm"),
            QString::fromUtf8(" ¦ η\\;\\;=\\;\\;60.00\\;%")}));
}

TEST_F(BAReportContent, SummaryAndNotes)
{
    const QString same = QStringLiteral("- ¦ Screws of the same diameter and length have to be used.");
    const QString pilotHole = QStringLiteral(
        "- ¦ According to the European Technical Assessment of the screws a pilot hole is necessary!");
    const QString engineer =
        QStringLiteral("- ¦ All calculations must be verified and cleared before performance by "
                       "the responsible bearing structure planner.");
    QStringList lines = fill();
    EXPECT_TRUE(lines.contains(QStringLiteral("sr_Zusammenfassung_Text = All proofs fulfilled!")));
    // The made-up screw has no approval: its row is left out, the standards follow at once.
    QStringList notes = rowsOf(lines, QStringLiteral("SubReport_Hinweise"));
    ASSERT_EQ(notes.size(), 4 + 3);
    EXPECT_EQ(notes[0], QStringLiteral("- ¦ The calculation is carried out according to:"));
    EXPECT_TRUE(notes[1].startsWith(QStringLiteral("- ¦ EN 338"))) << notes[1].toStdString();
    EXPECT_EQ(notes[4], same);
    EXPECT_TRUE(notes[5].startsWith(QStringLiteral("- ¦ The proofs tilting and pressure perpendicular")));
    EXPECT_EQ(notes[6], engineer);

    // Message 1 adds the pilot-hole note before the last; an implausible result is not "fulfilled"
    // even though its utilisations are within the limits.
    result->FMessageList.NewMessage(msgVorbohren, model::TMessageType::Hint);
    result->IsPlausible = false;
    lines = fill();
    EXPECT_FALSE(lines.contains(QStringLiteral("sr_Zusammenfassung_Text = All proofs fulfilled!")));
    notes = rowsOf(lines, QStringLiteral("SubReport_Hinweise"));
    ASSERT_EQ(notes.size(), 4 + 4);
    EXPECT_EQ(notes[6], pilotHole);
    EXPECT_EQ(notes[7], engineer);
}

TEST_F(BAReportContent, WithoutACurrentResultTheWriterThrowsAndWritesNothing)
{
    position->ClearResults();
    ASSERT_EQ(position->CurrentResult(), nullptr);
    binding->DiscardData();
    EXPECT_THROW(writer->ReportFillContent(), std::runtime_error);
    EXPECT_TRUE(binding->PipeDataList() == nullptr || app::testing::Dump(*binding->PipeDataList()).isEmpty());
}

} // namespace
} // namespace modules::strengthening
