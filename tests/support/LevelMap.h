#pragma once
// Top-down maps of a level for docs/levels.md: the scene's colliders, goal and painted roads as
// loaded, coloured by what a designer looks for, with a drive's track over them.
//
//   testsupport::LevelMap map(*engine);          // right after the level's first frame
//   ... drive, collecting the truck's (x, z) ...
//   map.write("docs/levels/level_16.png", track);

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/app/Screenshot.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"

namespace testsupport {
namespace levelmap {

struct Rgb {
    uint8_t r, g, b;
};

// An RGBA canvas over a world rectangle: quad and dot take world metres and clip to the picture,
// and later drawing overwrites earlier drawing.
class Map {
  public:
    Map(float x0, float z0, float x1, float z1, float pxPerM)
        : x0_(x0),
          z1_(z1),
          s_(pxPerM),
          w_(static_cast<int>((x1 - x0) * pxPerM) + 1),
          h_(static_cast<int>((z1 - z0) * pxPerM) + 1),
          px_(static_cast<size_t>(w_ * h_) * 4, 255) {
        fillAll({92, 140, 64});
    }
    /// A convex quad in world x, z.
    void quad(const pf::Vec2 (&p)[4], Rgb c) {
        float minx = 1e9f, maxx = -1e9f, miny = 1e9f, maxy = -1e9f;
        pf::Vec2 q[4];
        for (int i = 0; i < 4; ++i) {
            q[i] = toPx(p[i]);
            minx = std::min(minx, q[i].x), maxx = std::max(maxx, q[i].x);
            miny = std::min(miny, q[i].y), maxy = std::max(maxy, q[i].y);
        }
        // Only the part of the bounding box inside the picture is scanned, so a quad partly or
        // wholly outside is clipped.
        for (int y = std::max(0, static_cast<int>(miny));
             y <= std::min(h_ - 1, static_cast<int>(maxy) + 1); ++y)
            for (int x = std::max(0, static_cast<int>(minx));
                 x <= std::min(w_ - 1, static_cast<int>(maxx) + 1); ++x) {
                const pf::Vec2 m(x + 0.5f, y + 0.5f);
                int pos = 0, neg = 0;
                for (int i = 0; i < 4; ++i) {
                    const pf::Vec2 a = q[i], b = q[(i + 1) % 4];
                    // The cross product's sign tells which side of the edge the pixel centre lies
                    // on. For corners (0,0), (10,0), (10,10), (0,10), the point (5.5, 5.5) gives
                    // four positive values and is inside, while (12.5, 5.5) gives three positive
                    // and one negative and is outside.
                    const float cr = (b.x - a.x) * (m.y - a.y) - (b.y - a.y) * (m.x - a.x);
                    pos += cr >= 0, neg += cr <= 0;
                }
                // Accepting either sign makes the corners' winding irrelevant; a zero counts for
                // both, so pixels exactly on an edge are painted.
                if (pos == 4 || neg == 4) set(x, y, c);
            }
    }
    void dot(pf::Vec2 p, float radiusPx, Rgb c) {
        const pf::Vec2 q = toPx(p);
        for (int y = static_cast<int>(q.y - radiusPx); y <= static_cast<int>(q.y + radiusPx); ++y)
            for (int x = static_cast<int>(q.x - radiusPx); x <= static_cast<int>(q.x + radiusPx);
                 ++x)
                if (x >= 0 && y >= 0 && x < w_ && y < h_ &&
                    glm::distance(pf::Vec2(x + 0.5f, y + 0.5f), q) <= radiusPx)
                    set(x, y, c);
    }
    bool write(const std::filesystem::path& f) {
        std::string err;
        return pf::writePng(f, w_, h_, px_, err);
    }

  private:
    // With x0_ = -63, z1_ = 83 and 5 pixels a metre, world (-60, 80) lands on pixel (15, 15).
    pf::Vec2 toPx(pf::Vec2 p) const { return {(p.x - x0_) * s_, (z1_ - p.y) * s_}; }  // +z up
    // Does no range check: callers must keep x and y inside the picture.
    void set(int x, int y, Rgb c) {
        uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
    }
    void fillAll(Rgb c) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) set(x, y, c);
    }
    float x0_, z1_, s_;
    // Must stay declared before px_, whose initialiser uses both to size the buffer.
    int w_, h_;
    std::vector<uint8_t> px_;
};

