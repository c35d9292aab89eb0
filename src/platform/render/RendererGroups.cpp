#include <algorithm>
#include <map>
#include <span>
#include <tuple>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RendererInternal.h"
#include "platform/scene/Scene.h"

// The renderer's draw groups: what the camera (and the sun) sees, culled and sorted into
// instanced groups, small meshes merged, the instances uploaded.

namespace pf {

using namespace renderer_internal;

namespace {
// The six planes of a view-projection's frustum (inside: dot(plane.xyz, p) + plane.w >= 0).
struct Frustum {
    Vec4 planes[6];
    // glm stores columns, so the transpose makes t[i] row i of the matrix. A point is inside when
    // -w <= x <= w in clip space (y and z alike), and each half of that is one plane: row 3 plus
    // or minus row 0, 1 or 2.
    explicit Frustum(const Mat4& m) {
        const Mat4 t = glm::transpose(m);
        planes[0] = t[3] + t[0];
        planes[1] = t[3] - t[0];
        planes[2] = t[3] + t[1];
        planes[3] = t[3] - t[1];
        planes[4] = t[3] + t[2];
        planes[5] = t[3] - t[2];
        // With unit normals the plane equation gives a true distance, which sphereVisible() can
        // compare with a radius.
        for (Vec4& p : planes) p /= glm::length(Vec3(p));
    }
    // Errs towards visible: a sphere beyond a corner of the frustum may still pass, but one that
    // reaches inside is not rejected.
    bool sphereVisible(const Vec3& c, float r) const {
        for (const Vec4& p : planes)
            if (glm::dot(Vec3(p), c) + p.w < -r) return false;
        return true;
    }
};
}  // namespace

const Renderer::Bounds& Renderer::boundsOf(const std::shared_ptr<Mesh>& mesh) {
    Bounds& b = bounds_[mesh.get()];
    if (b.version != mesh->version() || b.source.lock() != mesh) {
        Vec3 lo, hi;
        mesh->bounds(lo, hi);
        b.centre = (lo + hi) * 0.5f;
        b.half = (hi - lo) * 0.5f;
        b.radius = glm::length(hi - lo) * 0.5f;
        b.version = mesh->version();
        b.source = mesh;
    }
    return b;
}

void Renderer::collect(Scene& scene, const Mat4& viewProj, const Mat4* lightViewProj) {
    groups_.clear();
    mergeUsed_ = 0;
    shadowGroups_.clear();
    casters_.clear();
    casterPlaces_.clear();
    casterBox_ = {1e30f, 1e30f, -1e30f, -1e30f};
    std::map<std::tuple<const Mesh*, GLuint, int, bool>, size_t> index;
    std::map<const Mesh*, size_t> shadowIndex;
    const Frustum view(viewProj);
    const Frustum light(lightViewProj ? *lightViewProj : viewProj);
    const Camera* cam = Camera::main();
    const Vec3 camPos = cam ? cam->object().position() : Vec3(0);
    for (const auto& o : scene.objects()) {
        if (!o->active()) continue;
        for (const auto& c : o->components()) {
            auto* r = dynamic_cast<MeshRenderer*>(c.get());
            if (!r || !r->enabled()) continue;
            std::shared_ptr<Mesh> mesh = r->resolvedMesh();
            if (!mesh || mesh->triangles.empty()) continue;
            const Mat4 model = o->localToWorld();
            // Bounding sphere in the world: the largest axis scale stretches the radius.
            const Bounds& b = boundsOf(mesh);
            const Vec3 centre = Vec3(model * Vec4(b.centre, 1));
            const float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])),
                                          glm::length(Vec3(model[2]))});
            const float radius = b.radius * scale;
            const bool seen = view.sphereVisible(centre, radius);
            // The slots as they are (no copy): "materials" when set, else "material" (maybe none).
            const std::span<const std::shared_ptr<Material>> mats =
                r->materialsField.empty()
                    ? std::span<const std::shared_ptr<Material>>(&r->materialField, 1)
                    : std::span<const std::shared_ptr<Material>>(r->materialsField);
            const float* mm = glm::value_ptr(model);
            // The ground and what lies flush with it (roads, yards, markings: the top at most
            // 5 cm above the ground at height 0) shade nothing that is seen, so they cast no
            // shadow (the ground alone, drawn into the map, took a pass over all of it every
            // frame), and they are drawn after the rest, which hides most of them.
            const float top = centre.y + std::abs(model[0][1]) * b.half.x +
                              std::abs(model[1][1]) * b.half.y + std::abs(model[2][1]) * b.half.z;
            const bool flush = top <= 0.05f;
            bool castsHere = false;
            for (const auto& mp : mats) {
                static const Material fallback;
                const Material& m = mp ? *mp : fallback;
                const int kind = kindOf(m);
                castsHere =
                    castsHere ||
                    (r->castShadows && (kind == kStandard || kind == kUnlit || kind == kStriped));
                if (!seen) continue;
                const GLuint tex = m.mainTexture ? textureOf(*m.mainTexture) : white_;
                const auto key = std::make_tuple(mesh.get(), tex, kind, r->receiveShadows);
                auto [it, added] = index.try_emplace(key, groups_.size());
                if (added) {
                    Group g;
                    g.mesh = mesh;
                    g.texture = tex;
                    g.kind = kind;
                    g.receive = r->receiveShadows;
                    g.distance = glm::length(centre - camPos);
                    g.flush = flush;
                    groups_.push_back(std::move(g));
                }
                Group& g = groups_[it->second];
                g.flush = g.flush && flush;
                g.top = std::max(g.top, top);
                // colour * texture * (tint * 2): the default grey tint leaves the colour alone.
                // Emissive looks glow brighter with the tint's alpha (lights: 0.5 off, 1 on).
                const float glow = kind == kEmissive ? m.tintColor.a * 2 : 1.0f;
                const Color col{
                    m.color.r * m.tintColor.r * 2 * glow, m.color.g * m.tintColor.g * 2 * glow,
                    m.color.b * m.tintColor.b * 2 * glow, m.color.a * m.tintColor.a * 2};
                g.data.insert(g.data.end(), mm, mm + 16);
                g.data.insert(g.data.end(),
                              {col.r, col.g, col.b, col.a, m.mainTextureOffset.x,
                               m.mainTextureOffset.y, m.mainTextureScale.x, m.mainTextureScale.y});
                ++g.count;
                ++stats_.instances;
            }
            // Shadow casters go once per object, whatever their materials, grouped by mesh only.
            // What lies flush with the ground casts nothing (see above).
            castsHere = castsHere && !flush;
            if (lightViewProj && castsHere && light.sphereVisible(centre, radius)) {
                // Orthographic: the sphere's centre in the projection, and its radius alike.
                const Vec4 p = *lightViewProj * Vec4(centre, 1);
                const Mat4& lp = *lightViewProj;
                const float r = radius * std::max(glm::length(Vec3(lp[0][0], lp[1][0], lp[2][0])),
                                                  glm::length(Vec3(lp[0][1], lp[1][1], lp[2][1])));
                casterBox_ = {std::min(casterBox_.x, p.x - r), std::min(casterBox_.y, p.y - r),
                              std::max(casterBox_.z, p.x + r), std::max(casterBox_.w, p.y + r)};
                auto [it, added] = shadowIndex.try_emplace(mesh.get(), shadowGroups_.size());
                if (added) {
                    Group g;
                    g.mesh = mesh;
                    shadowGroups_.push_back(std::move(g));
                }
                Group& g = shadowGroups_[it->second];
                g.data.insert(g.data.end(), mm, mm + 16);
                g.data.insert(g.data.end(), {1, 1, 1, 1, 0, 0, 1, 1});
                ++g.count;
                casters_.push_back({mesh.get(), mesh->version()});
                casterPlaces_.insert(casterPlaces_.end(), mm, mm + 16);
            }
        }
    }
    mergeSmall(groups_, true);
    mergeSmall(shadowGroups_, false);
    instanceData_.clear();
    for (auto* list : {&groups_, &shadowGroups_})
        for (Group& g : *list) {
            g.first = instanceData_.size() / kInstanceFloats;
            instanceData_.insert(instanceData_.end(), g.data.begin(), g.data.end());
            g.data.clear();
        }
}

