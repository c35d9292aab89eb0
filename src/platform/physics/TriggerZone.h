#pragma once
// A trigger zone that fires scene events: `onEnter` when a collider enters the trigger collider
// of its own object, `onExit` when it leaves. Only colliders that pass the filter count: the
// collider's object, or the object of the body it belongs to, is named `filterName` (when set)
// and tagged `filterTag` (when set). With `once` the zone fires each event at most once.
//
// Scene file:  { "type": "TriggerZone", "filterName": "", "filterTag": "Player", "once": false,
//                "onEnter": [ CALL, ... ], "onExit": [ CALL, ... ] }   (calls: see SceneEvent.h)

#include <string>

#include "platform/core/Component.h"
#include "platform/scene/SceneEvent.h"

namespace pf {

class TriggerZone : public Component {
  public:
    static void fields(TypeBuilder<TriggerZone>& t);
    std::string filterName;
    std::string filterTag;
    bool once = false;
    SceneEvent onEnter;
    SceneEvent onExit;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

  private:
    bool passes(const Collider& other) const;
    bool entered_ = false, exited_ = false;
};

}  // namespace pf
