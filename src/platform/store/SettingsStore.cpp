#include "platform/store/SettingsStore.h"

#include <sqlite3.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

namespace pf {

struct SettingsStore::Db {
    sqlite3* db = nullptr;
    sqlite3_stmt* put = nullptr;
    bool utf16 = false;  // a file made in UTF-16 (by another program): SQLite converts text
    ~Db() {
        sqlite3_finalize(put);
        if (db) sqlite3_close(db);
    }
};

namespace {

using Clock = std::chrono::steady_clock;
SettingsStore* g_current = nullptr;

// Values are stored with SQLite's own type: TEXT for strings, INTEGER for integers.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

enum class Failure { Busy, Damaged, Unusable, NotAFile };

struct OpenFailure {
    Failure kind;
    std::string what;
};

bool isBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Only SQLite's own verdict on the bytes counts as damage; locks, permissions and I/O trouble do
// not, and a file is never set aside for them.
Failure classify(int rc) {
    if (isBusy(rc)) return Failure::Busy;
    const int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return Failure::Damaged;
    return Failure::Unusable;
}

std::string describe(sqlite3* db, int rc) {
    std::string s = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const int err = db ? sqlite3_system_errno(db) : 0;
    if (err != 0 && !isBusy(rc)) s += std::string(": ") + std::strerror(err);
    return s;
}

OpenFailure failure(sqlite3* db, int rc) {
    return {classify(rc), describe(db, rc)};
}

/// Runs `sql` to the end, retrying while the file is busy until `deadline` (SQLite's busy handler
/// is not called in every busy case, so the loop covers the rest). `firstRow` gets column 0 of
/// the first row.
int execUntil(sqlite3* db, const char* sql, Clock::time_point deadline,
              std::string* firstRow = nullptr) {
    for (;;) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            bool first = true;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                if (firstRow && first) {
                    const auto* t = sqlite3_column_text(st, 0);
                    *firstRow = t ? reinterpret_cast<const char*>(t) : "";
                }
                first = false;
            }
        }
        sqlite3_finalize(st);
        if (rc == SQLITE_DONE || rc == SQLITE_OK) return SQLITE_OK;
        if (!isBusy(rc) || Clock::now() >= deadline) return rc;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

/// What stands at `name` when it is neither a regular file nor absent ("" when it is either).
std::string notAFile(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(name, ec);  // follows links: a link to a store is fine
    if (st.type() == fs::file_type::not_found || st.type() == fs::file_type::regular) return "";
    if (ec && st.type() == fs::file_type::none) return "";  // cannot tell: SQLite will say
    switch (st.type()) {
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::fifo:
            return "a named pipe";
        case fs::file_type::socket:
            return "a socket";
        case fs::file_type::character:
        case fs::file_type::block:
            return "a device";
        default:
            return "not a regular file";
    }
}

/// Opens the store file for reading and writing, checks it and makes sure the table exists.
std::unique_ptr<SettingsStore::Db> openFile(const std::string& name, int busyMs,
                                            Clock::time_point deadline) {
    // SQLite would open a named pipe and wait on it for ever (a read-only open blocks until a
    // writer comes): only a regular file, or none, is opened.
    if (const std::string what = notAFile(name); !what.empty())
        throw OpenFailure{Failure::NotAFile, what};
    auto d = std::make_unique<SettingsStore::Db>();
    int rc =
        sqlite3_open_v2(name.c_str(), &d->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) throw failure(d->db, rc);
    sqlite3_extended_result_codes(d->db, 1);
    // Until the file has passed its check, closing must not checkpoint: that would fold (or
    // delete) the -wal of a damaged file that is about to be set aside.
    sqlite3_db_config(d->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(d->db, busyMs);
    if (sqlite3_db_readonly(d->db, "main") == 1) {
        // Not ours to write; but a damaged one is still reported as damaged.
        std::string verdict;
        rc = execUntil(d->db, "PRAGMA quick_check", deadline, &verdict);
        if (rc != SQLITE_OK) throw failure(d->db, rc);
        if (verdict != "ok") throw OpenFailure{Failure::Damaged, "quick_check: " + verdict};
        throw OpenFailure{Failure::Unusable, "the file can be opened for reading only"};
    }
    // WAL lets readers and the writer run side by side. A file held by a reader in rollback mode
    // cannot switch now: it stays in rollback mode (as safe) for this run.
    rc = execUntil(d->db, "PRAGMA journal_mode=WAL", deadline);
    if (rc != SQLITE_OK && !isBusy(rc)) throw failure(d->db, rc);
    // NORMAL in WAL mode survives a killed process (only a power loss can drop the last commit).
    rc = execUntil(d->db, "PRAGMA synchronous=NORMAL", deadline);
    if (rc != SQLITE_OK) throw failure(d->db, rc);
    // quick_check reads every page of every table and index: a count(*) would be answered from
    // the key index alone and miss a damaged table.
    std::string verdict;
    rc = execUntil(d->db, "PRAGMA quick_check", deadline, &verdict);
    if (rc != SQLITE_OK) throw failure(d->db, rc);
    if (verdict != "ok") throw OpenFailure{Failure::Damaged, "quick_check: " + verdict};
    rc = execUntil(d->db, kSchema, deadline);
    if (rc != SQLITE_OK) throw failure(d->db, rc);
    std::string encoding;
    rc = execUntil(d->db, "PRAGMA encoding", deadline, &encoding);
    if (rc != SQLITE_OK) throw failure(d->db, rc);
    d->utf16 = encoding.rfind("UTF-16", 0) == 0;
    rc = sqlite3_prepare_v2(d->db,
                            "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                            "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                            -1, &d->put, nullptr);
    if (rc != SQLITE_OK) throw failure(d->db, rc);
    sqlite3_db_config(d->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return d;
}

/// A stored string: text as text, which SQLite hands over in UTF-8 whatever the file's own
/// encoding (the raw bytes of a UTF-16 file's text would be UTF-16); a BLOB as its bytes.
std::string columnString(sqlite3_stmt* st, int col) {
    const void* p = sqlite3_column_type(st, col) == SQLITE_BLOB
                        ? sqlite3_column_blob(st, col)
                        : static_cast<const void*>(sqlite3_column_text(st, col));
    const int n = sqlite3_column_bytes(st, col);  // of the form just asked for
    return p ? std::string(static_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
}

/// A file URI for SQLite (the characters that end a path in a URI escaped).
std::string fileUri(const std::string& path) {
    std::string out = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static const char* hex = "0123456789ABCDEF";
            out += '%';
            out += hex[static_cast<unsigned char>(c) >> 4];
            out += hex[static_cast<unsigned char>(c) & 15];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& file) : SettingsStore(file, Options{}) {}

SettingsStore::SettingsStore(const std::filesystem::path& file, Options options)
    : file_(file), options_(options) {
    open();
}

SettingsStore::~SettingsStore() {
    if (g_current == this) g_current = nullptr;
    finish();
}

void SettingsStore::finish() {
    reportFailures(true);
    if (waiting_.empty()) return;
    // Quitting: worth waiting a little for a busy file rather than dropping the changes.
    quitting_ = true;
    if (mode_ == Mode::WaitingForFile) {
        nextReopen_ = Clock::now();
        options_.writeWaitMs = options_.openWaitMs;
    }
    flush();
    if (!waiting_.empty())
        Log::info("settings: " + std::to_string(waiting_.size()) +
                  " changes could not be saved: " + file_.string() + " stayed busy");
}

void SettingsStore::loadRows(Db& d, bool keepOwn, std::chrono::steady_clock::time_point deadline) {
    std::set<std::string> own;
    if (keepOwn)
        for (const Write& w : waiting_) own.insert(w.key);
    for (;;) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(d.db, "SELECT key, value FROM settings", -1, &st, nullptr);
        std::map<std::string, Value> rows;
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                Value v;
                if (sqlite3_column_type(st, 1) == SQLITE_INTEGER) {
                    v.isInt = true;
                    v.i = sqlite3_column_int(st, 1);
                } else {
                    v.s = columnString(st, 1);
                }
                rows[columnString(st, 0)] = std::move(v);
            }
        }
        sqlite3_finalize(st);
        if (rc == SQLITE_DONE) {
            for (auto& [k, v] : rows)
                if (!own.count(k)) values_[k] = std::move(v);
            return;
        }
        if (!isBusy(rc) || Clock::now() >= deadline) throw failure(d.db, rc);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

namespace {

struct SetAside {
    bool ok = false;
    std::filesystem::path to;
    std::string moved;  // " with its -wal and -shm"
    std::string error;
};

/// Renames `file` to "<file><suffix><time>" together with its -wal and -shm (never deletes).
SetAside setAside(const std::filesystem::path& file, const std::string& suffix) {
    std::error_code ec;
    SetAside out;
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    out.to = file;
    out.to += suffix + std::to_string(stamp);
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(out.to, ec)); ++n) {
        out.to = file;
        out.to += suffix + std::to_string(stamp) + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, out.to, ec);
    out.ok = !ec;
    for (const char* side : {"-wal", "-shm"}) {
        if (!out.ok) break;
        auto from = file, to = out.to;
        from += side;
        to += side;
        if (!std::filesystem::exists(std::filesystem::symlink_status(from, ec))) continue;
        std::filesystem::rename(from, to, ec);
        // A journal left beside a new file would be replayed into it: stop here if it stays.
        out.ok = !ec;
        if (out.ok) out.moved += std::string(out.moved.empty() ? " with its " : " and ") + side;
    }
    if (!out.ok) out.error = ec.message();
    return out;
}

}  // namespace

void SettingsStore::open() {
    if (file_.empty()) {
        mode_ = Mode::NotSaved;  // a store in memory by request: nothing to say
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    const std::string where = file_.string();

    OpenFailure why{Failure::Unusable, ""};
    for (int attempt = 0;; ++attempt) {
        try {
            const auto deadline = Clock::now() + std::chrono::milliseconds(options_.openWaitMs);
            db_ = openFile(where, std::min(options_.openWaitMs, 100), deadline);
            loadRows(*db_, false, deadline);
            sqlite3_busy_timeout(db_->db, options_.writeWaitMs);
            mode_ = Mode::File;
            return;
        } catch (const OpenFailure& f) {
            db_.reset();
            values_.clear();
            why = f;
        }
        if ((why.kind != Failure::Damaged && why.kind != Failure::NotAFile) || attempt > 0) break;

        // Set the file aside with its journal files; the next open starts a new one.
        const bool damaged = why.kind == Failure::Damaged;
        const std::string what = damaged ? "is damaged (" + why.what + ")" : "is " + why.what;
        const SetAside aside = setAside(file_, damaged ? ".damaged-" : ".not-a-file-");
        if (!aside.ok) {
            Log::info("settings: " + where + " " + what + " and could not be moved aside (" +
                      aside.error + "); this run starts empty and saves nothing");
            mode_ = Mode::NotSaved;
            return;
        }
        Log::info("settings: " + where + " " + what + "; moved it" + aside.moved + " to " +
                  aside.to.string() + ", starting with an empty store");
    }
    if (why.kind == Failure::NotAFile) {
        // Still not a file after it was moved aside (something puts it back): nothing is read
        // from it, since that could block too.
        Log::info("settings: " + where + " is " + why.what +
                  "; running on an empty store, nothing is saved in this run");
        mode_ = Mode::NotSaved;
        return;
    }

    // Busy or unusable: run on what can be read, never touching the file.
    bool read = false;
    for (const bool immutable : {false, true}) {
        // immutable=1 reads without the -shm file (a read-only folder) and without locks, so it
        // is only for a file no one else is writing.
        if (immutable && why.kind == Failure::Busy) break;
        Db ro;
        const std::string name = immutable ? fileUri(where) + "?immutable=1" : where;
        if (sqlite3_open_v2(name.c_str(), &ro.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                            nullptr) != SQLITE_OK)
            continue;
        sqlite3_db_config(ro.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_busy_timeout(ro.db, 50);
        try {
            // Opening has waited already: the view takes what it can get at once.
            loadRows(ro, false, Clock::now() + std::chrono::milliseconds(100));
            read = true;
            break;
        } catch (const OpenFailure&) {
            values_.clear();
        }
    }
    const std::string values =
        read ? "the " + std::to_string(values_.size()) + " saved values it could read"
             : "an empty store (nothing could be read)";
    if (why.kind == Failure::Busy) {
        mode_ = Mode::WaitingForFile;
        nextReopen_ = Clock::now() + std::chrono::milliseconds(options_.reopenEveryMs);
        Log::info("settings: " + where + " is in use by another program (" + why.what +
                  "); running on " + values + ", changes wait in memory until the file is free");
    } else {
        mode_ = Mode::NotSaved;
        Log::info("settings: " + where + " cannot be used (" + why.what + "); running on " +
                  values + ", nothing is saved in this run");
    }
}

bool SettingsStore::tryReopen() {
    try {
        // One look, no retry loop: this runs inside a frame.
        const auto deadline = quitting_
                                  ? Clock::now() + std::chrono::milliseconds(options_.openWaitMs)
                                  : Clock::now();
        db_ = openFile(file_.string(), options_.writeWaitMs, deadline);
        loadRows(*db_, true, deadline);
        sqlite3_busy_timeout(db_->db, options_.writeWaitMs);
    } catch (const OpenFailure& f) {
        db_.reset();
        if (f.kind == Failure::Busy) return false;
        // Not set aside while the game runs: the next start checks the file again.
        mode_ = Mode::NotSaved;
        Log::info("settings: " + file_.string() + " cannot be used (" + f.what +
                  "); this run's changes are not saved");
        waiting_.clear();
        return false;
    }
    mode_ = Mode::File;
    Log::info("settings: " + file_.string() + " is free again; " + std::to_string(waiting_.size()) +
              " waiting changes are being saved");
    return true;
}

bool SettingsStore::flush() {
    if (mode_ == Mode::WaitingForFile) {
        const auto now = Clock::now();
        if (now < nextReopen_) return waiting_.empty();
        nextReopen_ = now + std::chrono::milliseconds(options_.reopenEveryMs);
        if (!tryReopen()) return waiting_.empty();
    }
    if (mode_ != Mode::File) return true;
    sqlite3_stmt* st = db_->put;
    // Once the file is known to be busy, a retry only looks: it does not wait again each frame.
    sqlite3_busy_timeout(db_->db, quitting_     ? options_.openWaitMs
                                  : busyLogged_ ? 0
                                                : options_.writeWaitMs);
    while (!waiting_.empty()) {
        const Write& w = waiting_.front();
        sqlite3_bind_text(st, 1, w.key.data(), static_cast<int>(w.key.size()), SQLITE_TRANSIENT);
        if (w.value.isInt)
            sqlite3_bind_int(st, 2, w.value.i);
        else if (db_->utf16 && utf8::valid(w.value.s) != w.value.s)
            // SQLite would convert it to UTF-16 and back into something else: kept as its
            // bytes, which read back as they were.
            sqlite3_bind_blob(st, 2, w.value.s.data(), static_cast<int>(w.value.s.size()),
                              SQLITE_TRANSIENT);
        else
            sqlite3_bind_text(st, 2, w.value.s.data(), static_cast<int>(w.value.s.size()),
                              SQLITE_TRANSIENT);
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (rc == SQLITE_DONE) {
            waiting_.pop_front();
            ++commits_;
            if (failedInRow_ > 0) {
                Log::info("settings: writes to " + file_.string() + " succeed again (" +
                          std::to_string(failedInRow_) + " failed before)");
                failedInRow_ = 0;
                failedUnreported_ = 0;
            }
            continue;
        }
        if (isBusy(rc)) {
            if (!busyLogged_)
                Log::info("settings: " + file_.string() + " is busy (" + describe(db_->db, rc) +
                          "); changes wait in memory and are retried every frame");
            busyLogged_ = true;
            return false;
        }
        writeFailed(w.key, describe(db_->db, rc));
        waiting_.pop_front();
    }
    reportFailures(false);
    if (busyLogged_)
        Log::info("settings: " + file_.string() + " is free again; the waiting changes are saved");
    busyLogged_ = false;
    return true;
}

void SettingsStore::writeFailed(const std::string& key, const std::string& why) {
    // A full disk fails every write: the first says what and why, the rest are counted.
    if (failedInRow_++ == 0) {
        Log::info("settings: write of '" + key + "' failed (" + why +
                  "); the value is kept for this run only (further failures are counted)");
        lastFailureReport_ = Clock::now();
        return;
    }
    ++failedUnreported_;
    lastFailure_ = "'" + key + "': " + why;
}

void SettingsStore::reportFailures(bool now) {
    if (failedUnreported_ == 0) return;
    const auto t = Clock::now();
    if (!now && t < lastFailureReport_ + std::chrono::milliseconds(options_.failureReportEveryMs))
        return;
    Log::info("settings: " + std::to_string(failedUnreported_) +
              (failedUnreported_ == 1 ? " more write" : " more writes") + " failed (the last " +
              lastFailure_ + "); their values are kept for this run only");
    failedUnreported_ = 0;
    lastFailureReport_ = t;
}

bool SettingsStore::saving() const {
    return mode_ != Mode::NotSaved;
}

void SettingsStore::put(const std::string& key, Value v) {
    values_[key] = v;
    if (mode_ == Mode::NotSaved) return;
    waiting_.push_back({key, std::move(v)});
    // A free store commits at once; behind a busy one the write joins the queue, in order.
    if (mode_ == Mode::File && waiting_.size() == 1) flush();
}

std::string SettingsStore::getString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    return it == values_.end() || it->second.isInt ? def : it->second.s;
}

std::optional<int> SettingsStore::tryGetInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (!it->second.isInt) return std::nullopt;
    return it->second.i;
}

int SettingsStore::getInt(const std::string& key, int def) const {
    return tryGetInt(key, def).value_or(def);
}

bool SettingsStore::hasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    Value v;
    v.s = value;
    put(key, std::move(v));
}

void SettingsStore::setInt(const std::string& key, int value) {
    Value v;
    v.isInt = true;
    v.i = value;
    put(key, std::move(v));
}

nlohmann::json SettingsStore::dump() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, v] : values_) {
        if (v.isInt)
            out[utf8::valid(key)] = {{"type", "int"}, {"value", v.i}};
        else
            out[utf8::valid(key)] = {{"type", "string"}, {"value", utf8::valid(v.s)}};
    }
    return out;
}

namespace {
std::string& languageKeyName() {
    static std::string key;
    return key;
}
}  // namespace

void SettingsStore::setLanguageKey(std::string key) {
    languageKeyName() = std::move(key);
}

const std::string& SettingsStore::languageKey() {
    return languageKeyName();
}

SettingsStore& SettingsStore::current() {
    if (!g_current) {
        // Components used outside a running game (unit tests) get a store in memory.
        static SettingsStore fallback{std::filesystem::path()};
        return fallback;
    }
    return *g_current;
}

void SettingsStore::setCurrent(SettingsStore* s) {
    g_current = s;
}

}  // namespace pf
