#include "platform/app/Window.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <utility>

#include <SDL.h>
#if defined(__SANITIZE_ADDRESS__) && defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#endif

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/app/WebPage.h"
#endif

#include "platform/app/CommandLine.h"
#include "platform/app/Engine.h"
#include "platform/app/InputScript.h"
#include "platform/app/Runner.h"
#include "platform/app/Screenshot.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneWatch.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Resources.h"

namespace pf {

namespace {

#if defined(__SANITIZE_ADDRESS__) && defined(__linux__)
// Sanitizer builds only: Mesa unloads its DRI driver when the context goes, before the leak
// checker runs at exit, and the allocations the driver keeps for the process's life then come
// from an unnamed module that no suppression can name. Pinning the loaded drivers keeps their
// name on those allocations (scripts/lsan-gl-driver.supp suppresses them, and nothing else).
void pinGlDrivers() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void pinGlDrivers() {}
#endif

std::string keyName(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('A' + (k - SDLK_a)));
    if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
    if (k >= SDLK_F1 && k <= SDLK_F12) {
        static const char* const kF[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                         "F7", "F8", "F9", "F10", "F11", "F12"};
        return kF[k - SDLK_F1];
    }
    switch (k) {
        case SDLK_UP:
            return "Up";
        case SDLK_DOWN:
            return "Down";
        case SDLK_LEFT:
            return "Left";
        case SDLK_RIGHT:
            return "Right";
        case SDLK_ESCAPE:
            return "Escape";
        case SDLK_AC_BACK:
            return "Back";
        case SDLK_SPACE:
            return "Space";
        case SDLK_BACKSPACE:
            return "Backspace";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "Enter";
        case SDLK_TAB:
            return "Tab";
        case SDLK_DELETE:
            return "Delete";
        case SDLK_HOME:
            return "Home";
        case SDLK_END:
            return "End";
        case SDLK_LSHIFT:
            return "LeftShift";
        case SDLK_RSHIFT:
            return "RightShift";
        case SDLK_LCTRL:
            return "LeftControl";
        case SDLK_RCTRL:
            return "RightControl";
        case SDLK_LALT:
            return "LeftAlt";
        case SDLK_RALT:
            return "RightAlt";
        default:
            break;
    }
    std::string n = SDL_GetKeyName(k);
    n.erase(std::remove(n.begin(), n.end(), ' '), n.end());
    return n;
}

}  // namespace

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || context_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::open(const Options& o, std::string& error) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return false;
    }
#ifndef __EMSCRIPTEN__
    // With no display SDL quietly settles for a driver that shows nothing: an invisible game
    // burning the processor until killed. Only a run that asked for one gets it.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && (!asked || !*asked) &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error =
            "no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?); "
            "--headless runs without one, SDL_VIDEODRIVER=offscreen draws without showing";
        return false;
    }
#endif
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    fullscreen_ = o.fullscreen;
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Desktop OpenGL 3.3 core first; OpenGL ES 3.0 where that is all there is (phones, some ARM
    // boards). The renderer uses only what both have.
    // TRUCKGAME_GL=es asks for OpenGL ES first, to try the phone's path on a desktop.
#ifdef __EMSCRIPTEN__
    const bool esFirst = true;  // WebGL2 is OpenGL ES 3.0
#else
    const char* want = std::getenv("TRUCKGAME_GL");
    const bool esFirst = want && std::strcmp(want, "es") == 0;
#endif
    int profiles[2] = {SDL_GL_CONTEXT_PROFILE_CORE, SDL_GL_CONTEXT_PROFILE_ES};
    int majors[2] = {3, 3}, minors[2] = {3, 0};
    if (esFirst) {
        std::swap(profiles[0], profiles[1]);
        std::swap(minors[0], minors[1]);
    }
    for (int i = 0; i < 2 && !context_; ++i) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profiles[i]);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, majors[i]);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minors[i]);
        if (window_) SDL_DestroyWindow(window_);
        window_ = SDL_CreateWindow("Truck Game", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   o.width, o.height, flags);
        if (!window_) continue;
        context_ = SDL_GL_CreateContext(window_);
    }
    if (!window_ || !context_) {
        error =
            std::string("cannot open a window with OpenGL 3.3 or OpenGL ES 3.0: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    pinGlDrivers();
#ifndef __EMSCRIPTEN__  // the browser paces frames itself
    if (o.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!o.vsync) SDL_GL_SetSwapInterval(0);
#endif
    SDL_StartTextInput();
    pads_.start();
    refreshSize();
    return true;
}

void Window::refreshSize() {
    SDL_GetWindowSize(window_, &winW_, &winH_);
#ifdef __EMSCRIPTEN__
    // The canvas's own size: SDL works the drawable size out again from the window's whole CSS
    // points and a single-precision pixel ratio, a pixel short of the canvas at some ratios.
    webCanvasSize(drawW_, drawH_);
#else
    SDL_GL_GetDrawableSize(window_, &drawW_, &drawH_);
#endif
    if (drawW_ <= 0 || drawH_ <= 0) {
        drawW_ = winW_;
        drawH_ = winH_;
    }
    Input::setScreenSize(drawW_, drawH_);
#ifdef __EMSCRIPTEN__
    Input::setPixelDensity(webPixelRatio());
#else
    Input::setPixelDensity(winW_ > 0 ? static_cast<float>(drawW_) / static_cast<float>(winW_) : 1);
#endif
}

bool Window::consumeResumed() {
    return std::exchange(resumed_, false);
}

void Window::toggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    refreshSize();
}

