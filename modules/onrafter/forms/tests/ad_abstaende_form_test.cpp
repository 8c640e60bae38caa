// The spacing pages over a real design, typed into as the user does: the area columns per roof
// form, each row bounded by its own result, an edit stored into the current result and recomputed
// by code 13 with the result panel following, and both grids refilled in another language.
#include "app/widgets/field_note.h"
#include "app/widgets/number_edit.h"
#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/text.h"
#include "model/catalogue/screw.h"
#include "model/get_resources.h"
#include "modules/onrafter/forms/ad_abstaende_form.h"
#include "modules/onrafter/forms/ad_result_form.h"
#include "modules/onrafter/forms/tests/ad_design_fixture.h"
#include "modules/onrafter/graphics/ad_abstaende_graphic.h"
#include "modules/onrafter/graphics/ad_graphic.h"
#include "modules/onrafter/graphics/ad_nail_graphic.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>

#include <optional>

namespace modules::onrafter::testing {
namespace {

using engineering::TSection6Double;

TEST(ValidateSpacing, TextAndBoundsAsTheCellTakesThem)
{
    struct Row
    {
        const char* typed;
        double lower, upper;
        std::optional<double> stored; // none: the cell keeps its value
    };
    const Row rows[] = {
        {"-", 0, 0, std::nullopt},
        {"", 0, 0, std::nullopt},
        {"-", 0.35, 1.2, std::nullopt},
        {"", 0.35, 1.2, std::nullopt},
        {"abc", 0, 1.2, std::nullopt},
        {"nan", 0, 0, std::nullopt},
        {"inf", 0, 0, std::nullopt},
        {"0.2", 0.35, 1.2, 0.35},
        {"2", 0.35, 1.2, 1.2},
        {"2", 0.35, 0, 2},
        {"0.8", 0.35, 1.2, 0.8},
        {"0.8 m", 0.35, 1.2, 0.8},
        {"-0.5", 0, 0, 0},
        // A lower bound above the upper one: the upper bound wins.
        {"0.5", 0.6, 0.4, 0.4},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ValidateSpacing(QString::fromLatin1(row.typed), row.lower, row.upper), row.stored)
            << row.typed << " " << row.lower << " " << row.upper;
}

template <class TPage, class TGraphic, class TPanel, class TPosition>
class SpacingPageTest : public DesignTest<TPosition>
{
protected:
    void SetUp() override
    {
        DesignTest<TPosition>::SetUp();
        graphic = std::make_unique<TGraphic>(this->Panel());
        page = app::TfrmCustom::Create<TPage>();
        page->SetGraphic(graphic.get());
        page->Init();
        panel = app::TfrmCustom::Create<TPanel>();
        panel->Init();
        // The module form: the pages get every code, the panel is updated on 11 and 13.
        this->onCode = [this](std::int32_t aCode) {
            page->NotifyChange(aCode);
            if (aCode == model::ccShowResult || aCode == model::ccRecomputeCurrentResult)
                panel->UpdateResult();
        };
        model::dmSkarvel->Project()->QueueNotifyChange(model::ccShowResult, false);
        this->codes.clear();
        this->showActive(*page, QRect(820, 40, 420, 640));
    }

    void TearDown() override
    {
        panel.reset();
        page.reset();
        graphic.reset();
        DesignTest<TPosition>::TearDown();
    }

    QString cell(int aRow, int aColumn) const
    {
        return frame::testing::SpacingCell(*page->grdSchubSog, aRow, aColumn);
    }

    // Clicks the cell, which opens its editor, types and leaves it with Enter.
    void type(int aRow, int aColumn, const QString& aText)
    {
        QWidget* editor = nullptr;
        ASSERT_NO_FATAL_FAILURE(frame::testing::OpenSpacingEditor(*page->grdSchubSog, aRow, aColumn, editor));
        this->codes.clear();
        frame::testing::EnterSpacing(editor, aText);
    }

