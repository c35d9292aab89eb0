/*
 * Holds two process-wide asset folders and searches them for a file by name, the game's folder
 * before the generated one.
 */
#include "platform/core/AssetPath.h"

#ifndef TRUCKGAME_GENERATED_ASSETS
#define TRUCKGAME_GENERATED_ASSETS ""
#endif

namespace pf {

namespace {
std::filesystem::path& generatedDir() {
    static std::filesystem::path dir = TRUCKGAME_GENERATED_ASSETS;
    return dir;
}
std::filesystem::path& gameDir() {
    static std::filesystem::path dir;
    return dir;
}
}  // namespace

std::filesystem::path builtInGeneratedAssets() {
    // Gives the compiled-in path even after setGeneratedAssetsDir() has changed the folder in use.
    return TRUCKGAME_GENERATED_ASSETS;
}
std::filesystem::path generatedAssetsDir() {
    return generatedDir();
}
void setGeneratedAssetsDir(const std::filesystem::path& dir) {
    generatedDir() = dir;
}
std::filesystem::path gameAssetsDir() {
    return gameDir();
}
void setGameAssetsDir(const std::filesystem::path& dir) {
    gameDir() = dir;
}

std::vector<std::filesystem::path> assetDirs() {
    std::vector<std::filesystem::path> dirs;
    if (!gameDir().empty()) dirs.push_back(gameDir());
    const std::filesystem::path generated = generatedAssetsDir();
    if (!generated.empty()) dirs.push_back(generated);
    return dirs;
}

std::filesystem::path findAsset(const std::string& sub, const std::string& name,
                                std::initializer_list<const char*> extensions) {
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name == "." || name == "..")
        return {};
    // Passing an error code makes an unreadable path count as not found instead of throwing.
    std::error_code ec;
    for (const auto& dir : assetDirs())
        for (const char* ext : extensions) {
            // Extensions carry their own dot. All of them are tried in one folder before the next,
            // so with {".png", ".jpg"} a game road.jpg wins over a generated road.png.
            auto p = dir / sub / (name + ext);
            if (std::filesystem::is_regular_file(p, ec)) return p;
        }
    return {};
}

}  // namespace pf
