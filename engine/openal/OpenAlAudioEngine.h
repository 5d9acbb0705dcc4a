#pragma once

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/openal/SoundFiles.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The audio engine on OpenAL, for every platform. Effects are decoded whole when first preloaded or
// played and play from OpenAL buffers, each on a source of its own; the music is streamed through a
// few queued buffers that update() refills every frame on the main thread (they hold more than a
// second, so a slow frame does not starve them; no thread of ours is needed). Every call is also
// recorded as the recording backend does, so the runner's event record is the same whichever
// backend plays.
class OpenAlAudioEngine : public RecordingAudioEngine {
  public:
    // Receives the rendered mix: `frames` stereo frames of interleaved float samples (-1..1).
    using MixSink = std::function<void(const float* samples, std::size_t frames)>;

    // The system's default sound device; null when there is none (whyNot then says why).
    static std::unique_ptr<OpenAlAudioEngine> open(std::string& whyNot);
    // No sound card: OpenAL's loopback device, mixed on the game's clock. Every update(dt) renders the
    // next dt of sound at `sampleRate` (rounded so that the samples of all frames add up to the time
    // passed: 800 a frame at 48 kHz and 60 frames a second) and hands it to `sink`.
    static std::unique_ptr<OpenAlAudioEngine> openLoopback(int sampleRate, MixSink sink, std::string& whyNot);
    ~OpenAlAudioEngine() override;
    OpenAlAudioEngine(const OpenAlAudioEngine&) = delete;
    OpenAlAudioEngine& operator=(const OpenAlAudioEngine&) = delete;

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

    void update(float dt) override;
    void pauseOutput() override;
    void resumeOutput() override;

    // Whether the effect of that id is still sounding (or held by a pause).
    bool isEffectPlaying(unsigned int id) const;

  private:
    OpenAlAudioEngine(ALCdevice* device, ALCcontext* context);

    struct Voice {
        ALuint source = 0;
        float gain = 1.0f;
        bool heldByGame = false; // paused by pauseAllEffects
    };
    static constexpr std::size_t kMusicBuffers = 4;
    struct Music {
        ALuint source = 0;
        std::array<ALuint, kMusicBuffers> buffers{};
        std::unique_ptr<SoundStream> stream;
        std::vector<std::int16_t> piece;
        bool loop = false;
        bool paused = false;
        bool over = true; // nothing queued and nothing more to queue
    };

    ALuint bufferFor(const std::string& file);
    ALuint takeSource(const std::string& file);
    void reclaimEndedEffects();
    void releaseVoice(const Voice& voice);
    // Fills one music buffer from the stream (from its start again when it loops); false at its end.
    bool fillMusicBuffer(ALuint buffer);
    void haltMusic();
    void streamMusic();
    void renderLoopback(float dt);
    bool isHeldByOutput(ALuint source) const;

    ALCdevice* _device;
    ALCcontext* _context;
    SoundFiles _files;
    std::map<std::string, ALuint> _buffers; // by full path; 0 for a sound that cannot play
    std::map<unsigned int, Voice> _effects;
    std::vector<ALuint> _idleSources;
    std::size_t _sourceCount = 0;
    Music _music;
    std::vector<ALuint> _heldByOutput; // sources pauseOutput() paused

    // The loopback device's clock and where its mix goes.
    using RenderSamples = void(ALC_APIENTRY*)(ALCdevice*, ALCvoid*, ALCsizei);
    RenderSamples _render = nullptr;
    MixSink _sink;
    int _sampleRate = 0;
    double _clock = 0;
    std::uint64_t _framesRendered = 0;
    std::vector<float> _mix;
};

} // namespace engine
