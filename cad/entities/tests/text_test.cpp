// Tests of the text entities without fonts: factories and kinds, attribute values, change rules,
// snapping and selection points, and the texts of complex line types. Layout with glyph metrics
// is tested in text_gltest.cpp, where the fonts are there.
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_ltype.h"
#include "cad/document/cad_style.h"
#include "cad/entities/attrib.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/line.h"
#include "cad/entities/tests/screen_maps.h"
#include "cad/entities/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace cad {
namespace {

using test::ScreenXY;

class Texts : public ::testing::Test
{
protected:
    void SetUp() override { doc.New(true); }

    TText_* addText(const QString& text, const TPoint3D& p1, const TPoint3D& align = {},
                    const TPoint3D& extrusion = cZAxis)
    {
        return list.AddText(1, 1, 0, extrusion, 0, 0, p1, align, text, "", 2.5, 0, 0, 0, 0, 0);
    }
    TMText_* addMText(const QString& text, const TPoint3D& p1, const TPoint3D& align = {},
                      double rotation = 0)
    {
        return list.AddMText(1, 1, 0, cZAxis, 0, rotation, p1, align, text, "", 2.5, 0, 0, 0, 1, 0, 1, 0, 1);
    }
    TFangContextInfo context(std::uint8_t width = 6)
    {
        TFangContextInfo fci;
        fci.map_fn = ScreenXY;
        fci.Fangrectwidth = width;
        return fci;
    }

    TCAD_Document doc;
    TCAD_EntityList list{&doc, eltStandard};
};

TEST_F(Texts, FactoriesAndKinds)
{
    EXPECT_EQ(addText("", {1, 2, 0}), nullptr);
    EXPECT_EQ(list.Count(), 0);
    TText_* t = addText("ab", {1, 2, 0});
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->EntityKind(), 5);
    EXPECT_EQ(t->Align_pt(), TPoint3D({1, 2, 0})); // a zero alignment point is the insertion point

    TMText_* m = addMText("", {0, 0, 0});
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(list.Count(), 2);
    ASSERT_EQ(m->DecodedText().Count(), 1); // one empty line
    EXPECT_EQ(m->DecodedText().GetItem(0)->Count(), 0);

    struct KindCase
    {
        std::uint8_t kind;
        int sortOrder;
    };
    for (const KindCase& c : {KindCase{5, 40}, KindCase{6, 3}, KindCase{7, 2}, KindCase{17, 41}}) {
        TCAD_Entity* e = list.NewItem(c.kind);
        ASSERT_NE(e, nullptr) << int(c.kind);
        EXPECT_EQ(e->SortOrder(), c.sortOrder) << int(c.kind);
    }
    EXPECT_NE(dynamic_cast<TAttdef_*>(list.GetItem(4)), nullptr);
    EXPECT_NE(dynamic_cast<TMText_*>(list.GetItem(5)), nullptr);
}

TEST_F(Texts, AttributeValues)
{
    TAttrib_* a = list.AddAttrib(1, 1, 0, cZAxis, 0, std::numbers::pi / 2, {1, 1, 0}, {}, "120", "LENGTH", "",
                                 2.5, 0, 0, 1, 0, 0, 2, 3);
    EXPECT_NEAR(a->Angle(), 90, 1e-12);
    EXPECT_EQ(a->Flag73(), 3); // the vertical alignment comes from Flag74: top
    EXPECT_EQ(a->Flag74(), 3);
    EXPECT_EQ(a->TagStr(), "LENGTH");
    EXPECT_EQ(a->AttribFlag(), 1);

    int changes = 0;
    list.SetOnChange([&](const void*) { ++changes; });
    a->SetInsertRotation(0);
    a->SetTagStr("LENGTH");
    EXPECT_EQ(changes, 0);
    a->SetInsertRotation(0.5);
    EXPECT_GT(changes, 0);

    TAttdef_* d = list.AddAttdef(1, 1, 0, cZAxis, 0, 0, {}, {}, "0", "N", "Number of screws?", "", 2.5, 0, 0,
                                 0, 0, 0, 0, 0);
    EXPECT_EQ(d->Promptstr(), "Number of screws?");
    TAttdef_* copy = static_cast<TAttdef_*>(list.CopyItem(d));
    EXPECT_EQ(copy->Promptstr(), "Number of screws?");
    EXPECT_EQ(copy->TagStr(), "N");

    // Attributes are never picked by a point.
    EXPECT_FALSE(a->Is_Point_Inside_Object3D({1, -1}, context()));
    // An attribute without a text has nothing to measure and says so in its engine flag.
    a->SetTextStr("");
    a->ForceRebuildExtents();
    EXPECT_EQ(a->MvxFlag() & cMvxFlagAttribNoExtents, cMvxFlagAttribNoExtents);
}

