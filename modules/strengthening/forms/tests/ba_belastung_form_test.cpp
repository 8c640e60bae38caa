// The loads page on real widgets with the project's change queue recorded: limits and rounding, the
// codes of a commit, the design code's deflection limits and load durations, the first calculation
// of a new position, and the psi_2 button with its dialog.
#include "app/tests/scoped_locale.h"
#include "app/widgets/field_note.h"
#include "calculation/catalogue.h"
#include "model/positions/control_tags.h"
#include "modules/strengthening/calc/ba_calculation.h"
#include "modules/strengthening/forms/ba_belastung_form.h"
#include "modules/strengthening/forms/ba_kombinationsbeiwert_form.h"
#include "modules/strengthening/forms/tests/ba_page_fixture.h"
#include "testsupport/modal_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLocale>
#include <QPushButton>
#include <QTreeView>

namespace modules::strengthening::testing {
namespace {

using namespace engineering;
using namespace model::ba;

using BABelastungPage = BAPageTest<TfrmBABelastung>;

TEST_F(BABelastungPage, EditorsClampAndRoundAndACommitRecalculates)
{
    // The w_inst divisor is marked as the user's, so its field is enabled and accepts the divisors
    // typed below.
    position->Belastung().FIsUserDurchbiegung_winst = true;
    page->InitEditors();
    // UpdateVisibilities applies the enabled state that follows from the flag just set.
    page->UpdateVisibilities();
    struct Row
    {
        int tag;
        const char* typed;
        double stored;
    };
    // Worked limits: variable load 2500 is clamped to 2000, partial factors 0.9 and 6 become 1 and
    // 5, precamber 600 becomes 500 and divisor 99 becomes 100. Precamber 12.6 rounds to 13 and
    // divisor 456.4 to 456.
    const Row rows[] = {
        // Loads and partial factors as typed (two decimals shown), within their limits; a partial
        // factor is at least 1.
        {tagStaendigeLast, "12.345", 12.345},
        {tagVeraenderlicheLast, "2500", 2000},
        {tagTSBWStaendigeLast, "0.9", 1},
        {tagTSBWVeraenderlicheLast, "6", 5},
        {tagTSBWVeraenderlicheLast, "1.05", 1.05},
        // The precamber and the divisors are whole numbers.
        {tagUeberhoehung, "12.6", 13},
        {tagUeberhoehung, "600", 500},
        {tagDurchbiegung_winst, "99", 100},
        {tagDurchbiegung_winst, "456.4", 456},
    };
    for (const Row& row : rows) {
        type(page->Editor(row.tag), row.typed);
        EXPECT_EQ(page->Editor(row.tag)->Value(), row.stored) << row.tag << " " << row.typed;
        // Unlike a commit on the members page, a commit here queues no 16 between 11 and 21.
        EXPECT_EQ(Head(codes, 5), (Codes{row.tag, 9, 10, 11, 21})) << row.tag << " " << row.typed;
    }
    // Each field holds its last row: precamber 500 after 13, divisor 456 after 100, second partial
    // factor 1.05 after 5.
    const model::TBABelastung& b = position->Belastung();
    EXPECT_EQ(b.FStaendigeLast, 12.345);
    EXPECT_EQ(b.FVeraenderlicheLast, 2000);
    EXPECT_EQ(b.FTSBWStaendigeLast, 1);
    EXPECT_EQ(b.FTSBWVeraenderlicheLast, 1.05);
    EXPECT_EQ(b.FUeberhoehung, 500);
    EXPECT_EQ(b.FDurchbiegung_winst, 456);
    // The divisor is shown as a fraction of the span, with "l / " before the whole number.
    EXPECT_EQ(page->Editor(tagDurchbiegung_winst)->DisplayText(), "l / 456");

    // The stored value again: only the highlight is cleared, the project stays unchanged.
    project().SetChanged(false);
    // Typing the stored 12.345 again is no change: only 21 is queued, no 9 appears, and the
    // project stays unchanged.
    type(page->Editor(tagStaendigeLast), "12.345");
    EXPECT_EQ(Head(codes, 1), Codes{21});
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 9), 0);
    EXPECT_FALSE(project().Changed());
}

