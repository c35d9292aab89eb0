#include "platform/input/Input.h"

#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pf {

namespace {

// Axis ramps: units per second toward the target while held, and back to 0 when released.
constexpr float kAxisSensitivity = 3.0f;
constexpr float kAxisGravity = 3.0f;
constexpr int kMouseTouchId = 0;
constexpr float kMouseAxisPerPixel = 0.1f;
// Gamepads: a stick counts from past its dead zone (worn sticks rest off centre), a trigger is a
// pedal from a quarter of its travel, and a stick pushed past half way moves a menu focus.
constexpr float kStickDeadZone = 0.15f;
constexpr float kTriggerPressed = 0.25f;
constexpr float kNavThreshold = 0.5f;
constexpr float kNavRepeatDelay = 0.4f, kNavRepeatEvery = 0.15f;
constexpr int kPadButtons = static_cast<int>(PadButton::Count);
constexpr int kPadAxes = static_cast<int>(PadAxis::Count);

struct RawTouch {
    int id;
    TouchPhase phase;
    Vec2 position;
};

struct State {
    Platform platform = Platform::Desktop;
    int width = 1280, height = 720;
    float pixelDensity = 1;
    bool pendingCameBack = false, cameBack = false;

    // Touches: pending events between frames, and the live list that persists across frames.
    std::vector<RawTouch> pendingTouches;
    std::vector<Touch> touches;
    std::vector<Touch> live;  // touches that have begun and not ended, with last position

    bool mouseHeld[3] = {false, false, false};
    bool mouseDown[3] = {false, false, false};
    bool mouseUp[3] = {false, false, false};
    bool pendingDown[3] = {false, false, false};
    bool pendingUp[3] = {false, false, false};
    Vec2 mousePos{0.0f}, lastMousePos{0.0f}, mouseDelta{0.0f};
    bool mouseAsTouch = true;

    std::unordered_set<std::string> held, down, up, pendingKeyDown, pendingKeyUp;
    std::string pendingText, text;
    std::vector<KeyStroke> pendingStrokes, strokes;
    std::vector<PointerSample> pendingSamples, samples;
    std::unordered_map<std::string, float> axes;

    int padCount = 0;
    bool padHeld[kPadButtons] = {}, padDown[kPadButtons] = {}, padPendingDown[kPadButtons] = {};
    float padAxes[kPadAxes] = {}, triggerBefore[2] = {}, triggerLast[2] = {};
    bool steerRead = false, steerReadBefore = false;
    // Menu focus moves: the pushes of arrow keys and d-pad buttons as they came (so a tap shorter
    // than a frame still moves), the stick's direction of the last frame (its push is a crossing),
    // and the direction held for the repeat.
    std::vector<Vec2> pendingMoves, moves;
    Vec2 stickBefore{0.0f}, navHeld{0.0f};
    float navTimer = 0;
};

State& st() {
    static State s;
    return s;
}

}  // namespace

Platform Input::platform() {
    return st().platform;
}
void Input::setPlatform(Platform p) {
    st().platform = p;
}
bool Input::isPhone() {
    return st().platform == Platform::Android || st().platform == Platform::IPhone;
}

const char* Input::platformName(Platform p) {
    switch (p) {
        case Platform::Android:
            return "android";
        case Platform::IPhone:
            return "iphone";
        case Platform::Desktop:
            return "desktop";
        case Platform::EditorWindows:
            return "editor-windows";
    }
    return "desktop";
}

bool Input::parsePlatform(const std::string& name, Platform& out) {
    for (Platform p :
         {Platform::Android, Platform::IPhone, Platform::Desktop, Platform::EditorWindows})
        if (name == platformName(p)) {
            out = p;
            return true;
        }
    return false;
}

int Input::screenWidth() {
    return st().width;
}
int Input::screenHeight() {
    return st().height;
}
void Input::setScreenSize(int w, int h) {
    st().width = w;
    st().height = h;
}
float Input::pixelDensity() {
    return st().pixelDensity;
}
void Input::setPixelDensity(float pixelsPerPoint) {
    st().pixelDensity = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
}
bool Input::cameBack() {
    return st().cameBack;
}
void Input::cameBackEvent() {
    st().pendingCameBack = true;
}

