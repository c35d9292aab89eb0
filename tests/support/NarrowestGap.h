#pragma once
// The narrowest gap a drive passes: at moments of the drive, the room left beside the truck's
// body (and the trailer's) where something stands on both sides, the clearance to the left plus
// the clearance to the right. Measured with rays from the vehicle's middle line out to either
// side, 0.7 m above the road (under the crates, over the kerbs, at the height of cones, bollards,
// fences, walls and parked lorries), at stations a metre apart along each body; traffic and the
// harmless props do not count.
//
//   testsupport::NarrowestGap gap(*engine);
//   driver.eachFrame = [&] { gap.sample(); };
//   ... drive ...
//   gap.metres()  // the smallest room found, or a large number when nothing stood on both sides

#include <algorithm>
#include <string>

#include "platform/app/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "truck/k_CamionManejo.h"
#include "truck/k_Trailer.h"

namespace testsupport {

class NarrowestGap {
  public:
    explicit NarrowestGap(pf::Engine& e) {
        for (const auto& o : e.scene()->objects()) {
            if (o->getComponent<k_CamionManejo>()) truck_ = o.get();
            if (o->getComponent<k_Trailer>()) trailer_ = o.get();
        }
    }
    /// Measures the moment (every fourth call, to keep it cheap).
    void sample() {
        if (calls_++ % 4 != 0) return;
        // The truck from its front bumper to its tail; the trailer from behind the kingpin to its
        // tail (its front stands over the truck).
        if (truck_) along(*truck_, -3.5f, 3.5f, 1.0f);
        if (trailer_) along(*trailer_, -6.5f, 1.5f, 1.9f);
    }
    float metres() const { return best_; }

  private:
    static constexpr float kHalfWidth = 1.25f;  // both bodies are 2.5 m wide
    static constexpr float kReach = 4.0f;       // look this far beyond the body's side
    static constexpr uint32_t kNotVehicles = ~(1u << 2);

    void along(const pf::Object& body, float z0, float z1, float rootHeight) {
        const pf::Vec3 side = body.right();
        for (float z = z0; z <= z1 + 1e-3f; z += 1.0f) {
            // 0.7 m above the road, from the body's root at its height over the road.
            const pf::Vec3 from = body.transformPoint({0, 0.7f - rootHeight, z});
            const float l = clearance(from, -side), r = clearance(from, side);
            if (l < kReach && r < kReach) best_ = std::min(best_, l + r);
        }
    }
    static float clearance(pf::Vec3 from, pf::Vec3 dir) {
        pf::RayHit hit;
        if (!pf::Physics::raycast(from, dir, kHalfWidth + kReach, hit, kNotVehicles)) return kReach;
        const pf::Collider* c = hit.collider.get();
        if (!c || counts(c->name()) == false) return kReach;
        return std::max(hit.distance - kHalfWidth, 0.0f);
    }
    static bool counts(const std::string& name) {
        static const char* const kIgnored[] = {"TrafficCar", "kaya", "odun",   "yon",   "durdur",
                                               "Terrain",    "road", "Bridge", "Ground"};
        return std::none_of(std::begin(kIgnored), std::end(kIgnored),
                            [&](const char* n) { return name == n; });
    }

    pf::Object* truck_ = nullptr;
    pf::Object* trailer_ = nullptr;
    float best_ = 1e9f;
    int calls_ = 0;
};

}  // namespace testsupport
