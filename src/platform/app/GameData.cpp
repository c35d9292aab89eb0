/*
 * Settles which folders the program reads by trying candidates in a fixed order and returning at
 * the first that applies: an environment variable, two folders worked out from the executable's
 * path, then the caller's own tree. Only the two installed folders are tested with holdsGame; the
 * first and last choices are returned without looking inside them.
 */
#include "platform/app/GameData.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/AssetPath.h"

namespace pf {

namespace {
// An empty path is refused first, since joining onto it would search the current directory. The
// error_code makes an unreadable folder count as a no instead of throwing.
bool holdsGame(const std::filesystem::path& dir) {
    std::error_code ec;
    return !dir.empty() && std::filesystem::is_regular_file(dir / "scenes" / "manifest.json", ec);
}
}  // namespace

std::filesystem::path executableDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

GameData findGameData(const std::filesystem::path& sourceTree) {
    // An explicit folder wins; it carries its own generated art when it has any.
    if (const char* env = std::getenv("TRUCKGAME_DATA"); env && *env) {
        const std::filesystem::path root = env;
        std::error_code ec;
        const bool own = std::filesystem::is_directory(root / "generated-assets", ec);
        return {root, own ? root / "generated-assets" : builtInGeneratedAssets()};
    }
    const auto exeDir = executableDir();
    if (!exeDir.empty()) {
        // PREFIX/bin with PREFIX/share/truckgame, or Debian's /usr/games with
        // /usr/share/games/truckgame.
        for (const auto& installed : {exeDir.parent_path() / "share" / "truckgame",
                                      exeDir.parent_path() / "share" / "games" / "truckgame"})
            if (holdsGame(installed)) return {installed, installed / "generated-assets"};
    }
    return {sourceTree, builtInGeneratedAssets()};
}

}  // namespace pf
