#pragma once
// A zone that decides a level from the scene: when the truck's body collider ("BoxCollider")
// enters its trigger, it stops the level's countdown (so a later time-out cannot replace the
// outcome), activates `target` (say the object carrying a k_LevelManagerwin or a
// k_LevelManagerGAmeover) and starts `countdown` if one is given. It acts once, and not after the
// level manager has ended the level (a crash into a cone comes first).

#include "platform/core/Component.h"

class k_LevelManager;
class watchadstime;

class k_TriggerActivate : public pf::Component {
  public:
    static void describe(pf::TypeBuilder<k_TriggerActivate>& t);
    pf::Ref<pf::Object> target;
    pf::Ref<k_LevelManager> levelManager;  // optional: its countdown is stopped
    pf::Ref<watchadstime> countdown;       // optional: started when the zone acts

    void onTriggerEnter(pf::Collider& other) override;

  private:
    bool done_ = false;
};
