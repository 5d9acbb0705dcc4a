#pragma once

#include <memory>
#include <string>

namespace engine {

// The audio engine: background music and effects by file name. The backend is installed at start-up
// (engine/openal's installGameSoundOutput on the desktop and the phone).
class AudioEngine {
  public:
    virtual ~AudioEngine() = default;

    static AudioEngine& getInstance();
    // Installs a backend (the recording null backend is used until one is set).
    static void setInstance(std::unique_ptr<AudioEngine> engine);

    virtual void preloadBackgroundMusic(const std::string& file) = 0;
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual float getBackgroundMusicVolume() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& file) = 0;
    // Returns the effect's id (never 0).
    virtual unsigned int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                                    float pan = 0.0f, float gain = 1.0f) = 0;
    virtual void stopEffect(unsigned int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual float getEffectsVolume() const = 0;
    virtual void setEffectsVolume(float volume) = 0;

    // Called by the director every frame, also while the frame loop is stopped: a backend streams its
    // music here.
    virtual void update(float dt) { (void)dt; }
    // The application goes to the background and comes back: every sound holds and goes on where it
    // was. The game's own pauses are its business and stay as they are.
    virtual void pauseOutput() {}
    virtual void resumeOutput() {}
};

} // namespace engine
