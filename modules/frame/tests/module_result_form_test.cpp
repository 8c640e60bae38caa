// The result panel: utilisations with their verdicts in the user's locale, count and fastener by the
// branding formats, the columns of each module, the screen tips and a position without a result.
#include "modules/frame/module_result_form.h"

#include "app/frame/multiple_result_grid.h"
#include "app/tests/gui_fixture.h"
#include "app/tests/scoped_locale.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/nail_list.h"
#include "model/catalogue/screw.h"
#include "model/catalogue/screw_list.h"
#include "model/dm_skarvel.h"
#include "modules/frame/result_view.h"

#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QToolTip>

#include <limits>
#include <optional>

namespace modules::frame {
namespace {

// Each test builds a panel with create, feeds it TResultView values made by hand and reads the
// labels back by object name; the expected texts are built from the first screw article of the
// shipped catalogue and its screw, not from fixed strings.
class ResultPanel : public app::testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // The user's locale, which the branding's formats take from the store.
        userLocale.emplace(app::testing::GermanLocale());
        // A screw of the shipped catalogue with one of its articles.
        article = model::dmSkarvel->ScrewArticleList()->GetItem(0);
        // A fatal failure in SetUp skips the test body, so the tests use article and screw without
        // checking them again.
        ASSERT_NE(article, nullptr);
        // The screw is looked up by the GUID its article carries, so the two always belong
        // together.
        screw = model::dmSkarvel->ScrewList()->GetScrew(article->GUIDScrew());
        ASSERT_NE(screw, nullptr);
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: first the panel, then the locale, then the
        // base fixture.
        panel.reset();
        userLocale.reset();
        FrameTest::TearDown();
    }