TEST_F(Texts, ChangesCompareWholeStrings)
{
    TMText_* m = addMText(QString("a") + QChar(0) + "b", {});
    int changes = 0;
    list.SetOnChange([&](const void*) { ++changes; });
    m->SetTextStr(QString("a") + QChar(0) + "b");
    EXPECT_EQ(changes, 0);
    m->SetTextStr(QString("a") + QChar(0) + "c");
    EXPECT_GT(changes, 0);
    EXPECT_EQ(m->TextStr(), QString("a") + QChar(0) + "c");

    // Every change parses the text again at the entity's height.
    m->SetTextStr("ab cd");
    m->SetTextHeight(5);
    ASSERT_EQ(m->DecodedText().GetItem(0)->Count(), 2);
    EXPECT_EQ(m->DecodedText().GetItem(0)->GetItem(1)->TextDescription().TextHeight(), 5);
}

TEST_F(Texts, MultiLineTextDirectionAndMove)
{
    TMText_* m = addMText("a", {5, 5, 0}, {0, 1, 0});
    EXPECT_DOUBLE_EQ(m->Angle(), 90);
    TMText_* same = addMText("a", {5, 5, 0}, {5, 5, 0}, 30);
    EXPECT_DOUBLE_EQ(same->Angle(), 30); // the rotation given

    m->SetExtrusion({0, 0, -1}); // the OCS X axis points to world -X
    m->Move_({1, 2, 3});
    EXPECT_EQ(m->P1(), TPoint3D({4, 7, -3}));
    EXPECT_EQ(m->Align_pt(), TPoint3D({0, 1, 0})); // a direction stays
}

// The insertion and alignment points snap at their world places, for a text lying in its object
// coordinate system as well.
TEST_F(Texts, SnapPointsAtTheirWorldPlaces)
{
    doc.Globals()->SetOSMode(osInsertion);
    struct Case
    {
        TPoint3D extrusion;
        TPoint3D p1World, alignWorld;
    };
    // For the extrusion (0, 0, -1) the object X axis is world -X.
    for (const Case& c : {Case{cZAxis, {10, 5, 0}, {12, 5, 0}}, Case{{0, 0, -1}, {-10, 5, 0}, {-12, 5, 0}}}) {
        TText_* t = addText("a", {10, 5, 0}, {12, 5, 0}, c.extrusion);
        TFangResult r;
        t->ClosestVertex(ScreenXY(c.p1World, nullptr), context(10), r);
        EXPECT_EQ(r.Entity, t);
        EXPECT_EQ(r.closest_vertex, c.p1World);
        EXPECT_EQ(r.OsModeFlag, osInsertion);
        r = TFangResult();
        t->ClosestVertex(ScreenXY(c.alignWorld, nullptr), context(10), r);
        EXPECT_EQ(r.closest_vertex, c.alignWorld);
        list.RemoveEntity(t, true);
    }

    // The multi-line text offers its insertion point only: its alignment point is a direction.
    TMText_* m = addMText("a", {10, 5, 0}, {1, 0, 0});
    TFangResult r;
    m->ClosestVertex({11, -5}, context(10), r);
    EXPECT_EQ(r.closest_vertex, TPoint3D({10, 5, 0}));
    doc.Globals()->SetOSMode(0);
    r = TFangResult();
    m->ClosestVertex({11, -5}, context(10), r);
    EXPECT_EQ(r.EntityList.size(), 1u);
    EXPECT_EQ(r.Entity, nullptr);
}

