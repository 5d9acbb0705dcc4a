/*
 * Chooses the game's audio backend once: a WAV capture if the environment asks for it, else the
 * sound device if allowed, else the silent recording backend.
 */
#include "engine/openal/GameSoundOutput.h"

#include "engine/audio/WavWriter.h"
#include "engine/base/Log.h"
#include "engine/openal/OpenAlAudioEngine.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace engine {
namespace {

std::unique_ptr<AudioEngine> openCapture(const std::string& path, std::string& whyNot) {
    // Shared because a std::function must be copyable; the sink's copy keeps the writer alive as
    // long as the engine holds it.
    auto file = std::make_shared<WavWriter>(path, kSoundCaptureRate);
    if (!file->isOpen()) {
        whyNot = "cannot write the sound capture \"" + path + "\"";
        return nullptr;
    }
    return OpenAlAudioEngine::openLoopback(
        kSoundCaptureRate,
        [file](const float* samples, std::size_t frames) { file->append(samples, frames); }, whyNot);
}

} // namespace

void installGameSoundOutput(bool useDevice) {
    const char* capture = std::getenv(kSoundCaptureVariable);
    std::unique_ptr<AudioEngine> engine;
    std::string whyNot;
    // An empty variable counts as unset. A capture that fails does not fall back to the device.
    if (capture && *capture)
        engine = openCapture(capture, whyNot);
    else if (useDevice)
        engine = OpenAlAudioEngine::open(whyNot);
    if (!engine && !whyNot.empty())
        Log::warning("audio", "no sound (" + whyNot + "): the game is silent");
    AudioEngine::setInstance(engine ? std::move(engine) : std::make_unique<RecordingAudioEngine>());
}

} // namespace engine
