// The settings store keeps what it reported written, across restarts and a killed process; a
// damaged file is set aside and the game starts; a busy or unreadable file is never mistaken for
// a damaged one and loses nothing.

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "support/RunGame.h"

using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// Quick to give up on a busy file at open and quick to retry it, so tests do not wait seconds.
const pf::SettingsStore::Options kQuick{200, 3, 10};

/// A second connection of the test's own, standing for another program using the file.
struct Sql {
    sqlite3* db = nullptr;
    explicit Sql(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        sqlite3_busy_timeout(db, 2000);
    }
    ~Sql() { close(); }
    void close() {
        if (db) sqlite3_close(db);
        db = nullptr;
    }
    void exec(const std::string& sql) {
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK)
            << sql << ": " << (err ? err : "");
        sqlite3_free(err);
    }
    std::string one(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        return out;
    }
};

std::vector<fs::path> setAside(const fs::path& dir) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".damaged-") != std::string::npos)
            out.push_back(e.path());
    return out;
}

std::vector<std::string> settingsLines() {
    std::vector<std::string> out;
    for (auto& l : pf::Log::lines())
        if (l.rfind("settings:", 0) == 0) out.push_back(l);
    return out;
}

class Store : public ::testing::Test {
  protected:
    void SetUp() override {
        pf::Log::setEcho(false);
        pf::Log::clear();
        dir = testsupport::tempDir();
        file = dir / "settings.sqlite";
    }
    void TearDown() override { pf::Log::setEcho(true); }
    fs::path dir, file;
};

TEST_F(Store, ValuesSurviveARestartAndEachKeyHoldsOneType) {
    {
        pf::SettingsStore s(file);
        s.setString("dil", "tr");
        s.setInt("level8", 1);
        s.setInt("carpma", 3);
        s.setString("yazi", "ğüşİ 🚚");
        s.setInt("carpma", 4);  // overwrite
        s.setString("mixed", "text");
    }
    pf::SettingsStore s(file);
    EXPECT_EQ(s.getString("dil"), "tr");
    EXPECT_EQ(s.getInt("level8"), 1);
    EXPECT_EQ(s.getInt("carpma"), 4);
    EXPECT_EQ(s.getString("yazi"), "ğüşİ 🚚");
    EXPECT_EQ(s.getString("absent", "eng"), "eng");
    EXPECT_EQ(s.getInt("absent", 7), 7);
    EXPECT_FALSE(s.hasKey("absent"));
    // An integer read of a string is a failed read, not a zero.
    EXPECT_EQ(s.tryGetInt("mixed"), std::nullopt);
    EXPECT_EQ(s.getInt("mixed", 5), 5);
    EXPECT_EQ(s.tryGetInt("absent", 2), 2);
    s.setInt("mixed", 9);
    EXPECT_EQ(s.tryGetInt("mixed"), 9);
    EXPECT_TRUE(settingsLines().empty());
}

// Killed at random points while writing, over and over on the same file: every write acknowledged
// before the kill is there afterwards. TRUCKGAME_STORE_KILL_TRIALS runs more trials.
TEST_F(Store, KilledWritersLoseNothingTheyReportedWritten) {
    const char* env = std::getenv("TRUCKGAME_STORE_KILL_TRIALS");
    const int trials = env ? std::atoi(env) : 30;
    std::mt19937 rng(std::random_device{}());
    int acked = 0;  // writes acknowledged over all trials so far
    for (int trial = 0; trial < trials; ++trial) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const int first = acked;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            pf::Log::setEcho(false);
            pf::SettingsStore s(file);
            for (int i = first;; ++i) {
                s.setInt("k" + std::to_string(i), i);
                s.setString("last", std::to_string(i));
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
            }
        }
        close(fds[1]);
        const int killAfter = std::uniform_int_distribution<int>(1, 150)(rng);
        int last = first - 1, got = 0, seen = 0;
        while (seen < killAfter && read(fds[0], &got, sizeof got) == sizeof got) {
            last = got;
            ++seen;
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Acks written before the kill but not yet read also count as reported.
        while (read(fds[0], &got, sizeof got) == sizeof got) last = got;
        close(fds[0]);
        ASSERT_GE(last, first) << "trial " << trial;

        pf::SettingsStore s(file);
        for (int i = 0; i <= last; ++i)
            ASSERT_EQ(s.getInt("k" + std::to_string(i), -1), i)
                << "trial " << trial << " key " << i;
        ASSERT_GE(std::stoi(s.getString("last", "-1")), last) << "trial " << trial;
        acked = last + 1;
    }
    EXPECT_TRUE(setAside(dir).empty());
    EXPECT_TRUE(settingsLines().empty()) << settingsLines()[0];
}

