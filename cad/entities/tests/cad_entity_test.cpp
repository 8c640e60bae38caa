// Tests of the entity base: attributes and their notification, the object coordinate system,
// extents, the layer test and the snap helpers.
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_layer.h"
#include "cad/document/krv_cad_colors.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace cad {
namespace {

using test::TTestSegment_;

class EntityBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc.New(true);
        test::RegisterTestKinds();
    }

    TTestSegment_* segment(const TPoint3D& a = {0, 0, 0}, const TPoint3D& b = {10, 0, 0})
    {
        return test::AddTestSegment(list, a, b);
    }

    TCAD_Document doc;
    TCAD_EntityList list{&doc, eltStandard};
};

// An entity of the base alone, to see what its constructor does.
struct BaseOnly : TCAD_Entity
{
    using TCAD_Entity::TCAD_Entity;
    void RebuildExtents() override {}
    void ClosestVertex(const QPoint&, const TFangContextInfo&, TFangResult&) override {}
    bool IsInsideRect3D(const TFangContextInfo&, const QPoint&, const QPoint&) override { return false; }
    bool IsTouchRect3D(const TFangContextInfo&, const QPoint&, const QPoint&) override { return false; }
    int SortOrder() const override { return 0; }
};

TEST_F(EntityBase, CreateTurnsALineTypeScaleOfZeroIntoOne)
{
    struct Case
    {
        double given, stored;
    };
    for (const Case c : {Case{0, 1}, Case{0.5, 0.5}, Case{-2, -2}})
        EXPECT_EQ(BaseOnly(1, c.given, true, cZAxis, 7, 0, 0, 0, &list, 3, "").LineTypeScale(), c.stored);
    // The extrusion is stored as given, not normalised; the colour object is taken at once.
    BaseOnly e(1, 1, true, {0, 0, 2}, 7, 0, 0, 0, &list, 3, "");
    EXPECT_EQ(e.Extrusion(), TPoint3D({0, 0, 2}));
    EXPECT_EQ(e.EntityGLColor(), doc.ColorLibrary()->Item(7));
    EXPECT_EQ(e.EntityOptions(), eoExtentsDirty | eoOCSWCSDirty);
    EXPECT_EQ(e.Stacks(), 1);
}

TEST_F(EntityBase, SettersNotifyOnlyOnADifference)
{
    TTestSegment_* e = segment();
    int changes = 0, dataChanges = 0;
    list.SetOnChange([&](const void*) { ++changes; });
    e->SetOnDataChange([&](const void* sender) {
        EXPECT_EQ(sender, e);
        ++dataChanges;
    });
    e->SetLayerID(e->LayerID());
    e->SetThickness(0);
    e->SetStacks(-3); // becomes 1, which it already is
    e->SetExtrusion({0, 0, 1 + 1e-11});
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(dataChanges, 0);

    e->SetThickness(1.5);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dataChanges, 1);
    // SetChoosed always acts: twice true notifies twice.
    e->SetChoosed(true);
    e->SetChoosed(true);
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(e->Choosed());
    EXPECT_EQ(e->MvxFlag(), 0x200);
    // The colour index and the line width change the look only: no OnChange.
    e->SetColIndex(3);
    e->SetLineWidth(2);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(dataChanges, 5);
}

TEST_F(EntityBase, ColourObjectFollowsTheIndex)
{
    TTestSegment_* e = segment();
    // Created with index 0: no colour object.
    EXPECT_EQ(e->EntityGLColor(), nullptr);
    e->SetColIndex(1);
    TKRVCADColor* red = doc.ColorLibrary()->Item(1);
    EXPECT_EQ(e->EntityGLColor(), red);
    EXPECT_EQ(red->RefCount(), 1);
    e->SetColIndex(5);
    EXPECT_EQ(red->RefCount(), 0);
    EXPECT_EQ(doc.ColorLibrary()->Item(5)->RefCount(), 1);
    list.Clear();
    EXPECT_EQ(doc.ColorLibrary()->Item(5)->RefCount(), 0);
}

TEST_F(EntityBase, ExtrusionAndTheArbitraryAxisRule)
{
    TTestSegment_* e = segment();
    e->SetExtrusion({0, 0, 2});
    EXPECT_EQ(e->Extrusion(), TPoint3D({0, 0, 1}));
    EXPECT_EQ(e->GetOCS_WCS(), Matrix::Identity());

    // |Nx| < 1/64 takes Ax = Wy x N, else Ax = Wz x N (N normalised by the setter).
    struct Case
    {
        TPoint3D n;
        TPoint3D w;
    };
    for (const Case& c : {Case{{0.01, 0, 1}, cYAxis}, Case{{0.02, 0, 1}, cZAxis}, Case{{0, -1, 0}, cZAxis}}) {
        e->SetExtrusion(c.n);
        const TPoint3D n = c.n.Normalize();
        const TPoint3D ax = c.w.Cross(n).Normalize();
        const TPoint3D ay = n.Cross(ax).Normalize();
        const Matrix& m = e->GetOCS_WCS();
        for (int k = 0; k < 3; ++k) {
            const TPoint3D row{m.val[k][0], m.val[k][1], m.val[k][2]};
            const TPoint3D expected = k == 0 ? ax : (k == 1 ? ay : n);
            EXPECT_NEAR(row.Distance(expected), 0, 1e-12) << c.n.x << " row " << k;
        }
    }
    // (0.01, 0, 1): Wy x N = (1, 0, -0.01) normalised, so the X axis stays near world X.
    e->SetExtrusion({0.01, 0, 1});
    EXPECT_GT(e->GetOCS_WCS().val[0][0], 0.99);
    // (0.02, 0, 1): Wz x N = (0, 0.02, 0) normalised = world Y.
    e->SetExtrusion({0.02, 0, 1});
    EXPECT_NEAR(e->GetOCS_WCS().val[0][1], 1, 1e-12);
}

