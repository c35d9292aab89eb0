#pragma once
// Reads scene and prefab files (JSON with // comments) into a Scene.
//
// A scene file:   { "objects": [ OBJECT, ... ] }
// OBJECT:         { "id": "lm", "name": "LevelManager", "tag": "LevelManager", "layer": 0,
//                   "active": true, "position": [x, y, z], "rotation": [x, y, z] (Euler degrees),
//                   "scale": [x, y, z],
//                   "components": [ { "type": "k_LevelManager", "enabled": true, FIELD: VALUE } ],
//                   "children": [ OBJECT, ... ] }
// A prefab instance: { "id": "truck", "prefab": "truck", "position": ..., (name, tag, active,
//                   rotation, scale override the prefab's root), "components": [...] (the k-th
//                   entry of a type patches the root's k-th component of that type, or adds one),
//                   "children": [...] (added under the root),
//                   "set": { "LOCAL_ID": { "name", "active", "position", "rotation", "scale",
//                   "components": [...] } } }
// On a plain object every component entry is a component of its own (two box colliders stay two).
// A prefab file (scenes/prefabs/NAME.json) is a scene file whose first object is the root.
// Ids inside an instance become "INSTANCE/LOCAL"; a reference "#x" looks in the innermost prefab
// first, then outwards to the scene.
//
// Scene events: a component field of event type (a button's "onClick", a zone's "onEnter" and
// "onExit") holds a list of calls, run in order when the component fires it:
//                 "onClick": [ { "target": "#links", "call": "facegit.ClickFace" },
//                              { "target": "#links:facegit", "call": "facegit.ClickStart" },
//                              { "target": "#winObject", "call": "setActive", "args": [true] } ]
// "call" is "Type.Method", a method the class lets scenes call (PF_METHOD beside its fields),
// run on the target's first component of that type, or the object-level "setActive" (one bool).
// "args" (default []) must match the method's parameters in number and type. A method returning
// bool is a guard: false skips the event's later calls. See SceneEvent.h;
// the engine's TapButton (a sprite or canvas element tapped or clicked) and TriggerZone (enter,
// exit, filtered by object name or tag) fire them.
//
// Anything unknown, a value of the wrong type, or a reference that resolves to nothing throws
// SceneError with one line naming file, object, field and what was expected.

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <vector>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Reflection.h"
#include "platform/scene/Scene.h"

namespace pf {

class SceneError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SceneLoader {
  public:
    /// `scenesDir` holds the scene files and prefabs/.
    explicit SceneLoader(std::filesystem::path scenesDir);

    /// Builds the file's objects into `scene` (fields set, then created/onEnable in file order).
    void load(Scene& scene, const std::filesystem::path& file);
    /// Same, from an already parsed document; `fileLabel` names it in errors.
    void load(Scene& scene, const Json& doc, const std::string& fileLabel);
    /// Drops the prefabs read so far, so that the next load reads them from disk again.
    void forgetPrefabs() { prefabs_.clear(); }
    /// A new copy of a prefab in a running scene.
    Object* instantiatePrefab(Scene& scene, const std::string& prefab, const Vec3& position,
                              const Quat& rotation, Object* parent = nullptr);

    /// Called before a document's objects are built with every string value in it and in the
    /// prefabs it places (so that assets named there can be read ahead, all at once). The views
    /// are into the documents and last for the call.
    std::function<void(const std::vector<std::string_view>&)> beforeBuild;

    /// Parses a JSON file with comments; throws SceneError naming the file and line on bad syntax.
    static Json readJson(const std::filesystem::path& file);

  private:
    const Json& prefab(const std::string& name, const std::string& fileLabel,
                       const std::string& objectName);
    void gatherStrings(const Json& doc, std::vector<std::string_view>& out);
    std::filesystem::path dir_;
    std::map<std::string, Json> prefabs_;
};

}  // namespace pf
