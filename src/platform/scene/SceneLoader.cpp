/*
 * Turns a JSON scene document into objects and components, in two passes run by one Builder per
 * load. The first, build, walks the entries, creates the objects, pulls in prefab documents and
 * queues each component entry in pending_. The second, setFields, reads the queued values once the
 * objects they may refer to exist, and ends with checkRequired. The queue points into the JSON, so
 * the document and the cached prefabs must stay in place until the second pass is over. Both
 * passes run inside a scene batch, which is aborted if either throws.
 */
#include "platform/scene/SceneLoader.h"

#include <fstream>
#include <set>
#include <sstream>

namespace pf {

namespace {

// Counts prefabs placed inside prefabs only; ordinary children keep their parent's depth. A scene
// entry starts at 0 and is refused when depth >= 16, so sixteen instances may nest and the
// seventeenth fails. This ends the recursion of a prefab that places itself.
constexpr int kMaxPrefabDepth = 16;
// Limits of one file (with its prefabs): deeper trees and larger scenes than any level needs are a
// mistake (or a prefab that fans out without end), refused before they exhaust stack or memory.
constexpr int kMaxNesting = 64;        // objects inside objects, prefab roots included
// Compared with the scene's whole object count before each object is built, so objects that were
// there before the load count too.
constexpr size_t kMaxObjects = 20000;  // objects in the scene
// Arrays and objects inside one another, counted over the file's text before it is parsed: every
// walk over a parsed document (the read-ahead of its strings, copies, comparisons) recurses once
// per level, and a file nested tens of thousands deep would overflow the stack. Objects nested
// kMaxNesting deep take two levels each ("children": [ ... ]), with room left for field values.
constexpr int kMaxJsonDepth = 256;

/// Throws SceneError naming the line and column where `text` opens its (kMaxJsonDepth + 1)-th
/// nested array or object. Strings and comments (// to the line's end, /* */) are skipped as
/// the parser skips them; anything else malformed is left to the parser.
void checkDepth(const std::string& text, const std::string& file) {
    // depth is the number of arrays and objects still open. lineStart is the index of the current
    // line's first byte, which makes the column i - lineStart + 1: a bracket at index 12 on a line
    // starting at 10 is in column 3.
    int depth = 0;
    size_t line = 1, lineStart = 0;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            lineStart = i + 1;
        } else if (c == '"') {
            // To the closing quote; an escape skips the character after the backslash.
            for (++i; i < n && text[i] != '"'; ++i) {
                if (text[i] == '\\') ++i;
                if (i < n && text[i] == '\n') {  // not valid JSON, but the line count stays right
                    ++line;
                    lineStart = i + 1;
                }
            }
        } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            // Stops just before the line's end, so the outer loop meets the '\n' itself and counts
            // the line.
            while (i + 1 < n && text[i + 1] != '\n' && text[i + 1] != '\r' && text[i + 1] != '\0')
                ++i;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            for (i += 2; i < n && !(text[i] == '*' && i + 1 < n && text[i + 1] == '/'); ++i)
                if (text[i] == '\n') {
                    ++line;
                    lineStart = i + 1;
                }
            // At a closed comment i stands on the '*', and this moves it to the '/', which the
            // outer loop then steps over instead of taking it for the start of another comment. An
            // unclosed comment leaves i past n, which ends the scan.
            ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth)
                throw SceneError(file + ": line " + std::to_string(line) + ", column " +
                                 std::to_string(i - lineStart + 1) +
                                 ": expected arrays and objects nested at most " +
                                 std::to_string(kMaxJsonDepth) + " deep");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

std::string quote(const std::string& s) {
    return "'" + s + "'";
}

// One component waiting for its fields, with where it came from for error lines.
struct PendingFields {
    Component* component;
    // Borrowed from the scene document, a cached prefab or instantiatePrefab's local entry. One
    // component can have several records, the prefab's first and then those of the patches.
    const Json* entry;
    std::string file;
    std::string object;
    std::vector<std::string> scopes;  // innermost first: "truck/", ""
};

// Serves a single load. It is also the resolver handed to the field codecs, which look up ids
// through findObject. The whole document must be built before setFields runs, because a reference
// may name an object further down the file.
class Builder : public RefResolver {
  public:
    Builder(Scene& scene,
            std::function<const Json&(const std::string&, const std::string&, const std::string&)>
                prefab)
        : scene_(scene), prefab_(std::move(prefab)) {}

