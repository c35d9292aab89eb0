#pragma once
// A test component that records every hook it receives into one shared journal.

#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/app/PlatformComponents.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "support/GameEngine.h"

namespace coretest {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

enum class Kind { Small, Large };

class Probe : public pf::Component {
  public:
    std::string label = "probe";
    int count = 0;
    float speed = 0;
    bool flag = false;
    Kind kind = Kind::Small;
    pf::Ref<pf::Object> target;
    pf::Ref<Probe> other;
    std::vector<pf::Ref<pf::Object>> list;

    int pokes = 0;  // calls from scene events
    void poke(int n, bool twice) { pokes += twice ? 2 * n : n; }
    bool allow() { return flag; }  // a guard: the event's later calls only while flag is set
    void note(const std::string& hook) const {
        journal().push_back(label + ":" + hook + "@" + std::to_string(pf::Time::frameCount()));
    }
    void created() override { note("created"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void update() override {
        note("update");
        ++count;
    }
    void physicsStep() override { note("fixed"); }
    void afterUpdate() override { note("late"); }
    void drawGui() override { note("gui"); }
    void onDestroy() override { note("destroy"); }
};

/// Does nothing per frame: the loop must not call it.
class Quiet : public pf::Component {};

/// Cannot work without its link and its table: a file must fill both.
class Needy : public pf::Component {
  public:
    pf::Ref<Probe> partner;
    std::vector<float> table;
    pf::Ref<pf::Object> optional;
};

inline void registerProbe() {
    pf::registerPlatformComponents(pf::TypeRegistry::global());  // sprites, buttons, zones
    pf::TypeRegistry::global()
        .add<Probe>("Probe")
        .field("label", &Probe::label)
        .field("count", &Probe::count)
        .field("speed", &Probe::speed)
        .field("flag", &Probe::flag)
        .field("kind", &Probe::kind)
        .field("target", &Probe::target)
        .field("other", &Probe::other)
        .field("list", &Probe::list)
        .field("pokes", &Probe::pokes)
        .method("poke", &Probe::poke)
        .method("allow", &Probe::allow);
    pf::TypeRegistry::global().add<Quiet>("Quiet");
    auto needy = pf::TypeRegistry::global().add<Needy>("Needy");
    PF_REQUIRED(needy, partner);
    PF_REQUIRED(needy, table);
    PF_FIELD(needy, optional);
}

/// An engine without modules on the fixture scenes of tests/fixtures/core, store in memory, log
/// not echoed, the journal empty.
inline std::unique_ptr<pf::Engine> makeEngine(const std::string& scene) {
    auto e = testsupport::startEngine(testsupport::fixtureOptions("core"), scene,
                                      {.registerTypes = registerProbe, .modules = false});
    journal().clear();
    return e;
}

/// Journal entries that start with `prefix`.
inline std::vector<std::string> entries(const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& e : journal())
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

}  // namespace coretest

template <>
struct pf::EnumNames<coretest::Kind> {
    static constexpr const char* names[] = {"small", "large"};
    static_assert(std::size(names) == static_cast<std::size_t>(coretest::Kind::Large) + 1);
};
