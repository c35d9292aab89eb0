#pragma once
// The routes of levels 16 to 26 for the driver of HardRoute.h: the way a clean, quick drive takes
// through each. Shared by the level tests and the play-through.

#include <map>

#include "HardRoute.h"

namespace hardroute {

/// One route per level: where the rear axle goes, how fast, which way, and what is done at stops.
/// Waits that watch the traffic look at the engine the route is driven in.
inline Route routeOf(int level, pf::Engine& e) {
    const std::map<int, Route> r = {
        // Past the gap, then back into it with the tail swinging right.
        {16,
         {{{{0, 5}, {-1.5, 20}, {-2.0, 44}}, 5.5f},
          {{{-2.0, 42}, {-1.5, 39.5}, {0, 37.2}, {2.5, 35.6}, {5, 35}, {9, 35}, {14, 35}},
           2.5f,
           true}}},
        // Reverse onto the trailer's line, hitch, tow up the yard and round the bend to the dock.
        {17,
         {{{{0.1, -4.7}, {-1.26, -8.48}, {-2.63, -12.24}, {-4.1, -16.28}}, 1.8f, true, true, 0, true, 3.5f},
          {{{-3, -12}, {-1.5, 2}, {-1, 22}, {-4, 36}, {-14, 42}, {-60, 42}}, 4.5f, false, false}}},
        // Over the bumps at 4 m/s, through the chicane (left, then right), over the last two.
        {18,
         {{{{0, 0}, {0, 6}}, 5.0f, false, false},
          {{{0, 6}, {0, 33.5}}, 4.0f, false, false},
          {{{0, 33.5}, {-2.4, 40}, {-2.4, 50}, {2.4, 59}, {2.4, 67}, {0, 73}}, 3.0f, false, false},
          {{{0, 73}, {0, 85}}, 4.0f, false, false},
          {{{0, 85}, {0, 93}}, 4.0f}}},
        // Stop before each gate, set off as it starts to rise (A at 7 s, B at 22 s, C at 36 s).
        {19,
         {{{{0, 0}, {0, 16}}, 5.5f, false, true, 7.2f},
          {{{0, 16}, {0, 41}}, 5.5f, false, true, 22.2f},
          {{{0, 41}, {0, 66}}, 5.5f, false, true, 36.2f},
          {{{0, 66}, {0, 92}}, 5.5f}}},
        // Right of the first slab, left of the second, right of the third, onto the goal patch.
        {20,
         {{{{1.5, 5}, {3.5, 11}, {3.5, 27}, {-3.5, 39}, {-3.5, 55}, {3.5, 67}, {3.5, 90}}, 4.5f}}},
        // Wait for a gap at each crossing; pass the stopped van on the right, then into the bay.
        {21,
         {{{{0.8, 4}, {1.6, 10}, {1.6, 14}}, 5.0f, false, true, 0, false, 4.5f, clearOf(e, -4, 23, 4, 37, 5.5f)},
          {{{1.6, 16}, {1.6, 49}}, 6.0f, false, true, 0, false, 4.5f, clearOf(e, -4, 58, 4, 72, 5.0f)},
          {{{1.6, 51}, {1.6, 84}, {-0.5, 92}, {-1.5, 96}}, 6.0f}}},
        // Hitch straight behind, then tow wide through each jog of the alley to the dock.
        {22,
         {{{{0, -6.3}}, 1.5f, true, true, 0, true, 3.5f},
          {{{0, -4}, {0, 12}, {7, 24}, {7, 36}, {-3, 50}, {-3, 60}, {3, 70}, {-3, 80}, {-3, 100}}, 4.0f, false, false}}},
        // Up the ramp, wide round the deck's corner, down the second ramp to the goal.
        {23,
         {{{{0, 0}, {0, 38}, {-1.5, 41}, {2, 46}, {8, 47}, {60, 47}}, 3.5f}}},
        // Past the mouth, then back in with the tail turning right.
        {24,
         {{{{-0.5, 10}, {-1.5, 25}, {-1.5, 44}}, 5.0f},
          {{{-1.5, 42}, {-1.2, 37}, {0.3, 33.8}, {1.9, 32.1}, {4, 30}, {7.5, 26.5}, {18.8, 15.2}},
           2.2f,
           true}}},
        // Reverse onto the trailer's line and hitch; tow to the gate, through on its rise at 28 s,
        // and round the bend to the dock.
        {25,
         {{{{-0.11, -3.41}, {0.93, -7.27}, {1.96, -11.14}, {3.08, -15.29}}, 1.8f, true, true, 0, true, 3.5f},
          {{{2.5, -12}, {0.5, 0}, {0, 10}, {0, 31.5}}, 4.5f, false, true, 28.2f},
          {{{0, 32}, {0, 52}, {-1, 60}, {1, 68}, {8, 74}, {60, 74}}, 4.5f, false, false}}},
        // Hitch at an angle; tow through the jogs of the alley; through the gate on its rise;
        // across the traffic in a gap; into the dock.
        {26,
         {{{{-0.51, -3.26}, {-1.34, -7.17}, {-2.17, -11.09}, {-3.06, -15.29}}, 1.8f, true, true, 0, true, 3.5f},
          {{{-2.5, -12}, {0, 0}, {5, 14}, {5, 24}, {0, 36}, {0, 46.5}}, 4.5f, false, true, 30.2f},
          {{{0, 47}, {0, 80.5}}, 5.0f, false, true, 0, false, 4.5f, clearOf(e, -4, 88, 4, 102, 8.0f)},
          {{{0, 81}, {0, 119}}, 5.0f}}},
    };
    return r.at(level);
}


}  // namespace hardroute
