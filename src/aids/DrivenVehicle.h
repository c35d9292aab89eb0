#pragma once
// The player's truck and, in a trailer level, its trailer, as the driving aids read them: found
// by their components, then read afresh every frame (where the axles stand, the lever, whether
// the trailer hangs on).

#include "aids/TrailerPath.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include "truck/k_CamionManejo.h"
#include "truck/k_EngancheCamion.h"

namespace pf {
class Scene;
}

namespace aids {

/// A body's solid boxes (its own and those of its children on the same body), as one box in the
/// body's frame: what the parking sensors measure from.
struct Outline {
    pf::Vec3 min{0.0f}, max{0.0f};
};

struct Vehicle {
    pf::Ref<k_CamionManejo> truck;
    pf::Ref<k_EngancheCamion> hitch;  // a trailer level's hitch, else empty
    pf::Ref<pf::Object> trailer;      // the trailer's body (its k_Trailer's object)
    pf::Ref<pf::Object> kingpin;      // the trailer's hitch point, tagged "EngancheAcoplado"

    /// The first truck of the scene and its trailer, if it has one.
    static Vehicle find(pf::Scene& scene);
    bool present() const;
    bool hasTrailer() const;
    bool hitched() const;
    /// The lever is in reverse.
    bool reversing() const;
    /// What is at the back while reversing: the trailer when hitched, else the truck.
    pf::Object* rearBody() const;
    pf::Object* truckBody() const;
    /// The geometry for the reversing path, as it stands now.
    Rig rig() const;
};

Outline outlineOf(const pf::Object& body);

}  // namespace aids
