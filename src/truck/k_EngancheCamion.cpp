/*
 * Tracks whether the trailer is within reach and joins or releases it. While unhitched, the
 * trigger handlers keep the button's visibility and `permitirEnganchar` up to date; the hitch
 * button reads the flags and calls Enganchar() or Desenganchar(), which set `enganchado` and the
 * joint's connected body.
 */
#include "truck/k_EngancheCamion.h"

#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/ScreenSprite.h"

void k_EngancheCamion::start() {
    guiEnganche->setEnabled(false);
}

void k_EngancheCamion::onTriggerStay(pf::Collider& other) {
    // Repeated on every stay event, so after Desenganchar() inside the zone the next one brings
    // back the hitch picture and the permission.
    if (object().tag == "EngancheCamion" && other.tag() == "EngancheAcoplado" && !enganchado) {
        guiEnganche->setEnabled(true);
        guiEnganche->texture = texturaEnganchar;
        permitirEnganchar = true;
    }
}

void k_EngancheCamion::onTriggerExit(pf::Collider& other) {
    // While hitched the button stays visible, since it is also the way to release the trailer.
    if (object().tag == "EngancheCamion" && other.tag() == "EngancheAcoplado" && !enganchado)
        guiEnganche->setEnabled(false);
    // Whatever left, hitching waits for the next stay event to be allowed again.
    permitirEnganchar = false;
}

void k_EngancheCamion::Enganchar() {
    enganchado = true;
    cfgJoint->setConnectedBody(engancheCamion.get());
    guiEnganche->texture = texturatDesenganchar;
}

void k_EngancheCamion::Desenganchar() {
    enganchado = false;
    cfgJoint->setConnectedBody(nullptr);
}

void k_EngancheCamion::fields(pf::TypeBuilder<k_EngancheCamion>& t) {
    PF_FIELD(t, texturatDesenganchar);
    PF_FIELD(t, permitirEnganchar);
    PF_FIELD(t, enganchado);
    PF_FIELD(t, cfgJoint);
    PF_FIELD(t, engancheCamion);
    PF_REQUIRED(t, guiEnganche);
    PF_FIELD(t, texturaEnganchar);
}
