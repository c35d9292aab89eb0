/*
 * Flips between driving and the free camera, keeping the camera object's active state and the car
 * body's enabled state opposite after each toggle.
 */
#include "aids/PhotoMode.h"

#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"

void PhotoMode::update() {
    if (!pf::Input::isPhone() && pf::Input::keyDown(key)) Toggle();
}

void PhotoMode::Toggle() {
    on = !on;
    if (freeCamera) {
        if (on) {
            // Start from the view the player had.
            if (pf::Camera* view = pf::Camera::main()) {
                freeCamera->setPosition(view->object().position());
                freeCamera->setRotation(view->object().rotation());
            }
        }
        // Activated only after the player's view was read, so the free camera cannot be taken for
        // that view.
        freeCamera->setActive(on);
    }
    if (car) car->setEnabled(!on);
}

void PhotoMode::fields(pf::TypeBuilder<PhotoMode>& t) {
    PF_FIELD(t, freeCamera);
    PF_FIELD(t, car);
    PF_FIELD(t, key);
    PF_FIELD(t, on);
    PF_METHOD(t, Toggle);
}