void Window::setIcon(int width, int height, const uint8_t* rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height,
                                                        32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
}

void Window::setSize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
}

void Window::handle(const SDL_Event& e) {
    if (pads_.handle(e)) return;
    // Window points to drawable pixels, origin bottom-left.
    const float sx = winW_ > 0 ? static_cast<float>(drawW_) / static_cast<float>(winW_) : 1;
    const float sy = winH_ > 0 ? static_cast<float>(drawH_) / static_cast<float>(winH_) : 1;
    auto toScreen = [&](int x, int y) {
        return Vec2(static_cast<float>(x) * sx,
                    static_cast<float>(drawH_) - static_cast<float>(y) * sy);
    };
    switch (e.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    closeRequested_ = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    refreshSize();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    if (minimised_) resumed_ = true;
                    minimised_ = false;
                    refreshSize();
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            minimised_ = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (minimised_) resumed_ = true;
            minimised_ = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                          : e.button.button == SDL_BUTTON_RIGHT  ? 1
                          : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                 : -1;
            if (b >= 0)
                Input::mouseButtonEvent(b, e.type == SDL_MOUSEBUTTONDOWN,
                                        toScreen(e.button.x, e.button.y));
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::mouseMoveEvent(toScreen(e.motion.x, e.motion.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            const SDL_Keycode k = e.key.keysym.sym;
            if (down && !e.key.repeat &&
                (k == SDLK_F11 ||
                 ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT))))
                toggleFullscreen();
            // Repeats reach the model too: a held Backspace keeps deleting in a text field.
            Input::keyEvent(keyName(k), down, e.key.repeat != 0);
            break;
        }
        case SDL_TEXTINPUT:
            Input::textEvent(e.text.text);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const long long finger = static_cast<long long>(e.tfinger.fingerId);
            auto it = fingers_.find(finger);
            if (it == fingers_.end()) {
                if (e.type != SDL_FINGERDOWN) break;
                // The lowest id no other finger holds, as phones number their touches.
                int id = 0;
                for (bool taken = true; taken; ++id) {
                    taken = false;
                    for (auto& [_, v] : fingers_) taken = taken || v == id;
                    if (!taken) break;
                }
                it = fingers_.emplace(finger, id).first;
            }
            const Vec2 p{e.tfinger.x * static_cast<float>(drawW_),
                         (1.0f - e.tfinger.y) * static_cast<float>(drawH_)};
            const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
            Input::touchEvent(it->second, phase, p);
            if (e.type == SDL_FINGERUP) fingers_.erase(it);
            break;
        }
        default:
            break;
    }
}

void Window::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
#ifdef __EMSCRIPTEN__
    return;  // a hidden page gets no frames from the browser anyway; never block it
#endif
    // Minimised: no frames at all, so game time stands still as on a phone in the background.
    while (minimised_ && !closeRequested_ && SDL_WaitEvent(&e)) {
        handle(e);
        if (!minimised_)
            while (SDL_PollEvent(&e)) handle(e);
    }
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

bool windowAvailable() {
    return true;
}

namespace {

// The 3D picture's largest pixel count unless --render-scale says otherwise. A browser's WebGL
// (a phone's GPU, or software) is bound by filling pixels: level 5 on a 915x412 phone at pixel
// ratio 2.6 (2.5 million pixels) ran at 12 fps in headless chromium, at 23-30 with a million, at
// 34 with 640 thousand (scripts/web-bench.sh). A desktop's window of 1280x720 keeps every pixel.
#ifdef __EMSCRIPTEN__
constexpr int kRenderPixels = 640'000;
#else
constexpr int kRenderPixels = 1'000'000;
#endif

// One windowed run: the window, its renderer and the frame clock, advanced one frame at a time so
// that a desktop loop and the browser's frame callback drive it alike.
struct WindowedRun {
    Engine& engine;
    const CommandLine cl;  // a copy: in the browser the run outlives runMain's frame
    Window window;
    std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>();
    InputScript script;
    SceneWatch watch;
    bool fixedStep = false;
    bool held = false;  // browser: frames held (see holding)
    bool away = false;  // of which the player's time away
    std::chrono::steady_clock::time_point last;
    long long frame = 0;
    int status = 0;

    WindowedRun(Engine& e, const CommandLine& c, InputScript s)
        : engine(e), cl(c), script(std::move(s)), watch(e.options().scenesDir) {}

