// The notch input pages: the commit codes of the number edits, the load-duration list under a new
// design code, the screw choice and its spacings, the drawing's in-place editor, and lower bounds
// that the project-file reader keeps.
#include "cad/document/universal_cad_list.h"
#include "core/objectstore/universal_object.h"
#include "model/catalogue/screw.h"
#include "model/positions/control_tags.h"
#include "model/positions/tests/position_json.h"
#include "modules/reinforcement/forms/ak_pages.h"
#include "modules/reinforcement/forms/tests/reinforcement_page_fixture.h"
#include "modules/reinforcement/graphics/ak_graphic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

namespace modules::reinforcement {
namespace {

using namespace model::ak;
using AKCodes = testing::ReinforcementCodes;
template <class TPage>
using AKPageTest = testing::ReinforcementPageTest<TPage, model::TAKPosition, TAKGraphic,
                                                  &model::TSkarvelPositionList::NewAKPosition>;

using AKBauteilePage = AKPageTest<TfrmAKBauteile>;
using AKBelastungPage = AKPageTest<TfrmAKBelastung>;
using AKSchraubenPage = AKPageTest<TfrmAKSchrauben>;

TEST_F(AKBauteilePage, CommitQueuesTheTagRecalculationZoomAndClearHighlight)
{
    // The stored value typed again: only the highlight is cleared.
    // (Return moves the focus on: the next edit's tag follows, queued by entering it.)
    type(tagTraegerHoehe, "240");
    EXPECT_EQ(firstCodes(1), (AKCodes{21}));
    EXPECT_EQ(codes.size(), 2u);
    EXPECT_EQ(position->Traeger().FHoehe, 240);
    // A new height: the tag (marked changed), 9, 16 and 21; whole millimetres, truncated.
    type(tagTraegerHoehe, "300.7");
    EXPECT_EQ(firstCodes(5), (AKCodes{101, 9, 16, 21, 102}));
    EXPECT_EQ(position->Traeger().FHoehe, 300);
    // The residual height takes up to 2500 mm like the beam height.
    type(tagTraegerHoeheResttraeger, "1800");
    EXPECT_EQ(position->Traeger().FHoeheResttraeger, 1800);
    EXPECT_EQ(page->Editor(tagTraegerHoeheResttraeger)->Maximum().value_or(0), 2500);
}

TEST_F(AKBauteilePage, ClickedDimensionOpensTheEditorWithThePagesLimits)
{
    cad::TUniversalCADObject construction(1, 0, 0, QStringLiteral("101"), nullptr);
    app::TNumberEdit& edit = *graphic->Edit();
    Panel()->activateWindow();
    QApplication::setActiveWindow(Panel()->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Panel()->window(), 5000));
    const struct
    {
        int tag;
        double value, min, max;
    } cases[] = {{tagTraegerHoehe, 240, 1, 2500}, {tagAuflagerUeberstand, 50, 0, 1000}};
    for (const auto& c : cases) {
        construction.SetSortOrder(c.tag);
        page->CadSelected(&construction);
        ASSERT_TRUE(edit.isVisible()) << c.tag;
        EXPECT_EQ(edit.Value(), c.value);
        EXPECT_EQ(edit.Minimum().value_or(-1), c.min);
        EXPECT_EQ(edit.Maximum().value_or(-1), c.max);
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit.hasFocus(); }, 5000));
        codes.clear();
        QTest::keyClick(&edit, Qt::Key_Escape);
        EXPECT_FALSE(edit.isVisible());
        EXPECT_EQ(codes, (AKCodes{21}));
    }
    // The zone at risk has no editor.
    construction.SetSortOrder(TAKGraphic::idQuerzugbereich);
    page->CadSelected(&construction);
    EXPECT_FALSE(edit.isVisible());
}

TEST_F(AKBelastungPage, LeavingTheGermanAnnexTurnsShortOrVeryShortIntoVeryShort)
{
    position->Belastung().FKLED = engineering::KurzSehrKurz;
    page->InitEditors();
    EXPECT_EQ(page->Combo(tagKLED)->count(), 6);
    model::dmSkarvel->Project()->ProgramOptions().SetDesign(engineering::tcdEC_FR);
    codes.clear();
    page->NotifyChange(model::ccDesignChanged);
    EXPECT_EQ(position->Belastung().FKLED, engineering::SehrKurz);
    EXPECT_EQ(page->Combo(tagKLED)->count(), 5);
    EXPECT_EQ(page->Combo(tagKLED)->currentData().toInt(), int(engineering::SehrKurz));
    EXPECT_EQ(codes, (AKCodes{9}));
}

