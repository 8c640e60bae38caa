// The main forms of the on-rafter modules over a new position designed by the real calculation:
// opening, the replaced loads page of a new design code, a site that the new code's table does not
// hold, the loads page of a file opened under another code, the dispatch of a code to the pages, the
// mouse wheel, the language switch and the nail module's refreshes after every code.
#include "app/tests/scene_readers.h"
#include "app/widgets/number_edit.h"
#include "app/widgets/rotary_menu.h"
#include "app/widgets/site_button.h"
#include "cad/view/cad_camera.h"
#include "cad/view/cad_view.h"
#include "calculation/calc_messages.h"
#include "model/get_resources.h"
#include "model/message_list.h"
#include "model/positions/control_tags.h"
#include "modules/frame/tests/design_switch.h"
#include "modules/onrafter/calc/load_normalisation.h"
#include "modules/onrafter/forms/ad_abstaende_form.h"
#include "modules/onrafter/forms/ad_bauteile_form.h"
#include "modules/onrafter/forms/ad_common_belastung.h"
#include "modules/onrafter/forms/ad_fastener_form.h"
#include "modules/onrafter/forms/ad_gebaeude_form.h"
#include "modules/onrafter/forms/ad_lattung_form.h"
#include "modules/onrafter/forms/ad_result_form.h"
#include "modules/onrafter/forms/tests/ad_module_fixture.h"
#include "modules/onrafter/graphics/ad_common_graphic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <type_traits>

