/*
 * Loads the scene named by `hangisi` as soon as update() sees the back key go down.
 */
#include "menus/k_geritusu.h"

#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"

void k_geritusu::update() {
    if (pf::Input::backKeyDown()) pf::SceneManager::load(hangisi);
}

void k_geritusu::describe(pf::TypeBuilder<k_geritusu>& t) {
    PF_FIELD(t, hangisi);
}
