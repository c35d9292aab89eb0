#pragma once
// Component classes and their designer-set fields, registered by name so that scene files can set
// them and the headless dump can print them.
//
//   registry.add<k_LevelManager>("k_LevelManager")
//       .field("time", &k_LevelManager::time)
//       .field("GUIResults", &k_LevelManager::GUIResults);
//
// A field's C++ type picks its codec (FieldCodec<T>): numbers, bools, strings, vectors, colours,
// rectangles, enums (with EnumNames<E>), object and component references ("#id", "#id:Type"),
// std::vector of those, and resources (their codecs live beside the resource types).

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {

using Json = nlohmann::json;

/// A value in a scene file does not fit its field; `what()` says what was expected.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Resolves references while fields are read, and names objects while fields are written.
class RefResolver {
public:
    virtual ~RefResolver() = default;
    /// The object with this id (without "#"), or nullptr.
    virtual Object* findObject(const std::string& id) = 0;
    /// How a reference to `o` is written ("#id", or its path when it has no id).
    virtual std::string refTo(const Object* o) const;
};

template <class T, class Enable = void>
struct FieldCodec;  // read(T&, const Json&, RefResolver&), write(const T&) -> Json, kExpected

/// Names of an enumeration's values, in order of their integer values; specialise per enum.
template <class E>
struct EnumNames;  // static constexpr const char* names[] = {...};

struct FieldInfo {
    std::string name;
    std::string expected;  // "a number", "an object reference", ...
    std::function<void(Component&, const Json&, RefResolver&)> read;
    std::function<Json(const Component&, const RefResolver&)> write;
};

struct TypeInfo {
    std::string name;
    std::type_index type{typeid(void)};
    std::function<std::unique_ptr<Component>()> create;
    uint32_t hooks = kHookAll;
    std::vector<FieldInfo> fields;
    const FieldInfo* findField(const std::string& field) const;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}
    template <class V>
    TypeBuilder& field(const std::string& name, V T::*member) {
        for (auto& f : info_.fields)
            if (f.name == name) return *this;  // registering twice is harmless
        FieldInfo f;
        f.name = name;
        f.expected = FieldCodec<V>::kExpected;
        f.read = [member](Component& c, const Json& j, RefResolver& r) {
            FieldCodec<V>::read(static_cast<T&>(c).*member, j, r);
        };
        f.write = [member](const Component& c, const RefResolver& r) {
            return FieldCodec<V>::write(static_cast<const T&>(c).*member, r);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

private:
    TypeInfo& info_;
};

class TypeRegistry {
public:
    /// The process-wide registry that scene files and the dump use.
    static TypeRegistry& global();

    template <class T>
    TypeBuilder<T> add(const std::string& name) {
        TypeInfo& info = slot(name, typeid(T));
        info.create = [] { return std::unique_ptr<Component>(new T()); };
        info.hooks = hookBitsOf<T>();
        return TypeBuilder<T>(info);
    }
    const TypeInfo* find(const std::string& name) const;
    const TypeInfo* find(std::type_index type) const;
    std::vector<std::string> names() const;

private:
    TypeInfo& slot(const std::string& name, std::type_index type);
    std::map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
};

/// Process-wide values ("k_LevelManager.gameEnded") printed in the dump's "statics".
class Statics {
public:
    static void add(const std::string& name, std::function<Json()> read);
    static Json dump();
};

// --- Codecs ---------------------------------------------------------------------------------------

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr const char* kExpected = std::is_integral_v<T> ? "an integer" : "a number";
    static void read(T& v, const Json& j, RefResolver&) {
        if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) {
                // 3.0 is accepted for an integer; 3.5 is not.
                if (j.is_number_float() && j.get<double>() == static_cast<double>(
                                                                   static_cast<long long>(j.get<double>()))) {
                    v = static_cast<T>(j.get<double>());
                    return;
                }
                throw FieldError(kExpected);
            }
        } else if (!j.is_number()) {
            throw FieldError(kExpected);
        }
        v = j.get<T>();
    }
    static Json write(const T& v, const RefResolver&) { return v; }
};

template <>
struct FieldCodec<bool> {
    static constexpr const char* kExpected = "true or false";
    static void read(bool& v, const Json& j, RefResolver&) {
        if (!j.is_boolean()) throw FieldError(kExpected);
        v = j.get<bool>();
    }
    static Json write(const bool& v, const RefResolver&) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static constexpr const char* kExpected = "a string";
    static void read(std::string& v, const Json& j, RefResolver&) {
        if (!j.is_string()) throw FieldError(kExpected);
        v = j.get<std::string>();
    }
    static Json write(const std::string& v, const RefResolver&) { return v; }
};

