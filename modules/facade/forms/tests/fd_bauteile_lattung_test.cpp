// The members and battens pages on real widgets with the project's change queue recorded: the bounds
// of their number edits and the codes of a commit, the strength-class lists, the insulation's report
// texts stored without a recalculation, and the density's unit weight.
#include "model/positions/control_tags.h"
#include "modules/facade/forms/fd_bauteile_form.h"
#include "modules/facade/forms/fd_lattung_form.h"
#include "modules/facade/forms/tests/fd_page_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace modules::facade::testing {
namespace {

using namespace model::fd;

using FDBauteilePage = FDPageTest<TfrmFDBauteile>;
using FDLattungPage = FDPageTest<TfrmFDLattung>;

double bauteilField(const model::TFDPosition& p, int aTag)
{
    switch (aTag) {
    case tagPfostenAbstand:
        return p.Pfosten().FAbstand;
    case tagPfostenHoehe:
        return p.Pfosten().FHoehe;
    case tagDaemmstoffDicke:
        return p.Daemmstoff().FDicke;
    case tagDaemmstoffDruckfestigkeit:
        return p.Daemmstoff().FDruckfestigkeit;
    case tagDaemmstoffEModul:
        return p.Daemmstoff().FEModul;
    case tagDaemmstoffRohdichte:
        return p.Daemmstoff().FRohdichte;
    default:
        return -1;
    }
}

TEST_F(FDBauteilePage, NumberEditsClampToTheirBoundsAndQueueTheirCodes)
{
    typeBounds(
        {
            // The largest insulation thickness of the product rules, 300 mm.
            {tagDaemmstoffDicke, "350", 300, true},
            {tagPfostenAbstand, "40", 60, true},
            {tagPfostenHoehe, "1200", 1000, true},
            {tagDaemmstoffDruckfestigkeit, "10", 5, false},
            {tagDaemmstoffEModul, "30", 25, false},
            {tagDaemmstoffRohdichte, "600", 500, false},
        },
        [this](int aTag) { return bauteilField(*position, aTag); });
}

TEST_F(FDBauteilePage, TheInsulationTextsAreStoredWithoutRecalculationOrMark)
{
    QLineEdit& hersteller = *page->Text(tagDaemmstoffHersteller);
    activate();
    hersteller.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hersteller.hasFocus(); }, 5000));
    QTest::keyClicks(&hersteller, "Holzfaser AG");
    EXPECT_EQ(position->Daemmstoff().FHersteller, "Holzfaser AG");
    // Leaving the edit stores nothing more either.
    QTest::keyClick(&hersteller, Qt::Key_Return);
    EXPECT_FALSE(model::dmSkarvel->Project()->Changed());
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 9), 0);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), tagDaemmstoffHersteller), 0);

    // The page shows the stored texts.
    position->Daemmstoff().FBezeichnung = "WF 040";
    page->InitEditors();
    EXPECT_EQ(page->Text(tagDaemmstoffBezeichnung)->text(), "WF 040");
    EXPECT_EQ(position->Daemmstoff().FHersteller, "Holzfaser AG");
}

TEST_F(FDBauteilePage, TheDensityShowsItsUnitWeightAfterEveryRecalculation)
{
    // 50 kg/m³ of the defaults: 0.50 kN/m³.
    EXPECT_EQ(page->lblRohdichteDaemmstoff()->text(), "(≈ 0.50 kN/m³)");
    type(tagDaemmstoffRohdichte, "0");
    EXPECT_EQ(position->Daemmstoff().FRohdichte, 0);
    EXPECT_EQ(page->lblRohdichteDaemmstoff()->text(), "(≈ 0.00 kN/m³)");
    // A density the calculation's run brings along is shown on its code 9.
    position->Daemmstoff().FRohdichte = 145;
    model::dmSkarvel->Project()->QueueNotifyChange(model::ccRecalculate, false);
    EXPECT_EQ(page->lblRohdichteDaemmstoff()->text(), "(≈ 1.45 kN/m³)");
}

TEST_F(FDBauteilePage, ThePostsStrengthClassIsChosenFromTheCatalogue)
{
    QComboBox& combo = *page->Combo(tagPfostenFestigkeitsklasse);
    EXPECT_EQ(combo.currentText(), position->Pfosten().FFestigkeitsklasse);
    combo.setCurrentIndex(combo.findText("C30"));
    EXPECT_EQ(position->Pfosten().FFestigkeitsklasse, "C30");
    EXPECT_EQ(codes, (Codes{tagPfostenFestigkeitsklasse, 9, 10, 11}));
    // A class the catalogue does not hold by its exact text leaves the list without a selection.
    position->Pfosten().FFestigkeitsklasse = "c24";
    page->InitEditors();
    EXPECT_EQ(combo.currentIndex(), -1);
}

double lattungField(const model::TFDPosition& p, int aTag)
{
    switch (aTag) {
    case tagKonterlattungHoehe:
        return p.Konterlattung().FHoehe;
    case tagKonterlattungBreite:
        return p.Konterlattung().FBreite;
    case tagTraglattungHoehe:
        return p.Traglattung().FHoehe;
    case tagTraglattungAbstand:
        return p.Traglattung().FAbstand;
    default:
        return -1;
    }
}

TEST_F(FDLattungPage, NumberEditsClampToTheirBoundsAndQueueTheirCodes)
{
    typeBounds(
        {
            {tagKonterlattungHoehe, "20", 30, true},
            {tagKonterlattungBreite, "40", 50, true},
            // A facade without supporting battens.
            {tagTraglattungHoehe, "0", 0, true},
            {tagTraglattungAbstand, "2000", 1000, true},
            {tagTraglattungAbstand, "100", 250, true},
        },
        [this](int aTag) { return lattungField(*position, aTag); });
}

TEST_F(FDLattungPage, AnotherStrengthClassIsStoredTheSameQueuesNothing)
{
    QComboBox& combo = *page->Combo(tagTraglattungFestigkeitsklasse);
    const QString stored = position->Traglattung().FFestigkeitsklasse;
    EXPECT_EQ(combo.currentText(), stored);
    combo.setCurrentIndex(-1);
    combo.setCurrentIndex(combo.findText(stored));
    EXPECT_TRUE(codes.empty());
    combo.setCurrentIndex(combo.findText("C18"));
    EXPECT_EQ(position->Traglattung().FFestigkeitsklasse, "C18");
    EXPECT_EQ(position->Konterlattung().FFestigkeitsklasse, stored);
    EXPECT_EQ(codes, (Codes{tagTraglattungFestigkeitsklasse, 9, 10, 11}));
}

} // namespace
} // namespace modules::facade::testing
