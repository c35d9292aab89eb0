#pragma once
// The test driver that follows a route through a level with a player's inputs only: one finger on
// the touch steering wheel turned about its centre, the pedals held (W/S on a desktop, a finger
// on the pedal on a phone), taps on the gear lever and the hitch button where they show on the
// screen. It never writes a component field and never moves an object; it reads the truck's pose
// and speed, the wheel's angle and the lever's state, as a player reads the screen.
//
//   using namespace testsupport::route;
//   testsupport::RouteDriver d(*engine, {
//       to(0, 40, 5),                          // drive to (x 0, z 40) at up to 5 m/s
//       to(-12, 55, 3),
//       back(-12, 70, 2),                      // reverse (the lever is tapped at a standstill)
//       hitch(-12, 72),                        // stop there and tap the hitch button
//       waitUntil(0, 30, testsupport::GateWatch(*engine, "gate")), // stop until the gate rises
//       till(stop(0, 50), 22),                 // stop, and wait until 22 s have been driven
//       to(0, 80, 5).measuredAt(testsupport::RoutePoint::RearAxle).lookingAhead(4.5f) });
//   testsupport::RouteResult r = d.drive(60);  // at most 60 s of game time
//
// Points are where the truck's middle (its root object) should pass, in world metres on the
// ground plane (x, z), or, for a point measured at the rear axle, where the rear axle should (the
// way a trailer's kingpin follows). Steering is pure pursuit about the rear axle: the finger turns
// the wheel to the angle whose front-wheel lock (angle / -12 degrees) puts the rear axle on the
// circle through a look-ahead point on the route, found from the measured point's foot on the
// route. Speed is held near each point's target with the pedals and eased down before a stop, a
// change of direction or the last point.
//
// A point measured at the trailer's axle, driven in reverse, is where the hitched trailer's axle
// should pass as it is backed: pure pursuit gives the circle the trailer should follow, that
// circle the angle between truck and trailer it needs (the trailer turns at speed x sin(angle) /
// its 8.5 m from kingpin to axle), and the wheel is turned to hold that angle. Backing a trailer
// is unstable on its own; held this way it settles, as a driver who watches the mirrors holds it.
//
// The level's objects are found by their components: the truck's k_CamionManejo, the wheel's
// t_kontrolmobile, the pedals, the lever, the hitch button and the level manager. The drive ends
// with the level: the level manager's end, or its results panel shown by a zone's own manager.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "level/k_LevelManager.h"
#include "platform/app/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenSprite.h"
#include "truck/k_BotonEngancharDesenganchar.h"
#include "truck/k_CamionManejo.h"
#include "truck/k_PalancaCambios.h"
#include "truck/k_PedalAcelerador.h"
#include "truck/k_PedalFreno.h"
#include "truck/k_Trailer.h"
#include "truck/t_kontrolmobile.h"
#include "world/k_Barrier.h"
#include "world/takip.h"

namespace testsupport {

struct RoutePoint {
    enum class Action { None, Stop, Hitch, WaitUntil };
    /// The place on the truck (or its trailer) that the point is measured at.
    enum Place { Middle, RearAxle, TrailerAxle };
    float x = 0, z = 0;    // metres
    float speed = 4;       // target speed on the way to this point, m/s
    bool reverse = false;  // driven in reverse
    Action action = Action::None;
    std::function<bool()> until = {};  // WaitUntil: go on once this holds
    Place place = Middle;
    float look = 0;       // look-ahead along the route from the measured place, m; 0: by speed
    float notBefore = 0;  // a stopping point: go on no sooner than this long into the drive, s

