// Tests of the light entity: the values it hands to the view's light source, its absence from
// extents, selection and snapping, and who frees the light source when entity and view go.
#include "cad/document/cad_document.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/light.h"
#include "cad/entities/line.h"
#include "cad/gl/light_source.h"
#include "cad/gl/scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace cad {
namespace {

// A view whose scene takes the lights; the scene can be freed before the entities.
class SceneView : public TCAD_ViewInfo
{
public:
    QPoint CAD_to_Screen(const TPoint3D& P, pMatrix) const override
    {
        return QPoint(int(std::lround(P.x)), int(std::lround(-P.y)));
    }
    int ViewerWidth() const override { return 200; }
    int ViewerHeight() const override { return 200; }
    TGLLightSource* AddLightSource(std::unique_ptr<TGLLightSource> aLight) override
    {
        if (scene == nullptr)
            return nullptr;
        return scene->Objects().AddChild(std::move(aLight));
    }
    std::unique_ptr<TGLScene> scene = std::make_unique<TGLScene>();
};

class Lights : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc.New(true);
        doc.SetViewInfo(&view);
    }
    void TearDown() override { doc.SetViewInfo(nullptr); }

    // A red spot at (10, 20, 30) shining down.
    TLight_* spot(TCAD_EntityList& l)
    {
        return l.AddLight(1, 1, 0, {10, 20, 30}, true, 0.25f, 0.125f, 45, 2, 1, clWhite, clRed, 0x202020,
                          lsSpot, {0, 0, -1});
    }

    SceneView view;
    TCAD_Document doc;
};

TEST_F(Lights, TheViewsLightSourceTakesTheValues)
{
    TCAD_EntityList list(&doc, eltStandard);
    TLight_* light = spot(list);
    EXPECT_EQ(light->EntityKind(), 26);
    ASSERT_NE(light->LightSource(), nullptr);
    ASSERT_EQ(view.scene->Lights().size(), 1u);
    const TGLLightSource& s = *view.scene->Lights()[0];
    EXPECT_EQ(&s, light->LightSource());
    EXPECT_TRUE(s.Shining);
    EXPECT_EQ(s.Position().x, 10.0f);
    EXPECT_EQ(s.Position().y, 20.0f);
    EXPECT_EQ(s.Position().z, 30.0f);
    EXPECT_EQ(s.LinearAttenuation, 0.25f);
    EXPECT_EQ(s.QuadraticAttenuation, 0.125f);
    EXPECT_EQ(s.SpotCutOff, 45.0f);
    EXPECT_EQ(s.SpotExponent, 2.0f);
    EXPECT_EQ(s.ConstAttenuation, 1.0f);
    // Platform colours carry red in the low byte.
    EXPECT_EQ(s.Diffuse.x, 1.0f);
    EXPECT_EQ(s.Diffuse.z, 0.0f);
    EXPECT_FLOAT_EQ(s.Ambient.y, 32.0f / 255);
    EXPECT_EQ(s.Specular.z, 1.0f);
    EXPECT_EQ(s.LightStyle, lsSpot);
    EXPECT_EQ(s.SpotDirection.z, -1.0f);

    light->SetP1({-5, 0, 100});
    light->SetLightStyle(lsOmni);
    light->SetShining(false);
    EXPECT_EQ(s.Position().x, -5.0f);
    EXPECT_EQ(s.Position().z, 100.0f);
    EXPECT_EQ(s.LightStyle, lsOmni);
    EXPECT_FALSE(s.Shining);
}

TEST_F(Lights, SettersNotifyOnlyOnAChange)
{
    TCAD_EntityList list(&doc, eltStandard);
    TLight_* light = spot(list);
    int changes = 0;
    light->SetOnDataChange([&](const void*) { ++changes; });
    light->SetSpotDirection({1e-11, 0, -1 + 1e-11});
    light->SetSpotCutOff(45);
    light->SetDiffuse(clRed);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(light->SpotDirection().x, 0.0);
    light->SetSpotDirection({0, 1e-9, -1});
    light->SetSpotCutOff(30);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(light->LightSource()->SpotCutOff, 30.0f);
}

