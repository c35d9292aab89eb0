#pragma once
// TEMPORARY stand-in with the render layer's declared interface (Material.h of branch `render`
// replaces this file).

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace pf {

class Material {
  public:
    std::string name;
    std::string shader = "Standard";
    Color color{1, 1, 1, 1};
    Color tintColor{0.5f, 0.5f, 0.5f, 0.5f};

    void setColor(const std::string& property, Color c) {
        if (property == "_Color") color = c;
        if (property == "_TintColor") tintColor = c;
    }
    Color getColor(const std::string& property) const {
        if (property == "_Color") return color;
        if (property == "_TintColor") return tintColor;
        return Color{};
    }
    std::string toString() const { return name + " (" + shader + ")"; }
};

template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static constexpr const char* kExpected = "a material name or an inline material, or null";
    static void read(std::shared_ptr<Material>& v, const Json& j, RefResolver&) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        v = std::make_shared<Material>();
        if (j.is_string()) {
            v->name = j.get<std::string>();
            return;
        }
        if (!j.is_object()) throw FieldError(kExpected);
        v->name = j.value("name", std::string());
        v->shader = j.value("shader", std::string("Standard"));
        if (j.contains("color")) readNumbers(j["color"], &v->color.r, j["color"].size(), kExpected);
    }
    static Json write(const std::shared_ptr<Material>& v, const RefResolver&) {
        return v ? Json(v->toString()) : Json(nullptr);
    }
};

}  // namespace pf
