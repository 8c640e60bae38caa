// The multiple-design dialogs over a real design and over a small fixture of results: the current
// pair focused on opening, a focused row made the current result at once, both grids sorted and
// filtered by the same rules, and the suction grid without members' utilisations.
#include "app/frame/dm_branding.h"
#include "app/frame/multiple_result_grid.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "modules/frame/tests/schub_sog_module_fixture.h"
#include "modules/onrafter/forms/ad_multiple_result_form.h"
#include "modules/onrafter/forms/tests/ad_design_fixture.h"

#include <QCheckBox>
#include <QLabel>

namespace modules::onrafter::testing {
namespace {

using app::TMultipleResultGrid;

template <class TDialog, class TPosition>
using DialogTest = frame::testing::MultipleResultDialogTest<DesignTest<TPosition>, TDialog>;

using ADMultipleResult = DialogTest<TfrmADMultipleResult, model::TADPosition>;
using ADNailMultipleResult = DialogTest<TfrmADNailMultipleResult, model::TADNailPosition>;

using frame::testing::AnotherResult;

TEST_F(ADMultipleResult, OpeningFocusesTheCurrentPairAndAFocusedRowBecomesTheCurrentResult)
{
    auto* schub = position->CurrentResultSchub();
    auto* sog = position->CurrentResultSog();
    const QString typSchub = position->Schrauben().FTypSchub;
    open();
    EXPECT_EQ(dialog->grdResults->FocusedResult(), ResultValue(schub));
    EXPECT_EQ(dialog->grdResultsSog->FocusedResult(), ResultValue(sog));
    // Focusing the current pair picks nothing.
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(position->Schrauben().FTypSchub, typSchub);
    EXPECT_EQ(dialog->lblSchubschrauben->text(), "Schubschrauben");
    EXPECT_EQ(dialog->lblSogschrauben->text(), "Sogschrauben");

    // Another shear row: it is the current result at once, its screw and article are stored, 11 shows it.
    auto* other = AnotherResult(position->ResultListSchub(), schub);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(dialog->grdResults->FocusResult(ResultValue(other)));
    EXPECT_EQ(position->CurrentResultSchub(), other);
    EXPECT_EQ(position->CurrentResultSog(), sog);
    EXPECT_EQ(position->Schrauben().FTypSchub, other->Screw->GUID());
    EXPECT_EQ(position->Schrauben().FLaengeSchub, other->Article->GUID());
    EXPECT_EQ(codes, (Codes{model::ccShowResult}));
    // The choice flags are the ribbon's, on OK.
    EXPECT_FALSE(position->Schrauben().FIsUserTypSchub);

    auto* otherSog = AnotherResult(position->ResultListSog(), sog);
    ASSERT_NE(otherSog, nullptr);
    codes.clear();
    ASSERT_TRUE(dialog->grdResultsSog->FocusResult(ResultValue(otherSog)));
    EXPECT_EQ(position->CurrentResultSog(), otherSog);
    EXPECT_EQ(position->Schrauben().FLaengeSog, otherSog->Article->GUID());
    EXPECT_EQ(codes, (Codes{model::ccShowResult}));

    // A group row picks nothing.
    codes.clear();
    dialog->grdResults->setCurrentIndex(dialog->grdResults->model()->index(0, app::gcLength));
    EXPECT_EQ(position->CurrentResultSchub(), other);
    EXPECT_TRUE(codes.empty());
}

// A group of results of one screw and article per grid, with the utilisations of the fastener and
// the counts given; a null count stands for an implausible result.
class ADMultipleResultFixture : public ADMultipleResult
{
protected:
    struct Given
    {
        double fastener;
        std::int32_t count;
        bool plausible;
    };

    void fill(const std::vector<Given>& aRows)
    {
        const model::TScrew* screw = position->CurrentResultSchub()->Screw;
        const model::TScrewArticle* article = position->CurrentResultSchub()->Article;
        position->ClearResults();
        const auto set = [](auto& r, const Given& g) {
            r.IsPlausible = g.plausible;
            r.MaxAuslastungHolz = 50;
            r.MaxAuslastungSchrauben = g.fastener;
            r.AnzahlSchraubenGesamt = g.count;
        };
        for (const Given& g : aRows) {
            set(*position->ResultListSchub().NewResult(screw, article), g);
            set(*position->ResultListSog().NewResult(screw, article), g);
        }
        length = QStringLiteral("%1 mm ").arg(article->Length(), 0, 'f', 0);
    }

