#pragma once
// Stop-marker detector on a traffic vehicle: a solid contact with a collider named "durdur"
// switches off the vehicle's waypoint follower for the rest of the scene.

#include "platform/core/Component.h"

class durdur : public pf::Component {
  public:
    void onContactBegin(const pf::Contact& contact) override;
};
