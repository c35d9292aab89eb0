/*
 * Runs an on-screen steering wheel dragged with the mouse. A press inside wheelPosition starts the
 * hold, held frames pass the pointer to turnWheel(), and free frames let returnToCentre() bring
 * `angle` back to 0. Both the hit area and the centre come from screenResized(), which start()
 * calls.
 */
#include "truck/t_kontrol.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/ScreenLabel.h"
#include "truck/SteeringRule.h"

void t_kontrol::start() {
    wheelFreeSpeed = 500;
    wheelBeingHeld = false;
    screenResized();
    angle = 0;
}

void t_kontrol::screenResized() {
    const float h = static_cast<float>(pf::Input::screenHeight());
    // A square half the screen high, 8 pixels from the left and bottom edges: height 1080 gives y
    // 532 and sides of 540.
    wheelPosition = pf::Rect{8, h - h * 0.5f - 8, h * 0.5f, h * 0.5f};
    // Measured from the bottom to match the mouse: 1080 - 532 - 270 = 278.
    wheelCenter = pf::Vec2(wheelPosition.x + wheelPosition.width * 0.5f,
                           h - wheelPosition.y - wheelPosition.height * 0.5f);
}

void t_kontrol::update() {
    const float h = static_cast<float>(pf::Input::screenHeight());
    const pf::Vec2 mouse = pf::Input::mousePosition();
    if (wheelBeingHeld) {
        truck::turnWheel(angle, wheelTempAngle, wheelCenter, mouse, maximumAngle);
        // Tested after turning, so the movement of the release frame still counts.
        if (pf::Input::mouseButtonUp(0)) wheelBeingHeld = false;
        return;
    }
    if (pf::Input::mouseButtonDown(0) && wheelPosition.contains(pf::Vec2(mouse.x, h - mouse.y))) {
        wheelBeingHeld = true;
        // Without this starting direction the first held frame would turn the wheel by the
        // difference from an old one.
        wheelTempAngle = truck::directionFrom(wheelCenter, mouse);
    }
    truck::returnToCentre(angle, wheelFreeSpeed, pf::Time::deltaTime());
}

void t_kontrol::drawGui() {
    truck::drawWheel(wheelPosition, deltaPivot, angle, wheelTexture);
}

void t_kontrol::fields(pf::TypeBuilder<t_kontrol>& t) {
    PF_FIELD(t, kolguitext);
    PF_FIELD(t, deltaPivot);
    PF_FIELD(t, wheelFreeSpeed);
    PF_FIELD(t, wheelTexture);
    PF_FIELD(t, wheelPosition);
    PF_FIELD(t, wheelCenter);
    PF_FIELD(t, wheelTempAngle);
    PF_FIELD(t, maximumAngle);
    PF_FIELD(t, wheelSize);
    PF_FIELD(t, angle);
    PF_FIELD(t, wheelBeingHeld);
}