const std::vector<Touch>& Input::touches() {
    return st().touches;
}

bool Input::mouseButton(int b) {
    return b >= 0 && b < 3 && st().mouseHeld[b];
}
bool Input::mouseButtonDown(int b) {
    return b >= 0 && b < 3 && st().mouseDown[b];
}
bool Input::mouseButtonUp(int b) {
    return b >= 0 && b < 3 && st().mouseUp[b];
}
Vec2 Input::mousePosition() {
    return st().mousePos;
}
Vec2 Input::mouseDelta() {
    return st().mouseDelta;
}
void Input::setMouseAsTouch(bool on) {
    st().mouseAsTouch = on;
}
bool Input::mouseAsTouch() {
    return st().mouseAsTouch;
}

bool Input::key(const std::string& n) {
    return st().held.count(n) > 0;
}
bool Input::keyDown(const std::string& n) {
    return st().down.count(n) > 0;
}
bool Input::keyUp(const std::string& n) {
    return st().up.count(n) > 0;
}
std::vector<std::string> Input::keysHeld() {
    std::vector<std::string> v(st().held.begin(), st().held.end());
    std::sort(v.begin(), v.end());
    return v;
}
bool Input::backKeyDown() {
    // A gamepad's B (or its Back button) is the way back too, else a player with only a pad is
    // kept in free drive, whose stick steers and so moves no menu focus to its back button.
    const auto pad = [](PadButton b) { return st().padDown[static_cast<int>(b)]; };
    return keyDown("Escape") || keyDown("Back") ||
           (!isPhone() && (pad(PadButton::B) || pad(PadButton::Back)));
}
void Input::takeBackKey() {
    auto& s = st();
    s.down.erase("Escape");
    s.down.erase("Back");
    s.padDown[static_cast<int>(PadButton::B)] = false;
    s.padDown[static_cast<int>(PadButton::Back)] = false;
}
const std::string& Input::typedText() {
    return st().text;
}
const std::vector<KeyStroke>& Input::keyStrokes() {
    return st().strokes;
}
const std::vector<PointerSample>& Input::uiPointerSamples() {
    return st().samples;
}

float Input::axis(const std::string& name) {
    if (name == "Mouse X") return st().mouseDelta.x * kMouseAxisPerPixel;
    if (name == "Mouse Y") return st().mouseDelta.y * kMouseAxisPerPixel;
    auto it = st().axes.find(name);
    return it == st().axes.end() ? 0.0f : it->second;
}

namespace {

bool padHeld(PadButton b) {
    return st().padHeld[static_cast<int>(b)];
}
bool padDown(PadButton b) {
    return st().padDown[static_cast<int>(b)];
}
float padAxis(PadAxis a) {
    return st().padAxes[static_cast<int>(a)];
}

struct ActionBinding {
    const char* keys[2];
    PadButton pad;  // Count: none
    int trigger;    // 0 left, 1 right, -1 none
};

ActionBinding binding(Action a) {
    switch (a) {
        case Action::Accelerate:
            return {{"W", "Up"}, PadButton::Count, 1};
        case Action::Brake:
            return {{"S", "Down"}, PadButton::Count, 0};
        case Action::Hitch:
            return {{"Space", nullptr}, PadButton::A, -1};
        case Action::Lever:
            return {{"R", nullptr}, PadButton::X, -1};
        case Action::Camera:
            return {{"C", nullptr}, PadButton::Y, -1};
        case Action::Pause:
            return {{"P", "Escape"}, PadButton::Start, -1};
        case Action::Mute:
            return {{"M", nullptr}, PadButton::Count, -1};
        case Action::Press:
            return {{"Enter", nullptr}, PadButton::A, -1};
    }
    return {{nullptr, nullptr}, PadButton::Count, -1};
}

float trigger(int i) {
    return padAxis(i == 0 ? PadAxis::TriggerLeft : PadAxis::TriggerRight);
}

/// A stick value past the dead zone, rescaled to 0..1 beyond it.
float stick(float v) {
    const float m = std::fabs(v);
    if (m < kStickDeadZone) return 0.0f;
    return std::copysign(std::min(1.0f, (m - kStickDeadZone) / (1.0f - kStickDeadZone)), v);
}

}  // namespace

