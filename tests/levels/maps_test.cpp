// Top-down maps of the levels for docs/levels.md, drawn from the scene files as loaded (colliders,
// the goal, painted roads) with the route driver's winning drive over them. A tool run as a test:
//
//   TRUCKGAME_LEVEL_MAPS=docs/levels build/test_levels --gtest_filter='LevelMaps.*'
//
// Without the variable the test is skipped.

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "LevelRoutes.h"
#include "platform/app/Screenshot.h"
#include "platform/physics/Collider.h"

namespace {

struct Rgb {
    uint8_t r, g, b;
};

class Map {
  public:
    Map(float x0, float z0, float x1, float z1, float pxPerM)
        : x0_(x0), z1_(z1), s_(pxPerM),
          w_(static_cast<int>((x1 - x0) * pxPerM) + 1), h_(static_cast<int>((z1 - z0) * pxPerM) + 1),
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
        for (int y = std::max(0, static_cast<int>(miny)); y <= std::min(h_ - 1, static_cast<int>(maxy) + 1); ++y)
            for (int x = std::max(0, static_cast<int>(minx)); x <= std::min(w_ - 1, static_cast<int>(maxx) + 1); ++x) {
                const pf::Vec2 m(x + 0.5f, y + 0.5f);
                int pos = 0, neg = 0;
                for (int i = 0; i < 4; ++i) {
                    const pf::Vec2 a = q[i], b = q[(i + 1) % 4];
                    const float cr = (b.x - a.x) * (m.y - a.y) - (b.y - a.y) * (m.x - a.x);
                    pos += cr >= 0, neg += cr <= 0;
                }
                if (pos == 4 || neg == 4) set(x, y, c);
            }
    }
    void dot(pf::Vec2 p, float radiusPx, Rgb c) {
        const pf::Vec2 q = toPx(p);
        for (int y = static_cast<int>(q.y - radiusPx); y <= static_cast<int>(q.y + radiusPx); ++y)
            for (int x = static_cast<int>(q.x - radiusPx); x <= static_cast<int>(q.x + radiusPx); ++x)
                if (x >= 0 && y >= 0 && x < w_ && y < h_ &&
                    glm::distance(pf::Vec2(x + 0.5f, y + 0.5f), q) <= radiusPx)
                    set(x, y, c);
    }
    bool write(const std::filesystem::path& f) {
        std::string err;
        return pf::writePng(f, w_, h_, px_, err);
    }

  private:
    pf::Vec2 toPx(pf::Vec2 p) const { return {(p.x - x0_) * s_, (z1_ - p.y) * s_}; }  // +z up
    void set(int x, int y, Rgb c) {
        uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
    }
    void fillAll(Rgb c) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) set(x, y, c);
    }
    float x0_, z1_, s_;
    int w_, h_;
    std::vector<uint8_t> px_;
};

/// What a designer looks for, by the object's name; roads first, so the rest draws over them.
int layer(const std::string& name, Rgb& c) {
    if (name == "Terrain") return -1;
    if (name == "road" || name == "RoadPaint") return c = {70, 70, 74}, 0;
    if (name == "WinPoint") return c = {60, 220, 90}, 1;
    if (name == "Fence") return c = {235, 235, 225}, 2;
    if (name == "Wall") return c = {160, 80, 55}, 2;
    if (name == "Cone") return c = {255, 120, 20}, 3;
    if (name.rfind("Barrier", 0) == 0) return c = {230, 40, 40}, 3;
    if (name == "TrafficCar") return c = {40, 90, 220}, 3;
    if (name == "ParkedTruck") return c = {40, 110, 180}, 3;
    if (name == "kaya" || name == "odun" || name == "yon") return c = {120, 100, 80}, 3;
    if (name == "durdur") return c = {240, 220, 40}, 3;
    if (name == "Acoplado" || name == "yuk") return c = {150, 110, 60}, 4;
    if (name == "Truck" || name == "BoxCollider") return c = {210, 30, 30}, 4;
    return c = {200, 200, 200}, 3;
}

void boxCorners(const pf::Object& o, pf::Vec3 centre, pf::Vec3 size, pf::Vec2 (&out)[4]) {
    const float hx = size.x / 2, hz = size.z / 2;
    const pf::Vec3 local[4] = {{-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}};
    for (int i = 0; i < 4; ++i) {
        const pf::Vec3 w = o.transformPoint(centre + local[i]);
        out[i] = {w.x, w.z};
    }
}

}  // namespace

TEST(LevelMaps, DrawsEachLevelWithItsRoute) {
    const char* dir = std::getenv("TRUCKGAME_LEVEL_MAPS");
    if (!dir) GTEST_SKIP() << "set TRUCKGAME_LEVEL_MAPS to a folder to draw the maps";
    std::filesystem::create_directories(dir);
    for (const auto& lr : levelroutes::all()) {
        auto e = levelroutes::openLevel(lr.level);
        e->frame(1.0f / 60);  // started: the objects stand where the level begins
        struct Shape {
            int layer;
            Rgb c;
            pf::Vec2 p[4];
        };
        std::vector<Shape> shapes;
        float x0 = 1e9f, z0 = 1e9f, x1 = -1e9f, z1 = -1e9f;
        auto add = [&](const pf::Object& o, pf::Vec3 centre, pf::Vec3 size) {
            Shape s;
            s.layer = layer(o.name, s.c);
            if (s.layer < 0) return;
            boxCorners(o, centre, size, s.p);
            for (auto& p : s.p)
                if (s.layer != 3 || o.name != "TrafficCar") {
                    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                    z0 = std::min(z0, p.y), z1 = std::max(z1, p.y);
                }
            shapes.push_back(s);
        };
        for (const auto& o : e->scene()->objects()) {
            if (!o->activeInHierarchy()) continue;
            for (auto* b : o->getComponents<pf::BoxCollider>())
                if (!b->isTrigger || o->name == "WinPoint") add(*o, b->center, b->size);
            for (auto* s : o->getComponents<pf::SphereCollider>())
                add(*o, s->center, pf::Vec3(s->radius * 2));
            if (o->name == "RoadPaint") add(*o, pf::Vec3(0), pf::Vec3(1));  // the object's scale is the paint's size
        }
        testsupport::RouteDriver d(*e, lr.route(*e));
        const testsupport::RouteResult r = d.drive(lr.maxSeconds);
        EXPECT_TRUE(r.won) << lr.level;
        // The busy roads run far out of the picture: keep the course in view.
        x0 = std::max(x0, -60.0f) - 3, x1 = std::min(x1, 80.0f) + 3, z0 -= 3, z1 += 3;
        Map m(x0, z0, x1, z1, 5);
        std::stable_sort(shapes.begin(), shapes.end(),
                         [](const Shape& a, const Shape& b) { return a.layer < b.layer; });
        for (const auto& s : shapes) m.quad(s.p, s.c);
        for (const pf::Vec2 p : r.trace) m.dot(p, 2.2f, {255, 230, 0});
        const auto file = std::filesystem::path(dir) / ("level_" + std::to_string(lr.level) + ".png");
        EXPECT_TRUE(m.write(file)) << file;
    }
}
