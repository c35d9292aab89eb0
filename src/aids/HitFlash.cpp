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
    point = contact.contacts.empty() ? hit->position() : contact.contacts.front().point;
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
                begin(*w->struck, w->point);
                break;
            }
    }
    endedBefore_ = ended;
    if (startedAt_ < 0) return;
    const double t = pf::Time::realtimeSinceStartup() - startedAt_;
    // Glowing red and glowing pale in turn (a red fence flashes too), then its own look again.
    const int phase = t >= seconds ? 0 : (std::fmod(t * blinksPerSecond, 1.0) < 0.6 ? 1 : 2);
    if (phase != phase_) paint(phase);
    if (t >= seconds && column_) {
        scene().destroy(column_.get());
        column_ = nullptr;
    }
}

void HitFlash::begin(pf::Object& struck, const pf::Vec3& at) {
    aids::report().hit = struck.path();
    for (auto* mr : struck.findAllInChildren<pf::MeshRenderer>()) {
        Painted p{mr, {}};
        for (int i = 0; i < mr->materialCount(); ++i) {
            const pf::Material& m = mr->materialAt(i);
            p.looks.push_back({m.shader, m.color, m.tintColor});
        }
        painted_.push_back(std::move(p));
    }
    // A red column where they touched, taller than the results panel hides. The cylinder is
    // 2 m tall about its middle: from a metre under the point up.
    pf::Object* c = scene().createObject("AidHitColumn");
    c->setPosition(at + pf::Vec3(0, 11, 0));
    c->setLocalScale({0.7f, 12, 0.7f});
    auto* mr = c->addComponent<pf::MeshRenderer>();
    mr->mesh = "cylinder";
    mr->castShadows = false;
    pf::Material& m = mr->material();
    m.name = "AidHitColumn";
    m.shader = "emissive";  // a solid glowing red, plain against the sky
    m.color = red;
    m.tintColor = {0.5f, 0.5f, 0.5f, 0.6f};
    column_ = c;
    startedAt_ = pf::Time::realtimeSinceStartup();
    paint(1);
}

void HitFlash::paint(int phase) {
    phase_ = phase;
    const pf::Color pale{1.0f, 0.8f, 0.75f, 1};
    for (Painted& p : painted_) {
        if (!p.renderer) continue;
        for (size_t i = 0; i < p.looks.size(); ++i) {
            pf::Material& m = p.renderer->materialAt(static_cast<int>(i));
            const Painted::Look& own = p.looks[i];
            if (phase == 0) {
                m.shader = own.shader;
                m.color = own.colour;
                m.tintColor = own.tint;
                continue;
            }
            // Unlit and brighter than any paint in the sun.
            const pf::Color c = phase == 1 ? red : pale;
            m.shader = "emissive";
            m.color = {c.r, c.g, c.b, own.colour.a};
            m.tintColor = {0.5f, 0.5f, 0.5f, 1};
        }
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
