// The search dialog of postcodes and places, driven as the user does, over a small German table.
#include "app/frame/skarvel_plz_suche.h"

#include "app/tests/gui_fixture.h"
#include "engineering/loads/db_object_list_aut.h"
#include "engineering/loads/db_object_list_deu.h"
#include "model/dm_skarvel.h"
#include "model/positions/onrafter/is_belastung.h"
#include "model/project/skarvel_project.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>

namespace app {
namespace {

class PlzSuche : public testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        model::dmSkarvel->Project()->ProgramOptions().SetDesign(engineering::tcdEC_DE);
        engineering::TDBObjectList_Deu& de = *model::dmSkarvel->PlzDEList();
        de.Clear();
        // Place, district, state, postcode, lowland, wind, snow: not in postcode order.
        de.AddItem({"Hamburg", "HH", "HH", "20095", false, "2", "2"});
        de.AddItem({"Berlin", "B", "BE", "10115", false, "2", "2"});
        de.AddItem({"Kiel", "KI", "SH", "24103", true, "3", "2"});
        de.AddItem({"Zeitz", "BLK", "ST", "06712", false, "1", "2"});
        belastung.InitDefaultValues();
        form = TfrmCustom::Create<TfrmSkarvelPLZSuche>();
        form->SetBelastung(&belastung);
        form->Init();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override
    {
        form.reset();
        FrameTest::TearDown();
    }

    QStringList visibleColumn(int aColumn) const
    {
        QStringList texts;
        const auto* model = form->vstPLZList->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, aColumn).data().toString();
        return texts;
    }

    model::TISBelastung belastung;
    std::unique_ptr<TfrmSkarvelPLZSuche> form;
};

TEST_F(PlzSuche, OpensSortedByPostcodeAndFiltersAsTyped)
{
    EXPECT_EQ(visibleColumn(0), (QStringList{"06712", "10115", "20095", "24103"}));
    EXPECT_EQ(form->vstPLZList->model()->columnCount(), 4);
    // Two typed digits: every postcode containing them.
    QTest::keyClicks(form->edSuche, "01");
    EXPECT_EQ(visibleColumn(0), (QStringList{"10115"}));
    form->edSuche->clear();
    QTest::keyClicks(form->edSuche, "10");
    EXPECT_EQ(visibleColumn(0), (QStringList{"10115", "24103"}));
    // A place, without regard to case.
    form->edSuche->setText("IEL");
    EXPECT_EQ(visibleColumn(1), (QStringList{"Kiel"}));
    form->edSuche->setText("");
    EXPECT_EQ(visibleColumn(0).size(), 4);
    // The first row after opening is striped grey, the first after a search white.
    form->edSuche->setText("e");
    const auto* model = form->vstPLZList->model();
    EXPECT_EQ(model->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(model->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(233, 233, 233));
}

TEST_F(PlzSuche, OkWithoutSelectionTakesTheFirstVisibleRow)
{
    // "5" hides the first row of the list (06712).
    form->edSuche->setText("5");
    QTest::mouseClick(form->btnOK, Qt::LeftButton);
    EXPECT_EQ(belastung.FPlz, "10115");
    EXPECT_EQ(belastung.FOrt, "Berlin");
}

TEST_F(PlzSuche, EnterAndDoubleClickTakeARowOver)
{
    // Enter in the search edit: the first visible row.
    form->edSuche->setText("kiel");
    QTest::keyClick(form->edSuche, Qt::Key_Return);
    EXPECT_EQ(belastung.FPlz, "24103");
    EXPECT_EQ(belastung.FOrt, "Kiel");

    // Enter in the list: the selected row.
    form->edSuche->clear();
    form->vstPLZList->selectRow(2);
    QTest::keyClick(form->vstPLZList, Qt::Key_Return);
    EXPECT_EQ(belastung.FOrt, "Hamburg");

    // A double click on a row.
    const QRect cell = form->vstPLZList->visualRect(form->vstPLZList->model()->index(1, 1));
    QTest::mouseClick(form->vstPLZList->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(form->vstPLZList->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(belastung.FPlz, "10115");
    EXPECT_EQ(belastung.FOrt, "Berlin");

    // Enter in the list with nothing visible changes nothing.
    form->edSuche->setText("xyz");
    QTest::keyClick(form->edSuche, Qt::Key_Return);
    QTest::mouseClick(form->btnOK, Qt::LeftButton);
    EXPECT_EQ(belastung.FOrt, "Berlin");
}

TEST_F(PlzSuche, AustrianPlaceKeepsThePostcodeAndCodesWithoutTableListNothing)
{
    engineering::TDBObjectList_AUT& at = *model::dmSkarvel->PlzATList();
    at.Clear();
    at.AddItem({"Linz", QStringLiteral("Oberösterreich"), 250, 420, 25.1, QVariant(), "2*/2"});
    model::dmSkarvel->Project()->ProgramOptions().SetDesign(engineering::tcdEC_AT);
    belastung.FPlz = "4020";
    form->Init();
    EXPECT_EQ(visibleColumn(0), QStringList{"Linz"});
    QTest::mouseClick(form->btnOK, Qt::LeftButton);
    EXPECT_EQ(belastung.FOrt, "Linz");
    EXPECT_EQ(belastung.FBundesland, QStringLiteral("Oberösterreich"));
    EXPECT_EQ(belastung.FPlz, "4020");

    model::dmSkarvel->Project()->ProgramOptions().SetDesign(engineering::tcdEC_UK);
    form->Init();
    EXPECT_EQ(form->vstPLZList->model()->rowCount(), 0);
    QTest::mouseClick(form->btnOK, Qt::LeftButton);
    EXPECT_EQ(belastung.FOrt, "Linz");
}

} // namespace
} // namespace app
