#pragma once
// A surface look: main colour, tint, main texture with offset and tiling, and a kind (the shader).
//
// Renderers that name the same material share one instance; MeshRenderer::material() gives a
// renderer its own copy the first time it is asked, so changing it leaves the others alone.
//
// Kinds: "lit" (lit by the sun and ambient light, casts and receives shadows), "unlit"
// (colour and texture as they are), "transparent" (lit, alpha blended), "additive" (unlit, added
// to what is behind), "emissive" (unlit and opaque, a lamp: its brightness follows the tint's
// alpha, times tintColor.a * 2, so 0.5 shows the colour as it is and 1 twice as bright),
// "striped" (lit, painted as a barrier is: slanting bands half a metre wide of the colour and a
// contrasting one, white beside a dark colour and near-black beside a light one, along the
// object's longer horizontal side, so a fence of any length draws with the others). For
// every kind the drawn colour is
//     color * texture * (tintColor * 2)
// so the default tint (0.5 grey) leaves colour and texture as they are.
//
// In scene files a material is either a name (assets/materials/NAME.json, or one of the built-in
// names below) or an inline object:
//     { "name": "TruckBody", "shader": "lit", "color": [1, 0.2, 0.1],
//       "tintColor": [0.5, 0.5, 0.5, 0.5], "texture": "road", "offset": [0, 0], "scale": [1, 4] }
// A material file holds the same object. Built-in names: "Default" (white Standard).

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace pf {

struct Texture;  // platform/ui/Resources.h

class Material {
  public:
    std::string name;                         // e.g. "TruckBody"
    std::string shader = "lit";               // the kind
    Color color{1, 1, 1, 1};                  // "_Color"
    Color tintColor{0.5f, 0.5f, 0.5f, 0.5f};  // "_TintColor"
    std::shared_ptr<Texture> mainTexture;
    Vec2 mainTextureOffset{0, 0}, mainTextureScale{1, 1};

    /// "_Color" or "_TintColor"; any other property name is ignored (one log line).
    void setColor(const std::string& property, Color c);
    /// "_Color" or "_TintColor"; any other name gives white.
    Color getColor(const std::string& property) const;
    /// "<name> (<kind>)", the text form compared when materials are matched by text.
    std::string toString() const;

    bool lit() const { return shader == "lit" || shader == "transparent" || shader == "striped"; }
    bool blended() const { return shader == "transparent" || shader == "additive"; }
    bool additive() const { return shader == "additive"; }

    /// A shared material by name: assets/materials/NAME.json (loaded once) or a built-in name.
    /// nullptr and one log line when there is none.
    static std::shared_ptr<Material> find(const std::string& name);
    /// Reads the inline form; throws FieldError naming what was expected.
    static std::shared_ptr<Material> fromJson(const Json& j);
    Json toJson() const;
    /// Forgets the loaded material files (tests).
    static void clearCache();
};

template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static constexpr const char* kExpected =
        "a material name (assets/materials) or an inline material object, or null";
    static void read(std::shared_ptr<Material>& v, const Json& j, RefResolver&);
    static Json write(const std::shared_ptr<Material>& v, const RefResolver&);
};

}  // namespace pf
