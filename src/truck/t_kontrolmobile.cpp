#include "truck/t_kontrolmobile.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "truck/SteeringRule.h"

void t_kontrolmobile::start() {
    wheelFreeSpeed = 600;
    wheelBeingHeld = false;
    screenResized();
    angle = 0;
}

void t_kontrolmobile::screenResized() {
    const float h = static_cast<float>(pf::Input::screenHeight());
    wheelPosition = pf::Rect{5, h - h * 0.5f - 5, h / 1.95f, h / 1.95f};
    wheelCenter = pf::Vec2(wheelPosition.x + wheelPosition.width * 0.5f,
                           h - wheelPosition.y - wheelPosition.height * 0.5f);
}

void t_kontrolmobile::update() {
    const float h = static_cast<float>(pf::Input::screenHeight());
    const float steer = pf::Input::steer();  // desktop keys or gamepad; 0 on a phone
    if (wheelBeingHeld) {
        pf::Vec2 p(0.0f);  // where a vanished finger counts as being
        for (const pf::Touch& t : pf::Input::touches()) {
            if (t.fingerId != touchId) continue;
            p = t.position;
            if (t.phase == pf::TouchPhase::Ended || t.phase == pf::TouchPhase::Canceled)
                wheelBeingHeld = false;
            break;
        }
        truck::turnWheel(angle, wheelTempAngle, wheelCenter, p, maximumAngle);
        return;
    }
    for (const pf::Touch& t : pf::Input::touches()) {
        if (t.phase != pf::TouchPhase::Began) continue;
        if (wheelPosition.contains(pf::Vec2(t.position.x, h - t.position.y))) {
            wheelBeingHeld = true;
            wheelTempAngle = truck::directionFrom(wheelCenter, t.position);
            touchId = t.fingerId;
        }
    }
    // Keys and sticks turn the free wheel as a finger would, a full lock in a second (right is
    // clockwise, a negative angle); a finger or the mouse on the wheel always comes first.
    if (steer != 0 && !wheelBeingHeld)
        truck::turnTowards(angle, -steer * maximumAngle, maximumAngle * pf::Time::deltaTime());
    else
        truck::returnToCentre(angle, wheelFreeSpeed, pf::Time::deltaTime());
}

void t_kontrolmobile::drawGui() {
    truck::drawWheel(wheelPosition, deltaPivot, angle, wheelTexture);
}

void t_kontrolmobile::fields(pf::TypeBuilder<t_kontrolmobile>& t) {
    PF_FIELD(t, deltaPivot);
    PF_FIELD(t, wheelFreeSpeed);
    PF_FIELD(t, wheelTexture);
    PF_FIELD(t, angle);
    PF_FIELD(t, maximumAngle);
    PF_FIELD(t, wheelSize);
    PF_FIELD(t, wheelCenter);
    PF_FIELD(t, wheelTempAngle);
    PF_FIELD(t, wheelBeingHeld);
    PF_FIELD(t, wheelPosition);
    PF_FIELD(t, touchId);
}
