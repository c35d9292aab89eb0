/*
 * Casts rays from the end of the vehicle that faces its travel and turns the nearest hit into
 * beeps or a tone. Each update() drops the old distance, has measure() take a new one while the
 * sensor is wanted, and hands it to intervalFor(): an empty result means silence, zero the looping
 * tone, a positive one separate beeps. start() has to run first, as it finds the vehicle, takes
 * the outlines the rays start from and sets up the sound source.
 */
#include "aids/ParkingSensor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "aids/AidSettings.h"
#include "aids/AidsReport.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWheel.h"
#include "platform/scene/Scene.h"
#include "truck/k_CamionManejo.h"

namespace {
constexpr uint32_t kNotVehicles = ~(1u << 2);  // the truck and trailer live on layer 2

// What one drives on is no obstacle: the ground by its name, or any face that looks up.
bool ground(const pf::RayHit& hit) {
    // A unit normal with y above 0.7 belongs to a face tilted less than about 45.6 degrees, so a
    // ramp counts as ground whatever its name.
    if (hit.normal.y > 0.7f) return true;
    if (!hit.collider) return false;
    const std::string& n = hit.collider->name();
    return n == "Terrain" || n == "road" || n == "Ground" || n == "Bridge";
}
}  // namespace

std::optional<float> ParkingSensor::intervalFor(std::optional<float> distance, float range,
                                                float steadyBelow) {
    if (!distance || *distance > range) return std::nullopt;
    if (*distance <= steadyBelow) return 0.0f;
    // With range 2 and steadyBelow 0.3, an obstacle at 1.15 m gives f = 0.85 / 1.7 = 0.5, so 0.45
    // s between beeps.
    const float f = (*distance - steadyBelow) / std::max(range - steadyBelow, 0.01f);
    return 0.1f + f * 0.7f;
}

void ParkingSensor::start() {
    vehicle_ = aids::Vehicle::find(scene());
    level_.find(scene());
    if (pf::Object* t = vehicle_.truckBody()) truckOutline_ = aids::outlineOf(*t);
    if (vehicle_.trailer) trailerOutline_ = aids::outlineOf(*vehicle_.trailer);
    source_ = getComponent<pf::AudioSource>();
    if (!source_) source_ = object().addComponent<pf::AudioSource>();
    source_->clip = tone;
    source_->loop = true;
    source_->spatialBlend = 0;
    source_->volume = volume;
}

std::optional<float> ParkingSensor::measure(const pf::Object& body, const aids::Outline& box,
                                            bool back) const {
    // The bumper's face, in the body's frame, and the ground under the body.
    // Rays start just off the bumper (the vehicle's own colliders are skipped anyway), and the
    // distance is the bumper's.
    constexpr float kOff = 0.02f;
    const float z = back ? box.min.z - kOff : box.max.z + kOff;
    const float dir = back ? -1.0f : 1.0f;
    // Stands in for the ground's height when the back left wheel touches nothing.
    float groundY = box.min.y - 0.6f;
    if (vehicle_.truck && vehicle_.truck->backLeftWheel)
        if (auto hit = vehicle_.truck->backLeftWheel->groundHit())
            groundY = body.inverseTransformPoint(hit->point).y;
    // The lowest row is 0.3 m above the ground, but at most 0.5 m below the box: with the box's
    // bottom at 1.0 and the ground at 0, max(0.3, 0.5) gives 0.5.
    const float heights[] = {std::max(groundY + 0.3f, box.min.y - 0.5f), box.min.y + 0.1f,
                             (box.min.y + box.max.y) * 0.5f};
    const float x0 = box.min.x + 0.15f, x1 = box.max.x - 0.15f;
    const float reach = range + 0.5f;
    std::optional<float> nearest;
    auto cast = [&](pf::Vec3 from, pf::Vec3 along) {
        pf::RayHit hit;
        const pf::Vec3 o = body.transformPoint(from);
        const pf::Vec3 d = glm::normalize(body.transformDirection(along));
        if (!pf::Physics::raycast(o, d, reach, hit, kNotVehicles) || ground(hit)) return;
        if (!nearest || hit.distance + kOff < *nearest) nearest = hit.distance + kOff;
    };
    for (float y : heights)
        for (int i = 0; i < 5; ++i) {
            // A box from -1.25 to 1.25 gets rays at -1.1, -0.55, 0, 0.55 and 1.1.
            const float x = x0 + (x1 - x0) * static_cast<float>(i) / 4.0f;
            cast({x, y, z}, {0, 0, dir});
        }
    // Out of the corners, 40 degrees off straight.
    const float sx = std::sin(glm::radians(40.0f)), sz = std::cos(glm::radians(40.0f));
    // Corner rays go out at the lowest height only, and their distance is measured along the
    // slant: a wall 1 m straight behind reads about 1.31 m on them.
    cast({x0, heights[0], z}, {-sx, 0, dir * sz});
    cast({x1, heights[0], z}, {sx, 0, dir * sz});
    // The rays reach 0.5 m past the range, so a hit out there is dropped and counts as no
    // obstacle.
    if (nearest && *nearest > range) nearest.reset();
    return nearest;
}

void ParkingSensor::update() {
    distance_.reset();
    const bool wanted =
        vehicle_.present() && aids::on(aids::Aid::Sensor) && !level_.paused() && !level_.ended();
    if (wanted) {
        const bool back = vehicle_.reversing();
        const pf::Object* body = back ? vehicle_.rearBody() : vehicle_.truckBody();
        if (body)
            distance_ = measure(
                *body, body == vehicle_.truckBody() ? truckOutline_ : trailerOutline_, back);
    }
    const std::optional<float> interval = intervalFor(distance_, range, steadyBelow);
    aids::report().sensorDistance = distance_;
    aids::report().sensorInterval = interval;
    // The report is filled in before this check, so it stays current even without a sound source.
    if (!source_) return;
    if (!interval) {
        silence();
        return;
    }
    if (*interval <= 0) {
        if (!source_->isPlaying()) source_->play();
        return;
    }
    // The looping tone has to end before single beeps can be heard apart.
    if (source_->isPlaying()) source_->stop();
    // Real time: the beeps keep their pace whatever the frame rate.
    const double now = pf::Time::realtimeSinceStartup();
    // lastBeep_ starts far in the past, so the first obstacle beeps at once; later the time since
    // the last beep counts, even across a silence.
    if (now - lastBeep_ >= *interval) {
        source_->playOneShot(beep, 1);
        lastBeep_ = now;
    }
}

void ParkingSensor::silence() {
    if (source_ && source_->isPlaying()) source_->stop();
}

void ParkingSensor::onDisable() {
    // No update() follows to end the looping tone, so it is stopped here.
    silence();
    aids::report().sensorDistance.reset();
    aids::report().sensorInterval.reset();
}

void ParkingSensor::onDestroy() {
    aids::report().sensorDistance.reset();
    aids::report().sensorInterval.reset();
}

void ParkingSensor::fields(pf::TypeBuilder<ParkingSensor>& t) {
    PF_FIELD(t, beep);
    PF_FIELD(t, tone);
    PF_RANGE(t, range, 0.5f, 10.0f);
    PF_RANGE(t, steadyBelow, 0.0f, 2.0f);
    PF_FIELD(t, volume);
}