namespace modules::onrafter::testing {
namespace {

using engineering::TGelaendekategorie;
using engineering::TSchneelastZone;
using engineering::TWindlastZone;

// The texts of the messages of the lists, each list by number, in list order.
QStringList MessageTexts(const std::vector<const model::TMessageList*>& aLists)
{
    QStringList texts;
    for (const model::TMessageList* list : aLists) {
        std::vector<const model::TScrewMessage*> messages;
        for (const model::TScrewMessage& message : *list)
            messages.push_back(&message);
        std::stable_sort(messages.begin(), messages.end(),
                         [](const auto* a, const auto* b) { return a->MessageID() < b->MessageID(); });
        for (const model::TScrewMessage* message : messages)
            texts << model::TMessageList::GetMessageText(message);
    }
    return texts;
}

template <class TPosition> std::vector<const model::TMessageList*> CurrentLists(const TPosition& aPosition)
{
    return {&aPosition.CurrentResultSchub()->FMessageList, &aPosition.CurrentResultSog()->FMessageList,
            &aPosition.Result().FMessageList};
}

float SceneScale(const TADCommonGraphic& aGraphic)
{
    return aGraphic.View()->ClientAreaCamera()->SceneScale();
}

TEST_F(ADModule, OpeningANewPositionShowsTheBuildingPageWithTheChosenPair)
{
    model::TISBelastung defaults;
    defaults.InitDefaultValues();
    NormaliseBelastung(defaults, engineering::tcdEC_DE);
    open();

    // Init queued 10, which queued 11; the ribbon's first page queued 5.
    EXPECT_EQ(codes, (Codes{model::ccChooseResult, model::ccShowResult, model::ccShowBuilding}));
    EXPECT_EQ(form->ShownPage(), form->FormGebaeude());
    EXPECT_TRUE(form->FormGebaeude()->isVisible());
    EXPECT_EQ(form->Graphic()->GraphicInput(), giGebaeude);
    EXPECT_EQ(form->GetAppName(), "Aufdachdämmung");

    ASSERT_NE(position->CurrentResultSchub(), nullptr);
    ASSERT_NE(position->CurrentResultSog(), nullptr);
    EXPECT_TRUE(position->Result().IsPlausible);
    EXPECT_TRUE(form->FormResult()->lblResultAnzahlSchub->text().startsWith(
        QStringLiteral("%1 x ").arg(position->CurrentResultSchub()->AnzahlSchraubenGesamt)));
    EXPECT_TRUE(form->FormResult()->lblResultAnzahlSog->text().startsWith(
        QStringLiteral("%1 x ").arg(position->CurrentResultSog()->AnzahlSchraubenGesamt)));
    EXPECT_NE(form->FormResult()->lblHolzAuslastung->text(), "-");
    EXPECT_EQ(grid(), MessageTexts(CurrentLists(*position)));

    // The inputs of the load record as the defaults and the German page's lists left them.
    const model::TISBelastung& loads = position->Belastung();
    EXPECT_EQ(loads.FLasteingabe, defaults.FLasteingabe);
    EXPECT_EQ(loads.FWindlastzone, defaults.FWindlastzone);
    EXPECT_EQ(loads.FSchneelastzone, defaults.FSchneelastzone);
    EXPECT_EQ(loads.FGelaendekategorie, defaults.FGelaendekategorie);
    EXPECT_EQ(loads.FUmgebung, defaults.FUmgebung);
    EXPECT_EQ(loads.FPlz, defaults.FPlz);
    EXPECT_EQ(form->FormBelastung()->Design(), engineering::tcdEC_DE);
}

TEST_F(ADModule, ANewDesignCodeReplacesTheShownLoadsPageAndNormalisesTheLoads)
{
    model::TISBelastung& loads = position->Belastung();
    loads.FLasteingabe = engineering::lePLZ;
    loads.FWindlastzone = TWindlastZone::wlz7;          // beyond the 6th Swiss zone
    loads.FGelaendekategorie = TGelaendekategorie::gk5; // beyond the 4th Swiss category
    loads.FSchneelastzone = TSchneelastZone::slz2;      // kept
    open();
    ribbon->actBelastung->trigger();
    ASSERT_EQ(form->ShownPage(), form->FormBelastung());
    QPointer<TfrmADCommonBelastung> german = form->FormBelastung();

    // As the main window's design-code command does it.
    codes.clear();
    project().ProgramOptions().SetDesign(engineering::tcdEC_CH);
    queue(model::ccDesignChanged);
    queue(model::ccRecalculate);

    TfrmADCommonBelastung* swiss = form->FormBelastung();
    ASSERT_NE(swiss, german.data());
    EXPECT_EQ(swiss->Design(), engineering::tcdEC_CH);
    EXPECT_EQ(codes, (Codes{model::ccDesignChanged, model::ccShowLoads, model::ccRecalculate,
                            model::ccChooseResult, model::ccShowResult}));
    EXPECT_EQ(form->ShownPage(), swiss);
    EXPECT_TRUE(german->Released());
    EXPECT_EQ(loads.FLasteingabe, engineering::leZonen);
    EXPECT_EQ(loads.FWindlastzone, TWindlastZone::wlz1);
    EXPECT_EQ(loads.FGelaendekategorie, TGelaendekategorie::gk1);
    EXPECT_EQ(loads.FSchneelastzone, TSchneelastZone::slz2);
    // The released page goes once its events are handled.
    EXPECT_TRUE(QTest::qWaitFor([&german] { return german.isNull(); }, 5000));

    // On the building page the new loads page is made but not shown: no 3.
    ribbon->actGebaeude->trigger();
    codes.clear();
    project().ProgramOptions().SetDesign(engineering::tcdEC_AT);
    queue(model::ccDesignChanged);
    EXPECT_EQ(codes, (Codes{model::ccDesignChanged}));
    EXPECT_EQ(form->FormBelastung()->Design(), engineering::tcdEC_AT);
    EXPECT_EQ(form->ShownPage(), form->FormGebaeude());
}

// The main form whose pages log the codes they receive.
QStringList& PageLog()
{
    static QStringList log;
    return log;
}

template <class TPage> class Logging : public TPage
{
public:
    explicit Logging(QString aName) : FName(std::move(aName)) {}
    void NotifyChange(int aLastChangedItem) override
    {
        PageLog() << QStringLiteral("%1 %2").arg(FName).arg(aLastChangedItem);
        TPage::NotifyChange(aLastChangedItem);
    }

private:
    QString FName;
};

class LoggingAD : public TfrmAD
{
protected:
    frame::TSchubSogParts CreateParts(app::TCustomGraphic& aGraphic) const override
    {
        frame::TSchubSogParts parts = TfrmAD::CreateParts(aGraphic);
        auto* graphic = static_cast<TADCommonGraphic*>(&aGraphic);
        auto gebaeude = app::TfrmCustom::Create<Logging<TfrmADGebaeude>>(QStringLiteral("building"));
        auto bauteile = app::TfrmCustom::Create<Logging<TfrmADBauteile>>(QStringLiteral("members"));
        auto lattung = app::TfrmCustom::Create<Logging<TfrmADLattung>>(QStringLiteral("battens"));
        gebaeude->SetGraphic(graphic);
        bauteile->SetGraphic(graphic);
        lattung->SetGraphic(graphic);
        parts.Gebaeude = std::move(gebaeude);
        parts.Bauteile = std::move(bauteile);
        parts.Lattung = std::move(lattung);
        parts.Fastener = app::TfrmCustom::Create<Logging<TfrmADFastener>>(QStringLiteral("fasteners"));
        parts.Abstaende = app::TfrmCustom::Create<Logging<TfrmADAbstaende>>(QStringLiteral("spacings"));
        return parts;
    }
};

using ADModuleLogged = ModuleTest<LoggingAD, TfrmADRibbon, model::TADPosition>;

TEST_F(ADModuleLogged, ACodeWithoutActionStillReachesThePagesInOrder)
{
    open();
    const QStringList messages = grid();
    const QString panel = form->FormResult()->lblResultAnzahlSchub->text();
    PageLog().clear();
    queue(12);
    // The loads page between the battens and the fastener page is the design code's own class.
    EXPECT_EQ(PageLog(),
              (QStringList{"building 12", "members 12", "battens 12", "fasteners 12", "spacings 12"}));
    EXPECT_EQ(grid(), messages);
    EXPECT_EQ(form->FormResult()->lblResultAnzahlSchub->text(), panel);
    PageLog().clear();
}

TEST_F(ADModule, TheWheelZoomsOneStepOverTheDrawingAndLeavesTheMessageGrid)
{
    open();
    QTest::qWait(50);
    const TADCommonGraphic& graphic = *form->Graphic();
    const QPoint drawing = form->pnlGraphic()->mapToGlobal(form->pnlGraphic()->rect().center());
    const QPoint messages = form->grdMessages()->mapToGlobal(form->grdMessages()->rect().center());

    float before = SceneScale(graphic);
    bool handled = false;
    form->DoFormMouseWheel(Qt::NoModifier, 120, messages, handled);
    EXPECT_FALSE(handled);
    EXPECT_EQ(SceneScale(graphic), before);

    // One step of 1.1 per event, whatever the delta; towards the user (below 1) out by 0.9.
    struct Row
    {
        int delta;
        double factor;
    };
    for (const Row& row : {Row{120, 1.1}, Row{480, 1.1}, Row{-120, 0.9}, Row{0, 0.9}}) {
        SCOPED_TRACE(row.delta);
        before = SceneScale(graphic);
        handled = false;
        form->DoFormMouseWheel(Qt::NoModifier, row.delta, drawing, handled);
        EXPECT_TRUE(handled);
        EXPECT_NEAR(SceneScale(graphic) / before, row.factor, 1e-5);
    }
}

TEST_F(ADModule, ALanguageSwitchShowsMenuPagesGridsAndMessagesInTheNewLanguage)
{
    open();
    ribbon->actAbstaende->trigger();
    app::testing::ScopedLanguage english(model::kLanguageEnglishUK);
    form->LoadResStrings();
    ribbon->LoadResStrings();

    EXPECT_EQ(form->mdGraphic()->ItemHint(2), "3D-View");
    EXPECT_EQ(form->FormBelastung()->lblHeader->text(), "  Load");
    EXPECT_EQ(form->FormAbstaende()->pnlHeader->text(), "  Distances");
    EXPECT_EQ(form->FormAbstaende()->grdAllgemein->model()->index(0, 0).data().toString(),
              "Edge distance of suction screws to end grain of counter laths");
    EXPECT_EQ(form->FormResult()->lblHolzHeader->text(), "Members");
    EXPECT_EQ(ribbon->actGebaeude->text(), "Building");
    EXPECT_EQ(grid(), MessageTexts(CurrentLists(*position)));
    EXPECT_EQ(form->GetAppName(), "On-rafter insulation");
}

TEST_F(ADNailModule, EveryCodeRefillsTheMessagesAndTheResultPanel)
{
    open();
    ASSERT_NE(position->CurrentResultSchub(), nullptr);
    const QStringList messages = grid();
    const QString schub = form->FormResult()->lblResultAnzahlSchub->text();
    EXPECT_TRUE(
        schub.startsWith(QStringLiteral("%1 x ").arg(position->CurrentResultSchub()->AnzahlNailsGesamt)));
    EXPECT_EQ(form->ShownPage(), form->FormGebaeude());

    for (int code = model::ccZoomIn; code <= model::ccViewFront; ++code) {
        SCOPED_TRACE(code);
        form->ShowMessages({});
        form->FormResult()->lblResultAnzahlSchub->clear();
        queue(code);
        EXPECT_EQ(grid(), messages);
        EXPECT_EQ(form->FormResult()->lblResultAnzahlSchub->text(), schub);
    }
    // The fastener page shows the nail view.
    ribbon->actSchrauben->trigger();
    EXPECT_EQ(form->ShownPage(), form->FormFastener());
    EXPECT_EQ(form->Graphic()->GraphicInput(), giNails);
}

// A district of the German table, which lists it without postcode, chosen in the search that the
// postcode mode opens: its zones, a design without error, and the place kept in the project file.
TEST_F(ADModule, ADistrictWithoutPostcodeGivesItsZonesAMetDesignAndStaysInTheProjectFile)
{
    using namespace model::ad;
    open();
    ribbon->actBelastung->trigger();
    TfrmADCommonBelastung* page = form->FormBelastung();
    ASSERT_NE(page, nullptr);
    const auto combo = [&page](int aTag) { return qobject_cast<QComboBox*>(page->Input(aTag)); };
    testsupport::OnNextModal([](QWidget* aDialog) {
        auto* search = aDialog->findChild<QLineEdit*>(QStringLiteral("edSuche"));
        ASSERT_NE(search, nullptr);
        QTest::keyClicks(search, "Region Hannover");
        QTest::keyClick(search, Qt::Key_Return);
    });
    position->Belastung().FHoeheUeberNN = 120;
    combo(tagLasteingabe)->setCurrentIndex(combo(tagLasteingabe)->findData(int(engineering::lePLZ)));

    // data/loadzones/eurocode_deu.csv: Region Hannover, snow zone 3, wind zone 2, no lowland, no
    // altitude (the user's 120 m stay, and the page says so).
    const auto expectTheDistrict = [&] {
        const model::TISBelastung& b = position->Belastung();
        EXPECT_EQ(b.FLasteingabe, engineering::lePLZ);
        EXPECT_EQ(b.FPlz, "");
        EXPECT_EQ(b.FOrt, "Region Hannover");
        EXPECT_EQ(b.FWindlastzone, TWindlastZone::wlz2);
        EXPECT_EQ(b.FSchneelastzone, TSchneelastZone::slz5);
        EXPECT_FALSE(b.FAussergewoehnlicheSchneelast);
        EXPECT_EQ(b.FHoeheUeberNN, 120);
        EXPECT_EQ(page->btnLookup->Site(), "Region Hannover");
        EXPECT_EQ(combo(tagWindlastzone)->currentData().toInt(), int(TWindlastZone::wlz2));
        EXPECT_EQ(combo(tagSchneelastzone)->currentData().toInt(), int(TSchneelastZone::slz5));
        EXPECT_FALSE(position->Result().FMessageList.HasMessage(calculation::msgKeinePostleitzahl));
        EXPECT_TRUE(position->Result().IsPlausible);
        EXPECT_NE(form->FormResult()->lblHolzAuslastung->text(), "-");
        EXPECT_NE(form->FormResult()->lblSchraubenAuslastung->text(), "-");
        EXPECT_TRUE(ribbon->btnDruckvorschau()->isEnabled());
    };
    expectTheDistrict();
    EXPECT_TRUE(page->lblSiteNote->isVisibleTo(page));
    EXPECT_TRUE(page->lblSiteNote->text().contains("Region Hannover"))
        << page->lblSiteNote->text().toStdString();

    // Saved and opened again: the same place, the same zones, no error.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("hannover.vyx"));
    ASSERT_TRUE(project().SaveToFile(file));
    form.reset();
    ribbon.reset();
    ASSERT_EQ(project().LoadFromFile(file), model::lpSuccess);
    position = dynamic_cast<model::TADPosition*>(project().CurrentPosition());
    ASSERT_NE(position, nullptr);
    open();
    ribbon->actBelastung->trigger();
    page = form->FormBelastung();
    ASSERT_NE(page, nullptr);
    expectTheDistrict();
}

// Opening the position's file under the German code, switching to the Austrian one and designing
// again gives what opening the file under the Austrian code gives.
template <class TModule> class DesignSwitch : public TModule
{
protected:
    void expectSwitchDesignsAsOpening()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("position.vyx"));
        ASSERT_TRUE(this->project().SaveToFile(file));
        frame::testing::ExpectSwitchDesignsAsOpening(frame::testing::SwitchDesignCode(
            file, engineering::tcdEC_DE, engineering::tcdEC_AT, [this] { this->open(); },
            [this] {
                this->form.reset();
                this->ribbon.reset();
            },
            [this] { return frame::testing::DesignShown(*this->form); }));
    }
};
using ADDesignSwitch = DesignSwitch<ADModule>;
using ADNailDesignSwitch = DesignSwitch<ADNailModule>;