    RoutePoint measuredAt(Place p) const {
        RoutePoint r = *this;
        r.place = p;
        return r;
    }
    RoutePoint lookingAhead(float metres) const {
        RoutePoint r = *this;
        r.look = metres;
        return r;
    }
};
using Route = std::vector<RoutePoint>;

namespace route {
inline RoutePoint to(float x, float z, float speed = 4) {
    return {.x = x, .z = z, .speed = speed};
}
inline RoutePoint back(float x, float z, float speed = 2) {
    return {.x = x, .z = z, .speed = speed, .reverse = true};
}
/// Drive (forwards, or in reverse with `reverse`) to the point and come to a standstill there.
inline RoutePoint stop(float x, float z, float speed = 3, bool reverse = false) {
    return {.x = x, .z = z, .speed = speed, .reverse = reverse, .action = RoutePoint::Action::Stop};
}
/// Reverse to the point, stop and tap the hitch button (once it shows).
inline RoutePoint hitch(float x, float z, float speed = 1.5f) {
    return {.x = x, .z = z, .speed = speed, .reverse = true, .action = RoutePoint::Action::Hitch};
}
/// Drive to the point, stop, and go on once `cond` holds.
inline RoutePoint waitUntil(float x, float z, std::function<bool()> cond, float speed = 4) {
    return {.x = x,
            .z = z,
            .speed = speed,
            .action = RoutePoint::Action::WaitUntil,
            .until = std::move(cond)};
}
/// A stopping point (stop, hitch or waitUntil) whose truck also waits there until the drive has
/// run `seconds`: a gate's timetable, known as a player knows it after a try or two.
inline RoutePoint till(RoutePoint p, float seconds) {
    if (p.action == RoutePoint::Action::None) p.action = RoutePoint::Action::Stop;
    p.notBefore = seconds;
    return p;
}
}  // namespace route

/// True in the moment to drive under the gate `objectId` from a stop just before it: its pole has
/// been rising for `afterRise` seconds (up to 0.6 s later still counts). The rise's start is seen
/// as a player sees it, from the pole's angle while it goes up (80 degrees in 2 s); a gate
/// already fully up when first looked at is let pass until its next rise.
class GateWatch {
  public:
    GateWatch(pf::Engine& e, std::string objectId, float afterRise = 0.8f)
        : e_(e), id_(std::move(objectId)), afterRise_(afterRise) {}
    bool operator()() {
        auto* o = e_.scene()->findById(id_);
        auto* b = o ? o->getComponent<k_Barrier>() : nullptr;
        if (!b || !b->barrierTube) return false;
        const pf::Object& pole = *b->barrierTube;
        const float up = (pole.transformPoint({1, 0, 0}) - pole.position()).y;
        const float deg = glm::degrees(std::asin(std::clamp(up, -1.0f, 1.0f)));
        const double now = pf::Time::time();
        if (b->barrierState != "up") {
            riseAt_ = -1;
        } else if (riseAt_ < 0 && deg < 78) {
            riseAt_ = now - deg / 40.0;
        }
        return riseAt_ >= 0 && now - riseAt_ >= afterRise_ && now - riseAt_ <= afterRise_ + 0.6;
    }

  private:
    pf::Engine& e_;
    std::string id_;
    float afterRise_;
    double riseAt_ = -1;
};

/// True when no traffic car (a `takip` follower) is in, or will within `seconds` be in, the
/// rectangle x0..x1, z0..z1 (a stretch of road to cross). Each car is followed ahead along its
/// own waypoints at its speed of 1 / hizii metres a frame of `dt`: what a player who knows the
/// traffic's round judges by eye.
class TrafficGap {
  public:
    TrafficGap(pf::Engine& e, float x0, float z0, float x1, float z1, float seconds,
               float dt = 1.0f / 60)
        : e_(e), x0_(x0), z0_(z0), x1_(x1), z1_(z1), seconds_(seconds), dt_(dt) {}
    bool operator()() const {
        for (const auto& o : e_.scene()->objects()) {
            auto* t = o->getComponent<takip>();
            if (!t || !t->enabled() || !o->active()) continue;
            if (inside(o->position())) return false;
            if (t->dur || t->waypoint.empty()) continue;
            const float step = 0.1f / t->hizii / dt_;  // metres in 0.1 s
            pf::Vec3 p = o->position();
            size_t k = static_cast<size_t>(std::max(t->sayac, 0)) % t->waypoint.size();
            for (float s = 0; s <= seconds_; s += 0.1f) {
                const pf::Vec3 w = t->waypoint[k]->position();
                pf::Vec3 d = w - p;
                d.y = 0;
                if (glm::length(d) <= 8) k = (k + 1) % t->waypoint.size();
                if (glm::length(d) > 1e-3f) p += glm::normalize(d) * step;
                if (inside(p)) return false;
            }
        }
        return true;
    }

