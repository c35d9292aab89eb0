#pragma once
// Collision shapes. A collider belongs to the nearest RigidBody on its object or a parent; without
// one it is static (and follows its transform when code moves it). A trigger collider has no
// physical response and reports enter/stay/exit instead of contacts.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {

class RigidBody;
class PhysicsWorld;

class Collider : public Component {
  public:
    /// The fields every shape has; each shape's fields() starts with them.
    template <class C>
    static void describeCommon(TypeBuilder<C>& t) {
        t.field("isTrigger", static_cast<bool C::*>(&C::isTrigger));
        t.field("center", static_cast<Vec3 C::*>(&C::center));
    }
    bool isTrigger = false;
    Vec3 center{0.0f};  // local offset of the shape

    /// Its object's name and tag.
    const std::string& name() const;
    const std::string& tag() const;
    /// The body on this object or the nearest parent, or nullptr.
    RigidBody* attachedRigidBody() const;

    void onEnable() override;
    void onDisable() override;

    struct Handle;
    Handle* handle() const { return handle_; }

  private:
    friend class PhysicsWorld;
    Handle* handle_ = nullptr;
};

class BoxCollider : public Collider {
  public:
    static void fields(TypeBuilder<BoxCollider>& t);
    Vec3 size{1.0f, 1.0f, 1.0f};  // m
};

class SphereCollider : public Collider {
  public:
    static void fields(TypeBuilder<SphereCollider>& t);
    float radius = 0.5f;  // m
};

class CapsuleCollider : public Collider {
  public:
    static void fields(TypeBuilder<CapsuleCollider>& t);
    float radius = 0.5f;  // m
    float height = 2;     // m, end to end
    int direction = 1;    // axis: 0 = x, 1 = y, 2 = z
};

/// A cylinder along its local y axis.
class CylinderCollider : public Collider {
  public:
    static void fields(TypeBuilder<CylinderCollider>& t);
    float radius = 0.5f;  // m
    float height = 2;     // m
};

/// Triangle mesh for ground, roads and ramps: a named primitive ("plane", "quad", "box") or
/// explicit triangles (vertices, local, three indices per triangle).
class MeshCollider : public Collider {
  public:
    static void fields(TypeBuilder<MeshCollider>& t);
    std::string mesh = "plane";
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
};

/// Height field: `heights` holds resolution x resolution samples (row by row along z), each scaled
/// by size.y; the field spans size.x by size.z from the object's position.
class TerrainCollider : public Collider {
  public:
    static void fields(TypeBuilder<TerrainCollider>& t);
    Vec3 size{100.0f, 10.0f, 100.0f};  // m
    int resolution = 2;
    static constexpr int kMaxResolution = 1025;  // samples a side (a million in all)
    std::vector<float> heights;                  // 0..1; empty: flat
};

}  // namespace pf
