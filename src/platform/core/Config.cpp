/*
 * Holds string settings in one process-wide map, filled from a JSON file or key by key. Loading
 * overwrites keys it finds again but does not empty the map first.
 */
#include "platform/core/Config.h"

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace pf {
namespace {
std::map<std::string, std::string>& values() {
    static std::map<std::string, std::string> v;
    return v;
}
}  // namespace

void Config::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Log::info("config: " + file.string() + ": cannot be read; using placeholders");
        return;
    }
    try {
        // Parsing finishes before the first value is stored, so malformed text changes nothing;
        // values that are not strings are skipped.
        const auto j = nlohmann::json::parse(in, nullptr, true, /*ignore_comments=*/true);
        for (auto& [k, v] : j.items())
            if (v.is_string()) values()[k] = v.get<std::string>();
    } catch (const std::exception& e) {
        Log::info("config: " + file.string() + ": " + e.what() + "; using placeholders");
    }
}

std::string Config::get(const std::string& key, const std::string& fallback) {
    // find() rather than [], so asking for an unknown key does not add it.
    auto it = values().find(key);
    return it == values().end() ? fallback : it->second;
}

void Config::set(const std::string& key, const std::string& value) {
    values()[key] = value;
}
void Config::clear() {
    values().clear();
}

}  // namespace pf
