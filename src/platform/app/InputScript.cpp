/*
 * Turns a JSON script into calls on Input in two passes. Loading checks the events one by one,
 * keeps them as JSON and sorts them by frame; feed then looks up one frame's events and replays
 * them in order. Feed does not check the fields again, so a field it reads must first have been
 * checked in fromJson, and a new event type needs a branch in both. The small lookup helpers serve
 * both passes, which keeps their reading of names and sizes the same.
 */
#include "platform/app/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/Reflection.h"
#include "platform/input/Input.h"

namespace pf {

namespace {

// The index counts from 0 in the order of the script's array, because checking happens before
// sorting. As this call does not return, the code after a failed test can rely on the field being
// good.
[[noreturn]] void bad(const std::string& label, size_t i, const std::string& what) {
    throw std::runtime_error(label + ": event " + std::to_string(i) + ": " + what);
}

// The converted value is dropped; only whether it fits matters here. Feed reads the number again
// from the stored event.
void needNumber(const nlohmann::json& e, const char* k, const std::string& label, size_t i) {
    // Positions become floats: 1e39 would be +inf there.
    float v = 0;
    if (!e.contains(k) || !numberFits(e[k], v))
        bad(label, i,
            std::string("field '") + k + "': expected a number within the range of a float");
}

// Matches the exact lower-case name. On an unknown name p keeps the value it had.
bool phaseOf(const std::string& s, TouchPhase& p) {
    static const std::pair<const char*, TouchPhase> names[] = {
        {"began", TouchPhase::Began},
        {"moved", TouchPhase::Moved},
        {"stationary", TouchPhase::Stationary},
        {"ended", TouchPhase::Ended},
        {"canceled", TouchPhase::Canceled}};
    for (auto& [n, v] : names)
        if (s == n) {
            p = v;
            return true;
        }
    return false;
}

// Gamepad controls by the names of SDL's game controller API.
constexpr const char* kPadButtonNames[] = {"A",     "B",      "X",        "Y",        "Back",
                                           "Start", "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};
constexpr const char* kPadAxisNames[] = {"LeftX",  "LeftY",       "RightX",
                                         "RightY", "TriggerLeft", "TriggerRight"};

// The position in the table becomes the enum value: "Back" stands at index 4, so it gives
// static_cast<E>(4). Each table must therefore follow the order of its enum, counted from 0;
// moving an entry in one alone would send events to another control. When nothing matches, out is
// left alone.
template <class E, size_t N>
bool named(const char* const (&names)[N], const std::string& s, E& out) {
    for (size_t k = 0; k < N; ++k)
        if (s == names[k]) {
            out = static_cast<E>(k);
            return true;
        }
    return false;
}

// A screen side past any display's (and past what a window system takes).
constexpr int kLargestSide = 16384;

// Writes w and h only once both sides have passed, so a refused size leaves the caller's values as
// they were.
bool sizeOf(const nlohmann::json& e, int& w, int& h) {
    if (!e.contains("size") || !e["size"].is_array() || e["size"].size() != 2) return false;
    const auto& s = e["size"];
    if (!s[0].is_number_integer() || !s[1].is_number_integer()) return false;
    // Read wide and range-checked before narrowing: 4294967297 cut straight to a 32-bit int would
    // become 1 and pass as a valid side.
    const long long lw = s[0].get<long long>(), lh = s[1].get<long long>();
    if (lw < 1 || lh < 1 || lw > kLargestSide || lh > kLargestSide) return false;
    w = static_cast<int>(lw);
    h = static_cast<int>(lh);
    return true;
}

}  // namespace

InputScript InputScript::fromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(ss.str(), nullptr, true, true);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(file.string() + ": not valid JSON (" + e.what() + ")");
    }
    return fromJson(doc, file.string());
}

