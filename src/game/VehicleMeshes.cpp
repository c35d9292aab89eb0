// The vehicles' meshes, built from simple solids when the game starts (a few thousand vertices in
// all, well under a millisecond). Each is one part in one look (paint, glass, trim, chassis
// steel, tyre, rim), so every vehicle of a scene draws its paint in one instanced call, its glass
// in another, and so on, whatever their colours. Sizes are metres in the prefabs' own frames
// (+z forward, +y up); they follow the colliders of scenes/prefabs, which stay as they are.

#include "game/VehicleMeshes.h"

#include "game/Palette.h"
#include "game/PropMeshes.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

namespace {

using pf::Mesh;
using pf::MeshBuilder;
using pf::Vec3;

constexpr float kPi = 3.14159265f;

// --- The car rig's car and the traffic cars: origin at the middle of the floor pan ------------
// Body shell 1.8 m wide, 4.2 m long, belt line at 0.62-0.74 m, roof at 1.27 m.

std::shared_ptr<Mesh> carBody() {
    MeshBuilder b;
    // Lower body: its back nearly upright, its nose drawn in toward the top.
    b.solid({Vec3{-0.9f, 0.18f, -2.08f},
             {0.9f, 0.18f, -2.08f},
             {0.88f, 0.62f, -2.1f},
             {-0.88f, 0.62f, -2.1f},
             {-0.9f, 0.18f, 2.1f},
             {0.9f, 0.18f, 2.1f},
             {0.88f, 0.62f, 1.95f},
             {-0.88f, 0.62f, 1.95f}});
    // Bonnet sloping down to the nose, and the boot lid.
    b.solid({Vec3{-0.86f, 0.6f, 0.75f},
             {0.86f, 0.6f, 0.75f},
             {0.84f, 0.75f, 0.75f},
             {-0.84f, 0.75f, 0.75f},
             {-0.86f, 0.6f, 1.93f},
             {0.86f, 0.6f, 1.93f},
             {0.82f, 0.66f, 1.9f},
             {-0.82f, 0.66f, 1.9f}});
    b.solid({Vec3{-0.86f, 0.6f, -2.06f},
             {0.86f, 0.6f, -2.06f},
             {0.82f, 0.73f, -2.02f},
             {-0.82f, 0.73f, -2.02f},
             {-0.86f, 0.6f, -1.5f},
             {0.86f, 0.6f, -1.5f},
             {0.84f, 0.76f, -1.5f},
             {-0.84f, 0.76f, -1.5f}});
    // Roof, and the pillars that hold it (windscreen, middle and rear).
    b.box({-0.71f, 1.2f, -1.3f}, {0.71f, 1.27f, 0.17f});
    for (float s : {-1.0f, 1.0f}) {
        b.beam({s * 0.8f, 0.68f, 0.8f}, {s * 0.68f, 1.22f, 0.12f}, 0.025f);
        b.beam({s * 0.83f, 0.68f, -0.3f}, {s * 0.7f, 1.22f, -0.35f}, 0.03f);
        b.beam({s * 0.81f, 0.68f, -1.55f}, {s * 0.69f, 1.22f, -1.25f}, 0.05f);
    }
    return b.build("car_body");
}

std::shared_ptr<Mesh> carGlass() {
    MeshBuilder b;
    // The glasshouse, its foot inside the body and its top inside the roof.
    b.taper(0.84f, 0.6f, -1.56f, 0.82f, 0.69f, 1.21f, -1.26f, 0.13f);
    return b.build("car_glass");
}

std::shared_ptr<Mesh> carTrim() {
    MeshBuilder b;
    b.box({-0.93f, 0.14f, 2.03f}, {0.93f, 0.38f, 2.2f});    // front bumper
    b.box({-0.93f, 0.14f, -2.2f}, {0.93f, 0.36f, -2.03f});  // rear bumper
    b.box({-0.45f, 0.4f, 1.96f}, {0.45f, 0.55f, 2.07f});    // grille
    for (float s : {-1.0f, 1.0f}) {
        b.box({s > 0 ? 0.86f : -1.03f, 0.8f, 0.52f},
              {s > 0 ? 1.03f : -0.86f, 0.92f, 0.66f});  // mirror
        b.box({s > 0 ? 0.88f : -0.92f, 0.16f, -1.0f},
              {s > 0 ? 0.92f : -0.88f, 0.24f, 0.9f});  // sill
    }
    return b.build("car_trim");
}

// The dashboard under the gauges, seen from the driver's seat.
std::shared_ptr<Mesh> carDash() {
    MeshBuilder b;
    b.solid({Vec3{-0.82f, 0.62f, 0.55f},
             {0.82f, 0.62f, 0.55f},
             {0.8f, 0.97f, 0.62f},
             {-0.8f, 0.97f, 0.62f},
             {-0.82f, 0.62f, 0.9f},
             {0.82f, 0.62f, 0.9f},
             {0.8f, 0.97f, 0.9f},
             {-0.8f, 0.97f, 0.9f}});
    return b.build("car_dash");
}

// --- Wheels: 1 m across and 1 m wide along x; prefabs scale them to their tyres ----------------

std::shared_ptr<Mesh> wheelTyre() {
    MeshBuilder b;
    b.cylinderX(-0.5f, 0.5f, 0, 0, 0.5f, 28, false);  // tread
    for (float s : {-1.0f, 1.0f}) {
        b.ringX(s * 0.5f, 0, 0, 0.3f, 0.5f, s, 28);   // sidewall
        b.ringX(s * 0.4f, 0, 0, 0.0f, 0.32f, s, 20);  // the dish behind the spokes
    }
    return b.build("wheel_tyre");
}

std::shared_ptr<Mesh> wheelRim() {
    MeshBuilder b;
    for (float s : {-1.0f, 1.0f}) {
        b.ringX(s * 0.5f, 0, 0, 0.26f, 0.3f, s, 28);         // lip
        b.cylinderX(s * 0.38f, s * 0.47f, 0, 0, 0.08f, 12);  // hub
        // Five spokes: they show the wheel turning.
        for (int k = 0; k < 5; ++k) {
            const float a = 2 * kPi * static_cast<float>(k) / 5;
            const float c = std::cos(a), n = std::sin(a);
            const float x0 = s * 0.41f, x1 = s * 0.46f;
            auto p = [&](float x, float r, float w) {
                return Vec3{x, r * c - w * n, r * n + w * c};
            };
            b.solid({p(x0, 0.06f, -0.035f), p(x1, 0.06f, -0.035f), p(x1, 0.28f, -0.03f),
                     p(x0, 0.28f, -0.03f), p(x0, 0.06f, 0.035f), p(x1, 0.06f, 0.035f),
                     p(x1, 0.28f, 0.03f), p(x0, 0.28f, 0.03f)});
        }
    }
    return b.build("wheel_rim");
}

// --- The car's interior: the steering wheel (in its pivot's frame: the column along +y, the rim
// in the x-z plane, 0.185 m round where the hands grip) and the driver's hands ----------------

std::shared_ptr<Mesh> steeringWheel() {
    MeshBuilder b;
    b.torus({0, 0, 0}, {0, 1, 0}, 0.185f, 0.018f, 32, 8);
    b.box({-0.045f, -0.03f, -0.045f}, {0.045f, 0.025f, 0.045f});  // hub
    b.box({0.04f, -0.012f, -0.02f}, {0.172f, 0.008f, 0.02f});     // spoke to the right
    b.box({-0.172f, -0.012f, -0.02f}, {-0.04f, 0.008f, 0.02f});   // spoke to the left
    b.box({-0.02f, -0.012f, -0.172f}, {0.02f, 0.008f, -0.04f});   // lower spoke
    return b.build("steering_wheel");
}

// A hand with its fingers along +z, the back of the hand up.
std::shared_ptr<Mesh> handOpen() {
    MeshBuilder b;
    b.box({-0.036f, -0.012f, -0.05f}, {0.036f, 0.012f, 0.02f});  // palm
    for (float x : {-0.027f, -0.009f, 0.009f, 0.027f})
        b.box({x - 0.0075f, -0.009f, 0.02f},
              {x + 0.0075f, 0.009f, x * x > 0.0005f ? 0.082f : 0.095f});
    b.beam({0.03f, -0.004f, -0.03f}, {0.068f, -0.004f, 0.015f}, 0.009f);  // thumb, spread
    return b.build("hand_open");
}

std::shared_ptr<Mesh> handFist() {
    MeshBuilder b;
    b.box({-0.036f, -0.012f, -0.05f}, {0.036f, 0.012f, 0.02f});      // palm
    b.box({-0.037f, -0.038f, 0.012f}, {0.037f, 0.014f, 0.048f});     // fingers curled under
    b.beam({0.03f, 0.0f, -0.03f}, {0.022f, -0.02f, 0.03f}, 0.009f);  // thumb round the rim
    return b.build("hand_fist");
}

// --- The truck: origin at the middle of the chassis' top; cab 2.5 m wide from z 1.1 to 3.5 ------

// The cab's front face leans back above the bonnet line: z at height y.
float cabFront(float y) {
    return y <= 1.25f ? 3.45f : 3.45f - (y - 1.25f) * (0.25f / 1.05f);
}

std::shared_ptr<Mesh> truckCab() {
    MeshBuilder b;
    b.box({-1.25f, 0.0f, 1.1f}, {1.25f, 1.25f, 3.45f});
    b.solid({Vec3{-1.25f, 1.25f, 1.1f},
             {1.25f, 1.25f, 1.1f},
             {1.25f, 2.3f, 1.1f},
             {-1.25f, 2.3f, 1.1f},
             {-1.25f, 1.25f, cabFront(1.25f)},
             {1.25f, 1.25f, cabFront(1.25f)},
             {1.25f, 2.3f, cabFront(2.3f)},
             {-1.25f, 2.3f, cabFront(2.3f)}});
    b.box({-1.2f, 2.3f, 1.15f}, {1.2f, 2.4f, 3.15f});  // roof cap
    return b.build("truck_cab");
}

std::shared_ptr<Mesh> truckGlass() {
    MeshBuilder b;
    // Windscreen: a pane just proud of the leaning front.
    const Vec3 n = glm::normalize(Vec3(0, 0.25f, 1.05f));
    const float y0 = 1.38f, y1 = 2.18f;
    const Vec3 lo{0, y0, cabFront(y0)}, hi{0, y1, cabFront(y1)};
    auto at = [&](const Vec3& p, float x, float out) { return Vec3{x, p.y, p.z} + n * out; };
    b.solid({at(lo, -1.1f, 0.004f), at(lo, 1.1f, 0.004f), at(hi, 1.1f, 0.004f),
             at(hi, -1.1f, 0.004f), at(lo, -1.1f, 0.02f), at(lo, 1.1f, 0.02f), at(hi, 1.1f, 0.02f),
             at(hi, -1.1f, 0.02f)});
    for (float s : {-1.0f, 1.0f})  // side windows
        b.box({s > 0 ? 1.252f : -1.266f, 1.4f, 2.25f}, {s > 0 ? 1.266f : -1.252f, 2.15f, 3.1f});
    return b.build("truck_glass");
}

std::shared_ptr<Mesh> truckTrim() {
    MeshBuilder b;
    b.box({-1.3f, 0.0f, 3.45f}, {1.3f, 0.45f, 3.66f});   // bumper
    b.box({-0.8f, 0.55f, 3.44f}, {0.8f, 1.15f, 3.49f});  // grille
    // Grille bars standing out of it, so the front reads as a lorry's even at a distance.
    for (int k = 0; k < 5; ++k) {
        const float y = 0.62f + static_cast<float>(k) * 0.12f;
        b.box({-0.78f, y, 3.49f}, {0.78f, y + 0.05f, 3.53f});
    }
    b.box({-1.22f, 2.2f, 3.2f}, {1.22f, 2.27f, 3.5f});  // sun visor over the windscreen
    // The board behind the cab that carries the truck's sign (its text stands at z 1.05).
    b.box({-1.25f, 1.15f, 1.06f}, {1.25f, 2.35f, 1.09f});
    for (float s : {-1.0f, 1.0f}) {
        b.beam({s * 1.25f, 1.8f, 3.0f}, {s * 1.45f, 1.85f, 3.05f}, 0.02f);  // mirror arm
        b.box({s > 0 ? 1.42f : -1.52f, 1.4f, 2.96f}, {s > 0 ? 1.52f : -1.42f, 1.95f, 3.1f});
        b.box({s > 0 ? 1.25f : -1.45f, 0.25f, 1.2f},
              {s > 0 ? 1.45f : -1.25f, 0.32f, 1.8f});  // step
        // Exhaust stack at the cab's back corner, clear of the sign, under the cab's roof line.
        b.beam({s * 1.33f, 0.5f, 1.25f}, {s * 1.33f, 2.35f, 1.25f}, 0.07f);
    }
    return b.build("truck_trim");
}

std::shared_ptr<Mesh> truckChassis() {
    MeshBuilder b;
    for (float s : {-1.0f, 1.0f}) {
        b.box({s > 0 ? 0.35f : -0.55f, -0.4f, -3.5f},
              {s > 0 ? 0.55f : -0.35f, -0.1f, 3.5f});  // rail
        // Fuel tank on the left, battery box on the right, between the axles.
        b.box({s > 0 ? 0.6f : -1.1f, -0.6f, 0.0f}, {s > 0 ? 1.1f : -0.6f, -0.12f, 1.0f});
    }
    // The deck: its top is the chassis' top (y 0), where cargo rides.
    b.box({-1.1f, -0.1f, -3.5f}, {1.1f, 0.0f, 1.05f});
    b.box({-1.1f, -0.4f, -3.56f}, {1.1f, -0.12f, -3.5f});  // rear cross member
    return b.build("truck_chassis");
}

// --- The trailer: origin at the middle of its floor; kingpin at (0, -0.35, 3.5) ------------------
// The floor is 1.9 m above the road; the wheels' centres hang about 1.4 m under it.

// A box on one side of the middle line: x from s * x0 to s * x1 (0 <= x0 < x1).
void sideBox(MeshBuilder& b, float s, float x0, float x1, float y0, float z0, float y1, float z1) {
    b.box({s > 0 ? x0 : -x1, y0, z0}, {s > 0 ? x1 : -x0, y1, z1});
}

// A plate on one side sloping in the y-z plane from (y0, z0) to (y1, z1), `t` thick (mudguards).
void sidePlate(MeshBuilder& b, float s, float x0, float x1, float y0, float z0, float y1, float z1,
               float t) {
    const float xa = s > 0 ? x0 : -x1, xb = s > 0 ? x1 : -x0;
    b.solid({Vec3{xa, y0, z0},
             {xb, y0, z0},
             {xb, y0 + t, z0},
             {xa, y0 + t, z0},
             {xa, y1, z1},
             {xb, y1, z1},
             {xb, y1 + t, z1},
             {xa, y1 + t, z1}});
}

// The running gear, one steel look: floor, rails, kingpin and its plate, landing legs, the axle
// and its hangers, mudguards and mud flaps, side skirts and the rear underrun bar. Nothing here
// reaches below the guards' collider (0.4 m above the road).
std::shared_ptr<Mesh> trailerFrame() {
    MeshBuilder b;
    b.box({-1.25f, 0.05f, -6.5f}, {1.25f, 0.25f, 4.5f});  // floor
    for (float s : {-1.0f, 1.0f}) {
        sideBox(b, s, 0.4f, 0.6f, -0.25f, -6.5f, 0.05f, 4.5f);  // rail
        // Landing leg with its foot and a brace back to the rail (wound up while hitched).
        b.box({s * 0.9f - 0.06f, -1.05f, 1.9f}, {s * 0.9f + 0.06f, -0.25f, 2.02f});
        b.box({s * 0.9f - 0.12f, -1.12f, 1.84f}, {s * 0.9f + 0.12f, -1.05f, 2.08f});
        b.beam({s * 0.9f, -0.75f, 1.93f}, {s * 0.6f, -0.27f, 1.1f}, 0.025f);
        b.box({s * 0.95f - 0.05f, -1.15f, -5.12f}, {s * 0.95f + 0.05f, -0.25f, -4.88f});  // hanger
        // Mudguard over the wheel (its crown 0.3 m over the tyre), its ends sloping down, and
        // a mud flap hanging behind.
        sidePlate(b, s, 0.88f, 1.32f, -0.62f, -5.45f, -0.62f, -4.55f, 0.04f);
        sidePlate(b, s, 0.88f, 1.32f, -0.62f, -4.55f, -0.95f, -4.2f, 0.04f);
        sidePlate(b, s, 0.88f, 1.32f, -0.95f, -5.8f, -0.62f, -5.45f, 0.04f);
        sideBox(b, s, 0.9f, 1.3f, -1.5f, -5.84f, -0.95f, -5.8f);
        sideBox(b, s, 1.2f, 1.24f, -0.25f, -5.84f, -0.58f, -4.2f);  // the guard's hanger plate
        // Side skirt from the landing legs to the mudguard, over the guards' collider.
        sideBox(b, s, 1.19f, 1.23f, -1.3f, -4.15f, -0.25f, 1.5f);
        sideBox(b, s, 0.6f, 1.19f, -0.34f, -2.05f, -0.25f, -1.95f);  // a bracket to the rail
    }
    b.box({-0.9f, -0.78f, 1.93f}, {0.9f, -0.72f, 1.99f});           // the legs' cross bar
    b.beam({-0.96f, -0.5f, 1.96f}, {-1.18f, -0.5f, 1.96f}, 0.02f);  // crank handle
    b.cylinderX(-1.0f, 1.0f, -1.2f, -5.0f, 0.07f, 10);              // axle
    b.box({-0.7f, -0.3f, 2.9f}, {0.7f, -0.25f, 4.1f});              // kingpin plate
    b.cylinderX(-0.07f, 0.07f, -0.38f, 3.5f, 0.07f, 10);            // kingpin
    // Rear underrun bar at the tail, 0.45-0.63 m above the road, on two posts braced forward.
    b.box({-1.15f, -1.45f, -6.5f}, {1.15f, -1.27f, -6.38f});
    for (float s : {-1.0f, 1.0f}) {
        b.box({s * 0.8f - 0.05f, -1.3f, -6.46f}, {s * 0.8f + 0.05f, -0.25f, -6.38f});
        b.beam({s * 0.8f, -1.28f, -6.4f}, {s * 0.8f, -0.27f, -5.6f}, 0.03f);
    }
    return b.build("trailer_frame");
}

// The box's shell in the trailer's paint, filling the load's collider; its ribs, rails and doors
// are trailer_trim's.
std::shared_ptr<Mesh> trailerBox() {
    MeshBuilder b;
    b.box({-1.2f, 0.25f, -6.3f}, {1.2f, 1.85f, 2.7f});
    return b.build("trailer_box");
}

// The box's hardware in the palette's paints, one draw for every box trailer in a scene: steel
// corner posts, top and bottom rails, side posts and (pale grey) roof bows every metre; at the back
// the door frame, the seam between the two doors, four lock bars with their handles and keepers,
// the hinges, red reflectors low and red marker lamps high; amber side markers along the bottom
// rails, white marker lamps and the air lines' couplings at the front. Everything stays within
// the box's height and 12 cm of its ends, so a box scaled onto a lorry's chassis keeps it all.
std::shared_ptr<Mesh> trailerTrim() {
    MeshBuilder steel, dark, red, amber, white, bows;
    constexpr float kBack = -6.3f, kFront = 2.7f, kTop = 1.85f, kFoot = 0.25f;
    for (float s : {-1.0f, 1.0f}) {
        for (float z : {kBack - 0.07f, kFront - 0.03f})  // corner posts
            sideBox(steel, s, 1.15f, 1.25f, kFoot, z, kTop + 0.03f, z + 0.1f);
        sideBox(steel, s, 1.19f, 1.25f, kTop - 0.1f, kBack - 0.07f, kTop + 0.03f, kFront + 0.07f);
        sideBox(steel, s, 1.2f, 1.25f, kFoot, kBack, kFoot + 0.17f, kFront);
        for (int k = 1; k <= 8; ++k) {
            const float z = kBack + static_cast<float>(k);
            sideBox(steel, s, 1.2f, 1.235f, kFoot + 0.17f, z - 0.035f, kTop - 0.1f, z + 0.035f);
        }
        for (float z : {-5.8f, -3.5f, -1.2f, 1.1f})
            sideBox(amber, s, 1.25f, 1.265f, 0.29f, z - 0.05f, 0.37f, z + 0.05f);
        // Back: hinges on the doors' outer edges, a reflector low and a marker lamp high.
        for (float y : {0.5f, 0.9f, 1.3f, 1.62f})
            sideBox(dark, s, 1.02f, 1.15f, y, kBack - 0.05f, y + 0.07f, kBack);
        sideBox(red, s, 0.9f, 1.12f, 0.27f, kBack - 0.08f, 0.35f, kBack - 0.07f);
        sideBox(red, s, 0.95f, 1.1f, 1.76f, kBack - 0.08f, 1.83f, kBack - 0.07f);
        sideBox(white, s, 0.95f, 1.1f, 1.76f, kFront + 0.07f, 1.83f, kFront + 0.08f);
    }
    for (float z : {kBack - 0.07f, kFront}) {  // the ends' top and bottom rails
        steel.box({-1.25f, kTop - 0.13f, z}, {1.25f, kTop + 0.03f, z + 0.07f});
        steel.box({-1.25f, kFoot, z}, {1.25f, kFoot + 0.11f, z + 0.07f});
    }
    for (int k = 1; k <= 8; ++k) {  // roof bows
        const float z = kBack + static_cast<float>(k);
        bows.box({-1.19f, kTop, z - 0.025f}, {1.19f, kTop + 0.01f, z + 0.025f});
    }
    dark.box({-0.012f, kFoot + 0.11f, kBack - 0.01f}, {0.012f, kTop - 0.13f, kBack});  // seam
    for (float x : {-0.95f, -0.3f, 0.3f, 0.95f}) {
        steel.beam({x, kFoot + 0.14f, kBack - 0.04f}, {x, kTop - 0.15f, kBack - 0.04f}, 0.022f);
        for (float y : {kFoot + 0.17f, kTop - 0.2f})  // keepers
            dark.box({x - 0.045f, y - 0.03f, kBack - 0.07f}, {x + 0.045f, y + 0.03f, kBack});
        // The handle, swung in toward the seam.
        const float in = x > 0 ? -1.0f : 1.0f;
        steel.box({std::min(x, x + in * 0.22f), 0.72f, kBack - 0.08f},
                  {std::max(x, x + in * 0.22f), 0.77f, kBack - 0.04f});
    }
    red.box({-0.22f, 0.45f, kFront + 0.07f}, {-0.1f, 0.55f, kFront + 0.12f});
    amber.box({0.1f, 0.45f, kFront + 0.07f}, {0.22f, 0.55f, kFront + 0.12f});
    return joined("trailer_trim", {{&steel, swatch::kSteel},
                                   {&dark, swatch::kDarkGrey},
                                   {&red, swatch::kRed},
                                   {&amber, swatch::kYellow},
                                   {&white, swatch::kWhite},
                                   {&bows, swatch::kConcrete}});
}

// The flatbed's load: a half-height shipping container, 2.44 m wide and 9 m long, filling the
// load's collider (y 0.25..1.85), with corrugated sides, corner posts and door bars at the back.
std::shared_ptr<Mesh> shippingContainer() {
    MeshBuilder b;
    b.box({-1.2f, 0.27f, -6.25f}, {1.2f, 1.75f, 2.65f});
    for (int k = 0; k <= 43; ++k) {
        const float z = -6.1f + static_cast<float>(k) * 0.2f;
        for (float s : {-1.0f, 1.0f})
            b.box({s > 0 ? 1.2f : -1.23f, 0.35f, z - 0.05f},
                  {s > 0 ? 1.23f : -1.2f, 1.7f, z + 0.05f});
    }
    for (float s : {-1.0f, 1.0f})
        for (float z : {-6.3f, 2.56f})
            b.box({s * 1.17f - 0.07f, 0.25f, z}, {s * 1.17f + 0.07f, 1.85f, z + 0.14f});
    for (float x : {-0.75f, -0.3f, 0.3f, 0.75f})
        b.box({x - 0.03f, 0.35f, -6.3f}, {x + 0.03f, 1.68f, -6.25f});  // door bars
    b.box({-1.24f, 1.75f, -6.3f}, {1.24f, 1.85f, 2.7f});               // roof rails
    return b.build("shipping_container");
}

// The flatbed's stake pockets along the floor's edges, seen beside a container.
std::shared_ptr<Mesh> trailerFlatbed() {
    MeshBuilder b;
    for (int k = 0; k <= 10; ++k) {
        const float z = -6.4f + static_cast<float>(k) * 1.08f;
        for (float s : {-1.0f, 1.0f})
            b.box({s > 0 ? 1.25f : -1.32f, -0.2f, z - 0.08f},
                  {s > 0 ? 1.32f : -1.25f, 0.25f, z + 0.08f});
    }
    return b.build("trailer_flatbed");
}

}  // namespace

void addVehicleMeshes() {
    static bool added = false;
    if (added) return;
    added = true;
    for (auto& m :
         {carBody(), carGlass(), carTrim(), carDash(), wheelTyre(), wheelRim(), steeringWheel(),
          handOpen(), handFist(), truckCab(), truckGlass(), truckTrim(), truckChassis(),
          trailerFrame(), trailerBox(), trailerTrim(), trailerFlatbed(), shippingContainer()})
        Mesh::add(m->name, m);
    addPropMeshes();  // the surroundings' props, at the same moment and found the same way
}
