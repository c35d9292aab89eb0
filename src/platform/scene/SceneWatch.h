#pragma once
// A designer's loop (--watch): notices when the current scene's file, or any prefab, changes on
// disk, so the runner can reload it without a restart.

#include <filesystem>
#include <map>
#include <string>

namespace pf {

class SceneWatch {
  public:
    explicit SceneWatch(std::filesystem::path scenesDir) : dir_(std::move(scenesDir)) {}
    /// True when scene `name`'s file or a prefab changed since the last call for the same scene.
    /// The first call for a scene only takes note of the files.
    bool changed(const std::string& name);

  private:
    std::map<std::filesystem::path, std::filesystem::file_time_type> snapshot(
        const std::string& name) const;
    std::filesystem::path dir_;
    std::string scene_;
    std::map<std::filesystem::path, std::filesystem::file_time_type> seen_;
};

}  // namespace pf
