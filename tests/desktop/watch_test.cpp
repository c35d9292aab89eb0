// --watch: a changed scene file or prefab restarts the scene from disk; a bad one is refused with
// one line and the scene runs on.

#include <malloc.h>

#include <fstream>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers' allocator counts its own (GCC ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "platform/core/DumpRecords.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneWatch.h"
#include "support/GameEngine.h"
#include "support/RunGame.h"

namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, const std::string& text) {
    const bool existed = fs::exists(file);
    const auto before = existed ? fs::last_write_time(file) : fs::file_time_type{};
    std::ofstream(file) << text;
    // A file system with coarse times would not see a rewrite within the same tick.
    if (existed && fs::last_write_time(file) <= before)
        fs::last_write_time(file, before + std::chrono::seconds(1));
}

/// Bytes the program holds on the heap now.
size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

}  // namespace

TEST(Watch, ASceneOrPrefabChangedOnDiskReloadsABadOneIsRefusedAndTheSceneRunsOn) {
    const auto dir = testsupport::tempDir();
    fs::create_directories(dir / "prefabs");
    write(dir / "manifest.json", R"({ "opening": "s", "scenes": ["s"] })");
    write(dir / "prefabs" / "box.json", R"({ "objects": [ { "name": "box" } ] })");
    write(dir / "s.json", R"({ "objects": [ { "name": "first" } ] })");
    pf::EngineOptions o;
    o.scenesDir = dir;
    auto e = testsupport::startEngine(o, "s");
    pf::SceneWatch watch(dir);
    EXPECT_FALSE(watch.changed("s"));  // takes note
    e->frame(1.0f / 60);
    EXPECT_FALSE(watch.changed("s"));

    write(dir / "s.json",
          R"({ "objects": [ { "name": "second" }, { "id": "b", "prefab": "box" } ] })");
    ASSERT_TRUE(watch.changed("s"));
    EXPECT_EQ(e->reloadFromDisk(), "");
    EXPECT_NE(e->scene()->find("second"), nullptr);
    EXPECT_NE(e->scene()->find("box"), nullptr);
    EXPECT_FALSE(watch.changed("s"));

    // A prefab changes: read again, not from what was read before.
    write(dir / "prefabs" / "box.json", R"({ "objects": [ { "name": "crate" } ] })");
    ASSERT_TRUE(watch.changed("s"));
    EXPECT_EQ(e->reloadFromDisk(), "");
    EXPECT_NE(e->scene()->find("crate"), nullptr);

    // A broken file: one line naming the file, and the scene as it was.
    write(dir / "s.json",
          R"({ "objects": [ { "name": "third", "components": [ { "type": "NoSuchThing" } ] } ] })");
    ASSERT_TRUE(watch.changed("s"));
    const std::string refused = e->reloadFromDisk();
    EXPECT_NE(refused.find("s.json"), std::string::npos) << refused;
    EXPECT_NE(refused.find("NoSuchThing"), std::string::npos) << refused;
    EXPECT_EQ(refused.find('\n'), std::string::npos) << refused;
    EXPECT_NE(e->scene()->find("second"), nullptr);
    e->frame(1.0f / 60);
    fs::remove_all(dir);
}

// A file rewritten within one tick of the file system's clock: the half-written version is seen
// and refused, the finished one has the same modification time (and here, once, the same size).
TEST(Watch, ARewriteWithinOneTimeTickIsSeen) {
    const auto dir = testsupport::tempDir();
    write(dir / "manifest.json", R"({ "opening": "s", "scenes": ["s"] })");
    write(dir / "s.json", R"({ "objects": [ { "name": "first" } ] })");
    pf::EngineOptions o;
    o.scenesDir = dir;
    auto e = testsupport::startEngine(o, "s");
    pf::SceneWatch watch(dir);
    EXPECT_FALSE(watch.changed("s"));

    const fs::path file = dir / "s.json";
    std::ofstream(file) << R"({ "objects": [ { "na)";
    const auto tick = fs::last_write_time(file);
    ASSERT_TRUE(watch.changed("s"));
    EXPECT_NE(e->reloadFromDisk().find("s.json"), std::string::npos);  // refused: half a file
    std::ofstream(file) << R"({ "objects": [ { "name": "aaaa" } ] })";
    fs::last_write_time(file, tick);
    ASSERT_TRUE(watch.changed("s")) << "the finished file, in the same time tick";
    EXPECT_EQ(e->reloadFromDisk(), "");
    EXPECT_NE(e->scene()->find("aaaa"), nullptr);

    std::ofstream(file) << R"({ "objects": [ { "name": "bbbb" } ] })";
    fs::last_write_time(file, tick);
    ASSERT_TRUE(watch.changed("s")) << "same time, same size, other content";
    EXPECT_EQ(e->reloadFromDisk(), "");
    EXPECT_NE(e->scene()->find("bbbb"), nullptr);
    EXPECT_FALSE(watch.changed("s"));
    fs::remove_all(dir);
}