  private:
    bool inside(const pf::Vec3& p) const {  // with a car's half length as margin
        return p.x > x0_ - 2.5f && p.x < x1_ + 2.5f && p.z > z0_ - 2.5f && p.z < z1_ + 2.5f;
    }
    pf::Engine& e_;
    float x0_, z0_, x1_, z1_, seconds_, dt_;
};

struct RouteResult {
    bool ended = false;           // the level ended (won or over)
    bool won = false;             // ... and the results panel shows stars (not a game over)
    bool routeDone = false;       // every point was reached
    int secondsLeft = 0;          // the level manager's countdown at the end
    std::string message;          // the results panel's message
    float seconds = 0;            // game time driven
    std::vector<pf::Vec2> trace;  // the truck's middle (x, z), every 0.25 s
    std::string log;  // every 0.5 s: the point aimed at, the truck's and trailer's pose, speed
};

class RouteDriver {
  public:
    RouteDriver(pf::Engine& e, Route route, float dt = 1.0f / 60)
        : e_(e), route_(std::move(route)), dt_(dt) {
        find();
    }
    ~RouteDriver() { releaseAll(); }
    /// Prints pose, look-ahead point and wheel angles every 20 frames (for tuning a route).
    bool verbose = false;
    /// Off: the wheel is never touched (the pedals and the lever still follow the route).
    bool steering = true;
    /// On: drive() also ends once the last point is reached and its action done, so that a
    /// test may take over from there (the truck still on the brake).
    bool endWithRoute = false;
    /// Called after every frame of the drive (a measurement, say).
    std::function<void()> eachFrame;
    RouteDriver(const RouteDriver&) = delete;
    RouteDriver& operator=(const RouteDriver&) = delete;

    /// Drives frame by frame until the level ends or `maxSeconds` of game time pass; after the
    /// last point the truck is held on the brake. Every finger and key is let go at the end.
    RouteResult drive(float maxSeconds) {
        RouteResult r;
        const int frames = static_cast<int>(maxSeconds / dt_ + 0.5f);
        float traceClock = 0;
        // The flag still holds the last level's end until this level's manager starts.
        for (int i = 0; i < frames && (i == 0 || !ended()); ++i) {
            if (endWithRoute && next_ >= route_.size()) break;
            step();
            e_.frame(dt_);
            if (eachFrame) eachFrame();
            clock_ += dt_;
            r.seconds += dt_;
            traceClock += dt_;
            if (!truck_) continue;
            if (traceClock >= 0.25f) {
                traceClock = 0;
                r.trace.push_back({truck_->position().x, truck_->position().z});
            }
            if ((i + 1) % 30 == 0) r.log += poseLine();
        }
        releaseAll();
        e_.frame(dt_);
        r.ended = ended();
        r.routeDone = next_ >= route_.size();
        if (lm_) {
            r.secondsLeft = lm_->time;
            if (lm_->resultLabel) r.message = lm_->resultLabel->text;
        }
        r.log += "result: " + r.message + "\n";
        // A win shows a star message (or the all-levels one); anything else ended it badly.
        static const char* const kWins[] = {"Excellent!",
                                            "Mukemmel!",
                                            "Good job!",
                                            "Guzel! Fena degil",
                                            "Could be better...",
                                            "Daha iyisini yapabilirsiniz...",
                                            "You've unlocked all levels!",
                                            "Tebrikler! Tum leveleri bitirdiniz.."};
        r.won =
            r.ended && std::find(std::begin(kWins), std::end(kWins), r.message) != std::end(kWins);
        return r;
    }

