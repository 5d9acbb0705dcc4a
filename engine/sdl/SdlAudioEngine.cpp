/*
 * Plays music and effects through SDL2_mixer and passes the same calls on to the recording base
 * class, which hands out the effect ids. A file name goes through resolve to a full path, then to
 * a sound or music cached under that path until the engine is destroyed. Playing an effect ties
 * its id to a mixer channel in _effects, where later stop and volume calls find it. A sound that
 * cannot be played is still recorded, so the caller gets an id either way.
 */
#include "engine/sdl/SdlAudioEngine.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// At most 32 effects sound at once; one more is refused with a warning, though it is still
// recorded and gets an id.
constexpr int kChannels = 32;
const char* const kTag = "audio";

// Clamped before scaling to the mixer's 0 to 128, so 0.5 gives 64 and 1.7 gives 128. The clamp
// matters because Mix_Volume and Mix_VolumeMusic take a negative number as a query and change
// nothing.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Pan -1 (left) .. 1 (right) as the mixer's two channel levels.
void applyPan(int channel, float pan) {
    // The far side fades while the near one stays full: pan 0 gives 255 and 255, pan 0.5 gives 128
    // left and 255 right, pan 1 silences the left. Capping at 1 keeps the near side within a
    // Uint8.
    pan = std::clamp(pan, -1.0f, 1.0f);
    auto level = [](float v) { return static_cast<Uint8>(std::lround(std::min(1.0f, v) * 255.0f)); };
    Mix_SetPanning(channel, level(1.0f - pan), level(1.0f + pan));
}

} // namespace

std::unique_ptr<SdlAudioEngine> SdlAudioEngine::open(std::string& whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    // The game's own sounds are mp3; the placeholder pack's are wav, which needs neither decoder.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // 1024 sample frames at 44100 Hz are about 23 ms: a larger buffer delays sounds more, a
    // smaller one risks gaps.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The reason is copied before the clean-up calls, which could replace the error text; then
        // what was started is undone in reverse order.
        whyNot = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    // The constructor is private, out of reach of std::make_unique. An engine exists only once the
    // device is open, so the destructor can close everything without checks.
    return std::unique_ptr<SdlAudioEngine>(new SdlAudioEngine());
}

SdlAudioEngine::~SdlAudioEngine() {
    // Playback stops before the sounds are freed, and they are freed before the mixer closes. The
    // bytes in _musicBytes outlive the music that reads them, as members are destroyed after this
    // body.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : _chunks)
        Mix_FreeChunk(chunk);
    for (auto& [path, music] : _music)
        Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioEngine::resolve(const std::string& file) {
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        // insert tells whether the name is new, so a sound asked for every frame warns once. The
        // lookup itself is repeated on each call.
        if (_warned.insert(file).second)
            Log::warning(kTag, "missing sound \"" + file + "\"");
        return {};
    }
    // The decoder reads the whole file: one past the size limit is refused unread.
    if (std::string problem = FileUtils::sizeProblem(path); !problem.empty()) {
        if (_warned.insert(file).second)
            Log::warning(kTag, problem);
        return {};
    }
    return path;
}

Mix_Chunk* SdlAudioEngine::chunkFor(const std::string& file) {
    std::string path = resolve(file);
    if (path.empty())
        return nullptr;
    // A null entry goes in first and stays if decoding fails: a broken file is then neither
    // decoded nor reported again. Names that resolve to the same path share one chunk.
    auto [it, fresh] = _chunks.emplace(path, nullptr);
    if (fresh) {
        // Read through the asset source, which may be an archive: the mixer decodes from memory.
        std::vector<std::uint8_t> bytes = FileUtils::getInstance().getDataFromFile(path);
        // The chunk holds fully decoded samples, so the bytes may go at the end of this block. The
        // final 1 makes the mixer close the SDL_RWops.
        it->second = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!it->second)
            Log::warning(kTag, "cannot decode sound \"" + path + "\": " + Mix_GetError());
    }
    return it->second;
}

Mix_Music* SdlAudioEngine::musicFor(const std::string& file) {
    std::string path = resolve(file);
    if (path.empty())
        return nullptr;
    auto [it, fresh] = _music.emplace(path, nullptr);
    if (fresh) {
        // Music is decoded while it plays, from bytes kept as long as it is.
        std::vector<std::uint8_t>& bytes = _musicBytes[path] = FileUtils::getInstance().getDataFromFile(path);
        // Map entries do not move as other music is added, so the buffer's address stays good for
        // the stream reading it. A failed load keeps its null entry, as in chunkFor.
        it->second = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!it->second)
            Log::warning(kTag, "cannot decode music \"" + path + "\": " + Mix_GetError());
    }
    return it->second;
}

