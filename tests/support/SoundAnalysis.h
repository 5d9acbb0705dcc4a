#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velvira_test {

// A rendered mix as the tests read it: the mean of its two channels, at its rate.
struct Mix {
    int rate = 0;
    std::vector<float> samples;

    std::size_t at(double seconds) const;
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
    // The samples from `from` to `to` seconds (clipped to the mix).
    std::vector<float> span(double from, double to) const;
};

// A stereo WAV file as a Mix; empty (rate 0) when it cannot be read.
Mix readMix(const std::string& path);
// The mix as the loopback renders it: interleaved stereo floats.
Mix mixOf(const std::vector<float>& stereo, int rate);

double rms(const std::vector<float>& samples);
float peak(const std::vector<float>& samples);
// The amplitude of the component at `frequency` (a Goertzel filter over a Hann window): about the
// sine's amplitude for a sine of that frequency, near 0 for one a few bins away.
double toneAmplitude(const std::vector<float>& samples, double frequency, int rate);
// The frequency told by the rising zero crossings: right for one tone at a time.
double crossingFrequency(const std::vector<float>& samples, int rate);
// The samples of a minus those of b, over the shorter.
std::vector<float> difference(const std::vector<float>& a, const std::vector<float>& b);

} // namespace velvira_test
