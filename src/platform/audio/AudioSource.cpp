/*
 * Plays one main clip and any number of overlapping one-shots for an object, keeping its own clock
 * for each, so that timing is the same with or without a sound device. play() and playOneShot()
 * log the start, set a clock to zero and, when a device is available, start a device source.
 * advance() then moves the clocks, ends finished sounds and pushes the current settings to the
 * device. Instances join a shared list on construction and leave it on destruction, so the list
 * holds no dangling pointers.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/Reflection.h"

#include <algorithm>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/DumpRecords.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace pf {

namespace {
std::vector<AudioSource*>& sources() {
    static std::vector<AudioSource*> s;
    return s;
}
}  // namespace

AudioSource::AudioSource() {
    sources().push_back(this);
}

AudioSource::~AudioSource() {
    auto& s = sources();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    for (auto& v : oneShots_) AudioDevice::deleteSource(v.source);
    AudioDevice::deleteSource(source_);
}

const std::vector<AudioSource*>& AudioSource::all() {
    return sources();
}

void AudioSource::record(const char* kind, const std::shared_ptr<AudioClip>& c, float vol) const {
    DumpRecords::append("audio", {{"frame", Time::frameCount()},
                                  {"object", object().name},
                                  {"clip", c ? Json(c->name) : Json(nullptr)},
                                  {"kind", kind},
                                  {"loop", std::string(kind) == "play" && loop},
                                  {"volume", vol},
                                  {"pitch", pitch}});
}

void AudioSource::pushState(uint32_t src, float volumeScale, bool looping) const {
    AudioDevice::SourceState st;
    st.gain = volume * volumeScale;
    st.pitch = pitch;
    st.loop = looping;
    st.minDistance = minDistance;
    st.maxDistance = maxDistance;
    Vec3 lp;
    Quat lr;
    if (spatialBlend > 0 && AudioListener::pose(lp, lr)) {
        // Partly positional sounds sit part of the way from the listener to the source.
        const Vec3 rel = glm::inverse(lr) * (object().position() - lp);
        // Blend 0.5 with the source 10 m ahead of the listener puts the sound 5 m ahead. At blend
        // 0, or with no listener pose, this field keeps its default.
        st.listenerRelative = rel * std::clamp(spatialBlend, 0.0f, 1.0f);
    }
    AudioDevice::update(src, st);
}

void AudioSource::play() {
    if (!clip) return;
    record("play", clip, volume);
    playing_ = true;
    position_ = 0;
    if (AudioDevice::available()) {
        // The main device source is created on the first play and reused by later ones; stop()
        // silences it but only the destructor deletes it.
        if (!source_) source_ = AudioDevice::createSource();
        AudioDevice::SourceState st;
        st.loop = loop;
        AudioDevice::play(source_, AudioDevice::bufferFor(*clip), st);
        // The start above carried only the loop flag; this sends volume, pitch and placement at
        // once instead of waiting for the next advance().
        pushState(source_, 1, loop);
    }
}

void AudioSource::stop() {
    playing_ = false;
    position_ = 0;
    AudioDevice::stop(source_);
    for (auto& v : oneShots_) AudioDevice::deleteSource(v.source);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return playing_ || !oneShots_.empty();
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
    if (!c) return;
    record("oneShot", c, volume * volumeScale);
    Voice v;
    v.clip = c;
    v.volumeScale = volumeScale;
    if (AudioDevice::available()) {
        v.source = AudioDevice::createSource();
        AudioDevice::play(v.source, AudioDevice::bufferFor(*c), {});
        pushState(v.source, volumeScale, false);
    }
    oneShots_.push_back(std::move(v));
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}
void AudioSource::onDisable() {
    stop();
}
void AudioSource::onDestroy() {
    stop();
}

void AudioSource::advance(float dt) {
    // Pitch also scales the clock: at pitch 2 a 3 s clip ends after 1.5 s. Zero or negative pitch
    // holds the clock still, so the sound never finishes by itself.
    const float rate = std::max(0.0f, pitch);
    if (playing_ && clip) {
        position_ += dt * rate;
        if (position_ >= clip->length) {
            // The overshoot is kept: a 2 s clip reaching 2.1 s goes on from 0.1 s. A clip of
            // length 0 ends even when looping, as fmod by zero gives NaN.
            if (loop && clip->length > 0)
                position_ = std::fmod(position_, clip->length);
            else
                playing_ = false;
        }
        if (playing_) pushState(source_, 1, loop);
    }
    for (auto it = oneShots_.begin(); it != oneShots_.end();) {
        it->position += dt * rate;
        if (it->position >= it->clip->length) {
            AudioDevice::deleteSource(it->source);
            it = oneShots_.erase(it);
        } else {
            pushState(it->source, it->volumeScale, false);
            ++it;
        }
    }
}

void AudioSource::fields(TypeBuilder<AudioSource>& t) {
    PF_FIELD(t, clip);
    PF_FIELD(t, loop);
    PF_FIELD(t, playOnAwake);
    PF_FIELD(t, volume);
    PF_FIELD(t, pitch);
    PF_FIELD(t, spatialBlend);
    PF_FIELD(t, minDistance);
    PF_FIELD(t, maxDistance);
}

}  // namespace pf