bool Input::action(Action a) {
    if (isPhone()) return false;
    const ActionBinding b = binding(a);
    for (const char* k : b.keys)
        if (k && key(k)) return true;
    if (b.pad != PadButton::Count && padHeld(b.pad)) return true;
    return b.trigger >= 0 && trigger(b.trigger) >= kTriggerPressed;
}

bool Input::actionDown(Action a) {
    if (isPhone()) return false;
    const ActionBinding b = binding(a);
    for (const char* k : b.keys)
        if (k && keyDown(k)) return true;
    if (b.pad != PadButton::Count && padDown(b.pad)) return true;
    return b.trigger >= 0 && trigger(b.trigger) >= kTriggerPressed &&
           st().triggerBefore[b.trigger] < kTriggerPressed;
}

float Input::steer() {
    if (isPhone()) return 0.0f;
    // A paused game's overlay is a menu: the stick may move its focus.
    if (Time::timeScale() > 0) st().steerRead = true;
    const float keys = static_cast<float>((key("D") || key("Right")) - (key("A") || key("Left")));
    if (keys != 0.0f) return keys;
    const float dpad =
        static_cast<float>(padHeld(PadButton::DpadRight) - padHeld(PadButton::DpadLeft));
    if (dpad != 0.0f) return dpad;
    return stick(padAxis(PadAxis::LeftX));
}

const std::vector<Vec2>& Input::menuMoves() {
    static const std::vector<Vec2> none;
    return st().steerReadBefore || isPhone() ? none : st().moves;
}

int Input::padCount() {
    return st().padCount;
}

namespace {
/// The menu direction a key or d-pad button stands for, (0,0) for any other.
Vec2 moveOf(const std::string& key) {
    if (key == "Up") return {0.0f, 1.0f};
    if (key == "Down") return {0.0f, -1.0f};
    if (key == "Left") return {-1.0f, 0.0f};
    if (key == "Right") return {1.0f, 0.0f};
    return Vec2(0.0f);
}
Vec2 moveOf(PadButton b) {
    switch (b) {
        case PadButton::DpadUp:
            return moveOf("Up");
        case PadButton::DpadDown:
            return moveOf("Down");
        case PadButton::DpadLeft:
            return moveOf("Left");
        case PadButton::DpadRight:
            return moveOf("Right");
        default:
            return Vec2(0.0f);
    }
}
}  // namespace

void Input::padButtonEvent(PadButton b, bool down) {
    const int i = static_cast<int>(b);
    if (i < 0 || i >= kPadButtons) return;
    auto& s = st();
    if (down && !s.padHeld[i]) {
        s.padPendingDown[i] = true;
        if (const Vec2 m = moveOf(b); m != Vec2(0.0f)) s.pendingMoves.push_back(m);
    }
    s.padHeld[i] = down;
}

void Input::padAxisEvent(PadAxis a, float value) {
    const int i = static_cast<int>(a);
    if (i < 0 || i >= kPadAxes) return;
    st().padAxes[i] = std::clamp(value, -1.0f, 1.0f);
}

void Input::padConnected(int count) {
    auto& s = st();
    s.padCount = std::max(0, count);
    if (s.padCount > 0) return;
    // The last pad went away: nothing it held stays held.
    for (bool& h : s.padHeld) h = false;
    for (float& v : s.padAxes) v = 0.0f;
}

namespace {
PointerSample::Kind sampleKind(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began:
            return PointerSample::Kind::Down;
        case TouchPhase::Ended:
            return PointerSample::Kind::Up;
        case TouchPhase::Canceled:
            return PointerSample::Kind::Cancel;
        default:
            return PointerSample::Kind::Move;
    }
}
}  // namespace

