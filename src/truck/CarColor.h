#pragma once
// Tints one material of a vehicle body every frame; the reference material picks which one by
// its text form ("<name> (<kind>)").

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {
class Material;
class MeshRenderer;
}  // namespace pf

class CarColor : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<CarColor>& t);
    pf::Color car_color;
    std::shared_ptr<pf::Material> car_main_color;
    pf::Ref<pf::MeshRenderer> car_renderer;  // found at start
    int mat_index = 0;

    void start() override;
    void update() override;

    /// Whether two materials' text forms, each followed by a blank, agree in their first 23
    /// characters.
    static bool sameMaterialText(const std::string& a, const std::string& b);
};
