// The German load page of the facade on real widgets, with the change codes it queues handed back to
// it as the module form does: the three input modes, the postcode search opened at once and its
// lookup of zone and altitude, the computed wind value shown after each recalculation, the bounds and
// the zone list's screen tip.
#include "app/tests/gui_fixture.h"
#include "app/widgets/number_edit.h"
#include "app/widgets/site_button.h"
#include "engineering/loads/db_object_list_deu.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/control_tags.h"
#include "model/positions/facade/fd_position.h"
#include "model/project/skarvel_project.h"
#include "model/skarvel_common_types_to_str.h"
#include "modules/facade/forms/fd_belastung_form.h"
#include "testsupport/modal_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace modules::facade {
namespace {

using namespace model::fd;
using engineering::leDirekt;
using engineering::lePLZ;
using engineering::leZonen;
using engineering::TWindlastZone;
using Codes = std::vector<std::int32_t>;

class FDBelastungPage : public app::testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        model::TSkarvelProject& project = *model::dmSkarvel->Project();
        project.ProgramOptions().SetDesign(engineering::tcdEC_DE);
        position = project.Positions().NewFDPosition();
        position->InitDefaultValues();
        project.SetCurrentPosition(position);
        // The module form's part: every queued code reaches the page.
        project.SetOnChange([this](std::int32_t aCode, bool) {
            codes.push_back(aCode);
            if (page)
                page->NotifyChange(aCode);
        });
        page = CreateBelastungFormFD(engineering::tcdEC_DE);
        ASSERT_NE(page, nullptr);
        de = dynamic_cast<TfrmFDBelastungDE*>(page.get());
        ASSERT_NE(de, nullptr);
        page->resize(380, 420);
        page->show();
    }
    void TearDown() override
    {
        model::dmSkarvel->Project()->SetOnChange({});
        page.reset();
        FrameTest::TearDown();
    }

    model::TISBelastung& belastung() { return position->Belastung(); }
    template <class W> W* input(int aTag) const { return qobject_cast<W*>(de->Input(aTag)); }
    void choose(int aTag, int aOrdinal)
    {
        auto* combo = input<QComboBox>(aTag);
        combo->setCurrentIndex(combo->findData(aOrdinal));
    }
    // Answers the next search dialog with its button, recording whether the postcode group was
    // shown while the dialog was open.
    void answerSearch(const char* aButton)
    {
        testsupport::OnNextModal([this, aButton](QWidget* aDialog) {
            searched = true;
            groupShownDuringSearch = de->lgPLZ()->isVisibleTo(de);
            aDialog->findChild<QPushButton*>(QLatin1String(aButton))->click();
        });
    }

    model::TFDPosition* position = nullptr;
    std::unique_ptr<TfrmFDBelastung> page;
    TfrmFDBelastungDE* de = nullptr;
    Codes codes;
    bool searched = false;
    bool groupShownDuringSearch = false;
};

TEST_F(FDBelastungPage, ANewPositionShowsTheZoneModeWithItsDefaults)
{
    EXPECT_EQ(input<QComboBox>(tagLasteingabe)->currentData().toInt(), int(leZonen));
    EXPECT_EQ(input<QComboBox>(tagWindlastzone)->currentIndex(), 0);
    EXPECT_EQ(input<app::TNumberEdit>(tagHoeheUeberNN)->Value(), 300);
    EXPECT_EQ(input<app::TNumberEdit>(tagEigengewicht)->Value(), 0.65);
    // The three modes, no place search.
    EXPECT_EQ(input<QComboBox>(tagLasteingabe)->count(), 3);
    EXPECT_EQ(input<QComboBox>(tagWindlastzone)->count(), 8);
}

