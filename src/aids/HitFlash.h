#pragma once
// What was hit: when a crash ends the level, the object the truck (or its trailer, or a fallen
// load) struck flashes red (glowing red and pale in turn, so a red fence flashes too), and a red
// column stands a moment where they touched, rising above the results panel, which shows at once as
// always. Off with "aids.hitFlash".
//
// CrashWitness, put on the truck, the trailer and each load at start, notes the contacts that
// the crash rules count; when the level ends in the frame of such a contact, its object is the
// one hit.

#include <optional>
#include <string>
#include <vector>

#include "aids/LevelWatch.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {
class MeshRenderer;
}

class CrashWitness : public pf::Component {
  public:
    enum class Rule { Truck, Trailer, Load };
    Rule rule = Rule::Truck;
    /// The last counted contact: the object to flash, where they touched, the frame it came in.
    pf::Ref<pf::Object> struck;
    pf::Vec3 point{0.0f};
    long long frame = -1;

    void onContactBegin(const pf::Contact& contact) override;
};

class HitFlash : public pf::Component {
  public:
    static void fields(pf::TypeBuilder<HitFlash>& t);
    float seconds = 1.5f;  // of real time
    float blinksPerSecond = 4;
    pf::Color red{1.0f, 0.08f, 0.05f, 1};

    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    void begin(pf::Object& struck, const pf::Vec3& at);
    /// 0: its own look; 1: glowing red; 2: glowing pale.
    void paint(int phase);
    aids::LevelWatch level_;
    std::vector<pf::Ref<CrashWitness>> witnesses_;
    bool endedBefore_ = false;
    struct Painted {
        pf::Ref<pf::MeshRenderer> renderer;
        struct Look {
            std::string shader;
            pf::Color colour, tint;
        };
        std::vector<Look> looks;  // each slot's own before the flash
    };
    std::vector<Painted> painted_;
    pf::Ref<pf::Object> column_;
    double startedAt_ = -1;
    int phase_ = 0;
};
