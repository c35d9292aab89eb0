#pragma once
// The physics world of one scene, on Bullet. It is a scene system: the frame loop calls fixedStep
// once per 0.02 s of game time, after every component's physicsStep.
//
// One step, in this order:
//   1. structural changes since the last step (bodies, colliders, joints enabled, disabled or
//      re-parented) are applied;
//   2. transforms moved by code are taken over: kinematic bodies and body-less colliders follow
//      their objects (with the velocity of the move, so they push and report contacts), a dynamic
//      body whose object was moved is teleported;
//   3. forces added by scripts and gravity change the velocities;
//   4. the raycast wheels solve suspension, spin, brake and tyre friction as impulses;
//   5. Bullet integrates and resolves contacts and joints;
//   6. dynamic bodies write their poses back to their objects;
//   7. trigger enter/stay/exit and contact-begin events are delivered, in a fixed order.
// The same inputs give the same results bit for bit: every list is kept in creation order.

#include <cstdint>
#include <memory>

#include "platform/core/Math.h"
#include "platform/scene/Scene.h"

namespace pf {

class Collider;
class Joint;
class RigidBody;
class PhysicsWheel;
struct RayHit;

class PhysicsWorld : public SceneSystem {
  public:
    static constexpr float kGravity = 9.81f;  // m/s^2, along -y

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    /// The scene's world, made on first use.
    static PhysicsWorld& of(Scene& scene);
    /// A mesh collider's named primitive ("plane" 10 x 10 m, "quad" 1 x 1 m facing -z, "box" the
    /// unit cube, as the renderer names them): its points and triangles; false for other names.
    static bool primitiveMesh(const std::string& name, std::vector<Vec3>& v, std::vector<int>& t);
    /// The world of the engine's current scene, or nullptr.
    static PhysicsWorld* current();

    Vec3 gravity() const { return Vec3(0, -kGravity, 0); }
    bool raycast(Vec3 origin, Vec3 dir, float maxDistance, RayHit& hit, uint32_t layerMask);

    // --- Registration by the components (onEnable / onDisable) ----------------------------------
    void add(RigidBody& b);
    void remove(RigidBody& b);
    void add(Collider& c);
    void remove(Collider& c);
    void add(PhysicsWheel& w);
    void remove(PhysicsWheel& w);
    void add(Joint& j);
    void remove(Joint& j);
    /// A joint's connected body or axis motions changed: re-anchored at the next step.
    void jointChanged(Joint& j);

    // --- Body state for RigidBody's methods ---------------------------------------------------
    Vec3 velocity(const RigidBody& b) const;
    void setVelocity(RigidBody& b, Vec3 v);
    Vec3 angularVelocity(const RigidBody& b) const;
    void setAngularVelocity(RigidBody& b, Vec3 w);
    void centerOfMassChanged(RigidBody& b);
    void addForce(RigidBody& b, Vec3 force, Vec3 torque);
    void addVelocityChange(RigidBody& b, Vec3 dv, Vec3 dw);
    Vec3 pointVelocity(const RigidBody& b, Vec3 worldPoint) const;
    float inverseMass(const RigidBody& b) const;

    // SceneSystem
    void fixedStep(float dt) override;
    /// Seconds the last fixedStep spent inside Bullet's own step of the bodies (benchmarks
    /// measure the engine's part of a step against it).
    double lastBulletSeconds() const;
    void objectActiveChanged(Object& o) override;
    void parentChanged(Object& o) override;
    /// Unregisters a freed body, collider, wheel or joint that onDisable did not (a class may
    /// override it), so the world never holds a freed component.
    void componentRemoved(Component& c) override;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace pf