    std::unique_ptr<TGraphic> graphic;
    std::unique_ptr<TPage> page;
    std::unique_ptr<TPanel> panel;
};

using ADSpacingPage = SpacingPageTest<TfrmADAbstaende, TADGraphic, TfrmADResult, model::TADPosition>;
using ADNailSpacingPage =
    SpacingPageTest<TfrmADNailAbstaende, TADNailGraphic, TfrmADNailResult, model::TADNailPosition>;

TEST_F(ADSpacingPage, AGableRoofHidesTheAreas5And6)
{
    struct Row
    {
        engineering::TGebaeude roof;
        bool sixAreas;
    };
    for (const Row row : {Row{engineering::gdSattel, false}, Row{engineering::gdPult, true},
                          Row{engineering::gdWalm, true}}) {
        position->Gebaeude().FGebaeude = row.roof;
        page->NotifyChange(model::ccShowSpacings);
        for (int column = 1; column <= 4; ++column)
            EXPECT_FALSE(page->grdSchubSog->isColumnHidden(column)) << int(row.roof) << " " << column;
        EXPECT_EQ(page->grdSchubSog->isColumnHidden(5), !row.sixAreas) << int(row.roof);
        EXPECT_EQ(page->grdSchubSog->isColumnHidden(6), !row.sixAreas) << int(row.roof);
    }
}

TEST_F(ADSpacingPage, EachRowShowsItsResultsSpacingsAndIsBoundedByItsOwnMaxima)
{
    auto& schub = *position->CurrentResultSchub();
    auto& sog = *position->CurrentResultSog();
    // Maxima that differ per row and area: one bound per column would let the suction maxima
    // bound the shear row.
    schub.e_Max = TSection6Double{1.2, 1.1, 1.0, 0.9, 0.8, 0.7};
    sog.e_Max = TSection6Double{0.6, 0.65, 0.7, 0.75, 0.8, 0.85};
    schub.e = TSection6Double{1.0, 0.95, 0.9, 0.85, 0.8, 0.7};
    sog.e = TSection6Double{0.5, 0.55, 0.6, 0.65, 0.7, 0.75};
    position->Result().e_Min = 0.35;
    page->InitAbstaendeSchubSog();
    EXPECT_EQ(cell(0, 0), "e1");
    EXPECT_EQ(cell(1, 0), "e2");
    EXPECT_EQ(cell(0, 1), "1.00");
    EXPECT_EQ(cell(1, 4), "0.65");
    for (int area = 1; area <= 6; ++area) {
        EXPECT_EQ(page->UpperBound(0, area), schub.e_Max[std::size_t(area - 1)]) << area;
        EXPECT_EQ(page->UpperBound(1, area), sog.e_Max[std::size_t(area - 1)]) << area;
        EXPECT_EQ(page->LowerBound(0, area), 0.35) << area;
        EXPECT_EQ(page->LowerBound(1, area), 0.35) << area;
    }
    EXPECT_EQ(page->grdSchubSog->model()->headerData(0, Qt::Horizontal).toString(), "[m ]");

    // Typed above the row's bound: the bound is stored, the shear row's own.
    type(0, 1, "1.5");
    EXPECT_EQ(schub.e[0], 1.2);
    EXPECT_EQ(cell(0, 1), "1.20");
    type(1, 1, "1.5");
    EXPECT_EQ(sog.e[0], 0.6);
    // Below the bound: the lower bound.
    type(0, 2, "0.2");
    EXPECT_EQ(schub.e[1], 0.35);
    // A lone "-" or nothing is no spacing: the cell keeps its value and nothing is recomputed.
    type(1, 3, "-");
    EXPECT_EQ(sog.e[2], 0.6);
    EXPECT_TRUE(codes.empty());
}

TEST_F(ADSpacingPage, AnEditIsRecomputedAndThePanelFollowsWithTheSameFasteners)
{
    model::TSkarvelProject& project = *model::dmSkarvel->Project();
    project.SetChanged(false);
    auto& schub = *position->CurrentResultSchub();
    auto& sog = *position->CurrentResultSog();
    const auto screws = std::pair(schub.Screw, sog.Screw);
    const auto articles = std::pair(schub.Article, sog.Article);
    const std::int32_t before = schub.AnzahlSchraubenGesamt;
    const QString utilisationBefore = panel->lblSchraubenAuslastung->text();
    const QString lineBefore = panel->lblResultAnzahlSchub->text();
    ASSERT_GT(before, 0);
    position->Result().e_Min = 0;
    page->InitAbstaendeSchubSog();

    // Half the spacing in the four areas of the gable roof, in both rows: twice the screws, half
    // the screws' utilisation (u = 100 e / e_Calc).
    std::vector<double> halves;
    for (int row = 0; row < 2; ++row)
        for (int area = 1; area <= 4; ++area) {
            const double half = (row == 0 ? schub.e : sog.e)[std::size_t(area - 1)] / 2;
            type(row, area, QString::number(half, 'f', 3));
            EXPECT_EQ(codes, (Codes{model::ccRecomputeCurrentResult})) << row << " " << area;
            halves.push_back(half);
        }
    for (int area = 1; area <= 4; ++area) {
        EXPECT_EQ(schub.e[std::size_t(area - 1)], halves[std::size_t(area - 1)]) << area;
        EXPECT_EQ(sog.e[std::size_t(area - 1)], halves[std::size_t(area + 3)]) << area;
    }
    EXPECT_GT(schub.AnzahlSchraubenGesamt, before);
    EXPECT_EQ(position->CurrentResultSchub(), &schub);
    EXPECT_EQ(std::pair(schub.Screw, sog.Screw), screws);
    EXPECT_EQ(std::pair(schub.Article, sog.Article), articles);
    EXPECT_NE(panel->lblResultAnzahlSchub->text(), lineBefore);
    EXPECT_TRUE(panel->lblResultAnzahlSchub->text().startsWith(QString::number(schub.AnzahlSchraubenGesamt) +
                                                               " x " + schub.Screw->Name()));
    EXPECT_NE(panel->lblSchraubenAuslastung->text(), utilisationBefore);
    EXPECT_FALSE(project.Changed());
    // Code 13 keeps the typed value in the grid.
    EXPECT_EQ(cell(0, 1), QString::number(halves[0], 'f', 2));

    // Text that is no number changes nothing; the cell says so where it was typed.
    codes.clear();
    type(0, 1, "-");
    EXPECT_EQ(schub.e[0], halves[0]);
    EXPECT_TRUE(codes.empty());
    const app::TFieldNote* note = app::TFieldNote::Of(page->grdSchubSog->viewport());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), app::NoNumberNote("-"));
    EXPECT_TRUE(page->rect().contains(note->geometry()));

