// The insulation product dialog on real widgets: which maker and product it opens with, what it
// shows of them, and the thickness it answers.
#include "app/tests/gui_fixture.h"
#include "app/widgets/number_edit.h"
#include "model/catalogue/insulation_list.h"
#include "model/dm_skarvel.h"
#include "modules/onrafter/forms/insulation_form.h"
#include "modules/onrafter/forms/tests/ad_page_fixture.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace modules::onrafter::testing {
namespace {

// Builds the insulation dialog on real widgets and destroys it before the frame is torn down.
class InsulationDialog : public app::testing::FrameTest
{
protected:
    // GUID and thickness are set before Init, which reads them to pick the rows; waiting until the
    // window is exposed lets focus and key clicks reach the editors.
    void open(const QString& aGUID, double aDicke)
    {
        dialog = app::TfrmCustom::Create<TfrmInsulation>();
        dialog->GUIDInsulation = aGUID;
        dialog->DickeInsulation = aDicke;
        dialog->Init();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    // The products of a maker in catalogue order.
    static std::vector<const model::TInsulation*> ProductsOf(const model::TManufacturer& aMaker)
    {
        // Walks the whole insulation list and keeps those of the maker, in list order.
        std::vector<const model::TInsulation*> products;
        for (const model::TInsulation* product : *model::dmSkarvel->InsulationList())
            if (product->GUIDManufacturer() == aMaker.GUID())
                products.push_back(product);
        return products;
    }

    void TearDown() override
    {
        // The dialog is destroyed while the frame of the fixture still exists.
        dialog.reset();
        FrameTest::TearDown();
    }

    std::unique_ptr<TfrmInsulation> dialog;
};

TEST_F(InsulationDialog, WithoutAProductTheFirstMakersFirstProductIsCurrentAndOkAnswersItWithTheThickness)
{
    const model::TManufacturerList& makers = *model::dmSkarvel->ManufacturerList();
    ASSERT_GE(makers.Count(), 2);
    const std::vector<const model::TInsulation*> products = ProductsOf(*makers.GetItem(0));
    ASSERT_FALSE(products.empty());
    // An empty GUID stands for no product chosen.
    open(QString(), 140);
    EXPECT_EQ(dialog->grdManufacturer()->rowCount(), makers.Count());
    EXPECT_EQ(dialog->grdManufacturer()->currentRow(), 0);
    EXPECT_EQ(dialog->grdInsulation()->rowCount(), int(products.size()));
    EXPECT_EQ(dialog->grdInsulation()->currentRow(), 0);
    EXPECT_EQ(dialog->liDefaultThicknessesRight()->text(), products[0]->Dicken());
    // The thickness passed in is shown unchanged when it lies in range.
    EXPECT_EQ(dialog->Editor(tagInsulationDicke)->Value(), 140);
    dialog->btnOkClick();
    EXPECT_EQ(dialog->GUIDInsulation, products[0]->GUID());
    EXPECT_EQ(dialog->DickeInsulation, 140);
}

TEST_F(InsulationDialog, WithAProductItsMakerAndItShowReadOnlyAndTheThicknessIsClamped)
{
    const model::TManufacturer& second = *model::dmSkarvel->ManufacturerList()->GetItem(1);
    const std::vector<const model::TInsulation*> products = ProductsOf(second);
    // A second product is needed so that row 1 cannot be the default choice.
    ASSERT_GE(products.size(), 2u);
    const model::TInsulation& product = *products[1];
    open(product.GUID(), 100);
    EXPECT_EQ(dialog->grdManufacturer()->currentRow(), 1);
    EXPECT_EQ(dialog->grdInsulation()->currentRow(), 1);
    EXPECT_EQ(dialog->grdInsulation()->item(1, 0)->text(), product.Name());
    EXPECT_EQ(dialog->liDefaultThicknessesRight()->text(), product.Dicken());
    EXPECT_EQ(dialog->Editor(tagInsulationDruckfestigkeit)->Value(), product.Druckfestigkeit());
    EXPECT_EQ(dialog->Editor(tagInsulationEModul)->Value(), product.EModul());
    EXPECT_EQ(dialog->Editor(tagInsulationRohdichte)->Value(), product.Rohdichte());
    // The product values only show the catalogue and cannot be edited.
    for (const int tag : {tagInsulationDruckfestigkeit, tagInsulationEModul, tagInsulationRohdichte})
        EXPECT_FALSE(dialog->Editor(tag)->isEnabled()) << tag;

    // 350 mm is more than the calculation takes.
    app::TNumberEdit* dicke = dialog->Editor(tagInsulationDicke);
    // Key clicks go to the widget with focus, so the editor must have it.
    FocusWidget(dicke);
    ASSERT_TRUE(dicke->hasFocus());
    QTest::keyClicks(dicke, "350");
    dialog->btnOkClick();
    // 350 typed in comes back as 300.
    EXPECT_EQ(dialog->DickeInsulation, 300);
    EXPECT_EQ(dialog->GUIDInsulation, product.GUID());

    // Another maker: its first product becomes current.
    dialog->grdManufacturer()->setCurrentCell(0, 0);
    EXPECT_EQ(dialog->GUIDInsulation,
              ProductsOf(*model::dmSkarvel->ManufacturerList()->GetItem(0))[0]->GUID());
}

TEST_F(InsulationDialog, AProductTheCatalogueDoesNotKnowMakesNoRowCurrentAndKeepsItsGUID)
{
    // A GUID not in the catalogue.
    open(QStringLiteral("{00000000-0000-0000-0000-000000000001}"), 80);
    EXPECT_EQ(dialog->grdManufacturer()->currentRow(), -1);
    EXPECT_EQ(dialog->grdInsulation()->rowCount(), 0);
    // The thickness is still shown, though no product is.
    EXPECT_EQ(dialog->Editor(tagInsulationDicke)->Value(), 80);
    dialog->btnOkClick();
    // OK answers the unknown GUID as it came in instead of swapping in a catalogue product.
    EXPECT_EQ(dialog->GUIDInsulation, QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
    EXPECT_EQ(dialog->DickeInsulation, 80);
}

} // namespace
} // namespace modules::onrafter::testing
