#pragma once
// The persistent settings store: string and integer values by key, on SQLite.
//
// Every write to a free store is committed before the call returns (WAL mode), so a killed
// process loses nothing already written. Reads are answered from a copy of the table in memory
// that every write updates at once, so they never wait for the file.
//
// What the store does with a file it cannot use, each with one log line:
// - busy (another program holds a lock): a write waits a few milliseconds at most; one that still
//   finds the file busy is kept in memory and retried, in order, once a frame until it commits.
//   Busy at open: the store waits up to `openWaitMs`, then runs on the values it could read and
//   keeps trying to open the file while the game runs. Busy never counts as damage.
// - damaged (SQLite reports it is not a database or corrupt, or `PRAGMA quick_check` fails): the
//   file is renamed to "<file>.damaged-<time>" together with its -wal and -shm (never deleted),
//   and the store starts empty.
// - not a regular file (a named pipe, a folder, a device): it is never opened, since SQLite would
//   wait on a pipe for ever; it is renamed to "<file>.not-a-file-<time>" and the store starts
//   empty (in memory, saving nothing, when it cannot be renamed).
// - unreadable or not writable (permissions, a read-only folder): the game runs on whatever could
//   be read and saves nothing in this run.
// - a write that fails (a full disk): the value is kept for this run; the first failure is
//   logged, later ones are counted in one line every failureReportEveryMs, and one line says when
//   writes succeed again.
//
// Each key holds one type; an integer read of a key that holds a string is a failed read. Text
// reads as UTF-8 whatever the file's encoding (one made by another program may be UTF-16); a value
// that SQLite holds as a BLOB or as text that is not UTF-8 reads as a string of its bytes.

#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace pf {

class SettingsStore {
  public:
    struct Options {
        int openWaitMs = 2000;    // how long opening waits for a busy file
        int writeWaitMs = 3;      // how long a write may block the frame before it is queued
        int reopenEveryMs = 500;  // retry period for a file that was busy at open
        int failureReportEveryMs = 5000;  // how often failed writes are counted in the log
    };

    /// Opens (or creates) the store in `file`. Never throws for a damaged, busy or unreadable
    /// file (see above). With an empty path the store lives in memory only.
    explicit SettingsStore(const std::filesystem::path& file);
    SettingsStore(const std::filesystem::path& file, Options options);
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
    /// {key: {"type": "string"|"int", "value": ...}} for the dump (strings as valid UTF-8).
    nlohmann::json dump() const;
    const std::filesystem::path& file() const { return file_; }

    /// Commits writes that found the store busy, in order, and retries a file that was busy at
    /// open (called once a frame). True when nothing waits.
    bool flush();
    /// The end of the run: waits up to openWaitMs for a busy file to take the writes still
    /// waiting, and logs what could not be saved (also done by the destructor).
    void finish();
    /// Writes kept in memory because the file was busy.
    size_t waitingWrites() const { return waiting_.size(); }
    /// False when this run's changes cannot reach the file (memory store, unreadable file, ...).
    bool saving() const;
    /// Writes committed to the file in this run: the browser build copies the file on to the
    /// page's IndexedDB after each frame that raised it.
    unsigned long long commits() const { return commits_; }

    /// The store of the running game (set by the frame loop).
    static SettingsStore& current();
    static void setCurrent(SettingsStore* s);
    /// The key under which the game keeps the player's language ("" when it keeps none): the
    /// browser's page shows its own few texts in that language.
    static void setLanguageKey(std::string key);
    static const std::string& languageKey();

    struct Db;  // the SQLite connection (opaque)

  private:
    struct Value {
        bool isInt = false;
        int i = 0;
        std::string s;
    };
    struct Write {
        std::string key;
        Value value;
    };
    enum class Mode { File, WaitingForFile, NotSaved };

    void open();
    void put(const std::string& key, Value v);
    bool tryReopen();
    void writeFailed(const std::string& key, const std::string& why);
    /// Logs the failed writes not yet counted, if any (`now`: whatever the time since the last).
    void reportFailures(bool now);
    /// Reads the table into `values_` (keepOwn: not over this run's waiting writes).
    void loadRows(Db& db, bool keepOwn, std::chrono::steady_clock::time_point deadline);
    std::filesystem::path file_;
    Options options_;
    std::unique_ptr<Db> db_;
    Mode mode_ = Mode::NotSaved;
    std::map<std::string, Value> values_;
    std::deque<Write> waiting_;
    bool busyLogged_ = false;
    bool quitting_ = false;
    unsigned long long commits_ = 0;
    unsigned long long failedInRow_ = 0;       // writes failed since one last succeeded
    unsigned long long failedUnreported_ = 0;  // of those, the ones no line has counted yet
    std::string lastFailure_;
    std::chrono::steady_clock::time_point lastFailureReport_{};
    std::chrono::steady_clock::time_point nextReopen_{};
};

/// Short names for the game's reads and writes of the running store.
namespace Settings {
inline std::string getString(const std::string& k, const std::string& d = "") {
    return SettingsStore::current().getString(k, d);
}
inline void setString(const std::string& k, const std::string& v) {
    SettingsStore::current().setString(k, v);
}
inline int getInt(const std::string& k, int d = 0) {
    return SettingsStore::current().getInt(k, d);
}
inline std::optional<int> tryGetInt(const std::string& k, int d = 0) {
    return SettingsStore::current().tryGetInt(k, d);
}
inline void setInt(const std::string& k, int v) {
    SettingsStore::current().setInt(k, v);
}
}  // namespace Settings

}  // namespace pf
