#pragma once
// Vector types and the game's rotation convention.
//
// World: metres, y up, x right, z forward. A positive angle about y turns clockwise seen from
// above, so turning (0,0,1) by +90 degrees about y gives (1,0,0).
// Euler(x, y, z) in degrees rotates about z first, then about x, then about y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace pf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Rotation from Euler angles in degrees (z, then x, then y).
Quat eulerToQuat(const Vec3& degrees);
/// Euler angles in degrees, each in [0, 360), of a rotation (inverse of eulerToQuat).
Vec3 quatToEuler(const Quat& q);
/// Rotation of `degrees` about `axis` (need not be normalised).
Quat angleAxis(float degrees, const Vec3& axis);

/// Colour with alpha, components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

/// Rectangle: x, y of one corner, width and height.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace pf
