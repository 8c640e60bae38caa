// The building page on real widgets with the project's change queue recorded: the codes a commit
// queues, the plausibility test refusing a roof that cannot be built, the rows per roof form, and
// the drawing's in-place editor opened by a click on a dimension.
#include "app/graphics/tests/graphic_fixture.h"
#include "app/tests/drawing_fixture.h"
#include "app/widgets/number_edit.h"
#include "cad/document/cad_fang.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/line.h"
#include "core/objectstore/number_list.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/project/skarvel_project.h"
#include "modules/onrafter/forms/ad_gebaeude_form.h"
#include "modules/onrafter/forms/tests/ad_page_fixture.h"
#include "modules/onrafter/graphics/ad_graphic.h"
#include "modules/onrafter/graphics/ad_nail_graphic.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace modules::onrafter::testing {
namespace {

using namespace engineering;
using namespace model::ad;
using app::testing::AnswerNextModal;

using ADGebaeudePage = PageTest<TfrmADGebaeude, TADGraphic, model::TADPosition>;
using ADNailGebaeudePage = PageTest<TfrmADNailGebaeude, TADNailGraphic, model::TADNailPosition>;

TEST_F(ADGebaeudePage, ACommitQueuesItsTagTheRecalculationTheZoomAndTheClearedHighlight)
{
    model::TSkarvelProject& project = *model::dmSkarvel->Project();
    project.SetChanged(false);
    // The stored value again: only the highlight is cleared. Enter then enters the next editor.
    type(tagLaenge, "15");
    EXPECT_EQ(codes, (Codes{21, tagBreite}));
    EXPECT_FALSE(project.Changed());

    // A changed value: the tag (marked changed), 9 with the calculation's 10 and 11, 16, 21.
    type(tagLaenge, "20");
    EXPECT_EQ(codes, (Codes{tagLaenge, 9, 10, 11, 16, 21, tagBreite}));
    EXPECT_EQ(position->Gebaeude().FLaenge, 20);
    EXPECT_TRUE(project.Changed());

    // Pitches are whole degrees.
    type(tagNeigungTraufe, "35.7");
    EXPECT_EQ(position->Gebaeude().FNeigungTraufe, 35);
}

TEST_F(ADGebaeudePage, EditorsClampToTheirLimits)
{
    struct Row
    {
        int tag;
        const char* typed;
        double stored;
    };
    const Row rows[] = {
        {tagLaenge, "4", 5},           {tagLaenge, "60", 50},        {tagHoehe, "30", 25},
        {tagUeberstandTraufe, "4", 3}, {tagNeigungTraufe, "80", 75}, {tagNeigungTraufe, "2", 5},
    };
    for (const Row& row : rows) {
        // A building that the plausibility test always accepts.
        position->Gebaeude().FHoehe = 25;
        position->Gebaeude().FUeberstandTraufe = 0.1;
        position->Gebaeude().FNeigungTraufe = 5;
        page->InitEditors();
        type(row.tag, row.typed);
        EXPECT_EQ(page->Editor(row.tag)->Value(), row.stored) << row.tag << " " << row.typed;
    }
}

TEST_F(ADGebaeudePage, ARoofFormTakesItsDefaultsAndShowsItsRows)
{
    struct Row
    {
        TGebaeude roof;
        double laenge, hoehe, neigung;
        bool giebelWalmEnabled, firstVisible, walmVisible;
        int breiteCaption;
    };
    const Row rows[] = {
        {gdWalm, 20, 12, 45, false, false, true, 20000193},
        {gdPult, 15, 9, 15, true, true, false, 20000192},
        {gdSattel, 15, 9, 40, true, false, false, 20000192},
    };
    for (const Row& row : rows) {
        // Overhangs the defaults keep where the roof form has none.
        position->Gebaeude().FUeberstandGiebelWalm = 0.7;
        chooseRoof(row.roof);
        EXPECT_EQ(codes, (Codes{tagGebaeude, 9, 10, 11, 16})) << row.roof;
        const model::TADCommonGebaeude& g = position->Gebaeude();
        EXPECT_EQ(g.FGebaeude, row.roof);
        EXPECT_EQ(g.FLaenge, row.laenge);
        EXPECT_EQ(g.FHoehe, row.hoehe);
        EXPECT_EQ(g.FNeigungTraufe, row.neigung);
        if (row.roof == gdWalm) {
            EXPECT_EQ(g.FNeigungWalm, 65);
            EXPECT_EQ(g.FUeberstandGiebelWalm, 0.7);
        }
        // The page shows the new values.
        EXPECT_EQ(page->Editor(tagHoehe)->Value(), row.hoehe);
        EXPECT_EQ(page->Row(tagUeberstandGiebelWalm)->isEnabled(), row.giebelWalmEnabled) << row.roof;
        EXPECT_EQ(!page->Row(tagUeberstandFirst)->isHidden(), row.firstVisible) << row.roof;
        EXPECT_EQ(!page->Row(tagNeigungWalm)->isHidden(), row.walmVisible) << row.roof;
        EXPECT_FALSE(page->Row(tagUeberstandGiebelWalm)->isHidden());
        const auto captions = page->Row(tagBreite)->findChildren<QLabel*>();
        ASSERT_EQ(captions.size(), 1);
        EXPECT_EQ(captions[0]->text(), model::GetLanguageText(row.breiteCaption));
    }
}

TEST_F(ADGebaeudePage, ARoofThatCannotBeBuiltIsRefusedAndTheOldValueComesBack)
{
    struct Row
    {
        const char* what;
        TGebaeude roof;
        double L, B, H, ue, ug, a, h;
        int tag;
        const char* typed;
        int reason; // 0: accepted
        double stored;
    };
    const Row rows[] = {
        // r = H - 5.1 tan 60° = H - 8.83.
        {"gable H 8", gdSattel, 15, 10, 10, 0.1, 0.1, 60, 0, tagHoehe, "8", 20000384, 10},
        {"gable H 9", gdSattel, 15, 10, 10, 0.1, 0.1, 60, 0, tagHoehe, "9", 0, 9},
        // 2.5 < 5.1 tan 45° / tan 20° = 14.0 while r = 6.9: the hip message alone.
        {"hip L 5", gdWalm, 15, 10, 12, 0.1, 0, 45, 20, tagLaenge, "5", 20000385, 15},
        // r = H - 21 tan 30° = H - 12.12.
        {"mono-pitch H 12", gdPult, 15, 20, 14, 0.5, 0.1, 30, 0, tagHoehe, "12", 20000384, 14},
        {"mono-pitch H 13", gdPult, 15, 20, 14, 0.5, 0.1, 30, 0, tagHoehe, "13", 0, 13},
    };
    for (const Row& row : rows) {
        model::TADCommonGebaeude& g = position->Gebaeude();
        g.FGebaeude = row.roof;
        g.FLaenge = row.L;
        g.FBreite = row.B;
        g.FHoehe = row.H;
        g.FUeberstandTraufe = row.ue;
        g.FUeberstandGiebelWalm = row.ug;
        g.FNeigungTraufe = row.a;
        g.FNeigungWalm = row.h;
        page->InitEditors();
        const auto answer = AnswerNextModal(QStringLiteral("OK"), 1000);
        type(row.tag, row.typed);
        if (row.reason != 0) {
            EXPECT_EQ(answer->answered, 1) << row.what;
            EXPECT_EQ(answer->seenText,
                      model::GetLanguageText(20000383) + "\r\n\r\n" + model::GetLanguageText(row.reason))
                << row.what;
        } else {
            QTest::qWait(1100);
            EXPECT_EQ(answer->answered, 0) << row.what;
        }
        const double stored = row.tag == tagHoehe ? g.FHoehe : g.FLaenge;
        EXPECT_EQ(stored, row.stored) << row.what;
        EXPECT_EQ(page->Editor(row.tag)->Value(), row.stored) << row.what;
        // Marked changed and recalculated also when written back.
        EXPECT_EQ(Codes(codes.begin(), codes.begin() + 2), (Codes{row.tag, 9})) << row.what;
    }
}

TEST_F(ADGebaeudePage, ARefusedPitchComesBackAloneWhileTheRoofListTakesTheFocus)
{
    // r = 8.20 - (9.60 / 2 + 0.60) tan 60° = -1.15 m: the eaves would lie below the ground.
    for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(leave);
        model::TADCommonGebaeude& g = position->Gebaeude();
        g.FGebaeude = gdSattel;
        g.FLaenge = 12;
        g.FBreite = 9.6;
        g.FHoehe = 8.2;
        g.FUeberstandTraufe = 0.6;
        g.FUeberstandGiebelWalm = 0.4;
        g.FNeigungTraufe = 38;
        page->InitEditors();
        app::TNumberEdit* pitch = page->Editor(tagNeigungTraufe);
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        FocusWidget(pitch);
        ASSERT_TRUE(pitch->hasFocus());
        codes.clear();
        // The box takes the focus from the roof-form list that the key moves it to.
        const auto answer = app::testing::AnswerNextModalOnceActive(QStringLiteral("OK"), 5000);
        QTest::keyClicks(pitch, "60");
        QTest::keyClick(pitch, leave);
        EXPECT_EQ(answer->answered, 1);
        EXPECT_EQ(answer->seenText,
                  model::GetLanguageText(20000383) + "\r\n\r\n" + model::GetLanguageText(20000384));
        EXPECT_EQ(page->focusWidget(), page->cmbGebaeude());
        // Only the pitch comes back; the roof keeps its form and every other value.
        EXPECT_EQ(g.FNeigungTraufe, 38);
        EXPECT_EQ(pitch->Value(), 38);
        EXPECT_EQ(g.FGebaeude, gdSattel);
        EXPECT_EQ(std::vector<double>(
                      {g.FLaenge, g.FBreite, g.FHoehe, g.FUeberstandTraufe, g.FUeberstandGiebelWalm}),
                  std::vector<double>({12, 9.6, 8.2, 0.6, 0.4}));
        EXPECT_EQ(page->Editor(tagLaenge)->Value(), 12);
        EXPECT_EQ(page->Editor(tagBreite)->Value(), 9.6);
        // The change is the pitch's: recalculated with the values as they stand, not the list's 101.
        EXPECT_EQ(Codes(codes.begin(), codes.begin() + 2), (Codes{tagNeigungTraufe, 9}));
        EXPECT_EQ(std::count(codes.begin(), codes.end(), tagGebaeude), 0);
    }
}

