#pragma once
// The maker's identifiers and links (ad unit ids, store host, package ids, addresses), read once
// from config/game.json. The shipped file holds safe placeholders; a build for release replaces it.

#include <filesystem>
#include <string>

namespace pf {

class Config {
  public:
    /// Reads a JSON object of string values; a missing or broken file leaves the built-in
    /// placeholders and writes one log line.
    static void load(const std::filesystem::path& file);
    /// The value for `key`, or `fallback` when the file does not name it.
    static std::string get(const std::string& key, const std::string& fallback = "");
    static void set(const std::string& key, const std::string& value);
    static void clear();
};

}  // namespace pf
