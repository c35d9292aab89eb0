// The retained canvas: pointer down, drag and up reach the handlers of the topmost element under
// the press, drags and the release follow the pressed element wherever the pointer goes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTest.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEvents.h"

using pf::PointerEventsType;
using pf::Input;
using namespace uitest;

namespace {

struct Journal {
    std::vector<std::string> lines;
    void hook(pf::PointerEvents* t, const std::string& who) {
        for (auto [type, name] : {std::pair{PointerEventsType::PointerDown, "down"},
                                  std::pair{PointerEventsType::Drag, "drag"},
                                  std::pair{PointerEventsType::PointerUp, "up"}})
            t->triggers.push_back(
                {type, [this, who, name = std::string(name)](const pf::PointerEvent& e) {
                     lines.push_back(who + ":" + name + "@" + std::to_string(int(e.position.x)) +
                                     "," + std::to_string(int(e.position.y)));
                 }});
    }
};

TEST(Canvas, PointerEventsGoToTheTopmostElementAndFollowItsPointer) {
    auto e = makeEngine("canvas");
    Journal j;
    j.hook(e->scene()->findById("wheel")->getComponent<pf::PointerEvents>(), "wheel");
    j.hook(e->scene()->findById("over")->getComponent<pf::PointerEvents>(), "over");
    // The wheel spans 100..300 on both axes (pivot in its middle at 200, 200).
    auto* wheel = e->scene()->findById("wheel")->getComponent<pf::UIElement>();
    EXPECT_EQ(wheel->rect(), (pf::Rect{100, 100, 200, 200}));

    // Press on the cap (no handlers of its own: its parent, the wheel, takes it), drag outside the
    // wheel, release there.
    Input::mouseButtonEvent(0, true, {200, 200});
    e->frame(kDt);
    Input::mouseMoveEvent({250, 210});
    Input::mouseMoveEvent({400, 50});
    e->frame(kDt);
    e->frame(kDt);  // no movement, no drag
    Input::mouseButtonEvent(0, false, {410, 40});
    e->frame(kDt);
    // A press on the element of the canvas drawn above goes there only.
    Input::mouseButtonEvent(0, true, {300, 300});
    Input::mouseButtonEvent(0, false, {300, 300});
    e->frame(kDt);
    // A press outside every element reaches no one; later moves neither.
    Input::mouseButtonEvent(0, true, {900, 600});
    Input::mouseMoveEvent({200, 200});
    Input::mouseButtonEvent(0, false, {200, 200});
    e->frame(kDt);
    EXPECT_THAT(j.lines, ::testing::ElementsAre("wheel:down@200,200", "wheel:drag@250,210",
                                                "wheel:drag@400,50", "wheel:up@410,40",
                                                "over:down@300,300", "over:up@300,300"));
}

TEST(Canvas, TurnedElementsHitTestTheirTurnedShapeAndTheDumpShowsCorners) {
    auto e = makeEngine("canvas");
    pf::Object* o = e->scene()->findById("wheel");
    o->setLocalEulerAngles({0, 0, 45});
    auto* el = o->getComponent<pf::UIElement>();
    EXPECT_TRUE(el->hitTest({200, 330}));   // above the square's top edge, inside the turned one
    EXPECT_FALSE(el->hitTest({110, 110}));  // a corner of the square, outside the turned one
    e->frame(kDt);
    nlohmann::json entry;
    const nlohmann::json dump = e->dump();
    for (auto& x : dump["objects"])
        if (x["name"] == "Wheel") entry = x;
    EXPECT_NEAR(entry["uiElement"]["rotation"].get<float>(), 45, 1e-3);
    EXPECT_NEAR(entry["uiElement"]["corners"][1][0].get<float>(), 200 - 141.42f, 1e-2);  // top-left
    EXPECT_EQ(entry["uiImage"]["texture"], "Dot");
    EXPECT_GT(pf::Gui::drawnVertexCount(), 4);  // image and text drawn
}

}  // namespace
