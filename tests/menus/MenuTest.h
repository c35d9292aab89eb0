#pragma once
// Shared helpers of the menu scenario tests: input events in the runner's script format, the
// recorded GUI controls and sprite rectangles of a dump, and a settings store filled before a run.

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/store/SettingsStore.h"
#include "support/RunGame.h"

namespace menutest {

using nlohmann::json;
using testsupport::runGame;

constexpr float kW = 1280, kH = 720;

inline json events(std::initializer_list<json> list) {
    return json{{"events", json(list)}};
}

inline json mouse(long long frame, const char* action, float x, float y) {
    return {{"frame", frame}, {"type", "mouse"}, {"action", action},
            {"button", 0},    {"x", x},          {"y", y}};
}
inline json touch(long long frame, const char* phase, float x, float y, int id = 0) {
    return {{"frame", frame}, {"type", "touch"}, {"id", id}, {"phase", phase}, {"x", x}, {"y", y}};
}
inline json key(long long frame, const char* name, const char* action) {
    return {{"frame", frame}, {"type", "key"}, {"key", name}, {"action", action}};
}
inline json text(long long frame, const std::string& typed) {
    return {{"frame", frame}, {"type", "text"}, {"text", typed}};
}

/// A GUI rectangle (origin top-left) and the screen point (origin bottom-left) at its centre.
struct GuiRect {
    float x, y, w, h;
};
inline std::pair<float, float> centreOnScreen(GuiRect r, float screenH = kH) {
    return {r.x + r.w / 2, screenH - (r.y + r.h / 2)};
}
/// Mouse press on `frame` and release on the next, both on the centre of `r`: a GUI click.
inline std::vector<json> click(long long frame, GuiRect r, float screenH = kH) {
    auto [x, y] = centreOnScreen(r, screenH);
    return {mouse(frame, "down", x, y), mouse(frame + 1, "up", x, y)};
}
inline json script(const std::vector<std::vector<json>>& groups) {
    json ev = json::array();
    for (auto& g : groups)
        for (auto& e : g) ev.push_back(e);
    return {{"events", ev}};
}

/// The GUI controls of one kind, in drawing order, from the dump's last pass.
inline std::vector<json> gui(const json& dump, const std::string& kind) {
    std::vector<json> out;
    for (auto& g : dump["gui"])
        if (g["kind"] == kind) out.push_back(g);
    return out;
}

inline ::testing::AssertionResult rectNear(const json& rect, GuiRect want, float tol = 0.01f) {
    if (!rect.is_array() || rect.size() != 4)
        return ::testing::AssertionFailure() << "no rectangle: " << rect.dump();
    const float got[4] = {rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(),
                          rect[3].get<float>()};
    const float exp[4] = {want.x, want.y, want.w, want.h};
    for (int i = 0; i < 4; ++i)
        if (std::fabs(got[i] - exp[i]) > tol)
            return ::testing::AssertionFailure()
                   << "rectangle " << rect.dump() << ", expected [" << exp[0] << ", " << exp[1]
                   << ", " << exp[2] << ", " << exp[3] << "]";
    return ::testing::AssertionSuccess();
}

/// The "sprite" entry of the object with this name (null when absent).
inline json sprite(const json& dump, const std::string& name) {
    auto o = testsupport::object(dump, name);
    return o.is_null() ? json() : o["sprite"];
}
inline json label(const json& dump, const std::string& name) {
    auto o = testsupport::object(dump, name);
    return o.is_null() ? json() : o["label"];
}

/// Names of the scenes loaded, in order.
inline std::vector<std::string> sceneNames(const json& dump) {
    std::vector<std::string> out;
    for (auto& s : dump["scenes"]) out.push_back(s["name"]);
    return out;
}

inline std::string setting(const json& dump, const std::string& k) {
    const auto& s = dump["settings"];
    if (!s.contains(k)) return "<absent>";
    const auto& v = s[k]["value"];
    return v.is_string() ? v.get<std::string>() : v.dump();
}

/// A fresh data directory whose settings store already holds these string and integer values.
inline std::filesystem::path dataWith(std::initializer_list<std::pair<const char*, json>> values) {
    auto dir = testsupport::tempDir() / "data";
    std::filesystem::create_directories(dir);
    pf::SettingsStore store(dir / "settings.sqlite");
    for (auto& [k, v] : values) {
        if (v.is_string())
            store.setString(k, v.get<std::string>());
        else
            store.setInt(k, v.get<int>());
    }
    return dir;
}

/// Runs one of the game's own scenes (or a fixture scene with `fixtures` set).
inline testsupport::GameRun run(const std::string& scene, int frames, const json& input = nullptr,
                                std::vector<std::string> extra = {}, bool fixtures = false) {
    std::vector<std::string> args = {"--scene", scene, "--frames", std::to_string(frames)};
    if (fixtures) {
        args.push_back("--scenes");
        args.push_back(testsupport::fixtures("menus"));
    }
    for (auto& a : extra) args.push_back(a);
    return runGame(args, input);
}

}  // namespace menutest
