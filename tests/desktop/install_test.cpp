// The installed game: `cmake --install` into a temporary prefix, the installed binary run from
// elsewhere finds its scenes and every picture and sound; the menu entry is valid; the Debian
// package lists the libraries the game needs. Also the command line's courtesy options.

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/app/CommandLine.h"
#include "support/RunGame.h"

namespace fs = std::filesystem;

namespace {

/// Runs a shell command; its status and what it wrote (stdout and stderr together).
std::pair<int, std::string> sh(const std::string& cmd) {
    // The command's output goes through a file because std::system hands back only a status. Each
    // call has a temporary directory of its own, so callers can keep using theirs while this one
    // is removed.
    const auto out = testsupport::tempDir() / "out.txt";
    // The redirection is appended to the end of the text, so in a command such as "cd x && game"
    // or "echo y | game" it covers only the last program.
    const int raw = std::system((cmd + " >'" + out.string() + "' 2>&1").c_str());
    std::ifstream in(out);
    std::stringstream ss;
    ss << in.rdbuf();
    fs::remove_all(out.parent_path());
    // std::system gives a wait status, which holds an exit code only if the shell ended normally.
    // Anything else becomes -1, which no test here accepts.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ss.str()};
}

bool have(const std::string& tool) {
    return sh("command -v " + tool).first == 0;
}

/// Log lines of a run that name something the game could not find.
std::vector<std::string> missing(const nlohmann::json& dump) {
    std::vector<std::string> out;
    for (const auto& l : dump["log"]) {
        // A log entry that is not a plain string is searched as its JSON text.
        const std::string s = l.is_string() ? l.get<std::string>() : l.dump();
        // These are plain substring matches: a new log message containing "cannot", whatever it is
        // about, would fail the asset test.
        if (s.find("not found") != std::string::npos ||
            s.find("no sound clip") != std::string::npos ||
            s.find("no material") != std::string::npos || s.find("cannot") != std::string::npos)
            out.push_back(s);
    }
    return out;
}

class Installed : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // One installation serves the whole suite, so tests must leave it unchanged. The prefix is
        // a subdirectory of the temporary directory, which is why the teardown removes its parent.
        prefix = new fs::path(testsupport::tempDir() / "prefix");
        const auto [rc, out] = sh("cmake --install '" + std::string(TRUCKGAME_BUILD_DIR) +
                                  "' --prefix '" + prefix->string() + "'");
        ASSERT_EQ(rc, 0) << out;
    }
    static void TearDownTestSuite() {
        fs::remove_all(prefix->parent_path());
        delete prefix;
    }
    static fs::path* prefix;
};
fs::path* Installed::prefix = nullptr;

}  // namespace

TEST_F(Installed, TheBinaryRunFromElsewhereFindsItsLevelsAndEveryAsset) {
    const fs::path bin = *prefix / "bin" / "truckgame";
    ASSERT_TRUE(fs::is_regular_file(bin));
    const fs::path share = *prefix / "share" / "truckgame";
    for (const char* f :
         {"scenes/manifest.json", "scenes/level_3.json", "config/game.json",
          "generated-assets/textures/steering_wheel.png", "generated-assets/sounds/engine.wav"})
        EXPECT_TRUE(fs::is_regular_file(share / f)) << f;
    const auto elsewhere = testsupport::tempDir();
    for (const char* scene : {"level_3", "carrig", "girissayfasieng"}) {
        const auto dump = elsewhere / "dump.json";
        // With TRUCKGAME_DATA unset and an unrelated working directory, neither the developer's
        // environment nor the source tree can supply the assets.
        const auto [rc, out] = sh("cd '" + elsewhere.string() + "' && env -u TRUCKGAME_DATA '" +
                                  bin.string() + "' --headless --frames 60 --scene " + scene +
                                  " --data-dir data --dump '" + dump.string() + "'");
        ASSERT_EQ(rc, 0) << scene << ": " << out;
        std::ifstream in(dump);
        const auto d = nlohmann::json::parse(in);
        EXPECT_EQ(d["scene"], scene);
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the offending log lines.
        EXPECT_EQ(missing(d), std::vector<std::string>{}) << scene;
    }
    // TRUCKGAME_DATA names another data folder, whose scenes then open.
    const auto other = elsewhere / "other";
    fs::create_directories(other);
    // The fixtures are linked, not copied. The remove_all at the end deletes the link itself and
    // does not follow it, so the real fixtures survive.
    fs::create_directory_symlink(testsupport::fixtures("truck"), other / "scenes");
    const auto [rc, out] =
        sh("cd / && TRUCKGAME_DATA='" + other.string() + "' '" + bin.string() +
           "' --headless --frames 1 --data-dir '" + (elsewhere / "d").string() + "' --dump -");
    EXPECT_EQ(rc, 0) << out;
    // The dump arrives on stdout mixed with whatever went to stderr, so it is searched as text and
    // not parsed. The match depends on the space after the colon.
    EXPECT_NE(out.find("\"scene\": \"drive\""), std::string::npos) << out.substr(0, 300);
    fs::remove_all(elsewhere);
}