    // Tries the id under each scope, innermost first, and takes the first hit. With the scopes
    // "truck/wheel/", "truck/" and the scene's own, the id "lm" is looked up as "truck/wheel/lm",
    // then "truck/lm", then "lm". The scopes are those of the entry setFields is reading.
    Object* findObject(const std::string& id) override {
        for (const auto& scope : currentScopes_)
            if (Object* o = scene_.findById(scope + id)) return o;
        return nullptr;
    }

    // Every error found while building or reading fields ends here. With rootFile_ "level.json", a
    // fault in the truck prefab starts "level.json: prefabs/truck.json: object ...", while one in
    // the scene itself names the file once.
    [[noreturn]] void fail(const std::string& file, const std::string& object,
                           const std::string& what) {
        // A prefab's line also names the file that placed it: that is the one being loaded.
        const std::string where =
            rootFile_.empty() || file == rootFile_ ? file : rootFile_ + ": " + file;
        throw SceneError(where + ": object " + quote(object) + ": " + what);
    }

    /// Builds one object entry (and its subtree) under `parent`.
    Object* build(const Json& e, Object* parent, const std::string& file,
                  const std::vector<std::string>& scopes, int depth) {
        // Picks the text that stands for this entry in errors: its name, else "#" and its id, else
        // its prefab, else "?". It is worked out before the entry is validated, so each step tests
        // the type before reading.
        const std::string label =
            e.is_object() && e.contains("name") && e["name"].is_string()
                ? e["name"].get<std::string>()
                : (e.is_object() && e.contains("id") && e["id"].is_string()
                       ? "#" + e["id"].get<std::string>()
                       : (e.is_object() && e.contains("prefab") && e["prefab"].is_string()
                              ? "prefab " + e["prefab"].get<std::string>()
                              : "?"));
        if (!e.is_object()) fail(file, label, "expected an object entry { ... }");
        // Counts the build calls now on the stack. The destructor lowers the count on every way
        // out, a throw included. A prefab instance takes two levels, one for its own entry and one
        // for the prefab's root.
        struct Nest {
            int& n;
            explicit Nest(int& c) : n(++c) {}
            ~Nest() { --n; }
        } nest(nesting_);
        if (nesting_ > kMaxNesting)
            fail(file, label,
                 "field 'children': expected objects nested at most " +
                     std::to_string(kMaxNesting) + " deep");
        if (scene_.objects().size() >= kMaxObjects)
            fail(file, label,
                 "expected at most " + std::to_string(kMaxObjects) +
                     " objects in a scene (a prefab that fans out too far?)");
        static const std::set<std::string> keys = {"id",         "name",     "tag",      "layer",
                                                   "active",     "position", "rotation", "scale",
                                                   "components", "children", "prefab",   "set"};
        for (auto& [k, v] : e.items())
            if (!keys.count(k))
                fail(file, label,
                     "field " + quote(k) +
                         ": unknown field (expected one of id, name, tag, layer, active, position, "
                         "rotation, scale, components, children, prefab, set)");

        std::string id;
        if (e.contains("id")) {
            if (!e["id"].is_string() || e["id"].get<std::string>().empty())
                fail(file, label, "field 'id': expected a non-empty string");
            id = e["id"].get<std::string>();
            // Uniqueness is per scope: "wheel" may occur in two instances with different ids, as
            // "a/wheel" and "b/wheel". Objects already in the scene before the load are compared
            // as well.
            if (scene_.findById(scopes.front() + id))
                fail(file, label,
                     "field 'id': expected a unique id, but " + quote(id) + " is used twice");
        }

        Object* o = nullptr;
        std::vector<std::string> innerScopes = scopes;
        if (e.contains("prefab")) {
            if (!e["prefab"].is_string())
                fail(file, label, "field 'prefab': expected a prefab name");
            if (depth >= kMaxPrefabDepth)
                fail(file, label,
                     "field 'prefab': prefabs nest too deeply (a prefab that contains itself?)");
            const std::string pname = e["prefab"].get<std::string>();
            const Json& doc = prefab_(pname, file, label);
            const std::string pfile = "prefabs/" + pname + ".json";
            const Json& objs = doc["objects"];
            if (objs.empty()) fail(pfile, pname, "expected at least one object (the root)");
            // Instance scope: ids of the prefab's objects live under "INSTANCE/".
            const std::string instanceId = id.empty() ? "~" + std::to_string(++anonymous_) : id;
            // The new scope goes to the front, as scopes.front() is the prefix given to new ids.
            // An instance "wheel" inside the instance "truck" gets "truck/wheel/", followed by
            // "truck/" and the scene's scope.
            innerScopes.insert(innerScopes.begin(), scopes.front() + instanceId + "/");
            // The first object takes the instance's place under parent, and the prefab's other
            // objects become its children. All of them are built with the inner scopes and the
            // prefab's file name for errors.
            o = build(objs[0], parent, pfile, innerScopes, depth + 1);
            for (size_t i = 1; i < objs.size(); ++i)
                build(objs[i], o, pfile, innerScopes, depth + 1);
            // Set after the prefab is built and in the outer scope, so the placing file refers to
            // the root by the instance's id, whatever id the prefab gave it.
            if (!id.empty()) scene_.setId(*o, scopes.front() + id);
        } else {
            o = scene_.createObject(e.contains("name") && e["name"].is_string()
                                        ? e["name"].get<std::string>()
                                        : "Object",
                                    parent);
            if (!id.empty()) scene_.setId(*o, scopes.front() + id);
        }
        // From here on the order matters for an instance: the prefab's objects are complete, so
        // these fields override the root's, and the component entries below are queued behind the
        // prefab's own. The later record is read later, so its value wins.
        applyObjectFields(*o, e, file, label);
        // On a prefab instance the entries patch the prefab's components; elsewhere each entry
        // is a component of its own (two colliders on one object are normal).
        if (e.contains("components"))
            addComponents(*o, e["components"], file, label, scopes, e.contains("prefab"));
        if (e.contains("set")) applySet(*o, e["set"], file, label, innerScopes);
        if (e.contains("children")) {
            if (!e["children"].is_array())
                fail(file, label, "field 'children': expected an array of objects");
            // Children written beside a prefab belong to the placing file: they get the outer
            // scopes, so their ids carry no instance prefix, and the same prefab depth.
            for (auto& c : e["children"]) build(c, o, file, scopes, depth);
        }
        return o;
    }

