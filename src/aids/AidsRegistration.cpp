#include "aids/FPSCounter.h"
#include "aids/FlyCam.h"
#include "aids/FreeflightCamera.h"
#include "aids/ScrollUV.h"
#include "aids/WaypointCam.h"
#include "aids/fps.h"
#include "platform/core/Reflection.h"

// The aids subsystem's components and their fields, in declaration order.

void registerAidsComponents(pf::TypeRegistry& r) {
    r.add<FreeflightCamera>("FreeflightCamera")
        .field("speedNormal", &FreeflightCamera::speedNormal)
        .field("speedFast", &FreeflightCamera::speedFast)
        .field("mouseSensitivityX", &FreeflightCamera::mouseSensitivityX)
        .field("mouseSensitivityY", &FreeflightCamera::mouseSensitivityY)
        .field("rotY", &FreeflightCamera::rotY);
    r.add<FlyCam>("FlyCam")
        .field("currentWaypoint", &FlyCam::currentWaypoint)
        .field("rotateSpeed", &FlyCam::rotateSpeed)
        .field("moveSpeed", &FlyCam::moveSpeed)
        .field("magnitudeMax", &FlyCam::magnitudeMax);
    r.add<WaypointCam>("WaypointCam")
        .field("WaypointsColor", &WaypointCam::WaypointsColor)
        .field("draw", &WaypointCam::draw);
    pf::Statics::add("WaypointCam.waypoints", [] {
        pf::Json names = pf::Json::array();
        for (pf::Object* o : WaypointCam::waypoints) names.push_back(o->path());
        return names;
    });
    r.add<fps>("fps").field<float>("updateInterval", &fps::updateInterval);
    r.add<FPSCounter>("FPSCounter")
        .field("updateInterval", &FPSCounter::updateInterval)
        .field("x_location", &FPSCounter::x_location)
        .field("y_location", &FPSCounter::y_location)
        .field("lastInterval", &FPSCounter::lastInterval)
        .field("frames", &FPSCounter::frames)
        .field("fps", &FPSCounter::fps);
    r.add<ScrollUV>("ScrollUV")
        .field("scrollSpeed_X", &ScrollUV::scrollSpeed_X)
        .field("scrollSpeed_Y", &ScrollUV::scrollSpeed_Y);
}