TEST_F(BABelastungPage, ALoadIsReadWithItsUnitAndTextThatIsNoLoadChangesNothing)
{
    // A German user locale makes the comma the decimal separator, so "2,2" reads as 2.2.
    const app::testing::ScopedUserLocale german(app::testing::GermanLocale());
    position->Belastung().FIsUserDurchbiegung_winst = true;
    page->InitEditors();
    struct Row
    {
        int tag;
        const char* typed;
        double stored; // 0: the value before stays, nothing is queued
    };
    // Under the German locale "2.5" is still read as 2.5, the unit of a line load is accepted, and
    // "l/350" gives the divisor 350.
    const Row rows[] = {
        {tagStaendigeLast, "2,2 kN/m", 2.2},
        {tagStaendigeLast, "2.5", 2.5},
        // A point load is no line load: the field does not guess.
        {tagStaendigeLast, "2,2 kN", 0},
        {tagVeraenderlicheLast, "l2", 0},
        {tagDurchbiegung_winst, "l/350", 350},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.typed) + " " + std::to_string(row.tag));
        // The value before each row is kept, because a rejected row must leave it unchanged.
        const double before = page->Editor(row.tag)->Value();
        type(page->Editor(row.tag), QString::fromUtf8(row.typed));
        // For rejected rows (stored 0) the expected value is the one before, and no 9 may be
        // recorded anywhere.
        const double stored = row.stored != 0 ? row.stored : before;
        EXPECT_EQ(page->Editor(row.tag)->Value(), stored);
        if (row.stored != 0)
            EXPECT_EQ(Head(codes, 2), (Codes{row.tag, 9}));
        else
            EXPECT_EQ(std::count(codes.begin(), codes.end(), 9), 0);
        // A field note is attached to the editor exactly for the rejected rows, never for the
        // accepted ones.
        EXPECT_EQ(app::TFieldNote::Of(page->Editor(row.tag)) != nullptr, row.stored == 0);
    }
    // The constant load ends at 2.5, because the point load "2,2 kN" typed after it was rejected
    // and left it in place.
    EXPECT_EQ(position->Belastung().FStaendigeLast, 2.5);
    EXPECT_EQ(position->Belastung().FDurchbiegung_winst, 350);
}

TEST_F(BABelastungPage, DivisorsFollowTheDesignCodeUntilTheUserFixesThem)
{
    // The three divisors as the page shows them, in the order w_inst, w_net,fin, w_fin.
    const auto shown = [this] {
        return std::vector<QString>{page->Editor(tagDurchbiegung_winst)->text(),
                                    page->Editor(tagDurchbiegung_wnetfin)->text(),
                                    page->Editor(tagDurchbiegung_wfin)->text()};
    };
    // Sets the design code in the program options and queues the design change with the codes
    // cleared, so the list then holds only what the change caused.
    const auto design = [this](TTCD aDesign) {
        project().ProgramOptions().SetDesign(aDesign);
        codes.clear();
        queue(model::ccDesignChanged);
    };
    design(tcdEC_FR);
    EXPECT_EQ(codes, (Codes{8, 9, 10, 11}));
    // Under tcdEC_FR the divisors are 300, 200 and 125. None is fixed by the user, so all three
    // fields are disabled.
    EXPECT_EQ(shown(), (std::vector<QString>{"l / 300", "l / 200", "l / 125"}));
    for (const int tag : {tagDurchbiegung_winst, tagDurchbiegung_wnetfin, tagDurchbiegung_wfin})
        EXPECT_FALSE(page->Editor(tag)->isEnabled()) << tag;
    design(tcdEC_AT);
    // tcdEC_AT changes the second and third divisors to 250 and 200, while w_inst stays at 300.
    EXPECT_EQ(shown(), (std::vector<QString>{"l / 300", "l / 250", "l / 200"}));

    // The user's 500 for w_inst survives the next design code; the others follow it.
    codes.clear();
    // Clicking the fix box queues its tag and 9, sets the flag and enables the w_inst field.
    page->CheckBox(tagIsUserDurchbiegung_winst)->click();
    EXPECT_EQ(Head(codes, 2), (Codes{tagIsUserDurchbiegung_winst, 9}));
    EXPECT_TRUE(position->Belastung().FIsUserDurchbiegung_winst);
    EXPECT_TRUE(page->Editor(tagDurchbiegung_winst)->isEnabled());
    type(page->Editor(tagDurchbiegung_winst), "500");
    design(tcdEC_FR);
    // Back under tcdEC_FR, the fixed w_inst keeps 500, while w_net,fin and w_fin return to 200 and
    // 125.
    EXPECT_EQ(shown(), (std::vector<QString>{"l / 500", "l / 200", "l / 125"}));
    const model::TBABelastung& b = position->Belastung();
    // The record holds the same numbers as the fields, so the design code's divisors are written
    // to the position, not only shown.
    EXPECT_EQ(b.FDurchbiegung_winst, 500);
    EXPECT_EQ(b.FDurchbiegung_wnetfin, 200);
    EXPECT_EQ(b.FDurchbiegung_wfin, 125);
}

