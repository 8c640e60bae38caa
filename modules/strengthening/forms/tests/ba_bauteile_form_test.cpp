// The members page on real widgets with the project's change queue recorded: limits and rounding of
// the editors, the codes of a commit, the lists, a strength class the catalogue lacks, and the
// drawing's in-place editor of the span.
#include "app/graphics/tests/graphic_fixture.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/line.h"
#include "calculation/calc_messages.h"
#include "calculation/catalogue.h"
#include "core/objectstore/number_list.h"
#include "model/positions/control_tags.h"
#include "modules/strengthening/calc/ba_calculation.h"
#include "modules/strengthening/forms/ba_bauteile_form.h"
#include "modules/strengthening/forms/tests/ba_page_fixture.h"

#include <QComboBox>

namespace modules::strengthening::testing {
namespace {

using namespace model::ba;

using BABauteilePage = BAPageTest<TfrmBABauteile>;

// Each row types text into one editor and checks the value it ends at. Values outside a limit are
// clamped: height 5 gives 10, width 3000 gives 2500, support length 20 gives 50, span 12 gives 10
// and span 0.5 gives 1. The reinforcing beam's height 160.6 is rounded to 161, and the span keeps
// 4.567 as typed.
TEST_F(BABauteilePage, EditorsClampAndRoundAndACommitRecalculatesAndZooms)
{
    struct Row
    {
        int tag;
        const char* typed;
        double shown;
    };
    const Row rows[] = {
        {tagBestandstraegerHoehe, "5", 10},
        {tagBestandstraegerBreite, "3000", 2500},
        {tagVerstaerkungstraegerHoehe, "160.6", 161},
        {tagAuflagerLaenge, "20", 50},
        {tagStuetzweite, "12", 10},
        {tagStuetzweite, "0.5", 1},
        {tagStuetzweite, "4.567", 4.567},
    };
    // The rows are typed in order, so the record checks after the loop see each field's last row.
    // The span therefore ends at 4.567, not at the clamped 10 or 1 typed before it.
    for (const Row& row : rows) {
        type(page->Editor(row.tag), row.typed);
        EXPECT_EQ(page->Editor(row.tag)->Value(), row.shown) << row.tag << " " << row.typed;
        // The tag (marked changed), 9 with the calculation's 10 and 11, 16, 21.
        EXPECT_EQ(Head(codes, 6), (Codes{row.tag, 9, 10, 11, 16, 21})) << row.tag << " " << row.typed;
    }
    EXPECT_EQ(position->Bestandstraeger().FHoehe, 10);
    EXPECT_EQ(position->Bestandstraeger().FBreite, 2500);
    EXPECT_EQ(position->Verstaerkungstraeger().FHoehe, 161);
    EXPECT_EQ(position->Auflager().FLaenge, 50);
    EXPECT_EQ(position->Auflager().FStuetzweite, 4.567);
    // The stored span keeps three decimals, while the editor shows two with the unit: 4.567 is
    // shown as "4.57 m".
    EXPECT_EQ(page->Editor(tagStuetzweite)->DisplayText(), "4.57 m");
    EXPECT_TRUE(project().Changed());

    // The stored value again: only the highlight is cleared, the project stays unchanged.
    project().SetChanged(false);
    // Height 10 is the value the first row left stored, so this commit changes nothing: 21 heads
    // the codes and no 9 is recorded anywhere.
    type(page->Editor(tagBestandstraegerHoehe), "10");
    EXPECT_EQ(Head(codes, 1), Codes{21});
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 9), 0);
    EXPECT_FALSE(project().Changed());
}

TEST_F(BABauteilePage, TheListsStoreTheirChoiceTheArrangementAlsoZooms)
{
    // The reinforcing beam's arrangement starts at "top", and its second entry is stored as
    // antUnten.
    QComboBox& anordnung = *page->ComboBox(tagVerstaerkungstraegerAnordnung);
    EXPECT_EQ(anordnung.currentText(), "top");
    codes.clear();
    anordnung.setCurrentIndex(1);
    // A change of the arrangement queues 16 as well; the strength class below does not.
    EXPECT_EQ(codes, (Codes{tagVerstaerkungstraegerAnordnung, 9, 10, 11, 16}));
    EXPECT_EQ(position->Verstaerkungstraeger().FAnordnung, engineering::antUnten);

    QComboBox& klasse = *page->ComboBox(tagBestandstraegerFestigkeitsklasse);
    EXPECT_EQ(klasse.currentText(), "C24");
    codes.clear();
    // The entry is found by its text, so the test does not depend on where "GL28h" stands in the
    // catalogue's order.
    klasse.setCurrentIndex(klasse.findText("GL28h"));
    EXPECT_EQ(codes, (Codes{tagBestandstraegerFestigkeitsklasse, 9, 10, 11}));
    EXPECT_EQ(position->Bestandstraeger().FFestigkeitsklasse, "GL28h");
    // Each member keeps its own class: choosing one for the existing beam leaves the reinforcing
    // beam at "C24".
    EXPECT_EQ(position->Verstaerkungstraeger().FFestigkeitsklasse, "C24");
}

