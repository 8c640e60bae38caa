// The members, loads and fastener pages inside the real main form of the general connection with
// nails over the shipped catalogue: their own lists (strength classes of density 350 and more,
// service classes 1 to 3, nails by model filter, lengths not on request), the split-prone boxes, the
// rows by arrangement and material, the model filters and the fixes, and the distance list.
#include "app/widgets/image_combo_box.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/nail_list.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "modules/connection/forms/alnail_bauteile_form.h"
#include "modules/connection/forms/alnail_belastung_form.h"
#include "modules/connection/forms/alnail_fastener_form.h"
#include "modules/connection/forms/tests/al_form_fixture.h"

#include <algorithm>

namespace modules::connection::testing {
namespace {

using namespace model::al;

// Adds to the shared form fixture shortcuts to the three pages of the nail main form and to the
// position's fastener data, so each test reads the model through the same position the form edits.
class ALNailPages : public ALNailFormTest
{
protected:
    // Asks isVisibleTo the page instead of isVisible, so a row counts as shown by its page's own
    // state even while that page is hidden, as the loads page is when the members page is shown.
    // Row must exist for the tag, since its result is dereferenced.
    bool shown(const TfrmALPage& aPage, int aTag) const { return aPage.Row(aTag)->isVisibleTo(&aPage); }

