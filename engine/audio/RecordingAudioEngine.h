/*
 * Lets code that plays sound run without an audio device and lets its caller check what was asked
 * for. The overridden operations that act on sound end in `record`, which appends to a history and
 * notifies an optional observer. The history can be read afterwards, the observer sees calls as
 * they happen, and `playingLoops` gives the loops still on. Nothing here locks, so threads must
 * not share an instance without their own locking.
 */
#pragma once

#include "engine/audio/AudioEngine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// One call made to the audio engine.
struct SoundCall {
    std::string operation; // "playEffect", "stopEffect", "playBackgroundMusic", ...
    // Empty for operations that name no file.
    std::string file;
    bool loop = false;
    // The effect played or stopped; 0 when the call concerns music or no single effect.
    unsigned int id = 0;
    // The volume of the whole music or effects group, not the gain of one effect.
    float volume = 0.0f;
};

// Plays nothing and records every call: the null backend, for tests and headless runs.
class RecordingAudioEngine : public AudioEngine {
  public:
    using Observer = std::function<void(const SoundCall&)>;

    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return _musicPlaying; }
    float getBackgroundMusicVolume() const override { return _musicVolume; }
    void setBackgroundMusicVolume(float volume) override;

    void preloadEffect(const std::string& file) override;
    unsigned int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    float getEffectsVolume() const override { return _effectsVolume; }
    void setEffectsVolume(float volume) override;

    // A view of the live list: later calls show up in it, and `clearCalls` empties it.
    const std::vector<SoundCall>& calls() const { return _calls; }
    // Forgets the history only; volumes, running loops and the id counter carry on.
    void clearCalls() { _calls.clear(); }
    void setObserver(Observer observer) { _observer = std::move(observer); }
    // Ids of the looping effects started and not stopped.
    std::vector<unsigned int> playingLoops() const;

  protected:
    void record(SoundCall call);

  private:
    std::vector<SoundCall> _calls;
    Observer _observer;
    std::vector<unsigned int> _loops;
    // Starts at 1 because `playEffect` promises an id that is never 0.
    unsigned int _nextId = 1;
    bool _musicPlaying = false;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
};

} // namespace engine
