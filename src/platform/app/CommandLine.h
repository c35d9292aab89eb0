#pragma once
// The command line shared by the headless runner and the window:
//
//   truckgame [--headless] [--scenes DIR] [--scene NAME] [--frames N] [--dt S] [--size WxH]
//             [--platform android|iphone|desktop|editor-windows] [--data-dir DIR] [--input FILE]
//             [--dump FILE|-] [--seed N] [--no-mouse-touch] [--fullscreen] [--screenshot FILE]
//             [--render-scale S|auto] [--watch] [--version] [--help]

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace pf {

struct CommandLine {
    bool headless = false;
    std::filesystem::path scenesDir;  // empty: the game's own scenes/
    std::string scene;                // empty: the manifest's opening scene
    std::optional<long long> frames;  // headless default 600; windowed: until closed
    float dt = 1.0f / 60.0f;
    int width = 1280, height = 720;
    Platform platform = Platform::Desktop;
    std::filesystem::path dataDir;  // empty: the user's data directory
    std::filesystem::path inputFile;
    std::string dumpTarget;  // "" none, "-" stdout, else a file
    uint64_t seed = 1;
    bool seedGiven = false;  // without --seed a windowed run draws its seed from the system
    bool mouseAsTouch = true;
    bool fullscreen = false;
    /// Each side of the 3D picture as a part of the screen's (0.25 to 1; the GUI and the screen's
    /// pictures are always drawn at full resolution); 0 ("auto"): whole, but at most a million
    /// pixels (640 thousand in a browser).
    float renderScale = 0;
    std::filesystem::path screenshot;
    bool help = false;
    bool version = false;
    bool watch = false;

    /// Parses argv; on a bad argument returns false with `error` set to one line.
    static bool parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
    static const char* usage();
    /// The usage and one line on each option.
    static std::string helpText();
    /// The game's version (the build's project version).
    static const char* versionText();
};

/// The player's own folder for the settings store and log: $XDG_DATA_HOME/truckgame/save or
/// ~/.local/share/truckgame/save (apart from an install's data in ~/.local/share/truckgame).
std::filesystem::path defaultDataDir();
/// Moves a store that an earlier version kept in saveDir's parent into saveDir (with its journal
/// and the log), unless saveDir already has one. Returns the folder to use: saveDir, or the
/// parent when the move could not be made (nothing is lost either way).
std::filesystem::path adoptEarlierSave(const std::filesystem::path& saveDir);

}  // namespace pf
