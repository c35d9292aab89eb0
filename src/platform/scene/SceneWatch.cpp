/*
 * Detects edits by comparing write times: each call takes a fresh snapshot, which replaces the
 * stored one when the scene name or any entry differs.
 */
#include "platform/scene/SceneWatch.h"

#include <system_error>

namespace pf {

std::map<std::filesystem::path, std::filesystem::file_time_type> SceneWatch::snapshot(
    const std::string& name) const {
    std::map<std::filesystem::path, std::filesystem::file_time_type> files;
    std::error_code ec;
    auto note = [&](const std::filesystem::path& p) {
        const auto t = std::filesystem::last_write_time(p, ec);
        // A file whose time cannot be read is left out, so deleting or adding one also changes the
        // map.
        if (!ec) files[p] = t;
    };
    note(dir_ / (name + ".json"));
    // Every prefab: a scene's own prefabs can use others, and a missing one may be added.
    const auto prefabs = dir_ / "prefabs";
    // A successful increment clears ec, so a file that note could not read does not end the loop.
    if (std::filesystem::is_directory(prefabs, ec))
        for (auto it = std::filesystem::directory_iterator(prefabs, ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
            if (it->path().extension() == ".json") note(it->path());
    return files;
}

bool SceneWatch::changed(const std::string& name) {
    auto now = snapshot(name);
    if (name != scene_) {
        scene_ = name;
        seen_ = std::move(now);
        return false;
    }
    if (now == seen_) return false;
    seen_ = std::move(now);
    return true;
}

}  // namespace pf
