#include "carrig/steeringwheel.h"

#include "platform/core/Reflection.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerEvents.h"

namespace {
constexpr float kDeadZone = 20;  // pixels around the centre where a drag turns nothing
}

float steeringwheel::GetClampedValue() const {
    return wheelAngle / maximumSteeringAngle;
}

void steeringwheel::start() {
    if (!UI_Element) return;
    rectT = UI_Element->getComponent<pf::UIElement>();
    InitEventsSystem();
    UpdateRect();
}

void steeringwheel::InitEventsSystem() {
    pf::Object& o = UI_Element->object();
    auto* trigger = o.getComponent<pf::PointerEvents>();
    if (!trigger) trigger = o.addComponent<pf::PointerEvents>();
    using T = pf::PointerEventsType;
    // Owned by this component: the wheel's picture may outlive it, and then the entries go.
    trigger->add(*this, T::PointerDown, [this](const pf::PointerEvent& e) { PressEvent(e); });
    trigger->add(*this, T::Drag, [this](const pf::PointerEvent& e) { DragEvent(e); });
    trigger->add(*this, T::PointerUp, [this](const pf::PointerEvent& e) { ReleaseEvent(e); });
}

void steeringwheel::UpdateRect() {
    if (!rectT) return;
    // Corners: bottom-left, top-left, top-right, bottom-right, already in screen pixels.
    const auto c = rectT->worldCorners();
    const float x = c[0].x, top = c[2].y;
    const float width = c[2].x - c[0].x, height = c[2].y - c[0].y;
    centerPoint = pf::Vec2(x + width / 2, top - height / 2);
}

float steeringwheel::pointerAngle(pf::Vec2 p) const {
    const pf::Vec2 d = p - centerPoint;
    const float len = glm::length(d);
    if (len < 1e-5f) return 0;
    return glm::degrees(std::acos(std::clamp(d.y / len, -1.0f, 1.0f)));
}

void steeringwheel::PressEvent(const pf::PointerEvent& eventData) {
    wheelBeingHeld = true;
    wheelPrevAngle = pointerAngle(eventData.position);
}

void steeringwheel::DragEvent(const pf::PointerEvent& eventData) {
    const pf::Vec2 p = eventData.position;
    const float a = pointerAngle(p);
    // A point off any screen (a broken event) turns nothing: a NaN would stay in the car.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(a)) return;
    // On the right half the unsigned angle grows clockwise, on the left half anticlockwise: the
    // sign rule makes clockwise finger motion positive on both.
    if (glm::length(p - centerPoint) > kDeadZone) {
        if (p.x > centerPoint.x)
            wheelAngle += a - wheelPrevAngle;
        else
            wheelAngle -= a - wheelPrevAngle;
    }
    wheelAngle = std::clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
    wheelPrevAngle = a;
}

void steeringwheel::ReleaseEvent(const pf::PointerEvent& eventData) {
    DragEvent(eventData);
    wheelBeingHeld = false;
}

void steeringwheel::update() {
    // Keys and sticks turn the free wheel as a finger would, a full lock in a second; a pointer
    // holding the wheel always comes first.
    const float steer = pf::Input::steer();  // desktop only; right positive like the wheel
    if (!wheelBeingHeld && steer != 0) {
        const float target = steer * maximumSteeringAngle;
        const float step = maximumSteeringAngle * pf::Time::deltaTime();
        if (std::fabs(target - wheelAngle) <= step)
            wheelAngle = target;
        else
            wheelAngle += std::copysign(step, target - wheelAngle);
    } else if (!wheelBeingHeld && wheelAngle != 0) {
        const float d = wheelReleasedSpeed * pf::Time::deltaTime();
        if (d > std::fabs(wheelAngle))
            wheelAngle = 0;
        else if (wheelAngle > 0)
            wheelAngle -= d;
        else
            wheelAngle += d;
    }
    if (UI_Element) UI_Element->object().setLocalEulerAngles(pf::Vec3(0, 0, -wheelAngle));
}

void steeringwheel::fields(pf::TypeBuilder<steeringwheel>& t) {
    PF_FIELD(t, UI_Element);
    PF_FIELD(t, maximumSteeringAngle);
    PF_FIELD(t, wheelReleasedSpeed);
    PF_FIELD(t, wheelAngle);
}
