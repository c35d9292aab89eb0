/*
 * Steers its object round the points of WaypointCam::route, one turn and one step forward per
 * update.
 */
#include "aids/FlyCam.h"

#include "platform/core/Reflection.h"

#include <algorithm>

#include "aids/WaypointCam.h"
#include "platform/core/Time.h"
#include "world/LookAt.h"

void FlyCam::update() {
    const auto& route = WaypointCam::route();
    if (route.empty()) return;
    // A route that became shorter starts over.
    if (currentWaypoint < 0 || currentWaypoint >= static_cast<int>(route.size()))
        currentWaypoint = 0;
    pf::Object& o = object();
    const pf::Vec3 target = route[static_cast<size_t>(currentWaypoint)]->position();
    // Measured before this frame's move, so arrival is judged from where the frame began.
    const pf::Vec3 local = o.inverseTransformPoint(target);
    const float dt = pf::Time::deltaTime();
    const pf::Quat look = world::lookRotation(target - o.position(), o.rotation());
    // A share of the remaining turn: 0.02 s at rotateSpeed 1 covers 2 percent. The clamp keeps a
    // long frame from turning past the target.
    o.setRotation(glm::slerp(o.rotation(), look, std::clamp(dt * rotateSpeed, 0.0f, 1.0f)));
    // Uses the rotation just set, so the path curves towards the waypoint.
    o.setPosition(o.position() + o.forward() * moveSpeed * dt);
    if (glm::length(local) < magnitudeMax) {
        ++currentWaypoint;
        if (currentWaypoint >= static_cast<int>(route.size())) currentWaypoint = 0;
    }
}

void FlyCam::fields(pf::TypeBuilder<FlyCam>& t) {
    PF_FIELD(t, currentWaypoint);
    PF_FIELD(t, rotateSpeed);
    PF_FIELD(t, moveSpeed);
    PF_FIELD(t, magnitudeMax);
}
