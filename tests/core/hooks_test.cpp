// Hook order and calls of the frame loop, destroy and scene loads at the end of the frame.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/scene/SceneManager.h"

using namespace coretest;
using ::testing::ElementsAre;

namespace {

using testsupport::kDt;

// Acts on its target in the update of frame `atFrame`.
class Actor : public pf::Component {
  public:
    enum class What { Activate, Destroy, Load };
    pf::Ref<pf::Object> target;
    What what = What::Activate;
    long long atFrame = 1;
    void update() override {
        if (pf::Time::frameCount() != atFrame) return;
        switch (what) {
            case What::Activate:
                target->setActive(true);
                break;
            case What::Destroy:
                scene().destroy(target.get());
                break;
            case What::Load:
                pf::SceneManager::load("other");
                journal().push_back("after-request");  // code after the request still runs
                break;
        }
    }
};

Actor* addActor(pf::Engine& e, Actor::What what, pf::Object* target, long long frame) {
    auto* a = e.scene()->createObject("Actor")->addComponent<Actor>();
    a->what = what;
    a->target = target;
    a->atFrame = frame;
    return a;
}

}  // namespace

TEST(Hooks, LoadCallsCreatedAndEnableOnlyForActiveObjects) {
    auto e = makeEngine("empty");
    e->loadSceneNow("hooks");
    // "off" is on an active object: created, but not enabled. Inactive objects get nothing.
    EXPECT_THAT(journal(), ElementsAre("a:created@-1", "a:enable@-1", "off:created@-1"));
}

TEST(Hooks, FirstFramesRunInDocumentedOrder) {
    auto e = makeEngine("hooks");
    e->frame(kDt);  // 0.0167 s: no physics step yet
    e->frame(kDt);  // 0.0333 s: one step
    EXPECT_THAT(journal(), ElementsAre("a:start@0", "a:update@0", "a:late@0", "a:gui@0",
                                       "a:fixed@1", "a:update@1", "a:late@1", "a:gui@1"));
}

TEST(Hooks, ObjectActivatedMidSceneStartsBeforeItsFirstUpdate) {
    auto e = makeEngine("hooks");
    // "child" updates before the actor: activated in frame 2 after its turn, it starts at once
    // (before its first hook, the after-update pass) and gets its first update in frame 3.
    addActor(*e, Actor::What::Activate, e->scene()->findById("parent"), 2);
    // "late" updates after the actor: it starts and updates within frame 2 itself.
    pf::Object* late = e->scene()->createObject("Late");
    late->setActive(false);
    addActor(*e, Actor::What::Activate, late, 2);
    late->addComponent<Probe>()->label = "late";
    for (int i = 0; i < 4; ++i) e->frame(kDt);
    auto child = entries("child:");
    ASSERT_GE(child.size(), 7u);
    EXPECT_THAT(std::vector<std::string>(child.begin(), child.begin() + 7),
                ElementsAre("child:created@2", "child:enable@2", "child:start@2", "child:late@2",
                            "child:gui@2", "child:fixed@3", "child:update@3"));
    auto lateEntries = entries("late:");
    ASSERT_GE(lateEntries.size(), 4u);
    EXPECT_THAT(std::vector<std::string>(lateEntries.begin(), lateEntries.begin() + 4),
                ElementsAre("late:created@2", "late:enable@2", "late:start@2", "late:update@2"));
}

TEST(Hooks, InactiveObjectsAndDisabledComponentsGetNoCalls) {
    auto e = makeEngine("hooks");
    for (int i = 0; i < 5; ++i) e->frame(kDt);
    EXPECT_TRUE(entries("sleeper:").empty());
    EXPECT_TRUE(entries("child:").empty());
    EXPECT_TRUE(entries("off:").empty());

    auto* a = e->scene()->findById("a")->getComponent<Probe>();
    journal().clear();
    a->setEnabled(false);
    e->frame(kDt);
    EXPECT_THAT(journal(), ElementsAre("a:disable@4"));
}

TEST(Hooks, DestroyTakesEffectAtEndOfFrame) {
    auto e = makeEngine("hooks");
    pf::Object* a = e->scene()->findById("a");
    addActor(*e, Actor::What::Destroy, a, 1);
    e->frame(kDt);
    journal().clear();
    e->frame(kDt);
    // Still alive for the rest of frame 1, then disabled and destroyed.
    EXPECT_THAT(journal(), ElementsAre("a:fixed@1", "a:update@1", "a:late@1", "a:gui@1",
                                       "a:disable@1", "a:destroy@1"));
    EXPECT_EQ(e->scene()->find("A"), nullptr);
    e->frame(kDt);
    EXPECT_TRUE(entries("a:update@2").empty());
}

