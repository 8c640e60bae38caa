// The loads pages of the six design codes, driven as the user does, with the change codes they queue
// handed back to the page as the module form does.
#include "modules/onrafter/forms/ad_common_belastung.h"

#include "app/tests/gui_fixture.h"
#include "app/widgets/number_edit.h"
#include "app/widgets/site_button.h"
#include "engineering/loads/db_object_list_deu.h"
#include "engineering/loads/db_object_list_ita.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/positions/onrafter/is_belastung.h"
#include "model/project/skarvel_project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace modules::onrafter {
namespace {

using namespace model::ad;
using engineering::TTCD;

class BelastungPage : public app::testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        position = project.Positions().NewADPosition();
        position->InitDefaultValues();
        project.SetCurrentPosition(position);
        // The module form's part: every queued code reaches the page.
        project.SetOnChange([this](std::int32_t aCode, bool) {
            queued.push_back(aCode);
            if (page)
                page->NotifyChange(aCode);
        });
    }
    void TearDown() override
    {
        model::dmSkarvel->Project()->SetOnChange({});
        page.reset();
        FrameTest::TearDown();
    }

    model::TISBelastung& belastung() { return position->Belastung(); }

    void open(TTCD aDesign)
    {
        model::dmSkarvel->Project()->ProgramOptions().SetDesign(aDesign);
        page = CreateBelastungForm(aDesign);
        ASSERT_NE(page, nullptr);
        page->resize(420, 600);
        page->show();
        queued.clear();
    }

    template <class W> W* input(int aTag) const { return qobject_cast<W*>(page->Input(aTag)); }
    // Chooses the item of the list that carries the ordinal, as a click would.
    void choose(int aTag, int aOrdinal)
    {
        auto* combo = input<QComboBox>(aTag);
        ASSERT_NE(combo, nullptr) << aTag;
        combo->setCurrentIndex(combo->findData(aOrdinal));
    }
    bool shown(int aTag) const
    {
        QWidget* w = aTag == tagOrtSuche ? page->lgLookup : page->Input(aTag);
        return w && w->isVisibleTo(page.get());
    }

    model::TADPosition* position = nullptr;
    std::unique_ptr<TfrmADCommonBelastung> page;
    std::vector<int> queued;
};

using engineering::leDirekt;
using engineering::leOrt;
using engineering::lePLZ;
using engineering::leZonen;

TEST_F(BelastungPage, VisibilityByInputMode)
{
    // Per page and mode: inputs that are shown and, of those, enabled (a lookup group as 702).
    const struct
    {
        TTCD design;
        engineering::TLasteingabe mode;
        std::vector<int> shownTags;
        std::vector<int> hiddenTags;
        std::vector<int> enabledTags;
        std::vector<int> disabledTags;
    } cases[] = {
        {engineering::tcdEC_DE, lePLZ, {702, 705, 707, 708, 710}, {}, {703, 710}, {704, 705, 706, 707, 708}},
        {engineering::tcdEC_DE, leZonen, {705, 707}, {702}, {705, 707, 708}, {704, 706}},
        {engineering::tcdEC_DE, leDirekt, {708, 709, 710}, {702, 705, 707}, {704, 706, 708}, {}},
        {engineering::tcdEC_FR, lePLZ, {702, 705, 711, 707, 712}, {713}, {712}, {705, 707, 708}},
        {engineering::tcdEC_FR, leZonen, {705, 711, 707}, {702}, {705, 707}, {704, 706, 708}},
        {engineering::tcdEC_FR, leDirekt, {712, 709, 710}, {705, 711, 707}, {704, 706, 708}, {}},
        {engineering::tcdEC_IT, lePLZ, {702, 705, 711, 714, 707}, {}, {712}, {705, 707}},
        {engineering::tcdEC_IT, leZonen, {705, 711, 714, 707, 712}, {702}, {705, 707}, {704, 706}},
        {engineering::tcdEC_IT, leDirekt, {712, 709, 710}, {705, 711, 714, 707}, {704, 706}, {}},
        {engineering::tcdEC_AT, leOrt, {702, 715, 711, 707}, {}, {711}, {704, 706, 715, 707}},
        {engineering::tcdEC_AT, leZonen, {715, 711, 707}, {702}, {715, 707}, {704, 706}},
        {engineering::tcdEC_AT, leDirekt, {709, 710}, {702, 715, 711, 707}, {704, 706}, {}},
        {engineering::tcdEC_CH, leZonen, {705, 717, 711, 718, 710, 719, 720}, {}, {705}, {704, 706, 717}},
        {engineering::tcdEC_CH, leDirekt, {710, 719, 720, 709}, {705, 717, 711, 718}, {704, 706}, {}},
        {engineering::tcdEC_UK, leZonen, {715, 711, 714, 707, 708}, {721}, {707}, {704, 706}},
        {engineering::tcdEC_UK, leDirekt, {708, 709, 710}, {715, 711, 714, 721, 707}, {704, 706}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.design) + ", mode " + std::to_string(c.mode));
        belastung().InitDefaultValues();
        belastung().FLasteingabe = c.mode;
        open(c.design);
        for (const int tag : c.shownTags)
            EXPECT_TRUE(shown(tag)) << tag;
        for (const int tag : c.hiddenTags)
            EXPECT_FALSE(shown(tag)) << tag;
        for (const int tag : c.enabledTags)
            EXPECT_TRUE(page->Input(tag)->isEnabledTo(page.get())) << tag;
        for (const int tag : c.disabledTags)
            EXPECT_FALSE(page->Input(tag)->isEnabledTo(page.get())) << tag;
        // The mode list holds the page's modes in order.
        auto* modes = input<QComboBox>(tagLasteingabe);
        EXPECT_EQ(modes->itemData(modes->currentIndex()).toInt(), c.mode);
    }
}

