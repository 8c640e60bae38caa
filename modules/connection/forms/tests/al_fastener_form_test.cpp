// The fastener page inside the real main form over the shipped catalogue: the fixes of type and
// length, the arrangement with its angle, and the spacing grid of the chosen result.
#include "app/widgets/image_combo_box.h"
#include "model/catalogue/screw.h"
#include "model/catalogue/screw_list.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "modules/connection/forms/tests/al_form_fixture.h"

namespace modules::connection::testing {
namespace {

using namespace model::al;

// Each test works on the fastener page of the fixture's main form. The page is shown under its
// code, so its rows are laid out before any checks.
class ALFastener : public ALFormTest
{
protected:
    void SetUp() override
    {
        ALFormTest::SetUp();
        page = form->FormFastener();
        showPage(model::ccShowFasteners);
    }

    model::TALCommonFastener& fastener() const { return position->Fastener(); }
    // The position's chosen result can be null, which is why the tests assert on it before
    // dereferencing.
    const model::al::TALResult* current() const { return position->CurrentResult(); }

    TfrmALFastener* page = nullptr;
};

// While the type is free, the type list and the length fix are disabled. Fixing the type keeps the
// screw of the current result and queues the tag, then 10. Both controls become enabled.
TEST_F(ALFastener, FixingTheTypeKeepsTheResultsTypeAndAnotherTypeReleasesTheLength)
{
    ASSERT_NE(current(), nullptr);
    const QString chosen = current()->Screw->GUID();
    EXPECT_EQ(fastener().FTyp, chosen);
    app::TImageComboBox* types = page->TypeList();
    EXPECT_FALSE(types->isEnabled());
    EXPECT_FALSE(page->Check(tagIsUserLaenge)->isEnabled());

    click(*page, tagIsUserTyp);
    EXPECT_TRUE(fastener().FIsUserTyp);
    EXPECT_EQ(fastener().FTyp, chosen);
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(Codes(codes.begin(), codes.begin() + 2), (Codes{tagIsUserTyp, 10}));
    EXPECT_TRUE(types->isEnabled());
    EXPECT_TRUE(page->Check(tagIsUserLaenge)->isEnabled());
    EXPECT_EQ(types->Value(types->currentIndex()).toString(), chosen);

    click(*page, tagIsUserLaenge);
    EXPECT_TRUE(fastener().FIsUserLaenge);
    // Another screw of the list: the fixed length is released and its best result chosen.
    const int other = types->currentIndex() == 0 ? 1 : 0;
    ASSERT_LT(other, types->count());
    const QString otherGuid = types->Value(other).toString();
    codes.clear();
    types->setCurrentIndex(other);
    EXPECT_EQ(fastener().FTyp, otherGuid);
    // Choosing another type clears the fixed length both in the record and on its check box. The
    // result then switches to the new screw.
    EXPECT_FALSE(fastener().FIsUserLaenge);
    EXPECT_FALSE(page->Check(tagIsUserLaenge)->isChecked());
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(Codes(codes.begin(), codes.begin() + 2), (Codes{tagTyp, 10}));
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->Screw->GUID(), otherGuid);
}

// The new screw gets three articles of 80, 100 and 120 mm. The type is fixed to it while the fixed
// length still names an article of the type chosen before.
TEST_F(ALFastener, TheLengthsOfTheTypeInCatalogueOrderAndAFixedForeignLengthReplacedAndSaved)
{
    model::TScrew& screw = *model::dmSkarvel->ScrewList()->NewScrew();
    screw.SetName(QStringLiteral("Test screw"));
    QStringList articles;
    for (const double length : {80.0, 100.0, 120.0}) {
        model::TScrewArticle& article = *model::dmSkarvel->ScrewArticleList()->NewArticle();
        article.SetGUIDScrew(screw.GUID());
        article.SetLength(length);
        articles << article.GUID();
    }
    const QString chosenType = fastener().FTyp;
    const QString chosenLength = fastener().FLaenge;
    ASSERT_FALSE(chosenLength.isEmpty());
    fastener().FIsUserTyp = true;
    fastener().FTyp = screw.GUID();
    // The fixed length of the type chosen before.
    fastener().FIsUserLaenge = true;
    project().SetChanged(false);
    page->InitEditors();

    QComboBox* lengths = page->Combo(tagLaenge);
    QStringList shown;
    for (int i = 0; i < lengths->count(); ++i)
        shown << lengths->itemText(i);
    // Only the fixed type's articles are listed, in the order they were created, each with whole
    // millimetres and " mm".
    EXPECT_EQ(shown, (QStringList{"80 mm", "100 mm", "120 mm"}));
    // The foreign length is replaced by the first article. The replacement marks the project
    // changed and queues the length's tag even though nobody clicked.
    EXPECT_EQ(fastener().FLaenge, articles[0]);
    EXPECT_EQ(lengths->currentIndex(), 0);
    EXPECT_TRUE(project().Changed());
    EXPECT_TRUE(contains(tagLaenge));

    // Another length of a designed screw is chosen with it.
    fastener().FTyp = chosenType;
    fastener().FLaenge = chosenLength;
    page->InitEditors();
    const int other = lengths->currentIndex() == 0 ? 1 : 0;
    const QString otherLength = lengths->itemData(other).toString();
    choose(*page, tagLaenge, otherLength);
    EXPECT_EQ(fastener().FLaenge, otherLength);
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(Codes(codes.begin(), codes.begin() + 2), (Codes{tagLaenge, 10}));
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->Article->GUID(), otherLength);
}