TEST_F(BABauteilePage, AStrengthClassTheCatalogueLacksShowsNoSelectionAndTheCalculationSaysSo)
{
    // Another letter case is another class for the calculation, so for the page too.
    for (const char* stored : {"C99", "c24"}) {
        position->Verstaerkungstraeger().FFestigkeitsklasse = stored;
        page->InitEditors();
        // The list selects nothing (index -1), and InitEditors does not write a listed class over
        // the stored name.
        EXPECT_EQ(page->ComboBox(tagVerstaerkungstraegerFestigkeitsklasse)->currentIndex(), -1) << stored;
        EXPECT_EQ(position->Verstaerkungstraeger().FFestigkeitsklasse, stored);

        // A real calculation over the same position checks that every result, not only the current
        // one, carries the missing-class message.
        TBACalculation calculation(calculation::Catalogue::of(*model::dmSkarvel), *position,
                                   engineering::tcdEC);
        calculation.InitResults();
        calculation.Calc();
        ASSERT_GT(position->ResultList().Count(), 0);
        for (const TBAResult* r : position->ResultList())
            EXPECT_TRUE(r->FMessageList.HasMessage(calculation::msgFestigkeitsklasseFehlt)) << stored;
    }
}

TEST_F(BABauteilePage, EnteringADrawnDimensionHighlightsItTheSupportLengthHasNone)
{
    // In the members input, the front view shows the width as a drawn dimension that the focused
    // editor can highlight.
    graphic->SetGraphicInput(giBauteile);
    graphic->ChangeView(gv2DVorn);
    const auto highlighted = [this] {
        return !graphic->Document()->Fang()->SelectedConstr().Items().empty();
    };
    // Focus is cleared first, so the setFocus below is a real focus change even if the editor
    // already had focus.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    // The highlight starts cleared and the codes start empty, so what follows comes only from
    // focusing the width.
    graphic->ClearHighlight(true);
    codes.clear();
    page->Editor(tagBestandstraegerBreite)->setFocus();
    // The highlight is polled for up to five seconds rather than checked at once.
    ASSERT_TRUE(QTest::qWaitFor(highlighted, 5000));

    // Leaving it queues 21; the support length is entered without a dimension to highlight.
    graphic->ClearHighlight(true);
    page->Editor(tagAuflagerLaenge)->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->Editor(tagAuflagerLaenge)->hasFocus(); }, 5000));
    // Entering the width queues its tag, leaving it queues 21, and entering the support length
    // queues that field's tag.
    EXPECT_EQ(codes, (Codes{tagBestandstraegerBreite, 21, tagAuflagerLaenge}));
    // The highlight was cleared before the second focus change, so false here shows that the
    // support length set no highlight.
    EXPECT_FALSE(highlighted());
}

TEST_F(BABauteilePage, ASpanTypedIntoTheDrawingsEditorShowsOnThePageEscapeKeepsTheStoredOne)
{
    // The panel's window is made active so the drawing's editor can take focus and receive the
    // typed keys.
    Panel()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Panel(), 5000));
    graphic->SetGraphicInput(giBauteile);
    graphic->ChangeView(gv2DSeite);
    app::testing::SettleView(*graphic);
    app::TNumberEdit& edit = *graphic->Edit();
    struct Row
    {
        Qt::Key key;
        double stored;
        Codes codes;
    };
    // Escape leaves the span at its stored 3.75 and queues only 21. Return stores 5.5 and queues
    // the same codes as a commit from the page's editor.
    const Row rows[] = {{Qt::Key_Escape, 3.75, {21}},
                        {Qt::Key_Return, 5.5, {tagStuetzweite, 9, 10, 11, 16, 21}}};
    for (const Row& row : rows) {
        // The middle of the span's dimension line.
        const cad::TUniversalCADObject* span =
            graphic->Document()->Floors()->SearchObjectBySortOrder(tagStuetzweite, false);
        ASSERT_NE(span, nullptr);
        std::vector<const cad::TLine_*> lines;
        for (const auto& e : *span->Entities())
            if (const auto* line = dynamic_cast<const cad::TLine_*>(e.get()))
                lines.push_back(line);
        ASSERT_GE(lines.size(), 3u);
        QTest::mouseClick(graphic->View()->ClientAreaGL(), Qt::LeftButton, {},
                          app::testing::ViewPixel(*graphic->View(), lines[2]->P1().Middle(lines[2]->P2())));
        ASSERT_TRUE(edit.isVisible()) << row.key;
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit.hasFocus(); }, 5000));
        // Both passes open at 3.75, because the Escape of the first pass stored nothing.
        EXPECT_EQ(edit.Value(), 3.75);
        codes.clear();
        QTest::keyClicks(&edit, "5.5");
        QTest::keyClick(&edit, row.key);
        EXPECT_FALSE(edit.isVisible()) << row.key;
        EXPECT_EQ(position->Auflager().FStuetzweite, row.stored) << row.key;
        EXPECT_EQ(codes, row.codes) << row.key;
        EXPECT_EQ(page->Editor(tagStuetzweite)->Value(), row.stored) << row.key;
        // The page's editor follows the stored value, shown with two decimals and the unit.
        EXPECT_EQ(page->Editor(tagStuetzweite)->text(), row.key == Qt::Key_Escape ? "3.75 m" : "5.50 m");
        // The side view is set again and settled, so the next pass starts from the same settled
        // view as the first.
        graphic->ChangeView(gv2DSeite);
        app::testing::SettleView(*graphic);
    }
}

} // namespace
} // namespace modules::strengthening::testing
