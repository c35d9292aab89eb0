#pragma once
// Runs the truckgame binary headless in a child process and reads back its dump.
//
//   auto r = runGame({"--scenes", fixtures("core"), "--scene", "hooks", "--frames", "3"});
//   EXPECT_EQ(r.status, 0);
//   r.dump["scene"] ...
//
// Input scripts and data directories go in a fresh temporary folder per call unless given; it is
// removed with the GameRun. Folders from tempDir() are removed when the test process ends.

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

inline std::string fixtures(const std::string& name) {
    return std::string(TRUCKGAME_FIXTURES) + "/" + name;
}

/// A fresh, empty folder in the temporary folder ("truckgame-test-..."), removed with everything
/// in it when this goes. Only the process that made it removes it: a forked child that exits
/// leaves it to its parent.
class TempDir {
  public:
    TempDir() {
        static std::mt19937_64 rng(std::random_device{}());
        path_ = std::filesystem::temp_directory_path() /
                ("truckgame-test-" + std::to_string(owner_) + "-" + std::to_string(rng()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;  // a test's stray file handle must not turn into a crash here
        if (::getpid() == owner_) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    pid_t owner_ = ::getpid();
    std::filesystem::path path_;
};

/// A fresh, empty folder for the rest of the test process: each is a numbered folder in one
/// TempDir that goes when the process ends.
inline std::filesystem::path tempDir() {
    static TempDir root;
    static int made = 0;
    auto dir = root.path() / std::to_string(++made);
    std::filesystem::create_directories(dir);
    return dir;
}

struct GameRun {
    int status = -1;
    std::string err;
    nlohmann::json dump;
    std::filesystem::path dataDir;
    /// The run's own folder (its dump, input script and, unless given, data directory): kept
    /// while this or a copy of it lives.
    std::shared_ptr<const TempDir> folder;
};

/// Runs `truckgame --headless ARGS --dump FILE`. Adds --data-dir (a fresh folder) unless the
/// arguments name one. `input` (when not null) is written to a file and passed as --input.
inline GameRun runGame(std::vector<std::string> args, const nlohmann::json& input = nullptr) {
    GameRun r;
    r.folder = std::make_shared<const TempDir>();
    const std::filesystem::path& dir = r.folder->path();
    bool hasData = false;
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--data-dir") {
            hasData = true;
            r.dataDir = args[i + 1];
        }
    if (!hasData) {
        r.dataDir = dir / "data";
        args.push_back("--data-dir");
        args.push_back(r.dataDir.string());
    }
    if (!input.is_null()) {
        std::ofstream(dir / "input.json") << input.dump();
        args.push_back("--input");
        args.push_back((dir / "input.json").string());
    }
    const auto dumpFile = dir / "dump.json";
    const auto errFile = dir / "stderr.txt";
    std::string cmd = std::string("'") + TRUCKGAME_BINARY + "' --headless";
    for (auto& a : args) {
        std::string q;
        for (char c : a) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
        cmd += " '" + q + "'";
    }
    cmd += " --dump '" + dumpFile.string() + "' 2>'" + errFile.string() + "'";
    const int raw = std::system(cmd.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream ef(errFile);
    std::stringstream es;
    es << ef.rdbuf();
    r.err = es.str();
    std::ifstream df(dumpFile);
    if (df) {
        try {
            r.dump = nlohmann::json::parse(df);
        } catch (...) {
        }
    }
    return r;
}

/// An input script's left click at (x, y): the button down at `frame`, up at the next.
inline nlohmann::json mouseClick(long long frame, int x, int y) {
    auto at = [&](long long f, const char* action) {
        return nlohmann::json{{"frame", f},  {"type", "mouse"}, {"action", action},
                              {"button", 0}, {"x", x},          {"y", y}};
    };
    return nlohmann::json::array({at(frame, "down"), at(frame + 1, "up")});
}

/// The first object in the dump with this name (null json when absent).
inline nlohmann::json object(const nlohmann::json& dump, const std::string& name) {
    for (auto& o : dump["objects"])
        if (o["name"] == name) return o;
    return nullptr;
}

/// A component's fields in the dump (null json when absent).
inline nlohmann::json fields(const nlohmann::json& dump, const std::string& objectName,
                             const std::string& type) {
    auto o = object(dump, objectName);
    if (o.is_null()) return nullptr;
    for (auto& c : o["components"])
        if (c["type"] == type) return c["fields"];
    return nullptr;
}

}  // namespace testsupport