    void create(const TResultPanelValues& aValues)
    {
        // A test may call create more than once; assigning to panel destroys the previous panel
        // before the new one is used.
        panel = app::TfrmCustom::Create<TfrmModuleResult>(aValues);
        panel->resize(325, 70);
        panel->Init();
        panel->show();
        // Labels, pixmaps and tips are only read once the window has been exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    }

    // Returns nullptr when the panel has no child of that name, which the tests use to check that
    // a column is absent; text dereferences the result, so it is only used on labels that must
    // exist.
    QLabel* label(const char* aName) const { return panel->findChild<QLabel*>(QLatin1String(aName)); }
    QString text(const char* aName) const { return label(aName)->text(); }
    // 0 for the tick, 1 for the cross.
    int icon(const char* aName) const
    {
        // The shown pixmap is compared as an image with ResultImage(0) and ResultImage(1); an
        // empty pixmap or any other picture gives -1.
        const QImage shown = label(aName)->pixmap().toImage();
        for (int index : {0, 1})
            if (shown == app::ResultImage(index).toImage())
                return index;
        return -1;
    }
    // "Ø 8,0 x 160 mm ": outer thread diameter and article length in the German locale.
    QString screwSize() const
    {
        // QLocale() is the default locale, so these expected numbers follow the locale that
        // userLocale installed. The diameter gets one decimal and the length none.
        return QString::fromUtf8("Ø %1 x %2 mm ")
            .arg(QLocale().toString(screw->DiameterOuterThread(), 'f', 1))
            .arg(QLocale().toString(article->Length(), 'f', 0));
    }

    // Only the two utilisations and their verdicts vary; plausibility, the count of 12 and the
    // fixture's screw and article are the same in every view.
    TResultView notch(double aHolz, bool aHolzOK, double aSchrauben, bool aSchraubenOK) const
    {
        TResultView view;
        view.IsPlausible = true;
        view.MaxAuslastungHolz = aHolz;
        view.MaxAuslastungHolzOK = aHolzOK;
        view.MaxAuslastungSchrauben = aSchrauben;
        view.MaxAuslastungSchraubenOK = aSchraubenOK;
        view.Anzahl = 12;
        view.Screw = screw;
        view.ScrewArticle = article;
        return view;
    }

    std::optional<app::testing::ScopedUserLocale> userLocale;
    const model::TScrewArticle* article = nullptr;
    const model::TScrew* screw = nullptr;
    std::unique_ptr<TfrmModuleResult> panel;
};

TEST_F(ResultPanel, ShowsUtilisationsWithTheirVerdictsCountAndSize)
{
    create({.MembersColumn = true});
    // 87.24 is shown with one decimal as "87,2 %", with the German decimal comma. Here each icon
    // matches its verdict flag: true gives the tick (0) and false the cross (1).
    const TResultView view = notch(87.24, true, 103.0, false);
    panel->UpdateResult(&view);
    EXPECT_EQ(text("lblHolzAuslastung"), "87,2 %");
    EXPECT_EQ(icon("imgHolz"), 0);
    EXPECT_EQ(text("lblSchraubenAuslastung"), "103,0 %");
    EXPECT_EQ(icon("imgSchrauben"), 1);
    EXPECT_EQ(text("lblResultTyp"), "12 x " + screw->Name());
    EXPECT_EQ(text("lblResultAnzahl"), screwSize());
}

TEST_F(ResultPanel, AnImplausibleResultShowsDashesAndCrossesYetItsCountAndSize)
{
    create({.MembersColumn = true});
    TResultView view = notch(20, true, 30, true);
    // Both verdicts are OK, but the view is made implausible afterwards, so the dashes and crosses
    // below come from IsPlausible alone. The count and size still show.
    view.IsPlausible = false;
    panel->UpdateResult(&view);
    for (const char* utilisation : {"lblHolzAuslastung", "lblSchraubenAuslastung"})
        EXPECT_EQ(text(utilisation), "-");
    EXPECT_EQ(icon("imgHolz"), 1);
    EXPECT_EQ(icon("imgSchrauben"), 1);
    EXPECT_EQ(text("lblResultTyp"), "12 x " + screw->Name());
    EXPECT_EQ(text("lblResultAnzahl"), screwSize());
}

TEST_F(ResultPanel, AUtilisationThatIsNotANumberNeverHolds)
{
    create({.MembersColumn = true});
    // A NaN utilisation whose verdict flag says OK still gives a dash and a cross, while the other
    // column keeps its value and tick.
    const TResultView view = notch(std::numeric_limits<double>::quiet_NaN(), true, 40, true);
    panel->UpdateResult(&view);
    EXPECT_EQ(text("lblHolzAuslastung"), "-");
    EXPECT_EQ(icon("imgHolz"), 1);
    EXPECT_EQ(text("lblSchraubenAuslastung"), "40,0 %");
    EXPECT_EQ(icon("imgSchrauben"), 0);
}

TEST_F(ResultPanel, WithoutACurrentResultADashAndACrossAndNoCountOrSize)
{
    create({.MembersColumn = true});
    const TResultView view = notch(50, true, 50, true);
    // A real result is shown first, so the nullptr call has to clear texts that were set, not
    // merely leave the labels empty from creation.
    panel->UpdateResult(&view);
    panel->UpdateResult(nullptr);
    EXPECT_EQ(text("lblHolzAuslastung"), "-");
    EXPECT_EQ(text("lblSchraubenAuslastung"), "-");
    EXPECT_EQ(icon("imgHolz"), 1);
    EXPECT_EQ(icon("imgSchrauben"), 1);
    EXPECT_EQ(text("lblResultTyp"), "");
    EXPECT_EQ(text("lblResultAnzahl"), "");
}

TEST_F(ResultPanel, ColumnsHeadersAndFontsOfEachModule)
{
    // Notch reinforcement: three columns, headers bold in the accent colour.
    create({.MembersColumn = true});
    EXPECT_EQ(text("lblHolzHeader"), "Bauteile");
    EXPECT_EQ(text("lblSchraubenHeader"), "Schrauben");
    EXPECT_EQ(text("lblResultHeader"), "Ergebnis");
    for (const char* header : {"lblHolzHeader", "lblSchraubenHeader", "lblResultHeader"}) {
        EXPECT_TRUE(label(header)->font().bold());
        EXPECT_EQ(label(header)->palette().color(QPalette::WindowText), QColor(38, 125, 212));
    }
    EXPECT_FALSE(label("lblResultTyp")->font().bold());
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(129, 178, 234));
    // The result column at the right edge.
    EXPECT_GT(label("lblResultHeader")->x(), label("lblSchraubenHeader")->x());
    EXPECT_GT(label("lblSchraubenHeader")->x(), label("lblHolzHeader")->x());

