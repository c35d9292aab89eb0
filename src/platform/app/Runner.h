#pragma once
// The program's entry: parses the command line, starts the engine with the game's scenes, and runs
// it headless or in a window. Exit status: 0 after the frames or when the game quits; 2 for bad
// arguments, an unreadable input file or a refused scene file, with one line on stderr.

#include <filesystem>

namespace pf {

struct CommandLine;
class Engine;
class InputScript;
class SceneWatch;

/// `gameRoot` is the source tree the game was built from, used when neither $TRUCKGAME_DATA nor an
/// installed share/truckgame beside the executable holds the game (GameData.h).
int runMain(int argc, char** argv, const std::filesystem::path& gameRoot);

/// --watch: reloads the current scene when its file or a prefab changed, printing one line
/// (the refusal of a bad file, after which the scene runs on).
void reloadIfChanged(Engine& engine, SceneWatch& watch);

/// The window back end (Window.cpp): runs frames until the window closes or the game quits,
/// feeding them the input script the runner has read (a file is read once: it may be a pipe).
int runWindowed(Engine& engine, const CommandLine& cl, InputScript script);
/// True when this build has a window back end.
bool windowAvailable();

}  // namespace pf
