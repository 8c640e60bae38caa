// The search dialog of postcodes and places, driven as the user does, over a small German table.
#include "app/frame/skarvel_plz_suche.h"

#include "app/tests/gui_fixture.h"
#include "calculation/calc_messages.h"
#include "calculation/site_checks.h"
#include "engineering/loads/db_object_list_aut.h"
#include "engineering/loads/db_object_list_deu.h"
#include "model/dm_skarvel.h"
#include "model/message_list.h"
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

TEST_F(PlzSuche, RowsWithoutPostcodeSortByPlaceAndDistrictAndAreTakenOverByName)
{
    engineering::TDBObjectList_Deu& de = *model::dmSkarvel->PlzDEList();
    de.Clear();
    de.AddItem({"Springe", "Region Hannover", "NI", "", false, "2", "3"});
    de.AddItem({"Berlin", "Berlin", "BE", "10178", true, "2", "2"});
    de.AddItem({"Neustadt", "Landkreis Zwei", "SN", "", true, "2", "2"});
    de.AddItem({"Region Hannover", "Region Hannover", "NI", "", false, "2", "3"});
    de.AddItem({"Neustadt", "Landkreis Eins", "TH", "", false, "1", "2"});
    de.AddItem({"Berlin", "Berlin", "BE", "", true, "2", "2"});
    form->Init();
    // The rows without postcode first, by place; the two Neustadt told apart by their districts.
    EXPECT_EQ(visibleColumn(1),
              (QStringList{"Berlin", "Neustadt", "Neustadt", "Region Hannover", "Springe", "Berlin"}));
    EXPECT_EQ(visibleColumn(2), (QStringList{"Berlin", "Landkreis Eins", "Landkreis Zwei", "Region Hannover",
                                             "Region Hannover", "Berlin"}));

    // The postcoded row, then a row without postcode: its empty postcode replaces the former one.
    belastung.FPlz = "99999";
    form->edSuche->setText("10178");
    QTest::keyClick(form->edSuche, Qt::Key_Return);
    EXPECT_EQ(belastung.FPlz, "10178");
    EXPECT_EQ(belastung.FOrt, "Berlin");
    form->edSuche->setText("hannover");
    EXPECT_EQ(visibleColumn(1), QStringList{"Region Hannover"});
    const QRect cell = form->vstPLZList->visualRect(form->vstPLZList->model()->index(0, 1));
    QTest::mouseClick(form->vstPLZList->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(form->vstPLZList->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(belastung.FPlz, "");
    EXPECT_EQ(belastung.FOrt, "Region Hannover");
}

// The dialog over the shipped German table, as a user picks a place in it, with the lookup and the
// site checks the loads pages and the calculation run after it.
class ShippedPlzSuche : public testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        model::dmSkarvel->Project()->ProgramOptions().SetDesign(engineering::tcdEC_DE);
        form = TfrmCustom::Create<TfrmSkarvelPLZSuche>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override
    {
        form.reset();
        FrameTest::TearDown();
    }

    // The visible row of the postcode and place, -1 for none.
    int visibleRow(const QString& aPlz, const QString& aPlace) const
    {
        const auto* model = form->vstPLZList->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toString() == aPlz &&
                model->index(row, 1).data().toString() == aPlace)
                return row;
        return -1;
    }

    std::unique_ptr<TfrmSkarvelPLZSuche> form;
};

