// Bodies at rest, trigger enter/stay/exit, contact begins and raycasts on small fixture scenes.

#include <algorithm>
#include <cmath>

#include "PhysicsTest.h"

using namespace physicstest;

namespace {

/// Collapses runs of the same entry: {"a","b","b","c"} -> {"a","b*","c"}.
std::vector<std::string> runs(const std::vector<std::string>& in) {
    std::vector<std::string> out;
    for (size_t i = 0; i < in.size(); ++i) {
        if (i > 0 && in[i] == in[i - 1]) {
            if (out.back().back() != '*') out.back() += "*";
            continue;
        }
        out.push_back(in[i]);
    }
    return out;
}

}  // namespace

TEST(PhysicsBodies, DroppedBoxesComeToRestWithOneBeginPerTouchDown) {
    auto e = makeEngine("drop");
    steps(*e, 200);  // 4 s: both boxes have landed and settled
    auto* box = find<pf::RigidBody>(*e, "Box");
    auto* top = find<pf::RigidBody>(*e, "Top");
    EXPECT_NEAR(box->object().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(top->object().position().y, 1.3f, 0.03f);
    EXPECT_LT(glm::length(box->velocity()), 0.01f);
    EXPECT_LT(glm::length(top->velocity()), 0.01f);
    EXPECT_EQ(entries("box:"), (std::vector<std::string>{"box:begin:Ground", "box:begin:Top"}));
    EXPECT_EQ(entries("top:"), (std::vector<std::string>{"top:begin:Box"}));

    journal().clear();
    steps(*e, 150);  // resting on each other: no new begins
    EXPECT_TRUE(journal().empty());
}

// The landing contact names both colliders, carries the impact speed (about 6.3 m/s after a 2 m
// fall) and a normal pointing from the ground up to the box.
TEST(PhysicsBodies, ContactReportsOtherColliderRelativeVelocityAndPoints) {
    auto e = makeEngine("drop");
    auto* rec = find<Recorder>(*e, "Box");
    for (int i = 0; i < 200 && rec->begins == 0; ++i) steps(*e, 1);
    ASSERT_EQ(rec->begins, 1);
    const pf::Contact& c = rec->last;
    ASSERT_NE(c.collider, nullptr);
    EXPECT_EQ(c.collider->name(), "Ground");
    EXPECT_EQ(c.rigidbody, nullptr);        // the ground is static
    EXPECT_GT(c.relativeVelocity.y, 5.5f);  // the ground rises towards the falling box
    EXPECT_LT(c.relativeVelocity.y, 7.0f);
    ASSERT_FALSE(c.contacts.empty());
    for (const pf::ContactPoint& p : c.contacts) {
        EXPECT_EQ(p.thisCollider, rec->object().getComponent<pf::BoxCollider>());
        EXPECT_EQ(p.otherCollider, c.collider);
        EXPECT_GT(p.normal.y, 0.9f);
        EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
    }
}

TEST(PhysicsTriggers, PassingBodyGetsEnterStaysExitOnBothSides) {
    auto e = makeEngine("trigger");
    find<pf::RigidBody>(*e, "Ball")->setVelocity(pf::Vec3(5, 0, 0));
    steps(*e, 100);  // in at x = 3.75 (0.75 s), out at 6.25 (1.25 s)
    EXPECT_EQ(runs(entries("zone:enter:Ball")).size(), 1u);
    std::vector<std::string> zoneBall, ballSide;
    for (auto& s : journal()) {
        if (s.find(":Ball") != std::string::npos && s.rfind("zone:", 0) == 0) zoneBall.push_back(s);
        if (s.rfind("ball:", 0) == 0) ballSide.push_back(s);
    }
    EXPECT_EQ(runs(zoneBall),
              (std::vector<std::string>{"zone:enter:Ball", "zone:stay:Ball*", "zone:exit:Ball"}));
    EXPECT_EQ(runs(ballSide),
              (std::vector<std::string>{"ball:enter:Zone", "ball:stay:Zone*", "ball:exit:Zone"}));
    // Stays come every step while inside: about 0.5 s of 0.02 s steps.
    const size_t stays = entries("zone:stay:Ball").size();
    EXPECT_GE(stays, 22u);
    EXPECT_LE(stays, 28u);
    // The ball resting inside from the start keeps staying.
    EXPECT_EQ(runs(entries("sitter:")),
              (std::vector<std::string>{"sitter:enter:Zone", "sitter:stay:Zone*"}));
}

TEST(PhysicsTriggers, ExitWhenEitherSideIsDestroyedOrDeactivated) {
    struct Case {
        const char* name;
        const char* gone;
        bool destroy;
        const char* expect;  // the exit the other side hears
    };
    const Case cases[] = {
        {"body destroyed", "Sitter", true, "zone:exit:Sitter"},
        {"body deactivated", "Sitter", false, "zone:exit:Sitter"},
        {"zone destroyed", "Zone", true, "sitter:exit:Zone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = makeEngine("trigger");
        steps(*e, 5);
        ASSERT_FALSE(entries("zone:stay:Sitter").empty());
        pf::Object* gone = e->scene()->find(c.gone);
        ASSERT_NE(gone, nullptr);
        journal().clear();
        if (c.destroy)
            e->scene()->destroy(gone);
        else
            gone->setActive(false);
        steps(*e, 3);
        EXPECT_EQ(entries(c.expect).size(), 1u);
        // Destruction waits for the end of the frame, so that frame's step still reports a stay;
        // after the exit nothing more is heard about the pair, from either side.
        auto& j = journal();
        const auto exitAt = std::find(j.begin(), j.end(), std::string(c.expect));
        ASSERT_NE(exitAt, j.end());
        for (auto it = exitAt + 1; it != j.end(); ++it)
            EXPECT_EQ(it->find("Sitter"), std::string::npos) << *it;
        for (auto it = exitAt + 1; it != j.end(); ++it)
            EXPECT_NE(it->rfind("sitter:", 0), 0u) << *it;
    }
}

TEST(PhysicsTriggers, HandlerMayDestroyAndDeactivateDuringDelivery) {
    // On its first stay the zone destroys the body inside and switches itself off: the body
    // hears one exit at once, the zone nothing more, and the next steps run cleanly.
    class Killer : public pf::Component {
      public:
        void onTriggerStay(pf::Collider& other) override {
            scene().destroy(&other.object());
            object().setActive(false);
        }
    };
    auto e = makeEngine("trigger");
    e->scene()->find("Zone")->addComponent<Killer>();
    steps(*e, 10);
    EXPECT_FALSE(e->scene()->find("Zone"));
    EXPECT_FALSE(e->scene()->find("Sitter"));
    EXPECT_TRUE(e->scene()->find("Ball"));
    EXPECT_EQ(entries("sitter:exit:Zone").size(), 1u);
    EXPECT_EQ(entries("zone:stay:Sitter").size(), 1u);
}

TEST(PhysicsRaycast, LayerMaskAndTriggersAndCompoundChildren) {
    struct Case {
        uint32_t mask;
        float maxDistance;
        const char* hit;  // nullptr: no hit
        float distance;
    };
    const Case cases[] = {
        {~0u, 100, "Layer3", 3.5f},         // the trigger in front is not hit
        {~(1u << 3), 100, "Layer5", 5.5f},  // layer 3 masked out
        {1u << 7, 100, "Ball7", 7.5f},      // a body's child collider by its own layer
        {1u << 0, 100, nullptr, 0},         // nothing on layer 0 but the trigger
        {~0u, 3.0f, nullptr, 0},            // out of reach
    };
    auto e = makeEngine("raycast");
    steps(*e, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " reach " << c.maxDistance);
        pf::RayHit hit;
        const bool got =
            pf::Physics::raycast(pf::Vec3(0), pf::Vec3(1, 0, 0), c.maxDistance, hit, c.mask);
        EXPECT_EQ(got, c.hit != nullptr);
        if (!got) continue;
        ASSERT_NE(hit.collider, nullptr);
        EXPECT_EQ(hit.collider->name(), c.hit);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
        EXPECT_NEAR(hit.point.x, c.distance, 1e-3f);
    }
}

TEST(PhysicsBodies, TransformMovedColliderFollowsAndReportsContacts) {
    // A box moved by code every step (as traffic is), with no body or with a kinematic one,
    // pushes the resting box; both hear one contact begin, and rays find it where it went.
    for (const bool kinematicBody : {false, true}) {
        SCOPED_TRACE(kinematicBody);
        auto e = makeEngine("drop");
        steps(*e, 150);
        pf::Object* pusher = e->scene()->createObject("Pusher");
        pusher->setLocalPosition(pf::Vec3(-3, 0.5, 0));
        if (kinematicBody) pusher->addComponent<pf::RigidBody>()->kinematic = true;
        pusher->addComponent<pf::BoxCollider>();
        pusher->addComponent<Recorder>()->label = "pusher";
        journal().clear();
        for (int i = 0; i < 100; ++i) {
            pusher->translate(pf::Vec3(0.04f, 0, 0));  // 2 m/s
            steps(*e, 1);
        }
        EXPECT_EQ(entries("pusher:begin:Box").size(), 1u);
        EXPECT_EQ(entries("box:begin:Pusher").size(), 1u);
        EXPECT_GT(e->scene()->find("Box")->position().x, 0.5f);
        EXPECT_NEAR(pusher->position().x, 1.0f, 1e-4f);  // the world never moves it back
        pf::RayHit hit;
        ASSERT_TRUE(pf::Physics::raycast(pf::Vec3(pusher->position().x, 3, 0), pf::Vec3(0, -1, 0),
                                         10, hit));
        EXPECT_EQ(hit.collider->name(), "Pusher");
    }
}

TEST(PhysicsBodies, KinematicBodyMeetsAllButAnotherKinematicBody) {
    // A kinematic car driven by code through a row of things, 3 m apart, above the ground: it
    // passes another kinematic body without a word (neither pushes the other), and meets a
    // trigger riding on a kinematic body, a still box (a stop marker), a box moved by code and a
    // free box, which it pushes ahead.
    auto e = makeEngine("drop");
    steps(*e, 150);  // the fixture's boxes have landed
    pf::Scene& s = *e->scene();
    auto place = [&](const char* name, float x) {
        pf::Object* o = s.createObject(name);
        o->setLocalPosition(pf::Vec3(x, 3, 10));
        return o;
    };
    auto record = [](pf::Object* o, const char* label) {
        o->addComponent<Recorder>()->label = label;
        return o;
    };
    pf::Object* car = record(place("Car", -6), "car");
    car->addComponent<pf::RigidBody>()->kinematic = true;
    car->addComponent<pf::BoxCollider>();
    pf::Object* parked = record(place("Parked", -3), "parked");
    parked->addComponent<pf::RigidBody>()->kinematic = true;
    parked->addComponent<pf::BoxCollider>();
    pf::Object* carrier = place("Carrier", 0);
    carrier->addComponent<pf::RigidBody>()->kinematic = true;
    pf::Object* zone = s.createObject("Zone", carrier);
    zone->addComponent<pf::BoxCollider>()->isTrigger = true;
    record(place("Marker", 3), "marker")->addComponent<pf::BoxCollider>();
    pf::Object* pole = record(place("Pole", 6), "pole");
    pole->addComponent<pf::BoxCollider>();
    pf::Object* crate = record(place("Crate", 9), "crate");
    crate->addComponent<pf::RigidBody>()->gravity = false;
    crate->addComponent<pf::BoxCollider>();
    steps(*e, 1);
    journal().clear();
    for (int i = 0; i < 170; ++i) {  // 5 m/s for 3.4 s: up to x = 11
        car->translate(pf::Vec3(0.1f, 0, 0));
        pole->setLocalPosition(pf::Vec3(6, 3 + 0.001f * static_cast<float>(i % 2), 10));
        steps(*e, 1);
    }
    std::vector<std::string> heard;
    for (const std::string& j : runs(journal()))
        if (j.find("stay") == std::string::npos) heard.push_back(j);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"car:enter:Zone", "car:exit:Zone", "car:begin:Marker",
                                        "marker:begin:Car", "car:begin:Pole", "pole:begin:Car",
                                        "car:begin:Crate", "crate:begin:Car"}));
    EXPECT_EQ(parked->position(), pf::Vec3(-3, 3, 10));
    EXPECT_GT(crate->position().x, 10.0f);  // pushed ahead of the car
}

