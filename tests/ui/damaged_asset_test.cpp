// A damaged picture under assets/ is a missing texture with one log line, never a crash.

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/ui/Resources.h"
#include "support/HostilePictures.h"
#include "support/RunGame.h"

// The decoder fails on this file without giving a reason; the log line used to be built from
// that missing reason and crashed the game.
TEST(Resources, APictureTheDecoderGivesNoReasonForIsMissingWithOneLine) {
    const auto dir = testsupport::tempDir();
    std::ofstream(dir / "Broken.png", std::ios::binary)
        << testsupport::pngOfAnUndefinedDeflateBlock();
    const auto before = pf::Resources::assetsDir();
    pf::Log::setEcho(false);
    pf::Log::clear();
    pf::Resources::setAssetsDir(dir);
    EXPECT_EQ(pf::Resources::texture("Broken"), nullptr);
    EXPECT_EQ(pf::Resources::texture("Broken"), nullptr);
    EXPECT_THAT(pf::Log::lines(), ::testing::ElementsAre(::testing::HasSubstr("cannot decode")));
    EXPECT_THAT(pf::Log::lines()[0], ::testing::Not(::testing::HasSubstr("()")));
    pf::Resources::setAssetsDir(before);
    pf::Log::setEcho(true);
    std::filesystem::remove_all(dir);
}
