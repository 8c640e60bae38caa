// The facade result panel and multiple-design dialog over a designed position and over small
// fixtures of results: the larger utilisations of the pair, "-" without a plausible pair, both grids
// filtered alike, a count that is not computable shown empty beside its error, the current pair
// focused on opening and a picked row made current at once.
#include "app/frame/dm_branding.h"
#include "app/frame/multiple_result_grid.h"
#include "calculation/calc_messages.h"
#include "model/catalogue/screw.h"
#include "model/message_list.h"
#include "modules/facade/forms/fd_multiple_result_form.h"
#include "modules/facade/forms/fd_result_form.h"
#include "modules/facade/forms/tests/fd_design_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

namespace modules::facade::testing {
namespace {

using app::TMultipleResultGrid;
using model::fd::TFDResultSchrauben;

class FDResultPanel : public FDDesignTest
{
protected:
    void SetUp() override
    {
        FDDesignTest::SetUp();
        panel = app::TfrmCustom::Create<TfrmFDResult>();
        panel->Init();
    }

    void TearDown() override
    {
        panel.reset();
        FDDesignTest::TearDown();
    }

    // A plausible pair with the given members' and screws' utilisations, all verifications met.
    void setPair(double aHolzSchub, double aHolzSog, double aSchraubenSchub, double aSchraubenSog)
    {
        const auto set = [](TFDResultSchrauben& r, double aHolz, double aSchrauben) {
            r.IsPlausible = true;
            r.MaxAuslastungHolz = aHolz;
            r.MaxAuslastungHolzOK = true;
            r.MaxAuslastungSchrauben = aSchrauben;
            r.MaxAuslastungSchraubenOK = true;
        };
        set(*position->CurrentResultSchub(), aHolzSchub, aSchraubenSchub);
        set(*position->CurrentResultSog(), aHolzSog, aSchraubenSog);
        position->Result().IsPlausible = true;
    }

    QStringList shown() const
    {
        return {panel->lblHolzAuslastung->text(), panel->lblSchraubenAuslastung->text(),
                panel->lblResultAnzahlSchub->text(), panel->lblResultAnzahlSog->text()};
    }

    std::unique_ptr<TfrmFDResult> panel;
};

// "%d x %s / %s": the count, the screw's short name and the screw with its article.
QString FDScrewLine(const TFDResultSchrauben& aResult)
{
    return QStringLiteral("%1 x %2 / %3")
        .arg(aResult.AnzahlSchraubenGesamt)
        .arg(app::TdmBranding::GetScrewNameShort(*aResult.Screw),
             app::TdmBranding::GetSchraubeUndArtikel(*aResult.Screw, *aResult.Article));
}

TEST_F(FDResultPanel, ThePlausiblePairShowsTheLargerUtilisationsAndBothScrewLines)
{
    // Members 85.04 % (shear) and 0 (suction, which has no members' verification): 85.0 %.
    setPair(85.04, 0, 40.0, 72.26);
    panel->UpdateResult();
    EXPECT_EQ(shown(), (QStringList{"85.0 %", "72.3 %", FDScrewLine(*position->CurrentResultSchub()),
                                    FDScrewLine(*position->CurrentResultSog())}));
    EXPECT_EQ(panel->ImageHolz(), 0);
    EXPECT_EQ(panel->ImageSchrauben(), 0);
    EXPECT_EQ(panel->lblSchraubenHeader->text(), model::GetLanguageText(20000052));

    // One verification of one result not met: its picture turns, the value stays.
    position->CurrentResultSog()->MaxAuslastungSchraubenOK = false;
    panel->UpdateResult();
    EXPECT_EQ(panel->lblSchraubenAuslastung->text(), "72.3 %");
    EXPECT_EQ(panel->ImageHolz(), 0);
    EXPECT_EQ(panel->ImageSchrauben(), 1);
}

TEST_F(FDResultPanel, WithoutAPlausiblePairEveryValueIsADash)
{
    struct Row
    {
        const char* what;
        std::function<void(model::TFDPosition&)> spoil;
    };
    const Row rows[] = {
        {"shear result", [](model::TFDPosition& p) { p.CurrentResultSchub()->IsPlausible = false; }},
        {"suction result", [](model::TFDPosition& p) { p.CurrentResultSog()->IsPlausible = false; }},
        {"position result", [](model::TFDPosition& p) { p.Result().IsPlausible = false; }},
        {"no current pair", [](model::TFDPosition& p) { p.SetCurrentResultSog(nullptr); }},
    };
    for (const Row& row : rows) {
        design();
        setPair(60, 0, 50, 50);
        panel->UpdateResult();
        ASSERT_EQ(panel->lblHolzAuslastung->text(), "60.0 %") << row.what;
        // The single values are still there; the pair is not plausible.
        row.spoil(*position);
        panel->UpdateResult();
        EXPECT_EQ(shown(), (QStringList{"-", "-", "-", "-"})) << row.what;
        EXPECT_EQ(panel->ImageHolz(), 1) << row.what;
        EXPECT_EQ(panel->ImageSchrauben(), 1) << row.what;
    }
}

class FDMultipleResult : public frame::testing::MultipleResultDialogTest<FDDesignTest, TfrmFDMultipleResult>
{
protected:
    // Replaces the results by one group of one screw and article per grid: a plausible result with
    // 40 % on the members and 60 % on the screws and 12 screws, and one whose count the calculation
    // could not compute (no admissible spacing in an area: message 141).
    void fillWithAnErroneousResult()
    {
        const model::TScrew* screw = position->CurrentResultSchub()->Screw;
        const model::TScrewArticle* article = position->CurrentResultSchub()->Article;
        position->ClearResults();
        const auto good = [](TFDResultSchrauben& r) {
            r.IsPlausible = true;
            r.MaxAuslastungHolz = 40;
            r.MaxAuslastungSchrauben = 60;
            r.AnzahlSchraubenGesamt = 12;
        };
        const auto erroneous = [](TFDResultSchrauben& r) {
            r.IsPlausible = true;
            r.MaxAuslastungHolz = 30;
            r.MaxAuslastungSchrauben = 20;
            r.AnzahlSchraubenGesamt = model::cAnzahlNichtBerechenbar;
            r.e = {0, 0, 0, 0, 0, 0};
            r.FMessageList.NewMessage(calculation::msgAbstandNichtBerechenbarWindbereich,
                                      model::TMessageType::Error);
        };
        good(*position->ResultListSchub().NewResult(screw, article));
        erroneous(*position->ResultListSchub().NewResult(screw, article));
        good(*position->ResultListSog().NewResult(screw, article));
        erroneous(*position->ResultListSog().NewResult(screw, article));
        length = QStringLiteral("%1 mm ").arg(article->Length(), 0, 'f', 0);
        error = model::TMessageList::GetMessageText(
            position->ResultListSog().GetErgebnis(1)->FMessageList.GetHardestPlausibility());
    }