TEST_F(EntityBase, ExtentsOfVisibleEntitiesOnVisibleLayers)
{
    TTestSegment_* e = segment({1, 2, 3}, {-4, 5, -6});
    TPoint3D emax = cEmptyMaxExtent, emin = cEmptyMinExtent;
    EXPECT_TRUE(e->Max_Min_Extents(emax, emin));
    EXPECT_EQ(emax, TPoint3D({1, 5, 3}));
    EXPECT_EQ(emin, TPoint3D({-4, 2, -6}));

    const TPoint3D keepMax{100, 100, 100}, keepMin{-100, -100, -100};
    emax = keepMax, emin = keepMin;
    e->SetVisibility(false);
    EXPECT_FALSE(e->Max_Min_Extents(emax, emin));
    e->SetVisibility(true);
    doc.Layers()->GetLayer(0)->SetVisible(false);
    EXPECT_FALSE(e->Max_Min_Extents(emax, emin));
    EXPECT_FALSE(e->IsLayerVisible());
    EXPECT_EQ(emax, keepMax);
    EXPECT_EQ(emin, keepMin);
    // A layer id that the document does not have: not visible.
    doc.Layers()->GetLayer(0)->SetVisible(true);
    e->SetLayerID(9);
    EXPECT_FALSE(e->IsLayerVisible());
    // Without a document every layer counts as visible.
    TCAD_EntityList loose(nullptr, eltStandard);
    EXPECT_TRUE(test::AddTestSegment(loose, {}, {})->IsLayerVisible());
}

TEST_F(EntityBase, NotifyChangeDropsTheDashListUnlessAMaterialChanged)
{
    TTestSegment_* e = segment();
    int changes = 0;
    list.SetOnChange([&](const void*) { ++changes; });
    (void)e->GetOCS_WCS();
    e->SetLTypeEList(std::make_unique<TCAD_EntityList>(&doc, eltLinetype));
    TGLKRVFaceProperties face;
    e->NotifyChange(&face);
    EXPECT_NE(e->LTypeEList(), nullptr);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(e->EntityOptions() & (eoExtentsDirty | eoOCSWCSDirty), eoExtentsDirty | eoOCSWCSDirty);
    e->NotifyChange(e);
    EXPECT_EQ(e->LTypeEList(), nullptr);
    EXPECT_EQ(changes, 1);
    // The line width drops the dash list too, without OnChange.
    e->SetLTypeEList(std::make_unique<TCAD_EntityList>(&doc, eltLinetype));
    e->SetLineWidth(4);
    EXPECT_EQ(e->LTypeEList(), nullptr);
    EXPECT_EQ(changes, 1);
}

TEST_F(EntityBase, AssignCopiesTheCommonAttributes)
{
    TTestSegment_* source = segment({1, 1, 1}, {2, 2, 2});
    source->SetLineTypeScale(2);
    source->SetVisibility(false);
    source->SetColIndex(3);
    source->SetLayerID(4);
    source->SetLineTypeID(5);
    source->SetExtrusion({1, 0, 0});
    source->SetThickness(6);
    source->SetMvxFlag(64);
    source->SetLineWidth(7);
    source->SetTag(8);
    source->SetStacks(9);
    source->EnableLightning(false);
    TTestSegment_* target = segment();
    target->Assign(*source);
    EXPECT_EQ(target->LineTypeScale(), 2);
    EXPECT_FALSE(target->Visibility());
    EXPECT_EQ(target->ColIndex(), 3);
    EXPECT_EQ(target->EntityGLColor(), doc.ColorLibrary()->Item(3));
    EXPECT_EQ(target->LayerID(), 4);
    EXPECT_EQ(target->LineTypeID(), 5);
    EXPECT_EQ(target->Extrusion(), TPoint3D({1, 0, 0}));
    EXPECT_EQ(target->Thickness(), 6);
    EXPECT_EQ(target->MvxFlag(), 64);
    EXPECT_NE(target->EntityOptions() & eoNoLightning, 0);
    EXPECT_EQ(target->P2(), TPoint3D({2, 2, 2}));
    // Not copied: line width, handle, tag and stacks.
    EXPECT_EQ(target->LineWidth(), 1);
    EXPECT_NE(target->Entityhandle(), source->Entityhandle());
    EXPECT_EQ(target->Tag(), 0);
    EXPECT_EQ(target->Stacks(), 1);
}

