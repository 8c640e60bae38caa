// The scene of the entity pictures: an orthogonal camera over the entity lists of a test.
#pragma once

#include "cad/entities/cad_entity_list.h"
#include "cad/gl/camera.h"
#include "cad/gl/glkrv_scene_object.h"
#include "cad/gl/light_source.h"
#include "cad/gl/scene.h"
#include "cad/gl/scene_buffer.h"

#include <memory>
#include <utility>
#include <vector>

namespace cad::test {

// An orthogonal camera looking down -Z: the longer side of the picture shows 100 units. The
// root draws the lists in two passes, solid first, as the document does.
struct EntityScene
{
    TGLScene scene;
    TGLSceneBuffer buffer;
    TGLCamera* camera;
    TGLKRVBaseRootClass* root;
    std::vector<std::pair<TCAD_EntityList*, TSelectDrawStyle>> lists;

    EntityScene()
    {
        root = scene.Objects().AddChild(std::make_unique<TGLKRVBaseRootClass>());
        root->SetObjectStyle({osDirectDraw});
        camera = scene.Objects().AddChild(std::make_unique<TGLCamera>());
        camera->SetPosition(0, 0, 1000);
        camera->SetDirection({0, 0, -1, 0});
        camera->SetUp({0, 1, 0, 0});
        camera->SetDepthOfView(2000);
        camera->SetCameraStyle(csOrthogonal);
        camera->SetFocalLength(1);
        buffer.SetScene(&scene);
        buffer.SetCamera(camera);
        root->OnRender = [this](TRenderContextInfo& rci, bool, bool) {
            for (TRenderMode mode : {rmSolidOnly, rmTransparentOnly})
                for (auto& [list, style] : lists)
                    list->Render_Primitives(rci, style, {false, mode});
        };
    }

    // An omni light at the position, fixed in the scene (it does not turn with the root).
    void addLight(float x, float y, float z)
    {
        auto light = std::make_unique<TGLLightSource>();
        light->SetPosition(x, y, z);
        light->LightStyle = lsOmni;
        scene.Objects().AddChild(std::move(light));
    }
};

} // namespace cad::test
