#pragma once
// The frame-rate label of the aids: the same behaviour as the menus' k_fps_goster (the mean of
// the per-frame rates over each interval, on the object's screen label).

#include "menus/k_fps_goster.h"

class fps : public k_fps_goster {};
