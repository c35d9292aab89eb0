/*
 * Decodes 16-bit PCM wave files into clips and shares them by name. A scene field's codec checks
 * that the file exists, then goes through load, which answers from the cache or reads the whole
 * file and hands the bytes to fromWav. Only a clip that decoded enters the cache, so a missing or
 * refused name is searched for again on the next request. The cache holds a shared reference,
 * which keeps a clip alive at least until clearCache, even when nothing else uses it.
 */
#include "platform/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/core/AssetPath.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"

namespace pf {

namespace {
std::map<std::string, std::shared_ptr<AudioClip>>& cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> c;
    return c;
}
uint32_t le32(const uint8_t* p) {
    // The top byte is widened first: a value of 128 or more shifted by 24 would not fit a signed
    // int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
}  // namespace

AudioClip::~AudioClip() {
    AudioDevice::releaseBuffer(*this);
}

std::shared_ptr<AudioClip> AudioClip::fromWav(const std::string& name,
                                              const std::vector<uint8_t>& b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return nullptr;
    int channels = 0, rate = 0, bits = 0, format = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    for (size_t p = 12; p + 8 <= b.size();) {
        const uint32_t size = le32(&b[p + 4]);
        const size_t body = p + 8;
        // A chunk claiming more bytes than remain, as in a truncated file, rejects the whole clip.
        if (body + size > b.size()) return nullptr;
        if (std::memcmp(&b[p], "fmt ", 4) == 0 && size >= 16) {
            format = le16(&b[body]);
            channels = le16(&b[body + 2]);
            rate = static_cast<int>(le32(&b[body + 4]));
            bits = le16(&b[body + 14]);
        } else if (std::memcmp(&b[p], "data", 4) == 0) {
            data = &b[body];
            dataSize = size;
        }
        // Chunks are padded to an even length that size leaves out: a 5-byte chunk at 12 has its
        // body at 20 and the next header at 26.
        p = body + size + (size & 1);
    }
    if (format != 1 || bits != 16 || (channels != 1 && channels != 2) || rate <= 0 || !data)
        return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->channels = channels;
    clip->sampleRate = rate;
    // Two bytes make a sample; an odd last byte is dropped.
    clip->samples.resize(dataSize / 2);
    for (size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = static_cast<int16_t>(le16(data + 2 * i));
    // The integer division counts frames, not samples: 88200 stereo samples are 44100 frames, one
    // second at 44100 Hz.
    clip->length = static_cast<float>(clip->samples.size() / static_cast<size_t>(channels)) /
                   static_cast<float>(rate);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& name) {
    auto& c = cache();
    if (auto it = c.find(name); it != c.end()) return it->second;
    const auto file = findAsset("sounds", name, {".wav"});
    if (file.empty()) {
        Log::info("no sound clip named '" + name + "'");
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    auto clip = fromWav(name, bytes);
    if (!clip) {
        Log::info(file.string() + ": not a 16-bit PCM wave file");
        return nullptr;
    }
    c[name] = clip;
    return clip;
}

void AudioClip::clearCache() {
    cache().clear();
}

void FieldCodec<std::shared_ptr<AudioClip>>::read(std::shared_ptr<AudioClip>& v, const Json& j,
                                                  RefResolver&) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) throw FieldError(kExpected);
    // Looked up first, so that a refused file says so in its one line and nothing else.
    if (findAsset("sounds", j.get<std::string>(), {".wav"}).empty())
        throw FieldError("a sound clip that exists (assets/sounds), not '" + j.get<std::string>() +
                         "'");
    v = AudioClip::load(j.get<std::string>());
    if (!v)
        throw FieldError("a sound clip that exists (assets/sounds), not '" + j.get<std::string>() +
                         "'");
}

}  // namespace pf
