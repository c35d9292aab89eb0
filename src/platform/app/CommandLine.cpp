/*
 * Turns the argument list into a CommandLine and settles which folder holds the player's settings
 * store. parse works left to right on top of the struct's defaults, so a repeated option takes its
 * last value, and it stops at the first bad argument with the earlier ones already applied. The
 * folder functions are independent of it: defaultDataDir only composes a path, and
 * adoptEarlierSave may move files into the folder it is given.
 */
#include "platform/app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <vector>

namespace pf {

// The option names here, in helpText and in parse are separate lists, so a new option has to be
// added to all three.
const char* CommandLine::usage() {
    return "usage: truckgame [--headless] [--scenes DIR] [--scene NAME] [--frames N] [--dt S]\n"
           "                 [--size WxH] [--platform android|iphone|desktop|editor-windows]\n"
           "                 [--data-dir DIR] [--input FILE] [--dump FILE|-] [--seed N]\n"
           "                 [--no-mouse-touch] [--fullscreen] [--screenshot FILE] [--watch]\n"
           "                 [--render-scale S|auto] [--version] [--help]\n";
}

#ifndef TRUCKGAME_VERSION
// Must expand to a string literal, because versionText returns it as a const char*.
#define TRUCKGAME_VERSION "0"
#endif

const char* CommandLine::versionText() {
    return TRUCKGAME_VERSION;
}

std::string CommandLine::helpText() {
    std::string text = usage();
    text +=
        "\n"
        "  --headless          run without a window: frames, input script, dump\n"
        "  --scenes DIR        folder with manifest.json and the scene files (default: the "
        "game's)\n"
        "  --scene NAME        scene to open instead of the manifest's first\n"
        "  --frames N          quit after N frames (headless default 600)\n"
        "  --dt S              seconds per frame of headless and screenshot runs (1/60)\n"
        "  --size WxH          window size in points (1280x720)\n"
        "  --platform NAME     behave as android, iphone, desktop or editor-windows\n"
        "  --data-dir DIR      settings store and log (default ~/.local/share/truckgame/save)\n"
        "  --input FILE        replay a JSON script of touches, mouse, keys, text, pads, resizes\n"
        "  --dump FILE|-       write the end state as JSON to FILE or stdout\n"
        "  --seed N            seed of the game's random numbers\n"
        "  --no-mouse-touch    do not report mouse button 0 as touch 0\n"
        "  --fullscreen        start in full screen (F11 or Alt+Enter switch)\n"
        "  --screenshot FILE   write a PNG of the last frame\n"
        "  --render-scale S    draw the 3D view at S (0.25-1) of each side, the GUI in full;\n"
        "                      auto (default): in full up to a million pixels (a browser's\n"
        "                      640 thousand), shrunk beyond\n"
        "  --watch             reload the scene when its file or a prefab changes on disk\n"
        "  --version           print the version and exit\n"
        "  --help              print this help and exit\n"
        "\n"
        "TRUCKGAME_DATA=DIR in the environment names the folder with scenes/, config/ and "
        "assets/.\n";
    return text;
}

namespace {
// Accepts s only if from_chars consumes all of it: "12x" stops before the end, while "" and values
// too large for T set an error code. Leading spaces and a plus sign are refused too. On a failed
// conversion out keeps its old value.
template <class T>
bool number(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}
}  // namespace

// The list must start after the program name, since element 0 is already read as an option. --help
// and --version only set flags, so the arguments after them are still checked and can still fail.
bool CommandLine::parse(const std::vector<std::string>& args, CommandLine& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i onto it, so the loop's own
        // increment then lands on the following option. The text is not inspected, which is how
        // "-" reaches --dump.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--no-mouse-touch") {
            o.mouseAsTouch = false;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--watch") {
            o.watch = true;
        } else if (a == "--scenes") {
            if (!value(v)) return false;
            o.scenesDir = v;
        } else if (a == "--scene") {
            if (!value(v)) return false;
            o.scene = v;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // Signed, so that "-5" parses and is then refused by the range check; 0 is accepted.
            // o.frames is assigned only after both tests, so it stays empty unless a valid count
            // was given.
            long long n = 0;
            if (!number(v, n) || n < 0) {
                error = "--frames expects a whole number of frames, not '" + v + "'";
                return false;
            }
            o.frames = n;
        } else if (a == "--dt") {
            if (!value(v)) return false;
            char* end = nullptr;
            const float dt = std::strtof(v.c_str(), &end);
            // An end pointer short of the terminator means trailing text, as in "0.02s". Writing
            // !(dt > 0) instead of dt <= 0 also refuses "nan", for which every ordered comparison
            // is false.
            if (v.empty() || *end != '\0' || !(dt > 0) || dt > 1) {
                error = "--dt expects seconds per frame above 0 and at most 1, not '" + v + "'";
                return false;
            }
            o.dt = dt;
        } else if (a == "--size") {
            if (!value(v)) return false;
            const auto x = v.find('x');
            int w = 0, h = 0;
            // Splits at the first x: "1280x720" gives 1280 and 720, while "1x2x3" leaves "2x3" for
            // the height and is refused. The npos test comes first so that neither substr runs
            // without a separator.
            if (x == std::string::npos || !number(v.substr(0, x), w) ||
                !number(v.substr(x + 1), h) || w <= 0 || h <= 0 || w > 16384 || h > 16384) {
                error = "--size expects WIDTHxHEIGHT in pixels, such as 1280x720, not '" + v + "'";
                return false;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--render-scale") {
            if (!value(v)) return false;
            char* end = nullptr;
            // "auto" is stored as 0, which lies outside the accepted 0.25 to 1 and so cannot be
            // confused with a typed scale. end stays null in that case, so the check below must
            // test for "auto" before it dereferences end.
            const float scale = v == "auto" ? 0.0f : std::strtof(v.c_str(), &end);
            if (v != "auto" && (v.empty() || *end != '\0' || !(scale >= 0.25f) || scale > 1)) {
                error = "--render-scale expects auto or a part of each side from 0.25 to 1, not '" +
                        v + "'";
                return false;
            }
            o.renderScale = scale;
        } else if (a == "--platform") {
            if (!value(v)) return false;
            if (!Input::parsePlatform(v, o.platform)) {
                error = "--platform expects android, iphone, desktop or editor-windows, not '" + v +
                        "'";
                return false;
            }
        } else if (a == "--data-dir") {
            if (!value(v)) return false;
            o.dataDir = v;
        } else if (a == "--input") {
            if (!value(v)) return false;
            o.inputFile = v;
        } else if (a == "--dump") {
            if (!value(v)) return false;
            o.dumpTarget = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            o.screenshot = v;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            // Parsed straight into the unsigned field, so a minus sign is refused, and a failed
            // parse leaves the default seed in place.
            if (!number(v, o.seed)) {
                error = "--seed expects a whole number, not '" + v + "'";
                return false;
            }
            // Tells an explicit "--seed 1" from the default, which is also 1.
            o.seedGiven = true;
        } else {
            error = "unknown argument '" + a + "'";
            return false;
        }
    }
    // A headless run draws nothing, so a requested picture would silently never appear.
    if (o.headless && !o.screenshot.empty()) {
        // Tested after the loop so that the two options conflict in either order.
        error = "--screenshot needs the window and cannot be used with --headless";
        return false;
    }
    return true;
}

