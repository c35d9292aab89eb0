#include "aids/FPSCounter.h"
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
}
