#pragma once
// A scripted input file for headless runs: {"events": [{"frame": N, "type": ..., ...}]}.
//   touch: id, phase (began, moved, stationary, ended, canceled), x, y
//   mouse: action (down, up, move), button (0 or 1), x, y
//   key:   key (a key name such as "W" or "Escape"), action (down, up)
//   text:  text (typed into the focused text field)
//   pad:   button (A, B, X, Y, Back, Start, DpadUp, ...) and action (down, up), or axis (LeftX,
//          LeftY, RightX, RightY, TriggerLeft, TriggerRight) and value, or connected (pads)
//   resize: size [width, height], the screen's new size in pixels (a window is resized to it;
//          a headless run's screen takes it at once), e.g. {"frame": 30, "type": "resize",
//          "size": [1024, 768]}
// Positions are screen pixels, origin bottom left. Frames count from 0.
// An optional "web" object is the fixture map of web fetches (see platform/net/WebFetch.h).

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pf {

class InputScript {
  public:
    /// Throws std::runtime_error with one line naming the event and field at fault.
    static InputScript fromFile(const std::filesystem::path& file);
    static InputScript fromJson(const nlohmann::json& doc, const std::string& label);

    /// Feeds the events of `frame` into Input (before that frame begins). A resize goes to
    /// `resize` when given (a window resizes itself and reports its new size), else straight to
    /// Input's screen size.
    void feed(long long frame, const std::function<void(int width, int height)>& resize = {}) const;
    /// The "web" fixture map, or null when the script has none.
    const nlohmann::json& web() const { return web_; }

  private:
    std::vector<nlohmann::json> events_;  // validated, sorted by frame (stable)
    nlohmann::json web_;
};

}  // namespace pf
