#pragma once
// A humanoid animation controller: named bool parameters that pick poses, and an inverse-
// kinematics pass in which scripts pin the hands to goals and pull the elbows toward hints.
//
// Every frame, after the updates, the controller calls onAnimatorIK on the AnimatorIKHandler
// components of its object, then moves the bones it knows (leftHand, rightHand) toward the goals
// set in that pass by their weights. Goals and weights stay as set until set again.
//
// Hand poses: with `openHandMesh` and `closedHandMesh` set, each hand bone's MeshRenderer shows
// the open mesh while its bool "leftOpen" / "rightOpen" is true and the closed one (a grip)
// otherwise.
//
// Scene file:  { "type": "Animator", "boolParameters": ["leftOpen", "rightOpen"],
//                "leftHand": "#handL", "rightHand": "#handR",
//                "openHandMesh": "hand_open", "closedHandMesh": "hand_fist" }

#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {

enum class AvatarIKGoal { LeftHand, RightHand };
enum class AvatarIKHint { LeftElbow, RightElbow };

/// Implemented by components (next to Component) that take part in the controller's IK pass.
class AnimatorIKHandler {
  public:
    virtual ~AnimatorIKHandler() = default;
    virtual void onAnimatorIK(int layerIndex) = 0;
};

class Animator : public Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(TypeBuilder<Animator>& t);
    std::vector<std::string> boolParameters;   // the parameters the controller has
    Ref<Object> leftHand;                      // bone pinned to the left-hand goal (optional)
    Ref<Object> rightHand;                     // bone pinned to the right-hand goal (optional)
    std::string openHandMesh, closedHandMesh;  // the hands' two poses (optional)

    /// An unknown parameter logs one line and changes nothing.
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;

    void setIKPositionWeight(AvatarIKGoal goal, float weight);
    void setIKRotationWeight(AvatarIKGoal goal, float weight);
    void setIKPosition(AvatarIKGoal goal, Vec3 worldPosition);
    void setIKRotation(AvatarIKGoal goal, Quat worldRotation);
    void setIKHintPositionWeight(AvatarIKHint hint, float weight);
    void setIKHintPosition(AvatarIKHint hint, Vec3 worldPosition);

    struct Goal {
        Vec3 position{0.0f};
        Quat rotation{1, 0, 0, 0};
        float positionWeight = 0, rotationWeight = 0;
    };
    struct Hint {
        Vec3 position{0.0f};
        float weight = 0;
    };
    const Goal& goal(AvatarIKGoal g) const { return goals_[static_cast<int>(g)]; }
    const Hint& hint(AvatarIKHint h) const { return hints_[static_cast<int>(h)]; }

    void afterUpdate() override;
    /// "animator": parameters, goals and hints.
    void addToDump(nlohmann::json& objectEntry) const override;

  private:
    std::map<std::string, bool> values_;
    Goal goals_[2];
    Hint hints_[2];
};

}  // namespace pf
