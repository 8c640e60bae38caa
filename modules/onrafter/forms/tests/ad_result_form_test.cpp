// The result panels of both modules over a real design: the utilisations with the verdict of the
// results' flags, the fastener lines, the fall-backs of an implausible design and of a count that
// is not computable, and a missing result that leaves the panel as it was.
#include "app/frame/multiple_result_grid.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/skarvel_common_types_to_str.h"
#include "modules/onrafter/forms/ad_result_form.h"
#include "modules/onrafter/forms/tests/ad_design_fixture.h"

#include <QLabel>

#include <cmath>
#include <limits>

namespace modules::onrafter::testing {
namespace {

template <class TPanel, class TPosition> class PanelTest : public DesignTest<TPosition>
{
protected:
    void SetUp() override
    {
        DesignTest<TPosition>::SetUp();
        panel = app::TfrmCustom::Create<TPanel>();
        panel->Init();
        panel->UpdateResult();
    }

    void TearDown() override
    {
        panel.reset();
        DesignTest<TPosition>::TearDown();
    }

    QStringList values() const
    {
        return {panel->lblHolzAuslastung->text(), panel->lblSchraubenAuslastung->text(),
                panel->lblResultAnzahlSchub->text(), panel->lblResultAnzahlSog->text()};
    }

    std::unique_ptr<TPanel> panel;
};

using ADPanel = PanelTest<TfrmADResult, model::TADPosition>;
using ADNailPanel = PanelTest<TfrmADNailResult, model::TADNailPosition>;

// "n x name / Ø d x L mm ": the result's count, the catalogue name, diameter and article length.
QString ScrewLine(const model::ad::TADResultSchrauben& r)
{
    return QStringLiteral("%1 x %2 / Ø %3 x %4 mm ")
        .arg(r.AnzahlSchraubenGesamt)
        .arg(r.Screw->Name())
        .arg(r.Screw->DiameterOuterThread(), 0, 'f', 1)
        .arg(r.Article->Length(), 0, 'f', 0);
}

TEST_F(ADPanel, ThePlausibleDesignShowsTheLargerUtilisationsAndBothFastenerLines)
{
    auto& schub = *position->CurrentResultSchub();
    auto& sog = *position->CurrentResultSog();
    ASSERT_TRUE(schub.IsPlausible && sog.IsPlausible && position->Result().IsPlausible);
    EXPECT_EQ(panel->lblResultAnzahlSchub->text(), ScrewLine(schub));
    EXPECT_EQ(panel->lblResultAnzahlSog->text(), ScrewLine(sog));

    // The members: the larger of the two results as stored, one decimal; the picture follows the
    // results' flags (the calculation sets them: above 100 % is not fulfilled), not the rounded text.
    struct Row
    {
        double schubHolz;
        bool schubOK;
        double sogHolz;
        bool sogOK;
        const char* shown;
        int image;
    };
    const Row rows[] = {
        {100.04, false, 20.0, true, "100.0 %", 1},
        {99.96, true, 20.0, true, "100.0 %", 0},
        {12.0, true, 55.6, true, "55.6 %", 0},
        {12.0, true, 55.6, false, "55.6 %", 1},
    };
    for (const Row& row : rows) {
        schub.MaxAuslastungHolz = row.schubHolz;
        schub.MaxAuslastungHolzOK = row.schubOK;
        sog.MaxAuslastungHolz = row.sogHolz;
        sog.MaxAuslastungHolzOK = row.sogOK;
        panel->UpdateResult();
        EXPECT_EQ(panel->lblHolzAuslastung->text(), row.shown) << row.schubHolz << " " << row.sogHolz;
        EXPECT_EQ(panel->ImageHolz(), row.image) << row.schubHolz << " " << row.sogHolz;
    }

    schub.MaxAuslastungSchrauben = 80.0;
    schub.MaxAuslastungSchraubenOK = true;
    sog.MaxAuslastungSchrauben = 101.0;
    sog.MaxAuslastungSchraubenOK = false;
    panel->UpdateResult();
    EXPECT_EQ(panel->lblSchraubenAuslastung->text(), "101.0 %");
    EXPECT_EQ(panel->ImageSchrauben(), 1);
    EXPECT_EQ(panel->imgSchrauben->pixmap().toImage(), app::ResultImage(1).toImage());
}

TEST_F(ADPanel, AnImplausibleCommonResultShowsADashInAllFourPlaces)
{
    ASSERT_EQ(panel->ImageHolz(), 0);
    // No postcode chosen, for example: the common result is not plausible, both fasteners are.
    position->Result().IsPlausible = false;
    panel->UpdateResult();
    EXPECT_EQ(values(), (QStringList{"-", "-", "-", "-"}));
    EXPECT_EQ(panel->ImageHolz(), 1);
    EXPECT_EQ(panel->ImageSchrauben(), 1);

    position->Result().IsPlausible = true;
    position->CurrentResultSog()->IsPlausible = false;
    panel->UpdateResult();
    EXPECT_EQ(values(), (QStringList{"-", "-", "-", "-"}));
}

TEST_F(ADPanel, ACountThatIsNotComputableAndAnInfiniteUtilisationAreNeverShownAsNumbers)
{
    // A spacing of 0 typed on the spacing page: no count, no finite utilisation.
    auto& schub = *position->CurrentResultSchub();
    schub.AnzahlSchraubenGesamt = model::cAnzahlNichtBerechenbar;
    schub.MaxAuslastungSchrauben = std::numeric_limits<double>::infinity();
    schub.MaxAuslastungSchraubenOK = false;
    panel->UpdateResult();
    EXPECT_TRUE(panel->lblResultAnzahlSchub->text().startsWith("- x " + schub.Screw->Name()))
        << panel->lblResultAnzahlSchub->text().toStdString();
    EXPECT_EQ(panel->lblSchraubenAuslastung->text(), "-");
    EXPECT_EQ(panel->ImageSchrauben(), 1);
}

TEST_F(ADPanel, AMissingResultLeavesThePanelAsItIs)
{
    const QStringList before = values();
    position->SetCurrentResultSog(nullptr);
    position->Result().IsPlausible = false;
    panel->UpdateResult();
    EXPECT_EQ(values(), before);

    // Before its first update the panel shows its placeholders.
    const auto fresh = app::TfrmCustom::Create<TfrmADResult>();
    fresh->Init();
    EXPECT_EQ(fresh->lblHolzAuslastung->text(), "-");
    EXPECT_EQ(fresh->lblResultAnzahlSog->text(), "-");
}

TEST_F(ADPanel, TheTextsAndScreenTipsOfBothColumns)
{
    EXPECT_EQ(panel->lblHolzHeader->text(), "Bauteile");
    EXPECT_EQ(panel->lblSchraubenHeader->text(), "Schrauben");
    EXPECT_EQ(panel->lblResultHeader->text(), "Ergebnis");
    for (QLabel* control : {panel->lblHolzHeader, panel->lblHolzAuslastung, panel->imgHolz}) {
        EXPECT_TRUE(control->toolTip().startsWith("<b>Auslastung Bauteile</b><br>maximale Auslastung"));
        EXPECT_EQ(control->toolTipDuration(), 10000);
    }
    EXPECT_TRUE(panel->imgSchrauben->toolTip().startsWith("<b>Auslastung Schrauben</b>"));
}

TEST_F(ADNailPanel, TheNailLinesStayWhenTheDesignIsNotPlausible)
{
    const auto& schub = *position->CurrentResultSchub();
    const auto& sog = *position->CurrentResultSog();
    ASSERT_TRUE(schub.IsPlausible && sog.IsPlausible && position->Result().IsPlausible);
    // "n x name (thread) / Ø d x L mm ".
    const auto line = [](const model::adnail::TADNailResultNails& r) {
        return QStringLiteral("%1 x %2 (%3) / Ø %4 x %5 mm ")
            .arg(r.AnzahlNailsGesamt)
            .arg(r.Nail->Name(), model::NailThreadTypeToStr(*r.Nail))
            .arg(r.Nail->DiameterThread(), 0, 'f', 1)
            .arg(r.Article->Length(), 0, 'f', 0);
    };
    EXPECT_EQ(panel->lblSchraubenHeader->text(), "Nägel");
    EXPECT_EQ(panel->lblResultAnzahlSchub->text(), line(schub));
    EXPECT_NE(panel->lblSchraubenAuslastung->text(), "-");

    position->Result().IsPlausible = false;
    panel->UpdateResult();
    EXPECT_EQ(values(), (QStringList{"-", "-", line(schub), line(sog)}));
    EXPECT_EQ(panel->ImageHolz(), 1);
    EXPECT_EQ(panel->ImageSchrauben(), 1);
}

} // namespace
} // namespace modules::onrafter::testing
