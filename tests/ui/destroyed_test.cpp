// What the screen layer and the pointer routing keep of a destroyed component: nothing. The layer
// lets go of every freed sprite, label and canvas (also of a class whose onDisable leaves the
// layer's alone), a held pointer whose element goes reaches no one, and an event entry owned by a
// destroyed component is dropped.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTest.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenSprite.h"

using pf::Input;
using pf::PointerEventsType;
using namespace uitest;

namespace {

/// A component of class Base whose onDisable does not call the base's (so it never leaves).
template <class Base>
class SkipsBaseDisable : public Base {
  public:
    void onDisable() override {}
};

class Listener : public pf::Component {};

}  // namespace

TEST(ScreenLayer, NoFreedSpriteLabelOrCanvasIsDrawnEvenWithoutItsOnDisable) {
    struct Case {
        const char* name;
        std::function<void(pf::Object&)> add;
    };
    const Case cases[] = {
        {"label",
         [](pf::Object& o) { o.addComponent<SkipsBaseDisable<pf::ScreenLabel>>()->text = "30"; }},
        {"sprite",
         [](pf::Object& o) {
             auto* s = o.addComponent<SkipsBaseDisable<pf::ScreenSprite>>();
             s->rect = {0, 0, 50, 50};
             s->texture = pf::Resources::texture("Dot");
         }},
        {"canvas",
         [](pf::Object& o) {
             o.addComponent<SkipsBaseDisable<pf::Canvas>>();
             pf::Object* child = o.scene().createObject("Image", &o);
             child->addComponent<pf::UIElement>();
             child->addComponent<pf::UIImage>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = makeEngine("empty");
        // Two of each, so that the layer sorts them too.
        pf::Object* gone = e->scene()->createObject("Gone");
        c.add(*gone);
        pf::Object* stays = e->scene()->createObject("Stays");
        c.add(*stays);
        e->frame(kDt);
        const int both = pf::Gui::drawnVertexCount();
        ASSERT_GT(both, 0);
        e->scene()->destroy(gone);
        e->frame(kDt);  // it goes at the end of this frame
        e->frame(kDt);
        EXPECT_EQ(pf::Gui::drawnVertexCount(), both / 2);
        e->scene()->destroy(stays);
        e->frame(kDt);
        e->frame(kDt);
        EXPECT_EQ(pf::Gui::drawnVertexCount(), 0);
    }
}

TEST(Canvas, APointerHeldOnADestroyedElementReachesNoOneAndTheNextPressFindsWhatIsLeft) {
    auto e = makeEngine("canvas");
    std::vector<std::string> lines;
    for (const char* id : {"wheel", "over"}) {
        auto* events = e->scene()->findById(id)->getComponent<pf::PointerEvents>();
        for (auto type : {PointerEventsType::PointerDown, PointerEventsType::Drag,
                          PointerEventsType::PointerUp})
            events->triggers.push_back({type, [&lines, id, type](const pf::PointerEvent&) {
                                            lines.push_back(std::string(id) + ":" +
                                                            std::to_string(int(type)));
                                        }});
    }
    Input::mouseButtonEvent(0, true, {200, 200});
    e->frame(kDt);
    Input::mouseMoveEvent({220, 200});
    e->scene()->destroy(e->scene()->findById("wheel"));
    e->frame(kDt);  // on its way out from here on: no more drags; it goes at the end of this frame
    Input::mouseMoveEvent({240, 200});
    e->frame(kDt);
    Input::mouseButtonEvent(0, false, {240, 200});
    e->frame(kDt);
    Input::mouseButtonEvent(0, true, {200, 200});  // where the wheel was
    Input::mouseButtonEvent(0, false, {200, 200});
    e->frame(kDt);
    Input::mouseButtonEvent(0, true, {300, 300});
    Input::mouseButtonEvent(0, false, {300, 300});
    e->frame(kDt);
    EXPECT_THAT(lines, ::testing::ElementsAre("wheel:0", "over:0", "over:2"));
}

TEST(PointerEvents, AnEntryOwnedByADestroyedComponentIsDroppedAndTheOthersStillFire) {
    auto e = makeEngine("canvas");
    auto* events = e->scene()->findById("over")->getComponent<pf::PointerEvents>();
    auto* owner = e->scene()->createObject("Listener")->addComponent<Listener>();
    std::vector<std::string> lines;
    events->add(*owner, PointerEventsType::PointerDown,
                [&](const pf::PointerEvent&) { lines.push_back("owned"); });
    events->triggers.push_back({PointerEventsType::PointerDown,
                                [&](const pf::PointerEvent&) { lines.push_back("free"); }});
    auto press = [&] {
        Input::mouseButtonEvent(0, true, {305, 305});
        Input::mouseButtonEvent(0, false, {305, 305});
        e->frame(kDt);
    };
    press();
    EXPECT_THAT(lines, ::testing::ElementsAre("owned", "free"));
    e->scene()->destroy(&owner->object());
    e->frame(kDt);
    lines.clear();
    press();
    EXPECT_THAT(lines, ::testing::ElementsAre("free"));
    EXPECT_EQ(events->triggers.size(), 1u);
}
