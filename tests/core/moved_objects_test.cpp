// The scene's list of moved objects, which the physics step follows instead of looking at every
// collider: each object that moved is on it once, in the order it first moved, until the list is
// taken; setting a pose to what it already is, or going, takes an object off it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(MovedObjects, EachMovedObjectOnceInTheOrderItFirstMovedUntilTaken) {
    pf::Scene s("moves");
    pf::Object* a = s.createObject("a");
    pf::Object* b = s.createObject("b", a);
    pf::Object* c = s.createObject("c");
    std::vector<pf::Object*> moved;
    s.takeMovedObjects(moved);
    EXPECT_THAT(moved, IsEmpty());

    b->setLocalPosition({1, 0, 0});
    a->setLocalRotation(pf::eulerToQuat({0, 90, 0}));
    b->setLocalScale({2, 2, 2});  // already listed
    a->translate({0, 1, 0});
    c->setLocalPosition({0, 0, 0});  // where it already was: no move
    s.takeMovedObjects(moved);
    EXPECT_THAT(moved, ElementsAre(b, a));
    s.takeMovedObjects(moved);
    EXPECT_THAT(moved, IsEmpty());

    // Taken, an object is listed again when it next moves; one that went is not.
    c->setEulerAngles({10, 0, 0});
    a->setPosition({5, 5, 5});
    s.destroy(c);
    s.flushDestroys();
    s.takeMovedObjects(moved);
    EXPECT_THAT(moved, ElementsAre(a));
}
