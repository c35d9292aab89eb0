/*
 * Loads whatever scene `leadsTo` names in an update where the back key went down.
 */
#include "menus/BackKeyTarget.h"

#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"

void BackKeyTarget::update() {
    if (pf::Input::backKeyDown()) pf::SceneManager::load(leadsTo);
}

void BackKeyTarget::fields(pf::TypeBuilder<BackKeyTarget>& t) {
    PF_FIELD(t, leadsTo);
}
