#include "world/takip.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "world/LookAt.h"

void takip::start() {
    waypoint.clear();
    if (spawnPoints)
        for (pf::Object* child : spawnPoints->children()) waypoint.push_back(child);
}

void takip::update() {
    if (dur) return;
    // A waypoint destroyed since start leaves the route (looked for only once something went:
    // with a hundred cars, checking every link every frame was a third of their cost).
    if (checkedAt_ != pf::HandleTable::releases()) {
        checkedAt_ = pf::HandleTable::releases();
        std::erase_if(waypoint, [](const pf::Ref<pf::Object>& w) { return !w; });
    }
    if (waypoint.empty()) return;  // nothing to follow
    if (sayac >= static_cast<int>(waypoint.size())) sayac = 0;
    pf::Object& self = object();
    pf::Object* w = waypoint[static_cast<size_t>(sayac)].get();
    if (!w) {  // a link emptied some other way than by a release: look the route over next frame
        checkedAt_ = ~uint64_t{0};
        return;
    }
    const pf::Vec3 target = w->position();
    const pf::Vec3 here = self.position();
    const pf::Quat rot = self.rotation();
    mesafe = glm::distance(here, target);
    // Each frame takes 5% of the remaining turn towards the waypoint.
    self.setRotation(glm::slerp(rot, world::lookRotation(target - here, rot), 0.05f));
    // Forward by the step: translate, without reading the position again.
    self.setPosition(here + self.forward() * (1.0f / hizii));
    if (mesafe <= 8.0f) ++sayac;
    if (sayac >= static_cast<int>(waypoint.size())) sayac = 0;
}

void takip::onContactBegin(const pf::Contact& contact) {
    if (contact.collider && contact.collider->name() == "durdur") {
        pf::Log::info("dur !");
        dur = true;
    }
}

void takip::fields(pf::TypeBuilder<takip>& t) {
    PF_FIELD(t, spawnPoints);
    PF_FIELD(t, waypoint);
    PF_FIELD(t, mesafe);
    PF_FIELD(t, sayac);
    PF_FIELD(t, hizii);
    PF_FIELD(t, dur);
}