    // Support reinforcement and the main and secondary beam: no members column, its tip loaded.
    create({});
    EXPECT_EQ(label("lblHolzHeader"), nullptr);
    EXPECT_EQ(label("imgHolz"), nullptr);
    EXPECT_TRUE(panel->ScreenTipHolz().contains("Auslastung Bauteile"));

    // The nailed general connection: "Verbindungsmittel", bold results, the nail and its article.
    create({.BoldResults = true, .SchraubenHeaderTextId = 20001047});
    EXPECT_EQ(text("lblSchraubenHeader"), "Verbindungsmittel");
    for (const char* result : {"lblSchraubenAuslastung", "lblResultTyp", "lblResultAnzahl"})
        EXPECT_TRUE(label(result)->font().bold()) << result;
    const model::TNailArticle* nailArticle = model::dmSkarvel->NailArticleList()->GetItem(0);
    ASSERT_NE(nailArticle, nullptr);
    const model::TNail* nail = nullptr;
    // The nail is found by scanning the whole list for the article's GUID; if several match, the
    // last one is kept.
    for (const model::TNail* candidate : *model::dmSkarvel->NailList())
        if (candidate->GUID() == nailArticle->GUIDNail())
            nail = candidate;
    ASSERT_NE(nail, nullptr);
    TResultView view;
    view.IsPlausible = true;
    view.MaxAuslastungSchrauben = 99.96;
    view.MaxAuslastungSchraubenOK = true;
    view.Anzahl = 36;
    view.Nail = nail;
    view.NailArticle = nailArticle;
    panel->UpdateResult(&view);
    // 99.96 with one decimal rounds up to "100,0 %", so the panel rounds and does not truncate.
    EXPECT_EQ(text("lblSchraubenAuslastung"), "100,0 %");
    EXPECT_EQ(text("lblResultTyp"), "36 x " + nail->Name());
    // For a nail the size uses the thread diameter, not the outer thread diameter used for screws.
    EXPECT_EQ(text("lblResultAnzahl"), QString::fromUtf8("Ø %1 x %2 mm ")
                                           .arg(QLocale().toString(nail->DiameterThread(), 'f', 1))
                                           .arg(QLocale().toString(nailArticle->Length(), 'f', 0)));
}

TEST_F(ResultPanel, EachControlOfAColumnShowsItsScreenTip)
{
    create({.MembersColumn = true});
    // The header, value and icon of one column all share one tip, so each control is paired with
    // its column's heading.
    const struct
    {
        const char* control;
        const char* heading;
    } rows[] = {
        {"lblHolzHeader", "Auslastung Bauteile"},
        {"lblHolzAuslastung", "Auslastung Bauteile"},
        {"imgHolz", "Auslastung Bauteile"},
        {"lblSchraubenHeader", "Auslastung Schrauben"},
        {"lblSchraubenAuslastung", "Auslastung Schrauben"},
        {"imgSchrauben", "Auslastung Schrauben"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.control);
        QLabel* control = label(row.control);
        // A tooltip help event at (2,2) inside the control, with the matching global position, as
        // hovering the mouse there would send.
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(control, &help);
        // The tip can become visible only after event processing, so the test polls for it instead
        // of checking at once.
        ASSERT_TRUE(app::testing::WaitFor([] { return QToolTip::isVisible(); }));
        EXPECT_TRUE(QToolTip::text().contains(QLatin1String(row.heading)));
        EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("maximale Auslastung aller")));
        QToolTip::hideText();
        // Waiting until the tip is hidden keeps the next row from passing on the tip that is still
        // showing from this one.
        ASSERT_TRUE(app::testing::WaitFor([] { return !QToolTip::isVisible(); }));
    }
    // The result column has no tip.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), label("lblResultTyp")->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(label("lblResultTyp"), &help);
    // There is nothing to wait for when no tip should appear, so a fixed 100 ms gives a tip time
    // to show before the test checks that none did.
    QTest::qWait(100);
    EXPECT_FALSE(QToolTip::isVisible());
}

} // namespace
} // namespace modules::frame