TEST_F(FDBelastungPage, EachModeShowsAndEnablesItsInputs)
{
    const struct
    {
        engineering::TLasteingabe mode;
        bool postcodeGroup, zoneGroup, zoneEnabled, valueEnabled;
    } cases[] = {
        {leDirekt, false, false, false, true},
        {leZonen, false, true, true, false},
        {lePLZ, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        searched = false;
        if (c.mode == lePLZ)
            answerSearch("btnCancel");
        codes.clear();
        choose(tagLasteingabe, c.mode);
        EXPECT_EQ(belastung().FLasteingabe, c.mode);
        EXPECT_EQ(de->lgPLZ()->isVisibleTo(de), c.postcodeGroup);
        EXPECT_EQ(de->lgWindlastzone()->isVisibleTo(de), c.zoneGroup);
        EXPECT_EQ(input<QComboBox>(tagWindlastzone)->isEnabled(), c.zoneEnabled);
        EXPECT_EQ(input<app::TNumberEdit>(tagWindlast)->isEnabled(), c.valueEnabled);
        if (c.mode == lePLZ) {
            // The search opened at once, while the page still showed the former mode.
            EXPECT_TRUE(searched);
            EXPECT_FALSE(groupShownDuringSearch);
            EXPECT_EQ(codes, (Codes{tagLasteingabe, tagOrtSuche, 9, 9}));
        } else {
            EXPECT_EQ(codes, (Codes{tagLasteingabe, 9}));
        }
    }
}

TEST_F(FDBelastungPage, APickedPlaceSetsZoneAndAltitudeCancelLeavesThem)
{
    engineering::TDBObjectList_Deu& table = *model::dmSkarvel->PlzDEList();
    table.Clear();
    // Place, district, state, postcode, lowland, wind, snow, latitude, longitude, altitude.
    table.AddItem({"Kiel", "KI", "SH", "24103", true, "3", "2", QVariant(), QVariant(), 5.0});

    // Cancel without a place: zone and altitude stay, the page recalculates.
    belastung().FWindlastzone = TWindlastZone::wlz2;
    belastung().FHoeheUeberNN = 450;
    page->InitEditors();
    answerSearch("btnCancel");
    choose(tagLasteingabe, lePLZ);
    ASSERT_TRUE(searched);
    EXPECT_EQ(belastung().FWindlastzone, TWindlastZone::wlz2);
    EXPECT_EQ(belastung().FHoeheUeberNN, 450);
    EXPECT_EQ(de->btnPLZ()->Site(), "");

    // OK takes the table's only row: its zone "3" is the German zone 3 inland (wlz4), 5 m.
    searched = false;
    answerSearch("btnOK");
    codes.clear();
    de->btnPLZ()->click();
    ASSERT_TRUE(searched);
    EXPECT_EQ(codes, (Codes{tagOrtSuche, 9}));
    EXPECT_EQ(belastung().FPlz, "24103");
    EXPECT_EQ(de->btnPLZ()->Site(), "24103 Kiel");
    EXPECT_FALSE(de->lblMessage()->isVisibleTo(de));
    EXPECT_EQ(belastung().FHoeheUeberNN, 5);
    EXPECT_EQ(input<app::TNumberEdit>(tagHoeheUeberNN)->Value(), 5);
    EXPECT_EQ(input<QComboBox>(tagWindlastzone)->currentData().toInt(), int(belastung().FWindlastzone));
    EXPECT_EQ(input<QComboBox>(tagWindlastzone)->currentText(),
              model::WindlastZoneToStr(TWindlastZone::wlz4, engineering::tcdEC_DE));
}

TEST_F(FDBelastungPage, APlaceOfTheShippedTableWithoutPostcodeSetsItsZoneAndKeepsTheAltitude)
{
    // data/loadzones/eurocode_deu.csv: Fehmarn, wind zone 4 on a Baltic island ("4a"), no postcode,
    // no altitude.
    belastung().FHoeheUeberNN = 40;
    testsupport::OnNextModal([](QWidget* aDialog) {
        auto* search = aDialog->findChild<QLineEdit*>(QStringLiteral("edSuche"));
        ASSERT_NE(search, nullptr);
        QTest::keyClicks(search, "fehmarn");
        QTest::keyClick(search, Qt::Key_Return);
    });
    choose(tagLasteingabe, lePLZ);
    EXPECT_EQ(belastung().FPlz, "");
    EXPECT_EQ(belastung().FOrt, "Fehmarn");
    EXPECT_EQ(de->btnPLZ()->Site(), "Fehmarn");
    EXPECT_EQ(belastung().FWindlastzone, TWindlastZone::wlz7);
    EXPECT_EQ(input<QComboBox>(tagWindlastzone)->currentData().toInt(), int(TWindlastZone::wlz7));
    EXPECT_EQ(belastung().FHoeheUeberNN, 40);
    EXPECT_EQ(input<app::TNumberEdit>(tagHoeheUeberNN)->Value(), 40);
    // The page says that the altitude is the user's.
    EXPECT_TRUE(de->lblMessage()->isVisibleTo(de));
    EXPECT_TRUE(de->lblMessage()->text().contains("Fehmarn")) << de->lblMessage()->text().toStdString();
    EXPECT_TRUE(de->lblMessage()->text().contains(model::GetLanguageText(20000243)));
    // Once the user has entered the site's altitude the note has nothing left to say.
    auto* altitude = input<app::TNumberEdit>(tagHoeheUeberNN);
    altitude->SetValue(12);
    altitude->Commit();
    EXPECT_EQ(belastung().FHoeheUeberNN, 12);
    EXPECT_FALSE(de->lblMessage()->isVisibleTo(de));
    // The zone mode has no place, and no note of it.
    choose(tagLasteingabe, leZonen);
    EXPECT_FALSE(de->lblMessage()->isVisibleTo(de));
}

// A place that the German table does not hold (a file from elsewhere, a place no longer listed) is no
// site: the button shows none and the page says so.
TEST_F(FDBelastungPage, APlaceTheGermanTableDoesNotHoldIsNoSiteAndSaysSo)
{
    belastung().FLasteingabe = lePLZ;
    belastung().FPlz = "39100";
    belastung().FOrt = "Bolzano";
    de->InitEditors();
    de->UpdateVisibilities();
    EXPECT_TRUE(de->lgPLZ()->isVisibleTo(de));
    EXPECT_EQ(de->btnPLZ()->Site(), "");
    EXPECT_TRUE(de->lblMessage()->isVisibleTo(de));
    EXPECT_EQ(de->lblMessage()->text(), model::GetLanguageText(20001521, {QStringLiteral("39100 Bolzano")}));
    // The zone mode has no site.
    choose(tagLasteingabe, leZonen);
    EXPECT_FALSE(de->lblMessage()->isVisibleTo(de));
}

TEST_F(FDBelastungPage, TheComputedWindValueIsShownAfterEachRecalculation)
{
    // The calculation leaves the velocity pressure it used in the record.
    belastung().FWindlast = 0.83;
    model::dmSkarvel->Project()->QueueNotifyChange(model::ccRecalculate, false);
    EXPECT_EQ(input<app::TNumberEdit>(tagWindlast)->Value(), 0.83);
}

TEST_F(FDBelastungPage, ValuesClampToTheirBoundsAndAChangeRecalculates)
{
    const struct
    {
        int tag;
        const char* typed;
        double stored;
    } cases[] = {{tagHoeheUeberNN, "2000", 1500}, {tagEigengewicht, "6", 5}, {tagEigengewicht, "5", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* edit = input<app::TNumberEdit>(c.tag);
        const bool changed = edit->Value() != c.stored;
        page->activateWindow();
        QApplication::setActiveWindow(page.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get(), 5000));
        edit->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }, 5000));
        codes.clear();
        edit->setText(QString::fromLatin1(c.typed));
        edit->Commit();
        EXPECT_EQ(edit->Value(), c.stored);
        EXPECT_EQ(c.tag == tagHoeheUeberNN ? belastung().FHoeheUeberNN : belastung().FEigengewicht, c.stored);
        EXPECT_EQ(codes, changed ? (Codes{c.tag, 9, 21}) : (Codes{21}));
    }
}

TEST_F(FDBelastungPage, TheZoneListsTipNamesTheZones)
{
    const QString tip = input<QComboBox>(tagWindlastzone)->toolTip();
    EXPECT_TRUE(tip.startsWith("<b>" + model::GetLanguageText(20000239) + "</b>")) << tip.toStdString();
    for (int zone = 0; zone < 8; ++zone)
        EXPECT_TRUE(tip.contains(model::WindlastZoneToStr(TWindlastZone(zone), engineering::tcdEC_DE)))
            << zone;
    EXPECT_EQ(input<QComboBox>(tagWindlastzone)->toolTipDuration(), 10000);
}

TEST(FDBelastungFactory, OnlyTheGermanCodeHasALoadPage)
{
    EXPECT_EQ(CreateBelastungFormFD(engineering::tcdEC_UK), nullptr);
    EXPECT_EQ(CreateBelastungFormFD(engineering::tcdEC), nullptr);
}

} // namespace
} // namespace modules::facade
