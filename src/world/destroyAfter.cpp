#include "world/destroyAfter.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"

void destroyAfter::update() {
    timer += pf::Time::deltaTime();
    if (timer >= destroyTime) scene().destroy(&object());
}
