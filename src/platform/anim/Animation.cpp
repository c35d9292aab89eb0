/*
 * Turns clips stored as keyed curves into poses on their objects. FieldCodec reads and checks the
 * clips from scene JSON, play picks one by its place in the list, and AnimSystem's afterFrame
 * calls advance on the registered Animations, which moves the time on, samples the curves and
 * writes the object's local transform. An Animation is registered in onEnable and dropped in
 * onDisable or on removal. Sampling relies on the key order that readCurve enforces.
 */
#include "platform/anim/Animation.h"

#include <algorithm>

#include "platform/anim/AnimSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace pf {

namespace {

// Equal times pass and falling ones do not: 0, 1.5, 1.5 is accepted, while 0, 1.5, 1 throws. An
// empty list is accepted too and counts as a curve the clip does not have.
void readCurve(std::vector<AnimKey>& out, const Json& j, const char* curve) {
    if (!j.is_array())
        throw FieldError(std::string("'") + curve + "': a list of keys [t, x, y, z]");
    out.clear();
    float last = -1;
    for (const Json& k : j) {
        AnimKey key;
        float v[4];
        readNumbers(k, v, 4, "a key [t, x, y, z]");
        key.time = v[0];
        key.value = {v[1], v[2], v[3]};
        if (key.time < 0 || key.time < last)
            throw FieldError(std::string("'") + curve +
                             "': keys with times from 0 upwards, in order");
        last = key.time;
        out.push_back(key);
    }
}

Json writeCurve(const std::vector<AnimKey>& keys) {
    Json a = Json::array();
    for (const AnimKey& k : keys) a.push_back({k.time, k.value.x, k.value.y, k.value.z});
    return a;
}

// Index of the first key later than t (1..n-1), t inside the curve's span.
size_t segment(const std::vector<AnimKey>& keys, float t) {
    // With keys at 0, 1 and 2 s, t = 1 steps past the key at 1 and returns 2, so a time on a key
    // belongs to the span that starts there. Needs at least two keys.
    size_t i = 1;
    while (i + 1 < keys.size() && keys[i].time <= t) ++i;
    return i;
}

float fraction(const AnimKey& a, const AnimKey& b, float t) {
    const float span = b.time - a.time;
    // A zero span takes the later key instead of dividing by zero.
    return span > 0 ? std::clamp((t - a.time) / span, 0.0f, 1.0f) : 1.0f;
}

Vec3 samplePosition(const std::vector<AnimKey>& keys, float t) {
    // front() needs a key, so apply skips empty curves before coming here.
    if (keys.size() == 1 || t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    const size_t i = segment(keys, t);
    return glm::mix(keys[i - 1].value, keys[i].value, fraction(keys[i - 1], keys[i], t));
}

Quat sampleRotation(const std::vector<AnimKey>& keys, float t) {
    if (keys.size() == 1 || t <= keys.front().time) return eulerToQuat(keys.front().value);
    if (t >= keys.back().time) return eulerToQuat(keys.back().value);
    const size_t i = segment(keys, t);
    // Only the end poses count, not the angles between: keys of 0 and 270 degrees about one axis
    // turn 90 degrees backwards. A longer turn needs keys in between.
    return glm::slerp(eulerToQuat(keys[i - 1].value), eulerToQuat(keys[i].value),
                      fraction(keys[i - 1], keys[i], t));
}

}  // namespace

// Reads just the last keys, which are the latest because the curves are in time order. A curve
// that ends sooner holds its last value until the other is done.
float AnimClip::length() const {
    float l = 0;
    if (!position.empty()) l = std::max(l, position.back().time);
    if (!rotation.empty()) l = std::max(l, rotation.back().time);
    return l;
}

void FieldCodec<AnimClip>::read(AnimClip& v, const Json& j, RefResolver&) {
    if (!j.is_object()) throw FieldError(kExpected);
    // Filled aside and moved into v at the end, so a bad field leaves v as it was.
    AnimClip c;
    for (auto& [k, val] : j.items()) {
        if (k == "name") {
            if (!val.is_string() || val.get<std::string>().empty())
                throw FieldError("'name': a non-empty string");
            c.name = val.get<std::string>();
        } else if (k == "loop") {
            if (!val.is_boolean()) throw FieldError("'loop': true or false");
            c.loop = val.get<bool>();
        } else if (k == "position") {
            readCurve(c.position, val, "position");
        } else if (k == "rotation") {
            readCurve(c.rotation, val, "rotation");
        } else {
            throw FieldError("'" + k + "' is not a clip field; " + kExpected);
        }
    }
    if (c.name.empty()) throw FieldError(std::string("a clip with a name; ") + kExpected);
    v = std::move(c);
}

Json FieldCodec<AnimClip>::write(const AnimClip& v, const RefResolver&) {
    Json j = {{"name", v.name}, {"loop", v.loop}};
    if (!v.position.empty()) j["position"] = writeCurve(v.position);
    if (!v.rotation.empty()) j["rotation"] = writeCurve(v.rotation);
    return j;
}

const AnimClip* Animation::findClip(const std::string& name) const {
    // With duplicate names the first clip wins. The pointer holds only until clips changes.
    for (const AnimClip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

bool Animation::play(const std::string& name) {
    const AnimClip* c = findClip(name);
    if (!c) {
        Log::info("Animation on '" + object().name + "': no clip named '" + name + "'");
        return false;
    }
    playing_ = static_cast<size_t>(c - clips.data());
    time_ = 0;
    fresh_ = true;
    return true;
}

void Animation::stop() {
    // time_ is left alone, so the dump still shows where the clip stopped.
    playing_ = kNone;
    fresh_ = false;
}

bool Animation::isPlaying(const std::string& name) const {
    const AnimClip* c = playingClipOrNull();
    return c && c->name == name;
}

std::string Animation::playingClip() const {
    const AnimClip* c = playingClipOrNull();
    return c ? c->name : std::string();
}

void Animation::apply(const AnimClip& c, float t) {
    if (!c.position.empty()) object().setLocalPosition(samplePosition(c.position, t));
    if (!c.rotation.empty()) object().setLocalRotation(sampleRotation(c.rotation, t));
}

void Animation::advance(float dt) {
    const AnimClip* playing = playingClipOrNull();
    if (!playing) return;
    if (fresh_) {
        fresh_ = false;  // the frame of play() shows the first pose
    } else {
        time_ += dt;
    }
    const AnimClip& c = *playing;
    const float len = c.length();
    // The length test keeps the loop below from running forever on a zero-length clip, which
    // instead poses once and ends. With length 1.5, a time of 3.2 wraps to 1.7 and then 0.2.
    if (c.loop && len > 0) {
        while (time_ >= len) time_ -= len;
        apply(c, time_);
    } else if (time_ >= len) {
        time_ = len;
        apply(c, len);
        playing_ = kNone;  // done: holds its last pose
    } else {
        apply(c, time_);
    }
}

void Animation::start() {
    if (playAutomatically && !clip.empty()) play(clip);
}

void Animation::onEnable() {
    AnimSystem::of(scene()).add(this);
}
void Animation::onDisable() {
    // Looks the system up without creating one. playing_ and time_ stay, so the clip can go on
    // from there once enabled again.
    if (auto* s = scene().system<AnimSystem>()) s->remove(this);
}

void Animation::addToDump(Json& objectEntry) const {
    objectEntry["animation"] = {{"clip", playingClip()}, {"time", time_}, {"playing", isPlaying()}};
}

void Animation::fields(TypeBuilder<Animation>& t) {
    PF_FIELD(t, clips);
    PF_FIELD(t, clip).check([](const Animation& a) -> std::string {
        if (a.clip.empty()) return "";
        std::string names;
        for (const AnimClip& c : a.clips) {
            if (c.name == a.clip) return "";
            names += (names.empty() ? "" : ", ") + ("'" + c.name + "'");
        }
        return "the name of one of its clips (" + (names.empty() ? "it has none" : names) +
               "), not '" + a.clip + "'";
    });
    PF_FIELD(t, playAutomatically);
}

void registerAnimationTypes(TypeRegistry& r) {
    r.add<Animation>("Animation");
}

// --- AnimSystem ------------------------------------------------------------------------------

void AnimSystem::add(Animation* a) {
    // A second entry would advance the clip twice in a frame.
    if (std::find(animations_.begin(), animations_.end(), a) == animations_.end())
        animations_.push_back(a);
}

void AnimSystem::remove(Animation* a) {
    std::erase(animations_, a);
}

void AnimSystem::componentRemoved(Component& c) {
    // The list holds raw pointers, so a removed component must leave it; erasing one that
    // onDisable already took out does nothing.
    if (auto* a = dynamic_cast<Animation*>(&c)) remove(a);
}

void AnimSystem::afterFrame() {
    const float dt = Time::deltaTime();
    // Indexing with the size read each time stays valid if the list grows during the pass.
    for (size_t i = 0; i < animations_.size(); ++i) animations_[i]->advance(dt);
}

AnimSystem& AnimSystem::of(Scene& scene) {
    if (auto* s = scene.system<AnimSystem>()) return *s;
    return scene.addSystem(std::make_unique<AnimSystem>());
}

}  // namespace pf