    // Writes only the keys that are present. That lets new objects, instance overrides and "set"
    // patches share it: a key left out keeps the value the object already has.
    void applyObjectFields(Object& o, const Json& e, const std::string& file,
                           const std::string& label) {
        auto vec3 = [&](const char* key, Vec3& out) {
            if (!e.contains(key)) return false;
            try {
                RefResolver& self = *this;
                FieldCodec<Vec3>::read(out, e[key], self);
            } catch (const FieldError& err) {
                fail(file, label, std::string("field ") + quote(key) + ": expected " + err.what());
            }
            return true;
        };
        if (e.contains("name")) {
            if (!e["name"].is_string()) fail(file, label, "field 'name': expected a string");
            o.name = e["name"].get<std::string>();
        }
        if (e.contains("tag")) {
            if (!e["tag"].is_string()) fail(file, label, "field 'tag': expected a string");
            o.tag = e["tag"].get<std::string>();
        }
        if (e.contains("layer")) {
            int layer = -1;
            if (!numberFits(e["layer"], layer) || layer < 0 || layer > 31)
                fail(file, label, "field 'layer': expected an integer from 0 to 31");
            o.layer = layer;
        }
        if (e.contains("active")) {
            if (!e["active"].is_boolean())
                fail(file, label, "field 'active': expected true or false");
            o.setActive(e["active"].get<bool>());
        }
        Vec3 v = o.localPosition;
        if (vec3("position", v)) o.setLocalPosition(v);
        Vec3 euler;
        if (vec3("rotation", euler)) o.setLocalRotation(eulerToQuat(euler));
        v = o.localScale;
        if (vec3("scale", v)) o.setLocalScale(v);
    }