InputScript InputScript::fromJson(const nlohmann::json& doc, const std::string& label) {
    // The order of the tests matters: operator[] on a const json needs a key that exists, so
    // contains comes before it, here and in the checks below.
    if (!doc.is_object() || !doc.contains("events") || !doc["events"].is_array())
        throw std::runtime_error(label + ": expected {\"events\": [ ... ]}");
    InputScript s;
    if (doc.contains("web")) {
        if (!doc["web"].is_object())
            throw std::runtime_error(label + ": field 'web': expected an object of address: reply");
        // Only the outer shape is checked; the entries are copied as they are. Without this field
        // web_ stays null, which the runner tests for before it switches web fetches to fixtures.
        s.web_ = doc["web"];
    }
    size_t i = 0;
    int w = 0, h = 0;
    for (auto& e : doc["events"]) {
        if (!e.is_object()) bad(label, i, "expected an object");
        if (!e.contains("frame") || !e["frame"].is_number_integer() ||
            e["frame"].get<long long>() < 0)
            bad(label, i, "field 'frame': expected a frame number from 0");
        if (!e.contains("type") || !e["type"].is_string())
            bad(label, i, "field 'type': expected touch, mouse, key, text, pad or resize");
        const std::string type = e["type"];
        if (type == "touch") {
            // A place for the check to write its result, like p, b, a, w and h in the other
            // branches. The parsed values are not kept, since the event is stored as JSON.
            int finger = 0;
            if (!e.contains("id") || !numberFits(e["id"], finger))
                bad(label, i, "field 'id': expected an integer finger id");
            TouchPhase p = TouchPhase::Began;
            if (!e.contains("phase") || !e["phase"].is_string() || !phaseOf(e["phase"], p))
                bad(label, i,
                    "field 'phase': expected began, moved, stationary, ended or canceled");
            needNumber(e, "x", label, i);
            needNumber(e, "y", label, i);
        } else if (type == "mouse") {
            // A missing action reads as "", which matches none of the names, so absent and unknown
            // actions get the same message.
            const std::string a = e.value("action", "");
            if (a != "down" && a != "up" && a != "move")
                bad(label, i, "field 'action': expected down, up or move");
            // A move may leave out its button, because feed reads that field only for down and up.
            if (a != "move" && (!e.contains("button") || !e["button"].is_number_integer() ||
                                e["button"].get<int>() < 0 || e["button"].get<int>() > 1))
                bad(label, i, "field 'button': expected 0 or 1");
            needNumber(e, "x", label, i);
            needNumber(e, "y", label, i);
        } else if (type == "key") {
            if (!e.contains("key") || !e["key"].is_string() || e["key"].get<std::string>().empty())
                bad(label, i, "field 'key': expected a key name such as \"W\"");
            const std::string a = e.value("action", "");
            if (a != "down" && a != "up") bad(label, i, "field 'action': expected down or up");
        } else if (type == "text") {
            if (!e.contains("text") || !e["text"].is_string())
                bad(label, i, "field 'text': expected a string");
        } else if (type == "pad") {
            PadButton b{};
            PadAxis a{};
            // The first of button, axis and connected that is present decides what the event is,
            // and feed tests them in the same order. An event with both a button and an axis is a
            // button event; its axis is neither checked nor delivered.
            if (e.contains("button")) {
                if (!e["button"].is_string() || !named(kPadButtonNames, e["button"], b))
                    bad(label, i, "field 'button': expected A, B, X, Y, Back, Start or Dpad...");
                const std::string act = e.value("action", "");
                if (act != "down" && act != "up")
                    bad(label, i, "field 'action': expected down or up");
            } else if (e.contains("axis")) {
                if (!e["axis"].is_string() || !named(kPadAxisNames, e["axis"], a))
                    bad(label, i,
                        "field 'axis': expected LeftX, LeftY, RightX, RightY, TriggerLeft or "
                        "TriggerRight");
                needNumber(e, "value", label, i);
            } else if (!e.contains("connected") || !e["connected"].is_number_integer()) {
                bad(label, i, "expected 'button', 'axis' or 'connected' (pads connected)");
            }
        } else if (type == "resize") {
            if (!sizeOf(e, w, h))
                bad(label, i,
                    "field 'size': expected [width, height], whole pixels from 1 to " +
                        std::to_string(kLargestSide));
        } else {
            bad(label, i,
                "field 'type': expected touch, mouse, key, text, pad or resize, not '" + type +
                    "'");
        }
        s.events_.push_back(e);
        ++i;
    }
    // Feed's binary search needs this order. The sort is stable so that events of one frame keep
    // their order in the script: a down and an up both at frame 10 still arrive as down, then up.
    std::stable_sort(s.events_.begin(), s.events_.end(), [](const auto& a, const auto& b) {
        return a["frame"].template get<long long>() < b["frame"].template get<long long>();
    });
    return s;
}

// Keeps no position between calls: asking for the same frame twice delivers its events twice, and
// the events of a frame that is skipped are not caught up later.
void InputScript::feed(long long frame,
                       const std::function<void(int width, int height)>& resize) const {
    // Finds the first event at or after the frame. With events at frames 0, 5, 5 and 9, frame 5
    // starts at the second event and the loop stops at the 9; frame 6 lands on the 9 and delivers
    // nothing.
    auto first = std::lower_bound(
        events_.begin(), events_.end(), frame,
        [](const nlohmann::json& e, long long f) { return e["frame"].get<long long>() < f; });
    for (auto it = first; it != events_.end() && (*it)["frame"].get<long long>() == frame; ++it) {
        const auto& e = *it;
        const std::string type = e["type"];
        if (type == "touch") {
            TouchPhase p = TouchPhase::Began;
            // The result can be ignored, as loading refused any phase this lookup does not know.
            phaseOf(e["phase"], p);
            Input::touchEvent(e["id"].get<int>(), p, {e["x"].get<float>(), e["y"].get<float>()});
        } else if (type == "mouse") {
            const Vec2 pos{e["x"].get<float>(), e["y"].get<float>()};
            const std::string a = e["action"];
            if (a == "move")
                Input::mouseMoveEvent(pos);
            else
                Input::mouseButtonEvent(e["button"].get<int>(), a == "down", pos);
        } else if (type == "key") {
            Input::keyEvent(e["key"].get<std::string>(), e["action"] == "down");
        } else if (type == "text") {
            Input::textEvent(e["text"].get<std::string>());
        } else if (type == "pad") {
            // Filled by the lookups inside the conditions below, so each is used only in the
            // branch whose lookup succeeded.
            PadButton b{};
            PadAxis a{};
            if (e.contains("button") && named(kPadButtonNames, e["button"], b))
                Input::padButtonEvent(b, e["action"] == "down");
            else if (e.contains("axis") && named(kPadAxisNames, e["axis"], a))
                Input::padAxisEvent(a, e["value"].get<float>());
            else if (e.contains("connected"))
                Input::padConnected(e["connected"].get<int>());
        } else if (type == "resize") {
            int w = 0, h = 0;
            sizeOf(e, w, h);
            if (resize)
                resize(w, h);
            else
                Input::setScreenSize(w, h);
        }
    }
}

}  // namespace pf
