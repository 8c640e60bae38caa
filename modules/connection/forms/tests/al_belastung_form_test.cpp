// The loads page inside the real main form: the partial factors given up and given, the
// load-duration classes by design code, and the rows by arrangement with the hint of a load the
// arrangement does not carry.
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "modules/connection/forms/tests/al_form_fixture.h"

#include <QLabel>
#include <QTest>

namespace modules::connection::testing {
namespace {

using namespace model::al;

class ALBelastung : public ALFormTest
{
protected:
    void SetUp() override
    {
        ALFormTest::SetUp();
        page = form->FormBelastung();
        showPage(model::ccShowLoads);
    }

    bool shown(QWidget* aWidget) const { return aWidget->isVisibleTo(page); }

    model::TALCommonBelastung& loads() const { return position->Belastung(); }

    TfrmALBelastung* page = nullptr;
};

TEST_F(ALBelastung, AFactorGivenUpIsTheStandardOneAgain)
{
    app::TNumberEdit* factor = page->Editor(tagTSBWVeraenderlicheLast);
    ASSERT_NE(factor, nullptr);
    EXPECT_FALSE(factor->isEnabled());
    click(*page, tagUserTSBWVeraenderlicheLast);
    EXPECT_TRUE(loads().FUserTSBWVeraenderlicheLast);
    EXPECT_TRUE(factor->isEnabled());
    type(*page, tagTSBWVeraenderlicheLast, "1.8");
    EXPECT_EQ(loads().FTSBWVeraenderlicheLast, 1.8);

    click(*page, tagUserTSBWVeraenderlicheLast);
    EXPECT_FALSE(loads().FUserTSBWVeraenderlicheLast);
    EXPECT_EQ(loads().FTSBWVeraenderlicheLast, 1.5);
    EXPECT_EQ(factor->Value(), 1.5);
    EXPECT_FALSE(factor->isEnabled());
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(Codes(codes.begin(), codes.begin() + 2), (Codes{tagUserTSBWVeraenderlicheLast, 9}));
}

TEST_F(ALBelastung, AGivenFactorKeepsTheShownOneAndTakesATypedOneWithinTheFileBounds)
{
    app::TNumberEdit* factor = page->Editor(tagTSBWStaendigeLast);
    click(*page, tagUserTSBWStaendigeLast);
    EXPECT_TRUE(loads().FUserTSBWStaendigeLast);
    EXPECT_EQ(loads().FTSBWStaendigeLast, 1.35);
    EXPECT_EQ(factor->Value(), 1.35);
    EXPECT_TRUE(factor->isEnabled());
    type(*page, tagTSBWStaendigeLast, "1.2");
    EXPECT_EQ(loads().FTSBWStaendigeLast, 1.2);
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(Codes(codes.begin(), codes.begin() + 2), (Codes{tagTSBWStaendigeLast, 9}));
    // Below 1 a design action would fall under its characteristic value; the file reader has the
    // same bound.
    type(*page, tagTSBWStaendigeLast, "0.8");
    EXPECT_EQ(loads().FTSBWStaendigeLast, 1);
}

TEST_F(ALBelastung, ShortOrVeryShortIsOfferedUnderTheGermanCodeOnly)
{
    QComboBox* kled = page->Combo(tagKLED);
    choose(*page, tagKLED, int(engineering::KurzSehrKurz));
    EXPECT_EQ(loads().FKLED, engineering::KurzSehrKurz);

    project().ProgramOptions().SetDesign(engineering::tcdEC_FR);
    codes.clear();
    project().QueueNotifyChange(model::ccDesignChanged, true);
    EXPECT_EQ(loads().FKLED, engineering::SehrKurz);
    EXPECT_EQ(kled->findData(int(engineering::KurzSehrKurz)), -1);
    EXPECT_EQ(kled->count(), 5);
    EXPECT_EQ(kled->currentData().toInt(), int(engineering::SehrKurz));
    EXPECT_TRUE(contains(9));
}

TEST_F(ALBelastung, ALoadTypedAfterTheDesignCodeChangedUnderTheCursorIsStored)
{
    // In the field, as a click puts the user there; then another code refreshes the page.
    app::TNumberEdit* x = page->Editor(tagStaendigeLastX);
    activate();
    x->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([x] { return x->hasFocus(); }, 5000));
    project().ProgramOptions().SetDesign(engineering::tcdEC_IT);
    project().QueueNotifyChange(model::ccDesignChanged, true);
    project().QueueNotifyChange(model::ccRecalculate, true);
    ASSERT_TRUE(x->hasFocus());
    codes.clear();
    QTest::keyClicks(x, "5");
    QTest::keyClick(x, Qt::Key_Tab);
    EXPECT_EQ(loads().FStaendigeLastX, 5);
    EXPECT_EQ(x->Value(), 5);
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(Codes(codes.begin(), codes.begin() + 2), (Codes{tagStaendigeLastX, 9}));
}

TEST_F(ALBelastung, RowsFollowTheArrangementAndALoadItDoesNotCarryStaysInSight)
{
    QWidget* x = page->Row(tagStaendigeLastX);
    QWidget* z = page->Row(tagStaendigeLastZ);
    EXPECT_TRUE(shown(x));
    EXPECT_FALSE(shown(z));
    EXPECT_FALSE(shown(page->Hint(tagStaendigeLastX)));

    type(*page, tagStaendigeLastX, "2");
    position->Seitenlaschen().FAnordnung = model::ans2Vertikal;
    project().QueueNotifyChange(tagSeitenlaschenAnordnung, true);
    EXPECT_TRUE(shown(z));
    EXPECT_TRUE(shown(page->Row(tagVeraenderlicheLastZ)));
    EXPECT_FALSE(shown(page->Row(tagVeraenderlicheLastX)));
    // The x load of 2.00 kN is not carried: its row stays with the calculation's hint.
    EXPECT_TRUE(shown(x));
    EXPECT_TRUE(shown(page->Hint(tagStaendigeLastX)));
    EXPECT_EQ(page->Hint(tagStaendigeLastX)->text(), model::GetLanguageText(20001234));
    EXPECT_EQ(page->Editor(tagStaendigeLastX)->Value(), 2);

    // Cleared, the row goes.
    type(*page, tagStaendigeLastX, "0");
    EXPECT_EQ(loads().FStaendigeLastX, 0);
    EXPECT_FALSE(shown(x));
}

} // namespace
} // namespace modules::connection::testing
