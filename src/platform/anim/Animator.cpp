/*
 * Stores the pose state that scripts set and applies it once per frame. The setters only record
 * values; afterUpdate first lets the handlers write fresh goals, then blends the two hand bones
 * toward them and picks each hand's mesh from the bools. Elbow hints are kept and dumped, while
 * the bones follow the goals alone.
 */
#include "platform/anim/Animator.h"

#include "platform/core/Reflection.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/render/MeshRenderer.h"

namespace pf {

void Animator::setBool(const std::string& name, bool value) {
    if (std::find(boolParameters.begin(), boolParameters.end(), name) == boolParameters.end()) {
        Log::info("Animator on " + object().name + ": no parameter \"" + name + "\"");
        return;
    }
    values_[name] = value;
}

bool Animator::getBool(const std::string& name) const {
    // Looking up with find adds no entry, so a name that was never set simply reads as false.
    auto it = values_.find(name);
    return it != values_.end() && it->second;
}

void Animator::setIKPositionWeight(AvatarIKGoal g, float w) {
    // A weight of 1.7 is stored as 1, which keeps the blend in afterUpdate from running past the
    // goal.
    goals_[static_cast<int>(g)].positionWeight = std::clamp(w, 0.0f, 1.0f);
}
void Animator::setIKRotationWeight(AvatarIKGoal g, float w) {
    goals_[static_cast<int>(g)].rotationWeight = std::clamp(w, 0.0f, 1.0f);
}
void Animator::setIKPosition(AvatarIKGoal g, Vec3 p) {
    goals_[static_cast<int>(g)].position = p;
}
void Animator::setIKRotation(AvatarIKGoal g, Quat q) {
    goals_[static_cast<int>(g)].rotation = q;
}
void Animator::setIKHintPositionWeight(AvatarIKHint h, float w) {
    hints_[static_cast<int>(h)].weight = std::clamp(w, 0.0f, 1.0f);
}
void Animator::setIKHintPosition(AvatarIKHint h, Vec3 p) {
    hints_[static_cast<int>(h)].position = p;
}

void Animator::afterUpdate() {
    for (auto& c : object().components())
        if (auto* h = dynamic_cast<AnimatorIKHandler*>(c.get()); h && c->isActiveAndEnabled())
            h->onAnimatorIK(0);
    // A two-bone solve has nothing to bend without a rig; the hand bones go to their goals.
    Object* bones[2] = {leftHand.get(), rightHand.get()};
    // Index 0 is left and 1 is right in bones, goals_ and AvatarIKGoal alike; reordering one of
    // them would swap the hands.
    for (int i = 0; i < 2; ++i) {
        if (!bones[i]) continue;
        const Goal& g = goals_[i];
        // The blend starts from where the bone stands now: at x 0 with the goal at x 4 and weight
        // 0.25 it lands on 1, and if nothing else moves it, on 1.75 a frame later.
        bones[i]->setPosition(glm::mix(bones[i]->position(), g.position, g.positionWeight));
        bones[i]->setRotation(glm::slerp(bones[i]->rotation(), g.rotation, g.rotationWeight));
        // The goal is already applied here, so a missing mesh name skips only the mesh swap.
        if (openHandMesh.empty() || closedHandMesh.empty()) continue;
        if (auto* r = bones[i]->getComponent<MeshRenderer>())
            r->mesh = getBool(i == 0 ? "leftOpen" : "rightOpen") ? openHandMesh : closedHandMesh;
    }
}

void Animator::addToDump(nlohmann::json& entry) const {
    nlohmann::json params = nlohmann::json::object();
    for (auto& name : boolParameters) params[name] = getBool(name);
    auto goalJson = [](const Goal& g) {
        return nlohmann::json{{"position", {g.position.x, g.position.y, g.position.z}},
                              {"positionWeight", g.positionWeight},
                              {"rotationWeight", g.rotationWeight}};
    };
    auto hintJson = [](const Hint& h) {
        return nlohmann::json{{"position", {h.position.x, h.position.y, h.position.z}},
                              {"weight", h.weight}};
    };
    // Assignment replaces the key, so with two of these components on one object the dump shows
    // the later one.
    entry["animator"] = {{"parameters", params},
                         {"leftHand", goalJson(goals_[0])},
                         {"rightHand", goalJson(goals_[1])},
                         {"leftElbow", hintJson(hints_[0])},
                         {"rightElbow", hintJson(hints_[1])}};
}

void Animator::fields(TypeBuilder<Animator>& t) {
    PF_FIELD(t, boolParameters);
    PF_FIELD(t, leftHand);
    PF_FIELD(t, rightHand);
    PF_FIELD(t, openHandMesh);
    PF_FIELD(t, closedHandMesh);
}

}  // namespace pf