TEST_F(BABelastungPage, ANewPositionGetsItsLimitsFromThePageBeforeTheFirstDesign)
{
    // A new position stores no limit, and its design fails for the missing divisors.
    model::TBAPosition& fresh = *project().Positions().NewBAPosition();
    fresh.InitDefaultValues();
    project().SetCurrentPosition(&fresh);
    // The design code is tcdEC_UK, so the page created below takes that code's divisors.
    project().ProgramOptions().SetDesign(tcdEC_UK);
    // The message number for an invalid divisor is looked up once and then counted on each result.
    const std::int32_t missingLimit = ResultMessageNumber(DesignMessageId::InvalidDivisor);
    const auto design = [&fresh] {
        TBACalculation calculation(calculation::Catalogue::of(*model::dmSkarvel), fresh, tcdEC_UK);
        calculation.InitResults();
        calculation.Calc();
        // design returns the total number of results together with the number carrying that
        // message.
        int withMessage = 0;
        for (const TBAResult* r : fresh.ResultList())
            withMessage += r->FMessageList.HasMessage(missingLimit) ? 1 : 0;
        return std::pair{fresh.ResultList().Count(), withMessage};
    };
    const auto [results, failed] = design();
    ASSERT_GT(results, 0);
    // Every result of the fresh position fails for the missing divisors, not just some of them.
    EXPECT_EQ(failed, results);

    project().SetChanged(false);
    codes.clear();
    // A new page is created and initialised for the current position, which is the fresh one.
    const auto freshPage = app::TfrmCustom::Create<TfrmBABelastung>();
    freshPage->Init();
    const model::TBABelastung& b = fresh.Belastung();
    // Init writes tcdEC_UK's divisors 400, 300 and 250 into the record.
    EXPECT_EQ(b.FDurchbiegung_winst, 400);
    EXPECT_EQ(b.FDurchbiegung_wnetfin, 300);
    EXPECT_EQ(b.FDurchbiegung_wfin, 250);
    // Filling in the missing limits neither marks the project changed nor queues any code.
    EXPECT_FALSE(project().Changed());
    EXPECT_TRUE(codes.empty());
    // With the divisors now stored, no result carries the invalid-divisor message.
    EXPECT_EQ(design().second, 0);
}

TEST_F(BABelastungPage, ShortVeryShortBelongsToTheGermanDesignCode)
{
    QComboBox& kled = *page->ComboBox(tagKLED);
    // Under the fixture's design code, the load duration list has five entries.
    EXPECT_EQ(kled.count(), 5);
    project().ProgramOptions().SetDesign(tcdEC_DE);
    queue(model::ccDesignChanged);
    // tcdEC_DE adds a sixth entry, and choosing index 5 stores KurzSehrKurz.
    ASSERT_EQ(kled.count(), 6);
    codes.clear();
    kled.setCurrentIndex(5);
    EXPECT_EQ(codes, (Codes{tagKLED, 9, 10, 11}));
    EXPECT_EQ(position->Belastung().FKLED, KurzSehrKurz);

    project().ProgramOptions().SetDesign(tcdEC_CH);
    codes.clear();
    queue(model::ccDesignChanged);
    // Switching to tcdEC_CH turns the stored KurzSehrKurz into SehrKurz, recalculates, and shrinks
    // the list back to five entries with "very short" selected.
    EXPECT_EQ(codes, (Codes{8, 9, 10, 11}));
    EXPECT_EQ(position->Belastung().FKLED, SehrKurz);
    EXPECT_EQ(kled.count(), 5);
    EXPECT_EQ(kled.currentText(), "very short");

    // Left from the German code, a page opened under another code shows it as "very short", as the
    // calculation takes it, and leaves the position's class (the file's) alone.
    position->Belastung().FKLED = KurzSehrKurz;
    const auto reopened = app::TfrmCustom::Create<TfrmBABelastung>();
    reopened->Init();
    EXPECT_EQ(position->Belastung().FKLED, KurzSehrKurz);
    EXPECT_EQ(reopened->ComboBox(tagKLED)->currentText(), "very short");
    // The reopened list also has only five entries, so the stored German class adds no entry of
    // its own.
    EXPECT_EQ(reopened->ComboBox(tagKLED)->count(), 5);
}