    // Without a lower bound 0 is stored: the count is not computable, and the panel says so.
    type(0, 1, "0");
    EXPECT_EQ(schub.e[0], 0.0);
    EXPECT_EQ(schub.AnzahlSchraubenGesamt, model::cAnzahlNichtBerechenbar);
    EXPECT_TRUE(panel->lblResultAnzahlSchub->text().startsWith("- x "))
        << panel->lblResultAnzahlSchub->text().toStdString();
    EXPECT_EQ(panel->lblSchraubenAuslastung->text(), "-");
}

TEST_F(ADSpacingPage, EnterMovesOnAndACellPassedThroughKeepsItsValue)
{
    // A spacing finer than the two decimals the cell shows.
    auto& schub = *position->CurrentResultSchub();
    schub.e[3] = 0.375;
    schub.e_Max[3] = 1.0;
    position->Result().e_Min = 0.1;
    page->InitAbstaendeSchubSog();
    type(0, 3, "0.5");
    const QTableView& grid = *page->grdSchubSog;
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(0, 4));

    // Enter again in the opened cell without typing: it moves on and stores nothing.
    codes.clear();
    ASSERT_TRUE(app::testing::WaitFor(
        [] { return qobject_cast<app::TNumberEdit*>(QApplication::focusWidget()) != nullptr; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(schub.e[3], 0.375);
    EXPECT_TRUE(codes.empty());
    // A gable roof: area 4 is the last of the row; the next is the suction row's first area.
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(1, 1));
}

TEST_F(ADSpacingPage, TheGeneralGridAndALanguageSwitchRefillBothGrids)
{
    // The words of the spacing plan, as drawn.
    const auto plan = [this] {
        QStringList words;
        page->AbstaendeGraphic()->Document()->Floors()->ForEachObject([&words](cad::TUniversalCADObject& o) {
            if (o.Entities() != nullptr)
                for (const auto& e : *o.Entities())
                    if (const auto* text = dynamic_cast<const cad::TMText_*>(e.get()))
                        words << text->TextStr().section(QLatin1Char(';'), 1);
            return true;
        });
        return words;
    };
    page->NotifyChange(model::ccShowResult);
    EXPECT_TRUE(plan().contains(QStringLiteral("Traufe"))) << plan().join(QLatin1Char('|')).toStdString();
    const auto rows = [this] {
        QStringList texts;
        for (int row = 0; row < page->grdAllgemein->model()->rowCount(); ++row)
            texts << page->grdAllgemein->model()->index(row, 0).data().toString();
        return texts;
    };
    const QString endDistance =
        QStringLiteral("%1 mm ").arg(position->CurrentResultSog()->Abstand_min_a_E0, 0, 'f', 0);
    const QString edgeDistance = QStringLiteral("%1 mm ").arg(position->Result().Abstand_a_E90_Kl, 0, 'f', 0);
    EXPECT_EQ(rows(), (QStringList{"Randabstand der Sogschrauben zum Hirnholz der Konterlatten", endDistance,
                                   "Randabstand zur Seitenholzfläche der Konterlatten", edgeDistance,
                                   "Schubschraubenabstand e1 / Sogschraubenabstand e2"}));

    // The module form after a language switch: the texts, then both grids when the results exist.
    position->CurrentResultSchub()->e[0] = 0.45;
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    page->LoadResStrings();
    page->InitAbstaendeAllgemein();
    page->InitAbstaendeSchubSog();
    EXPECT_EQ(page->pnlHeader->text(), "  Distances");
    EXPECT_EQ(rows().at(0), "Edge distance of suction screws to end grain of counter laths");
    EXPECT_EQ(rows().at(4), "Shear screw distance e1 / Suction screw distance e2");
    EXPECT_EQ(cell(0, 1), "0.45");
    // The plan names the eaves in the new language, with no page switch or calculation in between.
    EXPECT_TRUE(plan().contains(QStringLiteral("Eaves"))) << plan().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(plan().contains(QStringLiteral("Traufe")));
}

TEST_F(ADNailSpacingPage, TheNailPageNamesNailsAndReadsTheNailResults)
{
    auto& sog = *position->CurrentResultSog();
    sog.e_Max[1] = 0.55;
    sog.e[1] = 0.5;
    page->InitAbstaendeAllgemein();
    page->InitAbstaendeSchubSog();
    EXPECT_EQ(page->grdAllgemein->model()->index(0, 0).data().toString(),
              "Randabstand der Sognägel zum Hirnholz der Konterlatten");
    EXPECT_EQ(page->grdAllgemein->model()->index(4, 0).data().toString(),
              "Schubnagelabstand e1 / Sognagelabstand e2");
    EXPECT_EQ(cell(1, 2), "0.50");
    EXPECT_EQ(page->UpperBound(1, 2), 0.55);
    type(1, 2, "0.9");
    EXPECT_EQ(sog.e[1], 0.55);
    EXPECT_EQ(codes, (Codes{model::ccRecomputeCurrentResult}));
}

} // namespace
} // namespace modules::onrafter::testing
