// The task card: every level carries its task in English and in Turkish; the card shows it in
// the stored language with the time three stars need, under the countdown for the level's first
// 5 seconds (the countdown running on meanwhile), then again while the pause overlay is up, and
// not once the level is over.

#include <fstream>

#include <gtest/gtest.h>

#include "aids/AidsGame.h"
#include "aids/LevelTask.h"
#include "level/k_LevelManager.h"
#include "level/z_cameraakontrol.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ScreenLabel.h"
#include "support/PlayTest.h"

namespace {

using aidstest::json;

TEST(TaskCard, EveryLevelCarriesItsTaskInBothLanguages) {
    for (const std::string& name : aidstest::levels()) {
        SCOPED_TRACE(name);
        std::ifstream in(std::string(TRUCKGAME_SOURCE_DIR) + "/scenes/" + name + ".json");
        const json scene = json::parse(in, nullptr, true, true);
        int found = 0;
        for (const json& o : scene["objects"])
            for (const json& c : o.value("components", json::array()))
                if (c.value("type", "") == "LevelTask") {
                    ++found;
                    const std::string en = c.value("english", ""), tr = c.value("turkish", "");
                    EXPECT_FALSE(en.empty());
                    EXPECT_FALSE(tr.empty());
                    EXPECT_NE(en, tr) << "the Turkish line is the English one";
                    // One short line: it fits the card beside the countdown at 4:3.
                    EXPECT_LE(en.size(), 64u) << en;
                    EXPECT_LE(tr.size(), 64u) << tr;
                }
        EXPECT_EQ(found, 1);
    }
}

struct Language {
    const char* dil;
    const char* starsBefore;  // the star line, around the seconds three stars need
    const char* starsAfter;
    bool english;
};

class TaskCardIn : public ::testing::TestWithParam<Language> {};

TEST_P(TaskCardIn, ShowsForFiveSecondsThenWhilePausedAndNotAfterTheEnd) {
    const Language lang = GetParam();
    auto e = aidstest::level("level_13", 1280, 720, pf::Platform::Desktop);
    e->settings().setString("dil", lang.dil);
    testsupport::frames(*e, 2);
    pf::Scene& s = *e->scene();
    const LevelTask& task = *s.findById("task")->getComponent<LevelTask>();
    auto& lm = *s.findById("lm")->getComponent<k_LevelManager>();
    const int countdown = lm.time;
    const std::string line = lang.english ? task.english : task.turkish;
    const std::string shown =
        line + "\n" + lang.starsBefore + std::to_string(lm.timeFor3Stars) + lang.starsAfter;
    EXPECT_EQ(aidstest::aids(*e)["task"], shown);
    EXPECT_TRUE(aidstest::drew("aids.task"));

    // 4.9 s in it still shows; at 5 s it is gone, and the countdown never waited for it.
    testsupport::frames(*e, 60 * 5 - 8);
    EXPECT_EQ(aidstest::aids(*e)["task"], shown);
    testsupport::frames(*e, 8);
    EXPECT_TRUE(aidstest::aids(*e)["task"].is_null());
    EXPECT_FALSE(aidstest::drew("aids.task"));
    EXPECT_EQ(lm.time, countdown - 5);

    // Paused: back, beside the countdown; resumed: gone.
    Input::keyEvent("P", true);
    testsupport::frames(*e, 1);
    Input::keyEvent("P", false);
    testsupport::frames(*e, 1);
    ASSERT_TRUE(s.findById("hud")->getComponent<z_cameraakontrol>()->pausemi);
    EXPECT_EQ(aidstest::aids(*e)["task"], shown);
    s.findById("hud")->getComponent<z_cameraakontrol>()->resumeGame();
    testsupport::frames(*e, 1);
    EXPECT_TRUE(aidstest::aids(*e)["task"].is_null());

    // Over: not even while paused.
    lm.GameOver("Time Out!");
    testsupport::frames(*e, 1);
    EXPECT_TRUE(aidstest::aids(*e)["task"].is_null());
    EXPECT_TRUE(aidstest::aidControls().empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, TaskCardIn,
                         ::testing::Values(Language{"eng", "3 stars: finish with ", " s left",
                                                    true},
                                           Language{"tr", "3 yildiz: ", " sn kala bitir", false},
                                           // Anything but "eng" reads Turkish.
                                           Language{"ENG", "3 yildiz: ", " sn kala bitir", false}));

}  // namespace