TEST_F(BelastungPage, LeavingAValueEditStoresOnlyAChange)
{
    open(engineering::tcdEC_DE);
    auto* edit = input<app::TNumberEdit>(tagEigengewicht);
    EXPECT_EQ(edit->Value(), 0.65);
    edit->Commit();
    EXPECT_EQ(queued, std::vector<int>{model::ccClearHighlight});
    EXPECT_FALSE(model::dmSkarvel->Project()->Changed());

    queued.clear();
    edit->SetValue(0.8);
    edit->Commit();
    EXPECT_EQ(queued, (std::vector<int>{tagEigengewicht, model::ccRecalculate, model::ccClearHighlight}));
    EXPECT_EQ(belastung().FEigengewicht, 0.8);

    // A list or check box that shows the stored value again stores nothing.
    queued.clear();
    choose(tagSchneelastzone, 0);
    EXPECT_TRUE(queued.empty());
    input<QCheckBox>(tagSchneefanggitter)->click();
    EXPECT_TRUE(belastung().FSchneefanggitter);
    EXPECT_EQ(queued, (std::vector<int>{tagSchneefanggitter, model::ccRecalculate}));
}

TEST_F(BelastungPage, LookupModeOpensTheSearchAndCancelStillLooksUp)
{
    const struct
    {
        TTCD design;
        engineering::TLasteingabe mode;
    } cases[] = {{engineering::tcdEC_DE, lePLZ}, {engineering::tcdEC_AT, leOrt}};
    for (const auto& c : cases) {
        belastung().InitDefaultValues();
        open(c.design);
        const auto answer = app::testing::AnswerNextModal(QString());
        choose(tagLasteingabe, c.mode);
        EXPECT_EQ(answer->answered, 1);
        // The search runs while the mode's change is handled, before the mode's own recalculation.
        EXPECT_EQ(queued,
                  (std::vector<int>{tagLasteingabe, tagOrtSuche, model::ccRecalculate, model::ccRecalculate}))
            << c.design;
        EXPECT_TRUE(shown(tagOrtSuche));
    }
}

