// The main and secondary beam joint input pages: the defaults and the angle's limits, the load
// arrows' in-place editor, the screw type dropping the fixed length, the fixed screw-in angle and
// the spacings of one and of more pairs.
#include "cad/document/universal_cad_list.h"
#include "core/objectstore/universal_object.h"
#include "model/catalogue/screw.h"
#include "model/positions/control_tags.h"
#include "modules/reinforcement/forms/hn_pages.h"
#include "modules/reinforcement/forms/tests/reinforcement_page_fixture.h"
#include "modules/reinforcement/graphics/hn_graphic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

namespace modules::reinforcement {
namespace {

namespace hnTag = model::hn;
using HNCodes = testing::ReinforcementCodes;
template <class TPage>
using HNPageTest = testing::ReinforcementPageTest<TPage, model::THNPosition, THNGraphic,
                                                  &model::TSkarvelPositionList::NewHNPosition>;

using HNBauteilePage = HNPageTest<TfrmHNBauteile>;
using HNBelastungPage = HNPageTest<TfrmHNBelastung>;
using HNSchraubenPage = HNPageTest<TfrmHNSchrauben>;

TEST_F(HNBauteilePage, DefaultsAndTheConnectionAngleHeldBetween45And90)
{
    const struct
    {
        int tag;
        double value;
    } numbers[] = {{hnTag::tagHaupttraegerHoehe, 400},
                   {hnTag::tagHaupttraegerBreite, 200},
                   {hnTag::tagNebentraegerHoehe, 360},
                   {hnTag::tagNebentraegerBreite, 180},
                   {hnTag::tagAnschlusswinkel, 90}};
    for (const auto& n : numbers)
        EXPECT_EQ(page->Editor(n.tag)->Value(), n.value) << n.tag;
    for (const int tag : {hnTag::tagHaupttraegerFestigkeitsklasse, hnTag::tagNebentraegerFestigkeitsklasse})
        EXPECT_EQ(page->Combo(tag)->currentText(), QStringLiteral("GL24h")) << tag;
    EXPECT_TRUE(page->Editor(hnTag::tagAnschlusswinkel)->text().contains(QStringLiteral("°")));

    // 44 degrees is held at the edit's lower bound; a new angle changes the drawing (16).
    type(hnTag::tagAnschlusswinkel, "44");
    EXPECT_EQ(position->Nebentraeger().FAnschlusswinkel, 45);
    EXPECT_EQ(firstCodes(4), (HNCodes{203, 9, 16, 21}));
    type(hnTag::tagAnschlusswinkel, "95");
    EXPECT_EQ(position->Nebentraeger().FAnschlusswinkel, 90);
}

TEST_F(HNBelastungPage, AClickedLoadArrowOpensItsEditor)
{
    position->Belastung().FVeraenderlicheLast = 2.5;
    cad::TUniversalCADObject construction(1, 0, 0, QStringLiteral("Last"), nullptr);
    app::TNumberEdit& edit = *graphic->Edit();
    Panel()->activateWindow();
    QApplication::setActiveWindow(Panel()->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Panel()->window(), 5000));
    for (const auto& [tag, value] :
         {std::pair{hnTag::tagStaendigeLast, 1.0}, std::pair{hnTag::tagVeraenderlicheLast, 2.5}}) {
        construction.SetSortOrder(tag);
        page->CadSelected(&construction);
        ASSERT_TRUE(edit.isVisible()) << tag;
        EXPECT_EQ(edit.Value(), value);
        EXPECT_EQ(edit.Maximum().value_or(-1), 2000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit.hasFocus(); }, 5000));
        QTest::keyClick(&edit, Qt::Key_Escape);
        EXPECT_FALSE(edit.isVisible());
    }
    // The partial factor is not drawn: no editor.
    construction.SetSortOrder(hnTag::tagTSBWStaendigeLast);
    page->CadSelected(&construction);
    EXPECT_FALSE(edit.isVisible());
}

TEST_F(HNSchraubenPage, AnotherScrewTypeDropsTheFixedLengthBeforeTheChoice)
{
    position->Schrauben().FIsUserTyp = true;
    position->Schrauben().FIsUserLaenge = true;
    page->InitEditors();
    page->UpdateVisibilities();
    ASSERT_TRUE(qobject_cast<QCheckBox*>(page->Input(hnTag::tagIsUserLaenge))->isChecked());
    // Code 402 reaches the page before the choice (10) that it queues.
    page->NotifyChange(hnTag::tagTyp);
    EXPECT_FALSE(position->Schrauben().FIsUserLaenge);
    EXPECT_TRUE(position->Schrauben().FIsUserTyp);
    EXPECT_FALSE(qobject_cast<QCheckBox*>(page->Input(hnTag::tagIsUserLaenge))->isChecked());
    EXPECT_FALSE(page->Input(hnTag::tagLaenge)->isEnabled());
    EXPECT_TRUE(page->Input(hnTag::tagTyp)->isEnabled());
}

TEST_F(HNSchraubenPage, FixedScrewInAngleAndSpacingsOfOneAndOfMorePairs)
{
    EXPECT_EQ(page->Einschraubwinkel()->text().trimmed(), QStringLiteral("45 °"));

    model::hn::THNResult& result = newCurrentResult();
    result.Montagemass_a_MD = 84.4;
    result.Abstand_a_SC = 12;
    result.Abstand_a_E90_NT = 56;
    result.Abstand_a_S90_NT = 40;
    result.Abstand_a_S0_HT = 40;
    // Title and value rows: a_MD, a_SC and a_E90 for one pair; a_S90 and a_S0 too for more. Three
    // screws are one pair.
    for (const auto& [n, rows] : {std::pair{2, 6}, std::pair{3, 6}, std::pair{4, 10}, std::pair{6, 10}}) {
        result.AnzahlSchrauben = n;
        page->NotifyChange(model::ccShowResult);
        EXPECT_EQ(page->Abstaende()->count(), rows) << n;
    }
    // Whole millimetres with the unit.
    EXPECT_EQ(page->Abstaende()->item(1)->text(), QStringLiteral("84 mm "));
    EXPECT_EQ(page->Abstaende()->item(5)->text(), QStringLiteral("56 mm "));

    // A click on a spacing dimension opens no editor.
    cad::TUniversalCADObject construction(1, 0, 0, QStringLiteral("505"), nullptr);
    construction.SetSortOrder(THNGraphic::idSchraubenabstandHT);
    codes.clear();
    page->CadSelected(&construction);
    EXPECT_FALSE(graphic->Edit()->isVisible());
    EXPECT_TRUE(codes.empty());
    position->ClearResults();
}

TEST_F(HNBelastungPage, PermanentAndVariableLoadStandUnderTheirHeadings)
{
    testing::ExpectLoadHeadings(*page, model::hn::tagStaendigeLast, model::hn::tagVeraenderlicheLast);
}

} // namespace
} // namespace modules::reinforcement
