#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsInternal.h"

// The physics world: trigger and contact events of a step, delivered to the components.

namespace pf {

namespace {

constexpr float kTouchDistance = 0.005f;  // m: closer than this counts as touching

}  // namespace

// --- Events -------------------------------------------------------------------------------------

namespace {

struct Seen {
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool touching = false;
    const btCollisionObject* objA = nullptr;
    const btCollisionObject* objB = nullptr;
    std::vector<ContactPoint> points;  // as seen from a
};

enum class EventKind { Enter, Stay, Exit, Begin };

struct Event {
    EventKind kind;
    Collider* a;
    Collider* b;
    Contact forA, forB;
};

/// Calls fn on every live component of the collider's object and, when different, of its body's.
void sendTo(Scene& scene, Collider& self, const std::function<void(Component&)>& fn) {
    Object* first = &self.object();
    scene.forEachLive(*first, fn);
    if (RigidBody* rb = self.attachedRigidBody())
        if (&rb->object() != first && rb->handle()) scene.forEachLive(rb->object(), fn);
}

}  // namespace

void PhysicsWorld::Impl::collectAndDeliverEvents() {
    std::map<std::pair<uint64_t, uint64_t>, Seen> seen;
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* pm = dispatcher.getManifoldByIndexInternal(i);
        const int np = pm->getNumContacts();
        if (np == 0) continue;
        const btCollisionObject* o0 = pm->getBody0();
        const btCollisionObject* o1 = pm->getBody1();
        for (int k = 0; k < np; ++k) {
            const btManifoldPoint& pt = pm->getContactPoint(k);
            Collider* c0 = colliderOf(o0, pt.m_index0);
            Collider* c1 = colliderOf(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1 || !c0->handle() || !c1->handle()) continue;
            // Parts of one body never report each other (a hitch zone on the truck's own box).
            if (c0->handle()->owner && c0->handle()->owner == c1->handle()->owner) continue;
            const bool swap = c0->handle()->seq > c1->handle()->seq;
            Collider* a = swap ? c1 : c0;
            Collider* b = swap ? c0 : c1;
            Seen& s = seen[{a->handle()->seq, b->handle()->seq}];
            s.a = a;
            s.b = b;
            s.objA = swap ? o1 : o0;
            s.objB = swap ? o0 : o1;
            if (pt.getDistance() <= kTouchDistance) s.touching = true;
            ContactPoint cp;
            cp.point = vec((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            // Bullet's normal points from body 1 towards body 0.
            const Vec3 nrm = vec(pt.m_normalWorldOnB);
            cp.normal = swap ? -nrm : nrm;
            cp.thisCollider = a;
            cp.otherCollider = b;
            s.points.push_back(cp);
        }
    }

    std::vector<Event> events;
    // Trigger pairs: enter on the first touching step, stay while the pair persists, exit after.
    for (auto& [key, s] : seen) {
        if (!s.a->isTrigger && !s.b->isTrigger) continue;
        if (triggerPairs.count(key))
            events.push_back({EventKind::Stay, s.a, s.b, {}, {}});
        else if (s.touching) {
            triggerPairs[key] = {s.a, s.b};
            events.push_back({EventKind::Enter, s.a, s.b, {}, {}});
        }
    }
    for (auto it = triggerPairs.begin(); it != triggerPairs.end();) {
        if (!seen.count(it->first)) {
            events.push_back({EventKind::Exit, it->second.a, it->second.b, {}, {}});
            it = triggerPairs.erase(it);
        } else {
            ++it;
        }
    }
    // Solid pairs: one begin per touch; the pair ends when Bullet drops its last point.
    for (auto it = contactPairs.begin(); it != contactPairs.end();)
        it = seen.count(it->first) ? std::next(it) : contactPairs.erase(it);
    for (auto& [key, s] : seen) {
        if (s.a->isTrigger || s.b->isTrigger || !s.touching || contactPairs.count(key)) continue;
        contactPairs[key] = {s.a, s.b};
        Event e{EventKind::Begin, s.a, s.b, {}, {}};
        const Vec3 va = linearVelocityOf(s.objA, true), vb = linearVelocityOf(s.objB, true);
        e.forA.collider = s.b;
        e.forA.rigidbody = s.b->handle()->owner ? s.b->handle()->owner->rb : nullptr;
        e.forA.relativeVelocity = vb - va;
        e.forB.collider = s.a;
        e.forB.rigidbody = s.a->handle()->owner ? s.a->handle()->owner->rb : nullptr;
        e.forB.relativeVelocity = va - vb;
        for (const ContactPoint& p : s.points) {
            e.forA.contacts.push_back(p);
            e.forB.contacts.push_back({p.point, -p.normal, s.b, s.a});
        }
        events.push_back(std::move(e));
    }

    // Handlers may disable or destroy colliders: each delivery checks both sides are still here.
    for (Event& e : events) {
        auto alive = [&] { return e.a->handle() && e.b->handle(); };
        if (!alive() && e.kind != EventKind::Exit) continue;
        Collider& a = *e.a;
        Collider& b = *e.b;
        switch (e.kind) {
            case EventKind::Enter:
                sendTo(scene, a, [&](Component& c) { c.onTriggerEnter(b); });
                if (alive()) sendTo(scene, b, [&](Component& c) { c.onTriggerEnter(a); });
                break;
            case EventKind::Stay:
                sendTo(scene, a, [&](Component& c) { c.onTriggerStay(b); });
                if (alive()) sendTo(scene, b, [&](Component& c) { c.onTriggerStay(a); });
                break;
            case EventKind::Exit:
                if (!alive()) break;  // already reported when the collider went
                sendTo(scene, a, [&](Component& c) { c.onTriggerExit(b); });
                if (alive()) sendTo(scene, b, [&](Component& c) { c.onTriggerExit(a); });
                break;
            case EventKind::Begin:
                sendTo(scene, a, [&](Component& c) { c.onContactBegin(e.forA); });
                if (alive()) sendTo(scene, b, [&](Component& c) { c.onContactBegin(e.forB); });
                break;
        }
    }
}

void PhysicsWorld::Impl::deliverExitFor(Collider& gone) {
    std::vector<Collider*> others;
    for (auto it = triggerPairs.begin(); it != triggerPairs.end();) {
        if (it->second.a == &gone || it->second.b == &gone) {
            others.push_back(it->second.a == &gone ? it->second.b : it->second.a);
            it = triggerPairs.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = contactPairs.begin(); it != contactPairs.end();)
        it = (it->second.a == &gone || it->second.b == &gone) ? contactPairs.erase(it)
                                                              : std::next(it);
    if (scene.unloading()) return;
    // The side that stays hears that the other left; the one going gets nothing more.
    for (Collider* other : others)
        if (other->handle()) sendTo(scene, *other, [&](Component& c) { c.onTriggerExit(gone); });
}

}  // namespace pf