TEST_F(AKBelastungPage, LoadsKeepTwoDecimalsAndDoNotZoom)
{
    type(tagStaendigeLast, "7.25");
    EXPECT_EQ(position->Belastung().FStaendigeLast, 7.25);
    EXPECT_EQ(codes, (AKCodes{303, 9, 21, 304}));
    // A partial factor below 1.00 is held at the edit's lower bound.
    type(tagTSBWStaendigeLast, "0.5");
    EXPECT_EQ(position->Belastung().FTSBWStaendigeLast, 1.0);
}

TEST_F(AKSchraubenPage, UncheckingTheTypeClearsTheFixedLength)
{
    position->Schrauben().FIsUserTyp = true;
    position->Schrauben().FIsUserLaenge = true;
    page->InitEditors();
    page->UpdateVisibilities();
    auto* typ = qobject_cast<QCheckBox*>(page->Input(tagIsUserTyp));
    ASSERT_TRUE(typ->isChecked());
    typ->click();
    EXPECT_FALSE(position->Schrauben().FIsUserTyp);
    EXPECT_FALSE(position->Schrauben().FIsUserLaenge);
    EXPECT_FALSE(qobject_cast<QCheckBox*>(page->Input(tagIsUserLaenge))->isChecked());
    EXPECT_FALSE(page->Input(tagLaenge)->isEnabled());
    EXPECT_EQ(codes, (AKCodes{401, 10}));
}

TEST_F(AKSchraubenPage, ATypeWithoutArticlesLeavesTheStoredLength)
{
    position->Schrauben().FTyp = QStringLiteral("{00000000-0000-0000-0000-000000000000}");
    position->Schrauben().FLaenge = QStringLiteral("{11111111-1111-1111-1111-111111111111}");
    page->InitEditors();
    EXPECT_EQ(page->Combo(tagLaenge)->count(), 0);
    EXPECT_EQ(position->Schrauben().FLaenge, QStringLiteral("{11111111-1111-1111-1111-111111111111}"));
}

TEST_F(AKSchraubenPage, SpacingsOfTheCurrentResultAndScrewDimensionClicks)
{
    model::ak::TAKResult& result = newCurrentResult();
    result.Abstand_a_E0 = 60;
    result.Abstand_a_E90 = 30;
    result.Abstand_a_S90 = 80;
    // One screw: a_E0 and a_E90, title and value each; two screws add a_S90.
    for (const auto& [n, rows] : {std::pair{1, 4}, std::pair{2, 6}}) {
        result.AnzahlSchrauben = n;
        page->NotifyChange(model::ccShowResult);
        EXPECT_EQ(page->Abstaende()->count(), rows) << n;
    }
    EXPECT_EQ(page->Abstaende()->item(1)->text(), QStringLiteral("60 mm "));

    // A click on a screw dimension opens no editor and queues nothing.
    cad::TUniversalCADObject construction(1, 0, 0, QStringLiteral("502"), nullptr);
    construction.SetSortOrder(TAKGraphic::idRandabstand);
    codes.clear();
    page->CadSelected(&construction);
    EXPECT_FALSE(graphic->Edit()->isVisible());
    EXPECT_TRUE(codes.empty());
    position->ClearResults();
}

// Every number field at either limit of its page passes the project-file reader unchanged and
// without a note, so reopening a file never changes a typed value.
TEST(AKNumberFields, PageLimitsSurviveTheFileReader)
{
    for (const bool atMax : {false, true}) {
        model::TAKPosition position;
        position.InitDefaultValues();
        for (const auto& field : AKNumberFields())
            *field.field(position) = atMax ? field.max : field.min;
        model::TAKPosition reopened;
        QStringList notes;
        ASSERT_TRUE(model::testing::readJson(reopened, model::testing::written(position), &notes));
        EXPECT_TRUE(notes.isEmpty()) << notes.join(u'\n').toStdString();
        for (const auto& field : AKNumberFields())
            EXPECT_EQ(*field.field(reopened), *field.field(position)) << field.tag;
    }
}

TEST_F(AKBelastungPage, PermanentAndVariableLoadStandUnderTheirHeadings)
{
    testing::ExpectLoadHeadings(*page, tagStaendigeLast, tagVeraenderlicheLast);
}

} // namespace
} // namespace modules::reinforcement
