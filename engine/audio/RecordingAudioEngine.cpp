/*
 * Holds the process-wide audio engine and implements the backend that serves until another is
 * installed. Operations of the recording backend first change the state they touch, then hand a
 * SoundCall to `record`, which stores it and tells the observer. Music calls carry the music
 * volume and effect calls the effects volume, as it stands after the change.
 */
#include "engine/audio/RecordingAudioEngine.h"

#include <algorithm>

namespace engine {
namespace {
// Built on first use, so `getInstance` works even during static initialisation. It returns the
// pointer by reference so that `setInstance` can replace it.
std::unique_ptr<AudioEngine>& installed() {
    static std::unique_ptr<AudioEngine> engine = std::make_unique<RecordingAudioEngine>();
    return engine;
}
} // namespace

AudioEngine& AudioEngine::getInstance() {
    return *installed();
}

// The former engine is destroyed here, so references taken earlier from `getInstance` dangle. Null
// installs a fresh recorder, which keeps `getInstance` from dereferencing null.
void AudioEngine::setInstance(std::unique_ptr<AudioEngine> engine) {
    installed() = engine ? std::move(engine) : std::make_unique<RecordingAudioEngine>();
}

// The observer runs before the operation returns. The reference it gets holds only until `_calls`
// next grows or is cleared.
void RecordingAudioEngine::record(SoundCall call) {
    _calls.push_back(call);
    if (_observer)
        _observer(_calls.back());
}

void RecordingAudioEngine::preloadBackgroundMusic(const std::string& file) {
    record({"preloadBackgroundMusic", file, false, 0, _musicVolume});
}

void RecordingAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    _musicPlaying = true;
    record({"playBackgroundMusic", file, loop, 0, _musicVolume});
}

void RecordingAudioEngine::stopBackgroundMusic() {
    _musicPlaying = false;
    record({"stopBackgroundMusic", {}, false, 0, _musicVolume});
}

// Leaves `_musicPlaying` alone: paused music still counts as playing, and only a stop ends it.
void RecordingAudioEngine::pauseBackgroundMusic() {
    record({"pauseBackgroundMusic", {}, false, 0, _musicVolume});
}

void RecordingAudioEngine::resumeBackgroundMusic() {
    record({"resumeBackgroundMusic", {}, false, 0, _musicVolume});
}

void RecordingAudioEngine::setBackgroundMusicVolume(float volume) {
    // The clamped value is what gets recorded: a request for 1.5 shows as 1.
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    record({"setBackgroundMusicVolume", {}, false, 0, _musicVolume});
}

void RecordingAudioEngine::preloadEffect(const std::string& file) {
    record({"preloadEffect", file, false, 0, _effectsVolume});
}

// Pitch, pan and gain are not recorded. Only loops are remembered as playing, since nothing here
// would tell when a one-shot effect ends.
unsigned int RecordingAudioEngine::playEffect(const std::string& file, bool loop, float, float, float) {
    unsigned int id = _nextId++;
    if (loop)
        _loops.push_back(id);
    record({"playEffect", file, loop, id, _effectsVolume});
    return id;
}

void RecordingAudioEngine::stopEffect(unsigned int id) {
    // An id that is not a running loop removes nothing, but the call is still recorded.
    std::erase(_loops, id);
    record({"stopEffect", {}, false, id, _effectsVolume});
}

void RecordingAudioEngine::stopAllEffects() {
    _loops.clear();
    record({"stopAllEffects", {}, false, 0, _effectsVolume});
}

void RecordingAudioEngine::pauseAllEffects() {
    record({"pauseAllEffects", {}, false, 0, _effectsVolume});
}
void RecordingAudioEngine::resumeAllEffects() {
    record({"resumeAllEffects", {}, false, 0, _effectsVolume});
}

void RecordingAudioEngine::setEffectsVolume(float volume) {
    _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    record({"setEffectsVolume", {}, false, 0, _effectsVolume});
}

std::vector<unsigned int> RecordingAudioEngine::playingLoops() const {
    return _loops;
}

} // namespace engine
