/*
 * Finds the truck, trailer, hitch and kingpin in a scene and answers the aids' questions about
 * them from their present state. Vehicle::find does the search once and fills the references; the
 * other methods read through them on each call, so wheel positions, the lever and the hitch are
 * current. The state checks build on one another: hitched needs hasTrailer, and rearBody and rig
 * choose by hitched. outlineOf stands apart and measures any body's solid boxes in that body's own
 * frame.
 */
#include "aids/DrivenVehicle.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWheel.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "truck/k_CamionManejo.h"
#include "truck/k_EngancheCamion.h"
#include "truck/k_PalancaCambios.h"
#include "truck/k_Trailer.h"

namespace aids {

namespace {
// Drops the height: world x and z become the x and y of the flat path geometry.
pf::Vec2 ground(const pf::Vec3& p) {
    return {p.x, p.z};
}
// Depth first, with the object itself tested before its children; null when nothing carries the
// tag.
pf::Object* findTagged(pf::Object& o, const std::string& tag) {
    if (o.tag == tag) return &o;
    for (pf::Object* c : o.children())
        if (pf::Object* f = findTagged(*c, tag)) return f;
    return nullptr;
}
}  // namespace

// The first truck and first trailer in the scene's order are kept. Among the truck's hitches only
// an enabled one with a cfgJoint counts, and the last such one wins.
Vehicle Vehicle::find(pf::Scene& scene) {
    Vehicle v;
    for (const auto& o : scene.objects()) {
        if (!v.truck)
            if (auto* t = o->getComponent<k_CamionManejo>()) v.truck = t;
        if (!v.trailer && o->getComponent<k_Trailer>()) v.trailer = o.get();
    }
    if (v.truck)
        for (auto* h : v.truck->object().findAllInChildren<k_EngancheCamion>(true))
            if (h->enabled() && h->cfgJoint) v.hitch = h;
    if (v.trailer) v.kingpin = findTagged(*v.trailer, "EngancheAcoplado");
    return v;
}

bool Vehicle::present() const {
    return truck && truck->backLeftWheel && truck->backRightWheel && truck->FrontLeftWheel &&
           truck->FrontRightWheel;
}

// All three parts are needed, so callers may use kingpin and hitch without a null check once this
// is true.
bool Vehicle::hasTrailer() const {
    return trailer && kingpin && hitch;
}

bool Vehicle::hitched() const {
    return hasTrailer() && hitch->enganchado;
}

bool Vehicle::reversing() const {
    return truck && truck->palancaCambios && truck->palancaCambios->palancaReversa;
}

pf::Object* Vehicle::truckBody() const {
    return truck ? &truck->object() : nullptr;
}

pf::Object* Vehicle::rearBody() const {
    return hitched() ? trailer.get() : truckBody();
}

// Without a truck with all four wheels the result is a default Rig. Each axle is the midpoint of
// its two wheels: wheels at x = 2 and x = 4 give x = 3.
Rig Vehicle::rig() const {
    Rig r;
    if (!present()) return r;
    r.rearAxle = (ground(truck->backLeftWheel->object().position()) +
                  ground(truck->backRightWheel->object().position())) *
                 0.5f;
    r.frontAxle = (ground(truck->FrontLeftWheel->object().position()) +
                   ground(truck->FrontRightWheel->object().position())) *
                  0.5f;
    r.steer = truck->FrontLeftWheel->steerAngle;
    if (hitched()) {
        r.hitched = true;
        r.kingpin = ground(kingpin->position());
        pf::Vec2 sum{0.0f};
        int n = 0;
        for (auto* w : trailer->findAllInChildren<pf::PhysicsWheel>()) {
            sum += ground(w->object().position());
            ++n;
        }
        // The mean of all the trailer's wheels stands for one axle; with no wheels the trailer's
        // own position avoids a division by zero.
        r.trailerAxle = n > 0 ? sum / static_cast<float>(n) : ground(trailer->position());
    }
    return r;
}

// A body with no solid boxes gives an outline of zero size at its origin.
Outline outlineOf(const pf::Object& body) {
    Outline out;
    bool any = false;
    const pf::RigidBody* rb = body.getComponent<pf::RigidBody>();
    for (auto* box : body.findAllInChildren<pf::BoxCollider>(true)) {
        if (box->isTrigger) continue;
        // Boxes that belong to another rigid body are left out; if the body has no rigid body of
        // its own, this test drops nothing.
        if (rb && box->attachedRigidBody() != rb) continue;
        const pf::Object& o = box->object();
        // The three low bits of the number choose the signs: corner 5 is +x, -y, +z.
        for (int corner = 0; corner < 8; ++corner) {
            const pf::Vec3 half = box->size * 0.5f;
            const pf::Vec3 local = box->center + pf::Vec3((corner & 1) ? half.x : -half.x,
                                                          (corner & 2) ? half.y : -half.y,
                                                          (corner & 4) ? half.z : -half.z);
            // Through world space into the body's frame, so a turned or shifted child box is
            // measured where it really sits.
            const pf::Vec3 p = body.inverseTransformPoint(o.transformPoint(local));
            // The first corner replaces the initial zeros; otherwise the outline would always
            // stretch to include the body's origin.
            out.min = any ? glm::min(out.min, p) : p;
            out.max = any ? glm::max(out.max, p) : p;
            any = true;
        }
    }
    return out;
}

}  // namespace aids