    TfrmALNailBauteile& members() const { return *form->FormBauteile(); }
    TfrmALNailBelastung& loads() const { return *form->FormBelastung(); }
    TfrmALNailFastener& fasteners() const { return *form->FormFastener(); }
    model::TALCommonFastener& fastener() const { return position->Fastener(); }
};

// Typing 120.7 stores 120 in both the model and the editor, so the width is cut to whole
// millimetres and not rounded up. The queue opens with the edited tag followed by code 9, and also
// holds 16 and 21.
TEST_F(ALNailPages, MembersTakeWholeMillimetresAndAnUnchangedCommitOnlyClearsTheHighlight)
{
    showPage(model::ccShowMembers);
    type(members(), tagTraegerBreite, "120.7");
    EXPECT_EQ(position->Traeger().FBreite, 120);
    EXPECT_EQ(members().Editor(tagTraegerBreite)->Value(), 120);
    // At least three codes are required so the slice of the first two below stays in range.
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(Codes(codes.begin(), codes.begin() + 2), (Codes{tagTraegerBreite, 9}));
    EXPECT_TRUE(contains(16));
    EXPECT_TRUE(contains(21));

    // Resetting the changed flag lets the last check show that committing a value the field
    // already holds sets nothing.
    project().SetChanged(false);
    type(members(), tagTraegerHoehe, "100");
    // Enter moves on to the next field, which queues its own tag when it is entered.
    EXPECT_EQ(codes, (Codes{21, tagTraegerBreite}));
    EXPECT_FALSE(project().Changed());
}

TEST_F(ALNailPages, TheMembersListsOfferDenseTimberAndTheSplitProneBoxesStay)
{
    // Each membership check is a separate expectation, so one missing class does not hide the
    // state of the others.
    showPage(model::ccShowMembers);
    // Nails are designed in timber of a density of 350 kg/m³ and more only: EN 338 gives ρ_k 350 for
    // C24 and 340 and 310 for C22 and C16, EN 14080 385 for GL24h.
    for (const int tag : {tagTraegerFestigkeitsklasse, tagSeitenlaschenFestigkeitsklasse}) {
        QComboBox* classes = members().Combo(tag);
        EXPECT_GE(classes->findText(QStringLiteral("C24")), 0) << tag;
        EXPECT_GE(classes->findText(QStringLiteral("GL24h")), 0) << tag;
        EXPECT_LT(classes->findText(QStringLiteral("C22")), 0) << tag;
        EXPECT_LT(classes->findText(QStringLiteral("C16")), 0) << tag;
    }

    // The split-prone box starts checked from the position's defaults, so one click clears it.
    ASSERT_TRUE(members().Check(tagSeitenlaschenSpaltgefaehrdet)->isChecked());
    click(members(), tagSeitenlaschenSpaltgefaehrdet);
    EXPECT_FALSE(position->Seitenlaschen().FSpaltgefaehrdet);
    // The tag is searched for instead of read at the front, so the check holds wherever the click
    // puts it; both asserts keep the dereference of tag + 1 in range, and code 9 must follow it
    // directly.
    const auto tag = std::find(codes.begin(), codes.end(), tagSeitenlaschenSpaltgefaehrdet);
    ASSERT_NE(tag, codes.end());
    ASSERT_NE(tag + 1, codes.end());
    EXPECT_EQ(*(tag + 1), 9);

    // With steel side plates the plates' strength class row is hidden, yet both split-prone rows,
    // of the plates and of the beam, stay shown.
    choose(members(), tagSeitenlaschenMaterial, int(engineering::Steel));
    EXPECT_FALSE(shown(members(), tagSeitenlaschenFestigkeitsklasse));
    EXPECT_TRUE(shown(members(), tagSeitenlaschenSpaltgefaehrdet));
    EXPECT_TRUE(shown(members(), tagTraegerSpaltgefaehrdet));
}

// Two vertical plates: the queue opens with the arrangement's tag and 9 and also holds 16. The
// expected rows span both pages: distances above and below shown, left and right hidden, and on
// the loads page the Z loads shown and the X loads hidden.
TEST_F(ALNailPages, TwoVerticalPlatesShowTheirDistancesAboveAndBelowAndTheZLoads)
{
    showPage(model::ccShowMembers);
    choose(members(), tagSeitenlaschenAnordnung, int(model::ans2Vertikal));
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(Codes(codes.begin(), codes.begin() + 2), (Codes{tagSeitenlaschenAnordnung, 9}));
    EXPECT_TRUE(contains(16));
    // Each row keeps a reference to its page, so rows of the members and loads pages run through
    // one loop; the references come from the form and live as long as it does.
    const struct
    {
        const TfrmALPage& page;
        int tag;
        bool visible;
    } rows[] = {{members(), tagSeitenlaschenAbstandOben, true},
                {members(), tagSeitenlaschenAbstandUnten, true},
                {members(), tagSeitenlaschenAbstandLinks, false},
                {members(), tagSeitenlaschenAbstandRechts, false},
                {loads(), tagStaendigeLastX, false},
                {loads(), tagVeraenderlicheLastX, false},
                {loads(), tagStaendigeLastZ, true},
                {loads(), tagVeraenderlicheLastZ, true}};
    for (const auto& row : rows)
        EXPECT_EQ(shown(row.page, row.tag), row.visible) << row.tag;
}

// Only service classes 1 to 3 are offered, the third at index 2 with the text "3". Switching from
// the German to the UK code while the load duration is short or very short turns it into very
// short, in the model and in the combo's text.
TEST_F(ALNailPages, LoadsOfferThreeServiceClassesAndLeavingTheGermanCodeDropsShortOrVeryShort)
{
    showPage(model::ccShowLoads);
    QComboBox* classes = loads().Combo(tagNutzungsklasse);
    ASSERT_EQ(classes->count(), 3);
    EXPECT_EQ(classes->itemText(2), "3");
    choose(loads(), tagNutzungsklasse, int(engineering::nkl3));
    EXPECT_EQ(position->Belastung().FNutzungsklasse, engineering::nkl3);

    // The duration is chosen while the fixture's German code still holds; the queue is cleared
    // after the switch so contains(9) sees only what the design change queued.
    choose(loads(), tagKLED, int(engineering::KurzSehrKurz));
    project().ProgramOptions().SetDesign(engineering::tcdEC_UK);
    codes.clear();
    project().QueueNotifyChange(model::ccDesignChanged, true);
    EXPECT_EQ(position->Belastung().FKLED, engineering::SehrKurz);
    EXPECT_EQ(loads().Combo(tagKLED)->currentText(), model::GetLanguageText(20000035));
    EXPECT_TRUE(contains(9));
}

// For each partial factor the box is checked, 1.9 typed and the box cleared again: the typed value
// is dropped, the standard 1.35 for permanent or 1.5 for variable loads returns and the editor is
// disabled. The final checks read the model after both cases.
TEST_F(ALNailPages, AFactorGivenUpIsTheStandardOneAgain)
{
    showPage(model::ccShowLoads);
    const struct
    {
        int check;
        int factor;
        double standard;
    } cases[] = {{tagUserTSBWStaendigeLast, tagTSBWStaendigeLast, 1.35},
                 {tagUserTSBWVeraenderlicheLast, tagTSBWVeraenderlicheLast, 1.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.check);
        click(loads(), c.check);
        type(loads(), c.factor, "1.9");
        EXPECT_EQ(loads().Editor(c.factor)->Value(), 1.9);
        click(loads(), c.check);
        EXPECT_EQ(loads().Editor(c.factor)->Value(), c.standard);
        EXPECT_FALSE(loads().Editor(c.factor)->isEnabled());
    }
    EXPECT_EQ(position->Belastung().FTSBWStaendigeLast, 1.35);
    EXPECT_EQ(position->Belastung().FTSBWVeraenderlicheLast, 1.5);
}

// Every test of this fixture starts on the fastener page.
class ALNailFastener : public ALNailPages
{
protected:
    void SetUp() override
    {
        ALNailPages::SetUp();
        showPage(model::ccShowFasteners);
    }

