// The game's vehicles as their scenes load them: every mesh a MeshRenderer names is found, so a
// generated vehicle mesh that was never made cannot leave a truck or car invisible. Runs on the
// engine's own start-up only (no test of this file makes the meshes itself).

#include <string>

#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "support/GameEngine.h"

namespace {

TEST(SceneMeshes, EveryMeshTheVehiclesNameIsFound) {
    pf::EngineOptions o;
    o.scenesDir = std::string(TRUCKGAME_SOURCE_DIR) + "/scenes";
    o.assetsDir = testsupport::gameAssets();
    // The truck with its trailer, and the car rig.
    for (const char* scene : {"level_3", "carrig"}) {
        auto e = testsupport::startEngine(o, scene);
        int named = 0;
        for (const auto& obj : e->scene()->objects())
            for (const auto& c : obj->components())
                if (auto* r = dynamic_cast<const pf::MeshRenderer*>(c.get())) {
                    ++named;
                    EXPECT_NE(r->resolvedMesh(), nullptr)
                        << scene << ": " << obj->name << " names mesh '" << r->mesh << "'";
                }
        EXPECT_GT(named, 0) << scene;
    }
}

}  // namespace
