/*
 * Holds a renderer's material slots and finds the mesh it draws. Materials start out shared, and
 * materialAt swaps a slot's shared one for a private copy before handing it out for changes.
 * owned_ records which slots hold such copies, and slot 0 is mirrored in materialField.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Reflection.h"
#include "platform/render/Mesh.h"

namespace pf {

// Moves a lone "material" into slot 0, so the methods that write need to handle only the list.
void MeshRenderer::normalise() {
    if (materialsField.empty() && materialField) materialsField.push_back(materialField);
    if (owned_.size() < materialsField.size()) owned_.resize(materialsField.size(), false);
}

Material& MeshRenderer::materialAt(int index) {
    normalise();
    const size_t i = static_cast<size_t>(index < 0 ? 0 : index);
    if (materialsField.size() <= i) {
        materialsField.resize(i + 1);
        owned_.resize(i + 1, false);
    }
    // Copies once per slot; later calls return the same copy, so earlier changes last. An empty
    // slot starts from a copy of "Default".
    if (!owned_[i] || !materialsField[i]) {
        auto shared = materialsField[i] ? materialsField[i] : Material::find("Default");
        materialsField[i] = std::make_shared<Material>(*shared);
        owned_[i] = true;
    }
    if (i == 0) materialField = materialsField[0];
    return *materialsField[i];
}

std::shared_ptr<Material> MeshRenderer::commonMaterial() const {
    if (!materialsField.empty()) return materialsField[0];
    return materialField;
}

void MeshRenderer::setCommonMaterial(std::shared_ptr<Material> m) {
    normalise();
    if (materialsField.empty()) materialsField.resize(1);
    materialsField[0] = m;
    materialField = std::move(m);
    owned_.resize(materialsField.size(), false);
    // Slot 0 is shared again, so the next material() call copies it before any change.
    owned_[0] = false;
}

std::vector<std::shared_ptr<Material>> MeshRenderer::commonMaterials() const {
    if (!materialsField.empty()) return materialsField;
    if (materialField) return {materialField};
    return {};
}

std::shared_ptr<Mesh> MeshRenderer::resolvedMesh() const {
    if (builtMesh) return builtMesh;
    return Mesh::find(mesh);
}

void MeshRenderer::fields(TypeBuilder<MeshRenderer>& t) {
    PF_FIELD(t, mesh).check([](const MeshRenderer& r) -> std::string {
        return Mesh::find(r.mesh) ? "" : Mesh::expectedName(r.mesh);
    });
    t.field("material", &MeshRenderer::materialField);
    t.field("materials", &MeshRenderer::materialsField);
    PF_FIELD(t, castShadows);
    PF_FIELD(t, receiveShadows);
}

}  // namespace pf
