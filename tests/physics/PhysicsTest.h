/*
 * A test starts an engine on a named scene, advances it in fixed steps, then looks up components
 * by path and compares the recorded strings. makeEngine comes first, since it registers the
 * component types and empties the journal. The journal is shared by the whole process, so its
 * entries carry a label to tell recorders apart.
 */
#pragma once
// In-process engine on the fixture scenes of tests/fixtures/physics, and a component that writes
// every physics event it receives into a journal.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Registration.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/PhysicsWheel.h"
#include "support/GameEngine.h"

namespace physicstest {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

/// Journals "label:event:OtherName"; on contact begin also keeps the last contact.
class Recorder : public pf::Component {
  public:
    std::string label = "rec";
    int begins = 0;
    pf::Contact last;
    void note(const std::string& what, const pf::Collider& other) {
        journal().push_back(label + ":" + what + ":" + other.name());
    }
    void onTriggerEnter(pf::Collider& o) override { note("enter", o); }
    void onTriggerStay(pf::Collider& o) override { note("stay", o); }
    void onTriggerExit(pf::Collider& o) override { note("exit", o); }
    void onContactBegin(const pf::Contact& c) override {
        ++begins;
        // Each begin overwrites the last: a box that lands on Ground and is then hit by Top keeps
        // only Top's contact.
        last = c;
        note("begin", *c.collider);
    }
};

inline std::unique_ptr<pf::Engine> makeEngine(const std::string& scene) {
    static bool registered = false;
    if (!registered) {
        registerGameComponents();
        pf::TypeRegistry::global().add<Recorder>("Recorder").field("label", &Recorder::label);
        registered = true;
    }
    auto e = testsupport::startEngine(testsupport::fixtureOptions("physics"), scene);
    // Cleared after the start, so entries from an earlier engine and from loading the scene are
    // both dropped.
    journal().clear();
    return e;
}

/// Runs frames of exactly one physics step each.
inline void steps(pf::Engine& e, int n) {
    for (int i = 0; i < n; ++i) e.frame(pf::Time::kFixedStep);
}

template <class T>
T* find(pf::Engine& e, const std::string& path) {
    pf::Object* o = e.scene()->find(path);
    // A missing object fails the test but still returns null; a missing component returns null
    // without a failure.
    EXPECT_NE(o, nullptr) << path;
    return o ? o->getComponent<T>() : nullptr;
}

inline std::vector<std::string> entries(const std::string& prefix) {
    std::vector<std::string> out;
    // Matches at position 0 only: "box:" takes "box:begin:Top" but not "top:begin:Box".
    for (auto& s : journal())
        if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
}

}  // namespace physicstest
