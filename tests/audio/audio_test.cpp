// Sound sources against OpenAL Soft's null output (a real mixer with no speakers), and the same
// scene headless with no device at all.

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "support/GameEngine.h"
#include "support/RunGame.h"

namespace {

class AudioScene : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 1);
        ASSERT_TRUE(pf::AudioDevice::open()) << "OpenAL Soft's null device did not open";
        engine = testsupport::startEngine(testsupport::fixtureOptions("audio"), "audio");
        source = engine->scene()->find("Truck")->getComponent<pf::AudioSource>();
        ASSERT_NE(source, nullptr);
    }
    void TearDown() override {
        engine.reset();
        pf::AudioDevice::close();
    }
    std::unique_ptr<pf::Engine> engine;
    pf::AudioSource* source = nullptr;
};

TEST_F(AudioScene, PitchAndVolumeReachTheDevice) {
    engine->frame(1.0f / 60);
    ASSERT_NE(source->deviceSource(), 0u);
    float gain = 0, pitch = 0;
    bool loop = false;
    ASSERT_TRUE(pf::AudioDevice::query(source->deviceSource(), gain, pitch, loop));
    EXPECT_FLOAT_EQ(gain, 0.4f);
    EXPECT_FLOAT_EQ(pitch, 1.7f);
    EXPECT_TRUE(loop);
    EXPECT_TRUE(pf::AudioDevice::playing(source->deviceSource()));

    // Changes made while it plays (engine speed drives the pitch every step) follow each frame.
    source->pitch = 0.8f;
    source->volume = 0.9f;
    engine->frame(1.0f / 60);
    ASSERT_TRUE(pf::AudioDevice::query(source->deviceSource(), gain, pitch, loop));
    EXPECT_FLOAT_EQ(gain, 0.9f);
    EXPECT_FLOAT_EQ(pitch, 0.8f);
}

TEST_F(AudioScene, AClipPlayedOnceDoesNotStopTheLoop) {
    engine->frame(1.0f / 60);
    auto crash = pf::AudioClip::load("crash");
    ASSERT_NE(crash, nullptr);
    source->playOneShot(crash);
    engine->frame(1.0f / 60);
    ASSERT_EQ(source->oneShots().size(), 1u);
    EXPECT_TRUE(pf::AudioDevice::playing(source->deviceSource()));
    EXPECT_TRUE(pf::AudioDevice::playing(source->oneShots()[0].source));

    // Past the end of the crash the loop still plays, and the one-shot voice is gone.
    const int frames = static_cast<int>(crash->length / 0.1f / 0.8f) + 3;  // pitch 1.7 speeds it
    for (int i = 0; i < frames; ++i) engine->frame(0.1f);
    EXPECT_TRUE(source->oneShots().empty());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(pf::AudioDevice::playing(source->deviceSource()));

    source->stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(pf::AudioDevice::playing(source->deviceSource()));
}

TEST(AudioHeadless, SilentRunRecordsWhatStartedInTheDump) {
    auto r = testsupport::runGame(
        {"--scenes", testsupport::fixtures("audio"), "--scene", "audio", "--frames", "5"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(r.dump["audio"].is_array());
    ASSERT_EQ(r.dump["audio"].size(), 1u);
    const auto& e = r.dump["audio"][0];
    EXPECT_EQ(e["object"], "Truck");
    EXPECT_EQ(e["clip"], "engine");
    EXPECT_EQ(e["kind"], "play");
    EXPECT_EQ(e["loop"], true);
    EXPECT_FLOAT_EQ(e["pitch"].get<float>(), 1.7f);
}

}  // namespace
