// Colliders without a body follow their objects when code moves them, however the move is made:
// the object's own local or world pose, or a parent's position, rotation or scale. The physics step
// looks only at the objects the scene saw move, so every way of moving has to reach it; a collider
// nobody moves stays where it is.

#include <functional>

#include "PhysicsTest.h"

using namespace physicstest;

namespace {

struct Move {
    const char* how;
    std::function<void(pf::Object& frame, pf::Object& post)> move;
    float x;  // where the post stands afterwards
};

// A frame at x = 10 (z = 40) holding a post 5 m to its right (x = 15): a box 1 m square and 2 m
// tall.
const Move kMoves[] = {
    {"frame's local position",
     [](pf::Object& f, pf::Object&) {
         f.setLocalPosition({20, 0, 40});
     },
     25},
    {"frame translated",
     [](pf::Object& f, pf::Object&) {
         f.translate({10, 0, 0});
     },
     25},
    {"frame turned round",
     [](pf::Object& f, pf::Object&) {
         f.setEulerAngles({0, 180, 0});
     },
     5},
    {"frame's scale",
     [](pf::Object& f, pf::Object&) {
         f.setLocalScale({3, 1, 1});
     },
     25},
    {"post's world position",
     [](pf::Object&, pf::Object& p) {
         p.setPosition({25, 0, 40});
     },
     25},
    {"post's local position",
     [](pf::Object&, pf::Object& p) {
         p.setLocalPosition({15, 0, 0});
     },
     25},
};

void PrintTo(const Move& m, std::ostream* os) {
    *os << m.how;
}

// The height of whatever a ray straight down at x meets (the ground is at 0).
float topAt(float x) {
    pf::RayHit hit;
    if (!pf::Physics::raycast({x, 10, 40}, {0, -1, 0}, 20, hit)) return -1;
    return hit.point.y;
}

}  // namespace

class MovedCollider : public ::testing::TestWithParam<Move> {};

TEST_P(MovedCollider, FollowsItsObjectAndTheOthersStayPut) {
    const Move& m = GetParam();
    auto e = makeEngine("flat");
    pf::Scene& s = *e->scene();
    pf::Object* frame = s.createObject("Frame");
    frame->setLocalPosition({10, 0, 40});
    pf::Object* post = s.createObject("Post", frame);
    post->setLocalPosition({5, 0, 0});
    auto* box = post->addComponent<pf::BoxCollider>();
    box->size = {1, 2, 1};
    box->center = {0, 1, 0};
    pf::Object* other = s.createObject("Other");
    other->setLocalPosition({-5, 1, 40});
    other->addComponent<pf::BoxCollider>()->size = {1, 2, 1};
    steps(*e, 3);
    ASSERT_NEAR(topAt(15), 2, 1e-3f);
    ASSERT_NEAR(topAt(-5), 2, 1e-3f);

    m.move(*frame, *post);
    steps(*e, 1);
    EXPECT_NEAR(topAt(m.x), 2, 1e-3f) << "the post after the move";
    EXPECT_NEAR(topAt(15), 0, 1e-3f) << "where the post was";
    EXPECT_NEAR(topAt(-5), 2, 1e-3f) << "the box nobody moved";
    // Still followed a step later, and back again.
    steps(*e, 2);
    EXPECT_NEAR(topAt(m.x), 2, 1e-3f);
    frame->setLocalPosition({10, 0, 40});
    frame->setLocalRotation({1, 0, 0, 0});
    frame->setLocalScale({1, 1, 1});
    post->setLocalPosition({5, 0, 0});
    steps(*e, 1);
    EXPECT_NEAR(topAt(15), 2, 1e-3f) << "back where it was";
}

INSTANTIATE_TEST_SUITE_P(Ways, MovedCollider, ::testing::ValuesIn(kMoves), [](const auto& info) {
    std::string n = info.param.how;
    for (char& c : n)
        if (c == ' ' || c == '\'') c = '_';
    return n;
});

// A kinematic body moved by code carries the velocity of its move, which is what it pushes others
// with: its centre of mass's speed along the step and the turn's rate, the short way round also
// when the script's rotation flips sign as its angle wraps past a full turn.
TEST(KinematicBody, VelocityIsThatOfItsMoveByCode) {
    struct Case {
        const char* what;
        pf::Vec3 velocity;  // m/s of the object
        pf::Vec3 axis;      // turn axis
        float rate;         // rad/s about it
        pf::Vec3 com;       // centre of mass, local
    };
    const Case cases[] = {
        {"straight", {3, 0, -4}, {0, 1, 0}, 0, {0, 0, 0}},
        {"turning on the spot", {0, 0, 0}, {0, 1, 0}, 2, {0, 0, 0}},
        {"turning about a tilted axis",
         {1, 0, 0},
         glm::normalize(pf::Vec3(1, 2, 0)),
         -1.5f,
         {0, 0, 0}},
        {"centre of mass 2 m ahead", {0, 0, 0}, {0, 1, 0}, 1, {0, 0, 2}},
    };
    const float dt = pf::Time::kFixedStep;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto e = makeEngine("flat");
        pf::Object* o = e->scene()->createObject("Carousel");
        o->setLocalPosition({0, 5, 40});
        auto* rb = o->addComponent<pf::RigidBody>();
        rb->kinematic = true;
        rb->centerOfMass = c.com;
        o->addComponent<pf::BoxCollider>();
        steps(*e, 1);
        // 400 steps: 8 s, past a full turn at 1 rad/s and more; angleAxis of the wrapped angle
        // comes back with the other sign each time it passes 2 pi. The worst step counts.
        float turnOff = 0, speedOff = 0;
        for (int i = 1; i <= 400; ++i) {
            const float t = static_cast<float>(i) * dt;
            o->setLocalPosition(pf::Vec3(0, 5, 40) + c.velocity * t);
            o->setLocalRotation(glm::angleAxis(std::fmod(c.rate * t, 6.2831853f), c.axis));
            steps(*e, 1);
            turnOff = std::max(turnOff, glm::distance(rb->angularVelocity(), c.axis * c.rate));
            // The centre of mass moves along the chord of its circle over the step.
            const pf::Quat mid = glm::angleAxis(c.rate * (t - 0.5f * dt), c.axis);
            const pf::Vec3 expect = c.velocity + glm::cross(c.axis * c.rate, mid * c.com);
            speedOff = std::max(speedOff, glm::distance(rb->velocity(), expect));
        }
        EXPECT_LT(turnOff, 1e-2f);
        EXPECT_LT(speedOff, 1e-2f);
    }
}