// A file nested 20,000 deep overflowed the stack of the running game on reload.
TEST(Watch, AFileNestedTooDeeplyIsRefusedAndTheSceneRunsOn) {
    const auto dir = testsupport::tempDir();
    write(dir / "manifest.json", R"({ "opening": "s", "scenes": ["s"] })");
    write(dir / "s.json", R"({ "objects": [ { "name": "first" } ] })");
    pf::EngineOptions o;
    o.scenesDir = dir;
    auto e = testsupport::startEngine(o, "s");
    pf::SceneWatch watch(dir);
    EXPECT_FALSE(watch.changed("s"));
    write(dir / "s.json",
          R"({ "objects": [], "x": )" + std::string(20000, '[') + std::string(20000, ']') + "}");
    ASSERT_TRUE(watch.changed("s"));
    const std::string refused = e->reloadFromDisk();
    EXPECT_NE(refused.find("s.json: line 1, column "), std::string::npos) << refused;
    EXPECT_NE(refused.find("nested at most"), std::string::npos) << refused;
    EXPECT_EQ(refused.find('\n'), std::string::npos);
    EXPECT_NE(e->scene()->find("first"), nullptr);
    e->frame(1.0f / 60);
    fs::remove_all(dir);
}

// A designer's --watch session reloads a scene thousands of times: each load added to the dump's
// lists (scene loads, advertising calls), which kept 37 MB after 10,000 reloads of level_1. The
// lists keep their last entries and count the rest, and the heap stays where it was.
TEST(Watch, ThousandsOfReloadsKeepTheDumpAndTheHeapBounded) {
    const auto dir = testsupport::tempDir();
    write(dir / "manifest.json", R"({ "opening": "s", "scenes": ["s"] })");
    // The banner's start makes an advertising call at every load.
    write(dir / "s.json", R"({ "objects": [ { "name": "Banner", "components": [
                                { "type": "AdvertisementManagerkapat" } ] } ] })");
    pf::EngineOptions o;
    o.scenesDir = dir;
    auto e = testsupport::startEngine(o, "s");
    const size_t kept = pf::DumpRecords::kKept;
    auto reload = [&](size_t n) {
        for (size_t i = 0; i < n; ++i) {
            ASSERT_EQ(e->reloadFromDisk(), "");
            e->frame(1.0f / 60);
        }
    };
    reload(kept + 100);  // every list full
    const size_t heapBefore = heapInUse();
    reload(500);
    const size_t heapAfter = heapInUse();
    const auto d = e->dump();
    const size_t loads = 1 + kept + 600;
    EXPECT_EQ(d["scenes"].size(), kept);
    EXPECT_EQ(d["scenes"].back()["name"], "s");
    EXPECT_EQ(d["scenes"].back()["frame"], d["frame"].get<long long>() - 1) << "the newest kept";
    EXPECT_EQ(d["dropped"]["scenes"], loads - kept);
    EXPECT_EQ(d["ads"].size(), kept);
    EXPECT_EQ(d["ads"].back()["call"], "banner.disable");
    EXPECT_EQ(d["dropped"]["ads"], loads - 1 - kept);  // the first load ran no frame, no start
    // Each load kept about 3.8 kB before; a few bytes of noise per load are allowed.
    EXPECT_LT(heapAfter, heapBefore + 500 * 64) << heapBefore << " -> " << heapAfter;
    fs::remove_all(dir);
}