    bool open() {
        std::string error;
        Window::Options wo;
        wo.width = cl.width;
        wo.height = cl.height;
        wo.fullscreen = cl.fullscreen;
        if (!window.open(wo, error)) {
            std::cerr << "truckgame: " << error << '\n';
            status = 1;
            return false;
        }
        // The menu entry's icon (tools/artgen) also marks the window in a task bar.
        if (Resources::hasTexture("truckgame"))
            if (auto icon = Resources::texture("truckgame"); icon && !icon->pixels.empty())
                window.setIcon(icon->width, icon->height, icon->pixels.data());
        if (!startRenderer(error)) {
            std::cerr << "truckgame: " << error << '\n';
            status = 1;
            return false;
        }
        // With a screenshot to take, frames advance by the fixed --dt so the picture is repeatable.
        fixedStep = !cl.screenshot.empty();
        last = std::chrono::steady_clock::now();
        return true;
    }

    bool startRenderer(std::string& error) {
        if (!renderer->init(error)) return false;
        renderer->setRenderScale(cl.renderScale, kRenderPixels);
        return true;
    }

#ifdef __EMSCRIPTEN__
    /// Browser: true while no frame may run (webHold). Back from the player's time away the game
    /// hears that it came back; after a lost GL context the renderer is made anew and the game
    /// goes on where it stood.
    bool holding() {
        if (const WebHold hold = webHold(); hold != WebHold::None) {
            // Away before the first frame (a page opened upright) is not coming back to anything.
            away = away || (hold == WebHold::Away && frame > 0);
            held = true;
            return true;
        }
        if (std::exchange(held, false)) last = std::chrono::steady_clock::now();
        if (std::exchange(away, false)) Input::cameBackEvent();
        if (webContextRestored()) {
            // Everything the GL held went with the old context: a renderer of its own makes the
            // programs, buffers and pictures again from what the game keeps in memory.
            renderer.reset();
            renderer = std::make_unique<Renderer>();
            std::string error;
            if (!startRenderer(error)) {
                std::cerr << "truckgame: the GL context came back, but " << error << '\n';
                status = 1;
                emscripten_cancel_main_loop();
                webFailed();
                return true;
            }
            if (Scene* s = engine.scene()) renderer->prepare(*s);
        }
        return false;
    }
#endif

    /// Runs one frame; false when the run is over.
    bool step() {
        using Clock = std::chrono::steady_clock;
        if (cl.frames && frame >= *cl.frames) return false;
        window.pumpEvents();
        if (window.closeRequested()) return false;
        if (cl.watch) reloadIfChanged(engine, watch);
        if (window.consumeResumed()) {
            last = Clock::now();
            Input::cameBackEvent();
        }
        const auto now = Clock::now();
        float dt = fixedStep ? cl.dt : std::chrono::duration<float>(now - last).count();
        last = now;
        // A stall (a debugger, a dragged window) counts as a short frame, not a leap in time.
        dt = std::min(std::max(dt, 1e-4f), 0.1f);
        // A phone's on-screen keyboard shows only while a text field has the focus.
        if (Input::isPhone()) {
            const bool typing = !Gui::focusedControlName().empty();
            if (typing != (SDL_IsTextInputActive() == SDL_TRUE))
                typing ? SDL_StartTextInput() : SDL_StopTextInput();
        }
        // A scripted resize goes through the window system, as a player's drag would: the new
        // size comes back as the window's own size event.
        script.feed(frame, [this](int w, int h) { window.setSize(w, h); });
        renderer->beginFrame(window.drawableWidth(), window.drawableHeight());
        engine.frame(dt);
        const bool lastFrame = engine.quitRequested() || (cl.frames && frame + 1 >= *cl.frames);
        if (lastFrame && !cl.screenshot.empty()) {
            std::string error;
            if (!writePng(cl.screenshot, renderer->width(), renderer->height(),
                          renderer->readPixels(), error)) {
                std::cerr << "truckgame: screenshot: " << error << '\n';
                status = 1;
                return false;
            }
        }
        window.swap();
        renderer->endFrame();
        ++frame;
        return !engine.quitRequested();
    }
};

}  // namespace

#ifdef __EMSCRIPTEN__
int runWindowed(Engine& engine, const CommandLine& cl, InputScript script) {
    // The browser calls us once per display frame; the run and the engine live for the page.
    auto* run = new WindowedRun(engine, cl, std::move(script));
    if (!run->open()) return run->status;  // the page says so (runMain)
    emscripten_set_main_loop_arg(
        [](void* p) {
            auto* r = static_cast<WindowedRun*>(p);
            if (r->holding()) return;
            const bool more = r->step();
            webAfterFrame(r->engine);
            if (!more) {
                emscripten_cancel_main_loop();
                if (r->status != 0)
                    webFailed();
                else
                    webEnded();
            }
        },
        // Returns at once: main() ends and the page's frames go on (a simulated endless loop
        // would leave by a JavaScript exception, which WebAssembly's own exceptions unwind
        // through C++ destructors).
        run, 0, false);
    return 0;
}
#else
int runWindowed(Engine& engine, const CommandLine& cl, InputScript script) {
    WindowedRun run(engine, cl, std::move(script));
    if (!run.open()) return run.status;
    while (run.step()) {
    }
    return run.status;
}
#endif

}  // namespace pf