    /// Sets the inputs for the coming frame (called before each Engine::frame by drive()).
    void step() {
        if (!truck_) return;
        ++frame_;
        finishTaps();
        if (next_ >= route_.size()) {
            pedals(false, true);
            steerTo(0);
            return;
        }
        const RoutePoint& p = route_[next_];
        const pf::Vec3 pos = truck_->position();
        const pf::Vec3 fwd = truck_->forward();
        const pf::Vec2 heading = glm::normalize(pf::Vec2(fwd.x, fwd.z));
        const float v = glm::dot(body_->velocity(), fwd);  // signed, + forwards
        const bool reverse = p.reverse;

        // Lever: change direction only at a standstill. A phone's lever flips as the finger
        // lifts, so a tap is given a few frames to show before another.
        if (lever_ && lever_->palancaReversa != reverse && !tapPending_) {
            steerTo(0);
            pedals(false, true);
            if (std::fabs(v) <= 0.15f && frame_ > tapFrame_ + 3) tap(leverPoint());
            return;
        }
        if (tapPending_) {
            pedals(false, true);
            return;
        }

        // Waiting at a reached point for its action to finish.
        if (holding_) {
            pedals(false, true);
            steerTo(0);
            if (verbose && frame_ % 60 == 0)
                std::fprintf(stderr, "f%d holding at %.2f %.2f for point %zu, v %.2f\n", frame_,
                             pos.x, pos.z, next_, v);
            if (std::fabs(v) > 0.05f) return;
            if (clock_ < p.notBefore) return;
            if (p.action == RoutePoint::Action::WaitUntil) {
                if (p.until && !p.until()) return;
            } else if (p.action == RoutePoint::Action::Hitch) {
                if (!hitchTapped_) {
                    ++hitchWait_;
                    if (!hitchShown() && hitchWait_ < 60) return;
                    tap(hitchPoint());
                    hitchTapped_ = true;
                    return;
                }
            } else if (++settle_ < 5) {
                return;
            }
            holding_ = false;
            hitchTapped_ = false;
            hitchWait_ = settle_ = 0;
            prevX_ = p.x;
            prevZ_ = p.z;
            ++next_;
            return;
        }

        // Progress along the segment from the previous point to this one, of the measured place.
        const pf::Vec2 middle(pos.x, pos.z);
        const bool byTrailer = p.place == RoutePoint::TrailerAxle && trailer_ && reverse;
        const pf::Vec2 me = byTrailer                         ? trailerAxle()
                            : p.place == RoutePoint::RearAxle ? middle - heading * kRearAxle
                                                              : middle;
        const pf::Vec2 a(prevX_, prevZ_), b(p.x, p.z);
        pf::Vec2 seg = b - a;
        float len = glm::length(seg);
        if (len < 1e-3f) {
            seg = pf::Vec2(fwd.x, fwd.z) * (reverse ? -1.0f : 1.0f);
            len = 1e-3f;
        }
        const pf::Vec2 dir = glm::normalize(seg);
        const float along = glm::dot(me - a, dir);
        const float remaining = len - along;
        const bool stopsHere = p.action != RoutePoint::Action::None || next_ + 1 >= route_.size() ||
                               route_[next_ + 1].reverse != reverse;
        if (stopsHere ? remaining <= 0.15f : remaining <= 0.5f || glm::distance(me, b) < 1.0f) {
            if (stopsHere) {
                holding_ = true;
                pedals(false, true);
                return;
            }
            prevX_ = p.x;
            prevZ_ = p.z;
            ++next_;
            step();  // the next point steers this frame already
            --frame_;
            return;
        }

        // Steering: pure pursuit about the rear axle. The look-ahead by speed is measured from
        // the truck's middle; in reverse the rear axle, 2.5 m behind it, leads. A trailer backed
        // by its axle is steered through the angle it folds to.
        const float look = p.look > 0  ? p.look
                           : byTrailer ? 12.0f
                           : reverse   ? 7.0f + std::fabs(v)
                                       : std::max(4.5f, std::fabs(v) * 1.2f + 2.5f);
        const pf::Vec2 target = lookAhead(dir, along, look, stopsHere);
        const float wheelWant = byTrailer ? trailerWheel(target, std::fabs(v)) : truckWheel(target);
        steerTo(wheelWant);
        if (verbose && frame_ % 20 == 0)
            std::fprintf(stderr,
                         "f%d pos %.2f %.2f me %.2f %.2f tgt %.2f %.2f want %.0f wheel %.0f "
                         "finger %.0f next %zu v %.2f rem %.2f fold %.1f\n",
                         frame_, pos.x, pos.z, me.x, me.y, target.x, target.y, wheelWant,
                         wheel_->angle, fingerAngle_, next_, v, remaining,
                         trailer_ ? glm::degrees(std::remainder(yawOf(*truck_) - yawOf(*trailer_),
                                                                2 * glm::pi<float>()))
                                  : 0.0f);

        // Speed: the target, eased down before a stop.
        float want = p.speed;
        if (stopsHere)
            want = std::min(want, std::sqrt(2 * 0.9f * std::max(remaining - 0.1f, 0.0f)) + 0.3f);
        const float speed = reverse ? -v : v;
        if (speed < -0.2f)
            pedals(false, true);  // rolling the wrong way
        else if (speed < want - 0.2f)
            pedals(true, false);
        else if (speed > want + 0.35f)
            pedals(false, true);
        else
            pedals(false, false);
    }

