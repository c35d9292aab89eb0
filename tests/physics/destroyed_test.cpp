// What the physics world and its reports keep of a component that is destroyed: contacts and ray
// hits a script keeps read empty, and the world lets go of every freed body, collider, wheel and
// joint, also of a class whose onDisable leaves the world's alone.

#include "PhysicsTest.h"

#include "platform/scene/Scene.h"

using namespace physicstest;

namespace {

/// A component of class Base whose onDisable does not call the base's (so it never unregisters).
template <class Base>
class SkipsBaseDisable : public Base {
  public:
    void onDisable() override {}
};

}  // namespace

TEST(PhysicsLinks, AKeptContactAndRayHitReadEmptyOnceTheirColliderIsDestroyed) {
    auto e = makeEngine("drop");
    auto* box = find<Recorder>(*e, "Box");
    for (int i = 0; i < 200 && box->begins == 0; ++i) steps(*e, 1);
    ASSERT_GT(box->begins, 0);
    pf::Collider* ground = find<pf::Collider>(*e, "Ground");
    ASSERT_EQ(box->last.collider, ground);
    ASSERT_FALSE(box->last.contacts.empty());
    pf::RayHit hit;
    ASSERT_TRUE(pf::Physics::raycast({10, 5, 10}, {0, -1, 0}, 10, hit));
    ASSERT_EQ(hit.collider, ground);

    e->scene()->destroy(&ground->object());
    steps(*e, 1);  // the ground goes at the end of this frame
    EXPECT_FALSE(box->last.collider);
    EXPECT_FALSE(box->last.rigidbody);  // the ground was static: never one
    for (const pf::ContactPoint& p : box->last.contacts) {
        EXPECT_EQ(p.thisCollider, box->object().getComponent<pf::Collider>());
        EXPECT_FALSE(p.otherCollider);
    }
    EXPECT_FALSE(hit.collider);
    EXPECT_FALSE(pf::Physics::raycast({10, 5, 10}, {0, -1, 0}, 10, hit));
}

TEST(PhysicsLinks, TheWorldLetsGoOfEveryFreedPartEvenWithoutItsOnDisable) {
    // Each case builds a part whose class skips the unregistering in onDisable at x = 15, destroys
    // it and steps on: the world would touch the freed part in the steps after. A ray straight
    // down there then meets what is left below.
    struct Case {
        const char* name;
        std::function<pf::Object*(pf::Scene&)> build;  // returns the object to destroy
        const char* below;
    };
    const Case cases[] = {
        {"collider",
         [](pf::Scene& s) {
             pf::Object* o = s.createObject("Loose");
             o->setLocalPosition({15, 0.5f, 0});
             o->addComponent<SkipsBaseDisable<pf::BoxCollider>>();
             return o;
         },
         "Ground"},
        {"body",
         [](pf::Scene& s) {
             pf::Object* o = s.createObject("Crate");
             o->setLocalPosition({15, 3, 0});
             o->addComponent<SkipsBaseDisable<pf::RigidBody>>();
             o->addComponent<pf::BoxCollider>();
             return o;
         },
         "Ground"},
        {"wheel",
         [](pf::Scene& s) {
             pf::Object* cart = s.createObject("Cart");
             cart->setLocalPosition({15, 1, 0});
             cart->addComponent<pf::RigidBody>();
             cart->addComponent<pf::BoxCollider>();
             pf::Object* w = s.createObject("Wheel", cart);
             w->addComponent<SkipsBaseDisable<pf::PhysicsWheel>>();
             return w;  // only the wheel goes
         },
         "Cart"},
        {"joint",
         [](pf::Scene& s) {
             pf::Object* a = s.createObject("Anchor");
             a->setLocalPosition({15, 3, 0});
             a->addComponent<pf::RigidBody>()->kinematic = true;
             pf::Object* b = s.createObject("Hanging");
             b->setLocalPosition({15, 1.5f, 0});
             b->addComponent<pf::RigidBody>();
             b->addComponent<pf::BoxCollider>();
             b->addComponent<SkipsBaseDisable<pf::Joint>>()->setConnectedBody(
                 a->getComponent<pf::RigidBody>());
             return b;
         },
         "Ground"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = makeEngine("drop");
        pf::Object* o = c.build(*e->scene());
        steps(*e, 5);
        e->scene()->destroy(o);
        steps(*e, 30);
        pf::RayHit hit;
        ASSERT_TRUE(pf::Physics::raycast({15, 10, 0}, {0, -1, 0}, 20, hit));
        EXPECT_EQ(hit.collider->name(), c.below);
    }
}
