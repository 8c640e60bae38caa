// The screws page on real widgets with the project's change queue recorded: the screws offered with
// their pictures, the lengths of the chosen screw, the fixes, the spacing grid and the screw-layout
// dimensions of the drawing.
#include "app/widgets/image_combo_box.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/document/universal_cad_list.h"
#include "core/objectstore/number_list.h"
#include "model/common_utils.h"
#include "model/positions/control_tags.h"
#include "model/shared_folders.h"
#include "modules/strengthening/forms/ba_schrauben_form.h"
#include "modules/strengthening/forms/tests/ba_page_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

#include <set>

namespace modules::strengthening::testing {
namespace {

using namespace model::ba;

using BASchraubenPage = BAPageTest<TfrmBASchrauben>;

// Whether the picture shows anything.
bool Drawn(const QPixmap& aPicture)
{
    // Scans every pixel for a nonzero alpha, so a fully transparent pixmap counts as nothing
    // drawn.
    const QImage image = aPicture.toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

// The article of the screw of that length (mm); the test fails without it.
const model::TScrewArticle* article(const model::TScrew& aScrew, double aLength)
{
    // The screw GUID is compared ignoring ASCII case, and the length must match exactly; throwing
    // makes the test fail instead of passing a null article onward.
    for (const model::TScrewArticle* a : *model::dmSkarvel->ScrewArticleList())
        if (model::SameTextIgnoringAsciiCase(a->GUIDScrew(), aScrew.GUID()) && a->Length() == aLength)
            return a;
    throw std::logic_error("no such article in the catalogue");
}

TEST_F(BASchraubenPage, TheScrewsForBeamStrengtheningAreOfferedWithTheirPictures)
{
    const app::TImageComboBox& list = *page->icbSchraubenTyp();
    QStringList expected;
    // The expected list keeps the catalogue's order, taking each screw marked SuitableBA, and
    // compares entries by GUID.
    for (const model::TScrew* screw : *model::dmSkarvel->ScrewList())
        if (screw->SuitableBA())
            expected << screw->GUID();
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_EQ(list.count(), expected.size());
    for (int i = 0; i < list.count(); ++i) {
        EXPECT_EQ(list.Value(i).toString(), expected[i]) << i;
        // Two line breaks mean every description has three lines.
        EXPECT_EQ(list.Description(i).count('\n'), 2) << i;
        EXPECT_TRUE(Drawn(list.itemData(i, Qt::DecorationRole).value<QPixmap>())) << i;
    }
    // Nothing chosen yet: no selection, both fixes off, the lists locked.
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_FALSE(list.isEnabled());
    EXPECT_FALSE(page->chkSchraubenLaenge()->isEnabled());
    EXPECT_FALSE(page->cmbSchraubenLaenge()->isEnabled());
}

TEST(BAScrewListPicture, OnlyAPlainPngNameInTheImagesFolderCounts)
{
    // Whatever the name, the picture must come back at the requested size, so only whether
    // anything is drawn tells the rows apart.
    const QSize size = TBASchraubenEditors::cPictureSize;
    const struct
    {
        QString name;
        bool drawn;
    } rows[] = {
        {"VYX-FT-8.png", true},
        {"", false},
        {"VYX-FT-8", false},
        {"missing.png", false},
        {"../images/VYX-FT-8.png", false},
        {model::GetImagesFolder() + "VYX-FT-8.png", false},
        {"images\\VYX-FT-8.png", false},
    };
    // Only the plain file name with its extension is drawn; the empty name, a missing extension,
    // an unknown file, relative, absolute and backslash paths must all give a blank picture.
    for (const auto& row : rows) {
        const QPixmap picture = ScrewListPicture(row.name, size);
        EXPECT_EQ(picture.size(), size) << row.name.toStdString();
        EXPECT_EQ(Drawn(picture), row.drawn) << row.name.toStdString();
    }
}

TEST_F(BASchraubenPage, FixingALengthThenFreeingTheTypeDropsTheLengthFix)
{
    const model::TScrew& ft8 = screw("VYX FT", 8);
    position->Schrauben().FTyp = ft8.GUID();
    position->Schrauben().FLaenge = article(ft8, 200)->GUID();
    // Queueing ccShowResult makes the page reload the type and length that were written straight
    // into the position.
    queue(model::ccShowResult);
    EXPECT_EQ(page->icbSchraubenTyp()->Value(page->icbSchraubenTyp()->currentIndex()), ft8.GUID());
    EXPECT_EQ(page->cmbSchraubenLaenge()->currentText(), "200 mm");

    codes.clear();
    page->chkSchraubenTyp()->click();
    EXPECT_EQ(codes, (Codes{tagIsUserTyp, 10, 11}));
    EXPECT_TRUE(page->icbSchraubenTyp()->isEnabled());
    EXPECT_TRUE(page->chkSchraubenLaenge()->isEnabled());
    // Freeing the type enables the length fix but keeps the length box locked until that fix is
    // checked as well.
    EXPECT_FALSE(page->cmbSchraubenLaenge()->isEnabled());

    codes.clear();
    page->chkSchraubenLaenge()->click();
    EXPECT_EQ(codes, (Codes{tagIsUserLaenge, 10, 11}));
    EXPECT_TRUE(position->Schrauben().FIsUserLaenge);
    EXPECT_TRUE(page->cmbSchraubenLaenge()->isEnabled());
    codes.clear();
    page->cmbSchraubenLaenge()->setCurrentIndex(page->cmbSchraubenLaenge()->findText("300 mm"));
    EXPECT_EQ(codes, (Codes{tagLaenge, 10, 11}));
    EXPECT_EQ(position->Schrauben().FLaenge, article(ft8, 300)->GUID());

    codes.clear();
    // Unchecking the type fix clears the length fix with it, and both length controls are locked
    // again.
    page->chkSchraubenTyp()->click();
    EXPECT_EQ(codes, (Codes{tagIsUserTyp, 10, 11}));
    EXPECT_FALSE(position->Schrauben().FIsUserTyp);
    EXPECT_FALSE(position->Schrauben().FIsUserLaenge);
    EXPECT_FALSE(page->chkSchraubenLaenge()->isChecked());
    EXPECT_FALSE(page->chkSchraubenLaenge()->isEnabled());
    EXPECT_FALSE(page->cmbSchraubenLaenge()->isEnabled());
}

TEST_F(BASchraubenPage, AnotherScrewWithoutTheStoredArticleTakesItsFirstLength)
{
    const model::TScrew& ft8 = screw("VYX FT", 8);
    const model::TScrew& ft6 = screw("VYX FT", 6);
    model::TBASchrauben& s = position->Schrauben();
    s.FIsUserTyp = true;
    s.FIsUserLaenge = true;
    s.FTyp = ft8.GUID();
    s.FLaenge = article(ft8, 200)->GUID();
    // InitEditors and UpdateVisibilities rebuild the page from the position directly, without
    // queueing a change.
    page->InitEditors();
    page->UpdateVisibilities();

    app::TImageComboBox& types = *page->icbSchraubenTyp();
    codes.clear();
    // FT 6 has no 200 mm article of FT 8, so the length fix is dropped and the first of FT 6's 15
    // lengths, 60 mm, is taken.
    types.setCurrentIndex(types.IndexOfValue(ft6.GUID()));
    EXPECT_EQ(codes, (Codes{tagTyp, 10, 11}));
    EXPECT_EQ(s.FTyp, ft6.GUID());
    // The length fix belonged to the other screw.
    EXPECT_FALSE(s.FIsUserLaenge);
    EXPECT_EQ(s.FLaenge, article(ft6, 60)->GUID());
    EXPECT_EQ(page->cmbSchraubenLaenge()->currentText(), "60 mm");
    EXPECT_EQ(page->cmbSchraubenLaenge()->count(), 15);

    // A stored article of another screw gives way silently when the list is built.
    project().SetChanged(false);
    s.FLaenge = article(ft8, 200)->GUID();
    codes.clear();
    // Rebuilding the list with an article of another screw replaces it quietly: no code is queued
    // and the project stays unchanged.
    page->InitEditors();
    EXPECT_EQ(s.FLaenge, article(ft6, 60)->GUID());
    EXPECT_TRUE(codes.empty());
    EXPECT_FALSE(project().Changed());
}

TEST_F(BASchraubenPage, TheSpacingGridShowsTheCurrentResultsPairs)
{
    const model::TScrew& ft8 = screw("VYX FT", 8);
    // Replaces the results with a single FT 8 result of the given number of rows and middle-area
    // screw count, makes it current, and has the page show it.
    const auto result = [&](int aRows, int aMiddle) {
        position->ClearResults();
        TBAResult& r = *position->ResultList().NewResult(&ft8, article(ft8, 300));
        r.AnzahlSchraubenreihen = aRows;
        r.AnzahlSchraubenBereich = {4, aMiddle};
        r.Abstand_a_E90_VT = 60;
        r.Abstand_a_S90_VT = 40;
        r.Montagemass_a_MD = 80;
        r.Abstand_a_S0 = {150, 400};
        position->SetCurrentResult(&r);
        queue(model::ccShowResult);
    };
    const auto rows = [this] {
        QStringList texts;
        for (int i = 0; i < page->Abstaende()->count(); ++i)
            texts << page->Abstaende()->item(i)->text();
        return texts;
    };
    // With one row and no middle-area screws, the perpendicular screw spacing and the middle-area
    // spacing are left out; with two rows and 3 middle screws, both appear. Every value carries a
    // trailing space after "mm".
    result(1, 0);
    EXPECT_EQ(rows(), (QStringList{"Edge distance perpendicular to fibre direction", "60 mm ",
                                   "Installation dimension", "80 mm ",
                                   "Screw distance in fibre direction (Support area)", "150 mm "}));
    result(2, 3);
    EXPECT_EQ(rows(), (QStringList{"Edge distance perpendicular to fibre direction", "60 mm ",
                                   "Screw distance perpendicular to fibre direction", "40 mm ",
                                   "Installation dimension", "80 mm ",
                                   "Screw distance in fibre direction (Support area)", "150 mm ",
                                   "Screw distance in fibre direction (Middle area)", "400 mm "}));

    // Without a result the old spacings are not shown.
    position->ClearResults();
    // Once the results are cleared, reshowing must empty the grid rather than keep the old
    // spacings.
    queue(model::ccShowResult);
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(BASchraubenPage, AClickOnAScrewLayoutDimensionClearsTheHighlight)
{
    const model::TScrew& ft8 = screw("VYX FT", 8);
    TBAResult& r = *position->ResultList().NewResult(&ft8, article(ft8, 300));
    r.AnzahlSchraubenreihen = 2;
    r.AnzahlSchraubenBereich = {4, 3};
    r.Abstand_a_E90_VT = 30;
    r.Abstand_a_S90_VT = 60;
    r.Montagemass_a_MD = 80;
    r.Abstand_a_S0 = {150, 400};
    r.AnzahlSchrauben = 28;
    position->SetCurrentResult(&r);
    const auto highlighted = [this] {
        return !graphic->Document()->Fang()->SelectedConstr().Items().empty();
    };
    std::set<int> seen;
    for (const TBAGraphicView view : {gv2DSeite, gv2DVorn}) {
        // Choosing the screws input and changing the view rebuilds the scene, so the dimension
        // objects can be looked up by their sort order afterwards.
        graphic->SetGraphicInput(giSchrauben);
        graphic->ChangeView(view);
        for (int id = TBAGraphic::idMontagemass; id <= TBAGraphic::idAbstandReihen; ++id) {
            cad::TUniversalCADObject* c = graphic->Document()->Floors()->SearchObjectBySortOrder(id, false);
            if (c == nullptr)
                continue; // drawn in the other view
            seen.insert(id);
            // HighLight fills the document's selected construction, and passing that object to
            // CadSelected must empty it again.
            graphic->HighLight(id);
            ASSERT_TRUE(highlighted()) << id;
            page->CadSelected(c);
            EXPECT_FALSE(highlighted()) << id;
        }
    }
    // Across the side and front views, each of the five ids in the range must be found at least
    // once.
    EXPECT_EQ(seen.size(), 5u);
}

} // namespace
} // namespace modules::strengthening::testing