namespace {
// A position that is not a point of any screen (a driver's or a script's fault) is dropped: it
// would turn every control it reaches, and through them the simulation, into NaN.
bool onSomeScreen(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
}  // namespace

void Input::touchEvent(int id, TouchPhase phase, Vec2 position) {
    if (!onSomeScreen(position)) return;
    st().pendingTouches.push_back({id, phase, position});
    st().pendingSamples.push_back({sampleKind(phase), id, position});
}

void Input::mouseButtonEvent(int b, bool down, Vec2 position) {
    if (b < 0 || b > 2 || !onSomeScreen(position)) return;
    auto& s = st();
    (down ? s.pendingDown : s.pendingUp)[b] = true;
    s.mousePos = position;
    if (down)
        s.mouseHeld[b] = true;
    else
        s.mouseHeld[b] = false;
    if (b != 0 || isPhone()) return;  // phones have no mouse; the UI reads button 0 only
    s.pendingSamples.push_back({down ? PointerSample::Kind::Down : PointerSample::Kind::Up,
                                PointerSample::kMouse, position});
    // Mouse button 0 doubles as touch 0 on desktop, so touch-only controls play with a mouse. The
    // UI layers already have the mouse itself, so this touch is not given to them a second time.
    if (s.mouseAsTouch)
        s.pendingTouches.push_back(
            {kMouseTouchId, down ? TouchPhase::Began : TouchPhase::Ended, position});
}

void Input::mouseMoveEvent(Vec2 position) {
    if (!onSomeScreen(position)) return;
    auto& s = st();
    s.mousePos = position;
    if (isPhone()) return;
    s.pendingSamples.push_back({PointerSample::Kind::Move, PointerSample::kMouse, position});
    if (s.mouseHeld[0] && s.mouseAsTouch)
        s.pendingTouches.push_back({kMouseTouchId, TouchPhase::Moved, position});
}

void Input::keyEvent(const std::string& name, bool down, bool repeat) {
    auto& s = st();
    if (down) {
        if (repeat || !s.held.count(name)) s.pendingStrokes.push_back({name, ""});
        if (repeat) return;
        if (!s.held.count(name)) {
            s.pendingKeyDown.insert(name);
            if (const Vec2 m = moveOf(name); m != Vec2(0.0f)) s.pendingMoves.push_back(m);
        }
        s.held.insert(name);
    } else {
        if (s.held.count(name)) s.pendingKeyUp.insert(name);
        s.held.erase(name);
    }
}

void Input::textEvent(const std::string& utf8) {
    st().pendingText += utf8;
    if (!utf8.empty()) st().pendingStrokes.push_back({"", utf8});
}

void Input::beginFrame(float dt) {
    auto& s = st();
    s.cameBack = std::exchange(s.pendingCameBack, false);
    // Mouse buttons: a press and release within one frame still count as both.
    for (int b = 0; b < 3; ++b) {
        s.mouseDown[b] = s.pendingDown[b];
        s.mouseUp[b] = s.pendingUp[b];
        s.pendingDown[b] = s.pendingUp[b] = false;
    }
    s.mouseDelta = s.mousePos - s.lastMousePos;
    s.lastMousePos = s.mousePos;

    s.down.swap(s.pendingKeyDown);
    s.pendingKeyDown.clear();
    s.up.swap(s.pendingKeyUp);
    s.pendingKeyUp.clear();
    s.text.swap(s.pendingText);
    s.pendingText.clear();
    s.strokes.swap(s.pendingStrokes);
    s.pendingStrokes.clear();
    s.samples.swap(s.pendingSamples);
    s.pendingSamples.clear();

    // Touches: a touch that has begun is reported every later frame as stationary, or moved when
    // an event changed its position, until the frame of its ended or canceled event.
    s.touches.clear();
    std::erase_if(s.live, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : s.live) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0.0f);
    }
    for (const RawTouch& e : s.pendingTouches) {
        auto it = std::find_if(s.live.begin(), s.live.end(),
                               [&](const Touch& t) { return t.fingerId == e.id; });
        if (e.phase == TouchPhase::Began) {
            if (it != s.live.end()) s.live.erase(it);
            s.live.push_back({e.id, e.position, Vec2(0.0f), TouchPhase::Began});
            continue;
        }
        if (it == s.live.end()) continue;  // moved or ended without a begin: ignored
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
            it->phase = e.phase;
        } else if (it->phase != TouchPhase::Began) {
            // Moved (or stationary) events after a begin in the same frame keep "began".
            it->phase = (e.phase == TouchPhase::Stationary && it->phase != TouchPhase::Moved)
                            ? TouchPhase::Stationary
                            : TouchPhase::Moved;
        }
    }
    s.pendingTouches.clear();
    s.touches = s.live;

    // Gamepad buttons and triggers: what went down since the last frame, and what the triggers
    // were before it (a trigger press is its crossing).
    for (int i = 0; i < kPadButtons; ++i) {
        s.padDown[i] = s.padPendingDown[i];
        s.padPendingDown[i] = false;
    }
    for (int i = 0; i < 2; ++i) s.triggerBefore[i] = std::exchange(s.triggerLast[i], trigger(i));
    s.steerReadBefore = std::exchange(s.steerRead, false);

    // Menu focus moves: every push of an arrow key or a d-pad button since the last frame, in
    // order, and the stick's crossing past half way; whatever is still held repeats after a delay.
    s.moves.swap(s.pendingMoves);
    s.pendingMoves.clear();
    Vec2 stickDir(0.0f);
    {
        const float x = padAxis(PadAxis::LeftX), y = padAxis(PadAxis::LeftY);
        if (std::max(std::fabs(x), std::fabs(y)) >= kNavThreshold)
            stickDir = std::fabs(x) >= std::fabs(y) ? Vec2(std::copysign(1.0f, x), 0.0f)
                                                    : Vec2(0.0f, std::copysign(1.0f, y));
    }
    if (stickDir != Vec2(0.0f) && stickDir != s.stickBefore) s.moves.push_back(stickDir);
    s.stickBefore = stickDir;
    Vec2 held(static_cast<float>(padHeld(PadButton::DpadRight) - padHeld(PadButton::DpadLeft)),
              static_cast<float>(padHeld(PadButton::DpadUp) - padHeld(PadButton::DpadDown)));
    if (held == Vec2(0.0f)) held = stickDir;
    if (held == Vec2(0.0f)) {
        const int kx = static_cast<int>(key("Right")) - static_cast<int>(key("Left"));
        const int ky = static_cast<int>(key("Up")) - static_cast<int>(key("Down"));
        held = kx != 0 ? Vec2(static_cast<float>(kx), 0.0f) : Vec2(0.0f, static_cast<float>(ky));
    }
    if (!s.moves.empty() || held != s.navHeld) {
        s.navHeld = held;
        s.navTimer = kNavRepeatDelay;
    } else if (held != Vec2(0.0f) && (s.navTimer -= dt) <= 0) {
        s.moves.push_back(held);
        s.navTimer = kNavRepeatEvery;
    }

    // Keyboard axes.
    auto ramp = [&](const char* name, bool pos, bool neg) {
        float& v = s.axes[name];
        const float target = (pos ? 1.0f : 0.0f) - (neg ? 1.0f : 0.0f);
        if (target != 0.0f) {
            if (v * target < 0) v = 0;  // reversing snaps through zero
            v += target * kAxisSensitivity * dt;
            v = std::clamp(v, -1.0f, 1.0f);
        } else {
            const float step = kAxisGravity * dt;
            v = std::fabs(v) <= step ? 0.0f : v - std::copysign(step, v);
        }
    };
    // A desktop's gamepad triggers count as the pedals' keys do.
    const bool pads = !isPhone();
    ramp("Vertical", key("W") || key("Up") || (pads && trigger(1) >= kTriggerPressed),
         key("S") || key("Down") || (pads && trigger(0) >= kTriggerPressed));
    ramp("Horizontal", key("D") || key("Right"), key("A") || key("Left"));
}

void Input::reset() {
    Platform p = st().platform;
    int w = st().width, h = st().height;
    const float density = st().pixelDensity;
    bool mt = st().mouseAsTouch;
    st() = State{};
    st().platform = p;
    st().width = w;
    st().height = h;
    st().pixelDensity = density;
    st().mouseAsTouch = mt;
}

}  // namespace pf