    void addComponents(Object& o, const Json& list, const std::string& file,
                       const std::string& label, const std::vector<std::string>& scopes,
                       bool patch) {
        if (!list.is_array())
            fail(file, label, "field 'components': expected an array of components");
        // The k-th entry of a type patches the k-th component of that type the object had.
        const std::vector<Component*> before = [&] {
            // Taken before the loop adds anything, so a component created by this list is never
            // patched by a later entry of the same list.
            std::vector<Component*> v;
            for (auto& c : o.components()) v.push_back(c.get());
            return v;
        }();
        std::map<std::string, size_t> patched;
        for (auto& ce : list) {
            if (!ce.is_object() || !ce.contains("type") || !ce["type"].is_string())
                fail(file, label,
                     "field 'components': expected { \"type\": NAME, ... } for each component");
            const std::string type = ce["type"].get<std::string>();
            const TypeInfo* info = TypeRegistry::global().find(type);
            if (!info) fail(file, label, "component " + quote(type) + ": unknown component type");
            // Names are checked now, while the values wait for setFields, which relies on
            // findField succeeding. "type" and "enabled" are handled here and are not fields.
            for (auto& [k, v] : ce.items()) {
                if (k == "type" || k == "enabled") continue;
                if (!info->findField(k))
                    fail(file, label,
                         "component " + quote(type) + ": field " + quote(k) +
                             ": unknown field of " + type);
            }
            if (ce.contains("enabled") && !ce["enabled"].is_boolean())
                fail(file, label,
                     "component " + quote(type) + ": field 'enabled': expected true or false");
            Component* c = nullptr;
            if (patch) {
                // Say the root has two components of a type and the list holds three entries of
                // it. The first gets k = 0 and patches the first component; the second gets k = 1,
                // which one match lowers to 0, and patches the second; the third finds no match
                // and adds a component. Only components of the same type lower k.
                size_t k = patched[type]++;
                for (Component* b : before)
                    if (b->typeName() == type && k-- == 0) {
                        c = b;
                        break;
                    }
            }
            if (!c) c = o.addComponent(*info);
            if (ce.contains("enabled")) c->setEnabled(ce["enabled"].get<bool>());
            // The scopes decide where references in this entry are looked up. Patches beside
            // "prefab" carry the placing file's scopes, while those from "set" carry the inner
            // ones and look inside the instance first.
            pending_.push_back({c, &ce, file, label, scopes});
        }
    }

    // Patches objects inside an instance by local id. An object of a nested instance is reached
    // through its path: "wheel/hub" on the instance "truck" finds "truck/wheel/hub".
    void applySet(Object& root, const Json& set, const std::string& file, const std::string& label,
                  const std::vector<std::string>& innerScopes) {
        if (!set.is_object()) fail(file, label, "field 'set': expected { LOCAL_ID: { ... } }");
        for (auto& [localId, patch] : set.items()) {
            Object* target = scene_.findById(innerScopes.front() + localId);
            if (!target)
                fail(file, label,
                     "field 'set': expected an id inside the prefab, but " + quote(localId) +
                         " is not there");
            if (!patch.is_object())
                fail(file, label, "field 'set': " + quote(localId) + ": expected an object");
            // No "id", "prefab" or "children": a patch changes an existing object and cannot
            // rename it or add objects below it.
            static const std::set<std::string> keys = {
                "name", "tag", "layer", "active", "position", "rotation", "scale", "components"};
            for (auto& [k, v] : patch.items())
                if (!keys.count(k))
                    fail(file, label,
                         "field 'set': " + quote(localId) + ": field " + quote(k) +
                             ": unknown field");
            applyObjectFields(*target, patch, file, label + "/" + localId);
            if (patch.contains("components"))
                addComponents(*target, patch["components"], file, label + "/" + localId,
                              innerScopes, true);
        }
    }

