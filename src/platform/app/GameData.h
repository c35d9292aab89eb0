#pragma once
// Where the game's own files are: scenes/, config/, assets/ and the pictures and sounds made at
// build time. An installed game keeps them in PREFIX/share/truckgame next to PREFIX/bin (Debian's
// package: /usr/share/games/truckgame next to /usr/games), so any prefix works; a run from the
// build folder uses the source tree it was built from.

#include <filesystem>

namespace pf {

struct GameData {
    std::filesystem::path root;       // holds scenes/, config/, assets/
    std::filesystem::path generated;  // the build-time defaults (tools/artgen)
};

/// The first that holds scenes/manifest.json: $TRUCKGAME_DATA; the installed share/truckgame (or
/// share/games/truckgame) beside this executable's folder; `sourceTree` (a build-tree run, with the
/// build folder's generated art). With none of them, `sourceTree` all the same, so the error names
/// it.
GameData findGameData(const std::filesystem::path& sourceTree);

/// The folder of the running executable ("" when the system cannot tell).
std::filesystem::path executableDir();

}  // namespace pf