TEST_F(BelastungPage, GermanLookupShowsTheRowAndNamesWhatItCouldNotTake)
{
    engineering::TDBObjectList_Deu& de = *model::dmSkarvel->PlzDEList();
    de.Clear();
    // Place, district, state, postcode, lowland, wind, snow, latitude, longitude, altitude.
    de.AddItem({"Kiel", "KI", "SH", "24103", true, "3a", "2", QVariant(), QVariant(), 5.0});
    de.AddItem({"Nirgends", "X", "SH", "99999", false, "9", "2", QVariant(), QVariant(), QVariant()});
    belastung().FLasteingabe = lePLZ;
    belastung().FPlz = "24103";
    belastung().FOrt = "kiel";
    open(engineering::tcdEC_DE);
    page->NotifyChange(tagOrtSuche);
    EXPECT_EQ(input<QComboBox>(tagWindlastzone)->currentData().toInt(), 4);
    EXPECT_EQ(input<QComboBox>(tagSchneelastzone)->currentData().toInt(), 2);
    EXPECT_TRUE(input<QCheckBox>(tagAussergewoehnlicheSchneelast)->isChecked());
    EXPECT_EQ(input<app::TNumberEdit>(tagHoeheUeberNN)->Value(), 5);
    EXPECT_FALSE(page->lblSiteNote->isVisibleTo(page.get()));

    belastung().FPlz = "99999";
    belastung().FOrt = "Nirgends";
    page->NotifyChange(tagOrtSuche);
    EXPECT_EQ(belastung().FWindlastzone, engineering::TWindlastZone::wlz5); // kept
    EXPECT_EQ(belastung().FHoeheUeberNN, 5);                                // kept
    EXPECT_TRUE(page->lblSiteNote->isVisibleTo(page.get()));
    EXPECT_TRUE(page->lblSiteNote->text().contains("99999 Nirgends"))
        << page->lblSiteNote->text().toStdString();
    EXPECT_EQ(page->btnLookup->Site(), "99999 Nirgends");
}

// A row without altitude (a German row without one, every Italian row) keeps the altitude the record
// has, which may be the previous site's: the note under the site names it until the user enters the
// site's altitude, while it still names what else the row could not set.
TEST_F(BelastungPage, AnAltitudeTheRowDoesNotGiveIsNotedUntilTheUserEntersOne)
{
    engineering::TDBObjectList_Deu& de = *model::dmSkarvel->PlzDEList();
    de.Clear();
    // Place, district, state, postcode, lowland, wind, snow, latitude, longitude, altitude.
    de.AddItem({"Nirgends", "X", "SH", "99999", false, "9", "2", QVariant(), QVariant(), QVariant()});
    de.AddItem({"Ohnehoehe", "X", "SH", "99998", false, "2", "2", QVariant(), QVariant(), QVariant()});
    engineering::TDBObjectList_ITA& it = *model::dmSkarvel->PlzITList();
    it.Clear();
    // Place, code, postcode, region, province, snow, wind.
    it.AddItem({"Bolzano", "BZ", "39100", "Trentino-Alto Adige", "Bolzano", "Ia", "1"});
    const QString altitude = model::GetLanguageText(20000243);
    const QString windZone = model::GetLanguageText(20000239);
    const struct
    {
        TTCD design;
        const char* plz;
        const char* ort;
        bool windZoneToo; // the row's wind zone text is none of the code's
    } cases[] = {
        {engineering::tcdEC_IT, "39100", "Bolzano", false},
        {engineering::tcdEC_DE, "99998", "Ohnehoehe", false},
        {engineering::tcdEC_DE, "99999", "Nirgends", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.plz) + " " + c.ort);
        belastung().InitDefaultValues();
        belastung().FLasteingabe = lePLZ;
        belastung().FPlz = c.plz;
        belastung().FOrt = c.ort;
        belastung().FHoeheUeberNN = 812; // the previous site's
        open(c.design);
        page->NotifyChange(tagOrtSuche);
        EXPECT_EQ(belastung().FHoeheUeberNN, 812);
        const QString site = QStringLiteral("%1 %2").arg(c.plz, c.ort);
        EXPECT_TRUE(page->lblSiteNote->isVisibleTo(page.get()));
        EXPECT_TRUE(page->lblSiteNote->text().contains(site)) << page->lblSiteNote->text().toStdString();
        EXPECT_TRUE(page->lblSiteNote->text().contains(altitude)) << page->lblSiteNote->text().toStdString();

        // The user enters the site's altitude.
        auto* edit = input<app::TNumberEdit>(tagHoeheUeberNN);
        edit->SetValue(262);
        edit->Commit();
        EXPECT_EQ(belastung().FHoeheUeberNN, 262);
        EXPECT_FALSE(page->lblSiteNote->text().contains(altitude)) << page->lblSiteNote->text().toStdString();
        EXPECT_EQ(page->lblSiteNote->isVisibleTo(page.get()), c.windZoneToo);
        EXPECT_EQ(page->lblSiteNote->text().contains(windZone), c.windZoneToo);
    }
}

