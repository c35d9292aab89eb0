/*
 * Keeps one claim, an owner and the frame of its last renewal, which blocks() weighs against the
 * asking component.
 */
#include "platform/ui/Modal.h"

#include "platform/core/Time.h"
#include "platform/scene/Scene.h"

namespace pf::Modal {

namespace {
// Only compared, never dereferenced.
const Component* owner_ = nullptr;
long long heldFrame_ = -10;
}  // namespace

void hold(const Component* owner) {
    owner_ = owner;
    heldFrame_ = Time::frameCount();
}

void release(const Component* owner) {
    if (owner_ == owner) owner_ = nullptr;
}

bool blocks(const Component* asker) {
    // A claim held in frame 10 still blocks in frame 11 and has lapsed in 12.
    return owner_ && owner_ != asker && Time::frameCount() - heldFrame_ <= 1;
}

bool blocksDrawing() {
    return blocks(Scene::drawingGui());
}

void reset() {
    owner_ = nullptr;
}

}  // namespace pf::Modal