/// What a designer looks for, by the object's name; roads first, so the rest draws over them.
inline int layer(const std::string& name, Rgb& c) {
    if (name == "Terrain") return -1;
    if (name == "road" || name == "RoadPaint") return c = {70, 70, 74}, 0;
    if (name == "WinPoint" || name == "GoalPatch") return c = {60, 220, 90}, 1;
    if (name == "FreshConcrete") return c = {200, 60, 50}, 1;
    if (name == "Bridge") return c = {150, 150, 150}, 0;
    if (name == "yasak" || name == "Bollard") return c = {230, 40, 40}, 3;
    if (name == "Fence") return c = {235, 235, 225}, 2;
    if (name == "Wall") return c = {160, 80, 55}, 2;
    if (name == "Cone") return c = {255, 120, 20}, 3;
    if (name.rfind("Barrier", 0) == 0) return c = {230, 40, 40}, 3;
    if (name == "TrafficCar") return c = {40, 90, 220}, 3;
    if (name == "ParkedTruck" || name == "ParkedTrailer") return c = {40, 110, 180}, 3;
    if (name == "kaya" || name == "odun" || name == "yon") return c = {120, 100, 80}, 3;
    if (name == "durdur") return c = {240, 220, 40}, 3;
    if (name == "Acoplado" || name == "yuk") return c = {150, 110, 60}, 4;
    if (name == "Truck" || name == "BoxCollider") return c = {210, 30, 30}, 4;
    return c = {200, 200, 200}, 3;
}

// Gives the footprint of a box from the object's local space. The corners run round the perimeter,
// as quad's edge test needs; a crossed order would break it.
inline void boxCorners(const pf::Object& o, pf::Vec3 centre, pf::Vec3 size, pf::Vec2 (&out)[4]) {
    const float hx = size.x / 2, hz = size.z / 2;
    const pf::Vec3 local[4] = {{-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}};
    for (int i = 0; i < 4; ++i) {
        const pf::Vec3 w = o.transformPoint(centre + local[i]);
        out[i] = {w.x, w.z};
    }
}

}  // namespace levelmap

/// The shapes of a level as it stands now, drawn with a track at 5 pixels a metre.
class LevelMap {
  public:
    explicit LevelMap(pf::Engine& e) {
        using namespace levelmap;
        auto add = [&](const pf::Object& o, pf::Vec3 centre, pf::Vec3 size) {
            Shape s;
            // Roads and decks a cargo level names as ground are told apart by their tags.
            const bool paved = o.name == "Terrain" && !o.tag.empty() && o.tag != "Grass";
            s.layer = layer(paved ? (o.tag == "Bridge" ? "Bridge" : "road") : o.name, s.c);
            if (s.layer < 0) return;
            boxCorners(o, centre, size, s.p);
            for (auto& p : s.p)
                if (o.name != "TrafficCar") {
                    x0_ = std::min(x0_, p.x), x1_ = std::max(x1_, p.x);
                    z0_ = std::min(z0_, p.y), z1_ = std::max(z1_, p.y);
                }
            shapes_.push_back(s);
        };
        for (const auto& o : e.scene()->objects()) {
            if (!o->active()) continue;
            for (auto* b : o->getComponents<pf::BoxCollider>())
                if (!b->isTrigger || o->name == "WinPoint" || goal(o->name))
                    add(*o, b->center, b->size);
            for (auto* s : o->getComponents<pf::SphereCollider>())
                add(*o, s->center, pf::Vec3(s->radius * 2));
            if (o->name == "RoadPaint") add(*o, pf::Vec3(0), pf::Vec3(1));
        }
    }
    bool write(const std::filesystem::path& file, const std::vector<pf::Vec2>& track) {
        using namespace levelmap;
        // Busy roads run far out of the picture: keep the course in view.
        const float x0 = std::max(x0_, -60.0f) - 3, x1 = std::min(x1_, 80.0f) + 3;
        Map m(x0, z0_ - 3, x1, z1_ + 3, 5);
        std::stable_sort(shapes_.begin(), shapes_.end(),
                         [](const Shape& a, const Shape& b) { return a.layer < b.layer; });
        for (const auto& s : shapes_) m.quad(s.p, s.c);
        for (const pf::Vec2 p : track) m.dot(p, 2.2f, {255, 230, 0});
        return m.write(file);
    }

  private:
    struct Shape {
        int layer;
        levelmap::Rgb c;
        pf::Vec2 p[4];
    };
    /// Zones that decide a level from the scene, drawn like the goal or as hazards.
    static bool goal(const std::string& name) {
        return name == "GoalPatch" || name == "FreshConcrete";
    }
    std::vector<Shape> shapes_;
    // Starts inside out, so the first corner added replaces both ends of each range.
    float x0_ = 1e9f, z0_ = 1e9f, x1_ = -1e9f, z1_ = -1e9f;
};

}  // namespace testsupport
