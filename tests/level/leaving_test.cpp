// Leaving a level by any way gives the next scene running time: a paused level left with the
// back key must not freeze the next one.

#include <gtest/gtest.h>

#include "support/RunGame.h"

using nlohmann::json;

TEST(LeavingALevel, ThePauseDoesNotFollowTheBackKeyIntoTheNextScene) {
    // On 1280 x 720 the pause button is the 102.4 square at (2, 613.33).
    const json input = {
        {"events",
         {{{"frame", 5}, {"type", "touch"}, {"id", 1}, {"phase", "began"}, {"x", 53}, {"y", 664}},
          {{"frame", 6}, {"type", "touch"}, {"id", 1}, {"phase", "ended"}, {"x", 53}, {"y", 664}},
          {{"frame", 10}, {"type", "key"}, {"key", "Escape"}, {"action", "down"}},
          {{"frame", 12}, {"type", "key"}, {"key", "Escape"}, {"action", "up"}}}}};
    const auto paused = testsupport::runGame(
        {"--platform", "android", "--scene", "level_1", "--frames", "9"}, input);
    ASSERT_EQ(paused.status, 0) << paused.err;
    EXPECT_EQ(paused.dump["timeScale"], 0.0);  // the pause did take
    const auto left = testsupport::runGame(
        {"--platform", "android", "--scene", "level_1", "--frames", "20"}, input);
    EXPECT_EQ(left.dump["scene"], "anasayfa");
    EXPECT_EQ(left.dump["timeScale"], 1.0);
}
