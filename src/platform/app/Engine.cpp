#include "platform/app/Engine.h"
#include "platform/app/PlatformComponents.h"
#include "platform/core/AssetPath.h"
#include "platform/scene/FrameHooks.h"

#include "platform/core/DumpRecords.h"
#include "platform/core/DumpSections.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/ui/Resources.h"

namespace pf {

namespace {
// Not owned. The destructor clears it only if it still points to the engine being destroyed, so a
// newer engine stays registered when an older one goes.
Engine* g_engine = nullptr;
}

Engine* Engine::current() {
    return g_engine;
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    static const bool registered = (registerPlatformComponents(TypeRegistry::global()), true);
    (void)registered;
    Time::reset();
    Input::reset();
    Input::setPlatform(options_.platform);
    Input::setScreenSize(options_.width, options_.height);
    Input::setMouseAsTouch(options_.mouseAsTouch);
    Random::seed(options_.seed);
    Log::clear();
    DumpRecords::clear();
    Statics::resetAll();  // process-wide values of the game start from their defaults
    if (!options_.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.dataDir, ec);
        Log::setFile(options_.dataDir / "truckgame.log");
        settings_ = std::make_unique<SettingsStore>(options_.dataDir / "settings.sqlite");
    } else {
        settings_ = std::make_unique<SettingsStore>(std::filesystem::path());
    }
    SettingsStore::setCurrent(settings_.get());
    loader_ = std::make_unique<SceneLoader>(options_.scenesDir);
    // A level's pictures are decoded side by side before its objects are built, not one after
    // another as each component asks (most of a windowed level load).
    loader_->beforeBuild = [](const std::vector<std::string_view>& strings) {
        Resources::prefetch(strings);
    };
    g_engine = this;
    setGameAssetsDir(options_.assetsDir);
    SceneManager::setHost(this);
}

Engine::~Engine() {
    scene_.reset();  // components may still use the services below while they unload
    modules_.clear();
    if (g_engine == this) {
        g_engine = nullptr;
        setGameAssetsDir({});
    }
    SceneManager::setHost(nullptr);
    SettingsStore::setCurrent(nullptr);
    Log::setFile({});
}

void Engine::addModule(std::unique_ptr<EngineModule> m) {
    // The passes call modules in the order they were added. A module added after a scene was built
    // gets no sceneCreated for that scene.
    modules_.push_back(std::move(m));
}

void Engine::loadManifest() {
    const auto file = options_.scenesDir / "manifest.json";
    Json doc = SceneLoader::readJson(file);
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array() ||
        !doc.contains("opening") || !doc["opening"].is_string())
        throw SceneError(file.string() + ": expected { \"opening\": NAME, \"scenes\": [NAMES] }");
    sceneNames_.clear();
    for (auto& n : doc["scenes"]) {
        if (!n.is_string())
            throw SceneError(file.string() + ": field 'scenes': expected scene names (strings)");
        sceneNames_.push_back(n.get<std::string>());
    }
    opening_ = doc["opening"].get<std::string>();
    if (!hasScene(opening_))
        throw SceneError(file.string() +
                         ": field 'opening': expected one of the listed scenes, but '" + opening_ +
                         "' is not listed");
}

bool Engine::hasScene(const std::string& name) const {
    for (auto& n : sceneNames_)
        if (n == name) return true;
    return false;
}

std::unique_ptr<Scene> Engine::buildScene(const std::string& name) {
    if (!hasScene(name)) throw SceneError("no scene named '" + name + "' in the manifest");
    auto next = std::make_unique<Scene>(name);
    for (auto& m : modules_) m->sceneCreated(*next);
    // Built inside an open batch: no hook of the new scene runs before the old one is gone.
    next->beginBatch();
    // On success the scene is returned with its batch still open, and switchScene must close it.
    // On failure the batch is aborted here and the same exception goes on to the caller; scene_
    // hasn't been touched by then.
    try {
        loader_->load(*next, options_.scenesDir / (name + ".json"));
    } catch (...) {
        Resources::endPrefetch();
        next->abortBatch(0);
        throw;
    }
    Resources::endPrefetch();
    return next;
}

