#pragma once
// Draws a mesh with one or more materials. Registered as "MeshRenderer".
//
//   { "type": "MeshRenderer", "mesh": "box", "material": "TruckBody" }
//   { "type": "MeshRenderer", "mesh": "cylinder", "materials": ["Tyre", { "color": [0.3,0.3,0.3] }]
//   }
//
// mesh: a primitive ("box" 1 m cube, "cylinder" radius 0.5 m and 2 m tall along y, "sphere"
// radius 0.5 m, "plane" 10 x 10 m facing +y, "capsule" radius 0.5 m and 2 m tall along y, "quad"
// 1 x 1 m facing -z) or the name of a generated mesh (Mesh::add). A mesh built at run time
// (`builtMesh`, set from code) takes precedence. The object's scale stretches it.
// Several materials draw the mesh once per material, in order.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace pf {

class Mesh;

class MeshRenderer : public Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(TypeBuilder<MeshRenderer>& t);
    std::string mesh = "box";
    bool castShadows = true;
    bool receiveShadows = true;

    /// This renderer's own instance of its first material (copied from the shared one on first
    /// use).
    Material& material() { return materialAt(0); }
    /// Own instance of the material in slot `index` (slots past the end are added).
    Material& materialAt(int index);
    /// The first material as shared (nullptr when there is none).
    std::shared_ptr<Material> commonMaterial() const;
    void setCommonMaterial(std::shared_ptr<Material> m);
    /// Every material slot in order (empty slots draw with the default material).
    std::vector<std::shared_ptr<Material>> commonMaterials() const;
    int materialCount() const { return static_cast<int>(commonMaterials().size()); }

    /// A mesh built at run time (skid marks); drawn instead of the named one.
    std::shared_ptr<Mesh> builtMesh;

    /// The mesh drawn: the built one, else the named one (nullptr when the name is unknown).
    std::shared_ptr<Mesh> resolvedMesh() const;

    // Scene fields "material" (slot 0) and "materials" (every slot); "materials" wins when both.
    std::shared_ptr<Material> materialField;
    std::vector<std::shared_ptr<Material>> materialsField;

  private:
    void normalise();
    std::vector<bool> owned_;
};

}  // namespace pf