TEST(EntitySnap, CheckClosestVertexKeepsTheNearerCandidate)
{
    TFangResult r;
    const TPoint3D a{1, 2, 3}, b{4, 5, 6};
    // 3² + 4² = 25.
    EXPECT_TRUE(TCAD_Entity::Check_closest_vertex({13, 14}, {10, 10}, r, osEndPoint, a));
    EXPECT_EQ(r.SquareDistance, 25);
    EXPECT_EQ(r.OsModeFlag, osEndPoint);
    EXPECT_EQ(r.closest_vertex, a);
    EXPECT_EQ(r.Entity, nullptr);
    // A tie keeps the earlier candidate.
    EXPECT_FALSE(TCAD_Entity::Check_closest_vertex({14, 13}, {10, 10}, r, osMidPoint, b));
    EXPECT_EQ(r.OsModeFlag, osEndPoint);
    EXPECT_TRUE(TCAD_Entity::Check_closest_vertex({10, 11}, {10, 10}, r, osMidPoint, b));
    EXPECT_EQ(r.SquareDistance, 1);
    EXPECT_EQ(r.closest_vertex, b);

    // A point far off the screen: 70000² + 70000² = 9.8e9 overflows 32 bits (to 1.2e9) and
    // must not beat a real candidate at the start value.
    TFangResult far;
    EXPECT_FALSE(TCAD_Entity::Check_closest_vertex({70000, 70000}, {0, 0}, far, osEndPoint, a));
    EXPECT_EQ(far.SquareDistance, 2147483647.0);
}

TEST(EntitySnap, NormalizeAngle)
{
    using std::numbers::pi;
    struct Case
    {
        double in, out;
    };
    for (const Case c :
         {Case{0, 0}, Case{2 * pi, 0}, Case{-pi / 2, 1.5 * pi}, Case{5 * pi, pi}, Case{-4 * pi, 0}})
        EXPECT_NEAR(TCAD_Entity::NormalizeAngle(c.in), c.out, 1e-12) << c.in;
}

TEST_F(EntityBase, PointInsideTheProjectedExtentsRebuildsStaleExtents)
{
    TTestSegment_* e = segment({0, 0, 0}, {10, 10, 0});
    TFangContextInfo fci;
    fci.map_fn = test::UnitScreen;
    // Screen y runs downwards: the box covers x 0..10, y -10..0.
    EXPECT_TRUE(e->Is_Point_Inside_Object3D({5, -5}, fci));
    EXPECT_TRUE(e->Is_Point_Inside_Object3D({10, 0}, fci)); // on the border
    EXPECT_FALSE(e->Is_Point_Inside_Object3D({11, -5}, fci));
    // Moved without measuring: the test sees the new shape.
    e->SetPoints({20, 0, 0}, {30, 10, 0});
    EXPECT_TRUE(e->Is_Point_Inside_Object3D({25, -5}, fci));
    EXPECT_FALSE(e->Is_Point_Inside_Object3D({5, -5}, fci));
    // A flat box seen edge-on is a segment; a single point is that point.
    e->SetPoints({0, 0, 0}, {10, 0, 0});
    EXPECT_TRUE(e->Is_Point_Inside_Object3D({4, 0}, fci));
    EXPECT_FALSE(e->Is_Point_Inside_Object3D({4, 1}, fci));
    e->SetPoints({3, 3, 0}, {3, 3, 5});
    EXPECT_TRUE(e->Is_Point_Inside_Object3D({3, -3}, fci));
    EXPECT_FALSE(e->Is_Point_Inside_Object3D({3, -4}, fci));
}

TEST_F(EntityBase, ClosestVertexOffersSnapsByMode)
{
    TTestSegment_* e = segment({0, 0, 0}, {10, 0, 0});
    TFangContextInfo fci;
    fci.map_fn = test::UnitScreen;
    fci.Fangrectwidth = 6;
    TFangResult r;
    // End-point snaps off: a candidate, but no snap.
    e->ClosestVertex({9, 1}, fci, r);
    EXPECT_EQ(r.EntityList, std::vector<TCAD_Entity*>({e}));
    EXPECT_EQ(r.Entity, nullptr);
    doc.Globals()->SetOSMode(osEndPoint | osMidPoint);
    r = TFangResult();
    e->ClosestVertex({9, 1}, fci, r);
    EXPECT_EQ(r.Entity, e);
    EXPECT_EQ(r.closest_vertex, TPoint3D({10, 0, 0}));
    EXPECT_EQ(r.SquareDistance, 2);
    // The excluded entity is searched but not collected.
    r = TFangResult();
    fci.ExcludeEntity = e;
    e->ClosestVertex({9, 1}, fci, r);
    EXPECT_TRUE(r.EntityList.empty());
    EXPECT_EQ(r.Entity, e);
}

} // namespace
} // namespace cad
