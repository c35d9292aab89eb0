#pragma once
// TEMPORARY stand-in with the render layer's declared interface (MeshRenderer.h of branch `render`
// replaces this file).

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace pf {

class MeshRenderer : public Component {
  public:
    std::string mesh = "box";
    std::shared_ptr<Material> materialField;
    std::vector<std::shared_ptr<Material>> materialsField;

    Material& material() { return materialAt(0); }
    Material& materialAt(int index) {
        normalise();
        while (static_cast<int>(materialsField.size()) <= index)
            materialsField.push_back(std::make_shared<Material>());
        auto& slot = materialsField[static_cast<size_t>(index)];
        if (owned_.size() < materialsField.size()) owned_.resize(materialsField.size(), false);
        if (!owned_[static_cast<size_t>(index)]) {
            slot = std::make_shared<Material>(*slot);
            owned_[static_cast<size_t>(index)] = true;
        }
        return *slot;
    }
    std::shared_ptr<Material> sharedMaterial() const {
        auto all = sharedMaterials();
        return all.empty() ? nullptr : all[0];
    }
    std::vector<std::shared_ptr<Material>> sharedMaterials() const {
        if (!materialsField.empty()) return materialsField;
        if (materialField) return {materialField};
        return {};
    }
    int materialCount() const { return static_cast<int>(sharedMaterials().size()); }

  private:
    void normalise() {
        if (materialsField.empty() && materialField) materialsField.push_back(materialField);
    }
    std::vector<bool> owned_;
};

}  // namespace pf
