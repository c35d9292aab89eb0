#include "platform/store/SettingsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Log.h"

namespace pf {

struct SettingsStore::Db {
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* all = nullptr;
    ~Db() {
        sqlite3_finalize(get);
        sqlite3_finalize(put);
        sqlite3_finalize(all);
        if (db) sqlite3_close(db);
    }
};

namespace {

SettingsStore* g_current = nullptr;

// Values are stored with SQLite's own type: TEXT for strings, INTEGER for integers.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

void check(sqlite3* db, int rc, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& file) : file_(file) { open(); }
SettingsStore::~SettingsStore() {
    if (g_current == this) g_current = nullptr;
}

void SettingsStore::open() {
    auto tryOpen = [this]() {
        db_ = std::make_unique<Db>();
        const std::string name = file_.empty() ? ":memory:" : file_.string();
        check(db_->db, sqlite3_open_v2(name.c_str(), &db_->db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              "open");
        sqlite3_busy_timeout(db_->db, 2000);
        check(db_->db, sqlite3_exec(db_->db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr),
              "journal mode");
        // NORMAL in WAL mode survives a killed process (only a power loss can drop the last commit).
        check(db_->db, sqlite3_exec(db_->db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr),
              "synchronous");
        check(db_->db, sqlite3_exec(db_->db, kSchema, nullptr, nullptr, nullptr), "schema");
        // Reading the whole table proves the file is a sound database before the game relies on it.
        check(db_->db, sqlite3_exec(db_->db, "SELECT count(*) FROM settings", nullptr, nullptr, nullptr),
              "read");
        check(db_->db, sqlite3_prepare_v2(db_->db, "SELECT value FROM settings WHERE key = ?1", -1,
                                          &db_->get, nullptr),
              "prepare");
        check(db_->db, sqlite3_prepare_v2(db_->db,
                                          "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                                          "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                          -1, &db_->put, nullptr),
              "prepare");
        check(db_->db, sqlite3_prepare_v2(db_->db, "SELECT key, value FROM settings ORDER BY key",
                                          -1, &db_->all, nullptr),
              "prepare");
    };
    if (!file_.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(file_.parent_path(), ec);
    }
    try {
        tryOpen();
        return;
    } catch (const std::exception& e) {
        db_.reset();
        if (file_.empty()) throw;
        const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        auto aside = file_;
        aside += ".damaged-" + std::to_string(stamp);
        std::error_code ec;
        std::filesystem::rename(file_, aside, ec);
        for (const char* suffix : {"-wal", "-shm"}) {
            auto side = file_;
            side += suffix;
            std::filesystem::remove(side, ec);
        }
        Log::info("settings: " + file_.string() + " is damaged (" + e.what() + "); moved to " +
                  aside.string() + ", starting with an empty store");
    }
    try {
        tryOpen();
    } catch (const std::exception& e) {
        // The data directory itself is unusable: keep the game running on a store in memory.
        Log::info(std::string("settings: cannot open a store file (") + e.what() +
                  "); settings will not be kept after this run");
        file_.clear();
        tryOpen();
    }
}

namespace {
struct Reset {
    sqlite3_stmt* s;
    ~Reset() {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};
}  // namespace

std::string SettingsStore::getString(const std::string& key, const std::string& def) const {
    Reset r{db_->get};
    sqlite3_bind_text(db_->get, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(db_->get) != SQLITE_ROW) return def;
    if (sqlite3_column_type(db_->get, 0) != SQLITE_TEXT) return def;
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(db_->get, 0));
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(db_->get, 0)));
}

std::optional<int> SettingsStore::tryGetInt(const std::string& key, int def) const {
    Reset r{db_->get};
    sqlite3_bind_text(db_->get, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(db_->get) != SQLITE_ROW) return def;
    if (sqlite3_column_type(db_->get, 0) != SQLITE_INTEGER) return std::nullopt;
    return sqlite3_column_int(db_->get, 0);
}

int SettingsStore::getInt(const std::string& key, int def) const {
    return tryGetInt(key, def).value_or(def);
}

bool SettingsStore::hasKey(const std::string& key) const {
    Reset r{db_->get};
    sqlite3_bind_text(db_->get, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return sqlite3_step(db_->get) == SQLITE_ROW;
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    Reset r{db_->put};
    sqlite3_bind_text(db_->put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(db_->put, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(db_->put);
    if (rc != SQLITE_DONE) Log::info("settings: write of '" + key + "' failed: " + sqlite3_errmsg(db_->db));
}

void SettingsStore::setInt(const std::string& key, int value) {
    Reset r{db_->put};
    sqlite3_bind_text(db_->put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(db_->put, 2, value);
    const int rc = sqlite3_step(db_->put);
    if (rc != SQLITE_DONE) Log::info("settings: write of '" + key + "' failed: " + sqlite3_errmsg(db_->db));
}

nlohmann::json SettingsStore::dump() const {
    nlohmann::json out = nlohmann::json::object();
    Reset r{db_->all};
    while (sqlite3_step(db_->all) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(db_->all, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(db_->all, 0)));
        if (sqlite3_column_type(db_->all, 1) == SQLITE_INTEGER) {
            out[key] = {{"type", "int"}, {"value", sqlite3_column_int(db_->all, 1)}};
        } else {
            std::string v(reinterpret_cast<const char*>(sqlite3_column_text(db_->all, 1)),
                          static_cast<size_t>(sqlite3_column_bytes(db_->all, 1)));
            out[key] = {{"type", "string"}, {"value", v}};
        }
    }
    return out;
}

SettingsStore& SettingsStore::current() {
    if (!g_current) {
        // Components used outside a running game (unit tests) get a store in memory.
        static SettingsStore fallback{std::filesystem::path()};
        return fallback;
    }
    return *g_current;
}

void SettingsStore::setCurrent(SettingsStore* s) { g_current = s; }

}  // namespace pf