TEST_F(Installed, TheMenuEntryAndIconAreThereAndTheEntryIsValid) {
    const fs::path entry = *prefix / "share" / "applications" / "truckgame.desktop";
    ASSERT_TRUE(fs::is_regular_file(entry));
    EXPECT_TRUE(fs::is_regular_file(*prefix / "share" / "icons" / "hicolor" / "256x256" / "apps" /
                                    "truckgame.png"));
    EXPECT_TRUE(fs::is_regular_file(*prefix / "share" / "man" / "man6" / "truckgame.6.gz"));
    // The skip comes after the file checks, so those still count on a machine without the
    // validator.
    if (!have("desktop-file-validate")) GTEST_SKIP() << "desktop-file-utils is not installed";
    const auto [rc, out] = sh("desktop-file-validate '" + entry.string() + "'");
    EXPECT_EQ(rc, 0) << out;
    // The validator can exit with 0 and still print warnings, so its output must be empty too.
    EXPECT_EQ(out, "");
}

TEST(DebianPackage, BuildsAndItsControlFileListsTheRuntimeLibraries) {
    if (!have("dpkg-shlibdeps") || !have("dpkg-deb")) GTEST_SKIP() << "dpkg-dev is not installed";
    const auto dir = testsupport::tempDir();
    const auto [rc, out] =
        sh("cd '" + dir.string() + "' && cpack -G DEB -B '" + dir.string() + "' --config '" +
           std::string(TRUCKGAME_BUILD_DIR) + "/CPackConfig.cmake'");
    ASSERT_EQ(rc, 0) << out;
    fs::path deb;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".deb") deb = e.path();
    ASSERT_FALSE(deb.empty()) << out;
    const auto [crc, control] = sh("dpkg-deb -f '" + deb.string() + "'");
    ASSERT_EQ(crc, 0) << control;
    EXPECT_NE(control.find("Package: truckgame"), std::string::npos) << control;
    for (const char* lib : {"libsdl2-2.0-0", "libopenal1", "libbullet", "libsqlite3-0", "libcurl",
                            "libepoxy0", "libstdc++6", "fonts-dejavu-core", "libgl1"})
        EXPECT_NE(control.find(lib), std::string::npos) << lib << " missing from\n" << control;
        // Debian's checks of a package: no error and no warning. (The sanitizer build is linked
        // without position independence on purpose, which lintian rightly warns of; the package
        // that ships is the ordinary build's.)
#ifndef __SANITIZE_ADDRESS__
    constexpr bool shipping = true;
#else
    constexpr bool shipping = false;