TEST(Hooks, SceneLoadTakesEffectAtEndOfFrame) {
    auto e = makeEngine("hooks");
    addActor(*e, Actor::What::Load, nullptr, 0);
    e->frame(kDt);
    // The old scene finished its frame, unloaded, then the new one was created.
    EXPECT_THAT(journal(), ElementsAre("a:start@0", "a:update@0", "after-request", "a:late@0",
                                       "a:gui@0", "a:disable@0", "a:destroy@0", "off:destroy@0",
                                       "b:created@0", "b:enable@0"));
    EXPECT_EQ(e->scene()->name(), "other");
    e->frame(kDt);
    EXPECT_EQ(entries("b:start@1").size(), 1u);
}

TEST(Hooks, UnknownSceneNameKeepsCurrentSceneWithOneLogLine) {
    auto e = makeEngine("hooks");
    pf::Log::clear();
    pf::SceneManager::load("nowhere");
    e->frame(kDt);
    EXPECT_EQ(e->scene()->name(), "hooks");
    ASSERT_EQ(pf::Log::lines().size(), 1u);
    EXPECT_NE(pf::Log::lines()[0].find("nowhere"), std::string::npos);
}

TEST(Hooks, BrokenSceneFileLoadKeepsCurrentScene) {
    auto e = makeEngine("hooks");
    pf::Log::clear();
    pf::SceneManager::load("broken");
    e->frame(kDt);
    EXPECT_EQ(e->scene()->name(), "hooks");
    ASSERT_EQ(pf::Log::lines().size(), 1u);
    EXPECT_NE(pf::Log::lines()[0].find("NoSuchComponent"), std::string::npos);
    // The kept scene was not disturbed.
    EXPECT_TRUE(entries("a:destroy").empty());
}

TEST(Hooks, FrameHooksOnlyForClassesThatOverrideThem) {
    EXPECT_EQ(pf::hookBitsOf<Quiet>(), 0u);
    EXPECT_EQ(pf::hookBitsOf<Probe>(),
              pf::kHookUpdate | pf::kHookPhysicsStep | pf::kHookAfterUpdate | pf::kHookGui);
}

TEST(Handles, ReadEmptyOnceTheTargetIsDestroyedAndTheDumpWritesNull) {
    auto e = makeEngine("refs");
    pf::Scene& s = *e->scene();
    auto* p = s.findById("r")->getComponent<Probe>();
    pf::Ref<pf::Object> inner = s.findById("tc");
    s.destroy(s.findById("t"));
    EXPECT_TRUE(p->target) << "still there until the end of the frame";
    e->frame(kDt);
    EXPECT_FALSE(p->target);
    EXPECT_FALSE(p->other);
    EXPECT_FALSE(inner) << "children go with their parent";
    EXPECT_EQ(p->target.get(), nullptr);
    ASSERT_EQ(p->list.size(), 2u);
    EXPECT_FALSE(p->list[0]);
    EXPECT_EQ(p->list[1], s.findById("r"));
    // New objects may reuse the freed slots; the old handles stay empty.
    for (int i = 0; i < 8; ++i) s.createObject("New")->addComponent<Quiet>();
    EXPECT_FALSE(p->target);
    EXPECT_FALSE(p->other);
    const pf::Json dump = e->dump();
    for (const auto& o : dump["objects"]) {
        if (o["name"] != "Referrer") continue;
        const auto& f = o["components"][0]["fields"];
        EXPECT_TRUE(f["target"].is_null());
        EXPECT_TRUE(f["other"].is_null());
        EXPECT_EQ(f["list"], (pf::Json{nullptr, "#r"}));
    }
}

TEST(Handles, UsingAnEmptyLinkEndsOnlyThatCallWithOneLogLine) {
    auto e = makeEngine("hooks");
    pf::Object* gone = e->scene()->createObject("Gone");
    Actor* a = addActor(*e, Actor::What::Activate, gone, 3);
    e->scene()->destroy(gone);
    for (int i = 0; i < 6; ++i) e->frame(kDt);
    EXPECT_FALSE(a->target);
    int lines = 0;
    for (const std::string& l : pf::Log::lines())
        if (l.find("destroyed") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(entries("a:update@5").empty()) << "the other components go on";
}
