/*
 * Shows where the rear axle will go while the vehicle reverses, as a ribbon mesh laid on the
 * ground. start measures the widths and makes the hidden object that carries the mesh. Each
 * afterUpdate empties path_ and, when the lines are wanted, refills it from predictReverse, sets
 * its heights by rays and has build rewrite the mesh in place. Both the object's visibility and
 * the report follow from path_, so an empty path is what hides the lines.
 */
#include "aids/GuideLines.h"

#include <algorithm>
#include <cmath>

#include "aids/AidSettings.h"
#include "aids/AidsReport.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Resources.h"

namespace {
// Rays start above the vehicle's body, so without this mask they could hit the vehicle itself
// instead of the ground.
constexpr uint32_t kNotVehicles = ~(1u << 2);  // the truck and trailer live on layer 2

// Red at the vehicle, through yellow, to green at the lines' far end (u = 0 .. 1).
std::shared_ptr<pf::Texture> ramp() {
    // Built on the first call and shared after that. The colour starts near (255, 63, 40); by
    // halfway green has risen to 0.95 with red still full, and at the far end red is down to 0.2.
    static std::shared_ptr<pf::Texture> t;
    if (t) return t;
    constexpr int n = 32;
    std::vector<uint8_t> px(n * 4);
    for (int i = 0; i < n; ++i) {
        const float u = static_cast<float>(i) / (n - 1);
        const float r = u < 0.5f ? 1.0f : 1.0f - (u - 0.5f) * 2 * 0.8f;
        const float g = u < 0.5f ? 0.25f + u * 2 * 0.7f : 0.95f;
        px[static_cast<size_t>(i * 4 + 0)] = static_cast<uint8_t>(r * 255);
        px[static_cast<size_t>(i * 4 + 1)] = static_cast<uint8_t>(g * 255);
        px[static_cast<size_t>(i * 4 + 2)] = 40;
        px[static_cast<size_t>(i * 4 + 3)] = 255;
    }
    t = pf::Resources::makeTexture("aids_guide_ramp", n, 1, std::move(px));
    return t;
}
}  // namespace

void GuideLines::start() {
    vehicle_ = aids::Vehicle::find(scene());
    level_.find(scene());
    if (pf::Object* t = vehicle_.truckBody()) {
        const aids::Outline o = aids::outlineOf(*t);
        // Half the outline's extent in x, never under 0.5 m, so with the default line width
        // build's inner edge stays at least 0.44 m from the middle.
        truckHalfWidth_ = std::max(0.5f, (o.max.x - o.min.x) * 0.5f);
    }
    if (vehicle_.trailer) {
        const aids::Outline o = aids::outlineOf(*vehicle_.trailer);
        trailerHalfWidth_ = std::max(0.5f, (o.max.x - o.min.x) * 0.5f);
    }
    pf::Object* o = scene().createObject("AidGuideLines");
    auto* mr = o->addComponent<pf::MeshRenderer>();
    mesh_ = std::make_shared<pf::Mesh>();
    mr->builtMesh = mesh_;
    mr->castShadows = false;
    mr->receiveShadows = false;
    pf::Material& m = mr->material();
    m.name = "AidGuideLines";
    m.shader = "unlit";
    m.mainTexture = ramp();
    o->setActive(false);
    lines_ = o;
}

void GuideLines::afterUpdate() {
    path_.clear();
    const bool wanted =
        vehicle_.present() && vehicle_.reversing() && aids::on(aids::Aid::Guide) && !level_.ended();
    if (wanted) {
        aids::PathOptions po;
        po.distance = distance;
        po.steps = steps;
        const aids::Rig rig = vehicle_.rig();
        const std::vector<pf::Vec2> flat = aids::predictReverse(rig, po);
        // The ground under each point; where a ray finds none, the height before it.
        const pf::Object* body = vehicle_.rearBody();
        // The height used until a ray finds ground, a metre under the body's position. Rays begin
        // 1.5 m above that position and run 6 m, so they reach 4.5 m below it.
        float y = body ? body->position().y - 1.0f : 0.0f;
        const float from = body ? body->position().y + 1.5f : 3.0f;
        path_.reserve(flat.size());
        // A ray at every other point, the heights between taken halfway.
        path_.resize(flat.size());
        for (size_t i = 0; i < flat.size(); ++i) path_[i] = {flat[i].x, 0, flat[i].y};
        std::vector<size_t> probed;
        for (size_t i = 0; i < flat.size(); i += 2) probed.push_back(i);
        // The last point is probed too, so each unprobed point lies between two probed ones: 10
        // points give 0, 2, 4, 6, 8, 9, while 9 points already end on 8.
        if (probed.back() != flat.size() - 1) probed.push_back(flat.size() - 1);
        // The first ray's hit counts at any height, since y is still only a guess then.
        bool first = true;
        for (size_t i : probed) {
            // A step up of more than 0.6 m is no ground but something standing on it (a fence,
            // a wall): the line runs on at the ground's height and into it, hidden.
            pf::RayHit hit;
            if (pf::Physics::raycast({flat[i].x, from, flat[i].y}, {0, -1, 0}, 6, hit,
                                     kNotVehicles) &&
                (first || hit.point.y - y < 0.6f))
                y = hit.point.y;
            first = false;
            path_[i].y = y;
        }
        for (size_t k = 0; k + 1 < probed.size(); ++k)
            for (size_t i = probed[k] + 1; i < probed[k + 1]; ++i)
                path_[i].y = (path_[probed[k]].y + path_[probed[k + 1]].y) * 0.5f;
        build(rig.hitched ? trailerHalfWidth_ : truckHalfWidth_);
    }
    if (lines_ && lines_->activeOwn() != !path_.empty()) lines_->setActive(!path_.empty());
    // Written on frames without lines too, so the report then holds an empty path.
    aids::report().guide = path_;
}