#endif
    if (shipping && have("lintian")) {
        const auto [lrc, lint] = sh("lintian --fail-on error,warning '" + deb.string() + "'");
        EXPECT_EQ(lrc, 0) << lint;
    }
    // Unpacked (not installed) into a root of its own, the packaged game runs from Debian's
    // games folders; its software-centre data passes its validator (the menu entry's is above).
    const auto root = dir / "root";
    ASSERT_EQ(sh("dpkg-deb -x '" + deb.string() + "' '" + root.string() + "'").first, 0);
    EXPECT_TRUE(fs::is_regular_file(root / "usr/share/games/truckgame/scenes/manifest.json"));
    const auto [prc, pout] =
        sh("cd / && env -u TRUCKGAME_DATA '" + (root / "usr/games/truckgame").string() +
           "' --headless --frames 60 --data-dir '" + (dir / "data").string() + "'");
    EXPECT_EQ(prc, 0) << pout;
    if (have("appstreamcli")) {
        const auto [arc, aout] =
            sh("appstreamcli validate --no-net '" +
               (root / "usr/share/metainfo/io.github.truckgame.TruckGame.metainfo.xml").string() +
               "'");
        EXPECT_EQ(arc, 0) << aout;
    }
    for (int size : {16, 32, 48, 64, 128, 256, 512})
        EXPECT_TRUE(
            fs::is_regular_file(root / ("usr/share/icons/hicolor/" + std::to_string(size) + "x" +
                                        std::to_string(size) + "/apps/truckgame.png")))
            << size;
    EXPECT_TRUE(fs::is_regular_file(root / "usr/share/icons/hicolor/scalable/apps/truckgame.svg"));
    fs::remove_all(dir);
}

TEST(CommandLine, VersionHelpAndUnknownOptions) {
    const std::string bin = TRUCKGAME_BINARY;
    auto [rc, out] = sh("'" + bin + "' --version");
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(out, std::string("truckgame ") + TRUCKGAME_VERSION + "\n");
    std::tie(rc, out) = sh("'" + bin + "' --help");
    EXPECT_EQ(rc, 0);
    // The newline and two spaces tie the match to the start of an option's own line, so a mention
    // inside another description does not count.
    for (const char* opt : {"--headless", "--scene NAME", "--frames N", "--watch", "--version",
                            "--help", "--fullscreen", "--dump FILE"})
        EXPECT_NE(out.find(std::string("\n  ") + opt), std::string::npos) << opt;
    // The manual page names every option the help does.
    std::ifstream page(std::string(TRUCKGAME_SOURCE_DIR) + "/packaging/truckgame.6.in");
    std::stringstream ps;
    ps << page.rdbuf();
    std::string manual = ps.str();
    // Manual sources write a hyphen as "\-", so ".B \-\-help" becomes ".B --help" before the
    // search. Each replacement shortens the text, so the loop ends.
    for (size_t p; (p = manual.find("\\-")) != std::string::npos;) manual.replace(p, 2, "-");
    // p stands on the newline, so p + 3 skips it and the indent. From "\n  --scene NAME" the
    // option cut out is "--scene", ending at the first space or newline.
    for (size_t p = out.find("\n  --"); p != std::string::npos; p = out.find("\n  --", p + 1)) {
        const std::string opt = out.substr(p + 3, out.find_first_of(" \n", p + 3) - (p + 3));
        // An option without an argument fills a .B line; one with an argument is followed by a
        // space on a .BI line.
        EXPECT_TRUE(manual.find(".B " + opt + "\n") != std::string::npos ||
                    manual.find(".BI " + opt + " ") != std::string::npos)
            << opt << " is missing from the manual page";
    }
    std::tie(rc, out) = sh("'" + bin + "' --frobnicate");
    EXPECT_EQ(rc, 2);
    // Exactly one newline over stdout and stderr together: the error must not bring the help text
    // with it.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_NE(out.find("unknown argument '--frobnicate'"), std::string::npos) << out;
}

