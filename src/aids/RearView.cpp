/*
 * Shows a camera looking back from the vehicle's rear while reversing. afterUpdate() decides
 * whether the view is wanted and places the camera; drawGui() then looks for free room on the
 * screen, fits the viewport to it and only then enables the camera. When the view is not wanted or
 * finds no room, the camera is disabled and inset() is empty.
 */
#include "aids/RearView.h"

#include "aids/AidSettings.h"
#include "aids/AidsDraw.h"
#include "aids/HudLayout.h"
#include "aids/TaskCard.h"
#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Gui.h"

void RearView::start() {
    vehicle_ = aids::Vehicle::find(scene());
    level_.find(scene());
    if (pf::Object* t = vehicle_.truckBody()) truckOutline_ = aids::outlineOf(*t);
    if (vehicle_.trailer) trailerOutline_ = aids::outlineOf(*vehicle_.trailer);
    pf::Object* o = scene().createObject("AidRearCamera");
    auto* cam = o->addComponent<pf::Camera>();
    cam->fieldOfView = fieldOfView;
    cam->nearClipPlane = 0.2f;
    cam->farClipPlane = 90;
    cam->depth = -100;
    cam->viewport = {0.4f, 0.7f, 0.2f, 0.1f};  // an inset from the start: never the main view
    // Stays off until drawGui() has found a rectangle for it.
    cam->setEnabled(false);
    camera_ = cam;
}

void RearView::afterUpdate() {
    wanted_ = vehicle_.present() && vehicle_.reversing() && aids::on(aids::Aid::RearView) &&
              !level_.paused() && !level_.ended();
    pf::Object* body = vehicle_.rearBody();
    if (!wanted_ || !body || !camera_) {
        if (camera_ && camera_->enabled()) camera_->setEnabled(false);
        inset_.reset();
        return;
    }
    // At the middle of the body's back, a little above it, looking back and down.
    const aids::Outline& box = body == vehicle_.truckBody() ? truckOutline_ : trailerOutline_;
    const pf::Vec3 eye = body->transformPoint({0, box.max.y + above, box.min.z});
    camera_->object().setPosition(eye);
    // The half turn about y faces the camera backwards, and the body's rotation in front makes it
    // follow the vehicle's heading and tilt.
    camera_->object().setRotation(body->rotation() * pf::eulerToQuat({lookDown, 180, 0}));
}

void RearView::drawGui() {
    inset_.reset();
    if (!wanted_ || !camera_) return;
    const aids::Hud& hud = aids::readHud(scene(), level_.wheels());
    // Below the task card when it shows.
    const std::optional<pf::Rect> card = aids::drawnRect("aids.task");
    const auto r = aids::rearInset(hud, card);
    if (!r) {
        if (camera_->enabled()) camera_->setEnabled(false);
        return;
    }
    const float W = static_cast<float>(hud.W), H = static_cast<float>(hud.H);
    // GUI y runs down while the viewport's runs up from the bottom, as fractions: at H = 720, a
    // rectangle with y 72 and height 144 starts at (720 - 72 - 144) / 720 = 0.7.
    camera_->viewport = {r->x / W, (H - r->y - r->height) / H, r->width / W, r->height / H};
    if (!camera_->enabled()) camera_->setEnabled(true);
    aids::frame(*r, std::max(2.0f, H / 240.0f), {0.95f, 0.95f, 0.95f, 0.9f}, "aids.rearView");
    inset_ = r;
}

void RearView::fields(pf::TypeBuilder<RearView>& t) {
    PF_FIELD(t, fieldOfView);
    PF_FIELD(t, lookDown);
    PF_FIELD(t, above);
}
