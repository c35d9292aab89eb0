#pragma once
// For a test file that plays a scene with fingers, keys and the mouse: the names it reads on
// nearly every line, in one include. Test files only: it brings them into the global namespace.
//
//   #include "support/PlayTest.h"
//   auto e = gameEngine("truck", "drive", pf::Platform::Android);
//   Input::touchEvent(1, TouchPhase::Began, Vec2(100, 100));
//   e->frame(kDt);
//   EXPECT_GT(comp<k_PedalAcelerador>(*e, "accel").value, 0);

#include "platform/input/Input.h"
#include "support/GameEngine.h"

using pf::Input;
using pf::TouchPhase;
using pf::Vec2;
using testsupport::comp;
using testsupport::gameEngine;
using testsupport::kDt;
