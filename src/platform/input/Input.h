#pragma once
// The input model that components read: touches, mouse, keys, typed text, the platform identity.
// A back end (the headless input script or the window) feeds raw events between frames; the frame
// loop calls beginFrame, after which this frame's state is stable until the next beginFrame.
//
// Positions are screen pixels with the origin at the bottom left.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Math.h"

namespace pf {

enum class Platform { Android, IPhone, Desktop, EditorWindows };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};
    Vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

/// One pointer event of this frame as the UI layers see it (immediate-mode GUI, canvas): a press,
/// move, release or cancel of one pointer, in the order the platform reported them, so that a
/// press and a release within one frame keep their own positions.
struct PointerSample {
    enum class Kind { Down, Move, Up, Cancel };
    static constexpr int kMouse = -1;  // pointer id of mouse button 0
    Kind kind = Kind::Down;
    int pointerId = kMouse;  // a finger id, or kMouse
    Vec2 position{0.0f};     // screen pixels, origin bottom-left
};

/// One keyboard event of this frame for text editing, in order: a key that went down (or
/// repeated while held), or typed text.
/// What a desktop player's keys and gamepad buttons stand for (the phone has only touches).
enum class Action {
    Accelerate,  // W, Up; right trigger
    Brake,       // S, Down; left trigger
    Hitch,       // Space; A
    Lever,       // R; X
    Camera,      // C; Y
    Pause,       // P, Escape; Start
    Mute,        // M
    Press,       // A: presses the focused menu button
};

/// A gamepad control, as SDL's game controller API names them.
enum class PadButton { A, B, X, Y, Back, Start, DpadUp, DpadDown, DpadLeft, DpadRight, Count };
enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

struct KeyStroke {
    std::string key;   // key name, or "" for typed text
    std::string text;  // UTF-8 typed text, or ""
};

class Input {
  public:
    // --- Platform ---------------------------------------------------------------------------
    static Platform platform();
    static void setPlatform(Platform p);
    /// Android or iPhone: only touches count there.
    static bool isPhone();
    static const char* platformName(Platform p);
    static bool parsePlatform(const std::string& name, Platform& out);

    // --- Screen -----------------------------------------------------------------------------
    static int screenWidth();
    static int screenHeight();
    static void setScreenSize(int w, int h);
    /// Screen pixels per point of the page or the desktop (the browser's device pixel ratio, a
    /// window's drawable pixels per window unit; 1 headless). A touch's hit areas are sized in
    /// points.
    static float pixelDensity();
    static void setPixelDensity(float pixelsPerPoint);
    /// True in the first frame after the game was away: the page hidden or the phone turned
    /// upright in a browser, the window minimised on a desktop. No frame ran meanwhile; a running
    /// level pauses so that the player comes back to its pause overlay.
    static bool cameBack();

    // --- Touches ----------------------------------------------------------------------------
    /// This frame's touches, in the order the platform reported them.
    static const std::vector<Touch>& touches();
    static int touchCount() { return static_cast<int>(touches().size()); }
    static const Touch& touch(int i) { return touches()[static_cast<size_t>(i)]; }

    // --- Mouse ------------------------------------------------------------------------------
    static bool mouseButton(int button);      // held
    static bool mouseButtonDown(int button);  // pressed in this frame
    static bool mouseButtonUp(int button);    // released in this frame
    static Vec2 mousePosition();
    /// Mouse movement this frame in pixels ("Mouse X", "Mouse Y").
    static Vec2 mouseDelta();
    /// On desktop the mouse button 0 is also reported as touch 0 (on by default).
    static void setMouseAsTouch(bool on);
    static bool mouseAsTouch();

    // --- Keys -------------------------------------------------------------------------------
    /// Key names: "W", "S", "A", "D", "C", "H", "Up", "Down", "Left", "Right", "Escape", "Back",
    /// "LeftShift", "Space", "Backspace", "Enter", "F11", ...
    static bool key(const std::string& name);
    static bool keyDown(const std::string& name);
    static bool keyUp(const std::string& name);
    /// Names of the keys held now, sorted (the dump).
    static std::vector<std::string> keysHeld();
    /// The back key: Escape on a desktop keyboard or B (or Back) on a gamepad, the system back
    /// button on a phone.
    static bool backKeyDown();
    /// The dialog on screen answers this frame's back key: for the rest of the frame nothing else
    /// sees it go down (nor the pause it also stands for).
    static void takeBackKey();
    /// "Vertical" (W/S, Up/Down) and "Horizontal" (D/A, Right/Left): ramp toward +-1 while held,
    /// back to 0 when released. "Mouse X" and "Mouse Y": this frame's mouse movement, a tenth of
    /// a unit per pixel (right and up positive), so that a look speed of 5 degrees per unit turns
    /// half a degree per pixel.
    static float axis(const std::string& name);
    /// Text typed this frame (UTF-8), for the focused text field.
    static const std::string& typedText();
    /// This frame's key-downs, key repeats and typed text in the order they came.
    static const std::vector<KeyStroke>& keyStrokes();

    // --- Desktop controls: keys and gamepads on top of touch ----------------------------------
    /// Held this frame: one of the action's keys or gamepad buttons. Always false on a phone.
    static bool action(Action a);
    /// Went down in this frame.
    static bool actionDown(Action a);
    /// Steering from the keys (A/Left full left, D/Right full right) or a gamepad's left stick:
    /// -1 full left .. +1 full right, 0 when neither steers, and always 0 on a phone. Reading it
    /// while the game runs (time scale above 0) tells the menu focus that the stick drives this
    /// scene (see menuMoves).
    static float steer();
    /// The menu focus moves of this frame, in order: each push of an arrow key or a d-pad button
    /// since the last frame (a tap between two frames too), the stick pushed past half way, and
    /// the repeats of one held after a short delay; a direction is (0,1) up, (1,0) right. None
    /// where this scene steers with the stick (see steer) and none on a phone.
    static const std::vector<Vec2>& menuMoves();
    /// Gamepads connected now.
    static int padCount();

    // --- What the UI layers read ------------------------------------------------------------
    /// This frame's pointer events that the GUI and the canvas act on: on a phone the touches
    /// only; elsewhere mouse button 0 and the touches that were not made from the mouse.
    static const std::vector<PointerSample>& uiPointerSamples();

    // --- Fed by the back ends, between frames ---------------------------------------------------
    static void touchEvent(int fingerId, TouchPhase phase, Vec2 position);
    static void mouseButtonEvent(int button, bool down, Vec2 position);
    static void mouseMoveEvent(Vec2 position);
    /// `repeat`: the platform's auto-repeat of a held key (text editing only).
    static void keyEvent(const std::string& name, bool down, bool repeat = false);
    static void textEvent(const std::string& utf8);
    /// A gamepad button or axis changed (every connected pad feeds the same controls). Sticks
    /// are -1..1 with right and up positive; triggers 0..1.
    static void padButtonEvent(PadButton b, bool down);
    static void padAxisEvent(PadAxis a, float value);
    /// A pad came or went: `count` are connected now; with none, all its controls are released.
    static void padConnected(int count);
    /// The game was away (see cameBack) and is back: the next frame reports it.
    static void cameBackEvent();
    /// Makes the fed events this frame's state; `dt` (real seconds) drives the axis ramps.
    static void beginFrame(float dt);
    /// Forgets everything (tests, scene-independent).
    static void reset();
};

}  // namespace pf
