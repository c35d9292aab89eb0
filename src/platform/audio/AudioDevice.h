#pragma once
// The sound device behind the audio components (OpenAL Soft). Absent in headless runs or when no
// device opens; every call is then a no-op and sources keep their state without sound.

#include <cstdint>
#include <string>

#include "platform/core/Math.h"

namespace pf {

struct AudioClip;

class AudioDevice {
  public:
    /// Opens the default device (or `deviceName`); false, with one log line, when none opens.
    static bool open(const std::string& deviceName = "");
    static void close();
    static bool available();
    /// Silences everything (the listener's gain) without stopping any sound; kept across opens.
    static void setMuted(bool muted);
    static bool muted();
    /// The device's name as OpenAL reports it ("" when closed).
    static std::string deviceName();

    /// The clip's buffer on this device, made on first use (0 when closed or the clip is empty).
    static uint32_t bufferFor(AudioClip& clip);
    /// Frees the clip's buffer if it belongs to the open device.
    static void releaseBuffer(AudioClip& clip);
    static uint32_t createSource();
    static void deleteSource(uint32_t source);

    struct SourceState {
        float gain = 1, pitch = 1;
        bool loop = false;
        Vec3 listenerRelative{0};  // metres, in the listener's frame (x right, y up, z forward)
        float minDistance = 1, maxDistance = 500;
    };
    static void play(uint32_t source, uint32_t buffer, const SourceState& s);
    static void update(uint32_t source, const SourceState& s);
    static void stop(uint32_t source);
    static bool playing(uint32_t source);

    /// What the device holds for a source (tests): gain, pitch, looping.
    static bool query(uint32_t source, float& gain, float& pitch, bool& loop);
};

}  // namespace pf
