// What sound costs the main thread: a frame of the OpenAL backend on its loopback device (the music
// streamed, every voice mixed into 1/60 s at 48 kHz), and decoding a second of WAV and of MP3. A
// frame has 16.7 ms for everything; sound should take a small part of it.
#include "engine/assets/FileUtils.h"
#include "engine/audio/WavDecoder.h"
#include "engine/audio/WavWriter.h"
#include "engine/openal/Mp3Decoder.h"
#include "engine/openal/OpenAlAudioEngine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A folder of two sounds: 10 s of stereo music and a quarter-second effect, 44.1 kHz.
const fs::path& soundFolder() {
    static const fs::path folder = [] {
        fs::path path = fs::temp_directory_path() / ("velvira-bench-audio-" + std::to_string(::getpid()));
        fs::create_directories(path);
        auto write = [&](const char* name, double seconds, double frequency) {
            engine::WavWriter out((path / name).string(), 44100);
            std::vector<float> frames;
            for (long i = 0; i < std::lround(seconds * 44100); ++i) {
                const auto v =
                    static_cast<float>(0.3 * std::sin(2 * M_PI * frequency * static_cast<double>(i) / 44100));
                frames.insert(frames.end(), {v, -v});
            }
            out.append(frames.data(), frames.size() / 2);
        };
        write("music.wav", 10.0, 440.0);
        write("effect.wav", 0.25, 1200.0);
        return path;
    }();
    return folder;
}

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One frame with the music and N looping effects playing.
void AudioFrame(benchmark::State& state) {
    engine::FileUtils::getInstance().setAssetRoot(soundFolder().string());
    std::string whyNot;
    auto audio = engine::OpenAlAudioEngine::openLoopback(48000, nullptr, whyNot);
    if (!audio) {
        state.SkipWithError(whyNot.c_str());
        return;
    }
    audio->playBackgroundMusic("music.wav", true);
    for (int i = 0; i < state.range(0); ++i)
        audio->playEffect("effect.wav", true, 1.0f + 0.01f * static_cast<float>(i), 0.0f, 0.5f);
    for (auto _ : state)
        audio->update(1.0f / 60.0f);
}
BENCHMARK(AudioFrame)->Arg(0)->Arg(8)->Arg(31)->Unit(benchmark::kMicrosecond);

void DecodeWavSecond(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = bytesOf(soundFolder() / "music.wav");
    for (auto _ : state) {
        std::string error;
        auto stream = engine::openWav(bytes, error);
        std::vector<std::int16_t> samples(44100 * 2);
        benchmark::DoNotOptimize(stream->read(samples.data(), 44100));
    }
}
BENCHMARK(DecodeWavSecond)->Unit(benchmark::kMicrosecond);

// The half-second tone of the tests, decoded whole twice: a second of MP3.
void DecodeMp3Second(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = bytesOf(VELVIRA_TEST_FIXTURES "/tone880.mp3");
    for (auto _ : state)
        for (int i = 0; i < 2; ++i) {
            std::string error;
            auto stream = engine::openMp3(bytes, error);
            benchmark::DoNotOptimize(engine::readToEnd(*stream));
        }
}
BENCHMARK(DecodeMp3Second)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
