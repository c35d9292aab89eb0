// A phone's touch areas: a sprite smaller than a fingertip (48 points) is also hit within that size
// about its middle, never on another hit-tested sprite nor nearer to one; a desktop's mouse hits
// the drawn rectangle only, and what is drawn stays where it was.

#include <gtest/gtest.h>

#include "UiTest.h"
#include "platform/input/Input.h"
#include "platform/ui/ScreenSprite.h"

using namespace uitest;

namespace {

struct Case {
    float x, y;
    bool left, right, big;
    const char* where;
};

void expectHits(pf::Engine& e, std::initializer_list<Case> cases) {
    auto sprite = [&](const char* id) {
        return e.scene()->findById(id)->getComponent<pf::ScreenSprite>();
    };
    auto *left = sprite("left"), *right = sprite("right"), *big = sprite("big");
    // Each has been hit-tested once, as a button's component does every frame.
    for (auto* s : {left, right, big}) s->hitTest({0, 0});
    for (const Case& c : cases) {
        EXPECT_EQ(left->hitTest({c.x, c.y}), c.left) << c.where;
        EXPECT_EQ(right->hitTest({c.x, c.y}), c.right) << c.where;
        EXPECT_EQ(big->hitTest({c.x, c.y}), c.big) << c.where;
    }
    EXPECT_EQ(left->screenRect(), (pf::Rect{100, 100, 40, 40}));
}

class TouchArea : public ::testing::Test {
  protected:
    void TearDown() override { pf::Input::setPixelDensity(1); }
};

TEST_F(TouchArea, APhoneAtTwoPixelsAPointHitsSmallSpritesWithinAFingertip) {
    auto e = makeEngine("small_buttons", pf::Platform::Android);
    pf::Input::setPixelDensity(2);  // a fingertip is 96 pixels: 48 each way from the middle
    expectHits(
        *e,
        {
            {120, 120, true, false, false, "on the left one"},
            {120, 145, true, false, false, "just above the left one, on the strip nobody tests"},
            {120, 167, true, false, false, "47 above the left one's middle"},
            {120, 169, false, false, false, "49 above its middle"},
            {147, 120, true, false, false, "in the gap, nearer the left one"},
            {153, 120, false, true, false, "in the gap, nearer the right one"},
            {150, 120, false, true, false, "in the middle of the gap: the one drawn on top"},
            {162, 120, false, true, false, "on the right one, inside the left one's area"},
            {599, 400, false, false, false,
             "just beside the big one, which is larger than a finger"},
            {700, 400, false, false, true, "on the big one"},
        });
}

TEST_F(TouchArea, AtOnePixelAPointTheAreaIsFortyEightPixels) {
    auto e = makeEngine("small_buttons", pf::Platform::Android);
    expectHits(*e, {
                       {120, 143, true, false, false, "23 above the middle"},
                       {120, 145, false, false, false, "25 above the middle"},
                   });
}

TEST_F(TouchArea, ADesktopHitsTheDrawnRectangleOnly) {
    auto e = makeEngine("small_buttons", pf::Platform::Desktop);
    pf::Input::setPixelDensity(2);
    expectHits(*e, {
                       {120, 120, true, false, false, "on the left one"},
                       {120, 141, false, false, false, "just above it"},
                       {147, 120, false, false, false, "in the gap"},
                   });
}

}  // namespace
