// The aids card on the pause overlay: every aid is on in a fresh store; the card's button opens
// it, each of its switches turns its aid off in the store (and on again), Close puts it away, and
// while it is open the overlay's own buttons take no click. An aid turned off shows nothing.

#include <gtest/gtest.h>

#include "aids/AidSettings.h"
#include "aids/AidsGame.h"
#include "level/z_cameraakontrol.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"
#include "support/PlayTest.h"
#include "truck/k_PalancaCambios.h"

namespace {

using aidstest::json;

std::optional<pf::Rect> drawn(const std::string& name) {
    for (const pf::GuiRecord& g : pf::Gui::records())
        if (g.name == name) return g.rect;
    return std::nullopt;
}

void click(pf::Engine& e, const pf::Rect& gui) {
    const float H = static_cast<float>(pf::Input::screenHeight());
    const pf::Vec2 at{gui.x + gui.width * 0.5f, H - gui.y - gui.height * 0.5f};
    Input::mouseButtonEvent(0, true, at);
    e.frame(kDt);
    Input::mouseButtonEvent(0, false, at);
    e.frame(kDt);
    e.frame(kDt);
}

void press(pf::Engine& e, const char* key) {
    Input::keyEvent(key, true);
    e.frame(kDt);
    Input::keyEvent(key, false);
    e.frame(kDt);
}

TEST(AidsCard, EachSwitchTurnsItsAidOffAndOnInTheStore) {
    auto e = aidstest::level("level_2", 1280, 720, pf::Platform::Desktop);
    testsupport::frames(*e, 3);
    for (aids::Aid a : aids::kAllAids) EXPECT_TRUE(aids::on(a)) << aids::key(a);
    press(*e, "P");
    const auto button = drawn("aids.cardButton");
    ASSERT_TRUE(button);
    click(*e, *button);
    ASSERT_TRUE(drawn("aids.card"));
    for (aids::Aid a : aids::kAllAids) {
        const std::string row = "aids.card." + aids::key(a).substr(5);
        SCOPED_TRACE(row);
        const auto r = drawn(row);
        ASSERT_TRUE(r);
        click(*e, *r);
        EXPECT_EQ(e->settings().getInt(aids::key(a), -1), 0);
        EXPECT_FALSE(aids::on(a));
        click(*e, *r);
        EXPECT_EQ(e->settings().getInt(aids::key(a), -1), 1);
    }
    // Open, the overlay's "Resume Game" (320, 120, 640, 120) takes no click.
    click(*e, {320, 120, 640, 120});
    auto* overlay = e->scene()->findById("hud")->getComponent<z_cameraakontrol>();
    EXPECT_TRUE(overlay->pausemi);
    EXPECT_EQ(pf::Time::timeScale(), 0);
    // Escape closes the card as its Close would, and leaves the game paused.
    press(*e, "Escape");
    testsupport::frames(*e, 2);
    EXPECT_FALSE(drawn("aids.card"));
    EXPECT_TRUE(overlay->pausemi);
    click(*e, *drawn("aids.cardButton"));
    ASSERT_TRUE(drawn("aids.card"));
    click(*e, *drawn("aids.card.close"));
    EXPECT_FALSE(drawn("aids.card"));
    EXPECT_TRUE(drawn("aids.cardButton"));
    click(*e, {320, 120, 640, 120});
    EXPECT_FALSE(overlay->pausemi) << "closed, the overlay's buttons work again";
}

// Level 2 in reverse shows the card, the beacon (and its arrow), the guide lines and the rear
// view; each switch turned off takes its own away and leaves the others.
TEST(AidsCard, AnAidTurnedOffShowsNothing) {
    struct Row {
        aids::Aid aid;
        const char* gone;  // what is missing then
    };
    const Row rows[] = {{aids::Aid::Task, "task"},
                        {aids::Aid::Beacon, "beacon"},
                        {aids::Aid::Guide, "guide"},
                        {aids::Aid::RearView, "rearView"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.gone);
        auto e = aidstest::level("level_2", 1280, 720, pf::Platform::Desktop);
        aids::set(row.aid, false);
        testsupport::frames(*e, 3);
        for (const auto& o : e->scene()->objects())
            if (auto* l = o->getComponent<k_PalancaCambios>()) l->flip();
        testsupport::frames(*e, 5);
        const json a = aidstest::aids(*e);
        const std::string gone = row.gone;
        EXPECT_EQ(a["task"].is_null(), gone == "task");
        EXPECT_EQ(a["beacon"].is_null(), gone == "beacon");
        EXPECT_EQ(aidstest::drew("aids.arrow"), gone != "beacon");
        EXPECT_EQ(a["guide"].empty(), gone == "guide");
        EXPECT_EQ(aidstest::drew("aids.rearView"), gone != "rearView");
        EXPECT_EQ(e->scene()->findAny("AidGuideLines")->activeOwn(), gone != "guide");
    }
}

}  // namespace
