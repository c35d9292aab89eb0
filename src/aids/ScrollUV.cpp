/*
 * Computes the offset from total game time, not by adding per frame, so frame rate cannot alter
 * it: 0.5 per second gives 1.5 after 3 s.
 */
#include "aids/ScrollUV.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"

void ScrollUV::update() {
    auto* renderer = getComponent<pf::MeshRenderer>();
    if (!renderer) return;
    const float t = static_cast<float>(pf::Time::time());
    renderer->material().mainTextureOffset = {t * scrollSpeed_X, t * scrollSpeed_Y};
}

void ScrollUV::fields(pf::TypeBuilder<ScrollUV>& t) {
    PF_FIELD(t, scrollSpeed_X);
    PF_FIELD(t, scrollSpeed_Y);
}
