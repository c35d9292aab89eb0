#pragma once
// Gamepads through SDL's game controller API, hot-plugged: a pad is opened when it is connected
// (also those present at start) and closed when it goes; its buttons and axes reach the input
// model (Input::padButtonEvent, padAxisEvent). Every connected pad drives the same controls.

#include <map>

union SDL_Event;
struct _SDL_GameController;

namespace pf {

class Gamepads {
  public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// Starts SDL's game controller subsystem; false (and no pads) when it cannot.
    bool start();
    /// Handles one SDL event; true when it was a game controller's.
    bool handle(const SDL_Event& e);
    int count() const { return static_cast<int>(open_.size()); }

  private:
    std::map<int, _SDL_GameController*> open_;  // by joystick instance id
    bool started_ = false;
};

}  // namespace pf
