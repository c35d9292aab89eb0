/*
 * Reads a scene event's calls from JSON, checks them against the type registry and the target
 * object, and later runs them. Reading must come after the targets and their components exist,
 * because readCall looks them up at once. What is kept is the target's id and a bound function,
 * not a pointer to the object, so fire finds the object afresh each time.
 */
#include "platform/scene/SceneEvent.h"

#include "platform/core/Object.h"
#include "platform/scene/Scene.h"

namespace pf {

namespace {

std::string methodList(const TypeInfo& t) {
    std::string s;
    for (auto& m : t.methods) s += (s.empty() ? "" : ", ") + m.name;
    return s.empty() ? "none" : s;
}

SceneEventCall readCall(const Json& j, RefResolver& r) {
    if (!j.is_object() || !j.contains("target") || !j.contains("call") || !j["call"].is_string())
        throw FieldError("{ \"target\": \"#id\", \"call\": \"Type.Method\", \"args\": [...] }");
    for (auto& [k, v] : j.items())
        if (k != "target" && k != "call" && k != "args")
            throw FieldError("only 'target', 'call' and 'args', but '" + k + "' is there");
    const ParsedRef ref = parseRef(j["target"], "a target \"#id\" or \"#id:Type\"");
    Object* o = resolveObject(j["target"], r, "a target \"#id\"");
    SceneEventCall c;
    // The object's full scene id, not the text in the file: inside a prefab instance "#door" may
    // resolve to "truck/door", which fire can look up without knowing the scope.
    c.target = o->id();
    if (j.contains("args")) c.args = j["args"];
    const std::string call = j["call"].get<std::string>();
    const auto dot = call.find('.');
    // Without a dot it is an object-level call: type stays empty, which is how fire and write tell
    // it apart, and run is left unset.
    if (dot == std::string::npos) {
        if (call != "setActive")
            throw FieldError("a call \"Type.Method\" or \"setActive\", but '" + call +
                             "' is neither");
        if (!c.args.is_array() || c.args.size() != 1 || !c.args[0].is_boolean())
            throw FieldError("'args' [true] or [false] for setActive");
        c.method = call;
        return c;
    }
    c.type = call.substr(0, dot);
    c.method = call.substr(dot + 1);
    if (!ref.type.empty() && ref.type != c.type)
        throw FieldError("a target of type " + c.type + ", but it names " + ref.type);
    const TypeInfo* t = TypeRegistry::global().find(c.type);
    if (!t) throw FieldError("a call \"Type.Method\", but '" + c.type + "' is no component type");
    const MethodInfo* m = t->findMethod(c.method);
    if (!m)
        throw FieldError("a method that " + c.type + " lets scenes call (" + methodList(*t) +
                         "), but '" + c.method + "' is not one");
    if (!o->getComponent(c.type))
        throw FieldError("a target with a " + c.type + ", but \"#" + ref.id + "\" has none");
    c.run = m->bind(c.args, r);
    return c;
}

}  // namespace

void FieldCodec<SceneEvent>::read(SceneEvent& v, const Json& j, RefResolver& r) {
    if (!j.is_array()) throw FieldError(kExpected);
    // Built aside, so a bad call leaves v as it was. A failing second call is reported as "call 1:
    // ...".
    SceneEvent out;
    for (size_t i = 0; i < j.size(); ++i) {
        try {
            out.calls.push_back(readCall(j[i], r));
        } catch (const FieldError& e) {
            throw FieldError("call " + std::to_string(i) + ": " + e.what());
        }
    }
    v = std::move(out);
}

Json FieldCodec<SceneEvent>::write(const SceneEvent& v, const RefResolver&) {
    Json a = Json::array();
    for (auto& c : v.calls)
        a.push_back({{"target", "#" + c.target},
                     {"call", c.type.empty() ? c.method : c.type + "." + c.method},
                     {"args", c.args}});
    return a;
}

void SceneEvent::fire(Scene& scene) const {
    // Copied first: a call may change the very component that holds this event.
    const std::vector<SceneEventCall> list = calls;
    for (auto& c : list) {
        Object* o = scene.findById(c.target);
        // A missing target or component skips just this call; a false from run ends the whole
        // event.
        if (!o) continue;
        if (c.type.empty()) {
            // readCall has made sure that args holds exactly one bool.
            o->setActive(c.args[0].get<bool>());
        } else if (Component* comp = o->getComponent(c.type)) {
            if (!c.run(*comp)) return;
        }
    }
}

}  // namespace pf