// A file saved under one design code and opened under another: the stored site is not in the new
// code's table. The page shows no site, says so under the button and shows the zones as stored;
// choosing a place of the table ends that.
TEST_F(BelastungPage, ASiteTheCodesTableDoesNotHoldIsNoSiteAndSaysSo)
{
    engineering::TDBObjectList_Deu& de = *model::dmSkarvel->PlzDEList();
    de.Clear();
    // Place, district, state, postcode, lowland, wind, snow, latitude, longitude, altitude.
    de.AddItem({"Fehmarn", "Kreis Ostholstein", "SH", "23769", true, "4a", "2", QVariant(), QVariant(), 5.0});
    engineering::TDBObjectList_ITA& it = *model::dmSkarvel->PlzITList();
    it.Clear();
    // Place, code, postcode, region, province, snow, wind.
    it.AddItem({"Bolzano", "BZ", "39100", "Trentino-Alto Adige", "Bolzano", "Ia", "1"});
    const struct
    {
        TTCD design;
        const char* plz; // the stored site, from the other code's table
        const char* ort;
        const char* tablePlz; // a site of the page's own table
        const char* tableOrt;
    } cases[] = {
        {engineering::tcdEC_IT, "23769", "Fehmarn", "39100", "Bolzano"},
        {engineering::tcdEC_DE, "39100", "Bolzano", "23769", "Fehmarn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ort);
        belastung().InitDefaultValues();
        belastung().FLasteingabe = lePLZ;
        belastung().FPlz = c.plz;
        belastung().FOrt = c.ort;
        belastung().FWindlastzone = engineering::TWindlastZone::wlz3;
        belastung().FSchneelastzone = engineering::TSchneelastZone::slz3;
        open(c.design);
        EXPECT_TRUE(shown(tagOrtSuche));
        EXPECT_EQ(page->btnLookup->Site(), QString());
        const QString outside = model::GetLanguageText(20001521, {QStringLiteral("%1 %2").arg(c.plz, c.ort)});
        EXPECT_TRUE(page->lblSiteNote->isVisibleTo(page.get()));
        EXPECT_EQ(page->lblSiteNote->text(), outside);
        // The zones as the record holds them, and the record kept as it is.
        EXPECT_EQ(input<QComboBox>(tagWindlastzone)->currentData().toInt(), 2);
        EXPECT_EQ(input<QComboBox>(tagSchneelastzone)->currentData().toInt(), 2);
        EXPECT_EQ(belastung().FOrt, c.ort);
        // A lookup of the same site changes nothing and still says so.
        page->NotifyChange(tagOrtSuche);
        EXPECT_TRUE(page->lblSiteNote->isVisibleTo(page.get()));

        belastung().FPlz = c.tablePlz;
        belastung().FOrt = c.tableOrt;
        page->NotifyChange(tagOrtSuche);
        EXPECT_EQ(page->btnLookup->Site(), QStringLiteral("%1 %2").arg(c.tablePlz, c.tableOrt));
        // (Under the Italian code the note then names the altitude, which its table does not give.)
        EXPECT_NE(page->lblSiteNote->text(), outside);
    }
}

TEST_F(BelastungPage, ItalianLookupKeepsTheAltitudeAndFindsARowWithoutPostcodeByName)
{
    engineering::TDBObjectList_ITA& it = *model::dmSkarvel->PlzITList();
    it.Clear();
    // Place, code, postcode, region, province, snow, wind.
    it.AddItem({"Cagliari", "CA", "09100", "Sardegna", "CA", "II", "9"});
    belastung().FLasteingabe = lePLZ;
    belastung().FPlz = "09100";
    belastung().FOrt = "Cagliari";
    belastung().FHoeheUeberNN = 812;
    open(engineering::tcdEC_IT);
    page->NotifyChange(tagOrtSuche);
    EXPECT_EQ(input<QComboBox>(tagWindlastzone)->currentData().toInt(), 8);
    EXPECT_EQ(input<QComboBox>(tagSchneelastzone)->currentData().toInt(), 2);
    EXPECT_EQ(belastung().FHoeheUeberNN, 812);
    EXPECT_EQ(input<app::TNumberEdit>(tagHoeheUeberNN)->Value(), 812);
    EXPECT_EQ(page->btnLookup->Site(), "09100 Cagliari");

    // A row without postcode is found by its name, and the button shows the name alone.
    it.AddItem({"Pesaro", "PU", "", "Marche", "Pesaro e Urbino", "Ib", "3"});
    belastung().FPlz.clear();
    belastung().FOrt = "Pesaro";
    page->NotifyChange(tagOrtSuche);
    EXPECT_EQ(input<QComboBox>(tagWindlastzone)->currentData().toInt(), 2);
    EXPECT_EQ(input<QComboBox>(tagSchneelastzone)->currentData().toInt(), 1);
    EXPECT_EQ(page->btnLookup->Site(), "Pesaro");
}

TEST_F(BelastungPage, SwissAlpineZoneRaisesTheReferencePressure)
{
    belastung().FLasteingabe = leZonen;
    belastung().FReferenzwertStaudruck = 0.9;
    open(engineering::tcdEC_CH);
    auto* edit = input<app::TNumberEdit>(tagReferenzwertStaudruck);
    EXPECT_EQ(edit->Minimum(), 0.9);
    EXPECT_FALSE(edit->isEnabledTo(page.get()));
    choose(tagWindlastzone, 4);
    EXPECT_EQ(belastung().FReferenzwertStaudruck, 1.1);
    EXPECT_EQ(edit->Value(), 1.1);
    EXPECT_EQ(edit->Minimum(), 1.1);
    EXPECT_EQ(edit->Maximum(), 3.3);
    EXPECT_TRUE(edit->isEnabledTo(page.get()));
    // The raise is no change of its own: the zone and the recalculation only.
    EXPECT_EQ(queued, (std::vector<int>{tagWindlastzone, model::ccRecalculate}));
}

TEST_F(BelastungPage, UkTownDistanceCoastDistanceAndExceptionalSnowFactor)
{
    belastung().FLasteingabe = leZonen;
    open(engineering::tcdEC_UK);
    EXPECT_FALSE(shown(tagAbstandStadtrand));
    choose(tagGelaendekategorie, 2); // "Stadt"
    EXPECT_TRUE(shown(tagAbstandStadtrand));
    choose(tagGelaendekategorie, 1);
    EXPECT_FALSE(shown(tagAbstandStadtrand));

    auto* coast = input<app::TNumberEdit>(tagAbstandKueste);
    EXPECT_EQ(coast->Validate("-2"), -2);
    EXPECT_EQ(coast->Validate("-3"), -2);
    EXPECT_EQ(coast->Validate("120"), 100);
    coast->SetValue(-2);
    coast->Commit();
    EXPECT_EQ(belastung().FAbstandKueste, -2);

    auto* factor = input<app::TNumberEdit>(tagAussergewoehnlicheSchneelastBeiwert);
    EXPECT_FALSE(factor->isVisibleTo(page.get()));
    input<QCheckBox>(tagAussergewoehnlicheSchneelast)->click();
    EXPECT_TRUE(factor->isVisibleTo(page.get()));
    EXPECT_EQ(factor->Value(), 2.0);
}

// The pages take the limits the project-file reader takes: a coast distance of a file between the
// Italian page's former 30 km and 100 km is shown as it is, on both pages that have one.
TEST_F(BelastungPage, TheCoastDistanceHasTheRecordsRangeOnEveryPage)
{
    for (const TTCD design : {engineering::tcdEC_IT, engineering::tcdEC_UK}) {
        SCOPED_TRACE(int(design));
        belastung().InitDefaultValues();
        belastung().FAbstandKueste = 50;
        open(design);
        auto* coast = input<app::TNumberEdit>(tagAbstandKueste);
        EXPECT_EQ(coast->Minimum(), -2);
        EXPECT_EQ(coast->Maximum(), 100);
        EXPECT_EQ(coast->Value(), 50);
        EXPECT_EQ(coast->Validate("120"), 100);
    }
}

TEST_F(BelastungPage, CreationNormalisesAndAReleasedPageTakesNoCode)
{
    belastung().FWindlastzone = engineering::TWindlastZone::wlz9;
    open(engineering::tcdEC_DE);
    EXPECT_EQ(belastung().FWindlastzone, engineering::TWindlastZone::wlz1);
    EXPECT_EQ(input<QComboBox>(tagWindlastzone)->currentIndex(), 0);

    TfrmADCommonBelastung* released = page.release();
    QPointer<TfrmADCommonBelastung> alive(released);
    released->Release();
    belastung().FWindlast = 3.5;
    belastung().FLasteingabe = lePLZ;
    released->NotifyChange(model::ccRecalculate);
    released->NotifyChange(tagLasteingabe); // would open the search
    EXPECT_NE(qobject_cast<app::TNumberEdit*>(released->Input(tagWindlast))->Value(), 3.5);
    EXPECT_TRUE(app::testing::WaitFor([&] { return alive.isNull(); }));
}

} // namespace
} // namespace modules::onrafter