TEST_F(ALFastener, SlantedScrewsShowTheirAngleAndDesignAgain)
{
    QWidget* angleRow = page->findChild<QWidget*>(QStringLiteral("lgEinschraubwinkel"));
    ASSERT_NE(angleRow, nullptr);
    EXPECT_FALSE(angleRow->isVisibleTo(page));
    // Slanted screws show the angle row with the default 45 and queue the arrangement tag, then 9.
    choose(*page, tagAnordnung, int(engineering::saGeneigt));
    EXPECT_EQ(fastener().FAnordnung, engineering::saGeneigt);
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(Codes(codes.begin(), codes.begin() + 2), (Codes{tagAnordnung, 9}));
    EXPECT_TRUE(angleRow->isVisibleTo(page));
    EXPECT_EQ(page->Editor(tagWinkel)->Value(), 45);

    type(*page, tagWinkel, "52.6");
    // "52.6" is stored as 52, cut to whole degrees. The tag and 9 are queued first, and 21 follows
    // somewhere.
    EXPECT_EQ(fastener().FWinkel, 52);
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(Codes(codes.begin(), codes.begin() + 2), (Codes{tagWinkel, 9}));
    EXPECT_TRUE(contains(21));
}

TEST_F(ALFastener, TheSpacingGridFollowsTheArrangementsAndTheMaterial)
{
    const QString mm = QStringLiteral("%1 mm ");
    const QString edge0 = model::GetLanguageText(20000176);
    const QString spacing0 = model::GetLanguageText(20000178);
    const QString edge90 = model::GetLanguageText(20000179);
    const QString spacing90 = model::GetLanguageText(20000177);
    // Each case gives the plate arrangement, the plate material, the screw arrangement and the
    // screw counts along (n0) and across (n90) the grain. The rows are caption and value pairs.
    const struct
    {
        const char* name;
        model::TAnordnungSeitenlaschen plates;
        engineering::TBM material;
        engineering::TFastenerAlignment screws;
        int n0;
        int n90;
        QStringList rows;
    } cases[] = {
        // One screw along the grain: no spacing along it; equal end distances: one row each.
        {"two horizontal plates, one screw along the grain",
         model::ans2Horizontal,
         engineering::Timber,
         engineering::saGerade,
         1,
         2,
         {edge0, mm.arg(60), edge90, mm.arg(40), spacing90, mm.arg(50)}},
        {"vertical steel plates, three by one",
         model::ans1Vertikal,
         engineering::Steel,
         engineering::saGerade,
         3,
         1,
         {model::GetLanguageText(20001036), mm.arg(70), model::GetLanguageText(20001038), mm.arg(90),
          model::GetLanguageText(20001036), mm.arg(75), model::GetLanguageText(20001035), mm.arg(45)}},
        {"slanted screws take the installation dimensions",
         model::ans1Horizontal,
         engineering::Timber,
         engineering::saGeneigt,
         2,
         1,
         {edge0, mm.arg(110), spacing0, mm.arg(80), edge0, mm.arg(120), edge90, mm.arg(40)}},
        {"crossed screws", model::ans1Horizontal, engineering::Timber, engineering::saGekreuzt, 2, 2, {}},
    };
    model::al::TALResult* r = position->CurrentResult();
    ASSERT_NE(r, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        position->Seitenlaschen().FAnordnung = c.plates;
        position->Seitenlaschen().FMaterial = c.material;
        position->Fastener().FAnordnung = c.screws;
        r->AnzahlSchrauben_n0Sl = c.n0;
        r->AnzahlSchrauben_n90Sl = c.n90;
        // Horizontal plates: ends left and right, edges above and below.
        r->Abstand_a_E0Sll = r->Abstand_a_E0Slr = 60;
        r->Abstand_a_E90Slo = r->Abstand_a_E90Slu = 40;
        r->Abstand_a_S0Sl = 80;
        r->Abstand_a_S90Sl = 50;
        // Vertical plates: ends above and below, edges left and right; whole millimetres shown.
        r->Abstand_a_E0Slo = 70.4;
        r->Abstand_a_E0Slu = 74.6;
        r->Abstand_a_E90Sll = r->Abstand_a_E90Slr = 45;
        // Case 2 needs a different spacing along the grain. The value is reset to 80 at the top of
        // every case, so the 90 does not carry over.
        if (c.plates == model::ans1Vertikal)
            r->Abstand_a_S0Sl = 90;
        r->Montagemass_ml = 110;
        r->Montagemass_mr = 120;
        // InitAbstaende rebuilds the grid from the current result and the position's arrangements.
        page->InitAbstaende();
        EXPECT_EQ(page->SpacingRows(), c.rows);
    }
    // Without a current result the grid is empty.
    position->SetCurrentResult(nullptr);
    page->InitAbstaende();
    EXPECT_EQ(page->SpacingGrid()->rowCount(), 0);
}

} // namespace
} // namespace modules::connection::testing
