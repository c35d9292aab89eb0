#pragma once
// The persistent settings store: string and integer values by key, on SQLite.
//
// Every write is committed before the call returns (WAL mode), so a killed process loses nothing
// already written. A damaged database file is moved aside with one log line and the store starts
// empty. Each key holds one type; an integer read of a key that holds a string is a failed read.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace pf {

class SettingsStore {
public:
    /// Opens (or creates) the store in `file`. Never throws for a damaged file: it is set aside.
    /// With an empty path the store lives in memory only.
    explicit SettingsStore(const std::filesystem::path& file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    std::string getString(const std::string& key, const std::string& def = "") const;
    void setString(const std::string& key, const std::string& value);
    /// The default when the key is absent or holds a string.
    int getInt(const std::string& key, int def = 0) const;
    /// The default when absent; nothing when the key holds a string (a failed read).
    std::optional<int> tryGetInt(const std::string& key, int def = 0) const;
    void setInt(const std::string& key, int value);
    bool hasKey(const std::string& key) const;
    /// {key: {"type": "string"|"int", "value": ...}} for the dump.
    nlohmann::json dump() const;
    const std::filesystem::path& file() const { return file_; }

    /// The store of the running game (set by the frame loop).
    static SettingsStore& current();
    static void setCurrent(SettingsStore* s);

private:
    struct Db;
    void open();
    std::filesystem::path file_;
    std::unique_ptr<Db> db_;
};

/// Short names for the game's reads and writes of the running store.
namespace Settings {
inline std::string getString(const std::string& k, const std::string& d = "") {
    return SettingsStore::current().getString(k, d);
}
inline void setString(const std::string& k, const std::string& v) {
    SettingsStore::current().setString(k, v);
}
inline int getInt(const std::string& k, int d = 0) { return SettingsStore::current().getInt(k, d); }
inline std::optional<int> tryGetInt(const std::string& k, int d = 0) {
    return SettingsStore::current().tryGetInt(k, d);
}
inline void setInt(const std::string& k, int v) { SettingsStore::current().setInt(k, v); }
}  // namespace Settings

}  // namespace pf
