/*
 * Marks where the player has to go with a glowing column in the world, and with an arrow at the
 * screen's edge when the column is out of view. start collects the possible goals and builds the
 * column, hidden. afterUpdate then chooses the point, places or hides the column and writes the
 * point to the aids report. drawGui relies on the marked_ and base_ left by afterUpdate and only
 * adds the arrow.
 */
#include "aids/GoalBeacon.h"

#include <algorithm>
#include <cmath>

#include "aids/AidSettings.h"
#include "aids/AidsDraw.h"
#include "aids/AidsReport.h"
#include "aids/HudLayout.h"
#include "level/finish.h"
#include "level/k_LevelManagerwin.h"
#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TriggerZone.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Gui.h"

namespace {
constexpr uint32_t kNotVehicles = ~(1u << 2);  // the truck and trailer live on layer 2

// A zone that, entered, switches on a win-only manager (a yard decided by its zones).
bool startsAWin(pf::Scene& scene, const pf::TriggerZone& zone) {
    for (const pf::SceneEventCall& c : zone.onEnter.calls) {
        // Only a call whose arguments are exactly [true] counts, so a zone that switches the
        // manager off is no goal.
        if (c.method != "setActive" || c.args != pf::Json::array({true})) continue;
        if (pf::Object* o = scene.findById(c.target))
            if (o->getComponent<k_LevelManagerwin>()) return true;
    }
    return false;
}

pf::Object* glowPart(pf::Scene& scene, pf::Object& parent, const char* name, float r, float height,
                     const pf::Color& c) {
    pf::Object* o = scene.createObject(name, &parent);
    o->setLocalScale({r * 2, height * 0.5f, r * 2});  // the cylinder: 1 m across, 2 m tall
    // Raised by half its height so that it stands on the parent's origin: a height of 20 gives a y
    // scale of 10 and a centre at 10.
    o->setLocalPosition({0, height * 0.5f, 0});
    auto* mr = o->addComponent<pf::MeshRenderer>();
    mr->mesh = "cylinder";
    mr->castShadows = false;
    mr->receiveShadows = false;
    pf::Material& m = mr->material();
    m.name = "AidBeacon";
    m.shader = "additive";
    m.color = c;
    return o;
}
}  // namespace

void GoalBeacon::start() {
    vehicle_ = aids::Vehicle::find(scene());
    level_.find(scene());
    for (const auto& o : scene().objects()) {
        if (o->name == "WinPoint" || o->getComponent<finish>()) {
            // The continue keeps an object that also has a matching zone from being listed twice.
            goals_.push_back(o.get());
            continue;
        }
        if (auto* z = o->getComponent<pf::TriggerZone>(); z && startsAWin(scene(), *z))
            goals_.push_back(o.get());
    }
    pf::Object* root = scene().createObject("AidBeacon");
    glowPart(scene(), *root, "Glow", radius, height, goalColour);
    glowPart(scene(), *root, "Core", radius * 0.4f, height, goalColour);
    root->setActive(false);
    column_ = root;
}

void GoalBeacon::place(const pf::Vec3& at, const pf::Color& colour) {
    pf::RayHit hit;
    // The ray starts half a metre up and looks 40 m down for the ground. Vehicles are masked out,
    // or a truck standing over the goal would lift the column onto itself. With no hit, the base
    // is taken as 1 m below the point.
    base_ = pf::Physics::raycast(at + pf::Vec3(0, 0.5f, 0), {0, -1, 0}, 40, hit, kNotVehicles)
                ? hit.point
                : at - pf::Vec3(0, 1, 0);
    column_->setPosition(base_);
    const float core = 1.6f;  // the core glows brighter than the halo
    int i = 0;
    // Relies on the glow being found before the core, the order in which start made them: the
    // first renderer gets the plain colour, the next the brighter one.
    for (auto* mr : column_->findAllInChildren<pf::MeshRenderer>())
        mr->material().color =
            i++ == 0 ? colour : pf::Color{colour.r * core, colour.g * core, colour.b * core, 1};
}