    QString length;
};

TEST_F(ADMultipleResultFixture, BothGridsSortAndFilterByTheSameRules)
{
    // 130 % and 100.4 % not fulfilled, a plausible result whose count is not computable (a spacing
    // of 0), an implausible one.
    fill({{12.0, 4, true},
          {130.0, 9, true},
          {99.5, 6, true},
          {55.0, model::cAnzahlNichtBerechenbar, true},
          {100.4, 8, true},
          {80.0, 5, true},
          {70.0, 3, false}});
    app::TdmBranding::SetScrewFilter(false);
    open();
    const QString l = length;
    const auto row = [&l](const char* aTimber, const char* aFastener, const char* aCount) {
        return QStringLiteral("%1||%2|%3|%4").arg(l, aTimber, aFastener, aCount);
    };
    // The fasteners ascending: 0 to 100 % from the highest, then above 100 % from the lowest, then
    // the empty ones.
    dialog->grdResultsSog->SortByColumn(app::gcProofScrews, Qt::AscendingOrder);
    EXPECT_EQ(resultRows(*dialog->grdResultsSog),
              (QStringList{row("-", "99.5 %", "6"), row("-", "80.0 %", "5"), row("-", "55.0 %", "-"),
                           row("-", "12.0 %", "4"), row("-", "100.4 %", "8"), row("-", "130.0 %", "9"),
                           row("-", "-", "-")}));
    // The counts: a count that is not computable sorts with the empty ones, in either grid.
    for (TMultipleResultGrid* grid : {dialog->grdResults, dialog->grdResultsSog}) {
        grid->SortByColumn(app::gcCount, Qt::AscendingOrder);
        QStringList counts;
        for (const QString& r : resultRows(*grid))
            counts << r.section('|', 4, 4);
        EXPECT_EQ(counts, (QStringList{"9", "8", "6", "5", "4", "-", "-"}))
            << grid->objectName().toStdString();
    }
    // The shear grid shows the members' utilisation, the suction grid never.
    EXPECT_EQ(resultRows(*dialog->grdResults).first().section('|', 2, 2), "50.0 %");

    // The filter hides the rows without a count in both grids, and is stored.
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QCheckBox& filter = *dialog->chkFilter;
    QTest::mouseClick(&filter, Qt::LeftButton, {}, QPoint(8, filter.height() / 2));
    EXPECT_TRUE(app::TdmBranding::GetScrewFilter());
    EXPECT_EQ(resultRows(*dialog->grdResults).size(), 5);
    EXPECT_EQ(resultRows(*dialog->grdResultsSog).size(), 5);
    QTest::mouseClick(&filter, Qt::LeftButton, {}, QPoint(8, filter.height() / 2));
    EXPECT_FALSE(app::TdmBranding::GetScrewFilter());
    EXPECT_EQ(resultRows(*dialog->grdResultsSog).size(), 7);
}

TEST_F(ADMultipleResultFixture, TheStoredFilterHidesImplausibleRowsOnOpening)
{
    fill({{12.0, 4, true}, {70.0, 3, false}});
    app::TdmBranding::SetScrewFilter(true);
    open();
    EXPECT_TRUE(dialog->chkFilter->isChecked());
    EXPECT_EQ(resultRows(*dialog->grdResults), (QStringList{length + "||50.0 %|12.0 %|4"}));
    EXPECT_EQ(resultRows(*dialog->grdResultsSog), (QStringList{length + "||-|12.0 %|4"}));
}

TEST_F(ADNailMultipleResult, TheNailDialogNamesNailsAndStoresThePickedNail)
{
    open();
    EXPECT_EQ(dialog->lblSchubschrauben->text(), "Schubnägel");
    EXPECT_EQ(dialog->lblSogschrauben->text(), "Sognägel");
    for (TMultipleResultGrid* grid : {dialog->grdResults, dialog->grdResultsSog}) {
        // The captions as given (a narrow grid shows them on two lines).
        EXPECT_EQ(grid->Caption(app::gcProofScrews), "Nachweise Nägel");
        EXPECT_EQ(grid->Caption(app::gcCount), "Anzahl Nägel");
    }
    EXPECT_EQ(dialog->grdResults->FocusedResult(), ResultValue(position->CurrentResultSchub()));
    const QString name = app::TdmBranding::GetNailNameMultipleResult(*position->CurrentResultSchub()->Nail);
    EXPECT_EQ(dialog->grdResults->VisibleRows().first(), name + "||||");

    auto* other = AnotherResult(position->ResultListSog(), position->CurrentResultSog());
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(dialog->grdResultsSog->FocusResult(ResultValue(other)));
    EXPECT_EQ(position->CurrentResultSog(), other);
    EXPECT_EQ(position->Nails().FTypSog, other->Nail->GUID());
    EXPECT_EQ(position->Nails().FLaengeSog, other->Article->GUID());
    EXPECT_EQ(codes, (Codes{model::ccShowResult}));
}

} // namespace
} // namespace modules::onrafter::testing
