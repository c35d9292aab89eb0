#include "platform/scene/SceneWatch.h"

#include <chrono>
#include <fstream>
#include <system_error>

namespace pf {

namespace {

// Longer than the coarsest modification-time tick in use (FAT's two seconds).
constexpr auto kUnsettled = std::chrono::seconds(3);

std::uint64_t hashOf(const std::filesystem::path& file) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    std::ifstream in(file, std::ios::binary);
    char buf[16384];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            h ^= static_cast<unsigned char>(buf[i]);
            h *= 1099511628211ull;
        }
        if (!in) break;
    }
    return h;
}

}  // namespace

SceneWatch::Files SceneWatch::snapshot(const std::string& name) const {
    Files files;
    std::error_code ec;
    const auto now = std::filesystem::file_time_type::clock::now();
    auto note = [&](const std::filesystem::path& p) {
        std::error_code fileEc;  // one file gone between listing and look: the rest still count
        if (!std::filesystem::is_regular_file(p, fileEc)) return;  // reading a pipe would block
        Seen s;
        s.time = std::filesystem::last_write_time(p, fileEc);
        if (fileEc) return;
        s.size = std::filesystem::file_size(p, fileEc);
        if (fileEc) return;
        auto before = seen_.find(p);
        const bool settled = s.time + kUnsettled < now;
        if (settled && before != seen_.end() && before->second.time == s.time &&
            before->second.size == s.size)
            s.hash = before->second.hash;
        else
            s.hash = hashOf(p);
        files[p] = s;
    };
    note(dir_ / (name + ".json"));
    // Every prefab: a scene's own prefabs can use others, and a missing one may be added.
    const auto prefabs = dir_ / "prefabs";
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