void SdlAudioEngine::preloadBackgroundMusic(const std::string& file) {
    musicFor(file);
    RecordingAudioEngine::preloadBackgroundMusic(file);
}

void SdlAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // For music the count is the number of plays, so 1 is once and -1 for ever; Mix_PlayChannel in
    // playEffect counts extra repeats instead, hence its 0.
    if (Mix_Music* music = musicFor(file); music && Mix_PlayMusic(music, loop ? -1 : 1) != 0)
        Log::warning(kTag, "cannot play music \"" + file + "\": " + Mix_GetError());
    RecordingAudioEngine::playBackgroundMusic(file, loop);
}

void SdlAudioEngine::stopBackgroundMusic() {
    Mix_HaltMusic();
    RecordingAudioEngine::stopBackgroundMusic();
}

void SdlAudioEngine::pauseBackgroundMusic() {
    Mix_PauseMusic();
    RecordingAudioEngine::pauseBackgroundMusic();
}

void SdlAudioEngine::resumeBackgroundMusic() {
    Mix_ResumeMusic();
    RecordingAudioEngine::resumeBackgroundMusic();
}

// Mix_PlayingMusic stays nonzero while music is paused, so it cannot tell a pause by itself.
bool SdlAudioEngine::isBackgroundMusicPlaying() const {
    // Music that was missing, or played once and ended, is not playing.
    return RecordingAudioEngine::isBackgroundMusicPlaying() && Mix_PlayingMusic() != 0;
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume) {
    // The base class takes the value first and the mixer is set from what its getter returns, so
    // the two agree.
    RecordingAudioEngine::setBackgroundMusicVolume(volume);
    Mix_VolumeMusic(mixerVolume(getBackgroundMusicVolume()));
}

void SdlAudioEngine::preloadEffect(const std::string& file) {
    chunkFor(file);
    RecordingAudioEngine::preloadEffect(file);
}

unsigned int SdlAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                        float gain) {
    PlayingEffect effect{-1, std::clamp(gain, 0.0f, 1.0f)};
    if (Mix_Chunk* chunk = chunkFor(file)) {
        // The free channel is chosen first so that the sound starts at its own volume and pan.
        int channel = Mix_GroupAvailable(-1);
        if (channel < 0) {
            Log::warning(kTag, "no free channel for \"" + file + "\"");
        } else {
            // Effects volume and gain multiply: 0.5 and 0.5 give 0.25, mixer level 32. A channel
            // keeps the volume set for its last sound, so it is set again for each new one.
            Mix_Volume(channel, mixerVolume(getEffectsVolume() * effect.gain));
            applyPan(channel, pan);
            if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
                Log::warning(kTag, "cannot play \"" + file + "\": " + Mix_GetError());
            else
                effect.channel = channel;
        }
    }
    unsigned int id = RecordingAudioEngine::playEffect(file, loop, pitch, pan, gain);
    if (effect.channel >= 0) {
        // Whatever had this channel before has ended: its id must not stop the new sound.
        std::erase_if(_effects, [&](const auto& entry) { return entry.second.channel == effect.channel; });
        _effects[id] = effect;
    }
    return id;
}

void SdlAudioEngine::stopEffect(unsigned int id) {
    // An id without a channel, unknown or already replaced, halts nothing but is still passed on
    // to the base class.
    if (auto it = _effects.find(id); it != _effects.end()) {
        Mix_HaltChannel(it->second.channel);
        _effects.erase(it);
    }
    RecordingAudioEngine::stopEffect(id);
}

void SdlAudioEngine::stopAllEffects() {
    Mix_HaltChannel(-1);
    _effects.clear();
    RecordingAudioEngine::stopAllEffects();
}

void SdlAudioEngine::pauseAllEffects() {
    Mix_Pause(-1);
    RecordingAudioEngine::pauseAllEffects();
}

void SdlAudioEngine::resumeAllEffects() {
    Mix_Resume(-1);
    RecordingAudioEngine::resumeAllEffects();
}

void SdlAudioEngine::setEffectsVolume(float volume) {
    RecordingAudioEngine::setEffectsVolume(volume);
    // The stored gain keeps the balance between effects as the common volume changes. An entry may
    // outlast its sound; playEffect sets the channel's level afresh before reusing it.
    for (const auto& [id, effect] : _effects)
        Mix_Volume(effect.channel, mixerVolume(getEffectsVolume() * effect.gain));
}

int SdlAudioEngine::channelOf(unsigned int id) const {
    auto it = _effects.find(id);
    return it == _effects.end() ? -1 : it->second.channel;
}

} // namespace engine