  private:
    static constexpr float kRearAxle = 2.5f;  // metres behind the truck's middle
    static constexpr float kWheelbase = 5.0f;
    static constexpr float kTrailerAxle = 5.0f;    // metres behind the trailer's middle
    static constexpr float kTrailerLength = 8.5f;  // kingpin to axle
    static constexpr float kMaxFold = 55.0f;  // degrees between truck and trailer asked for at most
    static constexpr float kFoldGain = 3.0f;  // steer (as tan) per radian of fold error
    // Degrees of front-wheel lock used at most while backing the trailer, from a standstill and
    // once rolling: the rear wheels alone drive in reverse, so a rig setting off at a full lock
    // crawls (its front tyres scrub); rolling at 1.5 m/s it keeps going at almost any.
    static constexpr float kReverseLockSlow = 25.0f, kReverseLockRolling = 38.0f;

    static float yawOf(const pf::Object& o) {
        const pf::Vec3 f = o.forward();
        return std::atan2(f.x, f.z);  // radians, + clockwise seen from above
    }
    /// The wheel angle that puts the truck's rear axle on the circle through `target`.
    float truckWheel(pf::Vec2 target) const {
        const pf::Vec3 local =
            truck_->inverseTransformPoint({target.x, truck_->position().y, target.y});
        const float lx = local.x, lz = local.z + kRearAxle;
        const float curvature = 2 * lx / std::max(lx * lx + lz * lz, 1.0f);
        const float steerDeg = glm::degrees(std::atan(kWheelbase * curvature));
        return std::clamp(-12.0f * steerDeg, -490.0f, 490.0f);
    }
    pf::Vec2 trailerAxle() const {
        const pf::Vec3 a = trailer_->transformPoint({0, 0, -kTrailerAxle});
        return {a.x, a.z};
    }
    /// The wheel angle that backs the trailer's axle towards `target`: the trailer's circle by
    /// pure pursuit along its way backwards, the fold that circle needs, the steer that holds it.
    float trailerWheel(pf::Vec2 target, float speed) const {
        const pf::Vec3 f = trailer_->forward();
        const pf::Vec2 travel = glm::normalize(pf::Vec2(-f.x, -f.z));
        const pf::Vec2 right(travel.y, -travel.x);
        const pf::Vec2 d = target - trailerAxle();
        const float lx = glm::dot(d, right), lz = glm::dot(d, travel);
        const float curvature = 2 * lx / std::max(lx * lx + lz * lz, 1.0f);
        const float maxSin = std::sin(glm::radians(kMaxFold));
        const float want = std::asin(std::clamp(-curvature * kTrailerLength, -maxSin, maxSin));
        const float fold = std::remainder(yawOf(*truck_) - yawOf(*trailer_), 2 * glm::pi<float>());
        const float tanSteer =
            kWheelbase / kTrailerLength * std::sin(fold) + kFoldGain * (fold - want);
        const float rolling = std::clamp((speed - 0.8f) / 0.7f, 0.0f, 1.0f);
        const float lock = kReverseLockSlow + (kReverseLockRolling - kReverseLockSlow) * rolling;
        const float steerDeg = std::clamp(glm::degrees(std::atan(tanSteer)), -lock, lock);
        return -12.0f * steerDeg;
    }

    /// The level is over: its manager ended it, or a zone's own manager showed its results panel.
    bool ended() const {
        return k_LevelManager::gameEnded || (lm_ && lm_->GUIResults && lm_->GUIResults->active());
    }

