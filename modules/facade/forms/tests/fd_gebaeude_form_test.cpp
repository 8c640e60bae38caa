// The building page on real widgets with the project's change queue recorded: the codes of a commit,
// the roof forms' defaults and groups, the plausibility check refusing a building that cannot stand,
// the walls, and the drawing's in-place editor bound by the sort order of a clicked construction.
#include "cad/document/universal_cad_list.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "modules/facade/forms/fd_gebaeude_form.h"
#include "modules/facade/forms/tests/fd_page_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <vector>

namespace modules::facade::testing {
namespace {

using namespace engineering;
using namespace model::fd;
using app::testing::AnswerNextModal;

using FDGebaeudePage = FDPageTest<TfrmFDGebaeude>;

TEST_F(FDGebaeudePage, ACommitQueuesItsTagTheRecalculationTheZoomAndTheClearedHighlight)
{
    model::TSkarvelProject& project = *model::dmSkarvel->Project();
    // The stored value again: only the highlight is cleared (Enter then enters the next editor).
    type(tagLaenge, "15");
    EXPECT_EQ(codes, (Codes{21, tagBreite}));
    EXPECT_FALSE(project.Changed());

    // A changed value: the tag (marked changed), 9 with the calculation's 10 and 11, 16, 21.
    type(tagLaenge, "20");
    EXPECT_EQ(codes, (Codes{tagLaenge, 9, 10, 11, 16, 21, tagBreite}));
    EXPECT_EQ(position->Gebaeude().FLaenge, 20);
    EXPECT_TRUE(project.Changed());

    // Pitches are whole degrees, cut towards zero.
    type(tagNeigungTraufe, "35.7");
    EXPECT_EQ(position->Gebaeude().FNeigungTraufe, 35);
    EXPECT_EQ(page->Editor(tagNeigungTraufe)->Value(), 35);

    // The same roof form again changes nothing.
    codes.clear();
    QComboBox& roof = *page->Combo(tagGebaeude);
    roof.setCurrentIndex(-1);
    roof.setCurrentIndex(roof.findData(int(gdSattel)));
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(position->Gebaeude().FLaenge, 20);
}

TEST_F(FDGebaeudePage, ARoofFormTakesItsDefaultsAndShowsItsGroups)
{
    const struct
    {
        TGebaeude roof;
        double laenge, breite, hoehe, traufe, walm;
        bool roofGroup, hipPitch;
        int breiteCaption;
    } cases[] = {
        // The flat roof keeps the stored pitches, the other forms the hip pitch unless they are one.
        {gdFlach, 15, 10, 9, 33, 50, false, false, 20000192},
        {gdWalm, 20, 10, 12, 45, 65, true, true, 20000193},
        {gdPult, 15, 10, 9, 15, 50, true, false, 20000192},
        {gdSattel, 15, 10, 9, 40, 50, true, false, 20000192},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.roof));
        model::TFDGebaeude& g = position->Gebaeude();
        g.FLaenge = 30;
        g.FNeigungTraufe = 33;
        g.FNeigungWalm = 50;
        g.FBreiteSeite2 = false;
        page->InitEditors();
        codes.clear();
        QComboBox& roof = *page->Combo(tagGebaeude);
        roof.setCurrentIndex(roof.findData(int(c.roof)));
        EXPECT_EQ(codes, (Codes{tagGebaeude, 9, 10, 11, 16}));
        EXPECT_EQ(g.FGebaeude, c.roof);
        EXPECT_EQ(g.FLaenge, c.laenge);
        EXPECT_EQ(g.FBreite, c.breite);
        EXPECT_EQ(g.FHoehe, c.hoehe);
        EXPECT_EQ(g.FNeigungTraufe, c.traufe);
        EXPECT_EQ(g.FNeigungWalm, c.walm);
        EXPECT_TRUE(g.FLangeSeite1 && g.FLangeSeite2 && g.FBreiteSeite1 && g.FBreiteSeite2);
        // The page shows the new values.
        EXPECT_EQ(page->Editor(tagLaenge)->Value(), c.laenge);
        EXPECT_TRUE(page->Wall(tagBreiteSeite2)->isChecked());
        EXPECT_EQ(page->lgDachMain()->isVisibleTo(page.get()), c.roofGroup);
        EXPECT_EQ(page->lgNeigungWalm()->isVisibleTo(page.get()), c.hipPitch);
        EXPECT_EQ(page->Caption(tagBreite)->text(), model::GetLanguageText(c.breiteCaption));
    }
}

