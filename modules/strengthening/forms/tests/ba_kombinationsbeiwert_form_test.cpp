// The combination factor dialog: the stored row focused, groups that neither collapse nor take the
// focus, OK only with a row, and one table of psi_2 for the frame and the module.
#include "app/frame/skarvel_options_form.h"
#include "model/get_resources.h"
#include "modules/strengthening/calc/ba_deflection_limits.h"
#include "modules/strengthening/forms/ba_kombinationsbeiwert_form.h"
#include "modules/strengthening/forms/tests/ba_page_fixture.h"
#include "modules/strengthening/graphics/ba_graphic.h"

#include <QLocale>
#include <QPushButton>
#include <QTreeView>

namespace modules::strengthening::testing {
namespace {

// The dialog over the position, shown as the loads page shows it (without the modal loop).
class BAKombinationsbeiwertDialog : public app::testing::FrameTest
{
protected:
    // Installs the English UK resources and the UK default locale before anything is created, so
    // the texts and numbers asserted below, such as "0.8" and the group captions, do not depend on
    // the machine; the new position at its defaults is made current before any dialog opens.
    void SetUp() override
    {
        FrameTest::SetUp();
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        position = model::dmSkarvel->Project()->Positions().NewBAPosition();
        position->InitDefaultValues();
        model::dmSkarvel->Project()->SetCurrentPosition(position);
    }

    void TearDown() override
    {
        // The dialog is destroyed first, while the project and the frame still exist, and only
        // then are the locale and the frame fixture restored.
        dialog.reset();
        QLocale::setDefault(FLocale);
        FrameTest::TearDown();
    }

    // The stored index has to be written into the position before Create and Init, because the
    // tests expect the dialog to come up already positioned on that row.
    void open(std::int32_t aStored)
    {
        position->Belastung().FKombinationsbeiwert = aStored;
        dialog = app::TfrmCustom::Create<TfrmBAKombinationsbeiwert>();
        dialog->Init();
        dialog->show();
        dialog->activateWindow();
        // An exposed window is needed before visualRect, mouse clicks and key clicks give usable
        // results; this ASSERT only leaves open, not the calling test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), 5000));
    }

    QTreeView& grid() const { return *dialog->Grid(); }
    QModelIndex group(int aGroup) const { return grid().model()->index(aGroup, 0); }
    // Child rows hang under a top-level group row; the tests read column 0 for the caption and
    // column 1 for the psi_2 text.
    QModelIndex row(int aGroup, int aRow, int aColumn = 0) const
    {
        return grid().model()->index(aRow, aColumn, group(aGroup));
    }

    model::TBAPosition* position = nullptr;
    std::unique_ptr<TfrmBAKombinationsbeiwert> dialog;

private:
    // A default-constructed QLocale holds the default locale as it was when the fixture was built,
    // which is what TearDown puts back.
    const QLocale FLocale;
};

TEST_F(BAKombinationsbeiwertDialog, TheStoredRowIsFocusedUnderItsGroup)
{
    // Index 4 is the fifth imposed-load row, so the expected row is Category E with psi_2 0.8.
    open(4);
    const QModelIndex current = grid().currentIndex();
    EXPECT_EQ(current.siblingAtColumn(0).data().toString(), "Category E: Storage areas");
    EXPECT_EQ(current.siblingAtColumn(1).data().toString(), "0.8");
    EXPECT_EQ(current.parent().data().toString(),
              "Life loads for civil engineering (according to EN 1991-1-1)");
    EXPECT_EQ(dialog->GetKombinationsbeiwert(), 4);
    EXPECT_TRUE(dialog->OkButton()->isEnabled());

    // Four groups: imposed loads (8 rows), snow (3), wind and temperature alone under their own text.
    ASSERT_EQ(grid().model()->rowCount(), 4);
    // The group sizes 8 + 3 + 1 + 1 give 13 selectable rows, indices 0 to 12; index 13 is
    // therefore outside the table, which the third test relies on.
    const int rows[] = {8, 3, 1, 1};
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(grid().model()->rowCount(group(g)), rows[g]) << g;
    for (const int g : {2, 3})
        EXPECT_EQ(row(g, 0).data().toString(), group(g).data().toString()) << g;
    // The single temperature row shows psi_2 as "0.0".
    EXPECT_EQ(row(3, 0, 1).data().toString(), "0.0");
}

TEST_F(BAKombinationsbeiwertDialog, GroupRowsNeverCollapseNorTakeTheFocus)
{
    // Imposed loads take indices 0 to 7, so index 8 is the first row under the snow group.
    open(8); // the first snow row
    grid().setFocus();
    // Up from 8 skips the snow group's own row and lands on 7, the last imposed-load row.
    QTest::keyClick(&grid(), Qt::Key_Up);
    EXPECT_EQ(dialog->GetKombinationsbeiwert(), 7) << "the snow group's row is passed over";
    // Home goes to the first selectable row, index 0, and not to the first group row.
    QTest::keyClick(&grid(), Qt::Key_Home);
    EXPECT_EQ(dialog->GetKombinationsbeiwert(), 0);

    // A click on a group row must leave the current row, still 0, unchanged.
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, grid().visualRect(group(1)).center());
    EXPECT_EQ(dialog->GetKombinationsbeiwert(), 0);
    // Both a double click and an explicit collapse are tried; afterwards all four groups must
    // still be expanded.
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, grid().visualRect(group(1)).center());
    grid().collapse(group(1));
    for (int g = 0; g < 4; ++g)
        EXPECT_TRUE(grid().isExpanded(group(g))) << g;

    // The third snow row is 8 + 2 = 10.
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, grid().visualRect(row(1, 2)).center());
    EXPECT_EQ(dialog->GetKombinationsbeiwert(), 10);
}

TEST_F(BAKombinationsbeiwertDialog, OkWaitsForARowWhenTheStoredIndexIsNoneOfTheTable)
{
    // 13 lies one past the last row and -1 one before the first, so neither can select a row.
    for (const std::int32_t stored : {13, -1}) {
        open(stored);
        EXPECT_FALSE(grid().currentIndex().isValid()) << stored;
        EXPECT_EQ(dialog->GetKombinationsbeiwert(), std::nullopt) << stored;
        EXPECT_FALSE(dialog->OkButton()->isEnabled()) << stored;
        // The only wind row comes after 8 + 3 rows, which gives index 11.
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, grid().visualRect(row(2, 0)).center());
        EXPECT_EQ(dialog->GetKombinationsbeiwert(), 11) << stored;
        EXPECT_TRUE(dialog->OkButton()->isEnabled()) << stored;
    }
}

TEST(BAKombinationsbeiwert, TheFrameAndTheModuleReadOneTable)
{
    // Covers every valid index plus one out-of-range value on each side, and compares the frame
    // options form and the dialog with the module's own function.
    for (std::int32_t i = -1; i <= 13; ++i) {
        EXPECT_EQ(app::TfrmSkarvelOptions::GetKombinationsbeiwert_psi_2(i), GetKombinationsbeiwert_psi_2(i))
            << i;
        EXPECT_EQ(TfrmBAKombinationsbeiwert::GetKombinationsbeiwert_psi_2(i), GetKombinationsbeiwert_psi_2(i))
            << i;
    }
}

} // namespace
} // namespace modules::strengthening::testing