    // A nail of model C ("Piro") for this module with the lengths 50, 60 (on request) and 70 mm.
    model::TNail& addPiroNail(QStringList& aArticles)
    {
        // The nail and its articles go into the program's catalogue lists, so any editor filling
        // its lists from them after InitEditors sees them.
        model::TNail& nail = *model::dmSkarvel->NailList()->NewNail();
        nail.SetName(QStringLiteral("Test nail"));
        nail.SetNailType(model::TNailType::NailModel_C);
        nail.SetSuitableALNail(true);
        for (const auto& [length, onRequest] : {std::pair{50.0, false}, {60.0, true}, {70.0, false}}) {
            model::TNailArticle& article = *model::dmSkarvel->NailArticleList()->NewArticle();
            article.SetGUIDNail(nail.GUID());
            article.SetLength(length);
            article.SetOnRequest(onRequest);
            // Only articles not on request are collected, the 50 and 70 mm ones, matching what the
            // length list may offer.
            if (!onRequest)
                aArticles << article.GUID();
        }
        return nail;
    }

    // Returns the item data in list order, so comparisons with it check order as well as content.
    QStringList items(int aTag) const
    {
        QStringList values;
        QComboBox* combo = fasteners().Combo(aTag);
        for (int i = 0; i < combo->count(); ++i)
            values << combo->itemData(i).toString();
        return values;
    }
};

// With model A the only filter left, unchecking it is refused: flag and box stay set, yet the tag,
// the module's filter-change code and 9 are still queued in that order.
TEST_F(ALNailFastener, TheLastModelOfferedStaysCheckedAndTheChangeIsStillQueued)
{
    // "Lumo" is never shown; the other three are.
    EXPECT_FALSE(shown(fasteners(), tagFilterModelB));
    const std::pair<int, const char*> models[] = {
        {tagFilterModelC, "Piro"}, {tagFilterModelA, "Kivo"}, {tagFilterModelD, "Savo"}};
    for (const auto& [tag, caption] : models) {
        EXPECT_TRUE(shown(fasteners(), tag)) << tag;
        EXPECT_EQ(fasteners().Check(tag)->text(), caption);
    }

    // The other filters are cleared in the model directly and the editors reloaded, so model A is
    // the only one checked when the click comes.
    fastener().FFilterModelB = fastener().FFilterModelC = fastener().FFilterModelD = false;
    fasteners().InitEditors();
    ASSERT_TRUE(fastener().FFilterModelA);
    click(fasteners(), tagFilterModelA);
    EXPECT_TRUE(fastener().FFilterModelA);
    EXPECT_TRUE(fasteners().Check(tagFilterModelA)->isChecked());
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(Codes(codes.begin(), codes.begin() + 3),
              (Codes{tagFilterModelA, TALNailFastenerEditors::ccModelFilterChanged, 9}));
}

// The test nail is listed once InitEditors has run; after both fixes are set, unchecking model C
// clears both fixes and their boxes and removes exactly one entry, the test nail.
TEST_F(ALNailFastener, AModelFilterChangesTheNailListAndReleasesBothFixes)
{
    QStringList articles;
    const model::TNail& piro = addPiroNail(articles);
    fasteners().InitEditors();
    app::TImageComboBox* types = fasteners().TypeList();
    const int nails = types->count();
    EXPECT_GE(types->findData(piro.GUID(), app::TImageComboBox::kValueRole), 0);
    click(fasteners(), tagIsUserTyp);
    click(fasteners(), tagIsUserLaenge);
    ASSERT_TRUE(fastener().FIsUserTyp && fastener().FIsUserLaenge);

    click(fasteners(), tagFilterModelC);
    EXPECT_FALSE(fastener().FFilterModelC);
    EXPECT_FALSE(fastener().FIsUserTyp);
    EXPECT_FALSE(fastener().FIsUserLaenge);
    EXPECT_FALSE(fasteners().Check(tagIsUserTyp)->isChecked());
    EXPECT_FALSE(fasteners().Check(tagIsUserLaenge)->isChecked());
    EXPECT_EQ(types->count(), nails - 1);
    EXPECT_LT(types->findData(piro.GUID(), app::TImageComboBox::kValueRole), 0);
}

TEST_F(ALNailFastener, AnotherNailReleasesTheLengthAndItsLengthsLeaveOutThoseOnRequest)
{
    ASSERT_NE(position->CurrentResult(), nullptr);
    click(fasteners(), tagIsUserTyp);
    click(fasteners(), tagIsUserLaenge);
    app::TImageComboBox* types = fasteners().TypeList();
    // Takes index 1 when the current nail is at 0 and 0 otherwise, so the chosen nail always
    // differs from the current one.
    const int other = types->currentIndex() == 0 ? 1 : 0;
    ASSERT_LT(other, types->count());
    const QString otherNail = types->Value(other).toString();
    // The other nail's second article is delivered on request only.
    QStringList articles;
    for (model::TNailArticle* article : *model::dmSkarvel->NailArticleList())
        if (article->GUIDNail() == otherNail)
            articles << article->GUID();
    ASSERT_GE(articles.size(), 3);
    // The second article of the other nail is put on request in the shared catalogue before the
    // switch and dropped from the expected list, so the length list built on the switch must leave
    // it out; the order of the catalogue's articles is the order expected.
    model::dmSkarvel->NailArticleList()->GetArticle(articles[1])->SetOnRequest(true);
    articles.removeAt(1);

    // Cleared just before the switch so the queue starts with the type tag followed by code 10;
    // the nail's type is taken over while the length fix is released.
    codes.clear();
    types->setCurrentIndex(other);
    EXPECT_EQ(fastener().FTyp, otherNail);
    EXPECT_FALSE(fastener().FIsUserLaenge);
    EXPECT_FALSE(fasteners().Check(tagIsUserLaenge)->isChecked());
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(Codes(codes.begin(), codes.begin() + 2), (Codes{tagTyp, 10}));
    EXPECT_EQ(items(tagLaenge), articles);

    // A length of another nail gives way to the nail's first article.
    fastener().FLaenge = QStringLiteral("{00000000-0000-0000-0000-000000000000}");
    // The replacement is checked in the model as well as in the combo, so InitEditors has to write
    // the corrected article back to the fastener.
    fasteners().InitEditors();
    EXPECT_EQ(fastener().FLaenge, articles[0]);
    EXPECT_EQ(fasteners().Combo(tagLaenge)->currentData().toString(), articles[0]);
}

// One nail each way in horizontal timber plates: the result is edited directly and InitAbstaende
// called by hand, since no change code is queued. The list holds two caption and value pairs, 60
// mm for the a_E0 distances and 40 mm for the a_E90 ones.
TEST_F(ALNailFastener, OneNailEachWayGivesFourDistanceRecords)
{
    model::alnail::TALNailResult* r = position->CurrentResult();
    ASSERT_NE(r, nullptr);
    position->Seitenlaschen().FAnordnung = model::ans1Horizontal;
    position->Seitenlaschen().FMaterial = engineering::Timber;
    r->NumberFasteners_n0Sl = r->NumberFasteners_n90Sl = 1;
    r->Abstand_a_E0Sll = r->Abstand_a_E0Slr = 60;
    r->Abstand_a_E90Slo = r->Abstand_a_E90Slu = 40;
    fasteners().InitAbstaende();
    // The trailing space belongs to the value rows as the spacing list writes them.
    const QString mm = QStringLiteral("%1 mm ");
    EXPECT_EQ(fasteners().SpacingRows(), (QStringList{model::GetLanguageText(20000176), mm.arg(60),
                                                      model::GetLanguageText(20000179), mm.arg(40)}));
    // Two nails along the grain: the nails' own caption of the spacing.
    r->NumberFasteners_n0Sl = 2;
    // With a second nail along the grain the spacing a_S0 of 48 mm takes the second pair, rows 2
    // and 3, in place of the a_E90 pair.
    r->Abstand_a_S0Sl = 48;
    fasteners().InitAbstaende();
    EXPECT_EQ(fasteners().SpacingRows().mid(2, 2),
              (QStringList{model::GetLanguageText(20001049), mm.arg(48)}));
}

TEST_F(ALNailFastener, TheAngleShowsForInclinedNailsOnlyAndKeepsItsValue)
{
    // The group is found by its object name, so renaming it in the form breaks this lookup.
    QWidget* angle = fasteners().findChild<QWidget*>(QStringLiteral("lgEinschraubwinkel"));
    ASSERT_NE(angle, nullptr);
    EXPECT_FALSE(angle->isVisibleTo(&fasteners()));
    // Inclined nails show the angle group; the queue opens with the arrangement's tag and 9.
    choose(fasteners(), tagAnordnung, int(engineering::saGeneigt));
    EXPECT_EQ(Codes(codes.begin(), codes.begin() + 2), (Codes{tagAnordnung, 9}));
    ASSERT_TRUE(angle->isVisibleTo(&fasteners()));
    // Typing 33.8 stores 33, cut to whole degrees. Going back to straight nails hides the group,
    // yet model and editor keep 33.
    type(fasteners(), tagWinkel, "33.8");
    EXPECT_EQ(fastener().FWinkel, 33);
    choose(fasteners(), tagAnordnung, int(engineering::saGerade));
    EXPECT_FALSE(angle->isVisibleTo(&fasteners()));
    EXPECT_EQ(fastener().FWinkel, 33);
    EXPECT_EQ(fasteners().Editor(tagWinkel)->Value(), 33);
}

} // namespace
} // namespace modules::connection::testing
