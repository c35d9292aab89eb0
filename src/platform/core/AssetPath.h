#pragma once
// Where named assets (textures, sounds, materials, fonts) are looked up. The game's own assets/
// folder comes first, so that a designer's file replaces the default of the same name; then the
// defaults that tools/ generates into the build folder at build time.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace pf {

/// The folder of the build-time defaults: the build folder's unless set (an installed game's).
std::filesystem::path generatedAssetsDir();
void setGeneratedAssetsDir(const std::filesystem::path& dir);
/// The game's own assets folder (the running engine's), searched first; empty for none.
std::filesystem::path gameAssetsDir();
void setGameAssetsDir(const std::filesystem::path& dir);
/// The build folder's generated-assets, as compiled in.
std::filesystem::path builtInGeneratedAssets();

/// The folders searched, in order.
std::vector<std::filesystem::path> assetDirs();
/// The first existing file DIR/sub/name.ext over assetDirs() and the extensions given in order;
/// empty when there is none. Names with "/" or ".." parts are refused (empty result), so a scene
/// cannot reach files outside the asset folders.
std::filesystem::path findAsset(const std::string& sub, const std::string& name,
                                std::initializer_list<const char*> extensions);

}  // namespace pf
