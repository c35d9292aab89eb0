#include "truck/CarColor.h"

#include "platform/core/Reflection.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

bool CarColor::sameMaterialText(const std::string& a, const std::string& b) {
    // A text shorter than 23 characters can only agree with the same short text; comparing past
    // its end would read nothing that exists.
    return (a + " ").substr(0, 23) == (b + " ").substr(0, 23);
}

void CarColor::start() {
    car_renderer = getComponent<pf::MeshRenderer>();
    if (!car_renderer || !car_main_color) return;
    const std::string ref = car_main_color->toString();
    const auto materials = car_renderer->commonMaterials();
    for (size_t i = 0; i < materials.size(); ++i)
        if (materials[i] && sameMaterialText(ref, materials[i]->toString()))
            mat_index = static_cast<int>(i);
}

void CarColor::update() {
    if (car_renderer) car_renderer->materialAt(mat_index).setColor("_Color", car_color);
}

void CarColor::fields(pf::TypeBuilder<CarColor>& t) {
    PF_FIELD(t, car_color);
    PF_FIELD(t, car_main_color);
    PF_FIELD(t, car_renderer);
    PF_FIELD(t, mat_index);
}