void Engine::switchScene(std::unique_ptr<Scene> next) {
    scene_.reset();  // the old scene unloads first: its routines end, its components go
    // Whatever way a scene is left (a paused level left by the back key included), the next one
    // starts with time running.
    Time::setTimeScale(1);
    scene_ = std::move(next);
    scene_->setScreenSize(Input::screenWidth(), Input::screenHeight());
    accumulator_ = 0;
    DumpRecords::append("scenes", {{"frame", Time::frameCount() + 1}, {"name", scene_->name()}});
    scene_->endBatch();  // created and onEnable, in file order
}

void Engine::loadSceneNow(const std::string& name) {
    switchScene(buildScene(name));
}

std::string Engine::reloadFromDisk() {
    if (!scene_) return "";
    loader_->forgetPrefabs();
    try {
        // The argument is evaluated in full before switchScene is entered, so if buildScene
        // throws, the old scene is still there to run on.
        switchScene(buildScene(scene_->name()));
    } catch (const std::exception& e) {
        Log::info(std::string("scene reload refused, running on: ") + e.what());
        return e.what();
    }
    return "";
}

void Engine::requestLoad(const std::string& name) {
    // The last request before the end of the frame wins. The name isn't checked here; buildScene
    // refuses an unknown one when frame() acts on it.
    pendingLoad_ = name;
}
// Asked for during frame 10, the load happens at the end of frame 11: the end of frame 10 only
// clears the hold flag and leaves the name pending.
void Engine::requestLoadAfterNextFrame(const std::string& name) {
    pendingLoad_ = name;
    holdLoadOneFrame_ = true;
}
void Engine::requestReload() {
    if (scene_) pendingLoad_ = scene_->name();
}
void Engine::requestQuit() {
    quit_ = true;
}

void Engine::frame(float realSeconds) {
    // A shown interstitial covers the window as the advertiser's own screen covers a phone's
    // app: the game stands still beneath it (no game time, no updates), and the clicks go only to
    // the interstitial's close button.
    for (auto& m : modules_)
        if (m->coversGame()) {
            coveredFrame(realSeconds);
            return;
        }
    const float gameDt = Time::beginFrame(realSeconds);
    Input::beginFrame(realSeconds);
    if (scene_) {
        // A window resized or made full screen, a phone turned: what the components laid out
        // at start follows before anything reads it this frame (menu focus, hit tests, drawing).
        scene_->setScreenSize(Input::screenWidth(), Input::screenHeight());
        scene_->runScreenResized();
    }
    for (auto& m : modules_) m->beginFrame();

    if (scene_) {
        Scene& s = *scene_;
        FrameHooks::run(s);
        s.runStarts();
        accumulator_ += gameDt;
        // A hair of tolerance so that 0.02 s frames step exactly once each despite rounding.
        while (accumulator_ + 1e-7 >= Time::kFixedStep) {
            accumulator_ -= Time::kFixedStep;
            Time::setInFixedStep(true);
            s.runPhysicsStep();
            for (SceneSystem* sys : s.systems()) sys->fixedStep(Time::kFixedStep);
            Time::setInFixedStep(false);
        }
        s.runUpdate();
        s.routines().run(Time::time(), Time::frameCount());
        s.runAfterUpdate();
        for (SceneSystem* sys : s.systems()) sys->afterFrame();
        for (auto& m : modules_) m->render(s);
        for (auto& m : modules_) m->guiBegin();
        s.runDrawGui();
        for (auto& m : modules_) m->guiEnd();
        s.flushDestroys();
    }

    if (std::exchange(holdLoadOneFrame_, false)) {
        // the next frame is drawn first (requestLoadAfterNextFrame)
    } else if (!pendingLoad_.empty()) {
        const std::string name = std::exchange(pendingLoad_, std::string());
        try {
            switchScene(buildScene(name));
        } catch (const std::exception& e) {
            // A refused scene file must not strand the player either: one line, then the
            // fallback scene (unless that is the scene refused).
            const std::string fallback = SceneManager::fallbackScene();
            const bool toFallback = !fallback.empty() && name != fallback && hasScene(fallback);
            Log::info("scene load refused, " +
                      (toFallback
                           ? "going to '" + fallback + "'"
                           : "staying in '" + (scene_ ? scene_->name() : std::string()) + "'") +
                      ": " + e.what());
            if (toFallback) {
                try {
                    switchScene(buildScene(fallback));
                } catch (const std::exception& e2) {
                    Log::info(std::string("scene load refused: ") + e2.what());
                }
            }
        }
    }
    for (auto& m : modules_) m->endFrame();
}

