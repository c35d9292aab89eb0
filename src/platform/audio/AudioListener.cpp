/*
 * Keeps the enabled listeners in a shared list, in the order they were enabled, and derives from
 * it where sound is heard. pose asks main for the current one on each call, so a change of camera
 * or listener shows at the next call.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/Camera.h"

namespace pf {

namespace {
std::vector<AudioListener*>& listeners() {
    static std::vector<AudioListener*> l;
    return l;
}
void forget(AudioListener* l) {
    auto& v = listeners();
    v.erase(std::remove(v.begin(), v.end(), l), v.end());
}
}  // namespace

AudioListener* AudioListener::main() {
    auto& v = listeners();
    if (v.empty()) return nullptr;
    if (Camera* cam = Camera::main())
        for (AudioListener* l : v)
            if (&l->object() == &cam->object()) return l;
    return v.front();
}

bool AudioListener::pose(Vec3& position, Quat& rotation) {
    AudioListener* l = main();
    if (!l) {
        position = Vec3(0);
        rotation = Quat(1, 0, 0, 0);
        return false;
    }
    position = l->object().position();
    rotation = l->object().rotation();
    return true;
}

void AudioListener::onEnable() {
    // Removed first so that enabling twice leaves one entry, now at the back of the list.
    forget(this);
    listeners().push_back(this);
}
void AudioListener::onDisable() {
    forget(this);
}
// Freed without onDisable (a class overriding it): the list must not keep a freed entry.
AudioListener::~AudioListener() {
    forget(this);
}

}  // namespace pf
