/*
 * Turns rendered stereo sound into a single track and measures it. readMix decodes a WAV file and
 * passes its samples to mixOf, which also serves callers that already hold the floats. Mix::span
 * then cuts out a stretch by its times, and the measuring functions take such plain sample
 * vectors, keeping no state between calls.
 */
#include "support/SoundAnalysis.h"

#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace velvira_test {

// Rounds to the nearest sample and stays within the mix: at 48000 Hz, 0.5 s is sample 24000, a
// negative time is 0, and a time past the end gives the size, which span can use as its end.
std::size_t Mix::at(double seconds) const {
    return std::min(samples.size(), static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * rate)));
}

std::vector<float> Mix::span(double from, double to) const {
    const std::size_t begin = at(from);
    // A `to` before `from` gives an empty stretch instead of a reversed range.
    const std::size_t end = std::max(begin, at(to));
    return {samples.begin() + static_cast<std::ptrdiff_t>(begin),
            samples.begin() + static_cast<std::ptrdiff_t>(end)};
}

Mix mixOf(const std::vector<float>& stereo, int rate) {
    Mix mix;
    mix.rate = rate;
    // Takes left and right in pairs and drops an odd sample at the end. Opposite channels cancel:
    // 0.5 and -0.5 give 0.
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2)
        mix.samples.push_back(0.5f * (stereo[i] + stereo[i + 1]));
    return mix;
}

Mix readMix(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    auto stream = engine::openWav(std::move(bytes), error);
    // A mono file is turned down just like an unreadable one, since mixOf expects pairs.
    if (!stream || stream->channels() != 2)
        return {};
    std::vector<std::int16_t> samples = engine::readToEnd(*stream);
    std::vector<float> stereo(samples.size());
    std::transform(samples.begin(), samples.end(), stereo.begin(),
                   [](std::int16_t s) { return s / 32767.0f; });
    return mixOf(stereo, stream->sampleRate());
}

double rms(const std::vector<float>& samples) {
    if (samples.empty())
        return 0;
    double sum = 0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

float peak(const std::vector<float>& samples) {
    float most = 0;
    for (float s : samples)
        most = std::max(most, std::abs(s));
    return most;
}

double toneAmplitude(const std::vector<float>& samples, double frequency, int rate) {
    const std::size_t n = samples.size();
    // The window below divides by n - 1, so one sample is too few.
    if (n < 2)
        return 0;
    const double coefficient = 2 * std::cos(2 * M_PI * frequency / rate);
    double previous = 0, before = 0, windowSum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The Hann weight rises from 0 at the first sample to 1 in the middle and falls back to 0,
        // which keeps the cut ends from smearing other tones into this one.
        const double window =
            0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / static_cast<double>(n - 1));
        windowSum += window;
        const double next = samples[i] * window + coefficient * previous - before;
        before = previous;
        previous = next;
    }
    // The last two filter values are enough to give the squared magnitude at this frequency.
    const double power = previous * previous + before * before - coefficient * previous * before;
    // Rounding can push the power slightly below 0, hence the max. A sine of amplitude A leaves a
    // magnitude of about A * windowSum / 2, so this scaling gives A back.
    return 2 * std::sqrt(std::max(0.0, power)) / windowSum;
}

double crossingFrequency(const std::vector<float>& samples, int rate) {
    std::size_t first = 0, last = 0;
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            if (crossings++ == 0)
                first = i;
            last = i;
        }
    if (crossings < 2)
        return 0;
    // There is one period fewer than there are crossings: rising crossings at samples 100, 200 and
    // 300 at 48000 Hz give 2 * 48000 / 200 = 480 Hz.
    return (crossings - 1) * static_cast<double>(rate) / static_cast<double>(last - first);
}

std::vector<float> difference(const std::vector<float>& a, const std::vector<float>& b) {
    std::vector<float> out(std::min(a.size(), b.size()));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = a[i] - b[i];
    return out;
}

} // namespace velvira_test
