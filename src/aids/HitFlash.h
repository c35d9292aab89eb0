#pragma once
// What was hit: when a crash ends the level, the object the truck (or its trailer, or a fallen
// load) struck flashes red, and a red column stands over it a moment, so a player sees past the
// results panel what went wrong. Off with "aids.hitFlash".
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
    /// The last counted contact: the object to flash and the frame it came in.
    pf::Ref<pf::Object> struck;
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
    void begin(pf::Object& struck);
    void paint(bool on);
    aids::LevelWatch level_;
    std::vector<pf::Ref<CrashWitness>> witnesses_;
    bool endedBefore_ = false;
    struct Painted {
        pf::Ref<pf::MeshRenderer> renderer;
        std::vector<pf::Color> colours;  // each slot's own colour before the flash
    };
    std::vector<Painted> painted_;
    pf::Ref<pf::Object> column_;
    double startedAt_ = -1;
    bool lit_ = false;
};
