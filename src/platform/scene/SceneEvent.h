#pragma once
// A scene event: a list of calls written in the scene file and run when a component fires the
// event (a button on a tap, a zone when something enters it).
//
//   "onClick": [ { "target": "#links", "call": "facegit.ClickFace" },
//                { "target": "#win:k_LevelManager", "call": "k_LevelManager.Win" },
//                { "target": "#winObject", "call": "setActive", "args": [true] } ]
//
// `target` is an object "#id" (or "#id:Type", which must then name the call's type). `call` is
// "Type.Method", a method that Type declares for scenes (PF_METHOD / TypeBuilder::method), run on
// the target's first component of that type; or an object-level call: "setActive" with one
// bool. `args` (default []) must match the method's parameters in number and type. A call to an
// unknown type or method, wrong arguments, a target that is not in the scene or that carries no
// component of the type refuse the file at load.
//
// A method that returns bool is a guard: when it returns false the event's later calls are not
// made (say "k_LevelManager.Decide" first, so a zone decides nothing once the level is over).
//
// Targets are kept by id and looked up when the event fires, so a target destroyed since is
// skipped, never touched.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Reflection.h"

namespace pf {

class Scene;

struct SceneEventCall {
    std::string target;  // the object's scene id
    std::string type;    // "" for an object-level call
    std::string method;  // "setActive" or a method of `type`
    Json args = Json::array();
    std::function<bool(Component&)> run;  // a component call with its arguments bound
};

class SceneEvent {
  public:
    std::vector<SceneEventCall> calls;
    /// Runs the calls in order on the objects of `scene`, until a guard returns false.
    void fire(Scene& scene) const;
    bool empty() const { return calls.empty(); }
};

template <>
struct FieldCodec<SceneEvent> {
    static constexpr const char* kExpected =
        "an array of calls { \"target\": \"#id\", \"call\": \"Type.Method\", \"args\": [...] }";
    static void read(SceneEvent& v, const Json& j, RefResolver& r);
    static Json write(const SceneEvent& v, const RefResolver& r);
};

}  // namespace pf
