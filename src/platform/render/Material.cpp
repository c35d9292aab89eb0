/*
 * Reads materials from JSON, writes them back, and shares named ones through a cache. A material
 * field goes through the FieldCodec at the end: a string is looked up with Material::find, which
 * loads the asset once and keeps it, while an object is built on the spot by fromJson. Bad JSON
 * raises FieldError inside fromJson; find turns that into a log line and nullptr, and the codec
 * turns the nullptr back into a FieldError for the field.
 */
#include "platform/render/Material.h"

#include <map>

#include "platform/core/AssetPath.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneLoader.h"
#include "platform/render/TextureBridge.h"

namespace pf {

namespace {
std::map<std::string, std::shared_ptr<Material>>& cache() {
    static std::map<std::string, std::shared_ptr<Material>> c;
    return c;
}

Color readColor(const Json& j, const char* key) {
    Color c;
    // The codec's interface asks for an object resolver, but a colour refers to no object, so this
    // one finds nothing.
    struct None : RefResolver {
        Object* findObject(const std::string&) override { return nullptr; }
    } none;
    try {
        FieldCodec<Color>::read(c, j, none);
    } catch (const FieldError& e) {
        // Rethrown with the key in front, so that the message says which of the material's colours
        // was wrong.
        throw FieldError(std::string("material '") + key + "': " + e.what());
    }
    return c;
}

Vec2 readVec2(const Json& j, const char* key) {
    Vec2 v;
    try {
        // Writes both numbers through the pointer to x, which relies on y following it directly in
        // memory.
        readNumbers(j, &v.x, 2, "an array of 2 numbers");
    } catch (const FieldError& e) {
        throw FieldError(std::string("material '") + key + "': " + e.what());
    }
    return v;
}
}  // namespace

void Material::setColor(const std::string& property, Color c) {
    if (property == "_Color")
        color = c;
    else if (property == "_TintColor")
        tintColor = c;
    else
        Log::info("material " + name + " has no colour property " + property);
}

// An unknown property quietly gives a default Color, whereas setColor logs it.
Color Material::getColor(const std::string& property) const {
    if (property == "_Color") return color;
    if (property == "_TintColor") return tintColor;
    return Color{};
}

std::string Material::toString() const {
    return name + " (" + shader + ")";
}

std::shared_ptr<Material> Material::fromJson(const Json& j) {
    if (!j.is_object()) throw FieldError(FieldCodec<std::shared_ptr<Material>>::kExpected);
    auto m = std::make_shared<Material>();
    // Keys may be left out, and their fields then keep the defaults of a new Material. An unknown
    // key is an error, so a misspelt one is not silently ignored.
    for (auto& [key, v] : j.items()) {
        if (key == "name") {
            if (!v.is_string()) throw FieldError("material 'name': a string");
            m->name = v.get<std::string>();
        } else if (key == "shader") {
            if (!v.is_string()) throw FieldError("material 'shader': a string");
            m->shader = v.get<std::string>();
            // Checking after the assignment is harmless, since a throw discards the half-filled
            // material.
            if (m->shader != "lit" && m->shader != "unlit" && m->shader != "transparent" &&
                m->shader != "additive" && m->shader != "emissive" && m->shader != "striped")
                throw FieldError(
                    "material 'shader': one of \"lit\" \"unlit\" \"transparent\" "
                    "\"additive\" \"emissive\" \"striped\"");
        } else if (key == "color") {
            m->color = readColor(v, "color");
        } else if (key == "tintColor") {
            m->tintColor = readColor(v, "tintColor");
        } else if (key == "offset") {
            m->mainTextureOffset = readVec2(v, "offset");
        } else if (key == "scale") {
            m->mainTextureScale = readVec2(v, "scale");
        } else if (key == "texture") {
            // null means no texture, and it is also what toJson writes for a material without one.
            if (v.is_null()) continue;
            if (!v.is_string()) throw FieldError("material 'texture': a texture name or null");
            m->mainTexture = materialTexture(v.get<std::string>());
            if (!m->mainTexture)
                throw FieldError("material 'texture': a texture that exists in assets, not '" +
                                 v.get<std::string>() + "'");
        } else {
            throw FieldError("material: no key '" + key +
                             "' (name, shader, color, tintColor, texture, offset, scale)");
        }
    }
    return m;
}

Json Material::toJson() const {
    // The keys must stay the ones fromJson accepts, as it rejects any other.
    return {{"name", name},
            {"shader", shader},
            {"color", {color.r, color.g, color.b, color.a}},
            {"tintColor", {tintColor.r, tintColor.g, tintColor.b, tintColor.a}},
            {"texture", mainTexture ? Json(materialTextureName(*mainTexture)) : Json(nullptr)},
            {"offset", {mainTextureOffset.x, mainTextureOffset.y}},
            {"scale", {mainTextureScale.x, mainTextureScale.y}}};
}

// Callers asking for the same name share one instance, so a change made through one is seen by all
// of them until the cache is cleared.
std::shared_ptr<Material> Material::find(const std::string& name) {
    auto& c = cache();
    if (auto it = c.find(name); it != c.end()) return it->second;
    std::shared_ptr<Material> m;
    // Built in, so it needs no file, and an asset of the same name is not looked at.
    if (name == "Default") {
        m = std::make_shared<Material>();
        m->name = "Default";
    } else if (auto file = findAsset("materials", name, {".json"}); !file.empty()) {
        try {
            m = fromJson(SceneLoader::readJson(file));
            // A file may omit its name; the name it was asked for by is used instead.
            if (m->name.empty()) m->name = name;
        } catch (const std::exception& e) {
            Log::info(file.string() + ": " + e.what());
            return nullptr;
        }
    } else {
        Log::info("no material named '" + name + "'");
        return nullptr;
    }
    // Only successes are stored. A missing or broken material is looked up and logged again on
    // each request, so a corrected file is picked up without clearing the cache.
    c[name] = m;
    return m;
}

void Material::clearCache() {
    // Materials still held elsewhere live on through their shared pointers, but the next find
    // builds a new instance, separate from those.
    cache().clear();
}

void FieldCodec<std::shared_ptr<Material>>::read(std::shared_ptr<Material>& v, const Json& j,
                                                 RefResolver&) {
    if (j.is_null()) {
        v = nullptr;
    } else if (j.is_string()) {
        v = Material::find(j.get<std::string>());
        if (!v)
            throw FieldError("a material that exists (assets/materials), not '" +
                             j.get<std::string>() + "'");
    } else if (j.is_object()) {
        // An inline object gets an instance of its own, outside the cache, even if its name
        // matches a cached material.
        v = Material::fromJson(j);
    } else {
        throw FieldError(kExpected);
    }
}

Json FieldCodec<std::shared_ptr<Material>>::write(const std::shared_ptr<Material>& v,
                                                  const RefResolver&) {
    // Written out in full even if it was read by name, so reading it back gives a separate
    // material rather than the shared one.
    return v ? v->toJson() : Json(nullptr);
}

}  // namespace pf
