// Dimensions and leaders with real glyph metrics: the text width that decides the fit, and the
// pictures. Liberation Sans: a digit advances 1139 of the 2288 units of the cell height.
#include "cad/annotations/dimension_aligned.h"
#include "cad/annotations/dimension_linear.h"
#include "cad/annotations/leader.h"
#include "cad/document/cad_dimstyle.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/line.h"
#include "cad/entities/tests/entity_scene.h"
#include "cad/entities/text.h"
#include "cad/tests/gl_test_context.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace cad {
namespace {

using test::EntityScene;
using test::GLTest;
using test::MatchesGolden;

constexpr double cDigit = 1139.0 / 2288;

class Annotations : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        doc.New(true);
        doc.SetCurrentColIndex(5); // blue
        SetDimensionLocale(QLocale::c());
    }
    void TearDown() override
    {
        SetDimensionLocale(QLocale());
        GLTest::TearDown();
    }

    static TMText_* text(const TDimension_& d)
    {
        for (const auto& e : *d.Block()->EntityList())
            if (auto* t = dynamic_cast<TMText_*>(e.get()))
                return t;
        return nullptr;
    }

    QImage picture(TCAD_EntityList& list)
    {
        EntityScene s;
        s.lists.push_back({&list, sdLayer});
        return render(s.buffer, 400, 200);
    }

    TCAD_Document doc;
};

TEST_F(Annotations, TextWidthDecidesTheFit)
{
    TCAD_EntityList list(&doc, eltStandard);
    // "100" at 2.5: the first line's width times 1.25.
    TDimensionLinear_* wide = list.AddDimensionLinear({0, 0, 0}, {100, 0, 0}, {100, -20, 0});
    wide->BuildDimension();
    ASSERT_NE(text(*wide), nullptr);
    EXPECT_NEAR(TDimension_::FirstLineWidth(*text(*wide)), 1.25 * 3 * cDigit * 2.5, 1e-6);
    EXPECT_NEAR(text(*wide)->P1().x, 50, 1e-9);

    // "2": T = 1.25 x 2.5 x 1139 / 2288 = 1.556; 2 < 2 x 0.625 + T and 2 < 2 x 0.625 + 5, so
    // text and arrows go outside; the text stands beyond the second end by
    // T / 2 + |DIMGAP + 2 x DIMASZ|.
    TDimensionLinear_* narrow = list.AddDimensionLinear({0, 0, 0}, {2, 0, 0}, {2, -10, 0});
    narrow->BuildDimension();
    const double T = 1.25 * cDigit * 2.5;
    EXPECT_NEAR(text(*narrow)->P1().x, 2 + T / 2 + 5.625, 1e-6);
    // "4" (4 > 2 x 0.625 + T) keeps its text inside, the arrows go out.
    TDimensionLinear_* medium = list.AddDimensionLinear({0, 0, 0}, {4, 0, 0}, {4, -10, 0});
    medium->BuildDimension();
    EXPECT_NEAR(text(*medium)->P1().x, 2, 1e-9);
    EXPECT_NEAR(text(*narrow)->P1().y, -10 + 1.875, 1e-9);
}

TEST_F(Annotations, LinearDimensionPicture)
{
    doc.Globals()->Dimstyle().SetDIMSCALE(2);
    TCAD_EntityList list(&doc, eltStandard);
    list.AddLine(1, 1, 0, cZAxis, 0, {-30, 10, 0}, {30, 10, 0});
    list.AddDimensionLinear({-30, 10, 0}, {30, 10, 0}, {30, -8, 0});
    // A short one: text and arrows outside.
    list.AddDimensionLinear({-40, 18, 0}, {-36, 18, 0}, {-36, 14, 0});
    EXPECT_TRUE(MatchesGolden(picture(list), "annotations/tests/golden/linear_dimension.png"));
}

TEST_F(Annotations, AlignedDimensionPicture)
{
    doc.Globals()->Dimstyle().SetDIMSCALE(2);
    doc.Globals()->Dimstyle().SetDIMGAP(-0.625); // framed text
    TCAD_EntityList list(&doc, eltStandard);
    list.AddLine(1, 1, 0, cZAxis, 0, {-30, -15, 0}, {15, 15, 0});
    list.AddDimensionAligned({-30, -15, 0}, {15, 15, 0}, {9.45, 23.32, 0}, QString(), "a = <> mm");
    EXPECT_TRUE(MatchesGolden(picture(list), "annotations/tests/golden/aligned_dimension.png"));
}

TEST_F(Annotations, LeaderWithHookAndTextPicture)
{
    TCAD_EntityList list(&doc, eltStandard);
    const QString label = "Schraube 8 x 200";
    TLeader_* l = list.AddLeader({{-35, -15, 0}, {-15, 0, 0}, {-5, 10, 0}});
    l->SetHasHookLine(1);
    l->SetAnnotationHandle("1F");
    TMText_* t = list.AddMText(1, 1, 0, cZAxis, 0, 0, {0, 0, 0}, {}, label, "", 5, 0, 0, 0, 1, 0, 7, 0, 1);
    // The hook starts one path offset (2.5) back from the last point, the segment being steep, and
    // runs the arrow size, the gap and the text's width along X: the text stands on it.
    t->ForceRebuildExtents();
    const double width = t->MaxExtent().x - t->MinExtent().x;
    l->SetAnnowidth(width);
    t->SetP1({-5 - 2.5 + 2.5 + 0.625, 10 + 0.625, 0});
    // A spline leader beside it.
    TLeader_* curved = list.AddLeader({{20, -20, 0}, {25, -5, 0}, {40, 0, 0}});
    curved->SetPathType(1);
    EXPECT_TRUE(MatchesGolden(picture(list), "annotations/tests/golden/leader_hook_text.png"));
}

} // namespace
} // namespace cad