void Renderer::uploadInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const size_t bytes = instanceData_.size() * sizeof(float);
    // The size only grows, from a floor of 4096 bytes, room for 42 instances of 96 bytes.
    instanceCapacity_ = std::max({instanceCapacity_, bytes, size_t{4096}});
    // A fresh store each frame: the GL need not wait for last frame's draws to finish with it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                 GL_STREAM_DRAW);
    if (bytes)
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instanceData_.data());
}

void Renderer::mergeSmall(std::vector<Group>& groups, bool byLook) {
    // Small meshes drawn once each (meshes built at run time, such as skid marks) go into one
    // mesh in world space per look, so a hundred of them cost one draw call, not a hundred.
    constexpr size_t kSmall = 64;  // vertices
    std::map<std::vector<float>, std::vector<size_t>> byKey;
    for (size_t i = 0; i < groups.size(); ++i) {
        const Group& g = groups[i];
        if (g.count != 1 || g.mesh->vertices.size() > kSmall) continue;
        std::vector<float> key;
        if (byLook) {
            key = {static_cast<float>(g.texture), static_cast<float>(g.kind),
                   g.receive ? 1.0f : 0.0f};
            key.insert(key.end(), g.data.begin() + 16, g.data.begin() + kInstanceFloats);
        }
        byKey[key].push_back(i);
    }
    std::vector<bool> merged(groups.size(), false);
    std::vector<Group> added;
    for (auto& [key, members] : byKey) {
        if (members.size() < 2) continue;
        if (mergeUsed_ == mergePool_.size()) mergePool_.push_back(std::make_shared<Mesh>());
        std::shared_ptr<Mesh> out = mergePool_[mergeUsed_++];
        out->vertices.clear();
        out->normals.clear();
        out->uv.clear();
        out->triangles.clear();
        Group g = groups[members[0]];
        for (size_t i : members) {
            const Group& part = groups[i];
            const Mat4 model = glm::make_mat4(part.data.data());
            const glm::mat3 m3(model);
            const Vec3 s2{glm::dot(m3[0], m3[0]), glm::dot(m3[1], m3[1]), glm::dot(m3[2], m3[2])};
            const Mesh& src = *part.mesh;
            const uint32_t base = static_cast<uint32_t>(out->vertices.size());
            for (size_t v = 0; v < src.vertices.size(); ++v) {
                out->vertices.push_back(Vec3(model * Vec4(src.vertices[v], 1)));
                const Vec3 n = v < src.normals.size() ? src.normals[v] : Vec3(0, 1, 0);
                const Vec3 wn = m3 * (n / glm::max(s2, Vec3(1e-8f)));
                out->normals.push_back(glm::length(wn) > 0 ? glm::normalize(wn) : Vec3(0, 1, 0));
                out->uv.push_back(v < src.uv.size() ? src.uv[v] : Vec2(0));
            }
            for (uint32_t t : src.triangles)
                if (t < src.vertices.size()) out->triangles.push_back(base + t);
            g.distance = std::min(g.distance, part.distance);
            g.flush = g.flush && part.flush;
            g.top = std::max(g.top, part.top);
            merged[i] = true;
        }
        out->markChanged();
        g.mesh = out;
        const Mat4 identity(1);
        std::copy_n(glm::value_ptr(identity), 16, g.data.begin());
        added.push_back(std::move(g));
    }
    if (added.empty()) return;
    std::vector<Group> kept;
    for (size_t i = 0; i < groups.size(); ++i)
        if (!merged[i]) kept.push_back(std::move(groups[i]));
    for (Group& g : added) kept.push_back(std::move(g));
    groups = std::move(kept);
}

}  // namespace pf
