#include "assets/generator/ToneWriter.h"

#include "assets/generator/TurnMath.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace assetgen {

namespace {

// A sine gliding from `from` to `to` over `count` samples, faded in and out so it does not click.
void appendGlide(std::vector<std::int16_t>& samples, double from, double to, std::size_t count,
                 double volume) {
    const double fadeIn = std::min(0.005 * kToneSampleRate, count / 4.0);
    const double fadeOut = std::min(0.05 * kToneSampleRate, count / 3.0);
    double phase = 0; // in turns
    for (std::size_t i = 0; i < count; ++i) {
        double progress = static_cast<double>(i) / count;
        double frequency = from + (to - from) * progress;
        double envelope = std::min({1.0, (i + 1) / fadeIn, (count - i) / fadeOut});
        double value = sinTurns(phase) * volume * envelope;
        samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767.0)));
        phase += frequency / kToneSampleRate;
        phase -= std::floor(phase);
    }
}

} // namespace

std::vector<std::int16_t> synthesizeTone(const SoundSpec& sound) {
    const auto count = static_cast<std::size_t>(std::lround(sound.duration * kToneSampleRate));
    std::vector<std::int16_t> samples;
    samples.reserve(count);
    if (sound.notes.empty()) {
        appendGlide(samples, sound.frequency, sound.endFrequency, count, sound.volume);
        return samples;
    }
    // Note k ends at sample count × (k + 1) / n, so the shares add up to the whole duration exactly.
    const std::size_t n = sound.notes.size();
    for (std::size_t k = 0; k < n; ++k)
        appendGlide(samples, sound.notes[k], sound.notes[k], count * (k + 1) / n - count * k / n,
                    sound.volume);
    return samples;
}

namespace {
void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF)); // little-endian whatever the machine
}
} // namespace

std::string writeWav(const std::string& path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out)
        return "cannot write " + path;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);                  // format chunk size
    put(out, 1, 2);                   // PCM
    put(out, 1, 2);                   // mono
    put(out, kToneSampleRate, 4);     // sample rate
    put(out, kToneSampleRate * 2, 4); // bytes a second
    put(out, 2, 2);                   // bytes a frame
    put(out, 16, 2);                  // bits a sample
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (std::int16_t s : samples)
        put(out, static_cast<std::uint16_t>(s), 2);
    out.close();
    return out ? std::string() : "cannot write " + path;
}

} // namespace assetgen