/// Reads an array of exactly n numbers into out.
void readNumbers(const Json& j, float* out, size_t n, const char* expected);

template <>
struct FieldCodec<Vec2> {
    static constexpr const char* kExpected = "an array of 2 numbers";
    static void read(Vec2& v, const Json& j, RefResolver&) { readNumbers(j, &v.x, 2, kExpected); }
    static Json write(const Vec2& v, const RefResolver&) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vec3> {
    static constexpr const char* kExpected = "an array of 3 numbers";
    static void read(Vec3& v, const Json& j, RefResolver&) { readNumbers(j, &v.x, 3, kExpected); }
    static Json write(const Vec3& v, const RefResolver&) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Color> {
    static constexpr const char* kExpected = "an array of 3 or 4 numbers (r, g, b[, a])";
    static void read(Color& v, const Json& j, RefResolver&);
    static Json write(const Color& v, const RefResolver&) {
        return Json::array({v.r, v.g, v.b, v.a});
    }
};
template <>
struct FieldCodec<Rect> {
    static constexpr const char* kExpected = "an array of 4 numbers (x, y, width, height)";
    static void read(Rect& v, const Json& j, RefResolver&) { readNumbers(j, &v.x, 4, kExpected); }
    static Json write(const Rect& v, const RefResolver&) {
        return Json::array({v.x, v.y, v.width, v.height});
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr const char* kExpected = "one of the enumeration's names";
    static void read(E& v, const Json& j, RefResolver&) {
        if (!j.is_string()) throw FieldError(expectedNames());
        const std::string s = j.get<std::string>();
        int i = 0;
        for (const char* n : EnumNames<E>::names) {
            if (s == n) {
                v = static_cast<E>(i);
                return;
            }
            ++i;
        }
        throw FieldError(expectedNames());
    }
    static Json write(const E& v, const RefResolver&) {
        int i = static_cast<int>(v), k = 0;
        for (const char* n : EnumNames<E>::names)
            if (k++ == i) return n;
        return i;
    }
    static std::string expectedNames() {
        std::string s = "one of";
        for (const char* n : EnumNames<E>::names) s += std::string(" \"") + n + "\"";
        return s;
    }
};

/// Parses "#id" or "#id:Type"; throws FieldError when the text is not a reference.
struct ParsedRef {
    std::string id, type;
};
ParsedRef parseRef(const Json& j, const char* expected);
Object* resolveObject(const Json& j, RefResolver& r, const char* expected);

template <>
struct FieldCodec<Object*> {
    static constexpr const char* kExpected = "an object reference \"#id\" or null";
    static void read(Object*& v, const Json& j, RefResolver& r) {
        v = j.is_null() ? nullptr : resolveObject(j, r, kExpected);
    }
    static Json write(Object* const& v, const RefResolver& r) {
        return v ? Json(r.refTo(v)) : Json(nullptr);
    }
};

template <class C>
struct FieldCodec<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static constexpr const char* kExpected = "a component reference \"#id\" or \"#id:Type\", or null";
    static void read(C*& v, const Json& j, RefResolver& r) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        ParsedRef ref = parseRef(j, kExpected);
        Object* o = resolveObject(j, r, kExpected);
        v = nullptr;
        for (auto& c : o->components()) {
            auto* t = dynamic_cast<C*>(c.get());
            if (t && (ref.type.empty() || c->typeName() == ref.type)) {
                v = t;
                break;
            }
        }
        if (!v) throw FieldError(std::string("a component of the right type on \"#") + ref.id + "\"");
    }
    static Json write(C* const& v, const RefResolver& r) {
        if (!v) return nullptr;
        return r.refTo(&v->object()) + ":" + v->typeName();
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static constexpr const char* kExpected = "an array";
    static void read(std::vector<V>& v, const Json& j, RefResolver& r) {
        if (!j.is_array()) throw FieldError(std::string("an array of ") + FieldCodec<V>::kExpected);
        std::vector<V> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<V>::read(out[i], j[i], r);
            } catch (const FieldError& e) {
                throw FieldError("item " + std::to_string(i) + ": " + e.what());
            }
        }
        v = std::move(out);
    }
    static Json write(const std::vector<V>& v, const RefResolver& r) {
        Json a = Json::array();
        for (const auto& x : v) a.push_back(FieldCodec<V>::write(x, r));
        return a;
    }
};

}  // namespace pf