void GuideLines::build(float halfWidth) {
    pf::Mesh& m = *mesh_;
    m.vertices.clear();
    m.normals.clear();
    m.uv.clear();
    m.triangles.clear();
    const size_t n = path_.size();
    if (n < 2) {
        m.markChanged();
        return;
    }
    auto quad = [&](pf::Vec3 a, pf::Vec3 b, pf::Vec3 c, pf::Vec3 d, float ua, float ub) {
        // Seen from either side: the lines may be looked at from below a slope's crest.
        const uint32_t i = static_cast<uint32_t>(m.vertices.size());
        for (const pf::Vec3& v : {a, b, c, d}) {
            m.vertices.push_back(v + pf::Vec3(0, lift, 0));
            m.normals.push_back({0, 1, 0});
        }
        m.uv.insert(m.uv.end(), {{ua, 0.5f}, {ua, 0.5f}, {ub, 0.5f}, {ub, 0.5f}});
        // The same four corners twice over, the second pair of triangles wound the other way.
        m.triangles.insert(m.triangles.end(),
                           {i, i + 1, i + 2, i, i + 2, i + 3, i, i + 2, i + 1, i, i + 3, i + 2});
    };
    // Sideways (to the right of the way travelled) at each point.
    std::vector<pf::Vec3> side(n);
    for (size_t i = 0; i < n; ++i) {
        // The direction at a point runs from the neighbour before it to the one after, or from the
        // point itself at an end. Height is left out so that side stays level, and points that
        // coincide fall back to +z.
        const pf::Vec3 a = path_[i > 0 ? i - 1 : 0], b = path_[std::min(i + 1, n - 1)];
        pf::Vec3 t{b.x - a.x, 0, b.z - a.z};
        const float len = glm::length(t);
        t = len > 1e-5f ? t / len : pf::Vec3(0, 0, 1);
        side[i] = {t.z, 0, -t.x};
    }
    const float hw = lineWidth * 0.5f;
    float along = 0, nextRung = 2;
    for (size_t i = 0; i + 1 < n; ++i) {
        const float seg = glm::distance(path_[i], path_[i + 1]);
        // u is the share of distance covered, so 4 m of 8 gives 0.5. The cap of 0.98 falls between
        // the ramp's last two texel centres, so filtering cannot blend in the red end.
        const float u0 = std::min(along / distance, 0.98f),
                    u1 = std::min((along + seg) / distance, 0.98f);
        for (float s : {-1.0f, 1.0f}) {
            const float inner = halfWidth - hw, outer = halfWidth + hw;
            quad(path_[i] + side[i] * s * inner, path_[i] + side[i] * s * outer,
                 path_[i + 1] + side[i + 1] * s * outer, path_[i + 1] + side[i + 1] * s * inner, u0,
                 u1);
        }
        along += seg;
        if (along >= nextRung) {
            // A rung across, every 2 m of the way.
            const pf::Vec3 p = path_[i + 1], sd = side[i + 1];
            // Turns side back into the direction of travel, which gives the rung its thickness.
            const pf::Vec3 t{-sd.z, 0, sd.x};
            quad(p - sd * halfWidth - t * hw, p + sd * halfWidth - t * hw,
                 p + sd * halfWidth + t * hw, p - sd * halfWidth + t * hw, u1, u1);
            nextRung += 2;
        }
    }
    m.markChanged();
}

void GuideLines::onDestroy() {
    // The report lives outside this component, so the last path would otherwise stay in it.
    aids::report().guide.clear();
}

void GuideLines::fields(pf::TypeBuilder<GuideLines>& t) {
    // build divides by distance, so the range must stay above zero.
    PF_RANGE(t, distance, 1.0f, 30.0f);
    PF_RANGE(t, steps, 10, 5000);
    PF_FIELD(t, lineWidth);
    PF_FIELD(t, lift);
}
