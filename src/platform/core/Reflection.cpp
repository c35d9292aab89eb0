/*
 * Holds the registry of component classes, the table of process-wide values and the shared JSON
 * readers behind the field codecs. Classes are indexed by name and by C++ type, both leading to
 * the same TypeInfo. The readers check the JSON's shape and throw FieldError with the expected
 * form, which callers such as the array codec extend with the item's position.
 */
#include "platform/core/Reflection.h"

#include "platform/core/Object.h"

namespace pf {

std::string RefResolver::refTo(const Object* o) const {
    if (!o) return "";
    return o->id().empty() ? o->path() : "#" + o->id();
}

const FieldInfo* TypeInfo::findField(const std::string& field) const {
    for (auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::findMethod(const std::string& method) const {
    for (auto& m : methods)
        if (m.name == method) return &m;
    return nullptr;
}

TypeRegistry& TypeRegistry::global() {
    static TypeRegistry r;
    return r;
}

// Registering a name again reuses its TypeInfo, so pointers handed out earlier stay valid. byName_
// owns the entry; byType_ only points at it.
TypeInfo& TypeRegistry::slot(const std::string& name, std::type_index type) {
    auto& p = byName_[name];
    if (!p) {
        p = std::make_unique<TypeInfo>();
        p->name = name;
    }
    p->type = type;
    byType_[type] = p.get();
    return *p;
}

const TypeInfo* TypeRegistry::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [n, _] : byName_) out.push_back(n);
    return out;
}

namespace {
struct StaticEntry {
    std::function<Json()> read;
    std::function<void()> reset;
};
std::map<std::string, StaticEntry>& staticsTable() {
    static std::map<std::string, StaticEntry> t;
    return t;
}
}  // namespace

void Statics::add(const std::string& name, std::function<Json()> read,
                  std::function<void()> reset) {
    staticsTable()[name] = {std::move(read), std::move(reset)};
}

Json Statics::dump() {
    Json j = Json::object();
    for (auto& [n, e] : staticsTable()) j[n] = e.read();
    return j;
}

void Statics::resetAll() {
    // Entries added without a reset function are skipped, since calling an empty std::function
    // throws.
    for (auto& [n, e] : staticsTable())
        if (e.reset) e.reset();
}

// The caller must pass the first of n floats that lie in a row, as the codecs do with the address
// of a vector's x.
void readNumbers(const Json& j, float* out, size_t n, const char* expected) {
    if (!j.is_array() || j.size() != n) throw FieldError(expected);
    for (size_t i = 0; i < n; ++i)
        if (!numberFits(j[i], out[i])) throw FieldError(expected);
}

void FieldCodec<Color>::read(Color& v, const Json& j, RefResolver&) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) throw FieldError(kExpected);
    // Three numbers leave alpha at 1. The field is assigned only after the whole array has been
    // read, so a bad number leaves it unchanged.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i)
        if (!numberFits(j[i], c[i])) throw FieldError(kExpected);
    v = {c[0], c[1], c[2], c[3]};
}

ParsedRef parseRef(const Json& j, const char* expected) {
    if (!j.is_string()) throw FieldError(expected);
    const std::string s = j.get<std::string>();
    if (s.size() < 2 || s[0] != '#') throw FieldError(expected);
    ParsedRef r;
    const auto colon = s.find(':');
    // "#7:Lamp" has its colon at index 2, so one character is taken after "#", giving id "7" and
    // type "Lamp". "#:Lamp" yields an empty id and is refused below.
    r.id = s.substr(1, colon == std::string::npos ? std::string::npos : colon - 1);
    if (colon != std::string::npos) r.type = s.substr(colon + 1);
    if (r.id.empty()) throw FieldError(expected);
    return r;
}

Object* resolveObject(const Json& j, RefResolver& r, const char* expected) {
    ParsedRef ref = parseRef(j, expected);
    Object* o = r.findObject(ref.id);
    if (!o)
        throw FieldError("a reference to an existing object, but \"#" + ref.id +
                         "\" is not in the scene");
    return o;
}

}  // namespace pf
