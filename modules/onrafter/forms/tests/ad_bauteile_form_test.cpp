// The members page on real widgets with the project's change queue recorded: the limits and codes
// of a commit, the boarding, the maker's text, and the insulation taken from the catalogue and
// released again.
#include "model/catalogue/insulation_list.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "modules/onrafter/forms/ad_bauteile_form.h"
#include "modules/onrafter/forms/tests/ad_page_fixture.h"
#include "modules/onrafter/graphics/ad_graphic.h"
#include "modules/onrafter/graphics/ad_nail_graphic.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <cstddef>

namespace modules::onrafter::testing {
namespace {

using namespace model::ad;
using app::testing::AnswerNextModal;

using ADBauteilePage = PageTest<TfrmADBauteile, TADGraphic, model::TADPosition>;
using ADNailBauteilePage = PageTest<TfrmADNailBauteile, TADNailGraphic, model::TADNailPosition>;

TEST_F(ADBauteilePage, EditorsClampToTheirLimitsAndACommitQueuesItsCodes)
{
    struct Row
    {
        int tag;
        const char* typed;
        double stored;
        Codes codes; // the first codes after the typing
    };
    const Row rows[] = {
        {tagSparrenAbstand, "50", 60, {tagSparrenAbstand, 9, 10, 11, 16, 21}},
        {tagSparrenAbstand, "6000", 5000, {tagSparrenAbstand, 9, 10, 11, 16, 21}},
        {tagDaemmstoffDicke, "350", 300, {tagDaemmstoffDicke, 9, 10, 11, 16, 21}},
        // A material value is no size of the drawing: no zoom.
        {tagDaemmstoffDruckfestigkeit, "6", 5, {tagDaemmstoffDruckfestigkeit, 9, 10, 11, 21}},
        {tagDaemmstoffEModul, "30", 25, {tagDaemmstoffEModul, 9, 10, 11, 21}},
        // The stored value again: only the highlight is cleared.
        {tagDaemmstoffEModul, "25", 25, {21}},
    };
    for (const Row& row : rows) {
        type(row.tag, row.typed);
        EXPECT_EQ(page->Editor(row.tag)->Value(), row.stored) << row.tag << " " << row.typed;
        ASSERT_GE(codes.size(), row.codes.size());
        EXPECT_EQ(Codes(codes.begin(), codes.begin() + std::ptrdiff_t(row.codes.size())), row.codes)
            << row.tag << " " << row.typed;
    }
    EXPECT_EQ(position->Sparren().FAbstand, 5000);
    EXPECT_EQ(position->Daemmstoff().FDicke, 300);
    EXPECT_EQ(position->Daemmstoff().FDruckfestigkeit, 5);
    EXPECT_EQ(position->Daemmstoff().FEModul, 25);
}

TEST_F(ADBauteilePage, TheBoardingBoxStoresAndShowsItsRowTheMakersTextIsKeptWithoutRecalculation)
{
    model::TSkarvelProject& project = *model::dmSkarvel->Project();
    EXPECT_TRUE(page->lgDickeSchalung()->isHidden());
    codes.clear();
    page->chkSchalung()->setChecked(true);
    EXPECT_EQ(codes, (Codes{tagSchalungVorhanden, 9, 10, 11}));
    EXPECT_TRUE(position->Schalung().FVorhanden);
    EXPECT_FALSE(page->lgDickeSchalung()->isHidden());
    page->chkSchalung()->setChecked(false);
    EXPECT_TRUE(page->lgDickeSchalung()->isHidden());
    EXPECT_EQ(position->Schalung().FDicke, 24);

    // Leaving the maker's edit stores the text and marks the project changed, with no recalculation.
    QLineEdit& maker = *page->TextEdit(tagDaemmstoffHersteller);
    for (const char* text : {"Holzfaser AG", "Holzfaser AG"}) {
        project.SetChanged(false);
        FocusWidget(&maker);
        maker.selectAll();
        QTest::keyClicks(&maker, text);
        codes.clear();
        maker.clearFocus();
        EXPECT_EQ(position->Daemmstoff().FHersteller, "Holzfaser AG");
        EXPECT_EQ(std::count(codes.begin(), codes.end(), 9), 0);
    }
    // The second time the text was the stored one: not changed.
    EXPECT_FALSE(project.Changed());
    codes.clear();
    maker.setText("Other");
    FocusWidget(&maker);
    maker.clearFocus();
    EXPECT_TRUE(project.Changed());
    EXPECT_EQ(codes, (Codes{tagDaemmstoffHersteller}));

    // 50 kg/m³ weigh about 0.50 kN/m³.
    EXPECT_EQ(page->lblRohdichteDaemmstoff()->text(), QStringLiteral("(≈ 0.50 kN/m³)"));
}

TEST_F(ADBauteilePage, AProductFromTheCatalogueIsShownReadOnlyAndReleasedEditableWithItsValues)
{
    model::TSkarvelProject& project = *model::dmSkarvel->Project();
    const model::TInsulationList& insulations = *model::dmSkarvel->InsulationList();
    const model::TManufacturer& firstMaker = *model::dmSkarvel->ManufacturerList()->GetItem(0);
    const model::TInsulation* firstProduct = nullptr;
    for (const model::TInsulation* product : insulations)
        if (firstProduct == nullptr && product->GUIDManufacturer() == firstMaker.GUID())
            firstProduct = product;
    ASSERT_NE(firstProduct, nullptr);

    // Cancel changes nothing.
    project.SetChanged(false);
    auto answer = AnswerNextModal(model::GetLanguageText(20000124));
    codes.clear();
    page->btnSelectInsulation()->click();
    EXPECT_EQ(answer->answered, 1);
    EXPECT_TRUE(codes.empty());
    EXPECT_TRUE(position->Daemmstoff().FGUID.isEmpty());
    EXPECT_FALSE(project.Changed());

    // OK right away: the first maker's first product with the page's thickness.
    answer = AnswerNextModal(model::GetLanguageText(20000123));
    page->btnSelectInsulation()->click();
    EXPECT_EQ(answer->answered, 1);
    const model::TADCommonDaemmstoff& d = position->Daemmstoff();
    EXPECT_EQ(d.FGUID, firstProduct->GUID());
    EXPECT_EQ(d.FHersteller, firstMaker.Name());
    EXPECT_EQ(d.FBezeichnung, firstProduct->Name());
    EXPECT_EQ(d.FDruckfestigkeit, firstProduct->Druckfestigkeit());
    EXPECT_EQ(d.FEModul, firstProduct->EModul());
    EXPECT_EQ(d.FRohdichte, firstProduct->Rohdichte());
    EXPECT_EQ(d.FDicke, 100);
    // Marked changed (the product's tag, which no page acts on), recalculated, zoomed.
    EXPECT_TRUE(project.Changed());
    EXPECT_EQ(codes, (Codes{tagDaemmstoffBezeichnung, 9, 10, 11, 16}));
    EXPECT_EQ(page->TextEdit(tagDaemmstoffBezeichnung)->text(), firstProduct->Name());
    EXPECT_EQ(page->Editor(tagDaemmstoffRohdichte)->Value(), firstProduct->Rohdichte());
    for (const int tag : {tagDaemmstoffDruckfestigkeit, tagDaemmstoffEModul, tagDaemmstoffRohdichte})
        EXPECT_FALSE(page->Editor(tag)->isEnabled()) << tag;
    EXPECT_FALSE(page->TextEdit(tagDaemmstoffHersteller)->isEnabled());
    EXPECT_TRUE(page->Editor(tagDaemmstoffDicke)->isEnabled());

    // Released: the values stay and can be edited; marked changed, not recalculated.
    project.SetChanged(false);
    codes.clear();
    page->btnDeselectInsulation()->click();
    EXPECT_TRUE(d.FGUID.isEmpty());
    EXPECT_EQ(d.FBezeichnung, firstProduct->Name());
    EXPECT_TRUE(project.Changed());
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 9), 0);
    EXPECT_TRUE(page->Editor(tagDaemmstoffRohdichte)->isEnabled());
    EXPECT_TRUE(page->TextEdit(tagDaemmstoffHersteller)->isEnabled());
}

TEST_F(ADNailBauteilePage, TheNailModuleOffersTimberOfADensityOfAtLeast350AndEditsTheNailPosition)
{
    // EN 338: C22 has 340 kg/m³, C24 350.
    QComboBox& combo = *page->cmbFestigkeitsklasseSparren();
    EXPECT_EQ(combo.findText("C22"), -1);
    EXPECT_EQ(combo.currentText(), "C24");
    codes.clear();
    combo.setCurrentIndex(combo.findText("C30"));
    EXPECT_EQ(codes, (Codes{tagSparrenFestigkeitsklasse, 9, 10, 11}));
    EXPECT_EQ(position->Sparren().FFestigkeitsklasse, "C30");
    EXPECT_EQ(page->Editor(tagDaemmstoffDicke)->Value(), 35);
}

} // namespace
} // namespace modules::onrafter::testing