    void setFields() {
        for (auto& p : pending_) {
            // findObject reads this member, so it has to be switched before any field of the entry
            // is read.
            currentScopes_ = p.scopes;
            const TypeInfo* info = p.component->type();
            for (auto& [k, v] : p.entry->items()) {
                if (k == "type" || k == "enabled") continue;
                const FieldInfo* f = info->findField(k);
                try {
                    // A FieldError states what was expected and is worded that way; any other
                    // exception is passed on with its own text. Both leave as a SceneError naming
                    // the component and field.
                    f->read(*p.component, v, *this);
                } catch (const FieldError& err) {
                    fail(p.file, p.object,
                         "component " + quote(info->name) + ": field " + quote(k) + ": expected " +
                             err.what());
                } catch (const std::exception& err) {
                    fail(p.file, p.object,
                         "component " + quote(info->name) + ": field " + quote(k) + ": " +
                             err.what());
                }
            }
        }
        checkRequired();
        pending_.clear();
    }

    /// Once every entry (prefab, then the instance's patches) has been read: a field the
    /// component cannot work without must hold something.
    void checkRequired() {
        std::set<const Component*> seen;
        for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
            // Walking backwards meets a component's last record first, so a component patched
            // several times is checked once, and the error names the file and object that touched
            // it last.
            if (!seen.insert(it->component).second) continue;  // the last entry names it
            const TypeInfo* type = it->component->type();
            for (const FieldInfo& f : type->fields) {
                // An empty string means the value is fine. This check also covers disabled
                // components, unlike the one for required fields further down.
                if (!f.check) continue;
                const std::string problem = f.check(*it->component);
                if (!problem.empty())
                    fail(it->file, it->object,
                         "component " + quote(type->name) + ": field " + quote(f.name) +
                             ": expected " + problem);
            }
            // Left disabled (a prefab's hitch on a truck without a trailer): it cannot run
            // until something enables it, and a link still empty then reads as empty.
            if (!it->component->enabled()) continue;
            const TypeInfo* info = it->component->type();
            for (const FieldInfo& f : info->fields) {
                if (!f.requiredButEmpty || !f.requiredButEmpty(*it->component)) continue;
                fail(it->file, it->object,
                     "component " + quote(info->name) + ": field " + quote(f.name) + ": expected " +
                         f.whatIsRequired + ", none given");
            }
        }
    }

    std::string rootFile_;

  private:
    Scene& scene_;
    std::function<const Json&(const std::string&, const std::string&, const std::string&)> prefab_;
    std::vector<PendingFields> pending_;
    std::vector<std::string> currentScopes_;
    // Numbers the instances without an id, giving the scopes "~1/", "~2/" and so on within one
    // Builder.
    int anonymous_ = 0;
    int nesting_ = 0;
};

}  // namespace

SceneLoader::SceneLoader(std::filesystem::path scenesDir) : dir_(std::move(scenesDir)) {}

Json SceneLoader::readJson(const std::filesystem::path& file) {
    // Opening a named pipe would wait for a writer for ever.
    std::error_code ec;
    // A missing file passes this test and is reported when the stream fails to open.
    if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec))
        throw SceneError(file.string() + ": cannot be read (not a regular file)");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneError(file.string() + ": cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    // Has to come before the parse, since the limit protects the code that recurses over the
    // parsed document.
    checkDepth(text, file.string());
    try {
        return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& e) {
        // Bad syntax, and numbers beyond any double (1e400), alike.
        throw SceneError(file.string() + ": not valid JSON (" + e.what() + ")");
    }
}

// Reads each prefab once and keeps it. Inserting into a std::map does not move its other elements,
// so the returned reference and the entry pointers held by a Builder survive further prefab reads,
// but not forgetPrefabs. A failed read is not kept and is tried again next time.
const Json& SceneLoader::prefab(const std::string& name, const std::string& fileLabel,
                                const std::string& objectName) {
    auto it = prefabs_.find(name);
    if (it != prefabs_.end()) return it->second;
    const auto path = dir_ / "prefabs" / (name + ".json");
    // A name containing '/' or ".." gets the same error as one without a file, and the disk is not
    // asked about it.
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find("..") != std::string::npos || !std::filesystem::exists(path))
        throw SceneError(fileLabel + ": object '" + objectName +
                         "': field 'prefab': expected the name of a prefab in prefabs/, but '" +
                         name + "' is not there");
    Json doc = readJson(path);
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        throw SceneError("prefabs/" + name + ".json: expected { \"objects\": [ ... ] }");
    return prefabs_.emplace(name, std::move(doc)).first->second;
}

