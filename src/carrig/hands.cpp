/*
 * Moves a grip target for each hand round the steering wheel and has the animator pull the hands
 * to them. start records the rest poses, update passes the car's steering wheel angle to pose, and
 * onAnimatorIK hands the resulting world poses to the animator. pose works in layers: it first
 * resets a hand's target from its rest pose, then later angle ranges overwrite or blend what
 * earlier ones set, so the order of the blocks matters.
 */
#include "carrig/hands.h"

#include "platform/core/Reflection.h"

#include <algorithm>

#include "carrig/car.h"
#include "platform/core/Object.h"

namespace {
constexpr float kMaxWheel = 340;  // degrees: the hands follow the wheel this far each way

pf::Quat euler(float x, float y, float z) {
    return pf::eulerToQuat(pf::Vec3(x, y, z));
}

/// Moves a's world pose toward b's by t (clamped to 0 .. 1).
void blend(pf::Ref<pf::Object> a, pf::Ref<pf::Object> b, float t) {
    // Starts from a's present pose, so repeated calls add up; pose avoids a build-up by resetting
    // the target first.
    if (!a || !b) return;
    t = std::clamp(t, 0.0f, 1.0f);
    const pf::Vec3 pa = a->position(), pb = b->position();
    const pf::Quat ra = a->rotation(), rb = b->rotation();
    a->setPosition(pa + (pb - pa) * t);
    a->setRotation(glm::slerp(ra, rb, t));
}

/// Sets a's world pose to the blend of b toward c by t.
void between(pf::Ref<pf::Object> a, pf::Ref<pf::Object> b, pf::Ref<pf::Object> c, float t) {
    if (!a || !b || !c) return;
    t = std::clamp(t, 0.0f, 1.0f);
    a->setPosition(b->position() + (c->position() - b->position()) * t);
    a->setRotation(glm::slerp(b->rotation(), c->rotation(), t));
}

void setLocal(pf::Ref<pf::Object> o, const pf::Quat& r, const pf::Vec3& p) {
    if (!o) return;
    o->setLocalRotation(r);
    o->setLocalPosition(p);
}
}  // namespace

void hands::start() {
    anim = getComponent<pf::Animator>();
    auto rest = [](pf::Ref<pf::Object> o, pf::Quat& r, pf::Vec3& p) {
        if (!o) return;
        r = o->localRotation;
        p = o->localPosition;
    };
    // Has to happen before the first pose, which moves the first and fifth targets. The second and
    // fourth are not recorded because they are just blended toward.
    rest(rightIkTarget, rightHandDefaulRot, rightHandDefaultPos);
    rest(leftIkTarget, leftHandDefaulRot, leftHandDefaultPos);
    rest(rightIkTarget3, rightHandDefaulRot3, rightHandDefaultPos3);
    rest(leftIkTarget3, leftHandDefaulRot3, leftHandDefaultPos3);
    rest(rightIkTarget5, rightHandDefaulRot5, rightHandDefaultPos5);
    rest(leftIkTarget5, leftHandDefaulRot5, leftHandDefaultPos5);
}

void hands::setOpen(const char* name, bool on) {
    if (anim) anim->setBool(name, on);
}

void hands::update() {
    // Without a car among the parents the hands keep their pose.
    if (const car* c = findInParents<car>()) pose(c->steerWheelAngle);
}