TEST_F(Store, AGarbageFileIsSetAsideWholeAndTheGameStarts) {
    std::ofstream(file) << std::string(8192, 'x');
    std::ofstream(dir / "settings.sqlite-wal") << std::string(100, 'w');
    auto r = testsupport::runGame({"--scenes", testsupport::fixtures("core"), "--scene", "empty",
                                   "--frames", "2", "--data-dir", dir.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.dump["settings"].empty());
    // The file and its -wal kept as they were (and the -shm SQLite made while looking).
    int kept = 0;
    for (const auto& p : setAside(dir)) {
        if (p.string().ends_with("-shm")) continue;
        EXPECT_EQ(fs::file_size(p), p.string().ends_with("-wal") ? 100u : 8192u) << p;
        ++kept;
    }
    EXPECT_EQ(kept, 2);
    EXPECT_FALSE(fs::exists(dir / "settings.sqlite-wal"));
    int damagedLines = 0;
    for (auto& line : r.dump["log"])
        if (line.get<std::string>().find("is damaged") != std::string::npos) ++damagedLines;
    EXPECT_EQ(damagedLines, 1);

    // The fresh store works and persists.
    {
        pf::SettingsStore s(file);
        s.setString("dil", "eng");
    }
    pf::SettingsStore again(file);
    EXPECT_EQ(again.getString("dil"), "eng");
}

// With the table's page zeroed and its key index intact, count(*) still answers from the index;
// only a full check sees the damage.
TEST_F(Store, AZeroedTablePageIsDetectedAndSetAside) {
    {
        pf::SettingsStore s(file);
        for (int i = 1; i <= 30; ++i) s.setString("level" + std::to_string(i), "unlocked");
    }
    long root = 0, pageSize = 0;
    {
        Sql raw(file);
        root = std::stol(raw.one("SELECT rootpage FROM sqlite_master WHERE name = 'settings'"));
        pageSize = std::stol(raw.one("PRAGMA page_size"));
    }
    ASSERT_FALSE(fs::exists(dir / "settings.sqlite-wal"));  // all in the main file
    const auto size = fs::file_size(file);
    {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp((root - 1) * pageSize);
        const std::string zeros(static_cast<size_t>(pageSize), '\0');
        f.write(zeros.data(), pageSize);
    }
    {
        Sql raw(file);
        ASSERT_EQ(raw.one("SELECT count(*) FROM settings"), "30");  // the fault the check must see
    }

    pf::SettingsStore s(file);
    fs::path aside;
    for (const auto& p : setAside(dir))
        if (!p.string().ends_with("-wal") && !p.string().ends_with("-shm")) aside = p;
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(fs::file_size(aside), size);
    const auto lines = settingsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("is damaged ("));
    EXPECT_THAT(lines[0], HasSubstr(" to " + aside.string() + ", starting with an empty store"));
    s.setString("level2", "unlocked");
    EXPECT_TRUE(s.saving());
}

// Another program holding a lock: the store waits, keeps its writes in memory and commits them in
// order when the lock goes; it never sets the file aside and never loses a committed row.
struct LockCase {
    const char* name;
    const char* journal;  // the file's mode before the lock
    const char* take;     // run on the second connection to take the lock
    const char* release;  // "" closes the connection
    bool readableWhileLocked;
};

class Locked : public Store, public ::testing::WithParamInterface<LockCase> {};