TEST_F(BABelastungPage, ServiceClassThreeShowsNoSelectionAndStays)
{
    // Service class 3 is stored, although the list offers only two entries.
    position->Belastung().FNutzungsklasse = nkl3;
    page->InitEditors();
    QComboBox& nkl = *page->ComboBox(tagNutzungsklasse);
    EXPECT_EQ(nkl.count(), 2);
    // The list selects nothing rather than writing a listed class over nkl3.
    EXPECT_EQ(nkl.currentIndex(), -1);
    queue(model::ccDesignChanged);
    // A design change does not alter the stored class either.
    EXPECT_EQ(position->Belastung().FNutzungsklasse, nkl3);
    codes.clear();
    nkl.setCurrentIndex(1);
    // Choosing the second entry stores nkl2 and queues the field's tag, then 9, 10 and 11.
    EXPECT_EQ(position->Belastung().FNutzungsklasse, nkl2);
    EXPECT_EQ(codes, (Codes{tagNutzungsklasse, 9, 10, 11}));
}

TEST_F(BABelastungPage, TheButtonShowsPsi2OfTheStoredRowInTheUsersLocale)
{
    struct Row
    {
        std::int32_t index;
        const char* caption;
    };
    // EN 1990 Table A1.1: E storage 0.8, C congregation 0.6, H roofs, snow up to 1000 m, wind and
    // temperature 0; no row 0.
    const Row rows[] = {{4, "ψ2 = 0.8"},  {2, "ψ2 = 0.6"},  {7, "ψ2 = 0.0"},  {10, "ψ2 = 0.0"},
                        {11, "ψ2 = 0.0"}, {12, "ψ2 = 0.0"}, {13, "ψ2 = 0.0"}, {-1, "ψ2 = 0.0"}};
    for (const Row& row : rows) {
        // UpdateVisibilities recomputes the button caption from the stored row each time; index -1
        // also gives 0.0.
        position->Belastung().FKombinationsbeiwert = row.index;
        page->UpdateVisibilities();
        EXPECT_EQ(page->btnKombinationsbeiwert()->text(), QString::fromUtf8(row.caption)) << row.index;
    }
    // The default locale is saved and set back afterwards, because QLocale::setDefault changes it
    // for the whole process.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    position->Belastung().FKombinationsbeiwert = 4;
    page->UpdateVisibilities();
    // Under the German default locale the caption uses a decimal comma: "0,8".
    EXPECT_EQ(page->btnKombinationsbeiwert()->text(), QString::fromUtf8("ψ2 = 0,8"));
    QLocale::setDefault(before);
}

TEST_F(BABelastungPage, TheDialogsChoiceIsStoredMarkedAndRecalculatedCancelKeepsTheRow)
{
    // Cancel after choosing another row: nothing changes.
    position->Belastung().FKombinationsbeiwert = 4;
    // The handler runs on the next modal dialog, which is the one the button's click opens.
    testsupport::OnNextModal([](QWidget* aDialog) {
        auto* form = aDialog->findChild<TfrmBAKombinationsbeiwert*>();
        ASSERT_NE(form, nullptr);
        // The second-index row under the first top-level row is selected; OK on this same row
        // below stores index 2.
        form->Grid()->setCurrentIndex(form->Grid()->model()->index(2, 0, form->Grid()->model()->index(0, 0)));
        form->CancelButton()->click();
    });
    codes.clear();
    page->btnKombinationsbeiwert()->click();
    // Cancel keeps row 4, even though another row was selected in the grid.
    EXPECT_EQ(position->Belastung().FKombinationsbeiwert, 4);
    EXPECT_TRUE(codes.empty());
    EXPECT_FALSE(project().Changed());

    // OK on category C: stored, the project marked changed, the design run again.
    testsupport::OnNextModal([](QWidget* aDialog) {
        auto* form = aDialog->findChild<TfrmBAKombinationsbeiwert*>();
        ASSERT_NE(form, nullptr);
        form->Grid()->setCurrentIndex(form->Grid()->model()->index(2, 0, form->Grid()->model()->index(0, 0)));
        form->OkButton()->click();
    });
    page->btnKombinationsbeiwert()->click();
    EXPECT_EQ(position->Belastung().FKombinationsbeiwert, 2);
    // The dialog's commit queues 9, 10 and 11 with no field tag before them.
    EXPECT_EQ(codes, (Codes{9, 10, 11}));
    EXPECT_TRUE(project().Changed());
    // The caption follows at once, now 0.6 for the stored row 2.
    EXPECT_EQ(page->btnKombinationsbeiwert()->text(), QString::fromUtf8("ψ2 = 0.6"));
}

} // namespace
} // namespace modules::strengthening::testing