// Without fonts a text measures as its insertion point: the window tests place it once.
TEST_F(Texts, WindowTestsPlaceTheTextOnce)
{
    TMText_* m = addMText("ab", {50, 50, 0});
    TText_* t = addText("ab", {50, 50, 0});
    for (TText_* e : {static_cast<TText_*>(m), t}) {
        EXPECT_TRUE(e->IsInsideRect3D(context(), {40, -60}, {60, -40})) << int(e->EntityKind());
        EXPECT_FALSE(e->IsInsideRect3D(context(), {90, -110}, {110, -90})) << int(e->EntityKind());
        EXPECT_FALSE(e->IsInsideRect3D(context(), {50, -60}, {60, -40}))
            << int(e->EntityKind()); // on the edge
        EXPECT_TRUE(e->IsTouchRect3D(context(), {50, -60}, {60, -40})) << int(e->EntityKind());
    }
}

TEST_F(Texts, ComplexLineTypePlacesItsTexts)
{
    TCAD_Style* style = doc.Styles()->NewStyle("Pattern");
    style->SetHandle("2F");
    style->SetHeight(2);
    TCAD_LType* lt = doc.LTypes()->NewLType("Text line");
    lt->SetHandle("3A");
    TLinestyle& ls = lt->Linestyle();
    ls.SetDashlength({5, -4});
    ls.SetFlag73(2);
    ls.SetPatternLength(9);
    ls.complexelement().NewItem();
    TComplexLineType& text = ls.complexelement().NewItem();
    text.Flag74 = 2;
    text.Flag9 = "X";
    text.Flag46 = 0.5;
    text.Flag340 = "2F";
    text.Flag44 = -3;
    text.Flag45 = -1;
    text.Flag50 = 10;

    TLine_* line = list.AddLine(1, 1, 0, cZAxis, 0, {0, 0, 0}, {0, 100, 0});
    line->SetLineTypeID(lt->ID());
    TCAD_EntityList pieces(&doc, eltStandard);
    lt->GetLTypePoints(*line, &pieces);
    // Gaps end at 9, 18, ..., 99 along the line; a text stands where more than a gap length
    // (4) of the line remains: the ten gaps ending at 9 ... 90.
    std::vector<TText_*> texts;
    for (const auto& e : pieces)
        if (auto* t = dynamic_cast<TText_*>(e.get()))
            texts.push_back(t);
    ASSERT_EQ(texts.size(), 10u);
    // The run points along +Y (90 degrees), plus the element's 10; the offset (-3, -1) turned
    // by 100 degrees.
    const double rho = 100 * std::numbers::pi / 180;
    const TPoint3D offset{-3 * std::cos(rho) + std::sin(rho), -3 * std::sin(rho) - std::cos(rho), 0};
    EXPECT_NEAR(texts[0]->Angle(), 100, 1e-9);
    EXPECT_NEAR(texts[0]->P1().x, offset.x, 1e-9);
    EXPECT_NEAR(texts[0]->P1().y, 9 + offset.y, 1e-9);
    EXPECT_NEAR(texts[9]->P1().y, 90 + offset.y, 1e-9);
    EXPECT_EQ(texts[0]->TextStr(), "X");
    EXPECT_EQ(texts[0]->TextHeight(), 1); // line-type scale 1 x style height 2 x element scale 0.5

    // Absolute rotation; no style: height = the line-type scale.
    text.Flag74 = 3;
    text.Flag340 = "none";
    line->SetLineTypeScale(2);
    lt->GetLTypePoints(*line, &pieces);
    for (const auto& e : pieces)
        if (auto* t = dynamic_cast<TText_*>(e.get())) {
            EXPECT_EQ(t->Angle(), 10);
            EXPECT_EQ(t->TextHeight(), 2);
        }
}

} // namespace
} // namespace cad