TEST_F(Lights, NeverInExtentsSelectionOrSnapping)
{
    TCAD_EntityList list(&doc, eltStandard);
    TLight_* light = spot(list);
    TPoint3D emax = cEmptyMaxExtent, emin = cEmptyMinExtent;
    EXPECT_FALSE(list.max_min_extents(emax, emin));
    list.AddLine(1, 1, 0, cZAxis, 0, {0, 0, 0}, {1, 2, 0});
    EXPECT_TRUE(list.max_min_extents(emax, emin));
    EXPECT_EQ(emax, (TPoint3D{1, 2, 0}));
    EXPECT_EQ(emin, (TPoint3D{0, 0, 0}));

    TFangContextInfo fci;
    fci.map_fn = [this](const TPoint3D& P, pMatrix OCS) { return view.CAD_to_Screen(P, OCS); };
    fci.Fangrectwidth = 6;
    // The rectangles and the snap square cover the light's screen point (10, -20).
    EXPECT_FALSE(light->IsInsideRect3D(fci, {-100, -100}, {100, 100}));
    EXPECT_FALSE(light->IsTouchRect3D(fci, {-100, -100}, {100, 100}));
    EXPECT_FALSE(light->Is_Point_Inside_Object3D({10, -20}, fci));
    TFangResult r;
    light->ClosestVertex({10, -20}, fci, r);
    EXPECT_TRUE(r.EntityList.empty());
    EXPECT_EQ(r.Entity, nullptr);

    // Moving a light as an entity leaves it where it is.
    light->Move_({5, 5, 5});
    EXPECT_EQ(light->P1(), (TPoint3D{10, 20, 30}));
}

TEST_F(Lights, AssignCopiesTheValuesAndLeavesTheLightSource)
{
    TCAD_EntityList list(&doc, eltStandard);
    TLight_* a = spot(list);
    TLight_* b = list.AddLight(1, 1, 0, {0, 0, 0}, false, 0, 0, 180, 0, 1, clBlack, clBlack, clBlack, lsOmni,
                               {0, 0, -1});
    b->Assign(*a);
    EXPECT_TRUE(b->Shining());
    EXPECT_EQ(b->P1(), a->P1());
    EXPECT_EQ(b->Diffuse(), clRed);
    EXPECT_EQ(b->LightStyle(), lsSpot);
    EXPECT_FALSE(b->LightSource()->Shining);
    EXPECT_EQ(b->LightSource()->Position().x, 0.0f);
    b->SetSpotExponent(3);
    EXPECT_TRUE(b->LightSource()->Shining);
    EXPECT_EQ(b->LightSource()->Position().x, 10.0f);
}

TEST_F(Lights, AHiddenLightDoesNotShine)
{
    TCAD_EntityList list(&doc, eltStandard);
    TLight_* light = spot(list);
    light->SetVisibility(false);
    EXPECT_FALSE(light->LightSource()->Shining);
    light->SetVisibility(true);
    EXPECT_TRUE(light->LightSource()->Shining);
    light->SetShining(false);
    EXPECT_FALSE(light->LightSource()->Shining);
}

TEST_F(Lights, WithoutAViewTheValuesStayAndNothingLights)
{
    doc.SetViewInfo(nullptr);
    TCAD_EntityList list(&doc, eltStandard);
    TLight_* light = spot(list);
    EXPECT_EQ(light->LightSource(), nullptr);
    light->SetSpotCutOff(10);
    EXPECT_EQ(light->SpotCutOff(), 10.0f);
    EXPECT_TRUE(view.scene->Lights().empty());

    // A view without a scene frees the light it is handed.
    doc.SetViewInfo(&view);
    view.scene.reset();
    EXPECT_EQ(spot(list)->LightSource(), nullptr);
}

// One owner, whichever goes first; run under AddressSanitizer a double free shows.
TEST_F(Lights, TheLightSourceIsFreedOnceWhetherEntityOrViewGoesFirst)
{
    TCAD_EntityList list(&doc, eltStandard);
    TLight_* first = spot(list);
    TLight_* second = spot(list);
    ASSERT_EQ(view.scene->Objects().Count(), 2);

    // The entity first: it takes its light out of the scene.
    EXPECT_TRUE(list.RemoveEntity(first, true));
    EXPECT_EQ(view.scene->Objects().Count(), 1);
    ASSERT_EQ(view.scene->Lights().size(), 1u);
    EXPECT_EQ(view.scene->Lights()[0], second->LightSource());

    // The view first: the entity forgets its light and keeps its values.
    view.scene.reset();
    EXPECT_EQ(second->LightSource(), nullptr);
    second->SetSpotCutOff(20);
    EXPECT_EQ(second->SpotCutOff(), 20.0f);
    list.Clear();
}

} // namespace
} // namespace cad