TEST_F(FDGebaeudePage, ABuildingThatCannotStandIsRefusedAndTheOldValueComesBack)
{
    const QString refused = model::GetLanguageText(20000383) + "\r\n\r\n";
    const struct
    {
        const char* what;
        TGebaeude roof;
        double L, B, H, a, b;
        int tag;
        const char* typed;
        std::vector<int> reasons; // the boxes in their order; none: accepted
        double stored;
    } cases[] = {
        // Gable defaults: h = 9 - 5 tan 60° = 0.34 m; 9 - 5 tan 61° = -0.02 m.
        {"gable 60°", gdSattel, 15, 10, 9, 40, 0, tagNeigungTraufe, "60", {}, 60},
        {"gable 61°", gdSattel, 15, 10, 9, 40, 0, tagNeigungTraufe, "61", {20000384}, 40},
        // Hip 10 x 10 m at 45°: each hip reaches 5 tan 45° / tan 30° = 8.66 m > 5 m into the length.
        {"hip 30°", gdWalm, 10, 10, 12, 45, 65, tagNeigungWalm, "30", {20000385}, 65},
        // 90° becomes 75° before the check: 25 - 5 tan 75° = 6.3 m stands.
        {"gable 90°", gdSattel, 15, 10, 25, 40, 0, tagNeigungTraufe, "90", {}, 75},
        // A hip roof failing both rules, the hip box first: with a width of 12 m the eaves lie at
        // 5 - 6 tan 45° = -1 m and each hip reaches 6 tan 45° / tan 20° = 16.5 m > 10 m.
        {"hip both", gdWalm, 20, 10, 5, 45, 20, tagBreite, "12", {20000385, 20000384}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model::TFDGebaeude& g = position->Gebaeude();
        g.FGebaeude = c.roof;
        g.FLaenge = c.L;
        g.FBreite = c.B;
        g.FHoehe = c.H;
        g.FNeigungTraufe = c.a;
        g.FNeigungWalm = c.b;
        page->InitEditors();
        page->UpdateVisibilities();
        std::vector<std::shared_ptr<app::testing::TModalAnswer>> answers;
        for (std::size_t i = 0; i < c.reasons.size(); ++i)
            answers.push_back(AnswerNextModal(QStringLiteral("OK")));
        type(c.tag, c.typed);
        for (std::size_t i = 0; i < c.reasons.size(); ++i) {
            ASSERT_TRUE(app::testing::WaitFor([&] { return answers[i]->answered == 1; })) << i;
            EXPECT_EQ(answers[i]->seenText, refused + model::GetLanguageText(c.reasons[i])) << i;
        }
        const double stored = c.tag == tagNeigungTraufe ? g.FNeigungTraufe
                              : c.tag == tagNeigungWalm ? g.FNeigungWalm
                                                        : g.FBreite;
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(page->Editor(c.tag)->Value(), c.stored);
        // Marked changed and recalculated also when the old value came back.
        ASSERT_GE(codes.size(), 6u);
        EXPECT_EQ(Codes(codes.begin(), codes.begin() + 6), (Codes{c.tag, 9, 10, 11, 16, 21}));
    }
}

TEST_F(FDGebaeudePage, ARefusedLengthComesBackAloneWhileTheRoofListTakesTheFocus)
{
    // Hip 15 x 10 m at 45° / 30°: each hip reaches 5 tan 45° / tan 30° = 8.66 m > 7.5 m into the
    // length. Shift+Tab moves from the length to the roof-form list above it.
    model::TFDGebaeude& g = position->Gebaeude();
    g.FGebaeude = gdWalm;
    g.FLaenge = 20;
    g.FBreite = 10;
    g.FHoehe = 12;
    g.FNeigungTraufe = 45;
    g.FNeigungWalm = 30;
    page->InitEditors();
    page->UpdateVisibilities();
    app::TNumberEdit* laenge = page->Editor(tagLaenge);
    activate();
    laenge->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([laenge] { return laenge->hasFocus(); }, 5000));
    codes.clear();
    const auto answer = app::testing::AnswerNextModalOnceActive(QStringLiteral("OK"), 5000);
    QTest::keyClicks(laenge, "15");
    QTest::keyClick(laenge, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(answer->answered, 1);
    EXPECT_EQ(page->focusWidget(), page->Input(tagGebaeude));
    // Only the length comes back; the hip roof keeps its form and its values.
    EXPECT_EQ(g.FLaenge, 20);
    EXPECT_EQ(laenge->Value(), 20);
    EXPECT_EQ(g.FGebaeude, gdWalm);
    EXPECT_EQ(std::vector<double>({g.FBreite, g.FHoehe, g.FNeigungTraufe, g.FNeigungWalm}),
              std::vector<double>({10, 12, 45, 30}));
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(Codes(codes.begin(), codes.begin() + 2), (Codes{tagLaenge, 9}));
    EXPECT_EQ(std::count(codes.begin(), codes.end(), tagGebaeude), 0);
}

TEST_F(FDGebaeudePage, AWallBoxStoresItsStateAndRecalculates)
{
    QCheckBox& wall = *page->Wall(tagBreiteSeite1);
    EXPECT_TRUE(wall.isChecked());
    wall.click();
    EXPECT_FALSE(position->Gebaeude().FBreiteSeite1);
    EXPECT_TRUE(position->Gebaeude().FLangeSeite1);
    EXPECT_EQ(codes, (Codes{tagBreiteSeite1, 9, 10, 11}));
}

TEST_F(FDGebaeudePage, AClickedDimensionOpensTheDrawingsEditorUnderItsTag)
{
    // The construction the drawing hands on: only its sort order counts.
    cad::TUniversalCADObject construction(1, 0, 0, QStringLiteral("103"), nullptr);
    construction.SetSortOrder(tagBreite);
    app::TNumberEdit& edit = *graphic->Edit();
    Panel()->activateWindow();
    QApplication::setActiveWindow(Panel()->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Panel()->window(), 5000));
    const struct
    {
        Qt::Key key;
        double stored;
        Codes codes;
    } cases[] = {
        // Escape keeps the stored value and clears the highlight.
        {Qt::Key_Escape, 10, {21}},
        {Qt::Key_Return, 11, {tagBreite, 9, 10, 11, 16, 21}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        page->CadSelected(&construction);
        ASSERT_TRUE(edit.isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit.hasFocus(); }, 5000));
        EXPECT_EQ(edit.Value(), 10);
        EXPECT_EQ(edit.Maximum().value_or(0), 50);
        codes.clear();
        QTest::keyClicks(&edit, "11");
        QTest::keyClick(&edit, c.key);
        EXPECT_FALSE(edit.isVisible());
        EXPECT_EQ(position->Gebaeude().FBreite, c.stored);
        EXPECT_EQ(codes, c.codes);
        // The page shows what is stored.
        EXPECT_EQ(page->Editor(tagBreite)->Value(), c.stored);
    }

    // A construction of a wall box or of no input opens nothing.
    for (const int sortOrder : {int(tagLangeSeite1), 0}) {
        construction.SetSortOrder(sortOrder);
        page->CadSelected(&construction);
        EXPECT_FALSE(edit.isVisible()) << sortOrder;
    }
    page->CadSelected(nullptr);
    EXPECT_FALSE(edit.isVisible());
}

} // namespace
} // namespace modules::facade::testing
