#pragma once
// Runs the game in-process on the level fixture scenes (tests/fixtures/level), headless, with the
// game's components and the engine's modules, so that a test can drive frames and input, deliver
// the trigger and contact events of the physics world, and read the dump.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/a_reklamiste.h"
#include "level/k_LevelManager.h"
#include "level/k_LevelManagerGAmeover.h"
#include "level/k_LevelManagerwin.h"
#include "platform/app/Engine.h"
#include "platform/core/Config.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/ui/Gui.h"
#include "platform/ui/GuiPass.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenSprite.h"
#include "progress/k_GameManager.h"
#include "support/GameEngine.h"

namespace leveltest {

/// Puts the configuration and the GUI back to those of a fresh start (the game's process-wide
/// values are reset by every new engine).
inline void resetStatics() {
    pf::Config::clear();
    pf::Gui::resetState();
}

struct Options {
    pf::Platform platform = pf::Platform::Android;
    int width = 1280, height = 720;
    bool headless = true;
};

class LevelGame {
  public:
    static constexpr float kDt = testsupport::kDt;

    explicit LevelGame(const std::string& scene, Options o = {}) {
        resetStatics();
        pf::EngineOptions eo = testsupport::fixtureOptions("level");
        eo.assetsDir = testsupport::gameAssets();
        eo.platform = o.platform;
        eo.width = o.width;
        eo.height = o.height;
        eo.headless = o.headless;
        engine = testsupport::startEngine(eo, scene);
    }

    /// Runs `n` frames of 1/60 s.
    void run(int n = 1) {
        for (int i = 0; i < n; ++i) engine->frame(kDt);
    }
    /// Runs frames until `seconds` of game time have passed since now (the frame that gets there
    /// included).
    void runSeconds(double seconds) { runTo(pf::Time::time() + seconds); }
    /// Runs frames until the game time reaches `t` (the frame that gets there included).
    void runTo(double t) {
        while (pf::Time::time() + 1e-6 < t) engine->frame(kDt);
    }

    /// A touch that begins at `p` in the next frame and ends in the one after.
    void tap(pf::Vec2 p, int finger = 0) {
        pf::Input::touchEvent(finger, pf::TouchPhase::Began, p);
        run();
        pf::Input::touchEvent(finger, pf::TouchPhase::Ended, p);
        run();
    }
    /// Taps the middle of the object's screen sprite.
    void tapSprite(const std::string& objectName) {
        pf::ScreenSprite* s = sprite(objectName);
        ASSERT_NE(s, nullptr) << objectName;
        const pf::Rect r = s->screenRect();
        tap({r.x + r.width / 2, r.y + r.height / 2});
    }

    pf::Scene& scene() const { return *engine->scene(); }
    std::string sceneName() const { return engine->scene()->name(); }
    pf::Object* find(const std::string& name) const { return scene().findAny(name); }
    template <class T>
    T* comp(const std::string& objectName) const {
        pf::Object* o = find(objectName);
        return o ? o->getComponent<T>() : nullptr;
    }
    pf::ScreenSprite* sprite(const std::string& name) const { return comp<pf::ScreenSprite>(name); }
    pf::ScreenLabel* label(const std::string& name) const { return comp<pf::ScreenLabel>(name); }
    k_LevelManager* levelManager() const { return comp<k_LevelManager>("LevelManager"); }
    bool active(const std::string& name) const {
        pf::Object* o = find(name);
        return o && o->active();
    }
    bool activeOwn(const std::string& name) const {
        pf::Object* o = find(name);
        return o && o->activeOwn();
    }

    /// The collider of the object named `name` (a box collider is added when it has none, and an
    /// object made when the scene has none of that name).
    pf::Collider& colliderOf(const std::string& name) {
        pf::Object* o = find(name);
        if (!o) o = scene().createObject(name);
        if (auto* c = o->getComponent<pf::Collider>()) return *c;
        return *o->addComponent<pf::BoxCollider>();
    }
    /// Delivers "the object `other` entered the trigger zone of `zone`" as the physics world does
    /// after a step: to every live component of the zone's object.
    void enterTrigger(pf::Object& zone, const std::string& other) {
        pf::Collider& c = colliderOf(other);
        scene().forEachLive(zone, [&](pf::Component& comp) { comp.onTriggerEnter(c); });
    }
    void enterTrigger(const std::string& zone, const std::string& other) {
        enterTrigger(*find(zone), other);
    }
    /// Delivers "a solid contact between `a` and `other` began" to the components of `a`.
    void beginContact(pf::Object& a, const std::string& other) {
        pf::Contact contact;
        contact.collider = &colliderOf(other);
        scene().forEachLive(a, [&](pf::Component& comp) { comp.onContactBegin(contact); });
    }
    void beginContact(const std::string& a, const std::string& other) {
        beginContact(*find(a), other);
    }

    nlohmann::json dump() const { return engine->dump(); }
    pf::SettingsStore& store() const { return engine->settings(); }

    std::unique_ptr<pf::Engine> engine;
};

}  // namespace leveltest