TEST_F(ShippedPlzSuche, AnyRowPickedGivesTheZonesOfItsRowAndNoError)
{
    ASSERT_GT(model::dmSkarvel->PlzDEList()->RowCount(), 2000);
    enum class TGesture
    {
        EnterInSearch, // the first visible row
        DoubleClick,
        EnterInList,
        ClickAndOk,
    };
    // The rows of data/loadzones/eurocode_deu.csv: Region Hannover snow zone 3, wind zone 2; Fehmarn
    // snow zone 2 in the North German lowland, wind zone 4 on a Baltic island ("4a"); Berlin snow zone
    // 2 in the lowland, wind zone 2, once without postcode and once with 10178 and 36 m.
    const struct
    {
        const char* search;
        TGesture gesture;
        const char* plz;
        const char* place;
        engineering::TWindlastZone wind;
        engineering::TSchneelastZone snow;
        bool lowland;
        double altitude; // 250: the user's own, kept
    } cases[] = {
        {"Hannover", TGesture::ClickAndOk, "", "Region Hannover", engineering::TWindlastZone::wlz2,
         engineering::TSchneelastZone::slz5, false, 250},
        {"fehmarn", TGesture::DoubleClick, "", "Fehmarn", engineering::TWindlastZone::wlz7,
         engineering::TSchneelastZone::slz3, true, 250},
        // "Berlin": the row without postcode sorts first.
        {"Berlin", TGesture::EnterInSearch, "", "Berlin", engineering::TWindlastZone::wlz2,
         engineering::TSchneelastZone::slz3, true, 250},
        {"Berlin", TGesture::EnterInList, "10178", "Berlin", engineering::TWindlastZone::wlz2,
         engineering::TSchneelastZone::slz3, true, 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place + std::string(" ") + c.plz);
        model::TISBelastung belastung;
        belastung.InitDefaultValues();
        belastung.FLasteingabe = engineering::lePLZ;
        belastung.FHoeheUeberNN = 250;
        belastung.FPlz = "01067"; // a former choice
        form->SetBelastung(&belastung);
        form->Init();
        form->show();
        QTest::keyClicks(form->edSuche, c.search);
        const int row = visibleRow(c.plz, c.place);
        ASSERT_GE(row, 0);
        const QModelIndex index = form->vstPLZList->model()->index(row, 1);
        switch (c.gesture) {
        case TGesture::EnterInSearch:
            ASSERT_EQ(row, 0);
            QTest::keyClick(form->edSuche, Qt::Key_Return);
            break;
        case TGesture::DoubleClick: {
            const QPoint centre = form->vstPLZList->visualRect(index).center();
            QTest::mouseClick(form->vstPLZList->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(form->vstPLZList->viewport(), Qt::LeftButton, {}, centre);
            break;
        }
        case TGesture::EnterInList:
            form->vstPLZList->selectRow(row);
            QTest::keyClick(form->vstPLZList, Qt::Key_Return);
            break;
        case TGesture::ClickAndOk:
            QTest::mouseClick(form->vstPLZList->viewport(), Qt::LeftButton, {},
                              form->vstPLZList->visualRect(index).center());
            QTest::mouseClick(form->btnOK, Qt::LeftButton);
            break;
        }
        EXPECT_EQ(belastung.FPlz, c.plz);
        EXPECT_EQ(belastung.FOrt, c.place);

        const calculation::TPostcodeLookup lookup = TfrmSkarvelPLZSuche::SetValuesByPlzOrt(belastung);
        EXPECT_TRUE(lookup.matched);
        EXPECT_EQ(belastung.FWindlastzone, c.wind);
        EXPECT_EQ(belastung.FSchneelastzone, c.snow);
        EXPECT_EQ(belastung.FAussergewoehnlicheSchneelast, c.lowland);
        EXPECT_EQ(belastung.FSonderSchneelast, 0);
        EXPECT_EQ(belastung.FHoeheUeberNN, c.altitude);
        // A row without altitude says so; the note names the place as the page shows it.
        const QString note = TfrmSkarvelPLZSuche::LookupNote(belastung, lookup);
        EXPECT_EQ(note.isEmpty(), *c.plz != 0) << note.toStdString();
        EXPECT_TRUE(note.isEmpty() || note.contains(QString::fromUtf8(c.place))) << note.toStdString();

        // A site of the table: no error, and no hint that the table does not hold it.
        model::TMessageList messages;
        calculation::AddSiteMessages(belastung, 8, engineering::tcdEC_DE,
                                     calculation::TPostcodeTables::of(*model::dmSkarvel), messages);
        EXPECT_FALSE(messages.HasErrors());
        EXPECT_FALSE(messages.HasMessage(calculation::msgOrtNichtInTabelle));
        EXPECT_TRUE(calculation::GermanZonesApply(belastung, engineering::tcdEC_DE));
    }

    // Nothing chosen: Cancel on a new record leaves it without a place, which is the error.
    model::TISBelastung belastung;
    belastung.InitDefaultValues();
    belastung.FLasteingabe = engineering::lePLZ;
    form->SetBelastung(&belastung);
    form->Init();
    QTest::keyClicks(form->edSuche, "Hannover");
    QTest::mouseClick(form->btnCancel, Qt::LeftButton);
    EXPECT_FALSE(TfrmSkarvelPLZSuche::SetValuesByPlzOrt(belastung).matched);
    model::TMessageList messages;
    calculation::AddSiteMessages(belastung, 8, engineering::tcdEC_DE,
                                 calculation::TPostcodeTables::of(*model::dmSkarvel), messages);
    EXPECT_TRUE(messages.HasMessage(calculation::msgKeinePostleitzahl));
}

} // namespace
} // namespace app
