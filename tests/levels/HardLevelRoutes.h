#pragma once
// The routes of levels 16 to 26 for the driver of HardRoute.h: the way a clean, quick drive takes
// through each. Shared by the level tests and the play-through.

#include <map>
#include <utility>

#include "HardRoute.h"

namespace hardroute {

namespace legs {
/// Forwards along the points, braking to a stop at the last.
inline Leg go(std::vector<P> pts, float speed) {
    Leg l;
    l.pts = std::move(pts);
    l.speed = speed;
    return l;
}
/// Forwards without stopping at the end: the next leg takes over at speed.
inline Leg on(std::vector<P> pts, float speed) {
    Leg l = go(std::move(pts), speed);
    l.stop = false;
    return l;
}
/// In reverse (the lever tapped at a standstill), stopping at the last point.
inline Leg back(std::vector<P> pts, float speed) {
    Leg l = go(std::move(pts), speed);
    l.reverse = true;
    return l;
}
/// In reverse onto a trailer's line, slowly, then a tap on the hitch button.
inline Leg hitch(std::vector<P> pts, float speed = 1.8f) {
    Leg l = back(std::move(pts), speed);
    l.hitch = true;
    l.lookAhead = 3.5f;
    return l;
}
/// The leg, then a wait until the level has run `t` seconds.
inline Leg till(Leg l, float t) {
    l.waitUntil = t;
    return l;
}
/// The leg, then a wait until `cond` holds.
inline Leg until(Leg l, std::function<bool()> cond) {
    l.until = std::move(cond);
    return l;
}
}  // namespace legs

/// One route per level: where the rear axle goes, how fast, which way, and what is done at stops.
/// Waits that watch the traffic look at the engine the route is driven in.
inline Route routeOf(int level, pf::Engine& e) {
    using namespace legs;
    const std::map<int, Route> r = {
        // Past the gap, then back into it with the tail swinging right.
        {16,
         {go({{0, 5}, {-1.5, 20}, {-2.0, 44}}, 5.5f),
          back({{-2.0, 42}, {-1.5, 39.5}, {0, 37.2}, {2.5, 35.6}, {5, 35}, {9, 35}, {14, 35}},
               2.5f)}},
        // Reverse onto the trailer's line, hitch, tow up the yard and round the bend to the dock.
        {17,
         {hitch({{0.1, -4.7}, {-1.26, -8.48}, {-2.63, -12.24}, {-4.1, -16.28}}),
          on({{-3, -12}, {-1.5, 2}, {-1, 22}, {-4, 36}, {-14, 42}, {-60, 42}}, 4.5f)}},
        // Over the bumps at 4 m/s, through the chicane (left, then right), over the last two.
        {18,
         {on({{0, 0}, {0, 6}}, 5.0f), on({{0, 6}, {0, 33.5}}, 4.0f),
          on({{0, 33.5}, {-2.4, 40}, {-2.4, 50}, {2.4, 59}, {2.4, 67}, {0, 73}}, 3.0f),
          on({{0, 73}, {0, 85}}, 4.0f), go({{0, 85}, {0, 93}}, 4.0f)}},
        // Stop before each gate, set off as it starts to rise (A at 7 s, B at 22 s, C at 36 s).
        {19,
         {till(go({{0, 0}, {0, 16}}, 5.5f), 7.2f), till(go({{0, 16}, {0, 41}}, 5.5f), 22.2f),
          till(go({{0, 41}, {0, 66}}, 5.5f), 36.2f), go({{0, 66}, {0, 92}}, 5.5f)}},
        // Right of the first slab, left of the second, right of the third, onto the goal patch.
        {20,
         {go({{1.5, 5}, {3.5, 11}, {3.5, 27}, {-3.5, 39}, {-3.5, 55}, {3.5, 67}, {3.5, 90}},
             4.5f)}},
        // Wait for a gap at each crossing; pass the stopped van on the right, then into the bay.
        {21,
         {until(go({{0.8, 4}, {1.6, 10}, {1.6, 14}}, 5.0f), clearOf(e, -4, 23, 4, 37, 5.5f)),
          until(go({{1.6, 16}, {1.6, 49}}, 6.0f), clearOf(e, -4, 58, 4, 72, 5.0f)),
          go({{1.6, 51}, {1.6, 84}, {-0.5, 92}, {-1.5, 96}}, 6.0f)}},
        // Hitch straight behind, then tow wide through each jog of the alley to the dock.
        {22,
         {hitch({{0, -6.3}}, 1.5f),
          on({{0, -4}, {0, 12}, {7, 24}, {7, 36}, {-3, 50}, {-3, 60}, {3, 70}, {-3, 80}, {-3, 100}},
             4.0f)}},
        // Up the ramp, wide round the deck's corner, down the second ramp to the goal.
        {23, {go({{0, 0}, {0, 38}, {-1.5, 41}, {2, 46}, {8, 47}, {60, 47}}, 3.5f)}},
        // Past the mouth, then back in with the tail turning right.
        {24,
         {go({{-0.5, 10}, {-1.5, 25}, {-1.5, 44}}, 5.0f), back({{-1.5, 42},
                                                                {-1.2, 37},
                                                                {0.3, 33.8},
                                                                {1.9, 32.1},
                                                                {4, 30},
                                                                {7.5, 26.5},
                                                                {18.8, 15.2}},
                                                               2.2f)}},
        // Reverse onto the trailer's line and hitch; tow to the gate, through on its rise at 28 s,
        // and round the bend to the dock.
        {25,
         {hitch({{-0.11, -3.41}, {0.93, -7.27}, {1.96, -11.14}, {3.08, -15.29}}),
          till(go({{2.5, -12}, {0.5, 0}, {0, 10}, {0, 31.5}}, 4.5f), 28.2f),
          on({{0, 32}, {0, 52}, {-1, 60}, {1, 68}, {8, 74}, {60, 74}}, 4.5f)}},
        // Hitch at an angle; tow through the jogs of the alley; through the gate on its rise at
        // 30 s; across the traffic in a gap; into the dock.
        {26,
         {hitch({{-0.51, -3.26}, {-1.34, -7.17}, {-2.17, -11.09}, {-3.06, -15.29}}),
          till(go({{-2.5, -12}, {0, 0}, {5, 14}, {5, 24}, {0, 36}, {0, 46.5}}, 4.5f), 30.2f),
          until(go({{0, 47}, {0, 80.5}}, 5.0f), clearOf(e, -4, 88, 4, 102, 8.0f)),
          go({{0, 81}, {0, 119}}, 5.0f)}},
    };
    return r.at(level);
}

}  // namespace hardroute
