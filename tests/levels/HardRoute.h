#pragma once
// Drives a level in-process with a player's inputs only, along a route of legs: a finger held on
// the touch steering wheel and turned round its centre (pure pursuit on the rear axle), W and S for
// the pedals, mouse clicks on the lever and on the hitch button. It reads what a player sees (where
// the truck is, how fast it goes, where the wheel stands, the clock) and writes no component field.
//
//   auto run = hardroute::drive("level_16", [](pf::Engine& e) {
//       return hardroute::Route{legs::go({{0, 5}, {-2, 44}}, 5.5f), legs::back({{5, 35}}, 2.5f)};
//   });  // the leg builders are in HardLevelRoutes.h
//
// A leg's points are where the truck's rear axle should pass, in world metres (x, z). At the end
// of a leg the truck brakes to a stop (unless `stop` is false), waits until the level clock has run
// `waitUntil` seconds and until `until` holds, taps the hitch button if asked, and moves on.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "level/k_LevelManager.h"
#include "platform/app/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ScreenLabel.h"
#include "support/GameEngine.h"
#include "truck/k_CamionManejo.h"
#include "truck/k_PalancaCambios.h"
#include "truck/t_kontrolmobile.h"
#include "world/takip.h"

namespace hardroute {

struct P {
    float x, z;
};

struct Leg {
    std::vector<P> pts;
    float speed = 5;              // m/s wanted along the leg
    bool reverse = false;         // lever in reverse for this leg
    bool stop = true;             // brake to a standstill at the end
    float waitUntil = 0;          // then wait until the level has run this long (s)
    bool hitch = false;           // then tap the hitch button
    float lookAhead = 4.5f;       // m, pure-pursuit look-ahead from the rear axle
    std::function<bool()> until;  // then, if given, wait until it holds
};
using Route = std::vector<Leg>;

struct Run {
    std::unique_ptr<pf::Engine> e;
    bool ended = false;   // the level manager's game ended
    int secondsLeft = 0;  // its clock when it ended
    int frames = 0;
    std::string result;  // the results panel's message
    std::string trace;   // the truck's track, every half second, for a failing test's message
    std::vector<pf::Vec2> track;  // the truck's middle (x, z), every quarter second
};

constexpr float kDt = 1.0f / 60;
// 1280 x 720 desktop: the lever (HUD role "vites"), the hitch button, the wheel's centre.
const pf::Vec2 kLever{1180, 390};
const pf::Vec2 kHitch{640, 80};
const pf::Vec2 kWheel{189.615f, 180.385f};
constexpr int kFinger = 5;
constexpr float kWheelbase = 5.0f;

inline std::unique_ptr<pf::Engine> start(const std::string& scene) {
    pf::EngineOptions o;
    o.scenesDir = std::string(TRUCKGAME_SOURCE_DIR) + "/scenes";
    o.assetsDir = testsupport::gameAssets();
    pf::Input::reset();
    return testsupport::startEngine(o, scene);
}

inline pf::Vec2 fingerAt(float wheelAngle) {
    const float a = glm::radians(wheelAngle);
    return {kWheel.x - 110 * std::sin(a), kWheel.y + 110 * std::cos(a)};
}

/// Drives `route` in the engine's current level (already loaded, not yet run). Stops half a second
/// after the level ends, or after `maxSeconds`.
inline void driveIn(pf::Engine& e, Run& run, const Route& route, float maxSeconds = 120) {
    pf::Object* truck = e.scene()->findById("truck");
    auto* drive = truck->getComponent<k_CamionManejo>();
    auto* body = truck->getComponent<pf::RigidBody>();
    auto* lm = e.scene()->findWithTag("LevelManager")->getComponent<k_LevelManager>();
    t_kontrolmobile* wheel = drive->volante.get();
    const std::string sceneName = e.scene()->name();
    pf::Object* trailer = e.scene()->findById("trailer");

    bool reverse = false;
    float finger = 0;
    bool held = false;
    size_t leg = 0, seg = 0;
    enum { Driving, Stopping, Waiting } mode = Driving;
    int frame = 0, clickFrame = -10, settle = 0;
    pf::Vec2 clickAt{0, 0};
    bool keyW = false, keyS = false;
    auto setKeys = [&](bool w, bool s) {
        if (w != keyW) pf::Input::keyEvent("W", w);
        if (s != keyS) pf::Input::keyEvent("S", s);
        keyW = w;
        keyS = s;
    };
    auto click = [&](pf::Vec2 at) {
        pf::Input::mouseButtonEvent(0, true, at);
        clickAt = at;
        clickFrame = frame;
    };
    const int maxFrames = static_cast<int>(maxSeconds * 60);
    // The level manager starts in the first frame (and clears the last level's end).
    e.frame(kDt);
    for (; frame < maxFrames; ++frame) {
        if (e.scene()->name() != sceneName) break;
        if (frame == clickFrame + 1) pf::Input::mouseButtonEvent(0, false, clickAt);
        const pf::Vec3 pos = truck->position();
        const pf::Vec3 f3 = truck->forward();
        const pf::Vec2 fwd = glm::normalize(pf::Vec2(f3.x, f3.z));
        const pf::Vec2 rear = pf::Vec2(pos.x, pos.z) - fwd * (kWheelbase / 2);
        const float speed = glm::length(body->velocity());
        if (frame % 15 == 0) run.track.push_back({pos.x, pos.z});
        if (frame % 30 == 0) {
            char line[120];
            std::snprintf(line, sizeof line, "t=%.1f leg=%zu (%.1f, %.1f) yaw=%.0f v=%.1f\n",
                          frame * kDt, leg, pos.x, pos.z, glm::degrees(std::atan2(fwd.x, fwd.y)),
                          speed);
            run.trace += line;
            if (trailer) {
                const pf::Vec3 tp = trailer->position(), tf = trailer->forward();
                std::snprintf(line, sizeof line, "    trailer (%.1f, %.1f) yaw=%.0f\n", tp.x, tp.z,
                              glm::degrees(std::atan2(tf.x, tf.z)));
                run.trace += line;
            }
        }
        // The end: the level manager's, or the results panel shown by a zone's manager.
        if (k_LevelManager::gameEnded || (lm->GUIResults && lm->GUIResults->active())) {
            if (!run.ended) {
                run.ended = true;
                run.secondsLeft = lm->time;
            }
            setKeys(false, true);
            if (++settle > 30) break;
            e.frame(kDt);
            continue;
        }

        float wantAngle = 0;
        if (leg < route.size()) {
            const Leg& L = route[leg];
            if (L.reverse != reverse && frame > clickFrame + 2) {
                // The lever: stop first, then tap it.
                if (speed > 0.3f) {
                    setKeys(false, true);
                } else {
                    setKeys(false, false);
                    click(kLever);
                    reverse = !reverse;
                }
            } else if (L.reverse == reverse) {
                const pf::Vec2 head = reverse ? -fwd : fwd;
                const auto& pts = L.pts;
                // Rear-axle projection on the polyline; advance the segment once past its end.
                auto seg2 = [&](size_t k) {
                    const pf::Vec2 a(pts[k].x, pts[k].z), b(pts[k + 1].x, pts[k + 1].z);
                    return std::pair{a, b};
                };
                pf::Vec2 target;
                float remaining = 0;
                if (pts.size() == 1) {
                    target = pf::Vec2(pts[0].x, pts[0].z);
                    remaining = glm::dot(target - rear, head);
                } else {
                    while (seg + 2 < pts.size()) {
                        auto [a, b] = seg2(seg);
                        const float t = glm::dot(rear - a, b - a) / glm::dot(b - a, b - a);
                        if (t < 1) break;
                        ++seg;
                    }
                    auto [a, b] = seg2(seg);
                    const pf::Vec2 ab = b - a;
                    const float len = glm::length(ab);
                    float t = glm::dot(rear - a, ab) / (len * len);
                    // Look ahead along the rest of the polyline.
                    float left = L.lookAhead;
                    size_t k = seg;
                    pf::Vec2 p = a + ab * std::clamp(t, 0.0f, 1.0f);
                    while (true) {
                        auto [ka, kb] = seg2(k);
                        const float d = glm::length(kb - p);
                        if (d >= left || k + 2 >= pts.size()) {
                            target = p + glm::normalize(kb - ka) * left;
                            break;
                        }
                        left -= d;
                        p = kb;
                        ++k;
                    }
                    // Distance still to go to the leg's last point.
                    remaining = (1 - t) * len;
                    for (size_t j = seg + 1; j + 1 < pts.size(); ++j)
                        remaining += glm::length(seg2(j).second - seg2(j).first);
                }
                const pf::Vec2 d = glm::normalize(target - rear);
                const float alpha = std::atan2(head.y * d.x - head.x * d.y, glm::dot(head, d));
                const float ld = std::max(glm::length(target - rear), 1.0f);
                float delta = std::atan(kWheelbase * 2 * std::sin(alpha) / ld);
                if (reverse) delta = -delta;
                wantAngle = std::clamp(-12 * glm::degrees(delta), -480.0f, 480.0f);

                if (mode == Driving) {
                    const float brakeTo = std::sqrt(2 * 1.2f * std::max(remaining, 0.0f)) + 0.4f;
                    const float want = L.stop ? std::min(L.speed, brakeTo) : L.speed;
                    setKeys(speed<want - 0.15f, speed> want + 0.5f);
                    if (remaining < 0.4f) mode = L.stop ? Stopping : Waiting;
                }
                if (mode == Stopping) {
                    setKeys(false, true);
                    if (speed < 0.05f) mode = Waiting;
                }
                if (mode == Waiting) {
                    if (L.stop) setKeys(false, true);
                    if (frame * kDt >= L.waitUntil && (!L.until || L.until())) {
                        if (L.hitch) click(kHitch);
                        ++leg;
                        seg = 0;
                        mode = Driving;
                    }
                }
            }
        } else {
            setKeys(false, true);
        }

        // The finger on the wheel: put it on at the top, then turn it towards the wanted angle.
        if (!held) {
            pf::Input::touchEvent(kFinger, pf::TouchPhase::Began, fingerAt(0));
            held = true;
        } else {
            finger += std::clamp(wantAngle - wheel->angle, -40.0f, 40.0f);
            pf::Input::touchEvent(kFinger, pf::TouchPhase::Moved, fingerAt(finger));
        }
        e.frame(kDt);
    }
    run.frames = frame;
    if (lm->resultLabel) run.result = lm->resultLabel->text;
    run.trace += "result: " + run.result + "\n";
    setKeys(false, false);
    if (held) pf::Input::touchEvent(kFinger, pf::TouchPhase::Ended, fingerAt(finger));
    e.frame(kDt);
}

inline Run drive(const std::string& scene, const std::function<Route(pf::Engine&)>& route,
                 float maxSeconds = 120) {
    Run run;
    run.e = start(scene);
    driveIn(*run.e, run, route(*run.e), maxSeconds);
    return run;
}

/// True when no traffic car is in the rectangle x0..x1, z0..z1 now or will be within `seconds`,
/// judged from where each car is and the way it faces at 1 / hizii metres a frame: what a player
/// judges by eye before crossing.
inline std::function<bool()> clearOf(pf::Engine& e, float x0, float z0, float x1, float z1,
                                     float seconds) {
    return [&e, x0, z0, x1, z1, seconds] {
        for (pf::Object* o : e.scene()->roots()) {
            for (takip* t : o->findAllInChildren<takip>()) {
                if (!t->isActiveAndEnabled()) continue;
                const pf::Vec3 p = t->object().position(), f = t->object().forward();
                const float step = 1.0f / t->hizii;
                for (int k = 0; k <= static_cast<int>(seconds * 60); k += 3) {
                    const pf::Vec3 q = p + f * (step * static_cast<float>(k));
                    if (q.x > x0 - 2.5f && q.x < x1 + 2.5f && q.z > z0 - 2.5f && q.z < z1 + 2.5f)
                        return false;
                }
            }
        }
        return true;
    };
}

/// Holds W (no wheel, no lever) for `seconds` or until the level ends. `setup` runs once the
/// level is loaded (the engine resets the game's statics when it starts).
inline Run holdW(const std::string& scene, float seconds,
                 const std::function<void(pf::Engine&)>& setup = {}) {
    Run run;
    run.e = start(scene);
    if (setup) setup(*run.e);
    auto* lm = run.e->scene()->findWithTag("LevelManager")->getComponent<k_LevelManager>();
    run.e->frame(kDt);
    pf::Input::keyEvent("W", true);
    auto over = [&] {
        return k_LevelManager::gameEnded || (lm->GUIResults && lm->GUIResults->active());
    };
    for (; run.frames < seconds * 60 && !over(); ++run.frames) run.e->frame(kDt);
    pf::Input::keyEvent("W", false);
    run.ended = over();
    run.secondsLeft = lm->time;
    if (lm->resultLabel) run.result = lm->resultLabel->text;
    return run;
}

}  // namespace hardroute
