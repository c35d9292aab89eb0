#pragma once
// A designer's loop (--watch): notices when the current scene's file, or any prefab, changes on
// disk, so the runner can reload it without a restart.
//
// A file counts as changed when its modification time, size or content differs. The time alone
// misses a rewrite that finishes within the file system's time tick (the half-written file seen
// and refused, the finished one with the same time), so a file written in the last few seconds is
// read and hashed at every look; an older one is hashed only when its time or size moves.

#include <cstdint>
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
    struct Seen {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        std::uint64_t hash = 0;
        bool operator==(const Seen&) const = default;
    };
    using Files = std::map<std::filesystem::path, Seen>;
    Files snapshot(const std::string& name) const;
    std::filesystem::path dir_;
    std::string scene_;
    Files seen_;
};

}  // namespace pf