// An empty variable counts as unset and falls through to the next choice. With HOME=/home/u and no
// XDG_DATA_HOME the result is /home/u/.local/share/truckgame/save. Nothing is created here.
std::filesystem::path defaultDataDir() {
    // A folder of its own: installed with `--prefix ~/.local`, the game's scenes and pictures live
    // in ~/.local/share/truckgame, and a player's progress must not mix with (or go with) them.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        return std::filesystem::path(x) / "truckgame" / "save";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::filesystem::path(h) / ".local" / "share" / "truckgame" / "save";
    // Reached only when neither variable is usable; this overload throws if the system has no
    // valid temporary directory.
    return std::filesystem::temp_directory_path() / "truckgame" / "save";
}

std::filesystem::path adoptEarlierSave(const std::filesystem::path& saveDir) {
    namespace fs = std::filesystem;
    // Earlier versions kept the store and log straight in the folder above.
    const fs::path old = saveDir.parent_path();
    std::error_code ec;
    // A store already in saveDir ends the matter here, since a rename could otherwise replace it
    // with the older one.
    if (fs::exists(saveDir / "settings.sqlite", ec) ||
        !fs::is_regular_file(old / "settings.sqlite", ec))
        return saveDir;
    // The result is not tested here: if the folder could not be made, the first rename below fails
    // and the old folder is returned.
    fs::create_directories(saveDir, ec);
    // The store goes with its journal files or not at all: a store without its journal loses
    // what the journal held.
    std::vector<std::string> moved;
    for (const char* name :
         {"settings.sqlite", "settings.sqlite-wal", "settings.sqlite-shm", "truckgame.log"}) {
        if (!fs::exists(old / name, ec)) continue;
        // Each successful call clears ec, so the test below sees this rename's outcome and not
        // that of an earlier call.
        fs::rename(old / name, saveDir / name, ec);
        if (ec) {
            // If the -wal file cannot be moved, for instance, moved holds just settings.sqlite,
            // which is renamed back to rejoin the journal still in the old folder. That folder is
            // then the one to use.
            for (const auto& back : moved) fs::rename(saveDir / back, old / back, ec);
            return old;
        }
        // Recorded only after a successful rename, so the rollback touches just the files that
        // actually moved.
        moved.push_back(name);
    }
    return saveDir;
}

}  // namespace pf
