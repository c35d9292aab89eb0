// The game's default sounds, synthesised: 16-bit mono PCM.

#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>
#include <system_error>
#include <vector>

namespace artgen {

namespace fs = std::filesystem;

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kRate = 22050;

bool writeWav(const fs::path& file, const std::vector<float>& s) {
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = static_cast<uint32_t>(s.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (float v : s) {
        const int16_t q = static_cast<int16_t>(std::clamp(v, -1.0f, 1.0f) * 32000);
        out.write(reinterpret_cast<const char*>(&q), 2);
    }
    return static_cast<bool>(out);
}

// Loops join without a click: every tone has a whole number of cycles in the loop, and noise is
// cross-faded with its own start.
std::vector<float> seamless(std::vector<float> s, int fade) {
    const size_t n = s.size() - static_cast<size_t>(fade);
    std::vector<float> out(s.begin(), s.begin() + static_cast<long>(n));
    for (int i = 0; i < fade; ++i) {
        const float t = static_cast<float>(i) / fade;
        out[static_cast<size_t>(i)] =
            out[static_cast<size_t>(i)] * t + s[n + static_cast<size_t>(i)] * (1 - t);
    }
    return out;
}

}  // namespace

void sounds(const fs::path& dir) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> white(-1, 1);
    {
        // Engine: a diesel rumble, 1 s; pitch is raised by the game with the engine speed.
        std::vector<float> s(kRate);
        for (int i = 0; i < kRate; ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float f = 2 * kPi * 40 * t;  // 40 whole cycles a second
            float v = 0.45f * std::sin(f) + 0.25f * std::sin(2 * f + 0.5f) +
                      0.15f * std::sin(3 * f + 1.1f) + 0.08f * std::sin(6 * f);
            v *= 0.75f + 0.25f * std::sin(2 * kPi * 8 * t);  // firing pulses
            s[static_cast<size_t>(i)] = v * 0.8f;
        }
        writeWav(dir / "engine.wav", s);
    }
    {
        // Rolling: low rumble of tyres on the road (filtered noise), loops.
        std::vector<float> s(kRate + 2000);
        float lp = 0, lp2 = 0;
        for (auto& v : s) {
            lp += 0.04f * (white(rng) - lp);
            lp2 += 0.1f * (lp - lp2);
            v = lp2 * 5;
        }
        writeWav(dir / "rolling.wav", seamless(s, 2000));
    }
    {
        // Skid: a rough squeal around 900 Hz, loops.
        std::vector<float> s(kRate / 2 + 1000);
        float lp = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            lp += 0.3f * (white(rng) - lp);
            s[i] = 0.45f * std::sin(2 * kPi * 900 * t + 3 * std::sin(2 * kPi * 14 * t)) *
                       (0.6f + 0.4f * lp) +
                   0.2f * lp;
        }
        writeWav(dir / "skid.wav", seamless(s, 1000));
    }
    {
        // Crash: a loud noise burst with a metallic ring, fading over 0.9 s.
        std::vector<float> s(static_cast<size_t>(kRate * 0.9f));
        float lp = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            lp += 0.35f * (white(rng) - lp);
            const float env = std::exp(-t * 6);
            s[i] = env * (0.8f * lp + 0.25f * std::sin(2 * kPi * 310 * t) +
                          0.15f * std::sin(2 * kPi * 733 * t)) +
                   std::exp(-t * 40) * 0.6f * std::sin(2 * kPi * 60 * t);
        }
        writeWav(dir / "crash.wav", s);
    }
    {
        // Bump: a short thump.
        std::vector<float> s(static_cast<size_t>(kRate * 0.25f));
        for (size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            s[i] = std::exp(-t * 22) * std::sin(2 * kPi * (90 - 120 * t) * t) * 0.9f;
        }
        writeWav(dir / "bump.wav", s);
    }
    {
        // Parking sensor: a short 1.8 kHz beep, soft at both ends so it does not click.
        std::vector<float> s(static_cast<size_t>(kRate * 0.07f));
        for (size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float env = std::min({1.0f, t / 0.004f, (0.07f - t) / 0.01f});
            s[i] = 0.55f * env * std::sin(2 * kPi * 1800 * t);
        }
        writeWav(dir / "sensor_beep.wav", s);
    }
    {
        // Its steady tone (an obstacle closer than 0.3 m): the same pitch, 0.1 s that loops
        // (180 whole cycles).
        std::vector<float> s(static_cast<size_t>(kRate / 10));
        for (size_t i = 0; i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            s[i] = 0.5f * std::sin(2 * kPi * 1800 * t);
        }
        writeWav(dir / "sensor_tone.wav", s);
    }
    // The truck prefab's names for its engine loop and crash.
    std::error_code ec;
    fs::copy_file(dir / "engine.wav", dir / "truck_engine.wav",
                  fs::copy_options::overwrite_existing, ec);
    fs::copy_file(dir / "crash.wav", dir / "truck_crash.wav", fs::copy_options::overwrite_existing,
                  ec);
}

}  // namespace artgen
