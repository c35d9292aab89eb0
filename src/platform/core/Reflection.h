#pragma once
// Component classes and their designer-set fields, registered by name so that scene files can set
// them and the headless dump can print them. Each class describes itself beside its members:
//
//   // k_LevelManager.h
//   static void fields(pf::TypeBuilder<k_LevelManager>& t);
//   // k_LevelManager.cpp
//   void k_LevelManager::fields(pf::TypeBuilder<k_LevelManager>& t) {
//       PF_FIELD(t, time);        // scene name = member name
//       PF_FIELD(t, GUIResults);
//       PF_STATIC(t, gameEnded);  // a process-wide value: dumped, and reset for every new engine
//   }
//
// and its subsystem lists it once: `registry.add<k_LevelManager>("k_LevelManager");`.
//
// A field's C++ type picks its codec (FieldCodec<T>): numbers, bools, strings, vectors, colours,
// rectangles, enums (with EnumNames<E>), object and component references ("#id", "#id:Type"),
// std::vector of those, and resources (their codecs live beside the resource types).

#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <typeindex>
#include <utility>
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

/// Names of an enumeration's values, in order of their integer values; specialise per enum with
/// PF_ENUM_NAMES, which checks at compile time that there is one name per value.
template <class E>
struct EnumNames;  // static constexpr const char* names[] = {...};