TEST_F(ADDesignSwitch, ADesignCodeSwitchDesignsAsTheFileOpenedUnderTheNewCode)
{
    expectSwitchDesignsAsOpening();
}

TEST_F(ADNailDesignSwitch, ADesignCodeSwitchDesignsAsTheFileOpenedUnderTheNewCode)
{
    expectSwitchDesignsAsOpening();
}

// A building that cannot stand: the message grid names the rule it fails, each in a row of its own,
// both where both fail, and neither once the building stands again.
template <class TModule> class BuildingMessages : public TModule
{
protected:
    void expectEachRuleNamed()
    {
        const QString eaves =
            model::GetLanguageText(model::MessageTextID(calculation::msgTraufeUnterGelaende));
        const QString hips =
            model::GetLanguageText(model::MessageTextID(calculation::msgWalmflaechenUeberlappen));
        ASSERT_FALSE(eaves.isEmpty());
        ASSERT_FALSE(hips.isEmpty());
        ASSERT_NE(eaves, hips);
        this->open();
        // L 20, B 10, ue 0.1 m. Gable 61°: the eaves lie 9 - 5.1 tan 61° = -0.20 m above the ground.
        // Hip 45°, hip pitch 10°: each hip face runs 5.1 tan 45° / tan 10° = 28.9 m into a half length
        // of at most 10.6 m; 12 m high its eaves lie 12 - 5.1 = 6.9 m up, 5 m high 0.1 m below the
        // ground. At the hip pitch of 65° the faces run 2.4 m.
        const struct
        {
            const char* what;
            engineering::TGebaeude roof;
            double H, a, h;
            bool eaves, hips;
        } cases[] = {
            {"gable 61°", engineering::gdSattel, 9, 61, 0, true, false},
            {"hip 10°", engineering::gdWalm, 12, 45, 10, false, true},
            {"hip 5 m high, 10°", engineering::gdWalm, 5, 45, 10, true, true},
            {"hip 65°", engineering::gdWalm, 12, 45, 65, false, false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            model::TADCommonGebaeude& g = this->position->Gebaeude();
            g.FGebaeude = c.roof;
            g.FLaenge = 20;
            g.FBreite = 10;
            g.FHoehe = c.H;
            g.FUeberstandTraufe = 0.1;
            g.FNeigungTraufe = c.a;
            g.FNeigungWalm = c.h;
            this->queue(model::ccRecalculate);
            const QStringList rows = this->grid();
            EXPECT_EQ(rows.contains(eaves), c.eaves) << rows.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(rows.contains(hips), c.hips) << rows.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(this->position->Result().IsPlausible, !c.eaves && !c.hips);
        }
    }
};
using ADBuildingMessages = BuildingMessages<ADModule>;
using ADNailBuildingMessages = BuildingMessages<ADNailModule>;

TEST_F(ADBuildingMessages, TheMessagesNameTheRuleTheBuildingFails)
{
    expectEachRuleNamed();
}

TEST_F(ADNailBuildingMessages, TheMessagesNameTheRuleTheBuildingFails)
{
    expectEachRuleNamed();
}

// A place of the German table (data/loadzones/eurocode_deu.csv: Fehmarn, listed without postcode)
// under the Italian code, whose table does not hold it: the design says so in its messages, and the
// loads page shows no site; back under the German code the place is the site again.
TEST_F(ADModule, ASiteTheCodesTableDoesNotHoldIsSaidInTheMessagesAndShownAsNoSite)
{
    model::TISBelastung& loads = position->Belastung();
    loads.FLasteingabe = engineering::lePLZ;
    loads.FPlz.clear();
    loads.FOrt = QStringLiteral("Fehmarn");
    open();
    ribbon->actBelastung->trigger();
    const QString hint = model::GetLanguageText(model::MessageTextID(calculation::msgOrtNichtInTabelle));
    ASSERT_FALSE(hint.isEmpty());
    EXPECT_FALSE(grid().contains(hint));
    EXPECT_EQ(form->FormBelastung()->btnLookup->Site(), "Fehmarn");

    const auto switchTo = [this](engineering::TTCD aDesign) {
        project().ProgramOptions().SetDesign(aDesign);
        queue(model::ccDesignChanged);
        queue(model::ccRecalculate);
    };
    switchTo(engineering::tcdEC_IT);
    TfrmADCommonBelastung* page = form->FormBelastung();
    ASSERT_EQ(page->Design(), engineering::tcdEC_IT);
    EXPECT_EQ(loads.FLasteingabe, engineering::lePLZ);
    EXPECT_TRUE(position->Result().FMessageList.HasMessage(calculation::msgOrtNichtInTabelle));
    EXPECT_TRUE(grid().contains(hint));
    EXPECT_EQ(page->btnLookup->Site(), QString());
    EXPECT_TRUE(page->lblSiteNote->isVisibleTo(page));
    EXPECT_TRUE(page->lblSiteNote->text().contains("Fehmarn")) << page->lblSiteNote->text().toStdString();

    switchTo(engineering::tcdEC_DE);
    EXPECT_FALSE(position->Result().FMessageList.HasMessage(calculation::msgOrtNichtInTabelle));
    EXPECT_FALSE(grid().contains(hint));
    EXPECT_EQ(form->FormBelastung()->btnLookup->Site(), "Fehmarn");
}

// A file saved under the German code and opened under the UK one: the loads page shows the wind load
// and ground snow load of the design in effect (the ones the UK calculation used and wrote back), not
// the German ones the file holds.
template <class TModule> class OpenedUnderAnotherCode : public TModule
{
protected:
    void expectTheLoadsPageShowsTheDesignsLoads()
    {
        using Position = std::remove_pointer_t<decltype(this->position)>;
        this->open();
        const double germanWind = this->position->Belastung().FWindlast;
        const double germanSnow = this->position->Belastung().FSchneelastBoden;
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("german.vyx"));
        ASSERT_TRUE(this->project().SaveToFile(file));
        this->form.reset();
        this->ribbon.reset();

        this->project().ProgramOptions().SetDesign(engineering::tcdEC_UK);
        ASSERT_EQ(this->project().LoadFromFile(file), model::lpSuccess);
        this->position = dynamic_cast<Position*>(this->project().CurrentPosition());
        ASSERT_NE(this->position, nullptr);
        this->open();
        this->ribbon->actBelastung->trigger();
        TfrmADCommonBelastung* page = this->form->FormBelastung();
        ASSERT_EQ(page->Design(), engineering::tcdEC_UK);
        const auto value = [page](int aTag) {
            return qobject_cast<app::TNumberEdit*>(page->Input(aTag))->Value();
        };

        const model::ad::TADCommonResult& design = this->position->Result();
        const double ukWind = design.FWindLoads.FBoeengeschwindigkeitsdruck_q_p;
        const double ukSnow = design.FSnowLoads.Fs_k;
        // The two codes give other loads for the same site, else the test proves nothing.
        EXPECT_NE(ukWind, germanWind);
        EXPECT_NE(ukSnow, germanSnow);
        EXPECT_EQ(value(model::ad::tagWindlast), ukWind);
        EXPECT_EQ(value(model::ad::tagSchneelastBoden), ukSnow);
    }
};
using ADOpenedUnderAnotherCode = OpenedUnderAnotherCode<ADModule>;
using ADNailOpenedUnderAnotherCode = OpenedUnderAnotherCode<ADNailModule>;

TEST_F(ADOpenedUnderAnotherCode, TheLoadsPageShowsTheLoadsOfTheDesign)
{
    expectTheLoadsPageShowsTheDesignsLoads();
}

TEST_F(ADNailOpenedUnderAnotherCode, TheLoadsPageShowsTheLoadsOfTheDesign)
{
    expectTheLoadsPageShowsTheDesignsLoads();
}

} // namespace
} // namespace modules::onrafter::testing