    std::string poseLine() const {
        auto yaw = [](const pf::Object& o) {
            const pf::Vec3 f = o.forward();
            return glm::degrees(std::atan2(f.x, f.z));
        };
        const pf::Vec3 p = truck_->position();
        char line[160];
        std::snprintf(line, sizeof line, "t=%.1f point=%zu (%.1f, %.1f) yaw=%.0f v=%.1f\n", clock_,
                      next_, p.x, p.z, yaw(*truck_), glm::length(body_->velocity()));
        std::string s = line;
        if (trailer_) {
            const pf::Vec3 t = trailer_->position();
            std::snprintf(line, sizeof line, "    trailer (%.1f, %.1f) yaw=%.0f\n", t.x, t.z,
                          yaw(*trailer_));
            s += line;
        }
        return s;
    }

    void find() {
        for (const auto& o : e_.scene()->objects()) {
            if (o->getComponent<k_CamionManejo>()) {
                truck_ = o.get();
                body_ = o->getComponent<pf::RigidBody>();
            }
            if (auto* w = o->getComponent<t_kontrolmobile>()) wheel_ = w;
            if (o->getComponent<k_PalancaCambios>()) {
                lever_ = o->getComponent<k_PalancaCambios>();
                leverSprite_ = o->getComponent<pf::ScreenSprite>();  // the lever's own picture
            }
            if (o->getComponent<k_PedalAcelerador>()) gas_ = o->getComponent<pf::ScreenSprite>();
            if (o->getComponent<k_PedalFreno>()) brake_ = o->getComponent<pf::ScreenSprite>();
            if (o->getComponent<k_BotonEngancharDesenganchar>())
                hitch_ = o->getComponent<pf::ScreenSprite>();
            if (auto* m = o->getComponent<k_LevelManager>()) lm_ = m;
            if (o->getComponent<k_Trailer>()) trailer_ = o.get();
        }
        if (truck_) {
            prevX_ = truck_->position().x;
            prevZ_ = truck_->position().z;
        }
    }

    pf::Vec2 lookAhead(pf::Vec2 dir, float along, float look, bool stopsHere) const {
        // Walk `look` metres on from the truck's foot point on the current segment, into later
        // segments of the same direction of travel; past a stop, carry on straight.
        const RoutePoint& p = route_[next_];
        pf::Vec2 from = pf::Vec2(prevX_, prevZ_) + dir * std::max(along, 0.0f);
        pf::Vec2 to(p.x, p.z);
        float left = look;
        size_t k = next_;
        for (;;) {
            const float segLeft = glm::distance(from, to);
            if (segLeft >= left) return from + (to - from) * (left / std::max(segLeft, 1e-3f));
            left -= segLeft;
            const bool last = k + 1 >= route_.size() ||
                              route_[k].action != RoutePoint::Action::None ||
                              route_[k + 1].reverse != route_[k].reverse || stopsHere;
            if (last) {
                const pf::Vec2 d = segLeft > 1e-3f ? glm::normalize(to - from) : dir;
                return to + d * left;
            }
            from = to;
            ++k;
            to = pf::Vec2(route_[k].x, route_[k].z);
        }
    }

    // --- Inputs ---------------------------------------------------------------------------
    static constexpr int kWheelFinger = 11, kGasFinger = 12, kBrakeFinger = 13, kTapFinger = 14;
    static constexpr float kFingerRadius = 110;

    /// Moves the finger on the wheel towards the wheel angle `want` (degrees, + anticlockwise).
    void steerTo(float want) {
        if (!steering) return;
        if (!wheel_ || wheel_->wheelPosition.width <= 0) return;  // not laid out before its start
        const pf::Vec2 c = wheel_->wheelCenter;
        if (!fingerOn_) {
            fingerAngle_ = 0;
            pf::Input::touchEvent(kWheelFinger, pf::TouchPhase::Began, fingerAt(c));
            fingerOn_ = true;
            return;
        }
        const float err = want - wheel_->angle;
        if (std::fabs(err) < 0.5f) return;
        // Up to 24 degrees a frame, and never across straight up or down in one move (the wheel
        // reads the finger's side of the centre), so each move turns the wheel by as much.
        float stepDeg = std::clamp(err, -24.0f, 24.0f);
        const float wrapped = std::remainder(fingerAngle_, 360.0f);
        for (float edge : {0.0f, 180.0f, -180.0f}) {
            if ((wrapped - edge) * (wrapped + stepDeg - edge) < 0) stepDeg = edge - wrapped;
        }
        if (std::fabs(stepDeg) < 1e-3f)
            stepDeg = err > 0 ? std::min(err, 24.0f) : std::max(err, -24.0f);
        fingerAngle_ += stepDeg;
        pf::Input::touchEvent(kWheelFinger, pf::TouchPhase::Moved, fingerAt(c));
    }
    pf::Vec2 fingerAt(pf::Vec2 c) const {
        const float a = glm::radians(fingerAngle_);
        return {c.x - kFingerRadius * std::sin(a), c.y + kFingerRadius * std::cos(a)};
    }