/// PF_ENUM_NAMES(Boton, last, "repetir", "siguiente", ...): LAST is the enum's last value.
#define PF_ENUM_NAMES(E, LAST, ...)                                                         \
    template <>                                                                             \
    struct pf::EnumNames<E> {                                                               \
        static constexpr const char* names[] = {__VA_ARGS__};                               \
        static_assert(std::size(names) == static_cast<std::size_t>(E::LAST) + 1,            \
                      "the name list of " #E " must have one name for each of its values"); \
    }

/// A class registered the same field name twice: a programming error, reported at start-up.
class RegistrationError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

struct FieldInfo {
    std::string name;
    std::string expected;  // "a number", "an object reference", ...
    std::function<void(Component&, const Json&, RefResolver&)> read;
    std::function<Json(const Component&, const RefResolver&)> write;
    /// Set for a field the component cannot work without: true while it holds nothing. The
    /// loader refuses a file that leaves such a field empty.
    std::function<bool(const Component&)> requiredButEmpty;
    std::string whatIsRequired;  // "a component reference", "a non-empty array", ...
    /// Checked once every field of the file is set: "" when the value is fine, else what was
    /// expected (a mesh name the renderer knows, a clip the component has).
    std::function<std::string(const Component&)> check;
};

/// A method that scene events may call (see SceneEvent.h). `bind` checks the arguments written
/// in the scene file and returns the call, ready to run on a component of the class. The call
/// returns what a guard (a method returning bool) returns, true for any other method.
struct MethodInfo {
    std::string name;
    std::vector<std::string> params;  // what each argument must be ("true or false", ...)
    std::function<std::function<bool(Component&)>(const Json& args, RefResolver&)> bind;
};

struct TypeInfo {
    std::string name;
    std::type_index type{typeid(void)};
    std::function<std::unique_ptr<Component>()> create;
    uint32_t hooks = kHookAll;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    const FieldInfo* findField(const std::string& field) const;
    const MethodInfo* findMethod(const std::string& method) const;
};

template <class T>
class TypeBuilder {
  public:
    using Type = T;
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}
    template <class V>
    TypeBuilder& field(const std::string& name, V T::*member) {
        for (auto& f : info_.fields)
            if (f.name == name)
                throw RegistrationError(info_.name + ": field '" + name + "' registered twice");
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
    /// A process-wide value, dumped as "Type.name" and set back to its value at registration
    /// whenever a new engine starts (so one test run cannot leak into the next).
    template <class V>
    TypeBuilder& staticValue(const std::string& name, V* value) {
        return staticValue(name, value, [value] { return Json(*value); });
    }
    template <class V>
    TypeBuilder& staticValue(const std::string& name, V* value, std::function<Json()> dump) {
        addStatic(info_.name + "." + name, std::move(dump),
                  [value, initial = *value] { *value = initial; });
        return *this;
    }
    /// A method that a scene event may call; its arguments are plain values (numbers, bools,
    /// strings, enums), checked against the scene file at load.
    template <class... A>
    TypeBuilder& method(const std::string& name, void (T::*fn)(A...)) {
        addMethod(name, fn, std::index_sequence_for<A...>{});
        return *this;
    }
    /// A guard: when it returns false, the event's later calls are not made.
    template <class... A>
    TypeBuilder& method(const std::string& name, bool (T::*fn)(A...)) {
        addMethod(name, fn, std::index_sequence_for<A...>{});
        return *this;
    }
    const std::string& typeName() const { return info_.name; }

    /// Limits the numeric field registered last to lo .. hi (sizes that would exhaust memory).
    template <class V>
    TypeBuilder& range(V T::*member, V lo, V hi) {
        const std::string what = "a value from " + std::to_string(lo) + " to " + std::to_string(hi);
        return check([member, lo, hi, what](const T& c) -> std::string {
            const V v = c.*member;
            return v >= lo && v <= hi ? "" : what + ", not " + std::to_string(v);
        });
    }

    /// Adds a load-time check to the field registered last: `problem(component)` returns "" when
    /// the value is fine, else what was expected.
    template <class F>
    TypeBuilder& check(F problem) {
        info_.fields.back().check = [problem](const Component& c) -> std::string {
            return problem(static_cast<const T&>(c));
        };
        return *this;
    }

    /// Marks the field registered last as one the component cannot work without (a link it
    /// uses unchecked, a table it indexes): `PF_REQUIRED(t, FrontLeftWheel)`.
    template <class V>
    TypeBuilder& required(V T::*member) {
        FieldInfo& f = info_.fields.back();
        f.whatIsRequired = FieldCodec<V>::kMissing;
        f.requiredButEmpty = [member](const Component& c) {
            return FieldCodec<V>::empty(static_cast<const T&>(c).*member);
        };
        return *this;
    }

  private:
    template <class R, class... A, size_t... I>
    void addMethod(const std::string& name, R (T::*fn)(A...), std::index_sequence<I...>);
    static void addStatic(const std::string& name, std::function<Json()> dump,
                          std::function<void()> reset);
    TypeInfo& info_;
};

/// PF_FIELD(t, time) registers member `time` under the scene name "time".
#define PF_FIELD(builder, member) \
    (builder).field(#member, &std::remove_reference_t<decltype(builder)>::Type::member)
/// PF_REQUIRED(t, FrontLeftWheel): PF_FIELD, and a file that leaves it empty is refused.
#define PF_REQUIRED(builder, member) \
    PF_FIELD(builder, member).required(&std::remove_reference_t<decltype(builder)>::Type::member)
/// PF_RANGE(t, resolution, 2, 1025): PF_FIELD, limited to 2 .. 1025.
#define PF_RANGE(builder, member, lo, hi) \
    PF_FIELD(builder, member)             \
        .range(&std::remove_reference_t<decltype(builder)>::Type::member, lo, hi)
/// PF_METHOD(t, ClickFace) lets scene events call the member function `ClickFace` (returning
/// void, or bool for a guard).
#define PF_METHOD(builder, member) \
    (builder).method(#member, &std::remove_reference_t<decltype(builder)>::Type::member)
/// PF_STATIC(t, gameEnded) registers the static member `gameEnded` as "Type.gameEnded".
#define PF_STATIC(builder, member) \
    (builder).staticValue(#member, &std::remove_reference_t<decltype(builder)>::Type::member)

class TypeRegistry {
  public:
    /// The process-wide registry that scene files and the dump use.
    static TypeRegistry& global();

    template <class T>
    TypeBuilder<T> add(const std::string& name) {
        TypeInfo& info = slot(name, typeid(T));
        info.create = [] { return std::unique_ptr<Component>(new T()); };
        info.hooks = hookBitsOf<T>();
        info.fields.clear();  // registering a class again describes it afresh
        info.methods.clear();
        TypeBuilder<T> b(info);
        if constexpr (requires(TypeBuilder<T> & t) { T::fields(t); }) T::fields(b);
        return b;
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
    static void add(const std::string& name, std::function<Json()> read,
                    std::function<void()> reset = {});
    static Json dump();
    /// Every value back to its registered default; a new engine calls this.
    static void resetAll();
};

template <class T>
void TypeBuilder<T>::addStatic(const std::string& name, std::function<Json()> dump,
                               std::function<void()> reset) {
    Statics::add(name, std::move(dump), std::move(reset));
}

template <class T>
template <class R, class... A, size_t... I>
void TypeBuilder<T>::addMethod(const std::string& name, R (T::*fn)(A...),
                               std::index_sequence<I...>) {
    static_assert(((!std::is_pointer_v<std::decay_t<A>>)&&...),
                  "scene events pass plain values, never pointers that could dangle");
    for (auto& m : info_.methods)
        if (m.name == name)
            throw RegistrationError(info_.name + ": method '" + name + "' registered twice");
    MethodInfo m;
    m.name = name;
    m.params = {FieldCodec<std::decay_t<A>>::kExpected...};
    m.bind = [fn, count = sizeof...(A)](const Json& args,
                                        RefResolver& r) -> std::function<bool(Component&)> {
        if (!args.is_array() || args.size() != count)
            throw FieldError("'args' with " + std::to_string(count) + " value" +
                             (count == 1 ? "" : "s"));
        std::tuple<std::decay_t<A>...> values;
        auto readOne = [&](auto& v, size_t i) {
            try {
                FieldCodec<std::decay_t<decltype(v)>>::read(v, args[i], r);
            } catch (const FieldError& e) {
                throw FieldError("argument " + std::to_string(i + 1) + " as " + e.what());
            }
        };
        (readOne(std::get<I>(values), I), ...);
        (void)readOne;
        return [fn, values](Component& c) -> bool {
            return std::apply(
                [&](const auto&... v) -> bool {
                    if constexpr (std::is_same_v<R, bool>) {
                        return (static_cast<T&>(c).*fn)(v...);
                    } else {
                        (static_cast<T&>(c).*fn)(v...);
                        return true;
                    }
                },
                values);
        };
    };
    info_.methods.push_back(std::move(m));
}

// --- Codecs
// ---------------------------------------------------------------------------------------

/// The value of a JSON number as a T, or false when it is not a number T can hold exactly (an
/// integer out of T's range, a fraction for an integer, a float beyond the float range).
template <class T>
bool numberFits(const Json& j, T& out) {
    if (!j.is_number()) return false;
    if constexpr (std::is_integral_v<T>) {
        using L = std::numeric_limits<T>;
        if (j.is_number_unsigned()) {
            const auto u = j.get<unsigned long long>();
            if (u > static_cast<unsigned long long>(L::max())) return false;
            out = static_cast<T>(u);
            return true;
        }
        if (j.is_number_integer()) {
            const auto i = j.get<long long>();
            if constexpr (std::is_unsigned_v<T>) {
                if (i < 0 || static_cast<unsigned long long>(i) > L::max()) return false;
            } else {
                if (i < static_cast<long long>(L::min()) || i > static_cast<long long>(L::max()))
                    return false;
            }
            out = static_cast<T>(i);
            return true;
        }
        // 3.0 is accepted for an integer; 3.5 is not, nor 3e9 for a 32-bit one.
        const double d = j.get<double>();
        if (!(d >= static_cast<double>(L::min()) && d <= static_cast<double>(L::max())) ||
            d != std::trunc(d))
            return false;
        out = static_cast<T>(d);
        return true;
    } else {
        const double d = j.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            return false;
        out = static_cast<T>(d);
        return true;
    }
}

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr const char* kExpected = std::is_integral_v<T> ? "an integer" : "a number";
    static void read(T& v, const Json& j, RefResolver&) {
        T out{};
        if (!numberFits(j, out)) throw FieldError(expected());
        v = out;
    }
    static Json write(const T& v, const RefResolver&) { return v; }
    static std::string expected() {
        if constexpr (std::is_integral_v<T>)
            return "an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                   std::to_string(std::numeric_limits<T>::max());
        else
            return "a number within the range of a float";
    }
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

/// The first component of type C (or of the named type) on `o`; throws FieldError when none.
template <class C>
C* componentOn(Object& o, const ParsedRef& ref) {
    for (auto& c : o.components()) {
        auto* t = dynamic_cast<C*>(c.get());
        if (t && (ref.type.empty() || c->typeName() == ref.type)) return t;
    }
    throw FieldError(std::string("a component of the right type on \"#") + ref.id + "\"");
}

// Links are handles (Ref.h): a destroyed target reads as empty, and the dump writes null for it.
template <>
struct FieldCodec<Ref<Object>> {
    static constexpr const char* kExpected = "an object reference \"#id\" or null";
    static constexpr const char* kMissing = "an object reference";
    static void read(Ref<Object>& v, const Json& j, RefResolver& r) {
        v = j.is_null() ? nullptr : resolveObject(j, r, kExpected);
    }
    static Json write(const Ref<Object>& v, const RefResolver& r) {
        Object* o = v.get();
        return o ? Json(r.refTo(o)) : Json(nullptr);
    }
    static bool empty(const Ref<Object>& v) { return !v; }
};

template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static constexpr const char* kExpected =
        "a component reference \"#id\" or \"#id:Type\", or null";
    static constexpr const char* kMissing = "a component reference";
    static void read(Ref<C>& v, const Json& j, RefResolver& r) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        ParsedRef ref = parseRef(j, kExpected);
        v = componentOn<C>(*resolveObject(j, r, kExpected), ref);
    }
    static Json write(const Ref<C>& v, const RefResolver& r) {
        C* c = v.get();
        if (!c) return nullptr;
        return r.refTo(&c->object()) + ":" + c->typeName();
    }
    static bool empty(const Ref<C>& v) { return !v; }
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
    static constexpr const char* kMissing = "a non-empty array";
    static bool empty(const std::vector<V>& v) { return v.empty(); }
};

}  // namespace pf