// A windowed run reads its input script once, as a headless one does: the script may come down a
// pipe, which cannot be read twice.
TEST(CommandLine, AWindowedRunTakesItsInputScriptFromAPipe) {
    const auto dir = testsupport::tempDir();
    const std::string script =
        R"({"events": [{"frame": 2, "type": "key", "key": "F3", "action": "down"}]})";
    // The offscreen video and null audio drivers let the windowed path run without a display or
    // sound device. The pipeline's status is that of the game, its last command.
    const auto [rc, out] = sh(
        "echo '" + script + "' | SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null '" +
        std::string(TRUCKGAME_BINARY) + "' --scene level_1 --frames 5 --input /dev/stdin" +
        " --data-dir '" + (dir / "data").string() + "' --dump '" + (dir / "d.json").string() + "'");
    ASSERT_EQ(rc, 0) << out;
    std::ifstream in(dir / "d.json");
    const auto d = nlohmann::json::parse(in);
    // The F3 press at frame 2 shows in the final dump only if the piped script reached the run.
    EXPECT_EQ(d["statics"]["FPSCounter.f3Shown"], true);
    fs::remove_all(dir);
}

// With no display and no driver asked for, SDL would settle for one that shows nothing: the game
// says so in one line and stops, instead of running unseen. Asking for the offscreen driver still
// works (the golden pictures use it).
TEST(CommandLine, NoDisplayEndsTheRunWithOneLineUnlessAskedForOffscreen) {
    const auto dir = testsupport::tempDir();
    const std::string game = "'" + std::string(TRUCKGAME_BINARY) + "' --frames 3 --data-dir '" +
                             (dir / "data").string() + "'";
    const auto [rc, out] =
        sh("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ALSOFT_DRIVERS=null " + game);
    EXPECT_EQ(rc, 1) << out;
    std::istringstream lines(out);
    std::vector<std::string> said;
    for (std::string l; std::getline(lines, l);)
        if (l.rfind("truckgame:", 0) == 0) said.push_back(l);
    ASSERT_EQ(said.size(), 1u) << out;
    EXPECT_NE(said[0].find("no display to open a window on"), std::string::npos) << out;
    EXPECT_NE(said[0].find("--headless"), std::string::npos) << out;
    const auto [okRc, okOut] = sh(
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null " + game);
    EXPECT_EQ(okRc, 0) << okOut;
    fs::remove_all(dir);
}

// The player's store lives in a folder of its own (an install in ~/.local puts the game's data
// in ~/.local/share/truckgame); a store an earlier version kept there moves in with its journal,
// and nothing is lost when it cannot.
TEST(SaveFolder, AnEarlierStoreMovesInWithItsJournalOrStaysWhereItIs) {
    const auto dir = testsupport::tempDir();
    const char* kept = std::getenv("XDG_DATA_HOME");
    const std::string keptValue = kept ? kept : "";
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    const fs::path save = pf::defaultDataDir();
    EXPECT_EQ(save, dir / "truckgame" / "save");
    kept ? setenv("XDG_DATA_HOME", keptValue.c_str(), 1) : unsetenv("XDG_DATA_HOME");

    const fs::path old = save.parent_path();
    auto write = [](const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    };
    auto read = [](const fs::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    write(old / "settings.sqlite", "store");
    write(old / "settings.sqlite-wal", "journal");
    write(old / "truckgame.log", "log");
    EXPECT_EQ(pf::adoptEarlierSave(save), save);
    EXPECT_EQ(read(save / "settings.sqlite"), "store");
    EXPECT_EQ(read(save / "settings.sqlite-wal"), "journal");
    EXPECT_EQ(read(save / "truckgame.log"), "log");
    EXPECT_FALSE(fs::exists(old / "settings.sqlite"));

    // A store already in its folder wins: an old one found later is left alone, not written over.
    write(old / "settings.sqlite", "older");
    EXPECT_EQ(pf::adoptEarlierSave(save), save);
    EXPECT_EQ(read(save / "settings.sqlite"), "store");
    EXPECT_EQ(read(old / "settings.sqlite"), "older");

    // A folder that cannot be made (a file is in its place): the store stays and is used there.
    const fs::path other = dir / "other" / "truckgame";
    write(other / "settings.sqlite", "other store");
    write(other / "save", "not a folder");
    EXPECT_EQ(pf::adoptEarlierSave(other / "save"), other);
    EXPECT_EQ(read(other / "settings.sqlite"), "other store");
    fs::remove_all(dir);
}