    void pedals(bool gas, bool brake) {
        if (pf::Input::isPhone()) {
            holdFinger(kGasFinger, gasOn_, gas, gas_);
            holdFinger(kBrakeFinger, brakeOn_, brake, brake_);
            return;
        }
        if (gas != gasOn_) pf::Input::keyEvent("W", gas);
        if (brake != brakeOn_) pf::Input::keyEvent("S", brake);
        gasOn_ = gas;
        brakeOn_ = brake;
    }
    void holdFinger(int id, bool& on, bool want, pf::ScreenSprite* s) {
        if (want == on || !s) return;
        pf::Input::touchEvent(id, want ? pf::TouchPhase::Began : pf::TouchPhase::Ended, middle(*s));
        on = want;
    }
    static pf::Vec2 middle(const pf::ScreenSprite& s) {
        const pf::Rect r = s.screenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    pf::Vec2 leverPoint() const { return leverSprite_ ? middle(*leverSprite_) : pf::Vec2(0); }
    pf::Vec2 hitchPoint() const { return hitch_ ? middle(*hitch_) : pf::Vec2(0); }
    bool hitchShown() const { return hitch_ && hitch_->enabled(); }

    /// A tap: pressed now, let go in the next frame (the lever flips on the release on a phone,
    /// on the press with a mouse; the hitch button acts on the press).
    void tap(pf::Vec2 at) {
        if (pf::Input::isPhone())
            pf::Input::touchEvent(kTapFinger, pf::TouchPhase::Began, at);
        else
            pf::Input::mouseButtonEvent(0, true, at);
        tapAt_ = at;
        tapPending_ = true;
        tapFrame_ = frame_;
    }
    void finishTaps() {
        if (!tapPending_ || frame_ <= tapFrame_) return;
        if (pf::Input::isPhone())
            pf::Input::touchEvent(kTapFinger, pf::TouchPhase::Ended, tapAt_);
        else
            pf::Input::mouseButtonEvent(0, false, tapAt_);
        tapPending_ = false;
    }

    void releaseAll() {
        if (fingerOn_ && wheel_)
            pf::Input::touchEvent(kWheelFinger, pf::TouchPhase::Ended,
                                  fingerAt(wheel_->wheelCenter));
        fingerOn_ = false;
        if (tapPending_) {
            frame_ = tapFrame_ + 1;
            finishTaps();
        }
        pedals(false, false);
    }

    pf::Engine& e_;
    Route route_;
    float dt_;
    pf::Object* truck_ = nullptr;
    pf::RigidBody* body_ = nullptr;
    t_kontrolmobile* wheel_ = nullptr;
    k_PalancaCambios* lever_ = nullptr;
    pf::ScreenSprite* gas_ = nullptr;
    pf::ScreenSprite* brake_ = nullptr;
    pf::ScreenSprite* hitch_ = nullptr;
    k_LevelManager* lm_ = nullptr;
    pf::Object* trailer_ = nullptr;
    pf::ScreenSprite* leverSprite_ = nullptr;
    float clock_ = 0;  // game time driven

    size_t next_ = 0;
    float prevX_ = 0, prevZ_ = 0;
    bool holding_ = false, hitchTapped_ = false;
    int hitchWait_ = 0, settle_ = 0;
    bool fingerOn_ = false, gasOn_ = false, brakeOn_ = false;
    float fingerAngle_ = 0;
    bool tapPending_ = false;
    pf::Vec2 tapAt_{0.0f};
    int frame_ = 0, tapFrame_ = 0;
};

}  // namespace testsupport
