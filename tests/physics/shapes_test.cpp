// Collider shapes and sizes, the height field's placement, and refusal of a broken physics field.

#include "PhysicsTest.h"

using namespace physicstest;

TEST(PhysicsShapes, EachShapeRestsAtItsSizeOnAScaledMeshPlane) {
    struct Case {
        const char* name;
        float restY;  // object height at rest: the shape's half height above its origin
    };
    const Case cases[] = {
        {"Sphere", 0.5f},   // radius 0.5
        {"Capsule", 1.0f},  // 2 m end to end, upright
        {"Cylinder", 0.75f},
        {"Wide", 0.0f},  // unit box scaled to 3 x 0.5 x 1, lifted 0.5 * 0.5 by its centre
    };
    auto e = makeEngine("shapes");
    steps(*e, 150);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pf::Object* o = e->scene()->find(c.name);
        EXPECT_NEAR(o->position().y, c.restY, 0.02f);
        EXPECT_LT(glm::length(o->getComponent<pf::RigidBody>()->velocity()), 0.02f);
    }
}

TEST(PhysicsShapes, HeightFieldStartsAtItsObjectAndScalesBySize) {
    auto e = makeEngine("shapes");
    steps(*e, 1);
    struct Case {
        float x, z, y;
    };
    // The 10 x 10 m field starts at (60, 0, 0); its middle sample is 1 x size.y high.
    for (const Case c : {Case{65, 5, 2}, Case{60.01f, 0.01f, 0}, Case{69.99f, 9.99f, 0}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.z);
        pf::RayHit hit;
        ASSERT_TRUE(pf::Physics::raycast(pf::Vec3(c.x, 10, c.z), pf::Vec3(0, -1, 0), 20, hit));
        EXPECT_EQ(hit.collider->name(), "Hill");
        EXPECT_NEAR(hit.point.y, c.y, 0.02f);
    }
    pf::RayHit hit;
    EXPECT_FALSE(pf::Physics::raycast(pf::Vec3(71, 10, 5), pf::Vec3(0, -1, 0), 5, hit));
}

TEST(PhysicsShapes, BrokenFrictionCurveIsRefusedNamingFileObjectAndField) {
    try {
        makeEngine("broken");
        FAIL() << "the scene loaded";
    } catch (const std::exception& err) {
        const std::string what = err.what();
        EXPECT_NE(what.find("broken.json"), std::string::npos) << what;
        EXPECT_NE(what.find("Wheel"), std::string::npos) << what;
        EXPECT_NE(what.find("lateral"), std::string::npos) << what;
        EXPECT_NE(what.find("peakSlip"), std::string::npos) << what;
        EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
}

TEST(PhysicsShapes, TwoCollidersOfOneTypeOnAnObjectBothCollide) {
    auto e = makeEngine("twoboxes");
    steps(*e, 1);
    const auto boxes = e->scene()->find("Boxes")->getComponents<pf::BoxCollider>();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->size, pf::Vec3(1));
    EXPECT_EQ(boxes[1]->size, pf::Vec3(4));
    for (const auto& [x, top] : {std::pair{0.0f, 0.5f}, std::pair{10.0f, 2.0f}}) {
        pf::RayHit hit;
        ASSERT_TRUE(pf::Physics::raycast(pf::Vec3(x, 10, 0), pf::Vec3(0, -1, 0), 20, hit)) << x;
        EXPECT_NEAR(hit.point.y, top, 0.02f) << x;
    }
}
