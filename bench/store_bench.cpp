// The settings store under load from outside: what one frame's write costs on a free file and on
// a file another program keeps locked (the write is queued and retried once a frame), and opening
// a store file.
//   build/store_bench  (target: a frame's write and retry on a busy file < 5 ms, the free case
//   unchanged from core_bench's settings write)

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace {

std::filesystem::path freshFile(const char* name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("truckgame-store-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = dir / name;
    for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + s);
    return file;
}

void BM_WriteFreeStore(benchmark::State& state) {
    pf::Log::setEcho(false);
    pf::SettingsStore s(freshFile("free.sqlite"));
    int i = 0;
    for (auto _ : state) {
        s.setInt("carpma", ++i);
        s.flush();
    }
}
BENCHMARK(BM_WriteFreeStore)->Unit(benchmark::kMicrosecond);

// Another program holds an exclusive transaction for the whole run: every frame writes once and
// the store retries what waits.
void BM_WriteBusyStore(benchmark::State& state) {
    pf::Log::setEcho(false);
    const auto file = freshFile("busy.sqlite");
    pf::SettingsStore s(file);
    s.setInt("carpma", 0);
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    sqlite3_exec(other, "BEGIN EXCLUSIVE; INSERT INTO settings VALUES ('x', 1)", nullptr, nullptr,
                 nullptr);
    int i = 0;
    for (auto _ : state) {
        s.setInt("carpma", ++i);
        s.flush();
    }
    state.counters["waiting"] = static_cast<double>(s.waitingWrites());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    s.flush();
}
BENCHMARK(BM_WriteBusyStore)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_OpenStore(benchmark::State& state) {
    pf::Log::setEcho(false);
    const auto file = freshFile("open.sqlite");
    {
        pf::SettingsStore s(file);
        for (int n = 1; n <= 30; ++n) s.setString("level" + std::to_string(n), "unlocked");
    }
    for (auto _ : state) {
        pf::SettingsStore s(file);
        benchmark::DoNotOptimize(s.getString("level7"));
    }
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