void SceneLoader::gatherStrings(const Json& doc, std::vector<std::string_view>& out) {
    // Without recursion: a chain of prefabs placing one another adds up, however shallow each is.
    std::vector<const Json*> todo{&doc};
    // Ends the walk for prefabs that place each other in a circle, which the build refuses later
    // by depth.
    std::set<std::string> prefabsSeen;
    while (!todo.empty()) {
        const Json& j = *todo.back();
        todo.pop_back();
        if (j.is_string()) {
            // Only values are collected, not keys. The views point into the document or prefabs_,
            // and their order is not that of the file, since the list is worked from its end.
            out.push_back(j.get_ref<const std::string&>());
        } else if (j.is_array()) {
            for (const Json& e : j) todo.push_back(&e);
        } else if (j.is_object()) {
            for (const auto& [k, v] : j.items()) {
                todo.push_back(&v);
                // A placed prefab's strings too, once each; a prefab that is not there is left to
                // the build, which says so.
                if (k == "prefab" && v.is_string() &&
                    prefabsSeen.insert(v.get<std::string>()).second)
                    try {
                        todo.push_back(&prefab(v.get<std::string>(), "", ""));
                    } catch (const SceneError&) {
                    }
            }
        }
    }
}

void SceneLoader::load(Scene& scene, const std::filesystem::path& file) {
    load(scene, readJson(file), file.filename().string());
}

void SceneLoader::load(Scene& scene, const Json& doc, const std::string& fileLabel) {
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        throw SceneError(fileLabel + ": expected { \"objects\": [ ... ] }");
    // Runs before any object exists. Reading the strings also fills the prefab cache, so the build
    // finds those documents already parsed.
    if (beforeBuild) {
        std::vector<std::string_view> strings;
        gatherStrings(doc, strings);
        beforeBuild(strings);
    }
    for (auto& [k, v] : doc.items())
        if (k != "objects")
            throw SceneError(fileLabel + ": field '" + k +
                             "': unknown field (expected only 'objects')");
    Builder b(scene,
              [this](const std::string& n, const std::string& f,
                     const std::string& o) -> const Json& { return prefab(n, f, o); });
    b.rootFile_ = fileLabel;
    // The object count before the load tells abortBatch where this load's objects begin. The
    // exception is then thrown on, so the caller still learns the cause.
    const size_t first = scene.objects().size();
    scene.beginBatch();
    try {
        for (auto& e : doc["objects"]) b.build(e, nullptr, fileLabel, {""}, 0);
        b.setFields();
    } catch (...) {
        scene.abortBatch(first);
        throw;
    }
    scene.endBatch();
}

Object* SceneLoader::instantiatePrefab(Scene& scene, const std::string& name, const Vec3& position,
                                       const Quat& rotation, Object* parent) {
    // Goes through build as if a scene file held this one entry. It must live until setFields
    // returns. beforeBuild is not called on this path.
    Json entry = {{"prefab", name}};
    Builder b(scene,
              [this](const std::string& n, const std::string& f,
                     const std::string& o) -> const Json& { return prefab(n, f, o); });
    b.rootFile_ = "instantiate";
    const size_t first = scene.objects().size();
    scene.beginBatch();
    Object* o = nullptr;
    try {
        o = b.build(entry, parent, "instantiate", {""}, 0);
        b.setFields();
    } catch (...) {
        scene.abortBatch(first);
        throw;
    }
    // Replaces the position and rotation the prefab's root was given, once its fields are read but
    // before the batch ends.
    o->setPosition(position);
    o->setRotation(rotation);
    scene.endBatch();
    return o;
}

}  // namespace pf
