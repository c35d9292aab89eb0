#pragma once
// The game's window (SDL2) with its OpenGL context, turning SDL's events into the input model's
// events: mouse, keys, typed text, touches, gamepads and the window's size in pixels (high-DPI
// aware).

#include <cstdint>
#include <map>
#include <string>

#include "platform/input/Gamepads.h"

struct SDL_Window;
union SDL_Event;

namespace pf {

class Window {
  public:
    struct Options {
        int width = 1280, height = 720;  // window size in screen points
        bool fullscreen = false;
        bool vsync = true;
    };

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Opens the window with an OpenGL 3.3 core context (else OpenGL ES 3.0); false with `error`.
    bool open(const Options& o, std::string& error);
    /// Handles the events waiting; while the window is minimised it waits for it to come back.
    void pumpEvents();
    void swap();
    void toggleFullscreen();
    /// Resizes the window (points); the new size reaches the input model with the next events.
    void setSize(int width, int height);
    /// The window's icon from RGBA pixels (rows from the top).
    void setIcon(int width, int height, const uint8_t* rgba);

    bool closeRequested() const { return closeRequested_; }
    /// True after the window was minimised and is shown again: the frame clock should restart.
    bool consumeResumed();
    /// Size of what OpenGL draws on, in pixels.
    int drawableWidth() const { return drawW_; }
    int drawableHeight() const { return drawH_; }

  private:
    void handle(const SDL_Event& e);
    void refreshSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int drawW_ = 0, drawH_ = 0, winW_ = 0, winH_ = 0;
    Gamepads pads_;
    std::map<long long, int> fingers_;  // SDL finger -> the small id the game sees
    bool closeRequested_ = false, minimised_ = false, resumed_ = false, fullscreen_ = false;
};

}  // namespace pf
