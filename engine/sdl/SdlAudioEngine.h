#pragma once

#include "engine/audio/RecordingAudioEngine.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

// The audio engine on SDL2_mixer: music on the mixer's music stream, each effect on a channel.
// Every call is also recorded as the recording backend does, so the runner's event record is the
// same whichever backend plays. File names go through FileUtils (a missing "x.mp3" finds "x.wav").
// The mixer cannot change pitch: an effect's pitch is recorded and not played.
class SdlAudioEngine : public RecordingAudioEngine {
  public:
    // Opens the audio device; null when there is none (whyNot then says why).
    static std::unique_ptr<SdlAudioEngine> open(std::string& whyNot);
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;

    void preloadEffect(const std::string& file) override;
    unsigned int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

    // The mixer channel of an effect, or -1 once it was stopped or its channel went to another effect.
    int channelOf(unsigned int id) const;

  private:
    SdlAudioEngine() = default;

    struct PlayingEffect {
        int channel;
        float gain;
    };

    // The full path of a sound, or empty with a warning naming it (once per name).
    std::string resolve(const std::string& file);
    Mix_Chunk* chunkFor(const std::string& file);
    Mix_Music* musicFor(const std::string& file);

    std::map<std::string, Mix_Chunk*> _chunks;                    // by full path
    std::map<std::string, Mix_Music*> _music;                     // by full path
    std::map<std::string, std::vector<std::uint8_t>> _musicBytes; // what each music is decoded from
    std::map<unsigned int, PlayingEffect> _effects;
    std::set<std::string> _warned;
};

} // namespace engine
