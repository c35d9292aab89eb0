// Parking sensors: the beep's pace for an obstacle's distance, and the sensors measuring a wall
// as it nears the truck's back in reverse, its front going forward, and the hitched trailer's
// back: no beep beyond 2 m, faster beeps nearer, a steady tone under 0.3 m.

#include <optional>

#include <gtest/gtest.h>

#include "aids/AidSettings.h"
#include "aids/AidsGame.h"
#include "aids/DrivenVehicle.h"
#include "aids/ParkingSensor.h"
#include "platform/scene/Scene.h"
#include "support/PlayTest.h"
#include "truck/k_PalancaCambios.h"

namespace {

using aidstest::json;

TEST(ParkingSensor, BeepsFasterAsTheObstacleNears) {
    struct Row {
        std::optional<float> distance;
        std::optional<float> interval;
    };
    const Row rows[] = {
        {std::nullopt, std::nullopt},  // nothing in reach
        {2.5f, std::nullopt},          // beyond 2 m: quiet
        {2.0f, 0.8f},                  // the slowest beep
        {1.15f, 0.45f},                // halfway
        {0.6f, 0.2235f},
        {0.31f, 0.1041f},  // the fastest beep
        {0.3f, 0.0f},      // a steady tone
        {0.05f, 0.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.distance ? *r.distance : -1.0f);
        const std::optional<float> got = ParkingSensor::intervalFor(r.distance);
        ASSERT_EQ(got.has_value(), r.interval.has_value());
        if (got) {
            EXPECT_NEAR(*got, *r.interval, 1e-3f);
        }
    }
}

// Beeps started by the sensor over the dump's list of sounds.
int started(const json& dump, const std::string& clip, const std::string& kind) {
    int n = 0;
    for (const json& a : dump["audio"])
        if (a.value("clip", "") == clip && a.value("kind", "") == kind) ++n;
    return n;
}

struct Case {
    const char* what;
    const char* scene;
    bool reverse;
    const char* body;  // whose bumper faces the wall
    const char* wall;
};

class SensorAt : public ::testing::TestWithParam<Case> {};

TEST_P(SensorAt, AWallNearingTheBumperBeepsFasterAndThenSteady) {
    const Case c = GetParam();
    auto e = gameEngine("aids", c.scene);
    testsupport::frames(*e, 30);  // settled
    pf::Scene& s = *e->scene();
    if (c.reverse) comp<k_PalancaCambios>(*e, "lever").flip();
    pf::Object& body = *s.findById(c.body);
    pf::Object& wall = *s.findById(c.wall);
    const aids::Outline box = aids::outlineOf(body);
    const ParkingSensor& sensor = comp<ParkingSensor>(*e, "aids");
    std::optional<float> before;
    for (float d : {3.0f, 1.8f, 1.0f, 0.5f, 0.2f}) {
        SCOPED_TRACE(d);
        // The wall's face (it is 0.6 m thick) `d` from the bumper, along the body's line.
        const pf::Vec3 bumper = body.transformPoint({0, 0, c.reverse ? box.min.z : box.max.z});
        const pf::Vec3 out = body.forward() * (c.reverse ? -1.0f : 1.0f);
        wall.setPosition({bumper.x + out.x * (d + 0.3f), 1, bumper.z + out.z * (d + 0.3f)});
        wall.setRotation(body.rotation());
        const size_t soundsBefore = e->dump()["audio"].size();
        testsupport::frames(*e, 120);  // two seconds
        const json dump = e->dump();
        const json reading = dump["aids"]["sensor"];
        const std::optional<float> interval = ParkingSensor::intervalFor(d);
        if (!interval) {
            EXPECT_TRUE(reading["interval"].is_null());
            EXPECT_EQ(dump["audio"].size(), soundsBefore);
            continue;
        }
        ASSERT_FALSE(reading["distance"].is_null());
        EXPECT_NEAR(reading["distance"].get<float>(), d, 0.1f);
        ASSERT_TRUE(sensor.distance().has_value());
        EXPECT_NEAR(reading["interval"].get<float>(),
                    *ParkingSensor::intervalFor(sensor.distance()), 1e-4f);
        if (before) {
            EXPECT_LT(reading["interval"].get<float>(), *before) << "no faster nearer";
        }
        before = reading["interval"].get<float>();
        json fresh = json::array();
        for (size_t i = soundsBefore; i < dump["audio"].size(); ++i)
            fresh.push_back(dump["audio"][i]);
        const json recent = {{"audio", fresh}};
        if (*interval > 0) {
            // About two seconds' worth of beeps.
            const int beeps = started(recent, "sensor_beep", "oneShot");
            EXPECT_NEAR(beeps, 2.0f / *interval, 1.5f);
        } else {
            EXPECT_EQ(started(recent, "sensor_tone", "play"), 1) << "one steady tone";
            EXPECT_EQ(started(recent, "sensor_beep", "oneShot"), 0);
        }
    }
}

TEST(ParkingSensor, TurnedOffItMeasuresAndBeepsNothing) {
    auto e = gameEngine("aids", "wall");
    aids::set(aids::Aid::Sensor, false);
    testsupport::frames(*e, 30);
    e->scene()->findById("front")->setPosition({0, 1, 3.5f + 1 + 0.3f});  // 1 m ahead
    testsupport::frames(*e, 60);
    const json dump = e->dump();
    EXPECT_TRUE(dump["aids"]["sensor"]["distance"].is_null());
    EXPECT_TRUE(dump["aids"]["sensor"]["interval"].is_null());
    EXPECT_EQ(started(dump, "sensor_beep", "oneShot"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Bumpers, SensorAt,
    ::testing::Values(Case{"the truck's back, reversing", "wall", true, "truck", "back"},
                      Case{"the truck's front, forward", "wall", false, "truck", "front"},
                      Case{"the hitched trailer's back, reversing", "towing", true, "trailer",
                           "back"}));

}  // namespace