    QString length;
    QString error;
};

TEST_F(FDMultipleResult, OpeningFocusesAndShowsTheCurrentRowsAndAPickedRowBecomesCurrent)
{
    auto* schub = position->CurrentResultSchub();
    auto* sog = position->CurrentResultSog();
    ASSERT_GE(position->ResultListSchub().Count(), 2);
    open();
    dialog->resize(760, 480);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // Focused again once laid out, as the ribbon's opening does after showing.
    dialog->FocusCurrentResult();
    for (const auto& [grid, current] : {std::pair{dialog->grdResults, static_cast<const void*>(schub)},
                                        std::pair{dialog->grdResultsSog, static_cast<const void*>(sog)}}) {
        EXPECT_EQ(grid->FocusedResult(), frame::ResultValue(current)) << grid->objectName().toStdString();
        const QRect row = grid->visualRect(grid->currentIndex());
        EXPECT_TRUE(grid->viewport()->rect().intersects(row)) << grid->objectName().toStdString();
    }
    // Focusing the current pair picks nothing.
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(dialog->lblSchubschrauben->text(), model::GetLanguageText(20000381));
    EXPECT_EQ(dialog->lblSogschrauben->text(), model::GetLanguageText(20000382));

    // Another suction row: current at once, its screw and article in the screw record, 11 shows it.
    TFDResultSchrauben* other = nullptr;
    for (auto* r : position->ResultListSog())
        if (r != sog && r->Screw != nullptr && r->Article != nullptr) {
            other = r;
            break;
        }
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(dialog->grdResultsSog->FocusResult(frame::ResultValue(other)));
    EXPECT_EQ(position->CurrentResultSog(), other);
    EXPECT_EQ(position->CurrentResultSchub(), schub);
    EXPECT_EQ(position->Schrauben().FTypSog, other->Screw->GUID());
    EXPECT_EQ(position->Schrauben().FLaengeSog, other->Article->GUID());
    EXPECT_EQ(codes, (Codes{model::ccShowResult}));
}

TEST_F(FDMultipleResult, TheFilterTreatsBothGridsAlikeAndAnUncomputableCountShowsEmptyWithItsError)
{
    fillWithAnErroneousResult();
    ASSERT_FALSE(error.isEmpty());
    app::TdmBranding::SetScrewFilter(false);
    open();
    // Without the filter the erroneous row shows its error text and empty values; the suction
    // grid's members column is always empty.
    EXPECT_EQ(resultRows(*dialog->grdResults),
              (QStringList{length + "||40.0 %|60.0 %|12", length + "|" + error + "|30.0 %|20.0 %|-"}));
    EXPECT_EQ(resultRows(*dialog->grdResultsSog),
              (QStringList{length + "||-|60.0 %|12", length + "|" + error + "|-|20.0 %|-"}));

    // With the filter the row without a count goes from both grids.
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QCheckBox& filter = *dialog->chkFilter;
    QTest::mouseClick(&filter, Qt::LeftButton, {}, QPoint(8, filter.height() / 2));
    EXPECT_TRUE(app::TdmBranding::GetScrewFilter());
    EXPECT_EQ(resultRows(*dialog->grdResults), (QStringList{length + "||40.0 %|60.0 %|12"}));
    EXPECT_EQ(resultRows(*dialog->grdResultsSog), (QStringList{length + "||-|60.0 %|12"}));
    QTest::mouseClick(&filter, Qt::LeftButton, {}, QPoint(8, filter.height() / 2));
    EXPECT_EQ(resultRows(*dialog->grdResultsSog).size(), 2);
    app::TdmBranding::SetScrewFilter(false);
}

} // namespace
} // namespace modules::facade::testing
