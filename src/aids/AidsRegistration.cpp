#include "aids/AidsCard.h"
#include "aids/AidsReport.h"
#include "aids/FPSCounter.h"
#include "aids/GoalBeacon.h"
#include "aids/GuideLines.h"
#include "aids/HitFlash.h"
#include "aids/LevelTask.h"
#include "aids/ParkingSensor.h"
#include "aids/RearView.h"
#include "aids/TaskCard.h"
#include "aids/PhotoMode.h"
#include "aids/FlyCam.h"
#include "aids/FreeflightCamera.h"
#include "aids/ScrollUV.h"
#include "aids/WaypointCam.h"
#include "aids/fps.h"
#include "platform/core/Reflection.h"

// The aids subsystem's components, one line per class (each describes its own fields).

void registerAidsComponents(pf::TypeRegistry& r) {
    r.add<FreeflightCamera>("FreeflightCamera");
    r.add<FlyCam>("FlyCam");
    r.add<WaypointCam>("WaypointCam");
    r.add<fps>("fps").field<float>("updateInterval", &fps::updateInterval);
    r.add<FPSCounter>("FPSCounter");
    r.add<ScrollUV>("ScrollUV");
    r.add<PhotoMode>("PhotoMode");
    FPSCounter::installF3Toggle();
    // The driving aids: a level's task, the goal beacon, the rear view and guide lines while
    // reversing, the parking sensors, what was hit, and the card that turns them off.
    r.add<LevelTask>("LevelTask");
    r.add<TaskCard>("TaskCard");
    r.add<GoalBeacon>("GoalBeacon");
    r.add<RearView>("RearView");
    r.add<GuideLines>("GuideLines");
    r.add<ParkingSensor>("ParkingSensor");
    r.add<HitFlash>("HitFlash");
    r.add<CrashWitness>("CrashWitness");
    r.add<AidsCard>("AidsCard");
    aids::installReport();
}