void hands::pose(float wheelAngle) {
    const float s = std::clamp(wheelAngle, -kMaxWheel, kMaxWheel);
    steerangle = s;

    // Right hand.
    {
        // The hand turns with the wheel over two stretches: from -40 to -100, and from -280 to
        // -340 after regripping. At -70 the angle is -40 + 70 = 30, and at -310 it is -280 + 310 =
        // 30.
        const float b = s < -190 ? -280.0f : -40.0f;
        rightHandAngle = std::clamp(b - s, 0.0f, 60.0f);
    }
    setLocal(rightIkTarget, rightHandDefaulRot * euler(-rightHandAngle, 0, 0.5f * rightHandAngle),
             rightHandDefaultPos - pf::Vec3(0.0013f * rightHandAngle, 0, 0));
    if (s > 60) {
        // Lets go and moves to the second target between 60 and 90 degrees; at 75 the share is
        // 0.5.
        blend(rightIkTarget, rightIkTarget2, s / 30 - 2);
        setOpen("rightOpen", true);
    } else {
        setOpen("rightOpen", false);
    }
    // Goes on from the second target to the third; at 105 it is halfway, and past 110 the block
    // below takes over.
    if (s > 90) between(rightIkTarget, rightIkTarget2, rightIkTarget3, s / 30 - 3);
    if (s > 110) {
        // The right hand closes on its new grip at the same angle where the left one opens, so one
        // hand holds the wheel while the other travels.
        setOpen("rightOpen", false);
        if (rightIkTarget3)
            setLocal(rightIkTarget, rightIkTarget3->localRotation * euler(-60, 0, 30),
                     rightIkTarget3->localPosition + pf::Vec3(0, 0, 0.078f));
    }
    if (s < -110) {
        setOpen("rightOpen", true);
        // The share is 0.2 at -110 and 1 at -150; from there the next blend leads on to the fifth
        // target, reached at -200.
        blend(rightIkTarget, rightIkTarget4, s / -50 - 2);
    }
    if (s < -150) blend(rightIkTarget, rightIkTarget5, s / -50 - 3);
    if (s < -190) {
        setOpen("rightOpen", false);
        setLocal(rightIkTarget5,
                 rightHandDefaulRot5 * euler(-rightHandAngle, 0, 0.5f * rightHandAngle),
                 rightHandDefaultPos5 - pf::Vec3(0, 0, 0.0016f * rightHandAngle));
    }
    // At 200 the angle is -60, which gives the same turn and the same 0.078 offset as the grip
    // held since 110, so the hand does not jump. Both fade to zero at 260.
    if (s > 200) {
        rightHandAngle = std::clamp(s - 260, -60.0f, 0.0f);
        setLocal(rightIkTarget,
                 rightHandDefaulRot3 * euler(rightHandAngle, 0, -0.5f * rightHandAngle),
                 rightHandDefaultPos3 - pf::Vec3(0, 0, 0.0013f * rightHandAngle));
    }

    // Left hand, mirrored.
    {
        // Signs are swapped against the right hand: a wheel angle of 70 gives 70 - 40 = 30, and
        // 310 gives 310 - 280 = 30.
        const float b = s > 190 ? -280.0f : -40.0f;
        leftHandAngle = std::clamp(s + b, 0.0f, 60.0f);
    }
    setLocal(leftIkTarget, leftHandDefaulRot * euler(-leftHandAngle, 0, -0.5f * leftHandAngle),
             leftHandDefaultPos + pf::Vec3(0.0013f * leftHandAngle, 0, 0));
    if (s < -60) {
        blend(leftIkTarget, leftIkTarget2, s / -30 - 2);
        setOpen("leftOpen", true);
    } else {
        setOpen("leftOpen", false);
    }
    if (s < -90) between(leftIkTarget, leftIkTarget2, leftIkTarget3, s / -30 - 3);
    if (s < -110) {
        setOpen("leftOpen", false);
        if (leftIkTarget3)
            setLocal(leftIkTarget, leftIkTarget3->localRotation * euler(-60, 0, -30),
                     leftIkTarget3->localPosition + pf::Vec3(0, 0, 0.078f));
    }
    if (s > 110) {
        setOpen("leftOpen", true);
        // As on the right, the share runs from 0.2 at 110 to 1 at 150, and the fifth target is
        // reached at 200.
        blend(leftIkTarget, leftIkTarget4, s / 50 - 2);
    }
    if (s > 150) blend(leftIkTarget, leftIkTarget5, s / 50 - 3);
    if (s > 190) {
        setOpen("leftOpen", false);
        setLocal(leftIkTarget5,
                 leftHandDefaulRot5 * euler(-leftHandAngle, 0, -0.5f * leftHandAngle),
                 leftHandDefaultPos5 - pf::Vec3(0, 0, 0.0016f * leftHandAngle));
    }
    // Continues the grip held since -110: the angle is 60 at -200 and falls to 0 at -260.
    if (s < -200) {
        leftHandAngle = std::clamp(s + 260, 0.0f, 60.0f);
        setLocal(leftIkTarget, leftHandDefaulRot3 * euler(-leftHandAngle, 0, -0.5f * leftHandAngle),
                 leftHandDefaultPos3 + pf::Vec3(0, 0, 0.0013f * leftHandAngle));
    }
}

void hands::onAnimatorIK(int) {
    if (!anim) return;
    using G = pf::AvatarIKGoal;
    using H = pf::AvatarIKHint;
    // One weight per side drives the elbow hint, the hand's position and its rotation together.
    anim->setIKHintPositionWeight(H::LeftElbow, ikWeightLeft1);
    anim->setIKHintPositionWeight(H::RightElbow, ikWeightRight1);
    if (hintLeft) anim->setIKHintPosition(H::LeftElbow, hintLeft->position());
    if (hintRight) anim->setIKHintPosition(H::RightElbow, hintRight->position());
    anim->setIKPositionWeight(G::LeftHand, ikWeightLeft1);
    anim->setIKRotationWeight(G::LeftHand, ikWeightLeft1);
    anim->setIKPositionWeight(G::RightHand, ikWeightRight1);
    anim->setIKRotationWeight(G::RightHand, ikWeightRight1);
    // The goals are world poses, so they include the motion of the targets' parents, although pose
    // sets most of them locally.
    if (leftIkTarget) {
        anim->setIKPosition(G::LeftHand, leftIkTarget->position());
        anim->setIKRotation(G::LeftHand, leftIkTarget->rotation());
    }
    if (rightIkTarget) {
        anim->setIKPosition(G::RightHand, rightIkTarget->position());
        anim->setIKRotation(G::RightHand, rightIkTarget->rotation());
    }
}

// The recorded rest poses are not listed, since start reads them from the targets.
void hands::fields(pf::TypeBuilder<hands>& t) {
    PF_FIELD(t, leftIkTarget);
    PF_FIELD(t, leftIkTarget2);
    PF_FIELD(t, leftIkTarget3);
    PF_FIELD(t, leftIkTarget4);
    PF_FIELD(t, leftIkTarget5);
    PF_FIELD(t, rightIkTarget);
    PF_FIELD(t, rightIkTarget2);
    PF_FIELD(t, rightIkTarget3);
    PF_FIELD(t, rightIkTarget4);
    PF_FIELD(t, rightIkTarget5);
    PF_FIELD(t, hintLeft);
    PF_FIELD(t, hintRight);
}