TEST_P(Locked, NothingIsSetAsideOrLost) {
    const LockCase& c = GetParam();
    Sql other(file);
    other.exec(std::string("PRAGMA journal_mode=") + c.journal);
    other.exec("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
    other.exec("INSERT INTO settings VALUES ('dil', 'tr')");
    other.exec(c.take);
    // Committed while the lock is held (in WAL mode it is still only in the -wal file).
    if (std::string(c.journal) == "wal")
        other.exec("INSERT INTO settings VALUES ('level2', 'unlocked')");

    pf::SettingsStore s(file, kQuick);
    EXPECT_TRUE(setAside(dir).empty());
    if (c.readableWhileLocked) {
        EXPECT_EQ(s.getString("dil"), "tr");
    }
    s.setString("yazi", "ABC");
    s.setInt("carpma", 1);
    s.setInt("carpma", 2);
    EXPECT_EQ(s.getString("yazi"), "ABC");  // seen at once
    EXPECT_EQ(s.getInt("carpma"), 2);
    EXPECT_EQ(s.waitingWrites(), 3u);
    EXPECT_FALSE(s.flush());
    // The browser build copies the file on after each frame whose commits rose: a write still
    // waiting in memory is not in the file yet.
    EXPECT_EQ(s.commits(), 0u);

    if (*c.release)
        other.exec(c.release);
    else
        other.close();
    for (int i = 0; i < 300 && !s.flush(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(s.waitingWrites(), 0u);
    EXPECT_EQ(s.commits(), 3u);
    EXPECT_EQ(s.getString("dil"), "tr");
    EXPECT_EQ(s.getInt("carpma"), 2);

    pf::SettingsStore again(file);
    EXPECT_EQ(again.getString("dil"), "tr");
    if (std::string(c.journal) == "wal") {
        EXPECT_EQ(again.getString("level2"), "unlocked");
    }
    EXPECT_EQ(again.getString("yazi"), "ABC");
    EXPECT_EQ(again.getInt("carpma"), 2);
    EXPECT_TRUE(setAside(dir).empty());
    for (auto& l : settingsLines()) EXPECT_THAT(l, ::testing::Not(HasSubstr("damaged")));
    EXPECT_FALSE(settingsLines().empty());  // the wait was logged
}

INSTANTIATE_TEST_SUITE_P(
    Store, Locked,
    ::testing::Values(
        LockCase{"rollback_exclusive_transaction", "delete",
                 "BEGIN EXCLUSIVE; INSERT INTO settings VALUES ('x', 1)", "ROLLBACK", false},
        LockCase{"rollback_shared_reader", "delete", "BEGIN; SELECT count(*) FROM settings",
                 "COMMIT", true},
        LockCase{"wal_exclusive_locking_mode", "wal",
                 "PRAGMA locking_mode=EXCLUSIVE; INSERT INTO settings VALUES ('x', 1)", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Run as another user (nobody) when the tests run as root, whom permissions do not stop. The
// child reports the store's log lines and what it read.
struct Outcome {
    std::vector<std::string> lines;
    std::string dil;
    bool saving = true;
};

Outcome openAsOtherUser(const fs::path& file) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        alarm(120);  // a store that blocks (on a pipe) fails the test rather than hanging it
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        pf::Log::setEcho(false);
        pf::Log::clear();
        std::string out;
        {
            pf::SettingsStore s(file, kQuick);
            s.setString("yazi", "kept in memory");
            out = s.getString("dil", "-") + "\n" + (s.saving() ? "1" : "0") + "\n" +
                  s.getString("yazi") + "\n";
        }
        for (auto& l : settingsLines()) out += l + "\n";
        if (write(fds[1], out.data(), out.size()) != static_cast<ssize_t>(out.size())) _exit(2);
        _exit(0);
    }
    close(fds[1]);
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    Outcome o;
    std::istringstream in(text);
    std::string saving, yazi, line;
    std::getline(in, o.dil);
    std::getline(in, saving);
    std::getline(in, yazi);
    EXPECT_EQ(yazi, "kept in memory");
    o.saving = saving == "1";
    while (std::getline(in, line)) o.lines.push_back(line);
    return o;
}

TEST_F(Store, AnUnreadableFileRunsWithoutSavingAndIsNotMoved) {
    {
        pf::SettingsStore s(file);
        s.setString("dil", "tr");
    }
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    if (getuid() != 0) fs::permissions(file, fs::perms::none);
    const auto size = fs::file_size(file);
    const Outcome o = openAsOtherUser(file);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(o.dil, "-");
    EXPECT_FALSE(o.saving);
    ASSERT_EQ(o.lines.size(), 1u);
    EXPECT_THAT(o.lines[0], HasSubstr("cannot be used"));
    EXPECT_THAT(o.lines[0], HasSubstr("nothing is saved"));
    EXPECT_THAT(o.lines[0], ::testing::Not(HasSubstr("moved")));
    EXPECT_TRUE(setAside(dir).empty());
    EXPECT_EQ(fs::file_size(file), size);
    pf::SettingsStore s(file);
    EXPECT_EQ(s.getString("dil"), "tr");
}

TEST_F(Store, AReadOnlyFolderRunsOnTheSavedValuesWithoutSaving) {
    {
        pf::SettingsStore s(file);
        s.setString("dil", "tr");
    }
    // Readable by everyone, writable by the owner only (root when the tests run as root).
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    if (getuid() != 0) {
        fs::permissions(file, fs::perms::owner_read);
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    }
    const Outcome o = openAsOtherUser(file);
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(o.dil, "tr");
    EXPECT_FALSE(o.saving);
    ASSERT_EQ(o.lines.size(), 1u);
    EXPECT_THAT(o.lines[0], HasSubstr("cannot be used"));
    EXPECT_THAT(o.lines[0], HasSubstr("the 1 saved values it could read"));
    EXPECT_THAT(o.lines[0], ::testing::Not(HasSubstr("moved")));
    EXPECT_TRUE(setAside(dir).empty());

    // A damaged file there cannot be set aside, and the line says so.
    std::ofstream(file, std::ios::trunc) << std::string(8192, 'x');
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    if (getuid() != 0) fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const Outcome d = openAsOtherUser(file);
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_FALSE(d.saving);
    ASSERT_EQ(d.lines.size(), 1u);
    EXPECT_THAT(d.lines[0],
                HasSubstr("is damaged (file is not a database) and could not be moved aside"));
    EXPECT_TRUE(setAside(dir).empty());
    EXPECT_EQ(fs::file_size(file), 8192u);
}

// Several copies of the game started at once on an empty data folder share one new store.
TEST_F(Store, InstancesStartedTogetherKeepOneStore) {
    for (int trial = 0; trial < 5; ++trial) {
        const auto data = dir / ("trial" + std::to_string(trial));
        std::vector<pid_t> kids;
        for (int i = 0; i < 6; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                const int null = ::open("/dev/null", O_WRONLY);
                dup2(null, 2);
                execl(TRUCKGAME_BINARY, TRUCKGAME_BINARY, "--headless", "--scenes",
                      testsupport::fixtures("core").c_str(), "--scene", "empty", "--frames", "2",
                      "--data-dir", data.c_str(), static_cast<char*>(nullptr));
                _exit(127);
            }
            kids.push_back(pid);
        }
        for (pid_t k : kids) {
            int status = 0;
            waitpid(k, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "trial " << trial;
        }
        EXPECT_TRUE(setAside(data).empty()) << "trial " << trial;
        std::ifstream log(data / "truckgame.log");
        std::stringstream text;
        text << log.rdbuf();
        EXPECT_THAT(text.str(), ::testing::Not(HasSubstr("settings:"))) << "trial " << trial;
    }
}

// Values another program stored as a BLOB or as text that is not UTF-8 read as their bytes, and
// the dump writes them without stopping.
TEST_F(Store, ValuesThatAreNotUtf8AreReadAndDumped) {
    {
        Sql raw(file);
        raw.exec("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
        raw.exec("INSERT INTO settings VALUES ('yazi', CAST(x'41ff42' AS TEXT))");
        raw.exec("INSERT INTO settings VALUES ('dil', x'74720a')");
        raw.exec("INSERT INTO settings VALUES (CAST(x'6bff' AS TEXT), 'v')");
    }
    {
        pf::SettingsStore s(file);
        EXPECT_EQ(s.getString("yazi"),
                  "A\xff"
                  "B");
        EXPECT_EQ(s.getString("dil"), "tr\n");
        s.setString("bad", "\xc3\x28");
        EXPECT_EQ(s.getString("bad"), "\xc3\x28");
    }
    auto r = testsupport::runGame({"--scenes", testsupport::fixtures("core"), "--scene", "empty",
                                   "--frames", "2", "--data-dir", dir.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.dump["settings"]["yazi"]["value"],
              "A\xEF\xBF\xBD"
              "B");
    EXPECT_EQ(r.dump["settings"]["dil"]["value"], "tr\n");
    EXPECT_EQ(r.dump["settings"]["bad"]["value"], "\xEF\xBF\xBD(");
    EXPECT_TRUE(r.dump["settings"].contains("k\xEF\xBF\xBD"));
}

// A named pipe where the store (or the log) goes: opening it waited for ever, before the first
// frame and without a line. It is set aside like a damaged file and the game starts and saves;
// where it cannot be moved, the game runs on an empty store that saves nothing.
TEST_F(Store, APipeWhereTheStoreOrTheLogGoesIsSetAsideAndTheGameStarts) {
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    ASSERT_EQ(mkfifo((dir / "truckgame.log").c_str(), 0644), 0);
    const auto dump = testsupport::tempDir() / "dump.json";
    // `timeout`: a start that blocks fails here instead of holding the test up.
    const std::string cmd = "timeout 120 '" + std::string(TRUCKGAME_BINARY) +
                            "' --headless --scenes '" + testsupport::fixtures("core") +
                            "' --scene empty --frames 2 --data-dir '" + dir.string() +
                            "' --dump '" + dump.string() + "' 2>/dev/null";
    const int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << raw;
    std::ifstream in(dump);
    const auto d = nlohmann::json::parse(in);
    std::vector<std::string> said;
    for (const auto& l : d["log"])
        if (l.get<std::string>().find(" not a regular file") != std::string::npos ||
            l.get<std::string>().find("named pipe") != std::string::npos)
            said.push_back(l);
    ASSERT_EQ(said.size(), 2u) << d["log"];
    EXPECT_THAT(said[0], HasSubstr("truckgame.log is not a regular file"));
    EXPECT_THAT(said[1], HasSubstr(file.string() + " is a named pipe; moved it to " +
                                   file.string() + ".not-a-file-"));
    int pipes = 0;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("settings.sqlite.not-a-file-", 0) == 0)
            pipes += fs::is_fifo(e.path());
    EXPECT_EQ(pipes, 1);
    EXPECT_TRUE(fs::is_regular_file(file));
    {
        pf::SettingsStore s(file);
        EXPECT_TRUE(s.saving());
        s.setString("dil", "eng");
    }
    EXPECT_EQ(pf::SettingsStore(file).getString("dil"), "eng");

    // A folder it cannot be moved out of: an empty store in memory, and the pipe stays.
    fs::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    if (getuid() != 0) fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const Outcome o = openAsOtherUser(file);
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_FALSE(o.saving);
    EXPECT_EQ(o.dil, "-");
    ASSERT_EQ(o.lines.size(), 1u);
    EXPECT_THAT(o.lines[0], HasSubstr("is a named pipe and could not be moved aside"));
    EXPECT_THAT(o.lines[0], HasSubstr("saves nothing"));
    EXPECT_TRUE(fs::is_fifo(file));
}

// A store that another program created in UTF-16, holding progress in the game's own table: SQLite
// hands its text over in UTF-8 only when asked for text, so the raw bytes read as nothing the
// game knows ("t\0r\0"), and what the game wrote back was unreadable after a restart.
TEST_F(Store, AStoreMadeInUtf16KeepsItsProgressReadable) {
    {
        Sql raw(file);
        raw.exec("PRAGMA encoding = 'UTF-16le'");
        raw.exec("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
        raw.exec(
            "INSERT INTO settings VALUES ('dil', 'tr'), ('dildurum', '1'), "
            "('level2', 'unlocked'), ('level1star', '3'), ('yazi', 'Ğüşİ 🚚'), "
            "('carpma', 3), ('blob', x'41ff42')");
    }
    {
        pf::SettingsStore s(file);
        EXPECT_EQ(s.getString("dil"), "tr");
        EXPECT_EQ(s.getString("dildurum"), "1");
        EXPECT_EQ(s.getString("level2"), "unlocked");
        EXPECT_EQ(s.getString("level1star"), "3");
        EXPECT_EQ(s.getString("yazi"), "Ğüşİ 🚚");
        EXPECT_EQ(s.getInt("carpma"), 3);
        EXPECT_EQ(s.getString("blob"),
                  "A\xff"
                  "B");  // a BLOB still reads as its bytes
        s.setString("level3", "unlocked");
        s.setString("level2star", "2");
        s.setString("yazi", "İz 🚚");
        s.setString("notUtf8", "\xc3\x28");
        s.setInt("carpma", 4);
    }
    pf::SettingsStore s(file);
    EXPECT_EQ(s.getString("dil"), "tr");
    EXPECT_EQ(s.getString("level3"), "unlocked");
    EXPECT_EQ(s.getString("level2star"), "2");
    EXPECT_EQ(s.getString("yazi"), "İz 🚚");
    EXPECT_EQ(s.getString("notUtf8"), "\xc3\x28");
    EXPECT_EQ(s.getInt("carpma"), 4);
    EXPECT_TRUE(settingsLines().empty()) << settingsLines()[0];
    // Still the file another program made, readable as text by it.
    Sql raw(file);
    EXPECT_EQ(raw.one("PRAGMA encoding"), "UTF-16le");
    EXPECT_EQ(raw.one("SELECT value FROM settings WHERE key = 'level3'"), "unlocked");
    EXPECT_EQ(raw.one("SELECT typeof(value) FROM settings WHERE key = 'level3'"), "text");
}

// A full disk fails every write (tens of thousands of log lines a second, one each). A trigger on
// the table stands in for the full disk: the first failure is said, the rest are counted, and one
// line says when writes succeed again. Every value stays readable in this run.
TEST_F(Store, FailingWritesAreSaidOnceThenCounted) {
    pf::SettingsStore::Options o;
    o.failureReportEveryMs = 3600 * 1000;  // no count falls due during the test by itself
    pf::SettingsStore s(file, o);
    s.setString("dil", "tr");
    Sql other(file);
    for (const char* when : {"INSERT", "UPDATE"})
        other.exec(std::string("CREATE TRIGGER full_") + when + " BEFORE " + when +
                   " ON settings BEGIN SELECT RAISE(FAIL, 'database or disk is full'); END");
    for (int i = 1; i <= 1000; ++i) s.setInt("carpma", i);
    s.setString("level2", "unlocked");
    EXPECT_EQ(s.getInt("carpma"), 1000);
    EXPECT_EQ(s.getString("level2"), "unlocked");
    for (int frame = 0; frame < 10; ++frame) s.flush();
    auto lines = settingsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("write of 'carpma' failed (database or disk is full"));

    s.finish();  // the end of the run counts what no line has counted yet
    lines = settingsLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[1],
                HasSubstr("1000 more writes failed (the last 'level2': database or disk is full"));

    for (const char* when : {"INSERT", "UPDATE"})
        other.exec(std::string("DROP TRIGGER full_") + when);
    s.setInt("carpma", 7);
    s.setInt("carpma", 8);
    lines = settingsLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[2], HasSubstr("succeed again (1001 failed before)"));
    EXPECT_EQ(pf::SettingsStore(file).getInt("carpma"), 8);
}

}  // namespace
