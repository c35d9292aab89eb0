// The lists of live cameras, lights, environments and sound listeners never keep a freed one, also
// not one of a class whose onDisable and onDestroy leave the list alone: the one that stays takes
// over.

#include <gtest/gtest.h>

#include <functional>

#include "platform/app/Engine.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/scene/Scene.h"
#include "support/GameEngine.h"

namespace {

/// A component of class Base with an onDisable and an onDestroy of its own that do not call the
/// base's.
template <class Base>
class SkipsBaseHooks : public Base {
  public:
    void onDisable() override {}
    void onDestroy() override {}
};

}  // namespace

TEST(LiveLists, AFreedCameraLightEnvironmentOrListenerGivesWayToTheOneThatStays) {
    struct Case {
        const char* name;
        /// Adds the kind to the object; the first one added is the one in use.
        std::function<pf::Component*(pf::Object&, int)> add;
        std::function<bool(const pf::Component*)> inUse;
    };
    const Case cases[] = {
        {"camera",
         [](pf::Object& o, int i) {
             auto* c = o.addComponent<SkipsBaseHooks<pf::Camera>>();
             c->depth = 1 - i;
             return c;
         },
         [](const pf::Component* c) { return pf::Camera::main() == c; }},
        {"light", [](pf::Object& o, int) { return o.addComponent<SkipsBaseHooks<pf::Light>>(); },
         [](const pf::Component* c) { return pf::Light::main() == c; }},
        {"environment",
         [](pf::Object& o, int i) {
             auto* env = o.addComponent<SkipsBaseHooks<pf::Environment>>();
             env->skyColor = {0.1f * i, 0, 0, 1};
             return env;
         },
         [](const pf::Component* c) {
             return pf::RenderSettings::current().skyColor ==
                    static_cast<const pf::Environment*>(c)->skyColor;
         }},
        {"listener",
         [](pf::Object& o, int) { return o.addComponent<SkipsBaseHooks<pf::AudioListener>>(); },
         [](const pf::Component* c) { return pf::AudioListener::main() == c; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = testsupport::startEngine(testsupport::fixtureOptions("render"), "empty");
        pf::Object* gone = e->scene()->createObject("Gone");
        c.add(*gone, 0);
        pf::Component* stays = c.add(*e->scene()->createObject("Stays"), 1);
        e->frame(1.0f / 60);
        ASSERT_FALSE(c.inUse(stays));
        e->scene()->destroy(gone);
        e->frame(1.0f / 60);  // it goes at the end of this frame
        e->frame(1.0f / 60);
        EXPECT_TRUE(c.inUse(stays));
    }
}
