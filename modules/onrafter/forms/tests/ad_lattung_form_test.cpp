// The battens page on real widgets with the project's change queue recorded: the limits of the
// editors, the codes of a commit, the strength classes of each module.
#include "model/catalogue/timber_list.h"
#include "model/positions/control_tags.h"
#include "modules/onrafter/forms/ad_lattung_form.h"
#include "modules/onrafter/forms/tests/ad_page_fixture.h"
#include "modules/onrafter/graphics/ad_graphic.h"
#include "modules/onrafter/graphics/ad_nail_graphic.h"

namespace modules::onrafter::testing {
namespace {

using namespace model::ad;

using ADLattungPage = PageTest<TfrmADLattung, TADGraphic, model::TADPosition>;
using ADNailLattungPage = PageTest<TfrmADNailLattung, TADNailGraphic, model::TADNailPosition>;

TEST_F(ADLattungPage, EditorsClampToTheirLimitsAndACommitQueuesItsCodes)
{
    struct Row
    {
        int tag;
        const char* typed;
        double stored;
    };
    const Row rows[] = {
        {tagKonterlattungHoehe, "20", 30},   {tagKonterlattungBreite, "40", 50},
        {tagDachlattungAbstand, "200", 250}, {tagDachlattungAbstand, "1200", 1000},
        {tagDachlattungHoehe, "0", 0},       {tagDachlattungBreite, "0", 0},
    };
    for (const Row& row : rows) {
        type(row.tag, row.typed);
        EXPECT_EQ(page->Editor(row.tag)->Value(), row.stored) << row.tag << " " << row.typed;
        // The tag (marked changed), 9 with the calculation's 10 and 11, 16, 21.
        EXPECT_EQ(Codes(codes.begin(), codes.begin() + 6), (Codes{row.tag, 9, 10, 11, 16, 21}))
            << row.tag << " " << row.typed;
    }
    EXPECT_EQ(position->Konterlattung().FHoehe, 30);
    EXPECT_EQ(position->Konterlattung().FBreite, 50);
    EXPECT_EQ(position->Dachlattung().FAbstand, 1000);
    EXPECT_EQ(position->Dachlattung().FHoehe, 0);

    // The stored value again: the highlight is cleared, nothing else.
    type(tagDachlattungAbstand, "1000");
    EXPECT_EQ(codes.front(), 21);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 9), 0);
}

TEST_F(ADLattungPage, AnotherStrengthClassIsStoredAndRecalculatedTheSameQueuesNothing)
{
    QComboBox& combo = *page->Festigkeitsklasse(tagKonterlattungFestigkeitsklasse);
    EXPECT_EQ(combo.currentText(), "C24");
    codes.clear();
    combo.setCurrentIndex(combo.findText("C30"));
    EXPECT_EQ(codes, (Codes{tagKonterlattungFestigkeitsklasse, 9, 10, 11}));
    EXPECT_EQ(position->Konterlattung().FFestigkeitsklasse, "C30");
    EXPECT_EQ(position->Dachlattung().FFestigkeitsklasse, "C24");

    codes.clear();
    combo.setCurrentIndex(-1);
    combo.setCurrentIndex(combo.findText("C30"));
    EXPECT_TRUE(codes.empty());

    // A stored class in other letter case is found.
    position->Dachlattung().FFestigkeitsklasse = "c18";
    page->InitEditors();
    EXPECT_EQ(page->Festigkeitsklasse(tagDachlattungFestigkeitsklasse)->currentText(), "C18");
}

TEST_F(ADNailLattungPage, TheNailModuleOffersTimberOfADensityOfAtLeast350)
{
    // EN 338: C22 has 340 kg/m³, C24 350.
    for (const int tag : {tagKonterlattungFestigkeitsklasse, tagDachlattungFestigkeitsklasse}) {
        const QComboBox& combo = *page->Festigkeitsklasse(tag);
        EXPECT_EQ(combo.findText("C22"), -1);
        EXPECT_GE(combo.findText("C24"), 0);
        for (int i = 0; i < combo.count(); ++i) {
            const model::TTimber* timber = model::dmSkarvel->TimberList()->GetTimber(combo.itemText(i));
            ASSERT_NE(timber, nullptr);
            EXPECT_GE(timber->Rohdichte(), 350) << combo.itemText(i).toStdString();
        }
    }
}

} // namespace
} // namespace modules::onrafter::testing