void GoalBeacon::afterUpdate() {
    // Cleared every frame, so that a switched-off aid, an ended level or a vanished goal leaves no
    // old mark.
    marked_.reset();
    if (aids::on(aids::Aid::Beacon) && !level_.ended() && column_) {
        // A trailer still to be coupled comes before any goal: the mark stays on its kingpin until
        // it is hitched.
        if (vehicle_.hasTrailer() && !vehicle_.hitched()) {
            marked_ = vehicle_.kingpin->position();
            place(*marked_, kingpinColour);
        } else if (!goals_.empty()) {
            // The nearest goal still in the level.
            const pf::Vec3 from =
                vehicle_.truckBody() ? vehicle_.truckBody()->position() : pf::Vec3(0.0f);
            float best = 1e30f;
            for (const auto& g : goals_) {
                // A goal may be destroyed or switched off during the level, so each one is checked
                // again before its distance is taken.
                if (!g || !g->active()) continue;
                const float d = glm::distance(g->position(), from);
                if (d < best) {
                    best = d;
                    marked_ = g->position();
                }
            }
            if (marked_) place(*marked_, goalColour);
        }
    }
    if (column_ && column_->activeOwn() != marked_.has_value())
        column_->setActive(marked_.has_value());
    aids::report().beacon = marked_;
}

void GoalBeacon::drawGui() {
    if (!marked_ || level_.paused()) return;
    const pf::Camera* cam = pf::Camera::main();
    if (!cam) return;
    const aids::Hud& hud = aids::readHud(scene(), level_.wheels());
    // Seen from the camera: x right, y up, z ahead. The column counts as seen when a point 2 m
    // up it is on the screen.
    const pf::Vec3 mark = base_ + pf::Vec3(0, 2, 0);
    const pf::Vec3 v = pf::Vec3(cam->viewMatrix() * pf::Vec4(mark, 1));
    const pf::Vec3 s = cam->worldToScreenPoint(mark);
    const float W = static_cast<float>(hud.W), H = static_cast<float>(hud.H);
    // Far enough ahead and within the screen: the column itself shows the way, so no arrow is
    // drawn.
    if (v.z > 0.5f && s.x >= 0 && s.x <= W && s.y >= 0 && s.y <= H) return;
    // Toward it on the screen (GUI y down); straight behind reads as "turn round": down.
    pf::Vec2 towards{v.x, -v.y};
    // Ahead but off the screen, the direction runs from the screen's centre to the projected
    // point, with y flipped for the GUI. On a 1000 x 500 screen a point at (1200, 250) gives (700,
    // 0), straight right. Behind the camera a projection would be mirrored, so the view-space
    // direction above is kept.
    if (v.z > 0.5f) towards = {s.x - W * 0.5f, (H - s.y) - H * 0.5f};
    if (glm::length(towards) < 1e-3f) towards = {0, 1};
    const auto a = aids::edgeArrow(hud, towards, {});
    if (!a) return;
    const bool kingpin = vehicle_.hasTrailer() && !vehicle_.hitched();
    const pf::Color kept = pf::Gui::color();
    pf::Gui::color() =
        kingpin ? pf::Color{1.0f, 0.75f, 0.2f, 0.95f} : pf::Color{0.35f, 1.0f, 0.45f, 0.95f};
    // The picture points right, so it is turned about its own centre; the matrix is reset after
    // drawing, or later controls would be turned too.
    pf::Gui::rotateAroundPivot(a->degrees, a->centre);
    pf::Gui::setNextControlName("aids.arrow");
    pf::Gui::drawTexture(
        {a->centre.x - a->size * 0.5f, a->centre.y - a->size * 0.5f, a->size, a->size},
        aids::arrowPicture());
    pf::Gui::resetMatrix();
    pf::Gui::color() = kept;
}

// The report outlives this component, so its last point has to be removed here.
void GoalBeacon::onDestroy() {
    aids::report().beacon.reset();
}

void GoalBeacon::fields(pf::TypeBuilder<GoalBeacon>& t) {
    PF_FIELD(t, height);
    PF_FIELD(t, radius);
    PF_FIELD(t, goalColour);
    PF_FIELD(t, kingpinColour);
}
