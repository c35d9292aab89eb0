/*
 * Plays clips through OpenAL, with one device and one context for the whole program. A null
 * g_device means silence: calls then do nothing or return an empty result, so callers need not ask
 * whether sound works. A clip's samples are uploaded by bufferFor, and play attaches that buffer
 * to a source from createSource. Buffer ids are stored in the clip with the generation of the
 * device that made them.
 */
#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace pf {

namespace {
ALCdevice* g_device = nullptr;
ALCcontext* g_context = nullptr;
// Bumped on every open, so that buffer ids of an earlier device are never reused by mistake.
int g_generation = 0;
// Kept apart from the device, so a mute set while it is closed takes effect at the next open.
bool g_muted = false;

void apply(ALuint src, const AudioDevice::SourceState& s) {
    alSourcef(src, AL_GAIN, std::max(0.0f, s.gain));
    // OpenAL takes only positive pitches; a pitch of 0 or below plays as slowly as it can.
    alSourcef(src, AL_PITCH, std::clamp(s.pitch, 0.01f, 16.0f));
    alSourcei(src, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    // Positions are taken relative to the listener, so the listener itself need not be moved.
    alSourcei(src, AL_SOURCE_RELATIVE, AL_TRUE);
    // Our frame is left-handed (z forward); OpenAL's listener looks along -z.
    alSource3f(src, AL_POSITION, s.listenerRelative.x, s.listenerRelative.y, -s.listenerRelative.z);
    alSourcef(src, AL_REFERENCE_DISTANCE, std::max(0.01f, s.minDistance));
    alSourcef(src, AL_MAX_DISTANCE, std::max(s.minDistance, s.maxDistance));
}
}  // namespace

bool AudioDevice::open(const std::string& name) {
    // An open device is kept, whatever name is asked for.
    if (g_device) return true;
    g_device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
    if (!g_device) {
        Log::info("audio: no sound device; sounds are silent");
        return false;
    }
    g_context = alcCreateContext(g_device, nullptr);
    if (!g_context || !alcMakeContextCurrent(g_context)) {
        Log::info("audio: the sound device did not start; sounds are silent");
        // Undone in full, so that g_device is null again and a later open can retry.
        if (g_context) alcDestroyContext(g_context);
        alcCloseDevice(g_device);
        g_device = nullptr;
        g_context = nullptr;
        return false;
    }
    // Gain falls as minimum distance over distance: with a minimum of 1, a source 4 away plays at
    // a quarter. Beyond the maximum distance it gets no quieter.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alListenerf(AL_GAIN, g_muted ? 0.0f : 1.0f);
    ++g_generation;
    return true;
}

void AudioDevice::close() {
    if (!g_device) return;
    // The context is detached before it is destroyed, and the device closes last because the
    // context belongs to it.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(g_context);
    alcCloseDevice(g_device);
    g_device = nullptr;
    g_context = nullptr;
}

void AudioDevice::setMuted(bool muted) {
    g_muted = muted;
    if (g_device) alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);
}

bool AudioDevice::muted() {
    return g_muted;
}

bool AudioDevice::available() {
    return g_device != nullptr;
}

std::string AudioDevice::deviceName() {
    if (!g_device) return "";
    const ALCchar* n = alcGetString(g_device, ALC_DEVICE_SPECIFIER);
    return n ? n : "";
}

uint32_t AudioDevice::bufferFor(AudioClip& clip) {
    if (!g_device || clip.samples.empty()) return 0;
    // The id alone proves nothing after a reopen, when the new device may give the same number to
    // another clip. A clip from an older generation is uploaded again.
    if (clip.buffer && clip.bufferGeneration == g_generation) return clip.buffer;
    ALuint b = 0;
    alGenBuffers(1, &b);
    alBufferData(b, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &b);
        return 0;
    }
    // Written only on success, so a failed upload is tried again at the next call.
    clip.buffer = b;
    clip.bufferGeneration = g_generation;
    return b;
}

void AudioDevice::releaseBuffer(AudioClip& clip) {
    // An id from an earlier device is just forgotten, since deleting it could hit another clip's
    // buffer.
    if (g_device && clip.buffer && clip.bufferGeneration == g_generation) {
        ALuint b = clip.buffer;
        alDeleteBuffers(1, &b);
    }
    clip.buffer = 0;
}

uint32_t AudioDevice::createSource() {
    if (!g_device) return 0;
    ALuint s = 0;
    alGenSources(1, &s);
    // 0 stands for no source, and the functions below accept it and do nothing.
    return alGetError() == AL_NO_ERROR ? s : 0;
}

void AudioDevice::deleteSource(uint32_t source) {
    if (g_device && source) {
        ALuint s = source;
        alSourceStop(s);
        alDeleteSources(1, &s);
    }
}

void AudioDevice::play(uint32_t source, uint32_t buffer, const SourceState& s) {
    if (!g_device || !source) return;
    // OpenAL refuses to change the buffer of a playing source, so it is stopped first. The
    // settings go in before the start, so that the first samples are heard with them.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    apply(source, s);
    if (buffer) alSourcePlay(source);
}

void AudioDevice::update(uint32_t source, const SourceState& s) {
    if (g_device && source) apply(source, s);
}

void AudioDevice::stop(uint32_t source) {
    if (g_device && source) alSourceStop(source);
}

bool AudioDevice::playing(uint32_t source) {
    if (!g_device || !source) return false;
    ALint st = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &st);
    // A paused or finished source counts as not playing.
    return st == AL_PLAYING;
}

bool AudioDevice::query(uint32_t source, float& gain, float& pitch, bool& loop) {
    if (!g_device || !source) return false;
    ALint l = 0;
    // These are the values after apply's limits: a pitch set to 0 reads back as 0.01.
    alGetSourcef(source, AL_GAIN, &gain);
    alGetSourcef(source, AL_PITCH, &pitch);
    alGetSourcei(source, AL_LOOPING, &l);
    loop = l == AL_TRUE;
    return alGetError() == AL_NO_ERROR;
}

}  // namespace pf
