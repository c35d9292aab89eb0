#include "platform/app/Runner.h"
#include "platform/core/Config.h"

#include <fstream>
#include <iostream>
#include <random>

#include "platform/core/AssetPath.h"
#include "platform/app/CommandLine.h"
#include "platform/app/GameData.h"
#include "platform/app/Engine.h"
#include "platform/app/InputScript.h"
#include "platform/core/Log.h"
#include "platform/net/WebFetch.h"
#include "platform/scene/SceneWatch.h"

#ifdef __EMSCRIPTEN__
#include "platform/app/WebPage.h"
#endif

namespace pf {

namespace {

// An empty target means no dump was asked for and counts as success, so callers need no check of
// their own.
bool writeDump(const Engine& engine, const std::string& target) {
    if (target.empty()) return true;
    // Store values, log lines and input texts may hold bytes that are not UTF-8: they are written
    // as U+FFFD rather than stopping the dump.
    const std::string text =
        engine.dump().dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (target == "-") {
        std::cout << text << '\n';
        return true;
    }
    std::ofstream out(target, std::ios::binary);
    out << text << '\n';
    // A file that did not open leaves the stream failed and the write above does nothing, so this
    // one check covers the failed open too.
    if (!out) {
        std::cerr << "truckgame: cannot write the dump to " << target << '\n';
        return false;
    }
    return true;
}

}  // namespace

void reloadIfChanged(Engine& engine, SceneWatch& watch) {
    // The test for a scene comes first because its name is needed to ask the watch.
    if (!engine.scene() || !watch.changed(engine.scene()->name())) return;
    // An empty string means the reload succeeded; otherwise the string is the reason for the
    // refusal.
    const std::string refused = engine.reloadFromDisk();
    if (refused.empty())
        std::cerr << "truckgame: reloaded " << engine.scene()->name() << '\n';
    else
        std::cerr << "truckgame: " << refused << '\n';
}

namespace {
int runGame(int argc, char** argv, const std::filesystem::path& gameRoot);
}  // namespace

int runMain(int argc, char** argv, const std::filesystem::path& gameRoot) {
    const int status = runGame(argc, argv, gameRoot);
#ifdef __EMSCRIPTEN__
    // A page shows no exit status: a start that failed says so there (a running game's frames
    // go on after runGame returns, and report their own end).
    if (status != 0) webFailed();
#endif
    return status;
}

namespace {

int runGame(int argc, char** argv, const std::filesystem::path& gameRoot) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine cl;
    std::string error;
    if (!CommandLine::parse(args, cl, error)) {
        std::cerr << "truckgame: " << error << " (truckgame --help lists the options)\n";
        return 2;
    }
    if (cl.help) {
        std::cout << CommandLine::helpText();
        return 0;
    }
    if (cl.version) {
        std::cout << "truckgame " << CommandLine::versionText() << '\n';
        return 0;
    }

    const GameData data = findGameData(gameRoot);
    setGeneratedAssetsDir(data.generated);
    Config::load(data.root / "config" / "game.json");

    EngineOptions opt;
    opt.scenesDir = cl.scenesDir.empty() ? data.root / "scenes" : cl.scenesDir;
    opt.assetsDir = data.root / "assets";
    opt.dataDir = cl.dataDir.empty() ? adoptEarlierSave(defaultDataDir()) : cl.dataDir;
    opt.platform = cl.platform;
    opt.width = cl.width;
    opt.height = cl.height;
    opt.mouseAsTouch = cl.mouseAsTouch;
    opt.headless = cl.headless || !windowAvailable();
    // Headless runs repeat; a player's launches differ (the promotion's anti-cache query too).
    opt.seed = cl.seedGiven || opt.headless
                   ? cl.seed
                   : (uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
#ifdef __EMSCRIPTEN__
    webPrepare(opt);
#endif
    if (!cl.headless && !windowAvailable())
        std::cerr << "truckgame: this build has no window; running headless\n";

    InputScript script;
    if (!cl.inputFile.empty()) {
        try {
            script = InputScript::fromFile(cl.inputFile);
        } catch (const std::exception& e) {
            std::cerr << "truckgame: " << e.what() << '\n';
            return 2;
        }
    }

    auto owned = std::make_unique<Engine>(opt);
    Engine& engine = *owned;
    installModules(engine);
    if (!script.web().is_null()) {
        // A script with web fixtures stays off the network, with or without a window.
        WebFetch::setMode(WebFetch::Mode::Fixtures);
        WebFetch::setFixtures(script.web());
    }
    try {
        engine.loadManifest();
        engine.loadSceneNow(cl.scene.empty() ? engine.openingScene() : cl.scene);
    } catch (const std::exception& e) {
        std::cerr << "truckgame: " << e.what() << '\n';
        return 2;
    }

    if (!opt.headless) {
#ifdef __EMSCRIPTEN__
        owned.release();  // the browser's frame callbacks use it for the page's lifetime
#endif
        const int rc = runWindowed(engine, cl, std::move(script));
        writeDump(engine, cl.dumpTarget);
        return rc;
    }

    const long long frames = cl.frames.value_or(600);
    SceneWatch watch(opt.scenesDir);
    for (long long f = 0; f < frames && !engine.quitRequested(); ++f) {
        if (cl.watch) reloadIfChanged(engine, watch);
        script.feed(f);
        engine.frame(cl.dt);
    }
    return writeDump(engine, cl.dumpTarget) ? 0 : 1;
}

}  // namespace

}  // namespace pf
