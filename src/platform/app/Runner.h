#pragma once
// The program's entry: parses the command line, starts the engine with the game's scenes, and runs
// it headless or in a window. Exit status: 0 after the frames or when the game quits; 2 for bad
// arguments, an unreadable input file or a refused scene file, with one line on stderr.

#include <filesystem>

namespace pf {

struct CommandLine;
class Engine;

/// `gameRoot` holds the game's scenes/ and assets/.
int runMain(int argc, char** argv, const std::filesystem::path& gameRoot);

/// The window back end (Window.cpp): runs frames until the window closes or the game quits.
int runWindowed(Engine& engine, const CommandLine& cl);
/// True when this build has a window back end.
bool windowAvailable();

}  // namespace pf