// Time::beginFrame is not called and pendingLoad_ is not looked at, so a requested load waits
// until the interstitial has gone. The GUI pass is opened and closed without the scene's runGui,
// leaving it to what the modules draw.
void Engine::coveredFrame(float realSeconds) {
    Input::beginFrame(realSeconds);
    for (auto& m : modules_)
        if (m->runsWhileCovered()) m->beginFrame();
    if (scene_) {
        for (auto& m : modules_) m->render(*scene_);
        for (auto& m : modules_) m->guiBegin();
        for (auto& m : modules_) m->guiEnd();
    }
    for (auto& m : modules_) m->endFrame();
}

namespace {
Json vec(const Vec3& v) {
    return Json::array({v.x, v.y, v.z});
}
}  // namespace

Json Engine::dump() const {
    Json out;
    out["scene"] = scene_ ? scene_->name() : "";
    out["frame"] = Time::frameCount() + 1;  // frames run so far
    out["time"] = Time::time();
    out["realtime"] = Time::realtimeSinceStartup();
    out["timeScale"] = Time::timeScale();
    out["quit"] = quit_;
    out["platform"] = Input::platformName(Input::platform());
    out["screen"] = {Input::screenWidth(), Input::screenHeight()};
    out["settings"] = settings_->dump();
    out["log"] = Log::lines();
    // The lists keep their recent entries; how many older ones each dropped (a long run).
    out["dropped"] = DumpRecords::dropped();
    if (Log::dropped() > 0) out["dropped"]["log"] = Log::dropped();
    for (auto& [k, v] : DumpRecords::all().items()) out[k] = v;
    out["statics"] = Statics::dump();
    Json touches = Json::array();
    for (const Touch& t : Input::touches()) {
        static const char* phases[] = {"began", "moved", "stationary", "ended", "canceled"};
        touches.push_back({{"id", t.fingerId},
                           {"phase", phases[static_cast<int>(t.phase)]},
                           {"x", t.position.x},
                           {"y", t.position.y}});
    }
    out["input"] = {
        {"touches", touches},
        {"mouse", {Input::mousePosition().x, Input::mousePosition().y}},
        {"mouseButton0", Input::mouseButton(0)},
        {"keys", Input::keysHeld()},
        {"axes",
         {{"Vertical", Input::axis("Vertical")}, {"Horizontal", Input::axis("Horizontal")}}}};
    Json objects = Json::array();
    if (scene_) {
        struct PlainNames : RefResolver {
            Object* findObject(const std::string&) override { return nullptr; }
        } resolver;
        for (auto& o : scene_->objects()) {
            Json e;
            e["name"] = o->name;
            e["path"] = o->path();
            if (!o->id().empty()) e["id"] = o->id();
            e["tag"] = o->tag;
            e["active"] = o->active();
            e["activeOwn"] = o->activeOwn();
            e["position"] = vec(o->position());
            e["rotation"] = vec(o->eulerAngles());
            e["localPosition"] = vec(o->localPosition);
            e["scale"] = vec(o->localScale);
            Json comps = Json::array();
            for (auto& c : o->components()) {
                Json ce;
                ce["type"] = c->typeName();
                ce["enabled"] = c->enabled();
                Json fields = Json::object();
                if (c->type())
                    for (auto& f : c->type()->fields) fields[f.name] = f.write(*c, resolver);
                ce["fields"] = fields;
                comps.push_back(ce);
                c->addToDump(e);
            }
            e["components"] = comps;
            objects.push_back(e);
        }
    }
    out["objects"] = objects;
    const Json sections = DumpSections::all();
    for (auto& [k, v] : sections.items()) out[k] = v;
    for (auto& m : modules_) m->dump(out);
    return out;
}

}  // namespace pf
