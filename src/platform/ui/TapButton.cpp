/*
 * Turns touches or mouse clicks on the object's sprite or canvas element into at most one onClick
 * per update.
 */
#include "platform/ui/TapButton.h"

#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ScreenSprite.h"

namespace pf {

bool TapButton::hits(Vec2 p) const {
    // A sprite decides alone: when it misses, the element is not tried.
    if (auto* s = getComponent<ScreenSprite>()) return s->hitTest(p);
    if (auto* e = getComponent<UIElement>()) return e->isActiveAndEnabled() && e->hitTest(p);
    return false;
}

void TapButton::update() {
    if (Modal::blocks(this)) {
        // A press made before the dialog opened must not fire on a release after it closes.
        armed_ = false;
        return;
    }
    bool tapped = false;
    if (Input::isPhone()) {
        for (const Touch& t : Input::touches())
            if (t.phase == TouchPhase::Began && hits(t.position)) tapped = true;
    } else {
        const Vec2 m = Input::mousePosition();
        if (Input::mouseButtonDown(0)) armed_ = hits(m);
        // Not an else: a press and release within one frame still tap.
        if (Input::mouseButtonUp(0)) {
            tapped = armed_ && hits(m);
            armed_ = false;
        }
    }
    // One tap fires once, however many fingers began on the button in this frame.
    if (tapped) onClick.fire(scene());
}

void TapButton::fields(TypeBuilder<TapButton>& t) {
    PF_FIELD(t, onClick);
}

}  // namespace pf
