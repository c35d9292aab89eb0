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