TEST_F(ADGebaeudePage, AClickOnADimensionOpensTheDrawingsEditorEscapeKeepsTheStoredValue)
{
    graphic->SetGraphicInput(giGebaeude);
    graphic->ChangeView(gv2DVorn);
    app::testing::SettleView(*graphic);
    const auto clickOn = [this](int aSortOrder) {
        // The middle of the dimension line of the construction.
        const cad::TUniversalCADObject* c =
            graphic->Document()->Floors()->SearchObjectBySortOrder(aSortOrder, false);
        ASSERT_NE(c, nullptr);
        std::vector<const cad::TLine_*> lines;
        for (const auto& e : *c->Entities())
            if (const auto* line = dynamic_cast<const cad::TLine_*>(e.get()))
                lines.push_back(line);
        ASSERT_GE(lines.size(), 3u);
        const cad::TPoint3D middle = lines[2]->P1().Middle(lines[2]->P2());
        // The drawing's window active as far as Qt knows, so the editor it shows takes the focus.
        QApplication::setActiveWindow(Panel());
        QTest::mouseClick(graphic->View()->ClientAreaGL(), Qt::LeftButton, {},
                          app::testing::ViewPixel(*graphic->View(), middle));
    };
    app::TNumberEdit& edit = *graphic->Edit();
    struct Row
    {
        Qt::Key key;
        double stored;
        Codes codes;
    };
    const Row rows[] = {{Qt::Key_Escape, 9, {21}}, {Qt::Key_Return, 10, {tagHoehe, 9, 10, 11, 16, 21}}};
    for (const Row& row : rows) {
        clickOn(tagHoehe);
        ASSERT_TRUE(edit.isVisible()) << row.key;
        if (!edit.hasFocus())
            FocusWidget(&edit);
        ASSERT_TRUE(edit.hasFocus());
        EXPECT_EQ(edit.Value(), 9);
        codes.clear();
        QTest::keyClicks(&edit, "10");
        QTest::keyClick(&edit, row.key);
        EXPECT_FALSE(edit.isVisible()) << row.key;
        EXPECT_EQ(position->Gebaeude().FHoehe, row.stored) << row.key;
        EXPECT_EQ(codes, row.codes) << row.key;
        // The page shows what is stored.
        EXPECT_EQ(page->Editor(tagHoehe)->Value(), row.stored) << row.key;
    }

    // On a hip roof the hip overhang is the calculation's: no editor, the highlight cleared.
    chooseRoof(gdWalm);
    graphic->ChangeView(gv2DVorn);
    app::testing::SettleView(*graphic);
    clickOn(tagUeberstandGiebelWalm);
    EXPECT_FALSE(edit.isVisible());
    EXPECT_TRUE(graphic->Document()->Fang()->SelectedConstr().Items().empty());
}

TEST_F(ADNailGebaeudePage, ThePageOfTheNailModuleEditsTheNailPosition)
{
    chooseRoof(gdWalm);
    EXPECT_EQ(position->Gebaeude().FGebaeude, gdWalm);
    EXPECT_EQ(position->Gebaeude().FLaenge, 20);
    type(tagHoehe, "14");
    EXPECT_EQ(position->Gebaeude().FHoehe, 14);
    EXPECT_EQ(codes, (Codes{tagHoehe, 9, 10, 11, 16, 21, tagUeberstandTraufe}));
}

} // namespace
} // namespace modules::onrafter::testing
