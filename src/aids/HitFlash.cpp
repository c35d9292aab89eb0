#include "aids/HitFlash.h"

#include <cmath>

#include "aids/AidSettings.h"
#include "aids/AidsReport.h"
#include "level/k_yeredustu.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "truck/k_CamionManejo.h"
#include "truck/k_Trailer.h"

void CrashWitness::onContactBegin(const pf::Contact& contact) {
    if (!contact.collider) return;
    const pf::Collider& other = *contact.collider;
    const std::string& name = other.name();
    pf::Object* hit = nullptr;
    switch (rule) {
        case Rule::Truck:
            if (!k_CamionManejo::harmless(name)) hit = &other.object();
            break;
        case Rule::Trailer:
            if (!k_Trailer::harmless(name)) hit = &other.object();
            break;
        case Rule::Load:
            // A load ends the level by falling: it is what went wrong.
            if (name == "Terrain" || name == "yasak") hit = &object();
            break;
    }
    if (!hit) return;
    // A body's visible parts hang under its object (a car); a wall's under its collider's.
    if (pf::RigidBody* rb = other.attachedRigidBody(); rb && rule != Rule::Load)
        hit = &rb->object();
    struck = hit;
    frame = pf::Time::frameCount();
}

void HitFlash::start() {
    level_.find(scene());
    for (const auto& o : scene().objects()) {
        CrashWitness::Rule rule;
        if (o->getComponent<k_CamionManejo>())
            rule = CrashWitness::Rule::Truck;
        else if (o->getComponent<k_Trailer>())
            rule = CrashWitness::Rule::Trailer;
        else if (o->getComponent<k_yeredustu>())
            rule = CrashWitness::Rule::Load;
        else
            continue;
        auto* w = o->addComponent<CrashWitness>();
        w->rule = rule;
        witnesses_.push_back(w);
    }
    endedBefore_ = level_.ended();
}

void HitFlash::update() {
    const bool ended = level_.ended();
    if (ended && !endedBefore_ && aids::on(aids::Aid::HitFlash)) {
        // The contact that ended it came in this frame's physics steps.
        const long long now = pf::Time::frameCount();
        for (const auto& w : witnesses_)
            if (w && w->frame == now && w->struck) {
                begin(*w->struck);
                break;
            }
    }
    endedBefore_ = ended;
    if (startedAt_ < 0) return;
    const double t = pf::Time::realtimeSinceStartup() - startedAt_;
    const bool on = t < seconds && std::fmod(t * blinksPerSecond, 1.0) < 0.6;
    if (on != lit_) paint(on);
    if (t >= seconds && column_) {
        scene().destroy(column_.get());
        column_ = nullptr;
    }
}

void HitFlash::begin(pf::Object& struck) {
    aids::report().hit = struck.path();
    for (auto* mr : struck.findAllInChildren<pf::MeshRenderer>()) {
        Painted p{mr, {}};
        for (int i = 0; i < mr->materialCount(); ++i) p.colours.push_back(mr->materialAt(i).color);
        painted_.push_back(std::move(p));
    }
    // A red column over it, taller than the results panel hides.
    pf::Object* c = scene().createObject("AidHitColumn");
    // The cylinder is 2 m tall about its middle: from a metre under the object's middle up.
    c->setPosition(struck.position() + pf::Vec3(0, 11, 0));
    c->localScale = {1.6f, 12, 1.6f};
    auto* mr = c->addComponent<pf::MeshRenderer>();
    mr->mesh = "cylinder";
    mr->castShadows = false;
    pf::Material& m = mr->material();
    m.name = "AidHitColumn";
    m.shader = "additive";
    m.color = {0.45f, 0.04f, 0.02f, 1};
    column_ = c;
    startedAt_ = pf::Time::realtimeSinceStartup();
    paint(true);
}

void HitFlash::paint(bool on) {
    lit_ = on;
    for (Painted& p : painted_) {
        if (!p.renderer) continue;
        for (size_t i = 0; i < p.colours.size(); ++i)
            p.renderer->materialAt(static_cast<int>(i)).color =
                on ? pf::Color{red.r, red.g, red.b, p.colours[i].a} : p.colours[i];
    }
}

void HitFlash::onDestroy() {
    aids::report().hit.reset();
}

void HitFlash::fields(pf::TypeBuilder<HitFlash>& t) {
    PF_FIELD(t, seconds);
    PF_FIELD(t, blinksPerSecond);
    PF_FIELD(t, red);
}
