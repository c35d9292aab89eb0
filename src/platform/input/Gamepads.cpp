/*
 * Turns SDL controller events into calls on the static Input model and keeps the open controllers
 * in a map keyed by joystick instance id. start() must succeed before SDL delivers these events;
 * handle() then opens and closes pads as they come and go and forwards buttons and axes. Input
 * gets no pad id with a button or axis, so all pads feed the same state.
 */
#include "platform/input/Gamepads.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace pf {

namespace {

// Returns false for buttons without a counterpart here, such as the shoulders, and then leaves
// `out` untouched.
bool padButton(Uint8 b, PadButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            out = PadButton::A;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = PadButton::B;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = PadButton::X;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = PadButton::Y;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = PadButton::Back;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = PadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = PadButton::DpadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = PadButton::DpadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = PadButton::DpadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = PadButton::DpadRight;
            return true;
        default:
            return false;
    }
}

}  // namespace

Gamepads::~Gamepads() {
    // Controllers are closed before their subsystem shuts down. The map keeps its entries, so the
    // emptiness check at the end still tells whether any pad was open.
    for (auto& [_, c] : open_) SDL_GameControllerClose(c);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (!open_.empty()) Input::padConnected(0);
}

bool Gamepads::start() {
    if (started_) return true;
    // On failure started_ stays false, so a later call tries again and the destructor doesn't quit
    // a subsystem that never started.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::info(std::string("gamepads: not available: ") + SDL_GetError());
        return false;
    }
    started_ = true;
    // Pads already plugged in arrive as "added" events too.
    return true;
}

bool Gamepads::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // In an "added" event `which` is a device index, valid only for opening; the "removed"
            // event carries the instance id instead. That is why the map key is read from the
            // opened joystick.
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            if (!c) return true;
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            // SDL counts opens per device, so a repeated "added" event must give back its extra
            // open; the entry already in the map keeps its own.
            if (open_.count(id)) {
                SDL_GameControllerClose(c);
                return true;
            }
            open_[id] = c;
            Log::info(std::string("gamepad connected: ") +
                      (SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "unnamed"));
            // Reported after the map has changed, here and on removal, so that count() reflects
            // the new state.
            Input::padConnected(count());
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = open_.find(e.cdevice.which);
            // A pad that failed to open, or was never stored, has nothing to close.
            if (it == open_.end()) return true;
            SDL_GameControllerClose(it->second);
            open_.erase(it);
            Log::info("gamepad disconnected");
            Input::padConnected(count());
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            PadButton b{};
            // Unmapped buttons are dropped, but the event still counts as handled.
            if (padButton(e.cbutton.button, b))
                Input::padButtonEvent(b, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // SDL's sticks grow downwards; the input model's grow upwards like its screen.
            const float v = static_cast<float>(e.caxis.value) / 32767.0f;
            // v is the raw value scaled to about -1 to 1, so 16384 gives roughly 0.5. Triggers
            // start at 0 and stay positive.
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    Input::padAxisEvent(PadAxis::LeftX, v);
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    // A stick pushed fully up arrives as about -1 and is passed on as about +1.
                    Input::padAxisEvent(PadAxis::LeftY, -v);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    Input::padAxisEvent(PadAxis::RightX, v);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    Input::padAxisEvent(PadAxis::RightY, -v);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    Input::padAxisEvent(PadAxis::TriggerLeft, v);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    Input::padAxisEvent(PadAxis::TriggerRight, v);
                    break;
                default:
                    break;
            }
            return true;
        }
        default:
            // False tells the caller that the event is not a controller event handled here.
            return false;
    }
}

}  // namespace pf
