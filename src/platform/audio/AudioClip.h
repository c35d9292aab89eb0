#pragma once
// A sound clip: decoded samples of assets/sounds/NAME.wav (16-bit PCM, mono or stereo), loaded
// once and shared. Resources::clip(name) and scene fields holding a clip (written as the clip's
// name) both come here.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Reflection.h"

namespace pf {

struct AudioClip {
    std::string name;
    float length = 0;  // seconds
    int channels = 1;
    int sampleRate = 44100;
    std::vector<int16_t> samples;  // interleaved
    uint32_t buffer = 0;           // the sound device's buffer (0: none, silent runs)
    int bufferGeneration = 0;      // which opening of the device made `buffer`

    ~AudioClip();

    /// The clip of this name from the asset folders, loaded once; nullptr and one log line when
    /// there is none or the file is not a clip we can read.
    static std::shared_ptr<AudioClip> load(const std::string& name);
    /// Decodes a RIFF/WAVE file held in memory; nullptr when it is not 16-bit PCM.
    static std::shared_ptr<AudioClip> fromWav(const std::string& name,
                                              const std::vector<uint8_t>& bytes);
    /// Forgets the loaded clips (tests).
    static void clearCache();
};

template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
    static constexpr const char* kExpected = "a sound clip name (assets/sounds) or null";
    static void read(std::shared_ptr<AudioClip>& v, const Json& j, RefResolver&);
    static Json write(const std::shared_ptr<AudioClip>& v, const RefResolver&) {
        return v ? Json(v->name) : Json(nullptr);
    }
};

}  // namespace pf