TEST(PhysicsRaycast, BoxFacesOfLongTurnedAndTiltedBoxesAndTheirRoundedEdges) {
    // Rays straight onto a box's face are worked out from its plane; near an edge (Bullet's box
    // is rounded by its 4 cm margin there) or from inside, Bullet's cast answers as before. All
    // 300 m along z, clear of the fixture's own boxes.
    struct Case {
        const char* what;
        pf::Vec3 origin, dir;
        float reach;
        const char* hit;  // nullptr: no hit
        float distance;   // along the ray; < 0: only near the face (rounded edge)
        pf::Vec3 normal;
    };
    const float tilt = glm::radians(10.0f);
    const pf::Vec3 up(0, 0, 0);
    const Case cases[] = {
        // An 8 x 0.5 x 110 m road slab (its top at y 0.25): far along it, a short wheel ray.
        {"slab", {2.7f, 0.911313f, 22.4274f}, {0, -1, 0}, 0.8f, "Slab", 0.661313f, {0, 1, 0}},
        {"slab end", {-3.9f, 5, -54.9f}, {0, -1, 0}, 10, "Slab", 4.75f, {0, 1, 0}},
        {"slab side", {-10, 0, 0}, {1, 0, 0}, 10, "Slab", 6.0f, {-1, 0, 0}},
        {"slab slanted", {0, 3.25f, -3}, {0, -1, 1}, 10, "Slab", 3 * std::sqrt(2.0f), {0, 1, 0}},
        {"too short", {0, 3, 0}, {0, -1, 0}, 2.5f, nullptr, 0, up},
        {"away", {0, 3, 0}, {0, 1, 0}, 10, nullptr, 0, up},
        {"along", {0, 3, 0}, {1, 0, 0}, 10, nullptr, 0, up},
        {"beside", {5, 3, 0}, {0, -1, 0}, 10, nullptr, 0, up},
        {"on the edge", {3.99f, 3, 0}, {0, -1, 0}, 10, "Slab", -1, {0, 1, 0}},
        // The 2 m box at (30, 1) turned 30 degrees about y and tilted 10 degrees about x.
        {"tilted top",
         {30, 5, 0},
         {0, -1, 0},
         10,
         "Tilted",
         4 - 1 / std::cos(tilt),
         {0.5f * std::sin(tilt), std::cos(tilt), 0.866025f * std::sin(tilt)}},
    };
    auto e = makeEngine("raycast");
    pf::Scene& s = *e->scene();
    pf::Object* slab = s.createObject("Slab");
    slab->setLocalPosition(pf::Vec3(0, 0, 300));
    slab->addComponent<pf::BoxCollider>()->size = pf::Vec3(8, 0.5f, 110);
    pf::Object* tilted = s.createObject("Tilted");
    tilted->setLocalPosition(pf::Vec3(30, 1, 300));
    tilted->setLocalRotation(glm::angleAxis(glm::radians(30.0f), pf::Vec3(0, 1, 0)) *
                             glm::angleAxis(tilt, pf::Vec3(1, 0, 0)));
    tilted->addComponent<pf::BoxCollider>()->size = pf::Vec3(2);
    steps(*e, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const pf::Vec3 origin = c.origin + pf::Vec3(0, 0, 300);
        pf::RayHit hit;
        const bool got = pf::Physics::raycast(origin, c.dir, c.reach, hit);
        EXPECT_EQ(got, c.hit != nullptr);
        if (!got || !c.hit) continue;
        EXPECT_EQ(hit.collider->name(), c.hit);
        const pf::Vec3 n = glm::normalize(hit.normal);
        if (c.distance < 0) {
            EXPECT_NEAR(hit.point.y, 0.25f, 0.05f);
            EXPECT_GT(n.y, 0.5f);
            continue;
        }
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(glm::length(hit.point - (origin + glm::normalize(c.dir) * c.distance)), 0.0f,
                    1e-4f);
        EXPECT_NEAR(glm::dot(n, glm::normalize(c.normal)), 1.0f, 1e-5f);
    }
}
